#pragma once
// The group popup's widgets: the title, the name with its outline, the description, and the
// delete button shown when a group is edited.
#include "admin/popups/PopupCreateUserView.h"
#include "ui/popups/PopupFrameView.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"

#include <QPointer>

class PopupCreateEditGroup;

struct PopupCreateEditGroupView {
    PopupFrameView frame;
    QPointer<Label> HeaderText;
    MemberFieldView GroupNameInput, GroupDescriptionInput;
    QPointer<Button> DeleteGroupButton;

    static PopupCreateEditGroup* Create(QWidget* overlay);
};
