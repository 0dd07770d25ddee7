/*
 * Turns the answers about payer, method, status and user type into one of three writes: a
 * self-paying invitation, a creation or an ordinary invitation. ShowPopup stores three flags about
 * the organisation and the signed-in user; ReadChoices joins them with the toggles, and Compute
 * derives from that which rows are shown. Submit checks the same choices and Send carries them
 * out. Since the flags feed every later step, they must be set before OnToggleSelect first runs.
 */
#include "admin/popups/PopupCreateUser.h"

#include "admin/popups/MemberFormItems.h"
#include "admin/popups/MemberLists.h"
#include "admin/popups/MemberPopupsStore.h"
#include "admin/popups/MemberReplies.h"
#include "core/edit/DataEditManager.h"
#include "core/edit/MemberPassword.h"
#include "core/edit/WriteAwait.h"
#include "ui/toasts/ShowToast.h"

#include "admin/popups/DimVeil.h"

using namespace CreateUserForm;

namespace {
void Toast(NotificationType type, const QString& text) { Toasts::Show(type, text, 8); }

// Reads the number from the visible caption: "12" gives 12. A null dropdown or a caption that
// isn't a whole number gives 0.
int WholeNumber(const ::Dropdown* dropdown) { return dropdown ? dropdown->CaptionText().trimmed().toInt() : 0; }
}

PopupCreateUser::PopupCreateUser(PopupCreateUserView built)
    : MemberAddPopup(std::move(built), MemberImport::Kind::Members)
{}

void PopupCreateUser::ShowPopup()
{
    PopupManager::ShowPopup();
    // Every opening starts empty, so nothing typed for one user carries over to the next.
    ResetFields();
    const MemberPopupsStore& store = MemberPopupsStorePort::Get();
    const OrgInfoData org = store.Organization().value_or(OrgInfoData{});
    const UserInfo me = store.SignedInUser();
    // A referral id made of spaces counts as none, and so does an organisation without details.
    // The flag decides whether the billing question is shown.
    hasB2B2C = org.OrgDetails && !org.OrgDetails->ReferralId.trimmed().isEmpty();
    isLocalOrg = org.OrgDetails && org.OrgDetails->IsLocal;
    isAdvancedAdmin = me.AdvancedAdmin;

    if (SubmitButton) SubmitButton->SetInteractable(true);
    BeginShow(QStringLiteral("Add a user to your organization by completing the form below") + ".",
              QStringLiteral("Follow these steps to add users to your organization") + ".");
    ResetChoices({view.ToggleGroupBilling, view.ToggleGroupMethod, view.ToggleGroupStatus, view.ToggleGroupUserType},
                 {view.BillingOrganization, view.BillingUser, view.MethodCreate, view.MethodInvite, view.StatusActive,
                  view.StatusInactive, view.UserTypeFull, view.UserTypeBaseline, view.UserTypeExternal});
    view.BillingRow->setVisible(hasB2B2C);
    OnToggleSelect();
    _import->WireButtons();

    FillProgramsAndGroups(org);
    FillTrainers(org, me.Instance);

    view.IsAbleToDoOpenTraining->SetIsOnWithoutNotify(isAdvancedAdmin);
    // This holds until the next OnToggleSelect, which sets the same section from the computed
    // state.
    view.PermissionSection->setVisible(isAdvancedAdmin);

    if (store.IsOffline()) CreateOnly();
    // Set on each opening in both directions, because the same widgets are reused and would
    // otherwise keep the caption and tooltip of an earlier organisation.
    view.UserTypeExternal->SetText(isLocalOrg ? QStringLiteral("Remote User") : QStringLiteral("External User"));
    view.UserTypeExternalTooltip->Text =
        isLocalOrg ? QStringLiteral("The user will be able to log in at any time from anywhere.") : QString();
}

