/*
 * Keeps the explainer's timeline and overlay in step with the position of its video. Enabling
 * resets everything and starts Play, which finds the source, downloads it if it is a protected
 * name, starts the video and makes the first Check. From then on Update polls Check, which
 * compares the timestamp with the items' start times and starts a colour fade when another item is
 * reached. _totalRequestCounter ties these steps together: enabling and disabling both raise it,
 * so a Play that resumes with an older number ends without touching the new state.
 */
#include "session/assessment/AssessmentSequence.h"

#include "core/media/DownloadCDNProtectedFile.h"
#include "core/media/StreamVideo.h"
#include "engine/core/Time.h"
#include "session/assessment/AssessmentManager.h"
#include "session/questions/QuestionMedia.h"
#include "ui/theme/SessionPalette.h"

#include <QFileInfo>
#include <QtDebug>

namespace Vexora::Assessment {
namespace {
// Interpolates each channel in a straight line, alpha included: red 0.2 to 0.6 at t = 0.5 gives
// 0.4. t is not clamped, so callers keep it from 0 to 1.
QColor Mix(const QColor& from, const QColor& to, float t)
{
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t, from.greenF() + (to.greenF() - from.greenF()) * t,
                            from.blueF() + (to.blueF() - from.blueF()) * t,
                            from.alphaF() + (to.alphaF() - from.alphaF()) * t);
}

// A content name of the protected store, not an address or a file on the device.
bool IsProtectedName(const QString& source)
{
    return !source.contains(QLatin1String("://")) && !QFileInfo(source).isAbsolute();
}
}

AssessmentSequence::AssessmentSequence()
    : CapsuleActiveColor(Palette::CapsuleActive()),
      CapsuleInactiveColor(Palette::CapsuleInactive()),
      LabelActiveColor(Palette::TimelineLabelActive()),
      LabelInactiveColor(Palette::TimelineLabelInactive()),
      ArrowActiveColor(Palette::TimelineArrowActive()),
      ArrowInactiveColor(Palette::TimelineArrowInactive())
{}

int AssessmentSequence::FindItem(const std::vector<double>& times, double duration, double t, int current)
{
    for (int i = 0; i < int(times.size()); ++i) {
        // Skipping the current item makes -1 mean "no change". With starts 0, 4, 9, duration 12
        // and t = 5, current 0 gives 1, while current 1 gives -1.
        if (i == current) continue;
        const double end = i + 1 < int(times.size()) ? times[std::size_t(i) + 1] : duration;
        if (times[std::size_t(i)] <= t && t < end) return i;
    }
    return -1;
}

void AssessmentSequence::OnEnable()
{
    const int request = ++_totalRequestCounter;
    _started = false;
    _nextRefresh = Time::UnscaledTime();
    // The overlay covers the video at once, and the flag records it as already up until the first
    // Check lifts it.
    SetOverlayAlpha(1, 0);
    _isFadingOverlay = true;
    // Stopped before painting, as a running fade would write its own colours over these on its
    // next frame.
    _animation.Stop();
    for (std::size_t i = 0; i < _sequences.size(); ++i) Paint(_sequences[i], i == 0);
    _currentSequenceIndex = 0;
    StartTask(Play(request));
}

void AssessmentSequence::OnDisable()
{
    ++_totalRequestCounter;  // a reply still on its way starts nothing
    _started = false;
    SetOverlayAlpha(1, 0);
    if (_video) _video->Hide();
}

Task AssessmentSequence::Play(int request)
{
    QString source = _assessment ? _assessment->CachedSequenceVideoUrl : QString();
    // The manager's cached address wins; the component's own one is the fallback.
    if (source.isEmpty()) source = SequenceVideoUrl;
    if (source.isEmpty() || !_video) co_return;
    if (IsProtectedName(source)) {
        QPointer<DownloadCDNProtectedFile> cache = QuestionMediaPort::Get().Cache();
        const std::optional<QString> local = cache ? co_await cache->Fetch(source) : std::nullopt;
        // No cache object and a failed fetch both end here, with the overlay still up and _started
        // false.
        if (!local) {
            qWarning().noquote() << DownloadErrorText.arg(source);
            co_return;
        }
        source = *local;
    }
    // The download may outlast the page. If enabling gave 1, hiding 2 and showing again 3, the
    // first Play still holds 1 and stops here.
    if (request != _totalRequestCounter || !_video) co_return;
    co_await _video->PlayVideo(VideoSourceKind::Url, source, true, false);
    if (request != _totalRequestCounter) co_return;  // shown again or hidden meanwhile
    Check(true);
}

