#pragma once
// Every request the fake service received, in arrival order. Thread-safe: the server threads
// add, the test reads.
#include "tools/fakeservice/RecordedRequest.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

class RequestLog {
public:
    void Add(RecordedRequest request);
    void Clear();
    size_t Count() const;
    std::vector<RecordedRequest> All() const;
    std::optional<RecordedRequest> Last() const;
    // The requests whose path equals `path` (letter case ignored), in arrival order.
    std::vector<RecordedRequest> ForPath(const std::string& path) const;
    // Blocks the calling thread until `count` requests were recorded since the last Clear, or
    // the time is up. Not for a Qt main loop whose own requests still have to be sent: spin the
    // event loop and poll Count() there instead.
    bool WaitForCount(size_t count, int timeoutMs = 5000) const;

private:
    mutable std::mutex _mutex;
    mutable std::condition_variable _added;
    std::vector<RecordedRequest> _requests;
};
