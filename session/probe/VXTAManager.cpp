/*
 * Runs the probe alongside the training trials. Init loads the questionnaire and must come first;
 * then, for each trial, ShowNextUpPopup decides whether a probe is due, StartTrial presents its
 * media, and one of the two EndTrial methods asks the question. The chosen probe sits in
 * _currentVXTATrial, which the later steps read, and stays there until the next draw. Methods that
 * take a next callback call it straight away when they have nothing to show, so the caller's flow
 * goes on with or without a probe.
 */
#include "session/probe/VXTAManager.h"

#include "core/Extensions.h"
#include "core/media/StreamVideo.h"
#include "engine/core/EngineObject.h"
#include "engine/core/Time.h"
#include "engine/core/WhileAlive.h"
#include "engine/media/IAudioPlayer.h"
#include "engine/widgets/Image.h"
#include "session/probe/PopupVXTA.h"
#include "session/probe/ProbeMedia.h"
#include "session/questions/EADQuestionWidget.h"
#include "training/controller/ExecuteProtocol.h"
#include "training/recording/RecordedDataManager.h"
#include "ui/theme/SessionPalette.h"

#include <QPixmap>
#include <QRandomGenerator>
#include <QtDebug>

#include <algorithm>

namespace {
// Calls apply with 0 .. 1 over `seconds` of game time, one step per frame, ending on 1.
Task Ramp(std::function<void(float)> apply, float seconds)
{
    const double start = Time::GameTime();
    for (;;) {
        const float progress = std::min(1.0f, float((Time::GameTime() - start) / seconds));
        apply(progress);
        if (progress >= 1) co_return;
        co_await NextFrame();
    }
}

// Takes the time already spent loading off the delay. A delay of 2 s with 0.5 s of loading leaves
// 1.5 s; with 3 s of loading it leaves 0 and the media appear at once.
float Remaining(float delay, double since)
{
    if (delay <= 0) return delay;
    return std::max(0.0f, delay - float(Time::GameTime() - since));
}
}

bool VXTAManager::IsCorrect(const QString& correctAnswer, const QString& answer)
{
    return correctAnswer.toLower().trimmed() == answer.toLower().trimmed();
}

void VXTAManager::Init()
{
    // All state of the previous run is dropped before the checks below, so a run without a
    // questionnaire leaves HasVXTA false and the score at 0.
    _presentation.Stop();
    _currentVXTA.reset();
    _currentVXTATrial.reset();
    _vxtaTrials.clear();
    _trialIdx = _vxtaTrialIdx = 0;
    _answers.clear();
    _isCorrect.reset();

    const std::optional<EAD> ead = chosenEAD ? chosenEAD() : std::nullopt;
    if (!ead || !ead->VXTA || ead->VXTA->VXTATrials.empty()) return;
    _currentVXTA = ead->VXTA;
    _vxtaTrials = _currentVXTA->VXTATrials;
    // Shuffles the manager's own list; the one inside _currentVXTA keeps its order.
    if (_currentVXTA->RunSeq == QStringLiteral("random")) Extensions::Shuffle(_vxtaTrials);

    // A method that matches none of the three leaves _mediaSource as it was.
    const QString method = _currentVXTA->MediaRenderMethod.toLower();
    if (method == QStringLiteral("local")) _mediaSource = MediaSource::Local;
    else if (method == QStringLiteral("cdn")) _mediaSource = MediaSource::CDN;
    else if (method == QStringLiteral("url")) _mediaSource = MediaSource::URL;

    if (_currentVXTA->SeqInterval <= 0) qWarning().noquote() << IntervalLog.arg(_currentVXTA->SeqInterval);
    if (!media) return;
    for (const VXTATrial& trial : _currentVXTA->VXTATrials)
        if (!trial.IsWarmup) media->Prefetch(trial.MediaType.toLower(), trial.MediaURL, _mediaSource);
}

// An interval of 0 or less would divide by zero: every trial is then eligible.
int VXTAManager::Interval() const { return _currentVXTA && _currentVXTA->SeqInterval > 0 ? _currentVXTA->SeqInterval : 1; }

