/*
 * Sends either a new trainer account or an e-mailed invitation from one form. ShowPopup prepares
 * the form, OnToggleSelect fits the fields to the chosen method and status, Submit checks them and
 * passes on a closure that starts Send, and Send does the write. The choices aren't stored in the
 * popup; ReadChoices takes them from the toggles each time.
 */
#include "admin/popups/PopupCreateTrainer.h"

#include "admin/popups/MemberPopupsStore.h"
#include "admin/popups/MemberReplies.h"
#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "ui/toasts/ShowToast.h"

#include "admin/popups/DimVeil.h"

#include <QDebug>

using namespace CreateTrainerForm;

namespace {
void Toast(NotificationType type, const QString& text) { Toasts::Show(type, text, 8); }
}

PopupCreateTrainer::PopupCreateTrainer(PopupCreateTrainerView built)
    : MemberAddPopup(std::move(built), MemberImport::Kind::Trainers)
{}

void PopupCreateTrainer::ShowPopup()
{
    PopupManager::ShowPopup();  // no reset: a cancel keeps what was typed
    const MemberPopupsStore& store = MemberPopupsStorePort::Get();
    // Without an organisation the form still opens, with the lists filled from an empty record.
    const OrgInfoData org = store.Organization().value_or(OrgInfoData{});
    const UserInfo me = store.SignedInUser();
    BeginShow(QStringLiteral("Add a trainer to your organization by completing the form below."),
              QStringLiteral("Follow these steps to add users to your organization."));
    if (CancelButton) {
        // The popup can be opened many times, so the old listeners go first; otherwise one click
        // would run CancelFlow once per opening so far.
        CancelButton->onClick.RemoveAllListeners();
        CancelButton->onClick.AddListener(this, [this] { CancelFlow(false); });
    }
    // The e-mail is the one identity field emptied on opening.
    view.Email.input->SetText(QString());
    _import->WireButtons();

    ResetChoices({view.ToggleGroupMethod, view.ToggleGroupStatus},
                 {view.MethodCreate, view.MethodInvite, view.StatusActive, view.StatusInactive});
    // Has to follow ResetChoices, since it derives the veil and the visible rows from the toggles
    // as they stand now.
    OnToggleSelect();
    FillProgramsAndGroups(org);

    // An advanced admin starts with the permission on. For others the switch is off as well as
    // hidden, because Send reads its value whether or not it is visible.
    view.IsAbleToDoOpenTraining->SetIsOnWithoutNotify(me.AdvancedAdmin);
    view.IsAbleToDoOpenTraining->setVisible(me.AdvancedAdmin);
    if (store.IsOffline()) {
        CreateOnly();
        view.Tabs->setVisible(false);
    }
}

Choices PopupCreateTrainer::ReadChoices() const
{
    // Four bools filled by position: the order must match the members of Choices, as a swapped
    // pair would still compile.
    return {view.MethodCreate->IsOn(), view.MethodInvite->IsOn(), view.StatusActive->IsOn(),
            view.StatusInactive->IsOn()};
}

void PopupCreateTrainer::OnToggleSelect()
{
    const Choices c = ReadChoices();
    // One answer from each pair is needed: create with active lifts the veil, create alone leaves
    // it on.
    const bool enabled = (c.create || c.invite) && (c.active || c.inactive);
    DimVeil::Set(view.InputGroup, !enabled);
    LockAnswered({view.ToggleGroupMethod, view.ToggleGroupStatus});
    view.FirstName.row->setVisible(c.create);
    view.LastName.row->setVisible(c.create);
    view.Password.row->setVisible(c.create);
    view.Email.input->SetPlaceholder(c.create ? QStringLiteral("Enter trainer's e-mail (optional)")
                                              : QStringLiteral("Enter trainer's e-mail"));
    StartTask(ScrollToTop());
}

void PopupCreateTrainer::Submit()
{
    const Choices c = ReadChoices();
    // The closure holds its own copy of c, so what is sent follows the choices that were checked
    // and worded in the confirmation, even if a toggle changes in between.
    CheckThenConfirm(Check(c, _fields.Read()), ConfirmationText(c), [this, c] { StartTask(Send(c)); });
}

Task PopupCreateTrainer::Send(Choices c)
{
    view.LoaderManualInput->setVisible(true);
    // All inputs are read before the write is awaited, so typing during the request can't alter
    // what is sent or the password shown afterwards.
    const QString programId = ChosenProgramId(), groupId = ChosenGroupId();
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
            // The signed-in user's id goes where a member's creation passes the trainer's id. The
            // false, 0, 0 stand where a member's external flag, targets and seconds go.
            return hub->CreateUser(c.active, first, last, email, password, programId, inviter, groupId,
                                   QStringLiteral("ORG_ADMIN"), addUsers, openTraining, false, 0, 0, done);
        });
        view.LoaderManualInput->setVisible(false);
        if (reply && reply->IsSuccess()) {
            ShowCreated(reply->Data, password);
        } else {
            // A missing reply is reported too, with an empty message passed to MessageOf.
            Toast(NotificationType::ERROR, MemberReplies::MessageOf(reply ? reply->Message : QString()));
        }
        Finish();
        co_return;
    }
    // Unlike a creation, an invitation without a reply raises no toast here; the failure callback
    // only logs it. A reply that reports no success does show its message.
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