// Fills the trainer list and picks a default. The captions are made from orderedAdminList in its
// own order, so an entry's index is also the trainer's index there; Send relies on this to find
// the id.
void PopupCreateUser::FillTrainers(const OrgInfoData& org, const QString& signedInId)
{
    using namespace MemberFormItems;
    orderedAdminList = MemberLists::ActiveTrainers(org);
    FillList(view.Trainer.dropdown, QStringLiteral("Select a trainer"),
             MemberLists::Captions<OrgInfoAdmin>(orderedAdminList,
                                                 [](const OrgInfoAdmin& a) { return a.FirstName + " " + a.LastName; }));
    // Only the signed-in trainer counts as a default among the trainers, not the last match.
    int trainer = orderedAdminList.empty() ? -1 : 0;
    // With trainers A and B and B signed in, the default is 1; if the signed-in user isn't listed
    // it stays 0, and an empty list leaves -1.
    for (int i = 0; i < int(orderedAdminList.size()); ++i)
        if (orderedAdminList[i].Instance == signedInId) {
            trainer = i;
            break;
        }
    // Entry -1 is what ResetFields uses to clear the choice; the list passes through it before the
    // default is chosen.
    ChooseEntry(view.Trainer.dropdown, -1);
    ChooseEntry(view.Trainer.dropdown, trainer);
}

Choices PopupCreateUser::ReadChoices() const
{
    Choices c;
    // This flag and the two at the end come from the last ShowPopup, not from a toggle, so the
    // pure functions Compute and Check get everything in one value.
    c.billingShown = hasB2B2C;
    c.billingOrganization = view.BillingOrganization->IsOn();
    c.billingUser = view.BillingUser->IsOn();
    c.create = view.MethodCreate->IsOn();
    c.invite = view.MethodInvite->IsOn();
    c.active = view.StatusActive->IsOn();
    c.inactive = view.StatusInactive->IsOn();
    c.full = view.UserTypeFull->IsOn();
    c.baseline = view.UserTypeBaseline->IsOn();
    c.external = view.UserTypeExternal->IsOn();
    c.isLocalOrg = isLocalOrg;
    c.isAdvancedAdmin = isAdvancedAdmin;
    return c;
}

void PopupCreateUser::OnToggleSelect()
{
    State state = Compute(ReadChoices());
    view.MethodInvite->SetInteractable(state.inviteInteractable);
    // When the state demands creation, the toggles are corrected without notifying, which keeps
    // this method from being entered again. The state is then computed anew, as the first result
    // still described the old method.
    if (state.switchToCreate) {
        view.MethodInvite->SetIsOnWithoutNotify(false);
        view.MethodCreate->SetIsOnWithoutNotify(true);
        state = Compute(ReadChoices());
    }
    DimVeil::Set(view.InputGroup, !state.inputEnabled);
    LockAnswered({view.ToggleGroupBilling, view.ToggleGroupMethod, view.ToggleGroupStatus, view.ToggleGroupUserType});
    view.UserTypeRow->setVisible(state.choiceRowsShown);
    view.MethodRow->setVisible(state.choiceRowsShown);
    view.StatusRow->setVisible(state.choiceRowsShown);
    view.Program.row->setVisible(state.programShown);
    view.ExerciseParamSection->setVisible(state.exerciseShown);
    view.Trainer.row->setVisible(state.trainerAndGroupShown);
    view.Group.row->setVisible(state.trainerAndGroupShown);
    view.PermissionSection->setVisible(state.permissionShown);
    view.FirstName.row->setVisible(state.namesShown);
    view.LastName.row->setVisible(state.namesShown);
    view.Password.row->setVisible(state.passwordShown);
    view.Email.input->SetPlaceholder(state.emailPlaceholder);
    StartTask(ScrollToTop());
}

void PopupCreateUser::Submit()
{
    const Choices c = ReadChoices();
    // The toggles are read once, so check, confirmation text and Send all work from the same
    // answers.
    CheckThenConfirm(Check(c, _fields.Read()), ConfirmationText(c), [this, c] { StartTask(Send(c)); });
}

