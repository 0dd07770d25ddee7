/*
 * Keeps the received requests in one vector behind one mutex. Readers get copies, so a test can go
 * through them while server threads go on adding, and Add wakes the threads that wait for a count.
 */
#include "tools/fakeservice/RequestLog.h"

#include <chrono>

void RequestLog::Add(RecordedRequest request)
{
    {
        std::lock_guard lock(_mutex);
        _requests.push_back(std::move(request));
    }
    _added.notify_all();
}

void RequestLog::Clear()
{
    std::lock_guard lock(_mutex);
    _requests.clear();
}

size_t RequestLog::Count() const
{
    std::lock_guard lock(_mutex);
    return _requests.size();
}

std::vector<RecordedRequest> RequestLog::All() const
{
    std::lock_guard lock(_mutex);
    return _requests;
}

std::optional<RecordedRequest> RequestLog::Last() const
{
    std::lock_guard lock(_mutex);
    if (_requests.empty()) return std::nullopt;
    return _requests.back();
}

std::vector<RecordedRequest> RequestLog::ForPath(const std::string& path) const
{
    std::lock_guard lock(_mutex);
    std::vector<RecordedRequest> found;
    for (const auto& request : _requests)
        if (EqualsIgnoringCase(request.path, path)) found.push_back(request);
    return found;
}

bool RequestLog::WaitForCount(size_t count, int timeoutMs) const
{
    std::unique_lock lock(_mutex);
    // The count is tested before sleeping and again at each wake-up, so a target already reached
    // returns at once; the result is false only if the time ran out short of it.
    return _added.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return _requests.size() >= count; });
}
