#pragma once
// The add-trainer popup's widgets: besides the shared ones (MemberAddView), the permission to
// add members.
#include "admin/popups/MemberAddView.h"

class PopupCreateTrainer;

struct PopupCreateTrainerView : MemberAddView {
    QPointer<Toggle> IsAbleToAddEndusers;

    static PopupCreateTrainer* Create(QWidget* overlay);
};
