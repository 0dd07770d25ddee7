// Every suite runs inside one offscreen QApplication, so widgets and the event loop work headless.
#include "engine/core/Engine.h"
#include "tests/support/GlDisplay.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    FallBackToOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    Engine::Shutdown();
    return result;
}
