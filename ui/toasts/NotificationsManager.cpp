/*
 * Shows toasts on the current host and carries them across scene changes. ShowNotification hands a
 * request to an installed sink, else to the host from Find, else to a waiting list that outlives
 * scenes. On a host, one ToastTask per text creates the view, places it, waits out its time and
 * closes it. OnDisable puts what is still showing back on the waiting list, and AdoptWaitingToasts
 * takes that list over on the next host. End times are kept as absolute game time, so the time
 * spent waiting counts against the display time.
 */
#include "ui/toasts/NotificationsManager.h"

#include "ui/toasts/ShowToast.h"
#include "ui/toasts/ToastSink.h"

#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/media/SilentAudioPlayer.h"
#include "engine/widgets/Palette.h"
#include "ui/theme/UiIcons.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

namespace {
constexpr int EdgeMargin = 24;

// The toasts waiting for a host live on a persistent object, so they end with the engine.
class WaitingRoom : public QObject {
public:
    std::vector<NotificationsManager::Carried> toasts;
};
// Becomes null by itself when the room is destroyed, so Waiting then makes a new one instead of
// using a dead object.
QPointer<WaitingRoom> g_waitingRoom;

std::vector<NotificationsManager::Carried>& Waiting()
{
    if (!g_waitingRoom) {
        g_waitingRoom = new WaitingRoom;
        Engine::DontDestroyOnLoad(g_waitingRoom);
    }
    return g_waitingRoom->toasts;
}
}

std::vector<NotificationsManager::Carried> NotificationsManager::WaitingToasts()
{
    // Returns a copy and does not create the room, so looking at the list has no side effect.
    return g_waitingRoom ? g_waitingRoom->toasts : std::vector<Carried>();
}

NotificationsManager::NotificationsManager()
    : SuccessIcon(UiIcons::Path(QStringLiteral("success"))),
      WarningIcon(UiIcons::Path(QStringLiteral("warning"))),
      ErrorIcon(UiIcons::Path(QStringLiteral("error"))),
      SuccessColor(Palette::Success()),
      WarningColor(Palette::Warning()),
      ErrorColor(Palette::Danger()),
      _audio(std::make_shared<SilentAudioPlayer>())
{
    MakeToast = [](QWidget* parent) { return new ToastView(parent); };
}

void NotificationsManager::SetAudioPlayer(std::shared_ptr<IAudioPlayer> player)
{
    // A null player is replaced by a silent one, because ToastTask and AudioPlayer use _audio
    // without a null check.
    _audio = player ? std::move(player) : std::make_shared<SilentAudioPlayer>();
}

NotificationsManager* NotificationsManager::Find()
{
    // The cached host is reused only while it is alive and active; otherwise the scenes are
    // searched again, and the result may be null.
    if (instance && !instance->IsDestroyed() && instance->IsActiveAndEnabled()) return instance;
    instance = SceneManager::Get().FindFirst<NotificationsManager>();
    return instance;
}

void Toasts::Show(NotificationType type, const QString& message, float duration)
{
    NotificationsManager::ShowNotification(type, message, duration);
}

void NotificationsManager::ShowNotification(NotificationType type, const QString& message, float duration)
{
    // An installed sink takes the request whole: the duplicate rule and the waiting list here do
    // not apply to it.
    if (ToastSinkPort::IsInstalled()) {
        ToastSinkPort::Get().Show(type, message, duration);
        return;
    }
    NotificationsManager* host = Find();
    if (!host) {
        // Between scenes, or a screen without a toast layer: the caller goes on; the toast
        // waits for the next host.
        qInfo().noquote() << "[Notifications] no toast host yet for:" << message;
        const double wait = std::isfinite(duration) ? std::max(0.0, double(duration)) : 0.0;
        // A 5 second toast asked for at game time 100 ends at 105; a host that adopts it at 102
        // shows it for 3 seconds. A negative or non-finite duration counts as 0, so such a toast
        // has run out by the time it could be adopted.
        Wait(type, message, Time::GameTime() + wait);
        return;
    }
    host->Show(type, message, duration);
}

