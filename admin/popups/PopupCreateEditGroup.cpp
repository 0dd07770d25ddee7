/*
 * Runs one form for creating and for editing a group, with _editingGroup as the only record of the
 * mode: empty means create, filled means edit. Each ShowPopup overload fills the inputs through
 * Open and then sets the mode, captions and delete button. Submit checks the name and starts Save,
 * which copies the group and picks the matching write. Paths that leave the popup open after a
 * submit end in PostSubmit; a successful one hides it instead.
 */
#include "admin/popups/PopupCreateEditGroup.h"

#include "admin/popups/MemberReplies.h"
#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "ui/theme/ThemePalette.h"
#include "ui/toasts/ShowToast.h"

PopupCreateEditGroup::PopupCreateEditGroup(PopupCreateEditGroupView built)
    : PopupManager(built.frame),
      view(std::move(built))
{
    // Both conditions are tested at click time, so one listener serves every opening and does
    // nothing in create mode.
    view.DeleteGroupButton->onClick.AddListener(this, [this] {
        if (DeleteGroup && _editingGroup) DeleteGroup(*_editingGroup);
    });
}

// Spaces at the ends don't count: " a " trims to one character and is refused, "ab " passes.
bool PopupCreateEditGroup::IsValidName(const QString& name) { return name.trimmed().size() >= 2; }

void PopupCreateEditGroup::Open(const QString& name, const QString& description)
{
    PopupManager::ShowPopup();
    view.GroupNameInput.input->SetText(name);
    view.GroupDescriptionInput.input->SetText(description);
    view.GroupNameInput.outline->RemoveColorOverride();
}

void PopupCreateEditGroup::ShowPopup()
{
    Open(QString(), QString());
    view.DeleteGroupButton->setVisible(false);
    if (view.HeaderText) view.HeaderText->SetText(CreateText);
    SubmitButton->SetText(CreateText);
    _editingGroup.reset();
}

void PopupCreateEditGroup::ShowPopup(const OrgGroup& data)
{
    Open(data.GroupName, data.Description);
    // Decided at opening only, so DeleteGroup has to be set before this call for the button to
    // appear.
    view.DeleteGroupButton->setVisible(bool(DeleteGroup));
    if (view.HeaderText) view.HeaderText->SetText(EditText);
    SubmitButton->SetText(UpdateText);
    _editingGroup = data;
}

void PopupCreateEditGroup::ResetFields()
{
    PopupManager::ResetFields();
    view.GroupNameInput.input->SetText(QString());
    view.GroupDescriptionInput.input->SetText(QString());
    view.GroupNameInput.outline->RemoveColorOverride();
}

void PopupCreateEditGroup::Submit()
{
    const QString name = view.GroupNameInput.input->Text();
    if (!IsValidName(name)) {
        view.GroupNameInput.outline->OverrideColor(Palette::FieldError());
        Toasts::Show(NotificationType::ERROR, InvalidNameText, 8);
        PostSubmit();
        return;
    }
    view.GroupNameInput.outline->RemoveColorOverride();
    StartTask(Save(_editingGroup, name, view.GroupDescriptionInput.input->Text()));
}

// The parameters are taken by value because they must survive the suspension; a later ShowPopup
// may replace _editingGroup meanwhile.
Task PopupCreateEditGroup::Save(std::optional<OrgGroup> group, QString name, QString description)
{
    DataEditManager* hub = DataEditManager::Instance();
    if (!hub) {
        PostSubmit();
        co_return;
    }
    using O = DataEditManager::WriteOutcome;
    const std::optional<std::tuple<O, QString>> answer = co_await AwaitWrite<O, QString>([&](auto done) {
        return group ? hub->EditGroupOutcome(group->Instance, name, description, done)
                     : hub->AddGroupOutcome(name, description, done);
    });
    // No answer at all counts as RequestFailed, so Refused implies an answer whose message can be
    // read below.
    const O outcome = answer ? std::get<0>(*answer) : O::RequestFailed;
    if (outcome == O::Success) {
        HidePopup(true);
        RefetchTables(group ? int(MemberTable::Groups) | int(MemberTable::Users) : int(MemberTable::Groups));
        Toasts::Show(NotificationType::SUCCESS, group ? UpdatedText : CreatedText, 8);
        co_return;
    }
    qInfo("%s", group ? "Error update group" : "Error add group");
    // A refusal says why; after a failed request the runner has shown its toast already.
    if (outcome == O::Refused) Toasts::Show(NotificationType::ERROR, MemberReplies::MessageOf(std::get<1>(*answer)), 8);
    PostSubmit();
}
