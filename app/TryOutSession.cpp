#include "app/TryOutSession.h"

#include "core/SceneNames.h"
#include "core/net/APIUtils.h"
#include "core/tours/TourTriggers.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ArenaProjection.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "session/questions/EADQuestionOption.h"
#include "session/wizards/PostTraining.h"
#include "session/wizards/PreTraining.h"
#include "training/controller/ExecuteProtocol.h"
#include "training/states/IProtocolTrialStates.h"
#include "training/submission/PopupHandleFailedSessionSubmit.h"
#include "training/view/ArenaPresenter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStringList>
#include <QWindow>
#include <algorithm>
#include <memory>

namespace {
constexpr int FramesBetweenActions = 6;  // the program sees each press in a frame of its own
constexpr int SettleActions = 20;        // steps of waiting before the end is saved
constexpr int StallFrames = 1200;        // frames without an action before the try-out says what it waits for

void SendKeyEvent(QWidget* window, QEvent::Type type, Qt::Key key)
{
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : key == Qt::Key_Return ? QStringLiteral("\r") : QString();
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(window->windowHandle(), &event);
}

// A press where the pointer is: the move, then the button down and up at once (a click).
void SendClick(QWidget* window, QPointF at)
{
    const QPointF global = window->mapToGlobal(at);
    QMouseEvent move(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &move);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &release);
}

// A click on the middle of a control; the log says so when something else lies over it there.
void ClickOn(QWidget* window, QWidget* control)
{
    const QPointF at = control->mapTo(window, QPointF(control->rect().center()));
    QWidget* hit = window->childAt(at.toPoint());
    if (hit != control && !control->isAncestorOf(hit)) {
        qInfo("--play-session: the press meant for %s lands on %s '%s'", qPrintable(control->objectName()),
              hit ? hit->metaObject()->className() : "nothing", hit ? qPrintable(hit->objectName()) : "");
    }
    SendClick(window, at);
}

bool ClickButton(QWidget* window, const QString& name)
{
    auto* button = window->findChild<Button*>(name);
    if (!button || !button->isVisible() || !button->IsInteractable()) return false;
    ClickOn(window, button);
    return true;
}

class SessionPlayer {
public:
    SessionPlayer(QWidget* window, QString shot, int frames) : _window(window), _shot(std::move(shot)), _frames(frames)
    {}

