#pragma once
// The screens a session hands over to when it ends, and the notices it shows on the way
// (the session flow fills these in; the defaults show nothing).
#include "records/TrainingResultsData.h"
#include "ui/popups/WarningColor.h"

#include <QString>
#include <functional>

// One opening of the confirmation popup.
struct ConfirmNotice {
    QString text;
    WarningColor icon = WarningColor::Yellow;
    QString button = QStringLiteral("YES");
    bool hideCancel = false;
    bool showFadeBG = true;
    bool isHideParentAfterClose = true;  // the overlay is hidden after close
    std::function<void()> onContinue;
    std::function<void()> onCancel;
};

class SessionFlow {
public:
    virtual ~SessionFlow() = default;
    // Shows the post-session wizard's holder and opens the wizard on the results.
    virtual void ShowPostTraining(const TrainingResultsData&) {}
    // The assessment result screen; it saves the session itself.
    virtual void ShowAssessmentResult(int /*targets*/, int /*duration*/, float /*speed*/) {}
    // The invalid-run popup, its return and try-again events replaced by these.
    virtual void ShowInvalidRun(std::function<void()> /*onReturn*/, std::function<void()> /*onTryAgain*/) {}
    // The end-of-demo popup; its see-again action runs showAgain.
    virtual void ShowPostDemo(std::function<void()> /*showAgain*/) {}
    virtual void ShowConfirm(const ConfirmNotice&) {}
    virtual bool IsConfirmShowing() const { return false; }
    virtual void ReturnToDashboard() {}
    virtual void ExitExerciseIncomplete() {}
};