Task PopupCreateUser::Send(Choices c)
{
    view.LoaderManualInput->setVisible(true);
    const QString groupId = ChosenGroupId(), programId = ChosenProgramId();
    // The dropdown yields only a position, so the id is looked up in the list that FillTrainers
    // stored; that list mustn't be reordered while the form is open.
    const QString trainerId = MemberLists::IdAt(orderedAdminList, MemberFormItems::ChosenEntry(view.Trainer.dropdown));
    const QString package = c.baseline ? QStringLiteral("3d_baseline") : QString("");
    // The two dropdowns count for a baseline user only: with "4" and "10" selected, a baseline
    // user is sent 4 and 10, a full user 0 and 0.
    const int targets = c.baseline ? WholeNumber(view.TargetDropdown) : 0;
    const int seconds = c.baseline ? WholeNumber(view.DurationDropdown) : 0;
    const QString email = view.Email.input->Text();
    const bool openTraining = view.IsAbleToDoOpenTraining->IsOn();
    DataEditManager* hub = DataEditManager::Instance();
    if (!hub) {
        Finish();
        co_return;
    }

    // Tested before the method, so this branch wins whatever c.create says. It sends the e-mail
    // alone; program, group, trainer and the numbers read above aren't used.
    if (c.U()) {
        std::optional<GenericResponse> reply = co_await AwaitWrite<GenericResponse>(
            [&](auto done) { return hub->InviteB2B2CUser(email, done, [](const HttpReply&) {}); });
        view.LoaderManualInput->setVisible(false);
        if (reply && reply->IsSuccess()) {
            Toast(NotificationType::SUCCESS, QStringLiteral("User was invited successfully"));
            HidePopup(true);
            co_return;
        }
        if (reply) Toast(NotificationType::ERROR, MemberReplies::MessageOf(reply->Message));
        Finish();
        co_return;
    }

    if (c.create) {
        // A local organisation's full member gets a password of its own, shown once below.
        const QString password = c.IsLocalMember() ? MemberPassword::Generate() : view.Password.input->Text();
        const QString first = view.FirstName.input->Text(), last = view.LastName.input->Text();
        std::optional<CreatedUserData> reply = co_await AwaitWrite<CreatedUserData>([&](auto done) {
            return hub->CreateUser(c.active, first, last, email, password, programId, trainerId, groupId,
                                   QStringLiteral("END_USER"), false, openTraining, c.external, targets, seconds, done,
                                   package);
        });
        view.LoaderManualInput->setVisible(false);
        if (reply && reply->IsSuccess()) {
            Toast(NotificationType::SUCCESS, QStringLiteral("User was added successfully"));
            ShowCreated(reply->Data, password);
        } else {
            // A missing reply ends here as well, with an empty text given to MessageOf, so a
            // failed creation always raises a toast.
            Toast(NotificationType::ERROR, MemberReplies::MessageOf(reply ? reply->Message : QString()));
        }
        Finish();
        co_return;
    }

    // The remaining case is the ordinary invitation. It carries no names or password, and its
    // failure callback is empty, so without a reply only Finish runs.
    std::optional<GenericResponse> reply = co_await AwaitWrite<GenericResponse>([&](auto done) {
        return hub->InviteUser(
            c.active, email, programId, trainerId, groupId, QStringLiteral("END_USER"), false, openTraining, c.external,
            targets, seconds, done, [](const HttpReply&) {}, package);
    });
    view.LoaderManualInput->setVisible(false);
    if (reply && reply->IsSuccess()) {
        Toast(NotificationType::SUCCESS, QStringLiteral("User was added successfully"));
        // Only the users table is fetched again, where a trainer's invitation refreshes all of
        // them.
        RefetchTables(int(MemberTable::Users));
        HidePopup(true);
        co_return;
    }
    if (reply) Toast(NotificationType::ERROR, MemberReplies::MessageOf(reply->Message));
    Finish();
}

void PopupCreateUser::ResetFields()
{
    PopupManager::ResetFields();
    // The login information of the last created user is wiped together with the form, so an
    // earlier password doesn't stay in the hidden panel.
    for (InputField* f :
         {view.FirstName.input.data(), view.LastName.input.data(), view.Email.input.data(), view.Password.input.data(),
          view.CredUserId.data(), view.CredPassword.data(), view.CredDownloadLink.data()})
        f->SetText(QString());
    MemberFormItems::ChooseEntry(view.Trainer.dropdown, -1);
    MemberFormItems::ChooseEntry(view.Group.dropdown, -1);
    view.Program.dropdown->ClearSelection();
    view.CredientialsPopup->setVisible(false);
    _import->Clear();
    _fields.ClearMarks();
}