void VXTAManager::ShowNextUpPopup(std::function<void()> next)
{
    if (!_currentVXTA) {
        if (next) next();
        return;
    }
    // Cleared first, so a trial without a probe does not inherit the one before it.
    _currentVXTATrial.reset();
    if (_trialIdx % Interval() == 0 && _vxtaTrialIdx < int(_vxtaTrials.size())) {
        const double drawn = draw ? draw() : QRandomGenerator::global()->generateDouble();
        // The probe index moves only when a probe is taken, so a failed draw leaves that probe for
        // the next eligible trial. The comparison is strict, so DispProb 0 never gives one.
        if (drawn < _currentVXTA->DispProb) _currentVXTATrial = _vxtaTrials[std::size_t(_vxtaTrialIdx++)];
    }
    // Counts trials with and without a probe. Both indexes now point one past the current trial,
    // which is why OnAnswer subtracts 1.
    ++_trialIdx;
    if (_currentVXTATrial && !CurrentText(_currentVXTATrial->Desc).trimmed().isEmpty() && _popupVXTANextUp) {
        // The lambda captures nothing and takes its data as parameters. Parameters are copied into
        // the coroutine's frame, while captures would live in the temporary lambda and be gone
        // after the first wait.
        StartTask([](VXTAManager* self, std::function<void()> then) -> Task {
            co_await NextFrame();
            // A frame has passed, and Init may have cleared the probe or the popup may have been
            // destroyed. The flow still has to go on, so next is called here too.
            if (!self->_popupVXTANextUp || !self->_currentVXTA || !self->_currentVXTATrial) {
                if (then) then();
                co_return;
            }
            self->_popupVXTANextUp->ShowPopup(*self->_currentVXTA, *self->_currentVXTATrial, true,
                                              [then](std::optional<QString>, float) {
                                                  if (then) then();
                                              });
        }(this, std::move(next)));
        return;
    }
    if (next) next();
}

void VXTAManager::StartTrial()
{
    // Cleared even when there is no probe, so WasVXTASuccessful cannot report the previous trial's
    // answer.
    _isCorrect.reset();
    if (!_currentVXTA || !_currentVXTATrial || _currentVXTATrial->IsWarmup) return;
    const VXTATrial& trial = *_currentVXTATrial;
    const QString type = trial.MediaType.toLower();
    // The record holds milliseconds: an AppearAfter of 1500 becomes 1.5 s.
    const float delay = float(trial.AppearAfter) / 1000.0f, duration = float(trial.ActiveFor) / 1000.0f;
    _presentation.Stop();
    // The coroutines take the trial by value, because _currentVXTATrial can be reset while they
    // wait. Any type other than image or video is played as a sound.
    if (type == QStringLiteral("image")) _presentation = StartTask(PresentPicture(trial, delay, duration));
    else if (type == QStringLiteral("video")) _presentation = StartTask(PresentVideo(trial));
    else _presentation = StartTask(PresentSound(trial, delay, duration));
}

// Example with a delay of 1 s and a duration of 2 s: the fade-in runs from 1 to 1.5 s, the picture
// holds until 3.5 s, the fade-out ends at 4 s and the picture is switched off at 4.5 s. The clock
// starts before the load, so loading time does not push this back unless it exceeds the delay.
Task VXTAManager::PresentPicture(VXTATrial trial, float delay, float duration)
{
    if (!media) co_return;
    const double asked = Time::GameTime();
    const std::optional<QImage> picture = co_await media->Picture(_mediaSource, trial.MediaURL);
    if (!picture || !_image) co_return;
    _image->SetSprite(QPixmap::fromImage(*picture));
    _image->SetPreserveAspect(true);
    // Made transparent before it is switched on, or the picture would show at its old opacity
    // during the delay.
    SetPictureOpacity(0);
    SwitchPicture(true);
    co_await WaitSeconds(Remaining(delay, asked));
    const double fadeStart = Time::GameTime();
    co_await Ramp([this](float t) { SetPictureOpacity(t); }, FadeIn);
    if (duration <= 0) co_return;  // stays until the media are hidden
    // Measured from the start of the fade-in, so the ramp's own time is already counted. Never
    // negative, even if frames ran late.
    co_await WaitSeconds(std::max(0.0, fadeStart + duration + FadeIn - Time::GameTime()));
    co_await Ramp([this](float t) { SetPictureOpacity(1 - t); }, FadeOut);
    co_await WaitSeconds(FadeOut);
    SwitchPicture(false);
}

