#include "admin/popups/PopupCreateTrainer.h"

#include "admin/popups/MemberFormItems.h"
#include "admin/popups/MemberLists.h"
#include "admin/popups/MemberPopupsStore.h"
#include "admin/popups/MemberReplies.h"
#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "ui/toasts/NotificationsManager.h"

#include "admin/popups/DimVeil.h"

#include <QDebug>

using namespace CreateTrainerForm;

namespace {
void Toast(NotificationType type, const QString& text) { NotificationsManager::ShowNotification(type, text, 8); }
}

PopupCreateTrainer::PopupCreateTrainer(PopupCreateTrainerView built)
    : PopupManager(built.frame),
      view(std::move(built)),
      _import(std::make_unique<MemberImport>(*this, view.import, MemberImport::Kind::Trainers)),
      _fields{&view.FirstName,      &view.LastName, &view.Password,         &view.Email,     &view.Program,
              &view.Group,          nullptr,        view.CredientialsPopup, view.CredUserId, view.CredPassword,
              view.CredDownloadLink}
{
    _import->Refetch = &RefetchTables;
}

PopupCreateTrainer::~PopupCreateTrainer() = default;

void PopupCreateTrainer::Start()
{
    PopupManager::Start();
    const MemberPopupsStore& store = MemberPopupsStorePort::Get();
    _import->WireTemplates(store.TemplateHost(), store.IsOffline(), store.SignedInUser().IsolatedMediaURL);
    view.ManualTab->onClick.AddListener(this, [this] { SwitchPage(0); });
    view.ImportTab->onClick.AddListener(this, [this] { SwitchPage(1); });
    view.CloseCredentialsButton->onClick.AddListener(this, [this] { view.CredientialsPopup->setVisible(false); });
}

void PopupCreateTrainer::SwitchPage(int page)
{
    MemberFormFields::ShowPage(view.FormPage, view.ImportPage, SubmitButton, page);
}

void PopupCreateTrainer::ShowPopup()
{
    PopupManager::ShowPopup();  // no reset: a cancel keeps what was typed
    SwitchPage(0);
    const MemberPopupsStore& store = MemberPopupsStorePort::Get();
    const OrgInfoData org = store.Organization().value_or(OrgInfoData{});
    const OrgInfoDetails details = org.OrgDetails.value_or(OrgInfoDetails{});
    const UserInfo me = store.SignedInUser();
    _import->Confirm = Confirm;
    view.LoaderManualInput->setVisible(false);
    view.import.LoaderUploadInput->setVisible(false);
    view.FirstHeading->SetText(QStringLiteral("Add a trainer to your organization by completing the form below."));
    view.SecondHeading->SetText(QStringLiteral("Follow these steps to add users to your organization."));
    if (CancelButton) {
        CancelButton->onClick.RemoveAllListeners();
        CancelButton->onClick.AddListener(this, [this] { CancelFlow(false); });
    }
    view.Email.input->SetText(QString());
    _import->WireButtons();

    using namespace MemberFormItems;
    orderedProgramList = MemberLists::Programs(org);
    orderedGroupList = MemberLists::Groups(org);
    FillList(
        view.Program.dropdown, QStringLiteral("Select a program"),
        MemberLists::Captions<OrgInfoProgram>(orderedProgramList, [](const OrgInfoProgram& p) { return p.sTitle; }));
    FillList(view.Group.dropdown, QStringLiteral("Select a group"),
             MemberLists::Captions<OrgInfoGroup>(orderedGroupList, [](const OrgInfoGroup& g) { return g.GroupName; }));

    for (ToggleGroup* group : {view.ToggleGroupMethod.data(), view.ToggleGroupStatus.data()})
        if (group) group->SetAllowSwitchOff(true);
    for (Toggle* toggle :
         {view.MethodCreate.data(), view.MethodInvite.data(), view.StatusActive.data(), view.StatusInactive.data()}) {
        toggle->onValueChanged.RemoveAllListeners();
        toggle->SetIsOnWithoutNotify(false);
        toggle->onValueChanged.AddListener(this, [this](bool) { OnToggleSelect(); });
    }
    OnToggleSelect();
    ChooseEntry(view.Group.dropdown, -1);
    ChooseEntry(view.Group.dropdown, MemberLists::DefaultEntry(orderedGroupList, details.DefaultGroupId));
    ChooseEntry(view.Program.dropdown, MemberLists::DefaultEntry(orderedProgramList, details.DefaultVXpInstance));

    view.IsAbleToDoOpenTraining->SetIsOnWithoutNotify(me.AdvancedAdmin);
    view.IsAbleToDoOpenTraining->setVisible(me.AdvancedAdmin);
    if (store.IsOffline()) {
        view.MethodInvite->setVisible(false);
        view.MethodCreate->SetIsOn(true);
        view.Email.row->setVisible(false);
        view.Tabs->setVisible(false);
    }
}

