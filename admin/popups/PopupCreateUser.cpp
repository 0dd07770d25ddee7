#include "admin/popups/PopupCreateUser.h"

#include "admin/popups/MemberFormItems.h"
#include "admin/popups/MemberLists.h"
#include "admin/popups/MemberPopupsStore.h"
#include "admin/popups/MemberReplies.h"
#include "core/edit/DataEditManager.h"
#include "core/edit/MemberPassword.h"
#include "core/edit/WriteAwait.h"
#include "core/shims/ClipboardHelper.h"
#include "ui/toasts/NotificationsManager.h"

#include "admin/popups/DimVeil.h"

#include <QDebug>
#include <algorithm>

using namespace CreateUserForm;

namespace {
void Toast(NotificationType type, const QString& text) { NotificationsManager::ShowNotification(type, text, 8); }

int WholeNumber(const ::Dropdown* dropdown) { return dropdown ? dropdown->CaptionText().trimmed().toInt() : 0; }
}

PopupCreateUser::PopupCreateUser(PopupCreateUserView built)
    : PopupManager(built.frame),
      view(std::move(built)),
      _import(std::make_unique<MemberImport>(*this, view.import, MemberImport::Kind::Members)),
      _fields{&view.FirstName, &view.LastName,    &view.Password,       &view.Email,
              &view.Program,   &view.Group,       &view.Trainer,        view.CredientialsPopup,
              view.CredUserId, view.CredPassword, view.CredDownloadLink}
{
    _import->Refetch = &RefetchTables;
}

PopupCreateUser::~PopupCreateUser() = default;

void PopupCreateUser::Start()
{
    PopupManager::Start();
    const MemberPopupsStore& store = MemberPopupsStorePort::Get();
    _import->WireTemplates(store.TemplateHost(), store.IsOffline(), store.SignedInUser().IsolatedMediaURL);
    view.ManualTab->onClick.AddListener(this, [this] { SwitchPage(0); });
    view.ImportTab->onClick.AddListener(this, [this] { SwitchPage(1); });
    view.CopyCredentialsButton->onClick.AddListener(this, [this] { CopyCredentials(); });
    view.CloseCredentialsButton->onClick.AddListener(this, [this] { view.CredientialsPopup->setVisible(false); });
}

void PopupCreateUser::SwitchPage(int page)
{
    MemberFormFields::ShowPage(view.FormPage, view.ImportPage, SubmitButton, page);
}

void PopupCreateUser::ShowPopup()
{
    PopupManager::ShowPopup();
    ResetFields();
    SwitchPage(0);
    const MemberPopupsStore& store = MemberPopupsStorePort::Get();
    const OrgInfoData org = store.Organization().value_or(OrgInfoData{});
    const UserInfo me = store.SignedInUser();
    hasB2B2C = org.OrgDetails && !org.OrgDetails->ReferralId.trimmed().isEmpty();
    isLocalOrg = org.OrgDetails && org.OrgDetails->IsLocal;
    isAdvancedAdmin = me.AdvancedAdmin;
    _import->Confirm = Confirm;

    if (SubmitButton) SubmitButton->SetInteractable(true);
    view.LoaderManualInput->setVisible(false);
    view.import.LoaderUploadInput->setVisible(false);
    view.FirstHeading->SetText(QStringLiteral("Add a user to your organization by completing the form below") + ".");
    view.SecondHeading->SetText(QStringLiteral("Follow these steps to add users to your organization") + ".");

    for (ToggleGroup* group : {view.ToggleGroupBilling.data(), view.ToggleGroupMethod.data(),
                               view.ToggleGroupStatus.data(), view.ToggleGroupUserType.data()})
        if (group) group->SetAllowSwitchOff(true);
    for (Toggle* toggle : {view.BillingOrganization.data(), view.BillingUser.data(), view.MethodCreate.data(),
                           view.MethodInvite.data(), view.StatusActive.data(), view.StatusInactive.data(),
                           view.UserTypeFull.data(), view.UserTypeBaseline.data(), view.UserTypeExternal.data()}) {
        toggle->onValueChanged.RemoveAllListeners();
        toggle->SetIsOnWithoutNotify(false);
        toggle->onValueChanged.AddListener(this, [this](bool) { OnToggleSelect(); });
    }
    view.BillingRow->setVisible(hasB2B2C);
    OnToggleSelect();
    _import->WireButtons();

    FillLists(org, me.Instance);

    view.IsAbleToDoOpenTraining->SetIsOnWithoutNotify(isAdvancedAdmin);
    view.PermissionSection->setVisible(isAdvancedAdmin);

    if (store.IsOffline()) {
        view.MethodInvite->setVisible(false);
        view.MethodCreate->SetIsOn(true);
        view.Email.row->setVisible(false);
    }
    view.UserTypeExternal->SetText(isLocalOrg ? QStringLiteral("Remote User") : QStringLiteral("External User"));
    view.UserTypeExternalTooltip->Text =
        isLocalOrg ? QStringLiteral("The user will be able to log in at any time from anywhere.") : QString();
}