Task VXTAManager::PresentSound(VXTATrial trial, float delay, float duration)
{
    if (!media || !_audioSource) co_return;
    const double asked = Time::GameTime();
    const std::optional<AudioClip> clip = co_await media->Sound(_mediaSource, trial.MediaURL);
    if (!clip) co_return;
    // Set before the delay, so from here on HideMedia also stops the audio source.
    _audioOn = true;
    co_await WaitSeconds(Remaining(delay, asked));
    // The previous sound's fade may have left the volume at 0.
    _audioSource->SetListenerVolume(1);
    _audioSource->Play(*clip, 1);
    co_await WaitSeconds(duration + FadeIn);
    float volume = 1;
    while (volume > 0) {
        co_await NextFrame();
        // Lowers the volume by each frame's share of the fade: a frame of 0.1 s takes off 0.2.
        // Clamped at 0, which also ends the loop.
        volume = std::max(0.0f, volume - Time::DeltaTime() / FadeOut);
        _audioSource->SetListenerVolume(volume);
    }
    _audioSource->Stop();
    co_await WaitSeconds(FadeOut);
    _audioOn = false;
}

// Works out the path by source: a CDN video plays from its local copy, a local path must pass the
// allowed-path check, and a URL is used as it stands. A failure on the way is logged and the trial
// goes on without a video.
Task VXTAManager::PresentVideo(VXTATrial trial)
{
    QString path = trial.MediaURL;
    if (_mediaSource == MediaSource::CDN) {
        std::optional<QString> file;
        if (media) file = co_await media->ProtectedFile(trial.MediaURL);
        if (!file) {
            qWarning().noquote() << VideoErrorLog.arg(trial.MediaURL);
            co_return;
        }
        path = *file;
    } else if (_mediaSource == MediaSource::Local && !MediaHelperProbeMedia::IsAllowedLocalPath(path)) {
        qWarning().noquote() << MediaHelperProbeMedia::RefusedLog.arg(path);
        co_return;
    }
    const QPointer<StreamVideo> player = videoPlayer ? videoPlayer() : QPointer<StreamVideo>();
    if (!player) co_return;
    if (_videoLayer) Engine::SetActive(_videoLayer, true);  // the player wakes with its layer
    if (!player->VideoPlayer()) co_return;
    _videoOn = true;
    // Started on the player, so stopping _presentation does not stop the video. HideMedia relies
    // on _videoOn to hide the player itself.
    player->StartTask(player->PlayVideo(VideoSourceKind::Url, path, false, false, false, false, true, FadeIn, FadeOut));
}

void VXTAManager::HideMedia()
{
    // A presentation still waiting for its time would appear (or play) after the movement.
    _presentation.Stop();
    if (_videoOn) {
        _videoOn = false;
        if (const QPointer<StreamVideo> player = videoPlayer ? videoPlayer() : QPointer<StreamVideo>()) player->Hide();
        if (_videoLayer) Engine::SetActive(_videoLayer, false);
    }
    if (_audioOn) {
        _audioOn = false;
        if (_audioSource) _audioSource->Stop();
    }
    // HideMedia may be called again during the short fade; a second fade would compete with the
    // first over the opacity.
    if (_image && !_image->isHidden() && !_isFadingOutPicture) _pictureFade = StartTask(FadeOutPicture());
}

Task VXTAManager::FadeOutPicture()
{
    _isFadingOutPicture = true;
    // Starts from the current opacity, so a picture caught halfway through its fade-in goes from
    // 0.5 to 0 without first jumping to full.
    const float from = _image ? float(_image->Color().alphaF()) : 0;
    // Capturing by reference works here because from lives in this coroutine's frame, which stays
    // alive while it awaits the ramp.
    co_await Ramp([&](float t) { SetPictureOpacity(from * (1 - t)); }, HideFade);
    SwitchPicture(false);
    _isFadingOutPicture = false;
}

