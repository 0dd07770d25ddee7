#include "engine/platform/LinkHandOver.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>

#include <unistd.h>

namespace {
constexpr int kConnectMs = 500;
constexpr int kWriteMs = 1000;
}

LinkHandOver::LinkHandOver(QString name)
    : _name(name.isEmpty() ? QStringLiteral("vxoclient-%1").arg(::getuid()) : std::move(name))
{}

LinkHandOver::~LinkHandOver() = default;

QString LinkHandOver::NameFor(const QString& dataFolder)
{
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
    QLocalSocket socket;
    socket.connectToServer(ServerPath());
    const bool answered = socket.waitForConnected(kConnectMs);
    socket.abort();
    return answered;
}

bool LinkHandOver::SendToRunning(const QString& link)
{
    QLocalSocket socket;
    socket.connectToServer(ServerPath());
    if (!socket.waitForConnected(kConnectMs)) return false;
    QByteArray message = link.toUtf8();
    if (message.size() > MaxMessageBytes) message.clear();  // too long to be a sign-in link
    socket.write(message + '\n');
    socket.waitForBytesWritten(kWriteMs);
    socket.disconnectFromServer();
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
    QLocalServer::removeServer(path);
    _server = std::make_unique<QLocalServer>();
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!_server->listen(path)) {
        _server.reset();
        return Role::Failed;
    }
    connect(_server.get(), &QLocalServer::newConnection, this, &LinkHandOver::OnConnection);
    return Role::First;
}

void LinkHandOver::OnConnection()
{
    while (QLocalSocket* socket = _server->nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        QPointer<QLocalSocket> guard(socket);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            if (buffer->size() > MaxMessageBytes + 1) {
                // An oversized message is dropped whole.
                buffer->clear();
                socket->abort();
                return;
            }
            const int end = buffer->indexOf('\n');
            if (end < 0) return;
            const QString link = QString::fromUtf8(buffer->left(end));
            buffer->clear();
            socket->disconnectFromServer();
            emit LinkReceived(link);
        });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}
