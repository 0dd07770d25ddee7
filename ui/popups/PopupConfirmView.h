#pragma once
// Builds the standard confirmation dialog under an overlay: backdrop, card with the warning
// icon, the message in a scroll area, cancel and submit buttons, and a busy line. The dialog
// starts closed.
#include "ui/popups/PopupConfirm.h"

namespace PopupConfirmView {
PopupConfirm* Create(QWidget* overlay, const QString& name = QStringLiteral("PopupConfirm"));
}
