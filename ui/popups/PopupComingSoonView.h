#pragma once
// The coming-soon notice under an overlay: icon, title, a line of text and "OK". Create builds
// it and makes its controller (PopupComingSoon), closed.
#include "ui/popups/PopupFrameView.h"

#include <QString>

class PopupComingSoon;

struct PopupComingSoonView {
    PopupFrameView frame;

    static inline const QString TitleText = QStringLiteral("Coming soon");
    static inline const QString InfoText = QStringLiteral("This part of the app is on its way. Check back after the next update.");
    static PopupComingSoon* Create(QWidget* overlay);
};
