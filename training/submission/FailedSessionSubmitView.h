#pragma once
// The failed-submission popup under an overlay: backdrop, card with the message, "KEEP AND
// SIGN OUT" and "TRY AGAIN". The widgets its controller (PopupHandleFailedSessionSubmit)
// needs; Create builds them and makes the controller, closed.
#include "engine/widgets/Button.h"
#include "ui/popups/PopupFrameView.h"

#include <QPointer>
#include <QString>

class PopupHandleFailedSessionSubmit;

struct FailedSessionSubmitView {
    PopupFrameView frame;
    QPointer<Button> _cacheSessionBtn;

    static inline const QString TitleText = QStringLiteral("Your session could not be sent");
    static inline const QString InfoText = QStringLiteral(
        "Check your connection and try again. You can also keep the session safely on this device and sign out: "
        "it is sent the next time you sign in.");
    static PopupHandleFailedSessionSubmit* Create(QWidget* overlay);
};
