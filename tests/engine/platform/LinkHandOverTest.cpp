/*
 * Several LinkHandOver objects in one process play clients started one after another under the
 * same name. The first to call Start listens on a local socket; later ones send their link there,
 * report Handed, and the first emits LinkReceived. The tests also cover how a data folder becomes
 * a name, a leftover file at the socket path, and a message beyond the size limit. RuntimeFolder
 * is set up before a socket path is asked for.
 */
#include "engine/platform/LinkHandOver.h"
#include "tests/support/RuntimeFolder.h"
#include "tests/support/WaitFor.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(LinkHandOver, ASecondStartHandsItsLinkToTheFirst)
{
    RuntimeFolder runtime;
    LinkHandOver first("vxo-test");
    ASSERT_EQ(first.Start({}), LinkHandOver::Role::First);
    QStringList received;
    QObject::connect(&first, &LinkHandOver::LinkReceived, [&](const QString& link) { received << link; });

    // The socket is the user's alone.
    const QFileInfo socket(first.ServerPath());
    EXPECT_TRUE(socket.exists());
    // None of the group or other read and write bits may be set, so the masked permissions must
    // come out empty.
    EXPECT_EQ(socket.permissions() &
                  (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ReadGroup | QFileDevice::WriteGroup),
              QFileDevice::Permissions());

    LinkHandOver second("vxo-test");
    EXPECT_EQ(second.Start("vxo://signin?d=abc+def"), LinkHandOver::Role::Handed);
    ASSERT_TRUE(WaitFor([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received, QStringList{"vxo://signin?d=abc+def"});

    // Without a link: handed over all the same, as a wish to see the running client.
    LinkHandOver third("vxo-test");
    EXPECT_EQ(third.Start({}), LinkHandOver::Role::Handed);
    // Waits for the count, because the list already holds the first link. A start without a link
    // arrives as an empty string, not as silence.
    ASSERT_TRUE(WaitFor([&] { return received.size() == 2; }));
    EXPECT_EQ(received.last(), QString());
}

TEST(LinkHandOver, EachDataFolderHasAClientOfItsOwn)
{
    QTemporaryDir root;
    QDir(root.path()).mkpath("a");
    QDir(root.path()).mkpath("b");
    const QString a = LinkHandOver::NameFor(root.path() + "/a");
    // The two spellings differ by a parent step and a closing slash, yet must lead to one name, or
    // two clients could run on the same data.
    EXPECT_EQ(a, LinkHandOver::NameFor(root.path() + "/b/../a/")) << "the same folder however it is written";
    EXPECT_NE(a, LinkHandOver::NameFor(root.path() + "/b"));
    EXPECT_TRUE(a.startsWith("vxoclient-"));
    // The name becomes part of a Unix socket path, which the system limits to about a hundred
    // bytes, folder included.
    EXPECT_LT(a.size(), 48);
}

TEST(LinkHandOver, AStaleSocketIsReplacedAndAnOversizedMessageDropped)
{
    RuntimeFolder runtime;
    LinkHandOver probe("vxo-stale");
    {
        QFile stale(probe.ServerPath());
        // An ordinary empty file is enough: Start must replace it even though it is not a socket.
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));  // left by a crashed run
    }
    LinkHandOver first("vxo-stale");
    ASSERT_EQ(first.Start({}), LinkHandOver::Role::First);
    int received = 0;
    QObject::connect(&first, &LinkHandOver::LinkReceived, [&](const QString&) { ++received; });

    QLocalSocket sender;
    sender.connectToServer(first.ServerPath());
    ASSERT_TRUE(sender.waitForConnected(1000));
    // The text is 100 bytes over the limit and ends in a line feed, so only its size can be the
    // reason for dropping it.
    sender.write(QByteArray(LinkHandOver::MaxMessageBytes + 100, 'a') + '\n');
    sender.flush();
    bool closed = false;
    QObject::connect(&sender, &QLocalSocket::disconnected, [&] { closed = true; });
    WaitFor([&] { return closed; }, 2000);
    EXPECT_TRUE(closed) << "the client cuts an oversized message off";
    EXPECT_EQ(received, 0);
}
