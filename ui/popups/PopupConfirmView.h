#pragma once
// The standard confirmation dialog under an overlay: backdrop, card with the warning icon, the
// message in a scroll area, cancel and submit buttons, and a busy line. The widgets its
// controller (PopupConfirm) needs; Create builds them and makes the controller, closed.
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/popups/PopupFrameView.h"

#include <QPointer>
#include <QString>

class PopupConfirm;

struct PopupConfirmView {
    PopupFrameView frame;
    QPointer<Image> Icon;
    QPointer<Label> InfoText;
    QPointer<Label> Loader;
    QPointer<Image> BackgroundFade;  // the frame's scrim
    QPointer<Button> CancelBtn;      // the frame's cancel button

    static PopupConfirm* Create(QWidget* overlay, const QString& name = QStringLiteral("PopupConfirm"));
};
