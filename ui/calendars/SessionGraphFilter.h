#pragma once
// The session graph a period dropdown filters. Statistics' graph implements it: it keeps the
// points dated from `from` up to `to` (an end other than the maximum date counts the whole
// end day) and draws again.
#include <QDateTime>

class SessionGraphFilter {
public:
    virtual ~SessionGraphFilter() = default;
    virtual void FilterPointsByDate(const QDateTime& from, const QDateTime& to) = 0;
};
