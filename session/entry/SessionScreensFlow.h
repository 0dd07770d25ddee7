#pragma once
// The session's own popups in front of the training scene's end of a run: the invalid-run and
// post-demo popups (and, when the scene has it, the assessment result screen) answer the
// controller, the post-session wizard takes the end of a run; everything else goes on to the
// scene's flow. Missing popups fall back to it too.
#include "session/entry/DemoPopups.h"
#include "training/controller/SessionFlow.h"

#include <QPointer>
#include <functional>
#include <memory>

class PopupInvalidTraining;
class PostDemo;
class PreDemo;

class SessionScreensFlow final : public SessionFlow {
public:
    std::shared_ptr<SessionFlow> inner;  // the scene's end of a run
    QPointer<PopupInvalidTraining> invalidTraining;
    QPointer<PostDemo> postDemo;
    std::function<bool()> isAssessment;  // the trainee's current program
    std::function<void(int, int, float)> assessmentResult;  // none: the scene's flow
    std::function<void(const TrainingResultsData&)> postTraining;  // none: the scene's flow

    void ShowPostTraining(const TrainingResultsData& data) override;
    void ShowAssessmentResult(int targets, int duration, float speed) override;
    void ShowInvalidRun(std::function<void()> onReturn, std::function<void()> onTryAgain) override;
    void ShowPostDemo(std::function<void()> showAgain) override;
    void ShowConfirm(const ConfirmNotice& notice) override;
    bool IsConfirmShowing() const override;
    void ReturnToDashboard() override;
    void ExitExerciseIncomplete() override;
};

// The demo popups as the scene's entry drives them.
class PreDemoScreen final : public PreDemoPopup {
public:
    explicit PreDemoScreen(PreDemo* popup) : _popup(popup) {}
    void ShowPopup() override;

private:
    QPointer<PreDemo> _popup;
};

class PostDemoScreen final : public PostDemoPopup {
public:
    // The popup's continue raises this screen's OnSubmit, whatever the entry sets it to.
    static std::shared_ptr<PostDemoScreen> On(PostDemo* popup);
};
