#pragma once
// The widgets the default-preset popup's controller (PopupAnaglyphSetup) needs; its Create
// builds them with the Popup item and makes the controller from them.
#include "engine/widgets/Button.h"
#include "ui/popups/PopupFrameView.h"

#include <QPointer>

struct PopupAnaglyphSetupView {
    PopupFrameView frame;
    QPointer<Button> _notRightNowButton;
};
