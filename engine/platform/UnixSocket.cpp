/*
 * Wraps the system calls for local stream sockets, turning paths into socket addresses and
 * failures into -1 or false. Connect and WriteAll share WaitFor, which polls a non-blocking socket
 * until it is ready or a deadline passes. Listen prepares its socket file under a temporary name
 * and renames it to the requested path once it is listening. Descriptors returned by Connect and
 * Listen belong to the caller.
 */
#include "engine/platform/UnixSocket.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
bool AddressOf(const QByteArray& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // Using >= keeps room for the terminating zero: with the 108 bytes of Linux's sun_path, a path
    // may have at most 107.
    if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    return true;
}

int NewSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0); }

// True when `fd` is ready for `events` before the deadline.
bool WaitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd entry{fd, events, 0};
        // The remaining time is computed anew on each pass, so interruptions by signals do not
        // lengthen the wait.
        const int ready = ::poll(&entry, 1, static_cast<int>(deadline.remainingTime()));
        if (ready > 0) return true;  // or failed: the next call tells
        if (ready == 0 || errno != EINTR) return false;
    }
}
}

namespace UnixSocket {
int Connect(const QString& path, int timeoutMs)
{
    sockaddr_un address;
    if (!AddressOf(QFile::encodeName(path), address)) return -1;
    const int fd = NewSocket();
    if (fd < 0) return -1;
    int result;
    do result = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    while (result != 0 && errno == EINTR);
    if (result == 0) return fd;
    // A listener whose queue is full answers once it has room.
    int error = errno;
    if (error == EAGAIN || error == EINPROGRESS) {
        socklen_t size = sizeof error;
        if (WaitFor(fd, POLLOUT, QDeadlineTimer(timeoutMs)) && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0
            && error == 0)
            return fd;
    }
    ::close(fd);
    return -1;
}

bool WriteAll(int fd, const QByteArray& bytes, int timeoutMs)
{
    // One deadline covers the whole loop; a peer that drains slowly does not get a new allowance
    // for each piece.
    const QDeadlineTimer deadline(timeoutMs);
    qsizetype done = 0;
    while (done < bytes.size()) {
        // Without MSG_NOSIGNAL, writing to a peer that has gone would raise SIGPIPE and by default
        // end the process; here it is just an error. A short send advances done, and the rest
        // follows.
        const ssize_t n = ::send(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), MSG_NOSIGNAL);
        if (n > 0) {
            done += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            if (!WaitFor(fd, POLLOUT, deadline)) return false;
        } else {
            return false;
        }
    }
    return true;
}

int Listen(const QString& path)
{
    sockaddr_un address;
    const QByteArray target = QFile::encodeName(path);
    // An unusable target path is refused before anything is created on disk.
    if (!AddressOf(target, address)) return -1;
    // bind() makes the file by the process's umask; a private folder keeps it closed to others
    // until it has its final mode and name.
    QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath()) + "/.vxo-XXXXXX";
    // mkdtemp fills in the X characters in place and makes the folder with mode 0700.
    if (!::mkdtemp(folder.data())) return -1;
    const QByteArray made = folder + "/s";
    const int fd = NewSocket();
    // The order matters: the socket listens and has its owner-only mode before the rename makes it
    // visible at the target. The temporary path is checked on its own, since it can be longer than
    // the target. The rename replaces an old file in one step and the bound socket stays reachable
    // under the new name.
    bool ok = fd >= 0 && AddressOf(made, address)
              && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
              && ::listen(fd, SOMAXCONN) == 0 && ::chmod(made.constData(), S_IRWXU) == 0
              && ::rename(made.constData(), target.constData()) == 0;
    // rmdir needs an empty folder. After success the rename has already emptied it; after a
    // failure the socket file may still be inside.
    if (!ok) ::unlink(made.constData());
    ::rmdir(folder.constData());
    if (ok) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

void Close(int fd)
{
    // Accepts the -1 of a failed Connect or Listen and does nothing.
    if (fd >= 0) ::close(fd);
}
}
