#pragma once
// The assessment's explainer video with its timeline: while it plays, the part of the timeline
// being explained is highlighted (capsule, label and arrow cross-faded over 0.1 s), and an
// overlay fades in over the last half second and out again when the video starts over.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <vector>

class StreamVideo;

namespace Vexora::Assessment {
class AssessmentManager;

// One part of the timeline, from Time (seconds) to the next part's time.
struct Sequence {
    double Time = 0;
    QPointer<Image> Capsule;
    QPointer<::Label> Label;
    QPointer<Image> Arrow;  // may be absent
};

class AssessmentSequence : public Behaviour {
    Q_OBJECT
public:
    QString SequenceVideoUrl;
    QPointer<AssessmentManager> _assessment;
    QPointer<StreamVideo> _video;
    std::vector<Sequence> _sequences;  // by ascending Time
    QPointer<Image> _videoOverlay;
    QColor CapsuleActiveColor, CapsuleInactiveColor, LabelActiveColor, LabelInactiveColor, ArrowActiveColor,
        ArrowInactiveColor;
    float _transitionDuration = 0.1f;
    float _overlayDuration = 0.5f;
    float _refreshRate = 0.1f;
    int _currentSequenceIndex = 0;
    int _totalRequestCounter = 0;
    double _nextRefresh = 0;
    double _videoDuration = 0;
    bool _isFadingOverlay = false;

    AssessmentSequence();
    bool HasStarted() const { return _started; }
    // The first item i other than `current` with Time(i) <= t < Time(i + 1), the last one ending
    // at `duration`; -1 when none.
    static int FindItem(const std::vector<double>& times, double duration, double t, int current);

    inline static const QString DownloadErrorText = QStringLiteral("Error downloading video '%1' from CDN");

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool WantsFrames() const override { return _started; }

private:
    Task Play(int request);
    void Check(bool first);
    void SetOverlayAlpha(float alpha, float duration);
    Task Animate(int from, int to);
    void Paint(const Sequence& item, bool active);
    bool _started = false;
    TaskHandle _animation;
};
}
