/*
 * Start() settles, under a lock file, whether this process listens on the local socket or gives
 * its link to the process that already does. The first one keeps a UnixLineServer whose lines come
 * out as LinkReceived; a later one connects, writes one line and closes. The socket path follows
 * from the name and the runtime folder, so both sides must be built with the same name to meet.
 */
#include "engine/platform/LinkHandOver.h"

#include "engine/platform/UnixLineServer.h"
#include "engine/platform/UnixSocket.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <unistd.h>

namespace {
constexpr int kConnectMs = 500;
constexpr int kWriteMs = 1000;
}

LinkHandOver::LinkHandOver(QString name)
    : _name(name.isEmpty() ? QStringLiteral("vxoclient-%1").arg(::getuid()) : std::move(name))
{}

LinkHandOver::~LinkHandOver()
{
    // Without a server this process never listened, and the socket file belongs to another one
    // that may still need it.
    if (!_server) return;
    _server.reset();
    QFile::remove(_listeningAt);
}

QString LinkHandOver::NameFor(const QString& dataFolder)
{
    // canonicalFilePath() is empty for a folder that does not exist; the cleaned path stands in
    // then.
    const QString canonical = QFileInfo(dataFolder).canonicalFilePath();
    const QByteArray folder = (canonical.isEmpty() ? QDir::cleanPath(dataFolder) : canonical).toUtf8();
    // Short: socket paths are limited to about a hundred bytes.
    const QByteArray digest = QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("vxoclient-%1-%2").arg(::getuid()).arg(QString::fromLatin1(digest));
}

QString LinkHandOver::ServerPath() const
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(runtime.isEmpty() ? QDir::tempPath() : runtime).filePath(_name);
}

bool LinkHandOver::IsAnswering() const
{
    const int fd = UnixSocket::Connect(ServerPath(), kConnectMs);
    UnixSocket::Close(fd);
    return fd >= 0;
}

bool LinkHandOver::SendToRunning(const QString& link)
{
    const int fd = UnixSocket::Connect(ServerPath(), kConnectMs);
    if (fd < 0) return false;
    QByteArray message = link.toUtf8();
    // An overlong link goes out as an empty line, which still brings the running window to the
    // front.
    if (message.size() > MaxMessageBytes) message.clear();  // too long to be a sign-in link
    UnixSocket::WriteAll(fd, message + '\n', kWriteMs);
    UnixSocket::Close(fd);
    return true;
}

LinkHandOver::Role LinkHandOver::Start(const QString& link)
{
    const QString path = ServerPath();
    QLockFile lock(path + ".lock");
    lock.setStaleLockTime(5000);
    if (!lock.tryLock(3000)) return Role::Failed;
    if (IsAnswering()) return SendToRunning(link) ? Role::Handed : Role::Secondary;
    // Nobody answers: a socket file left by a crashed run is removed before listening.
    QFile::remove(path);
    const int fd = UnixSocket::Listen(path);
    if (fd < 0) return Role::Failed;
    _listeningAt = path;
    // One line each, the newline included; an oversized message is dropped whole.
    _server = std::make_unique<UnixLineServer>(fd, MaxMessageBytes + 1, [this](const QByteArray& line) {
        emit LinkReceived(QString::fromUtf8(line));
    });
    return Role::First;
}