void VXTAManager::SetPictureOpacity(float opacity)
{
    if (!_image) return;
    QColor tint = Palette::ProbePicture();
    // setAlphaF expects a value from 0 to 1, hence the clamp.
    tint.setAlphaF(std::clamp(opacity, 0.0f, 1.0f));
    _image->SetColor(tint);
}

void VXTAManager::SwitchPicture(bool on)
{
    // The layer is shown before the picture and hidden after it, so the picture is activated
    // inside a visible layer.
    if (_imageLayer && on) _imageLayer->setVisible(true);
    if (_image) Engine::SetActive(_image, on);
    if (_imageLayer && !on) _imageLayer->setVisible(false);
}

// Media are hidden whether or not a question follows, and before the popup opens.
void VXTAManager::EndTrialBeforeIdentification(std::function<void()> next)
{
    HideMedia();
    if (_currentVXTA && _currentVXTA->AnswerBeforeTargets) Ask(std::move(next));
    else if (next) next();
}

void VXTAManager::EndTrialAfterIdentification(std::function<void()> next)
{
    // The opposite AnswerBeforeTargets test from the method above, so a probe is asked about at
    // one of the two points and not at both.
    if (_currentVXTA && !_currentVXTA->AnswerBeforeTargets && _currentVXTATrial && !_currentVXTATrial->IsWarmup)
        Ask(std::move(next));
    else if (next) next();
}

void VXTAManager::Ask(std::function<void()> next)
{
    // A template whose Instance is "empty" counts as having no question, just like a missing one.
    const bool asks = _currentVXTATrial && !_currentVXTATrial->IsWarmup && _currentVXTATrial->AnswerTemplateKey &&
                      _currentVXTATrial->AnswerTemplateKey->Instance != QStringLiteral("empty");
    if (!asks || !_popupVXTA) {
        if (next) next();
        return;
    }
    _popupVXTA->ShowPopup(*_currentVXTA, *_currentVXTATrial, false,
                          WhileAlive(this, [this, next](std::optional<QString> answer, float speed) {
                              OnAnswer(answer.value_or(QString()), speed);
                              if (next) next();
                          }));
}

void VXTAManager::OnAnswer(const QString& answer, float speed)
{
    if (!_currentVXTATrial) return;
    const VXTATrial& trial = *_currentVXTATrial;
    // Set before the report below, because WasVXTASuccessful reads it. A trial without a template
    // counts as wrong.
    _isCorrect = trial.AnswerTemplateKey && IsCorrect(trial.AnswerTemplateKey->CorrectAnswer, answer);
    VXTAAnswer recorded;
    recorded.TrialNum = _trialIdx - 1;
    recorded.VXTATrialNum = _vxtaTrialIdx - 1;
    recorded.Question = CurrentText(trial.Title);
    recorded.QuestionId = trial.Instance;
    recorded.Answer = answer;
    recorded.Speed = speed;
    recorded.Correct = *_isCorrect;
    _answers.push_back(recorded);
    // Passes the whole list each time, not just the new answer.
    if (_recordedDataManager) _recordedDataManager->SaveVXTAAnswers(_answers);
    if (_executeProtocol) _executeProtocol->OnResultVXTATrial(WasVXTASuccessful());
}

bool VXTAManager::IsInVXTAPopup() const
{
    return (_popupVXTA && _popupVXTA->IsShowing()) || (_popupVXTANextUp && _popupVXTANextUp->IsShowing());
}

bool VXTAManager::WasVXTASuccessful() const
{
    // False for a warm-up and for a probe that has not been answered yet, as well as for a wrong
    // answer.
    return _currentVXTATrial && !_currentVXTATrial->IsWarmup && _isCorrect.value_or(false);
}

int VXTAManager::Score() const
{
    return int(std::count_if(_answers.begin(), _answers.end(), [](const VXTAAnswer& a) { return a.Correct; }));
}

bool VXTAManager::DelayVXTAAfterID() const
{
    // The same conditions under which EndTrialAfterIdentification goes on to Ask; the two have to
    // change together. It does not look at the answer template, so it can be true for a trial that
    // asks nothing.
    return _currentVXTA && !_currentVXTA->AnswerBeforeTargets && _currentVXTATrial && !_currentVXTATrial->IsWarmup;
}
