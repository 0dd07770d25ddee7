#pragma once
// Takes one line from each peer that connects to a listening local socket, on the event loop
// and without blocking it. A peer is closed once its line is in, when it sends more than the
// limit before its newline (the message is dropped whole), and when it hangs up first.
#include <QByteArray>

#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;

class UnixLineServer {
public:
    // Gets each line without its newline, after its peer was closed.
    using OnLine = std::function<void(const QByteArray& line)>;

    // Takes over `listeningFd` (from UnixSocket::Listen); `maxBytes` counts the newline.
    UnixLineServer(int listeningFd, qsizetype maxBytes, OnLine onLine);
    ~UnixLineServer();  // closes every socket
    UnixLineServer(const UnixLineServer&) = delete;
    UnixLineServer& operator=(const UnixLineServer&) = delete;

private:
    struct Peer {
        std::unique_ptr<QSocketNotifier> notifier;
        QByteArray received;
    };

    void Accept();
    void Read(int fd);
    void Close(int fd);

    int _fd;
    qsizetype _maxBytes;
    OnLine _onLine;
    std::unique_ptr<QSocketNotifier> _notifier;
    std::map<int, Peer> _peers;
};
