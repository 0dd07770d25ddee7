#pragma once
// The seek bar of a video: it fills with the playback position every frame, and a press or a
// drag on it jumps to that point.
#include "engine/media/IVideoPlayer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PointerHandler.h"

#include <QPointer>

class VideoSliderControls : public PointerHandler {
    Q_OBJECT
public:
    QPointer<Image> ProgressBar;
    QPointer<IVideoPlayer> VideoPlayer;

    // Jumps to the whole frame at that fraction (0..1) of the frames.
    void SkipToPercent(float fraction);

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

protected:
    void Update() override;

private:
    void SeekAt(const QPoint& globalPosition);
};
