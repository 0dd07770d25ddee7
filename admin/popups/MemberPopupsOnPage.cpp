#include "admin/popups/MemberPopupsOnPage.h"

#include "admin/actions/DeleteOrgUserData.h"
#include "admin/members/MembersPage.h"
#include "admin/popups/PopupEditUser.h"

#include <QPointer>

namespace {
QPointer<MembersPage>& Current()
{
    static QPointer<MembersPage> page;
    return page;
}
}

void MemberPopupsOnPage::Attach(MembersPage* page)
{
    if (!page || !page->view.popups) return;
    Current() = page;
    PopupEditUser* edit = PopupEditUserView::Create(page->view.popups);
    edit->RefetchTables = Refetch();
    QPointer<PopupEditUser> weak = edit;
    QPointer<DeleteOrgUserData> deleter = page->userDeleter;
    edit->DeleteUser = [weak, deleter](const OrgUser& member) {
        if (weak && deleter) deleter->DeleteFromPopup(member, weak);
    };
    page->ShowEditUser = [weak](const OrgUser& member) {
        if (weak) weak->ShowPopup(member);
    };
}

MemberTablesRefetch MemberPopupsOnPage::Refetch()
{
    return {[](int tables) {
        MembersPage* page = Current();
        if (!page) return;
        if ((tables & int(MemberTable::Users)) && page->users) page->users->FetchItems();
        if ((tables & int(MemberTable::Groups)) && page->groups) page->groups->FetchItems();
        // Trainers never read the trainers' list.
        if ((tables & int(MemberTable::Admins)) && page->trainers && page->IsOwner()) page->trainers->FetchItems();
    }};
}
