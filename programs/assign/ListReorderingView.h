#pragma once
// The two sides of the queue editor as the builder makes them: the available programs (a
// DropdownApply over tick rows) on the left, the arrows between, the numbered queue rows
// (pooled) on the right. Its owner puts `Item` into its own tree and `Make`s the controller
// on the built host once the tree is built.
#include "programs/assign/ListReorderingItem.h"
#include "ui/builder/List.h"
#include "ui/dropdowns/DropdownApply.h"

#include "engine/widgets/ScrollView.h"

#include <QPointer>

class ListReordering;

struct ListReorderingView {
    QPointer<QWidget> host;
    QPointer<QWidget> LeftContent;  // the available programs' rows
    QPointer<DropdownApply> ContentLeftSide;
    ListRows<ListReorderingItem> ContentRightSide;
    QPointer<Button> MoveRightBtn, MoveLeftBtn;
    QPointer<ScrollView> LeftScroll, RightScroll;

    Builder::Item Item(const QString& leftTitle, const QString& rightTitle);
    ListReordering* Make();
};
