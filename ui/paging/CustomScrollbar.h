#pragma once
// A horizontal scrollbar of our own: a scrubber on a track, optional "Left" and "Right" end
// buttons, a value from 0 (start) to 1 (end) raised on every move. The scrubber sits after a
// padding whose width places it.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Event.h"

#include <QPointer>
#include <QWidget>

class CustomScrollbar : public Behaviour {
    Q_OBJECT
public:
    QPointer<Button> leftButton;
    QPointer<Button> rightButton;
    QPointer<QWidget> background;  // the scrubber's parent: the track
    bool firstFrameLoaded = false;
    Event<float> OnDragScrollbar;
    QPointer<QWidget> scrollbarPadding;
    QPointer<QWidget> scrollbar;  // the scrubber
    float currentValue = 0;

    void SetScrubberSize(float viewportSize, float contentSize);
    void ScrollTo(float value);
    // The value of a point of the screen over the track (a press or a drag on the scrubber).
    float ValueAt(QPoint globalPosition);
    float ScrubberWidth() const { return _scrubberWidth; }
    float PaddingWidth() const { return _paddingWidth; }

protected:
    void Awake() override;
    void Start() override;

private:
    Task MarkFirstFrame();
    Task Resize(float viewport, float content);
    void Place();
    void BindScrubber();
    bool _scrubberBound = false;
    float _scrubberWidth = 0;
    float _paddingWidth = 0;
};
