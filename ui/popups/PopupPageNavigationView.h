#pragma once
// The page-jump popup of the paged tables under an overlay: title, the page field, "CANCEL"
// and "GO". The widgets its controller (PopupPageNavigation) needs; Create builds them and makes
// the controller, closed.
#include "engine/widgets/InputField.h"
#include "ui/popups/PopupFrameView.h"

#include <QPointer>
#include <QString>

class PopupPageNavigation;

struct PopupPageNavigationView {
    PopupFrameView frame;
    QPointer<InputField> _input;

    static inline const QString TitleText = QStringLiteral("Go to page");
    static PopupPageNavigation* Create(QWidget* overlay);
};
