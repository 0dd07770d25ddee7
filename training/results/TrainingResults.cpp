/*
 * Runs the results step: it compares the session's score with earlier ones, shows the starting
 * figures and animates them once the post-session reply is there. Init computes the average and
 * best, then either applies a cached reply or starts AskResults, and ShowScore sets the static
 * texts. Both reply paths meet in LoadPostSessionData, which fills badges and tip, starts the
 * gauges and hands the reply to the callback. The request and the label animations can outlast the
 * step, so they hold guarded pointers or copies instead of relying on the step itself.
 */
#include "training/results/TrainingResults.h"

#include "core/Extensions.h"
#include "core/net/APIUtils.h"
#include "engine/core/EngineObject.h"
#include "engine/core/WhileAlive.h"
#include "training/results/ResultsFigures.h"
#include "training/results/ResultsStore.h"

#include <QtDebug>

#include <array>
#include <cmath>

namespace {
void SetShown(QWidget* widget, bool on)
{
    // Null is accepted, so a guarded pointer whose widget has been destroyed can be passed
    // directly.
    if (widget) Engine::SetActive(widget, on);
}

QString Zeros(double value, int decimals, int digits)
{
    return Extensions::ToDecimalFormat(value, decimals, digits, true);
}

// The fraction is cut off first, so 12.75 is counted as 12. Callers take the count from the final
// value and keep it for the whole count-up, so the padding doesn't change as the number grows.
int DigitsOf(double value) { return Extensions::GetNumberOfDigits(static_cast<qint64>(std::trunc(value))); }
}

TrainingResults::TrainingResults(TrainingResultsView built) : view(std::move(built)) {}

std::function<bool(const SessionData&)> TrainingResults::SessionFilter(const CurrentExerciseData& exercise)
{
    return ResultsFigures::SessionFilter(exercise);
}

void TrainingResults::Init(TrainingResultsData trainingData, std::optional<PostSessionData> cachedReply,
                           ReplyCallback callback)
{
    ResultsStore& store = ResultsStorePort::Get();
    const CurrentExerciseData exercise = store.CurrentSelectedData();
    // These figures are needed before either reply path starts, since both receive the average and
    // best as arguments and ShowScore reads the stored average.
    const ResultsFigures::BestAndAverage figures = ResultsFigures::Figures(
        ResultsFigures::Comparable(store.PastSessions(), exercise), trainingData.ScoreTotal, _averageSamplecount);
    _average = figures.average;
    _best = figures.best;
    _pastKnown = store.PastSessionsKnown();

    // A cached reply means no second request. With neither a reply nor a running store, only
    // ShowScore runs: the static figures appear, nothing is animated and the callback isn't
    // called.
    if (cachedReply) {
        LoadPostSessionData(*cachedReply, trainingData, _average, _best, callback);
    } else if (IApiDataStore* api = store.Api()) {
        const std::optional<CapturedData> recorded = store.RecordedSession();
        const QString json = recorded ? QString::fromStdString(ToJsonText(*recorded)) : QStringLiteral("{}");
        // On the store: the wizard keeps the reply even when this step has gone meanwhile.
        store.RunTask(AskResults(this, api, json, trainingData, _average, _best, callback));
    }
    ShowScore(trainingData);
}

// Static, with its arguments taken by value: they live in the coroutine's frame across the wait,
// when the step and the caller's variables may be gone. The step is therefore looked at only after
// the reply arrives.
Task TrainingResults::AskResults(QPointer<TrainingResults> step, IApiDataStore* api, QString json,
                                 TrainingResultsData trainingData, float average, float best, ReplyCallback callback)
{
    const ApiResult<PostSessionData> reply =
        co_await APIUtils::Post<PostSessionData>(PostSessionEndPoint, CallOptions().Json(json).Store(api));
    // A failed call ends here without the callback, so the caller has no reply to cache and a
    // later Init asks again. The screen keeps what ShowScore put there.
    if (!reply) co_return;
    // LoadPostSessionData calls the callback itself, hence the else: a received reply is passed on
    // once, whether or not the step still lives.
    if (step) step->LoadPostSessionData(reply.Value(), trainingData, average, best, callback);
    else if (callback) callback(reply.Value());
}

