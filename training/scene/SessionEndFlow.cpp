/*
 * Leads from the end of a training run to the dashboard: it completes the recording, shows the
 * results step and submits the session. ShowPostTraining starts the results and the submission
 * side by side, and neither waits for the other. OnSubmitted either unlocks the Continue button or
 * opens the failure popup, whose resubmit action leads back into Submit. Asynchronous callbacks
 * hold the flow weakly, so the object must be owned by a shared_ptr for them to reach it. Invalid
 * runs take a separate path through the HUD's confirmation popup.
 */
#include "training/scene/SessionEndFlow.h"

#include "engine/core/EngineObject.h"
#include "ui/popups/ParentFill.h"
#include "training/hud/ExerciseManager.h"
#include "training/recording/RecordedDataManager.h"
#include "training/results/TrainingResults.h"
#include "training/results/TrainingResultsView.h"
#include "training/submission/FailedSessionSubmitView.h"
#include "training/submission/KeepSessionAndSignOut.h"
#include "training/submission/PopupHandleFailedSessionSubmit.h"
#include "ui/builder/Builder.h"
#include "ui/cursor/PointerCursor.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/popups/PopupFrame.h"

#include <QtDebug>

namespace {
// Over the arena, its HUD and the results step.
constexpr int PopupOrder = 90;
}

SessionEndFlow::SessionEndFlow(QWidget* overlay, ExerciseManager* hud, RecordedDataManager* recorder,
                               bool openTraining)
    : _overlay(overlay),
      _hud(hud),
      _recorder(recorder),
      _openTraining(openTraining)
{}

QWidget* SessionEndFlow::ResultsStep() const { return _step; }
TrainingResults* SessionEndFlow::Results() const { return _results; }
Button* SessionEndFlow::ContinueButton() const { return _continue; }
PopupHandleFailedSessionSubmit* SessionEndFlow::FailedPopup() const { return _failedPopup; }

void SessionEndFlow::ShowPostTraining(const TrainingResultsData& data)
{
    // Without an overlay there is nowhere to show results, and nothing is recorded or submitted
    // either.
    if (!_overlay) return;
    // What the wizard does when it opens: the final record and the captured data complete.
    if (_recorder) {
        // Both calls come before Init and Submit, so that the submission starts from a completed
        // record.
        _recorder->SaveOpenTraining(_openTraining, QString());
        _recorder->FormatCapturedData();
    }
    if (_hud) _hud->SetCursorVisible(true);
    if (PointerCursor* cursor = PointerCursor::Instance()) cursor->SetCursor(PointerCursor::Type::Default);
    // The step is built once; a later call reuses its widgets and brings them to the front again.
    if (!_step) BuildStep();
    Engine::SetActive(_step, true);
    _step->raise();
    std::weak_ptr<SessionEndFlow> self = weak_from_this();
    // The stored reply goes in and a new one comes back through the callback, so showing the step
    // again doesn't repeat the request.
    _results->Init(data, _reply, [self](PostSessionData reply) {
        if (auto flow = self.lock()) flow->_reply = std::move(reply);
    });
    Submit();
}

void SessionEndFlow::BuildStep()
{
    using namespace Builder;
    auto* layer = new QWidget(_overlay);
    layer->setObjectName(QStringLiteral("ResultsStep"));
    ParentFill::Apply(layer);
    QPointer<QWidget> resultsHost;
    Card(SurfaceStyles::Page(),
         {Custom<QWidget>([](QWidget* parent) { return new QWidget(parent); }).Stretch(1).Bind(resultsHost),
          Row{Spacer(), Text(SendingText, TextStyles::BodyMuted()).Name("SubmissionStatus").Bind(_status),
              PushButton(QStringLiteral("Continue"), ButtonStyles::Primary())
                  .Name("ContinueButton")
                  .FixedWidth(Sizes::EndFlowButton)
                  .Bind(_continue)}
              .Spacing(Space::L)
              .Margins(Insets::EndFlow)})
        .Fill(layer);
    // The host pointer is bound by the Fill just above, so the results view can't be created any
    // earlier.
    _results = TrainingResultsView::Create(resultsHost);
    _step = layer;
    // Captures the HUD rather than the flow, so the button doesn't depend on the flow being alive.
    _continue->onClick.AddListener([hud = _hud] {
        if (hud) hud->ReturnToDashboardWithFreshData();
    });
}

