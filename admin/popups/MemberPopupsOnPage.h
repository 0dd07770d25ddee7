#pragma once
// The member popups on the members page: the member and trainer edit popups open from their
// rows' settings buttons, the group popup from a group row (edit) and the page's create
// control, with the password and e-mail popups the edit popups share; the add-trainer popup
// from the trainers section's add and import buttons; the delete buttons go through the
// page's deletions, and a saved change makes the page's tables fetch their current page
// again. Popups opened elsewhere (the home's add-user) refetch the tables of the page on
// screen the same way.
#include "admin/popups/MemberTables.h"

#include <QPointer>

class MembersPage;
class PopupChangeEmail;
class PopupChangeUserPassword;
class PopupCreateEditGroup;
class PopupEditTrainer;
class PopupEditUser;

namespace MemberPopupsOnPage {
struct Made {
    QPointer<PopupEditUser> editUser;
    QPointer<PopupEditTrainer> editTrainer;
    QPointer<PopupCreateEditGroup> group;
    QPointer<PopupChangeUserPassword> password;
    QPointer<PopupChangeEmail> email;
};
Made Attach(MembersPage* page);
// The popups of the members page last attached, while it lives (the ones that delete hook in).
Made Popups();
// Fetches the current page of the members page last attached, while it lives.
MemberTablesRefetch Refetch();
}