void AssessmentSequence::Update()
{
    if (!_started) return;
    if (Time::UnscaledTime() <= _nextRefresh) return;
    // One step a frame: after a stall the checks catch up over the next frames.
    _nextRefresh += _refreshRate;
    Check(false);
}

void AssessmentSequence::Check(bool first)
{
    if (!_video) return;
    if (first) {
        // Read once per start, after PlayVideo has been awaited; later checks reuse it.
        _videoDuration = _video->GetDuration();
        SetOverlayAlpha(0, _overlayDuration);
        _isFadingOverlay = false;
        _started = true;
        _nextRefresh = Time::UnscaledTime();
    }
    const double t = _video->GetTimestamp();
    // With a duration of 12 s and a 0.5 s overlay the fade begins at 11.5 s. The flag keeps later
    // checks from restarting it.
    if (!_isFadingOverlay && t >= _videoDuration - _overlayDuration) {
        SetOverlayAlpha(1, _overlayDuration);
        _isFadingOverlay = true;
    }
    std::vector<double> times;
    for (const Sequence& item : _sequences) times.push_back(item.Time);
    const int next = FindItem(times, _videoDuration, t, _currentSequenceIndex);
    if (next < 0) return;
    const int from = _currentSequenceIndex;
    _currentSequenceIndex = next;
    // Two fades must not write to the same widgets, so the old one ends first.
    _animation.Stop();
    _animation = StartTask(Animate(from, next));
    // The index starts at 0 and FindItem never returns the current item, so 0 comes up only when
    // the video has gone back to its beginning.
    if (next == 0) {
        SetOverlayAlpha(0, _overlayDuration);
        _isFadingOverlay = false;
    }
}

void AssessmentSequence::SetOverlayAlpha(float alpha, float duration)
{
    if (_videoOverlay) _videoOverlay->CrossFadeAlpha(alpha, duration, true);
}

void AssessmentSequence::Paint(const Sequence& item, bool active)
{
    if (item.Capsule) item.Capsule->SetColor(active ? CapsuleActiveColor : CapsuleInactiveColor);
    if (item.Label) item.Label->SetColor(active ? LabelActiveColor : LabelInactiveColor);
    if (item.Arrow) item.Arrow->SetColor(active ? ArrowActiveColor : ArrowInactiveColor);
}

Task AssessmentSequence::Animate(int from, int to)
{
    if (from < 0 || to < 0 || from >= int(_sequences.size()) || to >= int(_sequences.size())) co_return;
    struct Part {
        // A widget may be destroyed between frames; the QPointer then turns null and the part is
        // skipped.
        QPointer<Graphic> graphic;
        QColor start, target;
    };
    std::vector<Part> parts;
    const auto add = [&parts](Graphic* graphic, const QColor& target) {
        // Starting from the colour now shown lets a fade that cut another short go on without a
        // jump.
        if (graphic) parts.push_back({graphic, graphic->Color(), target});
    };
    // Both references are used only before the first NextFrame, so a later change to _sequences
    // cannot leave the loop with dangling ones.
    const Sequence& old = _sequences[std::size_t(from)];
    const Sequence& now = _sequences[std::size_t(to)];
    add(old.Capsule, CapsuleInactiveColor);
    add(old.Label, LabelInactiveColor);
    add(old.Arrow, ArrowInactiveColor);
    add(now.Capsule, CapsuleActiveColor);
    add(now.Label, LabelActiveColor);
    add(now.Arrow, ArrowActiveColor);
    double elapsed = 0;
    // At 0.1 s and frames of 0.04 s, k runs 0, 0.4, 0.8 and the loop ends. A zero duration skips
    // the loop and its division.
    while (elapsed < _transitionDuration) {
        const float k = float(elapsed / _transitionDuration);
        for (const Part& part : parts)
            if (part.graphic) part.graphic->SetColor(Mix(part.start, part.target, k));
        co_await NextFrame();
        elapsed += Time::UnscaledDeltaTime();
    }
    // The loop ends without painting k = 1, so the exact targets are set here.
    for (const Part& part : parts)
        if (part.graphic) part.graphic->SetColor(part.target);
}
}
