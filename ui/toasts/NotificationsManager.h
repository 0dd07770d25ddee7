#pragma once
// The toast service. Each scene that shows toasts holds one manager on its toast layer;
// callers only use ShowNotification, which finds it. A text on display is not shown again
// until its display time is over; toasts stack downwards from the template's place.
// Toasts still showing when their host goes (a scene change) move to the next host that
// comes up, in their order, for the rest of their display time; so do toasts asked for
// while no host is up.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/media/AudioClip.h"
#include "engine/media/IAudioPlayer.h"
#include "ui/toasts/NotificationType.h"
#include "ui/toasts/ToastView.h"

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class NotificationsManager : public Behaviour {
public:
    static constexpr float Volume = 0.333f;
    static constexpr double ClosingSeconds = 0.3;

    static void ShowNotification(NotificationType type, const QString& message, float duration);
    static NotificationsManager* Find();

    NotificationsManager();

    // The template: its place is slot 0 (without one, the top right corner of the content,
    // under the room `TopInset` keeps free for the screen's top bar).
    QPointer<QWidget> NotificationTemplate;
    int TopInset = 0;
    std::function<ToastView*(QWidget* parent)> MakeToast;  // the copy of the template
    QPointer<QWidget> ContentTransform;                    // the host's widget when unset
    int SlotSpacing = 150;

    QString SuccessIcon, WarningIcon, ErrorIcon;  // SVG files
    QColor SuccessColor, WarningColor, ErrorColor;
    AudioClip SuccessAudio, ErrorAudio;
    void SetAudioPlayer(std::shared_ptr<IAudioPlayer> player);
    IAudioPlayer& AudioPlayer() const { return *_audio; }

    const std::vector<QPointer<ToastView>>& NotificationInstances() const { return notificationInstances; }
    const QStringList& CurrentNotifications() const { return currentNotifications; }
    void CloseNotification(ToastView* toast);

    // Toasts waiting for the next host.
    struct Carried {
        NotificationType type;
        QString message;
        double endGameTime;  // when its display time is over
    };
    static std::vector<Carried> WaitingToasts();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Show(NotificationType type, const QString& message, float duration);
    Task ToastTask(NotificationType type, QString message, float duration);
    Task ClosingTask(QPointer<ToastView> toast);
    Task AdoptWaitingToasts();
    static void Wait(NotificationType type, const QString& message, double endGameTime);
    QWidget* Content() const;
    QPoint SlotZero(const ToastView* toast) const;

    static inline QPointer<NotificationsManager> instance;
    std::vector<QPointer<ToastView>> notificationInstances;
    std::vector<std::pair<QPointer<ToastView>, Carried>> shownToasts;  // for handing them on
    std::vector<QPointer<ToastView>> closingInstances;
    QStringList currentNotifications;
    std::shared_ptr<IAudioPlayer> _audio;
};