void NotificationsManager::Wait(NotificationType type, const QString& message, double endGameTime)
{
    std::vector<Carried>& waiting = Waiting();
    for (const Carried& c : waiting)
        if (c.message == message) return;  // the duplicate rule holds while waiting too
    waiting.push_back({type, message, endGameTime});
}

void NotificationsManager::OnEnable()
{
    if (g_waitingRoom && !g_waitingRoom->toasts.empty()) StartTask(AdoptWaitingToasts());
}

Task NotificationsManager::AdoptWaitingToasts()
{
    co_await NextFrame();  // the new screen has its size by then
    // Leaving here keeps the list untouched, so the toasts go on waiting for another host.
    if (!IsActiveAndEnabled() || !Content()) co_return;
    if (!g_waitingRoom) co_return;
    std::vector<Carried> adopted;
    // Taking the whole list at once leaves the room empty, so a second host adopting later does
    // not show the same toasts again.
    adopted.swap(g_waitingRoom->toasts);
    for (const Carried& c : adopted) {
        const double left = c.endGameTime - Time::GameTime();
        if (left <= 0 || currentNotifications.contains(c.message)) continue;
        currentNotifications.append(c.message);
        StartTask(ToastTask(c.type, c.message, float(left)));
    }
}

void NotificationsManager::Start()
{
    // A template that is the host itself stays active, because this manager lives on that object.
    if (NotificationTemplate && NotificationTemplate != Host()) Engine::SetActive(NotificationTemplate, false);
}

void NotificationsManager::OnDisable()
{
    // The host's tasks end with it; without this the texts would stay blocked for good.
    // What is still showing waits for the next host, in slot order.
    for (auto& toast : notificationInstances) {
        // A slot whose toast has already been destroyed holds null.
        if (!toast) continue;
        const bool closing = std::any_of(closingInstances.begin(), closingInstances.end(),
                                         [&](const QPointer<ToastView>& c) { return c == toast; });
        // A toast that is already closing has been dismissed or has had its time, so it is
        // destroyed without being carried on.
        if (!closing) {
            for (const auto& [shownToast, shown] : shownToasts)
                if (shownToast == toast) Wait(shown.type, shown.message, shown.endGameTime);
        }
        Engine::Destroy(toast);
    }
    notificationInstances.clear();
    closingInstances.clear();
    currentNotifications.clear();
    shownToasts.clear();
    // The next scene's host may already be up.
    if (!g_waitingRoom || g_waitingRoom->toasts.empty()) return;
    // A host that came up earlier ran its OnEnable while the list was still empty, so adoption has
    // to be started for it here. The first active one takes all the toasts.
    for (NotificationsManager* next : SceneManager::Get().FindAll<NotificationsManager>()) {
        if (next == this || next->IsDestroyed() || !next->IsActiveAndEnabled()) continue;
        next->StartTask(next->AdoptWaitingToasts());
        return;
    }
}

QWidget* NotificationsManager::Content() const
{
    if (ContentTransform) return ContentTransform;
    QObject* host = Host();
    return host && host->isWidgetType() ? static_cast<QWidget*>(host) : nullptr;
}

QPoint NotificationsManager::SlotZero(const ToastView* toast) const
{
    if (NotificationTemplate) return NotificationTemplate->pos();
    const QWidget* content = Content();
    // Callers check Content() beforehand, as it is used here without a null check. With content
    // 1280 wide, a toast 360 wide and TopInset 60, the place is (896, 84); a toast too wide for
    // the content starts at x = 0.
    return QPoint(std::max(0, content->width() - toast->width() - EdgeMargin), TopInset + EdgeMargin);
}

void NotificationsManager::Show(NotificationType type, const QString& message, float duration)
{
    if (currentNotifications.contains(message)) return;
    if (!IsActiveAndEnabled() || !Content()) return;
    // The text is recorded only after the checks above: without a task to remove it later, it
    // would block the same message from then on.
    currentNotifications.append(message);
    StartTask(ToastTask(type, message, duration));
}