void TrainingResults::ShowScore(const TrainingResultsData& data)
{
    // A nonzero total selects the fraction form. The average is rounded down there, so 14.6 with a
    // total of 20 reads 14/20; the decimal form keeps two places.
    if (data.ScoreTotal != 0) {
        SetShown(view._scoreValueText, false);
        SetShown(view._scoreFractionSection, true);
        if (view._scoreFractionBottom) view._scoreFractionBottom->SetText(QString::number(data.ScoreTotal));
        if (view._avgScoreValue)
            view._avgScoreValue->SetText(
                QStringLiteral("%1/%2").arg(static_cast<qint64>(std::floor(_average))).arg(data.ScoreTotal));
    } else {
        SetShown(view._scoreValueText, true);
        SetShown(view._scoreFractionSection, false);
        if (view._avgScoreValue) view._avgScoreValue->SetText(Extensions::ToDecimalFormat(_average, 2, 0, true));
    }
    // Without the past sessions their average is unknown (the read's toast has shown), not 0.
    if (!_pastKnown && view._avgScoreValue) view._avgScoreValue->SetText(QStringLiteral("\u2014"));
    // A blank title or description leaves the built-in text in place.
    if (!data.ScoreTitle.trimmed().isEmpty() && view._scoreTitleText) view._scoreTitleText->SetText(data.ScoreTitle);
    if (!data.ScoreDescription.trimmed().isEmpty()) {
        _infoTextScore = data.ScoreDescription;
        if (view._infoMark) view._infoMark->setToolTip(_infoTextScore);
    }
    if (data.VXTAScoreTotal <= 0) {
        // The whole section is switched when there is one; otherwise the bar alone stands in for
        // it.
        SetShown(view._vxtaSection ? view._vxtaSection.data() : view._vxtaChart.data(), false);
    } else {
        SetShown(view._vxtaSection ? view._vxtaSection.data() : view._vxtaChart.data(), true);
        if (view._vxtaValue) view._vxtaValue->SetText(QStringLiteral("0/%1").arg(data.VXTAScoreTotal));
    }
}

void TrainingResults::LoadPostSessionData(const PostSessionData& reply, const TrainingResultsData& trainingData,
                                          float average, float best, const ReplyCallback& callback)
{
    // An unsuccessful reply changes no widget, but still reaches the callback below.
    if (reply.IsSuccess()) {
        const PostSession session = reply.Data.value_or(PostSession{});
        if (!view._achievementBoxes.empty()) {
            for (size_t i = 0; i < view._achievementBoxes.size(); ++i) {
                if (!view._achievementBoxes[i]) continue;
                // Boxes and achievements are paired by index. With three boxes and two
                // achievements the third box is hidden; achievements beyond the last box are not
                // shown.
                if (i < session.Achievements.size()) view._achievementBoxes[i]->Show(session.Achievements[i]);
                else view._achievementBoxes[i]->Hide();
            }
            SetShown(view._achievementSection, true);
        } else {
            SetShown(view._achievementSection, false);
        }
        const float initialBaseline = ResultsStorePort::Get().InitialBaseline();
        // Equal baselines count as no improvement and bring up the note. An initial baseline of 0
        // with a positive final one passes this test, yet its rate is 0, so AnimateImprovement
        // then swaps the section for the note.
        if (initialBaseline < session.fFinalBaseline) {
            SetShown(view._improvementSection, true);
            SetShown(view._noteSection, false);
        } else {
            SetShown(view._improvementSection, false);
            SetShown(view._noteSection, true);
            // Without a tip the label keeps the text it was built with.
            if (session.Tip && session.Tip->Description && view._noteLabel)
                view._noteLabel->SetText(session.Tip->Description->GetCurrentLangText());
        }
        AnimateResults(trainingData, average, best, session.fFinalBaseline, initialBaseline);
    }
    if (callback) callback(reply);
}

void TrainingResults::AnimateResults(const TrainingResultsData& trainingData, float average, float previousBest,
                                     float currentBaseline, float initialBaseline)
{
    AnimateScore(trainingData, average, previousBest);
    if (trainingData.VXTAScoreTotal > 0 && view._vxtaChart) {
        const int total = trainingData.VXTAScoreTotal;
        const int digits = DigitsOf(trainingData.VXTAScore);
        QPointer<Label> value = view._vxtaValue;
        // The label multiplies the total by the reported fill, so text and bar move together: 3 of
        // 4 fills to 0.75 and ends at 4 x 0.75 = 3. The check above keeps the divisor above 0.
        view._vxtaChart->SetFill(static_cast<float>(trainingData.VXTAScore) / static_cast<float>(total),
                            [value, total, digits](float p, bool) {
                                if (value) value->SetText(Zeros(total * p, 0, digits) + "/" + QString::number(total));
                            });
    }
    AnimateImprovement(ResultsFigures::ImprovementRate(currentBaseline, initialBaseline));
}

