/*
 * Turns run dates into sorted numbers once and answers questions from that list. Both constructors
 * pass each date through Add and sort afterwards; AnyBetween and Earliest rely on that order.
 */
#include "ui/calendars/SessionRunDates.h"

#include <algorithm>

SessionRunDates::SessionRunDates(const std::vector<SessionData>& sessions)
{
    _keys.reserve(sessions.size());
    for (const SessionData& s : sessions) Add(s.DateRunLocal());
    std::sort(_keys.begin(), _keys.end());
}

SessionRunDates::SessionRunDates(const std::vector<QDateTime>& localRunDates)
{
    _keys.reserve(localRunDates.size());
    for (const QDateTime& d : localRunDates) Add(d);
    std::sort(_keys.begin(), _keys.end());
}

void SessionRunDates::Add(const QDateTime& local)
{
    // An unreadable run date reads as the minimum date: it is no session day.
    if (!local.isValid() || local == SessionData::MinimumDate()) return;
    _keys.push_back(Key(local));
}

qint64 SessionRunDates::Key(const QDateTime& local)
{
    const QDateTime clock = local.toLocalTime();
    // Every day counts as 24 hours, even one with a clock change, so noon is the day number times
    // 86400000 plus 43200000.
    return clock.date().toJulianDay() * 86400000LL + clock.time().msecsSinceStartOfDay();
}

bool SessionRunDates::AnyBetween(const QDateTime& from, const QDateTime& to) const
{
    if (_keys.empty() || !from.isValid() || !to.isValid()) return false;
    const qint64 lo = Key(from), hi = Key(to);
    if (lo > hi) return false;
    // The first key not below the start decides: with keys 10, 20 and 30, the bounds 12 to 19 find
    // 20, which is past the end, so the answer is false.
    const auto it = std::lower_bound(_keys.begin(), _keys.end(), lo);
    return it != _keys.end() && *it <= hi;
}

std::optional<QDate> SessionRunDates::Earliest() const
{
    if (_keys.empty()) return std::nullopt;
    const qint64 key = _keys.front();
    // The division drops the time of day.
    return QDate::fromJulianDay(key / 86400000LL);
}