void SessionEndFlow::Submit()
{
    // Keeps a session from being sent twice: a call during a submission or after a success does
    // nothing. A failure clears _sending and leaves _sent false, so a resubmit gets through.
    if (_sending || _sent) return;
    // Set before the recorder is called: should the answer come back at once, OnSubmitted must be
    // the last to write this flag.
    _sending = true;
    if (_status) _status->SetText(SendingText);
    if (_continue) _continue->SetInteractable(false);
    if (!_recorder) {
        // With no recorder there is nothing to send, and the run takes the same path as a failed
        // submission.
        OnSubmitted(false);
        return;
    }
    std::weak_ptr<SessionEndFlow> self = weak_from_this();
    _recorder->SubmitRecordedData([self](bool ok) {
        if (auto flow = self.lock()) flow->OnSubmitted(ok);  // a scene that has gone shows nothing
    });
}

void SessionEndFlow::OnSubmitted(bool ok)
{
    _sending = false;
    _sent = ok;
    if (_status) _status->SetText(ok ? SentText : NotSentText);
    // Continue opens only after a success; after a failure the popup offers the ways on.
    if (_continue) _continue->SetInteractable(ok);
    if (!ok) ShowFailedPopup();
}

void SessionEndFlow::ShowFailedPopup()
{
    // The popup is created at the first failure and reused. Its handlers are assigned anew each
    // time, replacing the old ones instead of adding to them.
    if (!_failedPopup) {
        _failedPopup = FailedSessionSubmitView::Create(
            PopupFrame::Layer(_overlay, PopupOrder, QStringLiteral("SessionEndPopups")));
    }
    std::weak_ptr<SessionEndFlow> self = weak_from_this();
    _failedPopup->ResubmitSession = [self] {
        if (auto flow = self.lock()) flow->Submit();
    };
    _failedPopup->CacheSession = [recorder = _recorder] { SessionKeeping::KeepSessionAndSignOut(recorder); };
    _failedPopup->ShowPopup();
    if (QWidget* root = _failedPopup->PopupWidget()) {
        // The popup's parent layer is raised too, because ShowPostTraining raises the results step
        // among the overlay's children and could leave the layer beneath it.
        if (QWidget* layer = root->parentWidget()) layer->raise();
    }
}

void SessionEndFlow::ShowInvalidRun(std::function<void()> onReturn, std::function<void()> onTryAgain)
{
    ConfirmNotice notice;
    notice.text = InvalidRunText;
    notice.button = QStringLiteral("TRY AGAIN");
    // Trying again is the popup's continue action and returning is its cancel action.
    notice.onContinue = std::move(onTryAgain);
    notice.onCancel = std::move(onReturn);
    ShowConfirm(notice);
}

void SessionEndFlow::ShowConfirm(const ConfirmNotice& notice)
{
    PopupConfirm* popup = _hud ? _hud->view._popupConfirm.data() : nullptr;
    // With no popup neither callback runs, so the caller gets no answer; the warning is the only
    // trace.
    if (!popup) {
        qWarning("The training scene has no confirmation popup for \"%s\"", qPrintable(notice.text));
        return;
    }
    popup->ShowPopup(notice.text, notice.icon, notice.button, notice.hideCancel, notice.showFadeBG, nullptr,
                     notice.isHideParentAfterClose);
    // The popup is shared between notices. Old listeners are removed before the new ones are
    // added, or a click would also run the actions of an earlier notice.
    popup->OnContinue.RemoveAllListeners();
    popup->OnCancel.RemoveAllListeners();
    if (notice.onContinue) popup->OnContinue.AddListener(notice.onContinue);
    if (notice.onCancel) popup->OnCancel.AddListener(notice.onCancel);
}

bool SessionEndFlow::IsConfirmShowing() const { return _hud && _hud->view._popupConfirm && _hud->view._popupConfirm->IsOpen(); }

// Leaves through the HUD, as ExitExerciseIncomplete does, and does nothing without one. The
// Continue button uses a different HUD call, the one that returns with fresh data.
void SessionEndFlow::ReturnToDashboard()
{
    if (_hud) _hud->ReturnToDashboard();
}

void SessionEndFlow::ExitExerciseIncomplete()
{
    if (_hud) _hud->ExitExerciseIncomplete();
}