void TrainingResults::AnimateScore(const TrainingResultsData& data, float average, float previousBest)
{
    if (!view._scoreRadialChart) return;
    float fill = 0;
    std::function<void(float)> label;
    if (data.ScoreTotal != 0) {
        fill = data.Score / static_cast<float>(data.ScoreTotal);
        const int digits = DigitsOf(data.Score);
        const int total = data.ScoreTotal;
        QPointer<Label> top = view._scoreFractionTop;
        // Captures the label and plain numbers but not the step, so a late animation tick is
        // harmless to a step that has gone.
        label = [top, total, digits](float p) {
            if (top) top->SetText(Zeros(total * p, 0, digits));
        };
    } else {
        // A decimal score has no fixed maximum, so the larger of score and average is the full
        // scale. A score of 1.2 against an average of 1.5 fills to 0.8 and the label ends at 1.5 x
        // 0.8 = 1.2; a score above the average fills the gauge. A scale of 0 gives an empty gauge
        // rather than a division by zero.
        const float max = std::max(data.Score, average);
        fill = max > 0 ? std::min(data.Score / max, 1.0f) : 0.0f;
        const int digits = DigitsOf(fill * max);
        QPointer<Label> value = view._scoreValueText;
        label = [value, max, digits](float p) {
            if (value) value->SetText(Zeros(max * p, 2, digits));
        };
    }
    // A best over past sessions that were not read would be a guess.
    const bool newBest = _pastKnown && data.Score > previousBest;
    // The figure counts up even when this step has gone; the sections only while it lives.
    auto showSections = WhileAlive(this, [this, newBest] {
        // One of the two sections is shown, never both. Equalling the best is not a new best,
        // while with no comparable session the previous best is 0 and a positive score counts as
        // one.
        SetShown(view._highScoreSection, newBest);
        SetShown(view._avgScoreSection, !newBest);
    });
    view._scoreRadialChart->SetFill(fill, [label, showSections](float p, bool isLast) {
        label(p);
        // The verdict waits for the last tick, so it doesn't give away the result while the figure
        // is still counting.
        if (isLast) showSections();
    });
}

void TrainingResults::AnimateImprovement(float rate)
{
    const std::array<QPointer<Label>, 3> landmarks{view._landmarkLeft, view._landmarkMiddle, view._landmarkRight};
    const auto fadeLandmarks = [landmarks](float alpha) {
        for (const QPointer<Label>& l : landmarks)
            if (l) l->CrossFadeAlpha(alpha, 0, true);
    };
    // The milestones start transparent and later take the ring's progress as their alpha, so they
    // appear along with it.
    fadeLandmarks(0);
    // Every label is set: the milestones a rate does not reach come back empty.
    const ResultsFigures::Milestones marks = ResultsFigures::MilestoneLabels(rate);
    if (view._landmarkLeft) view._landmarkLeft->SetText(marks.left);
    if (view._landmarkMiddle) view._landmarkMiddle->SetText(marks.middle);
    if (view._landmarkRight) view._landmarkRight->SetText(marks.right);

    const float target = ResultsFigures::ImprovementTarget(rate, _improvementMinRate);
    const int digits = DigitsOf(rate);
    if (view._improvementValueText) view._improvementValueText->SetText("+" + Zeros(0, 0, digits) + "%");
    if (rate > 0 && view._improvementRadialChart) {
        QPointer<Label> value = view._improvementValueText;
        // Shared through a pointer so that copies of the callback see the same flag; the message
        // is logged once even if several ticks report completion.
        auto done = std::make_shared<bool>(false);
        view._improvementRadialChart->SetFill1(target, [value, fadeLandmarks, target, rate, digits, done](float v) {
            // v is the ring's fill, not the share of the animation done, so it is divided by the
            // target. For a rate of 130 the target is 0.825 at the default minimum; at v = 0.4125
            // the share is 0.5 and the text shows 65.
            const float f = target > 0 ? v / target : 1.0f;
            if (value) value->SetText("+" + Zeros(f * rate, 0, digits) + "%");
            fadeLandmarks(f);
            if (f >= 1 && !*done) {
                *done = true;
                qDebug("IMPROV DONE");
            }
        });
    } else if (rate <= 0) {
        // No improvement to show: the note takes the section's place, also when
        // LoadPostSessionData had just chosen the section.
        SetShown(view._improvementSection, false);
        SetShown(view._noteSection, true);
    }
}
