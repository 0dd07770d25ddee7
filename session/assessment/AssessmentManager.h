#pragma once
// The assessment result screen: when an assessment run ends, its three results with two
// meters, a few pages explaining them (step circles, a cross-fade), the explainer video with its
// timeline, and the way on to the training program. Leaving submits the session; a failure
// offers to send again or to keep it on the device and sign out. Insiders may export the
// session as a CSV file.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

#include <QPointer>
#include <QString>
#include <vector>

class PopupHandleFailedSessionSubmit;
class RecordedDataManager;
class StepCircle;

namespace Vexora::Assessment {
class AssessmentManager;
class AssessmentSequence;

struct Page {
    QString Title;
    QPointer<QWidget> PageGO;
};

struct AssessmentView {
    QPointer<QWidget> root;  // the screen, over the arena
    std::vector<Page> _pages;
    QPointer<Label> _title;
    QPointer<Button> _nextPageButton, _previousPageButton;
    QPointer<QWidget> _canvasGroup;  // the page area
    QPointer<Button> _close;
    QPointer<QWidget> _loadingIcon;
    QPointer<Button> _exportData;
    QPointer<QWidget> _stepCircleContainer;
    QPointer<Label> _targetsText, _durationText, _speedText;
    QPointer<Image> _targetsMeter, _durationMeter;
    QPointer<AssessmentSequence> _assessmentSequence;
    QPointer<Button> _continue;
    QPointer<Label> _programReadyDescription, _programListHeading;

    // Built hidden over `overlay`; the failure popup opens in `popupLayer`.
    static AssessmentManager* Create(QWidget* overlay, QWidget* popupLayer, RecordedDataManager* recorder);
};

class AssessmentManager : public Behaviour {
    Q_OBJECT
public:
    // The failure popup is made in `popupLayer` when a submission first fails.
    AssessmentManager(AssessmentView built, RecordedDataManager* recorder, QWidget* popupLayer);
    const AssessmentView view;
    QPointer<RecordedDataManager> _recordedDataManager;
    QPointer<PopupHandleFailedSessionSubmit> _failedSessionSubmitPopup;
    QPointer<QWidget> _popupLayer;
    float _fadeDuration = 0.1f;
    int _maxTargets = 4;
    int _maxDuration = 8;
    float meterOffset = 0.1f;
    int _currentPage = 0;
    std::vector<QPointer<StepCircle>> _stepCircles;
    QString _mediaCacheDir;
    QString CachedSequenceVideoUrl;

    inline static const QString ContinueText = QStringLiteral("Get Started with your Training Program");
    inline static const QString ProgramReadyText =
        QStringLiteral("Your personally optimized training program is now ready.");
    inline static const QString ListHeadingText =
        QStringLiteral("During your upcoming training program, you will learn to enhance your:");
    inline static const QString ThirdPageTitle = QStringLiteral("Your Training Program Awaits");
    inline static const QString DownloadsSavedText =
        QStringLiteral("The exported document has been saved to your Downloads folder.");
    inline static const QString DataFolderSavedText = QStringLiteral("The exported document has been saved to %1.");
    inline static const QString NotSavedText = QStringLiteral("The export could not be saved: %1");

    void ShowPopup(int targets, int duration, float speed);
    // Moves to page `index`; the circles and the buttons move animated.
    void SetPage(int index, bool animated);
    void SaveSession();
    void ExportDataCSV();
    bool IsFadingPage() const { return _pageFade.IsRunning(); }
    bool IsSaving() const { return _saving; }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DrawStepCircles();
    void SwapPage(int from, int to);
    Task FadePage(int from, int to);
    Task CacheVideo(QString url);
    void ClearVideoCache();
    void OnSubmitted(bool ok);
    TaskHandle _pageFade;
    bool _saving = false;
    bool _started = false;
};
}
