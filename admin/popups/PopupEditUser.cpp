/*
 * Shows one member's record, keeps a copy in editingUser, and saves the typed names and the
 * open-training switch. Submit validates the names and hands the status and package derived from
 * the stored record to Save, which waits for the answer and then either closes the popup or shows
 * the error and calls PostSubmit. Values the popup has no field for, such as the exercise targets,
 * are sent back from the copy, so ShowPopup has to come first.
 */
#include "admin/popups/PopupEditUser.h"

#include "admin/popups/MemberPopupsStore.h"
#include "admin/popups/MemberReplies.h"
#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "ui/toasts/ShowToast.h"

// The base is initialised before view, so it reads the frame while the struct is still intact.
PopupEditUser::PopupEditUser(PopupEditUserView built) : PopupEditUserBase(built.frame), view(std::move(built))
{
    defaultDeleteButtonTextColor = view.DeleteUserBtn->Style().fg;
    view.DeleteUserBtn->onClick.AddListener(this, [this] {
        if (DeleteUser) DeleteUser(editingUser);
    });
    view.UpdatePasswordButton->onClick.AddListener(
        this, [this] { UpdateUserPassword(editingUser.Instance, editingUser.Email); });
}

// All three conditions must hold. Status "0", not B2B2C and an empty package give "full"; the same
// member with package "Baseline" gives an empty string, because the search ignores case, and so
// does status "1".
QString PopupEditUser::PackageOf(const OrgUser& member)
{
    const bool full = member.CurStatus == QLatin1String("0") && !member.IsB2B2C &&
                      !member.UserPackage.contains(QLatin1String("baseline"), Qt::CaseInsensitive);
    return full ? QStringLiteral("full") : QString("");
}

void PopupEditUser::ShowPopup(const OrgUser& userData)
{
    PopupManager::ShowPopup();
    ResetFields();
    // A copy, so later clicks and saves do not depend on the caller's record staying alive.
    editingUser = userData;
    const MemberPopupsStore& store = MemberPopupsStorePort::Get();
    view.FirstName.input->SetText(userData.FirstName);
    view.LastName.input->SetText(userData.LastName);
    view.Email.input->SetText(userData.Email);
    view.UserID.input->SetText(userData.Instance);
    view.IsAbleToDoOpenTraining->SetIsOnWithoutNotify(userData.IsAbleToDoOpenTraining);

    // Role and handler decide whether the button is seen; the member's status decides, in the call
    // below, whether it can be pressed.
    const bool owner = store.Role() == QLatin1String("ORG_SUADMIN");
    view.DeleteUserBtn->setVisible(owner && bool(DeleteUser));
    StyleDeleteButton(view.DeleteUserBtn, view.DeleteOutline, view.DeleteTooltip,
                      userData.CurStatus != QLatin1String("0"));

    // Both branches set the visibility because the popup is reused: a section hidden on one
    // opening would otherwise stay hidden on the next. Switching the toggle off matters too, since
    // Save reads it even when it is hidden.
    if (!store.SignedInUser().AdvancedAdmin) {
        view.IsAbleToDoOpenTraining->SetIsOnWithoutNotify(false);
        view.PermissionSection->setVisible(false);
    } else {
        view.PermissionSection->setVisible(true);
    }
    view.Email.row->setVisible(!store.IsOffline());
    WireAccountButtons(view.UpdatePasswordButton, view.ChangeEmailBtn);
}

void PopupEditUser::ResetFields()
{
    PopupManager::ResetFields();
    ResetShared(const_cast<MemberFieldView&>(view.FirstName), const_cast<MemberFieldView&>(view.LastName),
                const_cast<MemberFieldView&>(view.Email), const_cast<MemberFieldView&>(view.UserID));
}

void PopupEditUser::Submit()
{
    const QString status = StatusOf(editingUser);
    if (!CheckNames(const_cast<MemberFieldView&>(view.FirstName), const_cast<MemberFieldView&>(view.LastName),
                    QStringLiteral("Please enter user's first name"),
                    QStringLiteral("Please enter user's last name"))) {
        PostSubmit();
        return;
    }
    // Passed by value, so the status and package stay those of the member shown at submission.
    StartTask(Save(status, PackageOf(editingUser)));
}

Task PopupEditUser::Save(QString status, QString package)
{
    DataEditManager* hub = DataEditManager::Instance();
    if (!hub) {
        PostSubmit();
        co_return;
    }
    const QString id = editingUser.Instance;
    const QString first = view.FirstName.input->Text(), last = view.LastName.input->Text();
    const bool openTraining = view.IsAbleToDoOpenTraining->IsOn();
    // The member's own exercise values: 0 lets the organisation's defaults apply.
    const int targets = editingUser.Target, seconds = editingUser.TrialDuration;
    // The fourth argument is left empty because this save carries no new address; WriteAddress
    // handles that.
    std::optional<std::tuple<bool, QString>> saved = co_await AwaitWrite<bool, QString>([&](auto done) {
        return hub->EditEndUser(id, first, last, QString(""), status, openTraining, targets, seconds, done, package);
    });
    const bool ok = saved && std::get<0>(*saved);
    if (ok) {
        // Only the users table is fetched again here, while the trainer popup refreshes all of
        // them.
        RefetchTables(int(MemberTable::Users));
        Toasts::Show(NotificationType::SUCCESS, QStringLiteral("User has been updated successfully"), 8);
        HidePopup(true);
        co_return;
    }
    // Reached on a refusal and when no answer came; in the second case MessageOf receives an empty
    // string.
    Toasts::Show(NotificationType::ERROR, MemberReplies::MessageOf(saved ? std::get<1>(*saved) : QString()), 8);
    PostSubmit();
}

Task PopupEditUser::WriteAddress(DataEditManager& hub, QString address, DataEditManager::OutcomeTextCallback sent)
{
    // Built from the stored record, not the inputs: a name typed but not yet saved is left out of
    // the address change.
    const OrgUser& m = editingUser;
    return hub.EditEndUserOutcome(m.Instance, m.FirstName, m.LastName, address, StatusOf(m), m.IsAbleToDoOpenTraining,
                                  m.Target, m.TrialDuration, std::move(sent), PackageOf(m));
}
