// A second start on the same data folder: the running client's window comes back from the
// task bar and to the front; the second start is told to quit.
#include "app/SessionGuards.h"
#include "tests/support/RuntimeFolder.h"
#include "tests/support/WaitFor.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

TEST(SecondStart, RaisesTheRunningClientsWindowAndIsToldToQuit)
{
    RuntimeFolder runtime;
    QWidget window;
    window.show();
    window.showMinimized();
    QWidget other(nullptr, Qt::Tool);  // a tool window of the client holds the focus meanwhile
    other.show();
    other.activateWindow();
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &other; }));

    LinkHandOver first("vxo-second-start-test");
    ASSERT_EQ(SetupLinkHandOver(first, {}), LinkHandOver::Role::First);
    LinkHandOver second("vxo-second-start-test");
    EXPECT_EQ(SetupLinkHandOver(second, {}), LinkHandOver::Role::Handed) << "the second start quits";

    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &window; })) << "the first window is raised";
    EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(window.isVisible());
}
