#pragma once
// The two-pane pick popup as its builder makes it: the title, the left pane of names (rows
// pooled), the right pane of choices with their tick boxes (a DropdownApply over its rows),
// the category tabs above the choices, the busy line and the actions. Create builds it,
// closed, and makes its controller.
#include "ui/builder/List.h"
#include "ui/dropdowns/DropdownApply.h"
#include "ui/popups/PickNames.h"
#include "ui/popups/PopupFrameView.h"
#include "ui/tabs/CategoryTabs.h"

#include "engine/widgets/Label.h"

#include <QPointer>

class PopupDropdownSelect;

struct PopupDropdownSelectView {
    PopupFrameView frame;
    QPointer<Label> HeaderTitle, TitleLeftSection, TitleRightSection;
    ListRows<PickNameRow> leftRows;
    QPointer<QWidget> DropdownContent;
    QPointer<DropdownApply> Dropdown;
    QPointer<Label> Loader;
    CategoryTabsView tabs;

    static PopupDropdownSelect* Create(QWidget* overlay, const QString& name = QStringLiteral("PopupDropdownSelect"));
};
