/*
 * Finds TCP connections of the running process by walking its open descriptors and comparing their
 * port pairs, then shuts them down or tests whether the far end has left. The lookups return plain
 * descriptor numbers without taking ownership, so a number is good only while its owner keeps the
 * socket open.
 */
#include "tools/fakeservice/ConnectionSockets.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {
// Ports are stored in network byte order. Other families, such as Unix sockets, give -1, which
// makes Ports fail.
int PortOf(const sockaddr_storage& address)
{
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return -1;
}

// Local and peer ports of a connected socket; false for anything else.
bool Ports(int fd, int& local, int& peer)
{
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) return false;
    local = PortOf(address);
    // The first call overwrote size with the length it used, so the full capacity is restored for
    // the second.
    size = sizeof address;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) return false;
    peer = PortOf(address);
    return local >= 0 && peer >= 0;
}

template <class Visit>
void ForEachDescriptor(Visit visit)
{
    std::error_code error;
    // With the error code, a directory that cannot be opened gives an empty walk.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const std::string name = entry.path().filename().string();
        char* end = nullptr;
        const long fd = std::strtol(name.c_str(), &end, 10);
        if (end != name.c_str() && *end == '\0') visit(static_cast<int>(fd));
    }
}
}

namespace connection_sockets {
int Find(int localPort, int remotePort)
{
    int found = -1;
    ForEachDescriptor([&](int fd) {
        int local = 0, peer = 0;
        // A client end in the same process has the two ports swapped, so it does not match.
        if (found < 0 && Ports(fd, local, peer) && local == localPort && peer == remotePort) found = fd;
    });
    return found;
}

std::vector<int> AllOnPort(int localPort)
{
    std::vector<int> found;
    ForEachDescriptor([&](int fd) {
        int local = 0, peer = 0;
        // A listening socket has no peer, so Ports leaves it out.
        if (Ports(fd, local, peer) && local == localPort) found.push_back(fd);
    });
    return found;
}

void Cut(int fd)
{
    if (fd >= 0) shutdown(fd, SHUT_RDWR);
}

bool PeerClosed(int fd)
{
    if (fd < 0) return true;
    pollfd watch{fd, POLLIN | POLLRDHUP, 0};
    if (poll(&watch, 1, 0) <= 0) return false;
    if (watch.revents & (POLLHUP | POLLRDHUP | POLLERR | POLLNVAL)) return true;
    char byte = 0;
    // Peeking leaves the byte for the owner to read; a result of 0 means end of stream.
    return recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}
}