void PopupCreateUser::FillLists(const OrgInfoData& org, const QString& signedInId)
{
    using namespace MemberFormItems;
    const OrgInfoDetails details = org.OrgDetails.value_or(OrgInfoDetails{});

    orderedGroupList = MemberLists::Groups(org);
    orderedAdminList = MemberLists::ActiveTrainers(org);
    orderedProgramList = MemberLists::Programs(org);
    FillList(view.Group.dropdown, QStringLiteral("Select a group"),
             MemberLists::Captions<OrgInfoGroup>(orderedGroupList, [](const OrgInfoGroup& g) { return g.GroupName; }));
    FillList(view.Trainer.dropdown, QStringLiteral("Select a trainer"),
             MemberLists::Captions<OrgInfoAdmin>(orderedAdminList,
                                                 [](const OrgInfoAdmin& a) { return a.FirstName + " " + a.LastName; }));
    FillList(
        view.Program.dropdown, QStringLiteral("Select a program"),
        MemberLists::Captions<OrgInfoProgram>(orderedProgramList, [](const OrgInfoProgram& p) { return p.sTitle; }));

    // Only the signed-in trainer counts as a default among the trainers, not the last match.
    int trainer = orderedAdminList.empty() ? -1 : 0;
    for (int i = 0; i < int(orderedAdminList.size()); ++i)
        if (orderedAdminList[i].Instance == signedInId) {
            trainer = i;
            break;
        }
    // Without rows the placeholders stay: the checks then refuse, nothing is looked up at -1.
    ChooseEntry(view.Group.dropdown, -1);
    ChooseEntry(view.Group.dropdown, MemberLists::DefaultEntry(orderedGroupList, details.DefaultGroupId));
    ChooseEntry(view.Trainer.dropdown, -1);
    ChooseEntry(view.Trainer.dropdown, trainer);
    ChooseEntry(view.Program.dropdown, MemberLists::DefaultEntry(orderedProgramList, details.DefaultVXpInstance));
}

Choices PopupCreateUser::ReadChoices() const
{
    Choices c;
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
    if (state.switchToCreate) {
        view.MethodInvite->SetIsOnWithoutNotify(false);
        view.MethodCreate->SetIsOnWithoutNotify(true);
        state = Compute(ReadChoices());
    }
    DimVeil::Set(view.InputGroup, !state.inputEnabled);
    for (ToggleGroup* g : {view.ToggleGroupBilling.data(), view.ToggleGroupMethod.data(), view.ToggleGroupStatus.data(),
                           view.ToggleGroupUserType.data()})
        if (g && g->AnyTogglesOn()) g->SetAllowSwitchOff(false);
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
    const Choices choices = ReadChoices();
    if (_fields.Report(Check(choices, _fields.Read()))) return PostSubmit();
    if (!MemberFormFields::Confirm(Confirm, this, ConfirmationText(choices),
                                   [this, choices] { StartTask(Send(choices)); })) {
        qWarning("Add user: no confirmation dialog on this screen");
        PostSubmit();
    }
}

void PopupCreateUser::Finish()
{
    view.LoaderManualInput->setVisible(false);
    PostSubmit();
}

Task PopupCreateUser::Send(Choices c)
{
    view.LoaderManualInput->setVisible(true);
    const QString groupId = MemberLists::IdAt(orderedGroupList, MemberFormItems::ChosenEntry(view.Group.dropdown));
    const QString programId =
        MemberLists::IdAt(orderedProgramList, MemberFormItems::ChosenEntry(view.Program.dropdown));
    const QString trainerId = MemberLists::IdAt(orderedAdminList, MemberFormItems::ChosenEntry(view.Trainer.dropdown));
    const QString package = c.baseline ? QStringLiteral("3d_baseline") : QString("");
    const int targets = c.baseline ? WholeNumber(view.TargetDropdown) : 0;
    const int seconds = c.baseline ? WholeNumber(view.DurationDropdown) : 0;
    const QString email = view.Email.input->Text();
    const bool openTraining = view.IsAbleToDoOpenTraining->IsOn();
    DataEditManager* hub = DataEditManager::Instance();
    if (!hub) {
        Finish();
        co_return;
    }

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
            RefetchTables(MemberTablesRefetch::All);
            _fields.ShowCredentials(reply->Data, password);
            StartTask(ScrollToTop());  // the panel leads the form
        } else {
            Toast(NotificationType::ERROR, MemberReplies::MessageOf(reply ? reply->Message : QString()));
        }
        Finish();
        co_return;
    }

    std::optional<GenericResponse> reply = co_await AwaitWrite<GenericResponse>([&](auto done) {
        return hub->InviteUser(
            c.active, email, programId, trainerId, groupId, QStringLiteral("END_USER"), false, openTraining, c.external,
            targets, seconds, done, [](const HttpReply&) {}, package);
    });
    view.LoaderManualInput->setVisible(false);
    if (reply && reply->IsSuccess()) {
        Toast(NotificationType::SUCCESS, QStringLiteral("User was added successfully"));
        RefetchTables(int(MemberTable::Users));
        HidePopup(true);
        co_return;
    }
    if (reply) Toast(NotificationType::ERROR, MemberReplies::MessageOf(reply->Message));
    Finish();
}

void PopupCreateUser::CopyCredentials()
{
    ClipboardHelper::CopyToClipboard(QStringLiteral("User ID: ") + view.CredUserId->Text() + "\r\nPassword: " +
                                     view.CredPassword->Text() + "\r\nDownload Link: " + view.CredDownloadLink->Text());
    Toast(NotificationType::SUCCESS, QStringLiteral("The login information has been copied to your clipboard"));
}

void PopupCreateUser::ResetFields()
{
    PopupManager::ResetFields();
    for (InputField* f :
         {view.FirstName.input.data(), view.LastName.input.data(), view.Email.input.data(), view.Password.input.data(),
          view.CredUserId.data(), view.CredPassword.data(), view.CredDownloadLink.data()})
        f->SetText(QString());
    MemberFormItems::ChooseEntry(view.Trainer.dropdown, -1);
    MemberFormItems::ChooseEntry(view.Group.dropdown, -1);
    MemberFormItems::ChooseEntry(view.Program.dropdown, -1);
    view.CredientialsPopup->setVisible(false);
    _import->Clear();
    _fields.ClearMarks();
}

Task PopupCreateUser::ScrollToTop()
{
    co_await EndOfFrame();
    view.ScrollRect->SetVerticalNormalizedPosition(1);
}
