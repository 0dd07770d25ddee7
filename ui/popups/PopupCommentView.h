#pragma once
// The comment popup of the post-session wizard under an overlay: title, a multi-line field,
// "CANCEL" and "SAVE". The widgets its controller (PopupComment) needs; Create builds them and
// makes the controller, closed.
#include "engine/widgets/InputField.h"
#include "ui/popups/PopupFrameView.h"

#include <QPointer>
#include <QString>

class PopupComment;

struct PopupCommentView {
    PopupFrameView frame;
    QPointer<InputField> _inputField;

    static inline const QString TitleText = QStringLiteral("Session comment");
    static inline const QString PlaceholderText = QStringLiteral("How did the session go?");
    static PopupComment* Create(QWidget* overlay);
};
