#pragma once
// Local stream sockets on the plain system calls, so that the single-instance check needs no
// network library at start. Every socket is non-blocking and closed on exec; the waits below
// are bounded, for the one check a start makes before its event loop runs.
#include <QByteArray>
#include <QString>

namespace UnixSocket {
// A socket connected to whoever listens at `path`, or -1 when nobody answers within `timeoutMs`.
int Connect(const QString& path, int timeoutMs);
// Writes all of `bytes`, waiting at most `timeoutMs` in all for room; false when they did not fit.
bool WriteAll(int fd, const QByteArray& bytes, int timeoutMs);
// A socket listening at `path` whose file only its owner may open: it is made in a private
// folder beside `path` and moved into place over whatever is there. -1 on failure.
int Listen(const QString& path);
void Close(int fd);
}