    void OnFrame()
    {
        if (!_window) return;
        if (_quitIn > 0) {
            if (--_quitIn == 0) QApplication::quit();
            return;
        }
        if (_heldKey != Qt::Key_unknown && _sinceAction >= 2) {  // a key is held for a few frames, as by a person
            SendKeyEvent(_window, QEvent::KeyRelease, _heldKey);
            _heldKey = Qt::Key_unknown;
        }
        if (++_sinceAction < FramesBetweenActions) return;
        const QString scene = SceneManager::Get().ActiveSceneName();
        if (scene == SceneNames::EndUserDashboard && !_started) {
            // As a person would: wait for the home's requests (its tours among them), close a
            // tour that covers the start button, then press start, again until the session
            // comes: a click while the home still settles (its cards fill in) may not reach it.
            if (APIUtils::RunningAPICalls() > 0) return;
            if (CloseTour()) return Acted();
            if (TourTriggersPort::Get().IsSequenceActive()) return;
            if (ClickButton(_window, QStringLiteral("StartSessionButton"))) Acted();
        } else if (scene == SceneNames::Training) {
            _started = true;
            PlayTraining();
            if (_sinceAction == StallFrames) LogStall();
        } else if (scene == SceneNames::EndUserDashboard && _submitted && !_kept && _quitIn == 0) {
            qInfo("--play-session: the session is sent");
            _quitIn = _frames;
        } else if (scene == SceneNames::Login && _kept) {
            qInfo("--play-session: signed out with the session kept on this device");
            _quitIn = _frames;
        }
    }

private:
    void Acted() { _sinceAction = 0; }
    bool CloseTour()
    {
        // A tour's step popup, or a highlight's popup beside the control it points at.
        for (QWidget* popup : _window->findChildren<QWidget*>()) {
            const QString name = popup->objectName();
            if (name != QLatin1String("SequenceStepPopupUI") && name != QLatin1String("SequenceStepHighlight")) continue;
            if (!popup->isVisible()) continue;
            auto* close = popup->findChild<Button*>(QStringLiteral("CloseButton"));
            if (!close || !close->isVisible() || !close->IsInteractable()) continue;
            qInfo("--play-session: closing the tour over the dashboard");
            SendClick(_window, close->mapTo(_window, QPointF(close->rect().center())));
            return true;
        }
        return false;
    }
    void PressKey(Qt::Key key)
    {
        if (_heldKey != Qt::Key_unknown) return;
        SendKeyEvent(_window, QEvent::KeyPress, key);
        _heldKey = key;
        Acted();
    }
    void PlayTraining()
    {
        auto* popup = SceneManager::Get().FindFirst<PopupHandleFailedSessionSubmit>();
        if (popup && popup->IsOpen()) {
            if (_kept) return;
            if (++_settled < SettleActions) return Acted();  // the popup has faded in
            Save();
            // As a person would: try again once, then keep the session and sign out.
            if (!_retried) {
                Button* again = popup->SubmitButton;  // the popup's own: other popups name theirs alike
                if (again && again->isVisible() && again->IsInteractable()) {
                    qInfo("--play-session: the session could not be sent; trying again");
                    QPointer<PopupHandleFailedSessionSubmit> shown(popup);
                    ClickOn(_window, again);
                    // The press sends the session again at once, and the popup closes meanwhile.
                    if (shown && shown->IsOpen()) qInfo("--play-session: the popup stayed open on trying again");
                    _retried = true;
                }
                _settled = 0;
                return Acted();
            }
            Button* keep = popup->view._cacheSessionBtn;
            if (keep && keep->isVisible() && keep->IsInteractable()) {
                qInfo("--play-session: the session could not be sent again; keeping it and signing out");
                ClickOn(_window, keep);
                _kept = true;
            }
            return Acted();
        }
        if (PlayWizard()) return Acted();
        if (PlayProbe()) return;
        if (PlayPostWizard()) return;
        auto* protocol = SceneManager::Get().FindFirst<ExecuteProtocol>();
        auto* presenter = SceneManager::Get().FindFirst<ArenaPresenter>();
        if (!protocol || !presenter) return;
        if (protocol->IsSpinningCubeActive()) {
            return PressKey(Qt::Key_Space);
        }
        IProtocolTrialStates* state = protocol->CurrentState();
        if (!state || state->Name() != QLatin1String("TrialAnswerState")) return;
        const std::vector<int>& chosen = protocol->UserTargetChoicesList;
        for (int target : protocol->SelectedTargetsList()) {
            if (std::find(chosen.begin(), chosen.end(), target) != chosen.end()) continue;
            QWidget* view = presenter->View() ? presenter->View()->Widget() : nullptr;
            const ArenaFrame frame = presenter->BuildFrame();
            if (!view || target < 0 || std::size_t(target) >= frame.spheres.size()) return;
            const QPointF at =
                ArenaProjection::Project(frame, frame.camera, frame.spheres[std::size_t(target)].centre, view->size());
            SendClick(_window, view->mapTo(_window, at));
            return Acted();
        }
        PressKey(Qt::Key_Return);
    }
    // The probe's popups, as a person answers them: Enter closes the next-up notice, a click
    // on the first option answers the question, Enter closes its reveal.
    bool PlayProbe()
    {
        auto* nextUp = _window->findChild<QWidget*>(QStringLiteral("PopupVXTANextUp"));
        if (nextUp && nextUp->isVisible()) {
            PressKey(Qt::Key_Return);
            return true;
        }
        auto* question = _window->findChild<QWidget*>(QStringLiteral("PopupVXTA"));
        if (!question || !question->isVisible()) return false;
        if (!_probeAnswered) qInfo("--play-session: answering the probe's question");
        _probeAnswered = true;
        auto* answers = question->findChild<QWidget*>(QStringLiteral("ProbeAnswers"));
        for (EADQuestionOption* option : answers ? answers->findChildren<EADQuestionOption*>() : QList<EADQuestionOption*>()) {
            if (!option->isVisible() || !option->IsInteractable()) continue;
            SendClick(_window, option->mapTo(_window, QPointF(option->rect().center())));
            Acted();
            return true;
        }
        auto* carryOn = question->findChild<Button*>(QStringLiteral("ProbeContinue"));
        if (carryOn && carryOn->isVisible() && carryOn->IsInteractable()) {
            SendClick(_window, carryOn->mapTo(_window, QPointF(carryOn->rect().center())));
            Acted();
        } else {
            PressKey(Qt::Key_Return);  // the reveal
        }
        return true;
    }
    // The post-session wizard: once the results have filled in, the session is submitted as
    // the wizard's last step submits it (its pages are left unanswered).
    bool PlayPostWizard()
    {
        auto* post = SceneManager::Get().FindFirst<PostTraining>();
        if (!post || !post->view.root || !post->view.root->isVisible()) return false;
        if (_submitted || post->IsSubmitting()) return true;
        if (++_settled < SettleActions) {
            Acted();
            return true;
        }
        Save();
        qInfo("--play-session: submitting the session");
        _submitted = true;
        _settled = 0;  // a failure popup fades in before it is answered
        post->SetStep(post->_totalSteps);
        Acted();
        return true;
    }
    // The pre-session wizard: the first session mode by pointer, then the run starts as the
    // wizard's last step starts it (its pages are left unanswered).
    bool PlayWizard()
    {
        auto* wizard = SceneManager::Get().FindFirst<PreTraining>();
        if (!wizard || !wizard->view.root || !wizard->view.root->isVisible()) return false;
        if (!wizard->view._nextPageButton->IsInteractable() && !wizard->view._nextPageArrowBtn->IsInteractable()) {
            auto* row = _window->findChild<Toggle*>(QStringLiteral("SessionRow"));
            if (row && row->isVisible()) SendClick(_window, row->mapTo(_window, QPointF(row->rect().center())));
            return true;
        }
        wizard->SetStep(wizard->_totalSteps);
        return true;
    }
    // What stands in front of the try-out when nothing has happened for a while.
    void LogStall()
    {
        QStringList shown;
        for (QWidget* w : _window->findChildren<QWidget*>()) {
            const QString name = w->objectName();
            if (w->isVisible() && (name.startsWith(QLatin1String("Popup")) || name.endsWith(QLatin1String("Step"))))
                shown << name;
        }
        auto* protocol = SceneManager::Get().FindFirst<ExecuteProtocol>();
        IProtocolTrialStates* state = protocol ? protocol->CurrentState() : nullptr;
        qInfo("--play-session: waiting; trial state %s, shown: %s", state ? qPrintable(state->Name()) : "none",
              qPrintable(shown.join(QStringLiteral(", "))));
    }
    void Save()
    {
        if (_shot.isEmpty() || _saved) return;
        _saved = true;
        const bool saved = _window->grab().save(_shot);
        qInfo("Screenshot %s: %s", saved ? "saved" : "NOT saved", qPrintable(_shot));
    }

    QPointer<QWidget> _window;
    QString _shot;
    int _frames = 1;
    int _sinceAction = 0;
    int _quitIn = 0;
    int _settled = 0;
    Qt::Key _heldKey = Qt::Key_unknown;
    bool _started = false, _kept = false, _saved = false, _probeAnswered = false, _submitted = false, _retried = false;
};
}

void InstallSessionTryOut(QWidget* window, const QString& screenshotPath, int frames)
{
    auto player = std::make_shared<SessionPlayer>(window, screenshotPath, frames);
    FrameDriver::Get().AddBusyCheck([] { return true; });  // frames keep coming while it plays
    QObject::connect(&FrameDriver::Get(), &FrameDriver::FrameEnded, qApp, [player] { player->OnFrame(); });
}
