#pragma once
// The family invitation popup: a title, the places left, one address field per free place
// (built for each showing), the postpone button and the confirmation it asks.
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "ui/builder/List.h"
#include "ui/popups/PopupFrameView.h"

#include <QPointer>

class PopupSubAccounts;

// One address field of the popup.
struct SubAccountField {
    QPointer<QWidget> root;
    QPointer<Label> _label;
    QPointer<InputField> EmailInput;
    void Init(int index);  // "Invite User #" index + 1 ":"
};

struct PopupSubAccountsView {
    PopupFrameView frame;
    QPointer<Label> _title, _description;
    ListRows<SubAccountField> _subAccountFieldsContainer;
    QPointer<Button> _buttonLater;

    static PopupSubAccounts* Create(QWidget* overlay);
};
