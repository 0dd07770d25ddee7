#pragma once
// The queue editor popup as its builder makes it: the member's name on the left, the category
// tabs and the two sides of the queue, the queue's loading line and its load problem with a
// retry, the save's busy line and the actions; its confirmation dialog opens above it.
#include "programs/assign/ListReorderingView.h"
#include "ui/builder/List.h"
#include "ui/popups/PickNames.h"
#include "ui/popups/PopupFrameView.h"
#include "ui/tabs/CategoryTabs.h"

#include "engine/widgets/Label.h"

#include <QPointer>

class PopupAssignPrograms;
class PopupConfirm;

struct PopupAssignProgramsView {
    PopupFrameView frame;
    QPointer<Label> LeftTitle;
    ListRows<PickNameRow> ContentLeftSection;
    QPointer<ScrollView> LeftScroll;
    ListReorderingView queue;
    QPointer<::ListReordering> ListReordering;
    CategoryTabsView tabs;
    QPointer<Label> ListLoader, SubmitLoader;
    QPointer<QWidget> LoadProblem;
    QPointer<Button> RetryButton;
    QPointer<::PopupConfirm> PopupConfirm;

    static PopupAssignPrograms* Create(QWidget* overlay);
};
