#pragma once
// The post-session wizard: step 0 shows the run's results and the trainee's comment; for a
// programmed session every post-session page of the program, the phase and the chosen mode's
// questionnaire follows. Finishing records the answers and the comment and sends the session;
// a sent session counts towards the weekly goal and the dashboard comes back with fresh data,
// a failed one offers to send again or to keep it on the device and sign out.
#include "records/PostSessionData.h"
#include "records/TrainingResultsData.h"
#include "session/wizards/PostSteps.h"
#include "session/wizards/TrainingPopup.h"

#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

class Image;
class Label;
class PopupComment;
class PopupHandleFailedSessionSubmit;
class PostTrainingStore;
class TrainingResults;

class PostTraining : public TrainingPopup {
    Q_OBJECT
public:
    // `popupLayer` holds the comment and the failure popups.
    PostTraining(TrainingPopupView built, QWidget* popupLayer);

    std::shared_ptr<PostTrainingStore> _postStore;

    QPointer<Button> _detailedStatsButton;
    QPointer<HoverStyling> _detailedStatsButtonStyling;
    QPointer<QWidget> _buttonFill;
    QPointer<PopupHandleFailedSessionSubmit> _failedSessionSubmitPopup;
    QPointer<Image> _loadingIcon;
    QPointer<PopupComment> _commentPopup;
    QPointer<QWidget> _commentSection;
    QPointer<Button> _commentButton;
    QPointer<Label> _commentPreview;
    QPointer<TrainingResults> _trainingResults;  // the results step while it shows
    TrainingResultsData _trainingResultsData;
    std::optional<PostSessionData> _postSessionDataCache;
    int _buttonWidth = 0;
    QString _sessionComment;

    // Opens the wizard (and its panel) on the run's results.
    void Show(const TrainingResultsData& data);
    void Init(const TrainingResultsData& data);

    void ClickSkipButton() override;
    int GetNextMandatoryStep() override;
    void SaveStepInfo(int step) override;
    void SetStep(int step) override;
    void SetupButtons(int step) override;
    EADItem GetStepEAD(int step) override;
    void RenderStepNavigator() override;
    void SaveEAD() override;

    bool IsSubmitting() const { return _submitting; }

    inline static const QString StepZeroTitle = QStringLiteral("Post Session");
    inline static const QString SkipToSubmission = QStringLiteral("Skip to Submission");
    inline static const QString SkipText = QStringLiteral("Skip");
    inline static const QString SubmitText = QStringLiteral("Submit");
    inline static const QString DetailedStatsText = QStringLiteral("Submit and see my statistics");
    inline static const QString AddCommentText = QStringLiteral("Add a comment");
    inline static const QString EditCommentText = QStringLiteral("Edit comment");

private:
    bool IsTraining() const;
    void RenderTrainingResults();
    void ClickDetailedStats();
    void EditComment();
    void ShowComment();
    void SetSubmitting(bool on);
    void OnSubmitted(bool ok);

    std::optional<EAD> _program, _phase, _chosen;
    int _resultsShowing = 0;  // a reply for an earlier showing of step 0 only fills the cache
    bool _wired = false, _submitting = false;
};
