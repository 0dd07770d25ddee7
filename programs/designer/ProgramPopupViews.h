#pragma once
// The programs page's own popups: the rename popup and the one that names the members who
// block an archive. Each Create builds the popup, closed, and makes its controller.
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "ui/popups/PopupFrameView.h"

#include <QPointer>

class PopupDeleteProgramError;
class PopupEditProgram;

struct PopupEditProgramView {
    PopupFrameView frame;
    QPointer<InputField> _title, _description;
    QPointer<Button> _duplicateButton;  // shown once the wizard can copy a program
    static PopupEditProgram* Create(QWidget* overlay);
};

struct PopupDeleteProgramErrorView {
    PopupFrameView frame;
    QPointer<Label> Message, UsersText;
    static PopupDeleteProgramError* Create(QWidget* overlay);
};
