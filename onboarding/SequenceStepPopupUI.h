#pragma once
// The modal popup in which the tour player shows a popup step: texts, optional picture or
// looping muted video, options, arrows, close controls and the request's two buttons. The
// content stays covered while the step changes and while its media loads (at most
// _mediaLoadtimeLimit seconds). Every wait runs on real time, so a frozen game changes nothing.
#include "core/media/MediaHelper.h"
#include "core/tours/EventSequence.h"
#include "onboarding/SequenceStepPopupView.h"
#include "onboarding/SequenceStepUI.h"
#include "records/OnboardingData.h"
#include "ui/steps/StepCircle.h"

#include <QPointer>

#include <functional>

enum class PopupSize { Small = 0, Big = 1 };
enum class MediaRenderMethod { Center = 0, Top = 1, Bottom = 2, Fit = 3 };

// The player's operations the view calls.
struct StepPopupPlayer {
    std::function<void()> previousStep, nextStep, close;
    std::function<void(int)> optionSelect;
};

// One step as the player hands it over.
struct StepPopupRequest {
    SequenceStep step;
    MediaSource mediaSource = MediaSource::Local;
    QString mediaPath;  // blank: the step has no media and shows at once
    QPointer<StepCircle> stepCircle;
    bool isPreviousButtonEnabled = false;
    bool isNextButtonEnabled = false;
    std::function<void(EventSequence::Action, EventSequence::Action)> onPrimaryButtonClick, onSecondaryButtonClick;
    float fadeDuration = 0.1f;
    int defaultRadioIndex = 0;
};

class SequenceStepPopupUI : public SequenceStepUI {
    Q_OBJECT
public:
    explicit SequenceStepPopupUI(SequenceStepPopupView built);
    const SequenceStepPopupView view;

    int _popupWidthBig = 750;
    int _mediaMarginBig = 50;
    int _popupWidthSmall = 640;
    int _mediaMarginSmall = 0;
    int _buttonHeight = 50;
    double _mediaLoadtimeLimit = 2;
    double _delayRenderStart = 0.1;
    double _delayAfterFade = 0.1;

    void Init(StepPopupPlayer player, StepPopupRequest request);
    Task RenderStart(bool isPlayAnimation) override;
    Task RenderEnd(std::function<void()> callback) override;
    // Shows or hides the whole popup (the player does, by the step's kind).
    void SetShown(bool shown);

    static PopupSize GetPopupSize(const QString& size);
    static MediaRenderMethod GetMediaRenderMethod(const QString& method);
    void SetPopupStyle(int width, int padding);
    static void SetTextAlignment(Label* label, const QString& alignment);
    // The media's pivot down its area: 1 keeps its top in view, 0 its bottom, 0.5 its middle.
    static double MediaPivotY(MediaRenderMethod method);
    // A picture for a media area of `area`: whole for "fit"; otherwise cut to the area's
    // aspect so that it covers it, the pivot choosing which part stays in view.
    static QImage CoveredPicture(const QImage& picture, QSize area, MediaRenderMethod mode);
    MediaRenderMethod CurrentRenderMethod() const { return _renderMethod; }

    int TotalRequestCounter() const { return _totalRequestCounter; }
    bool IsMediaLoaded() const { return _isMediaLoaded; }
    MediaType CurrentMediaType() const { return _mediaType; }

protected:
    void Awake() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetControls(const StepPopupRequest& request);
    void LoadMedia(const QString& path, MediaRenderMethod mode);
    void SetMediaAnchor(MediaRenderMethod mode);
    Task ShowImage(QString path, int counter);
    Task ShowVideo(QString path, int counter);
    Task RevealAfterLimit(int counter);
    Task ScaleButtonHeight(float duration, int counter);
    void HideMedia();

    StepPopupPlayer _player;
    QPointer<StepCircle> _stepCircle;
    MediaSource _mediaSource = MediaSource::Local;
    MediaType _mediaType = MediaType::Other;
    MediaRenderMethod _renderMethod = MediaRenderMethod::Center;
    float _fadeDuration = 0.1f;
    bool _isMediaLoaded = false;
    int _totalRequestCounter = 0;
    TaskHandle _buttonHeightTask;
};
