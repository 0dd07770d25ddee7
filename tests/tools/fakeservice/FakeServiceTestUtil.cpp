/*
 * Sends bytes exactly as given over a plain TCP socket to the local service and gathers the reply.
 * Reading ends when the reply is complete by its own Content-Length, when the service closes the
 * connection, or when nothing arrives for five seconds.
 */
#include "tests/tools/fakeservice/FakeServiceTestUtil.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {
// A whole reply: its headers and as many body bytes as its Content-Length says.
bool Complete(const std::string& reply)
{
    const size_t end = reply.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    const size_t at = reply.find("Content-Length: ");
    // Without a length in the headers, the end of the headers counts as the end of the reply. A
    // match beyond them is body text and is not taken as the length.
    if (at == std::string::npos || at > end) return true;
    const size_t length = std::stoul(reply.substr(at + 16));
    // The 4 is the blank line's "\r\n\r\n": headers ending at 100 with a length of 20 need 124
    // bytes.
    return reply.size() >= end + 4 + length;
}
}

std::string SendRaw(int port, const std::string& bytes)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return {};
    timeval timeout{5, 0};
    // Limits each recv, not the whole exchange.
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    // A failed connect or a short send skips the reading and gives an empty reply. MSG_NOSIGNAL
    // keeps a connection closed by the service from killing the test with SIGPIPE.
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size())) {
        char buffer[4096];
        ssize_t n = 0;
        while (!Complete(reply) && (n = recv(fd, buffer, sizeof buffer, 0)) > 0)
            reply.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    return reply;
}
