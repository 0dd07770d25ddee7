/*
 * Creates the member popups on a page's popup layer and connects them both ways: the page's Show
 * hooks open the popups, and the popups' delete hooks call the page's deleters. The page attached
 * last is remembered together with its popups, and the refetch callback given to the popups looks
 * that page up when it runs. Hooks hold weak pointers to the popups, so a call after a popup is
 * gone does nothing.
 */
#include "admin/popups/MemberPopupsOnPage.h"

#include "admin/actions/DeleteOrgGroupData.h"
#include "admin/actions/DeleteOrgTrainerData.h"
#include "admin/actions/DeleteOrgUserData.h"
#include "admin/members/MembersPage.h"
#include "admin/popups/MemberPopupsStore.h"
#include "admin/popups/PopupChangeEmail.h"
#include "admin/popups/PopupChangeUserPassword.h"
#include "admin/popups/PopupCreateEditGroup.h"
#include "admin/popups/PopupCreateTrainer.h"
#include "admin/popups/PopupEditTrainer.h"
#include "admin/popups/PopupEditUser.h"
#include "ui/popups/PopupConfirm.h"

namespace {
// A QPointer turns null when the page is destroyed, which is how Popups and Refetch notice that it
// is gone.
QPointer<MembersPage>& Current()
{
    static QPointer<MembersPage> page;
    return page;
}
MemberPopupsOnPage::Made& CurrentPopups()
{
    static MemberPopupsOnPage::Made made;
    return made;
}
}

MemberPopupsOnPage::Made MemberPopupsOnPage::Attach(MembersPage* page)
{
    // Without a page or its popup layer nothing is created, and the page attached earlier stays
    // the current one.
    if (!page || !page->view.popups) return {};
    Current() = page;
    QWidget* layer = page->view.popups;
    Made made;
    made.editUser = PopupEditUserView::Create(layer);
    made.editTrainer = PopupEditTrainerView::Create(layer);
    made.group = PopupCreateEditGroupView::Create(layer);
    // Made after the edit popups, so they open over them.
    made.password = PopupChangeUserPasswordView::Create(layer);
    made.email = PopupChangeEmailView::Create(layer);
    // The page's confirmation asks over any of them (the delete buttons' questions).
    if (page->confirm && page->confirm->PopupWidget()) page->confirm->PopupWidget()->raise();
    // Both edit popups share one password and one e-mail popup, set through their common base. The
    // casts give the two list elements the same type.
    for (PopupEditUserBase* edit : {static_cast<PopupEditUserBase*>(made.editUser.data()),
                                    static_cast<PopupEditUserBase*>(made.editTrainer.data())}) {
        edit->RefetchTables = Refetch();
        edit->PasswordPopup = made.password;
        edit->EmailPopup = made.email;
    }
    made.group->RefetchTables = Refetch();

    // The delete buttons go through the page's deletions, which confirm over the popup.
    made.editUser->DeleteUser = [weak = made.editUser, deleter = page->userDeleter](const OrgUser& member) {
        if (weak && deleter) deleter->DeleteFromPopup(member, weak);
    };
    made.editTrainer->DeleteTrainer = [weak = made.editTrainer, deleter = page->trainerDeleter](const OrgAdmin& t) {
        if (weak && deleter) deleter->DeleteFromPopup(t, weak);
    };
    made.group->DeleteGroup = [weak = made.group, deleter = page->groupDeleter](const OrgGroup& group) {
        if (weak && deleter) deleter->DeleteFromPopup(group, weak);
    };

    // From here on the page can open the popups without knowing their classes.
    page->ShowEditUser = [weak = made.editUser](const OrgUser& member) {
        if (weak) weak->ShowPopup(member);
    };
    page->ShowEditTrainer = [weak = made.editTrainer](const OrgAdmin& trainer) {
        if (weak) weak->ShowPopup(trainer);
    };
    page->ShowEditGroup = [weak = made.group](const OrgGroup& group) {
        if (weak) weak->ShowPopup(group);
    };
    // No group is passed, which opens the popup for creating one instead of editing.
    page->ShowCreateGroup = [weak = made.group] {
        if (weak) weak->ShowPopup();
    };
    // The trainers section's add and import buttons; an isolated installation imports nothing.
    PopupCreateTrainer* add = PopupCreateTrainerView::Create(page->view.popups);
    add->Confirm = page->confirm;
    add->RefetchTables = Refetch();
    // The add popup is not part of Made, so Popups does not hand it out; only this hook reaches
    // it.
    QPointer<PopupCreateTrainer> addWeak = add;
    page->ShowCreateTrainer = [addWeak](int shown) {
        if (!addWeak) return;
        addWeak->ShowPopup();
        // The two buttons share this hook, and the number they pass picks the page shown once the
        // popup is open.
        addWeak->SwitchPage(shown);
    };
    if (page->view.trainers.importButton)
        page->view.trainers.importButton->setVisible(!MemberPopupsStorePort::Get().IsOffline());
    CurrentPopups() = made;
    return made;
}

// The stored set is handed out only while its page lives; otherwise the caller gets null pointers.
MemberPopupsOnPage::Made MemberPopupsOnPage::Popups() { return Current() ? CurrentPopups() : Made{}; }

MemberTablesRefetch MemberPopupsOnPage::Refetch()
{
    return {[](int tables) {
        // Looked up on each call and not captured, so a callback made before a later Attach
        // refetches the newer page.
        MembersPage* page = Current();
        if (!page) return;
        // The bits are tested one by one: 5 is Users plus Admins, so users and trainers are
        // fetched and groups are left alone.
        if ((tables & int(MemberTable::Users)) && page->users) page->users->FetchItems();
        if ((tables & int(MemberTable::Groups)) && page->groups) page->groups->FetchItems();
        // Trainers never read the trainers' list.
        if ((tables & int(MemberTable::Admins)) && page->trainers && page->IsOwner()) page->trainers->FetchItems();
    }};
}
