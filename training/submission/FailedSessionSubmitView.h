#pragma once
// Builds the failed-submission popup under an overlay: backdrop, card with the message,
// "KEEP AND SIGN OUT" and "TRY AGAIN". It starts closed.
#include "training/submission/PopupHandleFailedSessionSubmit.h"

namespace FailedSessionSubmitView {
inline const QString TitleText = QStringLiteral("Your session could not be sent");
inline const QString InfoText = QStringLiteral(
    "Check your connection and try again. You can also keep the session safely on this device and sign out: "
    "it is sent the next time you sign in.");
PopupHandleFailedSessionSubmit* Create(QWidget* overlay);
}
