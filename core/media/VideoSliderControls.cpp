/*
 * Maps the playback position to the bar's fill each frame, and pointer positions on the bar back
 * to a frame to seek to.
 */
#include "core/media/VideoSliderControls.h"

#include <algorithm>

void VideoSliderControls::Update()
{
    if (!VideoPlayer || !ProgressBar) return;
    const qint64 frames = VideoPlayer->FrameCount();
    // Frame 75 of 300 fills 0.25; with no frames known the fill stays as it was.
    if (frames > 0) ProgressBar->SetFillAmount(static_cast<float>(VideoPlayer->Frame()) / static_cast<float>(frames));
}

void VideoSliderControls::SkipToPercent(float fraction)
{
    if (!VideoPlayer) return;
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    VideoPlayer->SetFrame(static_cast<qint64>(static_cast<float>(VideoPlayer->FrameCount()) * fraction));
}

void VideoSliderControls::OnPointerDown(const PointerEventData& data) { SeekAt(data.position); }
void VideoSliderControls::OnDrag(const PointerEventData& data) { SeekAt(data.position); }

void VideoSliderControls::SeekAt(const QPoint& globalPosition)
{
    if (!ProgressBar || ProgressBar->width() <= 0) return;
    const QPoint local = ProgressBar->mapFromGlobal(globalPosition);
    // A drag left of the bar gives a negative fraction, which SkipToPercent clamps to 0.
    SkipToPercent(static_cast<float>(local.x()) / static_cast<float>(ProgressBar->width()));
}
