/*
 * Socket notifiers drive the whole exchange: the listening one calls Accept, which gives each new
 * peer a notifier of its own, and that one calls Read until a newline, the size limit or a hang-up
 * ends the peer. Partial input waits in _peers, keyed by descriptor, between wakes. Close is the
 * single way out for a peer, and the line callback runs only after it.
 */
#include "engine/platform/UnixLineServer.h"

#include "engine/platform/UnixSocket.h"

#include <QSocketNotifier>

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

UnixLineServer::UnixLineServer(int listeningFd, qsizetype maxBytes, OnLine onLine)
    : _fd(listeningFd), _maxBytes(maxBytes), _onLine(std::move(onLine)),
      _notifier(std::make_unique<QSocketNotifier>(listeningFd, QSocketNotifier::Read))
{
    QObject::connect(_notifier.get(), &QSocketNotifier::activated, _notifier.get(), [this] { Accept(); });
}

UnixLineServer::~UnixLineServer()
{
    while (!_peers.empty()) Close(_peers.begin()->first);
    // The notifier goes before its descriptor is closed, so it does not watch a number that is no
    // longer open.
    _notifier.reset();
    UnixSocket::Close(_fd);
}

void UnixLineServer::Accept()
{
    // One wake may stand for several waiting connections, so it accepts until the queue is empty.
    for (;;) {
        const int fd = ::accept4(_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;  // none left (EAGAIN), or out of descriptors: the next wake tries again
        }
        Peer& peer = _peers[fd];
        peer.notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(peer.notifier.get(), &QSocketNotifier::activated, peer.notifier.get(), [this, fd] { Read(fd); });
    }
}

void UnixLineServer::Read(int fd)
{
    const auto it = _peers.find(fd);
    if (it == _peers.end()) return;
    QByteArray& received = it->second.received;
    bool hungUp = false;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n > 0) {
            received.append(chunk, n);
            // Checked after each chunk, so the buffer passes the limit by at most 4096 bytes.
            // Bytes after the newline count too if they have already arrived.
            if (received.size() > _maxBytes) return Close(fd);  // an oversized message is dropped whole
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // EAGAIN means the peer is merely quiet; end of input or another error means no more will
        // come.
        hungUp = n == 0 || errno != EAGAIN;
        break;
    }
    // Looked for even after a hang-up, so a peer that sends its line and disconnects at once is
    // still served.
    const qsizetype end = received.indexOf('\n');
    if (end < 0) {
        if (hungUp) Close(fd);
        return;
    }
    // Taken before Close, which destroys the buffer that received refers to.
    const QByteArray line = received.left(end);
    Close(fd);
    _onLine(line);  // last: the receiver may destroy this server
}

void UnixLineServer::Close(int fd)
{
    const auto it = _peers.find(fd);
    if (it == _peers.end()) return;
    // Its notifier may be the one reporting now: it goes after, and watches nothing until then.
    QSocketNotifier* notifier = it->second.notifier.release();
    notifier->setEnabled(false);
    notifier->deleteLater();
    // The entry goes before the descriptor is closed, because the system may give the same number
    // to the next peer.
    _peers.erase(it);
    UnixSocket::Close(fd);
}
