/*
 * Fills the trainer popup from one record, keeps a copy of it in editingUser, and writes the typed
 * names and the two permission switches back through DataEditManager. ShowPopup must run before a
 * submission, because the id and status sent come from that copy and not from the fields. Submit
 * checks the names and starts UpdateTrainer, which closes the popup on success and otherwise calls
 * PostSubmit. The address takes a separate path: the base class calls WriteAddress with the new
 * one.
 */
#include "admin/popups/PopupEditTrainer.h"

#include "admin/popups/MemberPopupsStore.h"
#include "admin/popups/MemberReplies.h"
#include "core/edit/WriteAwait.h"
#include "ui/toasts/ShowToast.h"

PopupEditTrainer::PopupEditTrainer(PopupEditTrainerView built) : PopupEditUserBase(built.frame), view(std::move(built))
{
    // Read before StyleDeleteButton first restyles the button; a usable delete button gets this
    // label colour back later.
    defaultDeleteButtonTextColor = view.DeleteTrainerButton->Style().fg;
    // Connected once for the popup's life: editingUser is read at the click, so the listener
    // serves whichever trainer is shown then.
    view.DeleteTrainerButton->onClick.AddListener(this, [this] {
        if (DeleteTrainer) DeleteTrainer(editingUser);
    });
    view.UpdatePasswordButton->onClick.AddListener(
        this, [this] { UpdateUserPassword(editingUser.Instance, editingUser.Email); });
}

void PopupEditTrainer::ShowPopup(const OrgUser& userData)
{
    // Only the OrgUser part is overwritten; members that OrgAdmin itself adds keep the values they
    // were constructed with.
    OrgAdmin trainer;
    static_cast<OrgUser&>(trainer) = userData;
    ShowPopup(trainer);
}

void PopupEditTrainer::ShowPopup(const OrgAdmin& trainer)
{
    PopupManager::ShowPopup();
    // Must come before the fields are filled, since it empties the same inputs.
    ResetFields();
    const MemberPopupsStore& store = MemberPopupsStorePort::Get();
    view.FirstName.input->SetText(trainer.FirstName);
    view.LastName.input->SetText(trainer.LastName);
    view.Email.input->SetText(trainer.Email);
    view.UserID.input->SetText(trainer.Instance);
    view.IsAbleToAddEndusers->SetIsOnWithoutNotify(trainer.IsAbleToAddEndusers);
    view.IsAbleToDoOpenTraining->SetIsOnWithoutNotify(trainer.IsAbleToDoOpenTraining);

    view.DeleteTrainerButton->setVisible(bool(DeleteTrainer));
    StyleDeleteButton(view.DeleteTrainerButton, view.DeleteOutline, view.DeleteTooltip,
                      trainer.CurStatus != QLatin1String("0"));

    // Without advanced rights the open-training permission is off and out of sight; the
    // may-add-members one stays.
    const bool advanced = store.SignedInUser().AdvancedAdmin;
    // UpdateTrainer reads this switch even while its row is hidden, so a save made without
    // advanced rights sends false.
    if (!advanced) view.IsAbleToDoOpenTraining->SetIsOnWithoutNotify(false);
    view.OpenTrainingRow->setVisible(advanced);
    view.Email.row->setVisible(!store.IsOffline());
    editingUser = trainer;
    WireAccountButtons(view.UpdatePasswordButton, view.ChangeEmailBtn);
}

void PopupEditTrainer::ResetFields()
{
    PopupManager::ResetFields();
    // The casts only satisfy the helper's signature: it changes the widgets behind the pointers,
    // not the const view itself.
    ResetShared(const_cast<MemberFieldView&>(view.FirstName), const_cast<MemberFieldView&>(view.LastName),
                const_cast<MemberFieldView&>(view.Email), const_cast<MemberFieldView&>(view.UserID));
}

void PopupEditTrainer::Submit()
{
    if (!CheckNames(const_cast<MemberFieldView&>(view.FirstName), const_cast<MemberFieldView&>(view.LastName),
                    QStringLiteral("Please enter the trainer's first name"),
                    QStringLiteral("Please enter the trainer's last name"))) {
        PostSubmit();
        return;
    }
    StartTask(UpdateTrainer(UpdatedText));
}

Task PopupEditTrainer::UpdateTrainer(QString successMessage)
{
    DataEditManager* hub = DataEditManager::Instance();
    if (!hub) {
        PostSubmit();
        co_return;
    }
    // These locals live in the coroutine frame, so the references captured by the lambda below
    // stay valid during the wait.
    const QString id = editingUser.Instance, status = StatusOf(editingUser);
    const QString first = view.FirstName.input->Text(), last = view.LastName.input->Text();
    const bool addMembers = view.IsAbleToAddEndusers->IsOn(), openTraining = view.IsAbleToDoOpenTraining->IsOn();
    std::optional<std::tuple<bool, QString>> saved = co_await AwaitWrite<bool, QString>([&](auto done) {
        return hub->EditTrainer(id, first, last, QString(""), status, addMembers, openTraining, done);
    });
    // An empty result means no answer came, so both an answer and a true flag are needed.
    if (saved && std::get<0>(*saved)) {
        RefetchTables(MemberTablesRefetch::All);
        Toasts::Show(NotificationType::SUCCESS, successMessage, 8);
        HidePopup(true);
        co_return;
    }
    Toasts::Show(NotificationType::ERROR, MemberReplies::MessageOf(saved ? std::get<1>(*saved) : QString()), 8);
    PostSubmit();
}

Task PopupEditTrainer::WriteAddress(DataEditManager& hub, QString address, DataEditManager::OutcomeTextCallback sent)
{
    // Sends the stored names and permissions, so unsaved edits in the popup do not travel with an
    // address change.
    const OrgAdmin& t = editingUser;
    return hub.EditTrainerOutcome(t.Instance, t.FirstName, t.LastName, address, StatusOf(t), t.IsAbleToAddEndusers,
                                  t.IsAbleToDoOpenTraining, std::move(sent));
}
