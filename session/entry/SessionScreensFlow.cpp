/*
 * Routes what the controller asks for at the end of a run either to one of the session's own
 * screens or to the inner flow. A screen is used when its callback or popup is set, and otherwise
 * the call is passed on; confirmations and ways out go straight to the inner flow. With neither
 * present a call does nothing. The two demo classes adapt the real popups to the small interfaces
 * the scene entry uses.
 */
#include "session/entry/SessionScreensFlow.h"

#include "session/demo/PopupInvalidTraining.h"
#include "session/demo/PostDemo.h"
#include "session/demo/PreDemo.h"

#include <QtDebug>

void SessionScreensFlow::ShowPostTraining(const TrainingResultsData& data)
{
    if (postTraining) postTraining(data);
    else if (inner) inner->ShowPostTraining(data);
}

void SessionScreensFlow::ShowAssessmentResult(int targets, int duration, float speed)
{
    if (assessmentResult) assessmentResult(targets, duration, speed);
    else if (inner) inner->ShowAssessmentResult(targets, duration, speed);
}

void SessionScreensFlow::ShowInvalidRun(std::function<void()> onReturn, std::function<void()> onTryAgain)
{
    if (!invalidTraining) {
        if (inner) inner->ShowInvalidRun(std::move(onReturn), std::move(onTryAgain));
        return;
    }
    // Both callbacks are replaced before the popup opens, so its buttons act for this run and not
    // for an earlier one.
    invalidTraining->OnReturn = std::move(onReturn);
    invalidTraining->OnTryAgain = std::move(onTryAgain);
    invalidTraining->ShowPopup();
}

void SessionScreensFlow::ShowPostDemo(std::function<void()> showAgain)
{
    if (!postDemo) {
        qWarning("The post-demo popup is not part of the training scene");
        if (inner) inner->ShowPostDemo(std::move(showAgain));
        return;
    }
    // Calling an empty std::function throws, so isAssessment is tested first; when unset, the
    // popup is told it is not an assessment.
    postDemo->ShowPopup(isAssessment && isAssessment(), std::move(showAgain));
}

void SessionScreensFlow::ShowConfirm(const ConfirmNotice& notice)
{
    if (inner) inner->ShowConfirm(notice);
}

bool SessionScreensFlow::IsConfirmShowing() const { return inner && inner->IsConfirmShowing(); }

void SessionScreensFlow::ReturnToDashboard()
{
    if (inner) inner->ReturnToDashboard();
}

void SessionScreensFlow::ExitExerciseIncomplete()
{
    if (inner) inner->ExitExerciseIncomplete();
}

void PreDemoScreen::ShowPopup()
{
    if (_popup) _popup->ShowPopup();
}

std::shared_ptr<PostDemoScreen> PostDemoScreen::On(PostDemo* popup)
{
    auto screen = std::make_shared<PostDemoScreen>();
    // The screen is still returned, so the entry can set OnSubmit without a check; there is just
    // no popup to raise it.
    if (!popup) return screen;
    std::weak_ptr<PostDemoScreen> weak = screen;
    // The popup holds the screen weakly and looks OnSubmit up at the moment of the press. The
    // entry may therefore set it after this call, and a press after the screen is gone does
    // nothing.
    popup->OnSubmit = [weak] {
        const std::shared_ptr<PostDemoScreen> self = weak.lock();
        if (self && self->OnSubmit) self->OnSubmit();
    };
    return screen;
}
