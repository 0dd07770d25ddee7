#pragma once
// The end of a run in the training scene, until the post-session wizard stands in front of it:
// the results step shows and the session is sent at once; a failed send opens the
// failed-submission popup (send again, or keep the session on the device and sign out);
// once the session is sent, Continue goes back to the dashboard the session came from. The
// scene's notices (the end of a warm-up, the assessment's phase notices) and the invalid-run
// question go through the HUD's confirmation popup.
#include "records/PostSessionData.h"
#include "training/controller/SessionFlow.h"

#include <QPointer>
#include <memory>
#include <optional>

class Button;
class ExerciseManager;
class Label;
class PopupHandleFailedSessionSubmit;
class QWidget;
class RecordedDataManager;
class TrainingResults;

class SessionEndFlow final : public SessionFlow, public std::enable_shared_from_this<SessionEndFlow> {
public:
    // overlay: the scene's top widget, over the arena and its HUD.
    SessionEndFlow(QWidget* overlay, ExerciseManager* hud, RecordedDataManager* recorder, bool openTraining);

    void ShowPostTraining(const TrainingResultsData& data) override;
    void ShowInvalidRun(std::function<void()> onReturn, std::function<void()> onTryAgain) override;
    void ShowConfirm(const ConfirmNotice& notice) override;
    bool IsConfirmShowing() const override;
    void ReturnToDashboard() override;
    void ExitExerciseIncomplete() override;

    // What is on screen at the end (tests and the try-out look at them).
    QWidget* ResultsStep() const;
    TrainingResults* Results() const;
    Button* ContinueButton() const;
    PopupHandleFailedSessionSubmit* FailedPopup() const;
    bool IsSent() const { return _sent; }

    static inline const QString SendingText = QStringLiteral("Sending your session\u2026");
    static inline const QString SentText = QStringLiteral("Your session has been saved.");
    static inline const QString NotSentText = QStringLiteral("Your session has not been sent yet.");
    static inline const QString InvalidRunText = QStringLiteral(
        "No trial of this session was successful, so it cannot be scored. You can try the session again or "
        "return to the dashboard.");

private:
    void BuildStep();
    void Submit();
    void OnSubmitted(bool ok);
    void ShowFailedPopup();

    QPointer<QWidget> _overlay;
    QPointer<ExerciseManager> _hud;
    QPointer<RecordedDataManager> _recorder;
    bool _openTraining = false;
    QPointer<QWidget> _step;
    QPointer<TrainingResults> _results;
    QPointer<Label> _status;
    QPointer<Button> _continue;
    QPointer<PopupHandleFailedSessionSubmit> _failedPopup;
    std::optional<PostSessionData> _reply;  // asked once per session, as the wizard keeps it
    bool _sending = false, _sent = false;
};
