#pragma once
// The programs page's "Assign programs" page: the organisation's trainees and trainers as two
// tick lists, each with its program-assignment button, and the popups the buttons open.
#include "programs/assign/MemberTickList.h"

#include "engine/widgets/Button.h"

#include <QPointer>

class PopupAssignPrograms;
class PopupDropdownSelect;
class UpdateOrgUserPrograms;

struct AssignProgramsPageView {
    MemberTickListView users, admins;
    QPointer<Button> usersButton, adminsButton;
    QPointer<AssignUsersList> usersList;
    QPointer<AssignAdminsList> adminsList;
    QPointer<UpdateOrgUserPrograms> usersAssign, adminsAssign;
    QPointer<PopupDropdownSelect> chooser;
    QPointer<PopupAssignPrograms> queueEditor;
};

// Builds the page into `host` (its popups into `popupLayer`); the view lives with the host.
AssignProgramsPageView* BuildAssignProgramsPage(QWidget* host, QWidget* popupLayer);
