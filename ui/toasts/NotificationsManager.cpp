#include "ui/toasts/NotificationsManager.h"

#include "ui/toasts/ToastSink.h"

#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/media/SilentAudioPlayer.h"
#include "engine/widgets/Palette.h"
#include "ui/theme/UiIcons.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

namespace {
constexpr int EdgeMargin = 24;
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
    _audio = player ? std::move(player) : std::make_shared<SilentAudioPlayer>();
}

NotificationsManager* NotificationsManager::Find()
{
    if (instance && !instance->IsDestroyed() && instance->IsActiveAndEnabled()) return instance;
    instance = SceneManager::Get().FindFirst<NotificationsManager>();
    return instance;
}

void NotificationsManager::ShowNotification(NotificationType type, const QString& message, float duration)
{
    if (ToastSinkPort::IsInstalled()) {
        ToastSinkPort::Get().Show(type, message, duration);
        return;
    }
    NotificationsManager* host = Find();
    if (!host) {
        // A screen without a toast layer: the caller goes on; the message is only logged.
        qInfo().noquote() << "[Notifications] no toast host for:" << message;
        return;
    }
    host->Show(type, message, duration);
}

void NotificationsManager::Start()
{
    if (NotificationTemplate && NotificationTemplate != Host()) Engine::SetActive(NotificationTemplate, false);
}

void NotificationsManager::OnDisable()
{
    // The host's tasks end with it; without this the texts would stay blocked for good.
    for (auto& toast : notificationInstances)
        if (toast) Engine::Destroy(toast);
    notificationInstances.clear();
    closingInstances.clear();
    currentNotifications.clear();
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
    return QPoint(std::max(0, content->width() - toast->width() - EdgeMargin), EdgeMargin);
}

void NotificationsManager::Show(NotificationType type, const QString& message, float duration)
{
    if (currentNotifications.contains(message)) return;
    if (!IsActiveAndEnabled() || !Content()) return;
    currentNotifications.append(message);
    StartTask(ToastTask(type, message, duration));
}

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

    const AudioClip& clip = type == NotificationType::SUCCESS ? SuccessAudio : ErrorAudio;
    QString icon;
    QColor tint;
    switch (type) {
    case NotificationType::ERROR: icon = ErrorIcon; tint = ErrorColor; break;
    case NotificationType::WARNING: icon = WarningIcon; tint = WarningColor; break;
    case NotificationType::SUCCESS: icon = SuccessIcon; tint = SuccessColor; break;
    }
    if (!icon.isEmpty() && toast->Icon()) toast->Icon()->SetSvg(icon);
    if (tint.isValid() && toast->IconBG()) toast->IconBG()->SetColor(tint);
    toast->SetMessage(message);

    // A new toast goes below the lowest live one; the stack restarts only when all are gone.
    int last = -1;
    for (int i = 0; i < int(notificationInstances.size()); ++i)
        if (notificationInstances[i]) last = i;
    const int slot = last + 1;
    if (slot < int(notificationInstances.size())) notificationInstances[slot] = toast;
    else notificationInstances.push_back(toast);
    toast->move(SlotZero(toast) + QPoint(0, SlotSpacing * slot));

    if (Button* close = toast->CloseButton()) {
        QPointer<NotificationsManager> self(this);
        close->onClick.AddListener([self, toast] {
            if (self) self->CloseNotification(toast);
        });
    }
    Engine::SetActive(toast, true);
    toast->raise();
    if (Animator* a = toast->Animation()) a->Play(QString::fromLatin1(ToastView::OpenClip));
    if (clip.IsValid()) _audio->Play(clip, Volume);

    const double wait = std::isfinite(duration) ? std::max(0.0, double(duration)) : 0.0;
    co_await WaitSeconds(wait);
    CloseNotification(toast);
    currentNotifications.removeAll(message);
}

void NotificationsManager::CloseNotification(ToastView* toast)
{
    if (!toast || !IsActiveAndEnabled()) return;
    for (const auto& c : closingInstances)
        if (c == toast) return;
    std::erase_if(closingInstances, [](const QPointer<ToastView>& c) { return !c; });
    closingInstances.emplace_back(toast);
    if (Animator* a = toast->Animation()) a->PlayBackward(QString::fromLatin1(ToastView::OpenClip));
    StartTask(ClosingTask(toast));
}

Task NotificationsManager::ClosingTask(QPointer<ToastView> toast)
{
    co_await WaitSeconds(ClosingSeconds);
    if (toast) Engine::Destroy(toast);
}
