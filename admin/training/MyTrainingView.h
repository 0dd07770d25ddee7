#pragma once
// The own-training page as the builder makes it: the group dropdown, the queue editor, the
// save button with its loading icon, and the blocker over the page while a save runs.
#include "programs/assign/ListReordering.h"
#include "programs/assign/ListReorderingView.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"

#include <QPointer>

class PopupConfirm;

struct MyTrainingView {
    QPointer<QWidget> root;
    QPointer<Dropdown> GroupDropdown;
    QPointer<Button> SubmitButton;
    QPointer<Image> LoadingIcon;
    QPointer<QWidget> ClickBlocker;
    QPointer<::ListReordering> ListReordering;
    QPointer<::PopupConfirm> PopupConfirm;
};
