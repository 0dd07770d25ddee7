/*
 * Turns presses, drags and the two end buttons into a value from 0 to 1, and places the scrubber
 * on its track to match. Input and resizing both end in ScrollTo(), which stores the value,
 * derives the padding width, lays out through Place() and raises OnDragScrollbar. BindScrubber()
 * fills in the track and the scrubber width that this arithmetic reads, so ScrollTo(), ValueAt()
 * and Resize() call it before computing.
 */
#include "ui/paging/CustomScrollbar.h"

#include "engine/widgets/PointerEvents.h"

#include <algorithm>
#include <cmath>

void CustomScrollbar::Awake()
{
    auto* own = qobject_cast<QWidget*>(Host());
    if (own && !leftButton) leftButton = own->findChild<Button*>(QStringLiteral("Left"));
    if (own && !rightButton) rightButton = own->findChild<Button*>(QStringLiteral("Right"));
    if (leftButton) leftButton->onClick.AddListener(this, [this] { ScrollTo(0); });
    if (rightButton) rightButton->onClick.AddListener(this, [this] { ScrollTo(1); });
    BindScrubber();
}

void CustomScrollbar::BindScrubber()
{
    // Once, as soon as the scrubber is known (a screen may set it after adding the component).
    if (_scrubberBound || !scrollbar) return;
    _scrubberBound = true;
    background = scrollbar->parentWidget();
    _scrubberWidth = float(scrollbar->width());
    PointerEvents* events = PointerEvents::On(scrollbar);
    events->SetWantsPress(true);
    auto follow = [this](const PointerEventData& e) { ScrollTo(ValueAt(e.position)); };
    events->onDown.AddListener(this, follow);
    events->onDrag.AddListener(this, follow);
}

void CustomScrollbar::Start()
{
    BindScrubber();
    StartTask(MarkFirstFrame());
}

Task CustomScrollbar::MarkFirstFrame()
{
    co_await EndOfFrame();
    firstFrameLoaded = true;
}

void CustomScrollbar::SetScrubberSize(float viewportSize, float contentSize)
{
    // A request made while the component is inactive is dropped, not kept for later.
    if (IsActiveAndEnabled()) StartTask(Resize(viewportSize, contentSize));
}

Task CustomScrollbar::Resize(float viewport, float content)
{
    // Sizes are known once the first frame is laid out.
    if (!firstFrameLoaded) co_await EndOfFrame();
    BindScrubber();
    const float track = background ? float(background->width()) : 0;
    // No content, or content that fits, gives a track-wide scrubber.
    _scrubberWidth = content > 0 ? std::min(track, track * viewport / content) : track;
    // Replaying the stored value moves the scrubber to suit its new width, and also raises
    // OnDragScrollbar without any user input.
    ScrollTo(currentValue);
}

void CustomScrollbar::ScrollTo(float value)
{
    BindScrubber();
    currentValue = value;
    const float v = std::clamp(value, 0.0f, 1.0f);
    const float track = background ? float(background->width()) : 0;
    // The free space is track minus scrubber, shared out by v: a 200 px track with a 50 px
    // scrubber at 0.5 gives min(100 - 25, 150) = 75 px of padding.
    _paddingWidth = std::max(0.0f, std::min(track * v - _scrubberWidth * v, track - _scrubberWidth));
    Place();
    OnDragScrollbar.Invoke(v);
}

float CustomScrollbar::ValueAt(QPoint globalPosition)
{
    BindScrubber();
    if (!background) return 0;
    const float x = float(background->mapFromGlobal(globalPosition).x());
    // Inverse of ScrollTo(): the pointer marks the scrubber's middle, so with the same 200 and 50
    // px, x = 100 gives (100 - 25) / 150 = 0.5.
    const float from = _scrubberWidth / 2;
    const float to = float(background->width()) - _scrubberWidth / 2;
    // A scrubber as wide as the track has nowhere to go.
    if (to - from <= 0) return 0;
    return std::clamp((x - from) / (to - from), 0.0f, 1.0f);
}

void CustomScrollbar::Place()
{
    if (scrollbarPadding) scrollbarPadding->setFixedWidth(int(std::lround(_paddingWidth)));
    if (scrollbar && background)
        scrollbar->setGeometry(int(std::lround(_paddingWidth)), scrollbar->y(), int(std::lround(_scrubberWidth)),
                               scrollbar->height());
}
