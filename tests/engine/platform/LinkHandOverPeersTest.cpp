// The hand-over between this client and one of an earlier build (which listens and sends
// through Qt's local sockets), and over the socket file a crashed client left.
#include "engine/platform/LinkHandOver.h"
#include "tests/support/RuntimeFolder.h"
#include "tests/support/WaitFor.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {
// A socket file with nobody listening, as a client that crashed leaves it.
bool LeaveSocketFile(const QString& path)
{
    // Zeroing the structure supplies the zero byte that ends the path, since the copy below leaves
    // it out. The path must be short enough to leave room for that byte in sun_path.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding creates the file. Closing the descriptor afterwards does not remove it, which gives
    // a path that exists but refuses connections.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}
}

TEST(LinkHandOverPeers, ACrashedClientsSocketIsTakenOverAndRemovedOnExit)
{
    RuntimeFolder runtime;
    QString path;
    {
        // Lives in an inner block so that its destructor has run before the check that the socket
        // file is gone.
        LinkHandOver first("vxo-crashed");
        path = first.ServerPath();
        // The file is put in place before Start, which must notice that nobody answers there and
        // take the path over instead of handing its link to it.
        ASSERT_TRUE(LeaveSocketFile(path));
        ASSERT_EQ(first.Start({}), LinkHandOver::Role::First);
        QStringList received;
        QObject::connect(&first, &LinkHandOver::LinkReceived, [&](const QString& link) { received << link; });
        LinkHandOver second("vxo-crashed");
        EXPECT_EQ(second.Start("vxo://signin?d=1"), LinkHandOver::Role::Handed);
        ASSERT_TRUE(WaitFor([&] { return !received.isEmpty(); }));
        EXPECT_EQ(received, QStringList{"vxo://signin?d=1"});
    }
    EXPECT_FALSE(QFileInfo::exists(path)) << "a client that stops leaves no socket behind";
}

TEST(LinkHandOverPeers, AnEarlierBuildStillTakesTheLinkOver)
{
    RuntimeFolder runtime;
    // Never started; it only tells the socket path that belongs to this name.
    const LinkHandOver probe("vxo-earlier");
    QLocalServer running;
    running.setSocketOptions(QLocalServer::UserAccessOption);
    ASSERT_TRUE(running.listen(probe.ServerPath()));
    QByteArray received;
    QObject::connect(&running, &QLocalServer::newConnection, [&] {
        QLocalSocket* socket = running.nextPendingConnection();
        // The text is gathered piece by piece, because a stream socket may deliver one message in
        // several reads. The final line feed marks it as whole.
        QObject::connect(socket, &QLocalSocket::readyRead, [&received, socket] { received += socket->readAll(); });
    });

    LinkHandOver second("vxo-earlier");
    EXPECT_EQ(second.Start("vxo://signin?d=é"), LinkHandOver::Role::Handed);
    ASSERT_TRUE(WaitFor([&] { return received.endsWith('\n'); }));
    // On the wire a link is its UTF-8 text followed by one line feed, the form that the earlier
    // build's reader depends on.
    EXPECT_EQ(received, QString("vxo://signin?d=é\n").toUtf8());
}

TEST(LinkHandOverPeers, TakesALinkFromAnEarlierBuildWhateverComesBeforeIt)
{
    RuntimeFolder runtime;
    LinkHandOver first("vxo-later");
    ASSERT_EQ(first.Start({}), LinkHandOver::Role::First);
    QStringList received;
    QObject::connect(&first, &LinkHandOver::LinkReceived, [&](const QString& link) { received << link; });

    // A check that only looks whether anyone answers, and one that hangs up halfway: neither is a link.
    for (const QByteArray& cut : {QByteArray(), QByteArray("vxo://half")}) {
        QLocalSocket peer;
        peer.connectToServer(first.ServerPath());
        ASSERT_TRUE(peer.waitForConnected(1000));
        peer.write(cut);
        peer.flush();
        peer.disconnectFromServer();
    }
    // A link in two writes.
    QLocalSocket sender;
    sender.connectToServer(first.ServerPath());
    ASSERT_TRUE(sender.waitForConnected(1000));
    // This part has no line feed, so the receiver has to hold it and join it with the next write.
    sender.write("vxo://signin");
    sender.flush();
    sender.write("?d=2\n");
    sender.flush();
    ASSERT_TRUE(WaitFor([&] { return !received.isEmpty(); }));
    // Comparing the whole list also shows that neither of the two cut connections was reported as
    // a link.
    EXPECT_EQ(received, QStringList{"vxo://signin?d=2"});
}
