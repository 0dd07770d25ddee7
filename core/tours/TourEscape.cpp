#include "core/tours/TourEscape.h"

#include "engine/core/Time.h"

namespace {
long long& TakenAt()
{
    static long long frame = -2;
    return frame;
}
}

void TourEscape::Take() { TakenAt() = Time::FrameCount(); }

bool TourEscape::Taken()
{
    // The key arrives after frame N and is read in frame N + 1.
    const long long now = Time::FrameCount();
    return now >= TakenAt() && now <= TakenAt() + 1;
}
