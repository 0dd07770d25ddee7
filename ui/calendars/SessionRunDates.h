#pragma once
// The run dates of a trainee's sessions, read once and kept sorted as local clock times, so
// that "is there a session between these two moments" is a binary search and costs nothing
// when a period list opens. Sessions whose run date cannot be read are left out.
#include "records/SessionData.h"

#include <QDate>
#include <QDateTime>
#include <optional>
#include <vector>

class SessionRunDates {
public:
    SessionRunDates() = default;
    explicit SessionRunDates(const std::vector<SessionData>& sessions);
    explicit SessionRunDates(const std::vector<QDateTime>& localRunDates);

    bool Empty() const { return _keys.empty(); }
    int Count() const { return int(_keys.size()); }
    // A run date with from <= date <= to (local clock times).
    bool AnyBetween(const QDateTime& from, const QDateTime& to) const;
    std::optional<QDate> Earliest() const;

    // The local clock time as a number that sorts like it (no time-zone work in comparisons).
    static qint64 Key(const QDateTime& local);

private:
    void Add(const QDateTime& local);
    std::vector<qint64> _keys;
};