// The message is taken by value because the coroutine outlives the call; a reference could dangle
// after the first wait.
Task NotificationsManager::ToastTask(NotificationType type, QString message, float duration)
{
    QWidget* content = Content();
    QPointer<ToastView> toast = MakeToast ? MakeToast(content) : new ToastView(content);
    if (!toast) {
        currentNotifications.removeAll(message);
        co_return;
    }
    toast->hide();
    if (NotificationTemplate) toast->resize(NotificationTemplate->width(), toast->height());

    // Warnings share the error clip; only success has its own.
    const AudioClip& clip = type == NotificationType::SUCCESS ? SuccessAudio : ErrorAudio;
    QString icon;
    QColor tint;
    switch (type) {
    case NotificationType::ERROR:
        icon = ErrorIcon;
        tint = ErrorColor;
        break;
    case NotificationType::WARNING:
        icon = WarningIcon;
        tint = WarningColor;
        break;
    case NotificationType::SUCCESS:
        icon = SuccessIcon;
        tint = SuccessColor;
        break;
    }
    if (!icon.isEmpty() && toast->Icon()) toast->Icon()->SetSvg(icon);
    if (tint.isValid() && toast->IconBG()) toast->IconBG()->SetColor(tint);
    toast->SetMessage(message);
    const double wait = std::isfinite(duration) ? std::max(0.0, double(duration)) : 0.0;
    shownToasts.push_back({toast, Carried{type, message, Time::GameTime() + wait}});

    // A new toast goes below the lowest live one; the stack restarts only when all are gone.
    int last = -1;
    for (int i = 0; i < int(notificationInstances.size()); ++i)
        if (notificationInstances[i]) last = i;
    // With slots empty, live, empty, the last live index is 1, so the new toast takes slot 2, at
    // 300 below slot 0 with the default spacing. The gap at 0 is not refilled while a lower toast
    // lives. With no live toast, last stays -1 and the slot is 0.
    const int slot = last + 1;
    if (slot < int(notificationInstances.size())) notificationInstances[slot] = toast;
    else notificationInstances.push_back(toast);
    toast->move(SlotZero(toast) + QPoint(0, SlotSpacing * slot));

    if (Button* close = toast->CloseButton()) {
        // The click only closes the view. This task keeps waiting, so the text stays blocked until
        // its display time is over. The captured QPointer turns null if the toast is destroyed
        // first.
        close->onClick.AddListener(this, [this, toast] { CloseNotification(toast); });
    }
    Engine::SetActive(toast, true);
    toast->raise();
    if (Animator* a = toast->Animation()) a->Play(QString::fromLatin1(ToastView::OpenClip));
    if (clip.IsValid()) _audio->Play(clip, Volume);

    co_await WaitSeconds(wait);
    // Does nothing if the button has already closed the toast: it is then either null or listed as
    // closing.
    CloseNotification(toast);
    currentNotifications.removeAll(message);
    std::erase_if(shownToasts, [&](const auto& shown) { return shown.first == toast || !shown.first; });
}

void NotificationsManager::CloseNotification(ToastView* toast)
{
    if (!toast || !IsActiveAndEnabled()) return;
    for (const auto& c : closingInstances)
        if (c == toast) return;
    std::erase_if(closingInstances, [](const QPointer<ToastView>& c) { return !c; });
    // Listed before the animation starts, so a second close during it returns early and does not
    // start another ClosingTask.
    closingInstances.emplace_back(toast);
    if (Animator* a = toast->Animation()) a->PlayBackward(QString::fromLatin1(ToastView::OpenClip));
    StartTask(ClosingTask(toast));
}

Task NotificationsManager::ClosingTask(QPointer<ToastView> toast)
{
    // Keeps the view alive for 0.3 seconds while the opening clip plays backwards. The toast may
    // be destroyed meanwhile, hence the QPointer and the check after the wait.
    co_await WaitSeconds(ClosingSeconds);
    if (toast) Engine::Destroy(toast);
}