Choices PopupCreateTrainer::ReadChoices() const
{
    return {view.MethodCreate->IsOn(), view.MethodInvite->IsOn(), view.StatusActive->IsOn(),
            view.StatusInactive->IsOn()};
}

void PopupCreateTrainer::OnToggleSelect()
{
    const Choices c = ReadChoices();
    const bool enabled = (c.create || c.invite) && (c.active || c.inactive);
    DimVeil::Set(view.InputGroup, !enabled);
    for (ToggleGroup* g : {view.ToggleGroupMethod.data(), view.ToggleGroupStatus.data()})
        if (g && g->AnyTogglesOn()) g->SetAllowSwitchOff(false);
    view.FirstName.row->setVisible(c.create);
    view.LastName.row->setVisible(c.create);
    view.Password.row->setVisible(c.create);
    view.Email.input->SetPlaceholder(c.create ? QStringLiteral("Enter trainer's e-mail (optional)")
                                              : QStringLiteral("Enter trainer's e-mail"));
    StartTask(ScrollToTop());
}

void PopupCreateTrainer::Submit()
{
    const Choices choices = ReadChoices();
    if (_fields.Report(Check(choices, _fields.Read()))) return PostSubmit();
    if (!MemberFormFields::Confirm(Confirm, this, ConfirmationText(choices),
                                   [this, choices] { StartTask(Send(choices)); }))
        PostSubmit();
}

void PopupCreateTrainer::Finish()
{
    view.LoaderManualInput->setVisible(false);
    PostSubmit();
}

Task PopupCreateTrainer::Send(Choices c)
{
    view.LoaderManualInput->setVisible(true);
    const QString programId =
        MemberLists::IdAt(orderedProgramList, MemberFormItems::ChosenEntry(view.Program.dropdown));
    const QString groupId = MemberLists::IdAt(orderedGroupList, MemberFormItems::ChosenEntry(view.Group.dropdown));
    const QString inviter = MemberPopupsStorePort::Get().SignedInUser().Instance;
    const QString email = view.Email.input->Text();
    const bool addUsers = view.IsAbleToAddEndusers->IsOn(), openTraining = view.IsAbleToDoOpenTraining->IsOn();
    DataEditManager* hub = DataEditManager::Instance();
    if (!hub) {
        Finish();
        co_return;
    }
    if (c.create) {
        const QString first = view.FirstName.input->Text(), last = view.LastName.input->Text();
        const QString password = view.Password.input->Text();
        std::optional<CreatedUserData> reply = co_await AwaitWrite<CreatedUserData>([&](auto done) {
            return hub->CreateUser(c.active, first, last, email, password, programId, inviter, groupId,
                                   QStringLiteral("ORG_ADMIN"), addUsers, openTraining, false, 0, 0, done);
        });
        view.LoaderManualInput->setVisible(false);
        if (reply && reply->IsSuccess()) {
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
        return hub->InviteUser(c.active, email, programId, inviter, groupId, QStringLiteral("ORG_ADMIN"), addUsers,
                               openTraining, false, 0, 0, done, [](const HttpReply& failed) {
                                   qWarning().noquote() << "Error invite trainer: " + failed.errorText;
                               });
    });
    view.LoaderManualInput->setVisible(false);
    if (reply && reply->IsSuccess()) {
        RefetchTables(MemberTablesRefetch::All);
        HidePopup(true);
        Toast(NotificationType::SUCCESS, QStringLiteral("Trainer was added successfully"));
        co_return;
    }
    if (reply) Toast(NotificationType::ERROR, MemberReplies::MessageOf(reply->Message));
    Finish();
}

void PopupCreateTrainer::ResetFields()
{
    PopupManager::ResetFields();
    for (MemberFieldView* f :
         {const_cast<MemberFieldView*>(&view.Email), const_cast<MemberFieldView*>(&view.FirstName),
          const_cast<MemberFieldView*>(&view.LastName), const_cast<MemberFieldView*>(&view.Password)}) {
        f->input->SetText(QString());
        f->outline->RemoveColorOverride();
    }
    view.CredientialsPopup->setVisible(false);
}

Task PopupCreateTrainer::ScrollToTop()
{
    co_await EndOfFrame();
    view.ScrollRect->SetVerticalNormalizedPosition(1);
}
