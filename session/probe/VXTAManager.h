#pragma once
// The dual-task probe of a training run: picks the trials that get a probe, shows the next-up
// notice, presents the probe's picture, sound or video during the movement on game time,
// asks its question before or after identification, checks and records the answers and tells
// the session controller each result. Sits on the exercise's side of the scene; the
// controller reaches it through its probe port (VXTAProbePort).
#include "core/media/MediaHelper.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "records/EAD.h"
#include "records/VXTAAnswer.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ExecuteProtocol;
class IAudioPlayer;
class Image;
class PopupVXTA;
class ProbeMedia;
class RecordedDataManager;
class StreamVideo;
class QWidget;

class VXTAManager : public Behaviour {
    Q_OBJECT
public:
    QPointer<Image> _image;
    QPointer<QWidget> _imageLayer;  // shown with the picture
    QPointer<QWidget> _videoLayer;  // shown while a video plays
    std::function<QPointer<StreamVideo>()> videoPlayer;  // the scene's, when it has one
    std::shared_ptr<IAudioPlayer> _audioSource;
    QPointer<PopupVXTA> _popupVXTA, _popupVXTANextUp;
    QPointer<RecordedDataManager> _recordedDataManager;
    QPointer<ExecuteProtocol> _executeProtocol;
    std::shared_ptr<ProbeMedia> media;
    // The chosen session mode's questionnaire.
    std::function<std::optional<EAD>()> chosenEAD;
    // Uniform in [0, 1]; tests seed it.
    std::function<double()> draw;

    void Init();
    void ShowNextUpPopup(std::function<void()> next);
    void StartTrial();
    void EndTrialBeforeIdentification(std::function<void()> next);
    void EndTrialAfterIdentification(std::function<void()> next);
    void HideMedia();
    // The question popup's answer to the trial's probe: checked, recorded, reported.
    void OnAnswer(const QString& answer, float speed);

    bool IsInVXTAPopup() const;
    bool WasVXTASuccessful() const;
    int Score() const;
    int Total() const { return int(_answers.size()); }
    bool HasVXTA() const { return _currentVXTA.has_value(); }
    bool DelayVXTAAfterID() const;

    const std::optional<VXTA>& CurrentVXTA() const { return _currentVXTA; }
    const std::optional<VXTATrial>& CurrentVXTATrial() const { return _currentVXTATrial; }
    const std::vector<VXTATrial>& RunList() const { return _vxtaTrials; }
    const std::vector<VXTAAnswer>& Answers() const { return _answers; }
    MediaSource Source() const { return _mediaSource; }
    int TrialIdx() const { return _trialIdx; }

    static constexpr float FadeIn = 0.5f, FadeOut = 0.5f, HideFade = 0.2f;
    inline static const QString IntervalLog =
        QStringLiteral("The probe's SeqInterval is %1; every trial is eligible instead.");
    inline static const QString VideoErrorLog = QStringLiteral("Error downloading video '%1' from CDN");

    // Whether an answer matches the template's CorrectAnswer: trimmed, in any letter case.
    static bool IsCorrect(const QString& correctAnswer, const QString& answer);

private:
    void Ask(std::function<void()> next);
    Task PresentPicture(VXTATrial trial, float delay, float duration);
    Task PresentSound(VXTATrial trial, float delay, float duration);
    Task PresentVideo(VXTATrial trial);
    Task FadeOutPicture();
    void SetPictureOpacity(float opacity);
    void SwitchPicture(bool on);
    int Interval() const;

    std::optional<VXTA> _currentVXTA;
    std::optional<VXTATrial> _currentVXTATrial;
    std::vector<VXTATrial> _vxtaTrials;
    std::vector<VXTAAnswer> _answers;
    MediaSource _mediaSource = MediaSource::Local;
    int _trialIdx = 0;
    int _vxtaTrialIdx = 0;
    bool _isFadingOutPicture = false;
    std::optional<bool> _isCorrect;
    bool _audioOn = false, _videoOn = false;
    TaskHandle _presentation, _pictureFade;
};
