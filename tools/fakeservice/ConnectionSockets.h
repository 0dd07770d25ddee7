#pragma once
// cpp-httplib keeps a connection's socket to itself, yet the drop and no-reply faults must
// cut a connection and watch for the client leaving, and Stop must not wait out idle
// keep-alive connections. The socket is found among the process's descriptors by its
// loopback address pair.
#include <vector>

namespace connection_sockets {
// The server side of the connection 127.0.0.1:localPort <- remotePort; -1 when gone.
int Find(int localPort, int remotePort);
// Every connected server-side socket on localPort.
std::vector<int> AllOnPort(int localPort);
// Ends both directions; the owner still closes the descriptor.
void Cut(int fd);
// True when the client closed its side or the socket failed.
bool PeerClosed(int fd);
}
