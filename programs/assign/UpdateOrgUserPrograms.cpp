/*
 * Turns the table's selection into changes of program queues. Submit reads the selection: one
 * member goes to the queue editor, whose save comes back through UpdatePrograms and Save, while
 * several go through the chooser, ApplyBulk's confirmation, UpdateProgram and Append. Both paths
 * end in a coroutine that awaits DataEditManager and then reports the outcome. Submit has to come
 * before the bulk steps, because it fills allPrograms, and the chosen index is a position in that
 * list.
 */
#include "programs/assign/UpdateOrgUserPrograms.h"

#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "core/net/ApiFailureToasts.h"
#include "core/tables/TableAdmins.h"
#include "programs/assign/ListReordering.h"
#include "programs/assign/PopupAssignPrograms.h"
#include "programs/designer/ProgramsStore.h"
#include "ui/hover/HoverStyling.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/popups/PopupDropdownSelect.h"
#include "ui/toasts/ShowToast.h"

#include <QCollator>
#include <QDebug>

#include <algorithm>

namespace {
using Outcome = DataEditManager::WriteOutcome;

// The pointer leads into the item itself, so it is good only while the item lives. A null item, or
// one that is neither kind, gives nullptr, and callers have to test for it.
const OrgUser* RecordOf(const std::shared_ptr<TableItem>& item)
{
    if (auto* admin = dynamic_cast<const TableItemAdmin*>(item.get())) return &admin->AdminData;
    if (auto* member = dynamic_cast<const TableItemUser*>(item.get())) return &member->UserData;
    return nullptr;
}

// A refusal gets the runner's error text; a failed request has had its toast already.
void ToastRefusal(Outcome outcome)
{
    if (outcome == Outcome::Refused) Toasts::Show(NotificationType::ERROR, ApiFailureToasts::GenericText, 8);
}
}  // namespace

Button* UpdateOrgUserPrograms::HostButton() const { return qobject_cast<Button*>(Host()); }

// With no table the cast gives nullptr, so the wording falls back to that for users.
bool UpdateOrgUserPrograms::IsForTrainer() const { return qobject_cast<TableAdmins*>(TableUsers.data()) != nullptr; }

void UpdateOrgUserPrograms::Start()
{
    if (TableUsers)
        TableUsers->OnItemSelectedChange.AddListener(
            this, [this](const std::shared_ptr<TableItem>& item) { TableItemsSelectedChanged(item); });
    if (Button* button = HostButton()) button->onClick.AddListener(this, [this] { Submit(); });
    // No selection event has arrived yet, so the button's first state is worked out here.
    ToggleButton();
}

// The item that changed is ignored, since the button depends on the whole selection.
void UpdateOrgUserPrograms::TableItemsSelectedChanged(const std::shared_ptr<TableItem>&) { ToggleButton(); }

void UpdateOrgUserPrograms::ToggleButton()
{
    bool enabled = false;
    if (TableUsers) {
        bool allSelected = false;
        QString filter;
        const auto items = TableUsers->GetSelectedItems(allSelected, filter);
        // The empty test is needed because all_of is true for an empty range. Of three selected
        // members, one without HasCustomizableProgram is enough to disable the button.
        enabled = !allSelected && !items.empty() && std::all_of(items.begin(), items.end(), [](const auto& item) {
            const OrgUser* record = RecordOf(item);
            return record && record->HasCustomizableProgram;
        });
    }
    if (Button* button = HostButton()) button->SetInteractable(enabled);
    if (Hover) Hover->SetIsDisabled(!enabled);
}

// Items without a record are left out, so the result can be shorter than the selection.
QStringList UpdateOrgUserPrograms::SortedNames(const std::vector<std::shared_ptr<TableItem>>& items)
{
    QStringList names;
    for (const auto& item : items)
        if (const OrgUser* record = RecordOf(item)) names << record->FirstName + " " + record->LastName;
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    return names;
}

std::vector<OrgInfoProgram> UpdateOrgUserPrograms::SortedPrograms(std::vector<OrgInfoProgram> programs)
{
    QCollator collator;
    std::stable_sort(programs.begin(), programs.end(), [&collator](const OrgInfoProgram& a, const OrgInfoProgram& b) {
        return collator.compare(a.sTitle, b.sTitle) < 0;
    });
    return programs;
}

void UpdateOrgUserPrograms::Submit()
{
    if (!TableUsers) return;
    bool allSelected = false;
    QString filter;
    const auto items = TableUsers->GetSelectedItems(allSelected, filter);
    const QStringList names = SortedNames(items);
    // Kept in a member because the chooser hands back only an index, which ApplyBulk and
    // UpdateProgram look up later in this same sorted list.
    allPrograms = SortedPrograms(ProgramsStorePort::Get().OrgPrograms());
    const bool trainer = IsForTrainer();

    if (items.size() == 1) {
        const OrgUser* record = RecordOf(items.front());
        if (!record || !PopupPrograms) return;
        // A copy, because the save callback runs later, when the table may have replaced the item
        // that record points into.
        const OrgUser member = *record;
        PopupPrograms->ShowPopup(trainer, names, allPrograms, member);
        // Assigned anew on each opening, so a save goes to the member shown now and not to the one
        // captured before.
        PopupPrograms->UpdatePrograms = [this, member](bool fromCode, std::function<void(bool)> callback) {
            UpdatePrograms(member, fromCode, std::move(callback));
        };
        // Save does not refetch the table when fromCode is true, so this hook does it.
        PopupPrograms->OnSkipped = [this] {
            if (TableUsers) TableUsers->FetchItems();
        };
        return;
    }
    // One item has been dealt with above, so fewer than two means an empty selection here.
    if (items.size() < 2 || !PopupDropdown) return;
    std::vector<DropdownSelectItem> choices;
    // Each choice carries its position in allPrograms: the third row has 2 and stands for
    // allPrograms[2].
    for (int i = 0; i < int(allPrograms.size()); ++i)
        choices.push_back({i, allPrograms[std::size_t(i)].sTitle, allPrograms[std::size_t(i)].Category});
    PopupDropdown->ShowPopup(QStringLiteral("SELECT PROGRAM"),
                             trainer ? QStringLiteral("SELECTED TRAINERS") : QStringLiteral("SELECTED USERS"),
                             QStringLiteral("AVAILABLE PROGRAMS"), names, choices, false, QStringLiteral("UPDATE"));
    // The popup is reused, so without this a second opening would leave two listeners and run
    // ApplyBulk twice for one choice.
    PopupDropdown->Dropdown()->OnValueChange.RemoveAllListeners();
    PopupDropdown->Dropdown()->OnValueChange.AddListener(this, [this] { ApplyBulk(); });
}

void UpdateOrgUserPrograms::ApplyBulk()
{
    const bool trainer = IsForTrainer();
    // A missing popup gives -1 and ends in the same message as no choice. With five programs, 0 to
    // 4 pass, while -1 and 5 are turned away.
    const int index = PopupDropdown ? PopupDropdown->SelectedListIndex() : -1;
    if (index < 0 || index >= int(allPrograms.size())) {
        Toasts::Show(
            NotificationType::ERROR,
            trainer ? QStringLiteral("A trainer must have at least one program assigned to them. Please select at "
                                     "least one program.")
                    : QStringLiteral("A user must have at least one program assigned to them. Please select at least "
                                     "one program."),
            8);
        return;
    }
    if (!PopupConfirm) return;
    PopupConfirm->ShowPopup(
        trainer ? QStringLiteral("Please note that the chosen program will be added to the end of each trainer\u2019s "
                                 "program list. Go to each trainer individually to change their program order.")
                : QStringLiteral("Please note that the chosen program will be added to the end of each user's "
                                 "program list. Go to each user individually to change their program order."),
        WarningColor::Yellow, QStringLiteral("CONTINUE"), false, true, PopupDropdown, true);
    // Drops the listener of an earlier confirmation, which would otherwise append the program
    // chosen then as well.
    PopupConfirm->OnContinue.RemoveAllListeners();
    PopupConfirm->OnContinue.AddListener(this, [this, index] {
        // This runs when the user confirms, so the pointers are tested again and the selection is
        // read as it stands at that moment.
        if (!TableUsers || !PopupDropdown) return;
        PopupDropdown->SetAPILoading(true);
        bool allSelected = false;
        QString filter;
        QStringList ids;
        for (const auto& item : TableUsers->GetSelectedItems(allSelected, filter))
            if (const OrgUser* record = RecordOf(item)) ids << record->Instance;
        UpdateProgram(ids, allSelected, filter, index);
    });
}

void UpdateOrgUserPrograms::UpdateProgram(const QStringList& items, bool areAllSelected,
                                          const QString& allSelectedFilters, int index)
{
    if (index < 0 || index >= int(allPrograms.size())) return;
    StartTask(Append(items, areAllSelected, allSelectedFilters, allPrograms[std::size_t(index)]));
}

// The arguments are taken by value so that the coroutine keeps its own copies across the await;
// references could dangle once UpdateProgram has returned.
Task UpdateOrgUserPrograms::Append(QStringList ids, bool areAllSelected, QString filters, OrgInfoProgram program)
{
    // Stays empty when there is no DataEditManager. An empty optional differs from Success, so
    // that case takes the failure path below, with a log line but no toast.
    std::optional<Outcome> outcome;
    if (DataEditManager* hub = DataEditManager::Instance()) {
        Selection users{ids, areAllSelected, filters};
        outcome = co_await AwaitWrite<Outcome>([&](auto done) {
            return hub->AddProgramToUsersOutcome(users, program, DataEditManager::OutcomeCallback(std::move(done)));
        });
    }
    // Comes before the outcome is tested, so success and failure both end the loading state. A
    // failure leaves the chooser open for another try.
    if (PopupDropdown) PopupDropdown->SetAPILoading(false);
    if (outcome != Outcome::Success) {
        qWarning().noquote() << "Error update groups trainer";
        if (outcome) ToastRefusal(*outcome);
        co_return;
    }
    Toasts::Show(NotificationType::SUCCESS, AddedText, 8);
    if (TableUsers) TableUsers->FetchItems();
    if (PopupDropdown) PopupDropdown->HidePopup(true);
}

// The callback hears false at once when nothing can be sent; otherwise it is handed to Save, which
// answers after the write.
void UpdateOrgUserPrograms::UpdatePrograms(const OrgUser& member, bool fromCode, std::function<void(bool)> callback)
{
    if (!PopupPrograms) {
        if (callback) callback(false);
        return;
    }
    const std::vector<QueueEntry>& entries = PopupPrograms->view.ListReordering->Entries();
    const bool trainer = IsForTrainer();
    if (entries.empty()) {
        if (PopupConfirm) {
            PopupConfirm->ShowPopup(trainer ? QStringLiteral("A trainer must have at least one program assigned to them.")
                                            : QStringLiteral("A user must have at least one program assigned to them."),
                                    WarningColor::Yellow, QStringLiteral("OK"), true, true, PopupPrograms, true);
            // The dialog is shared with ApplyBulk, so a listener left from there would make OK on
            // this warning start a bulk append.
            PopupConfirm->OnContinue.RemoveAllListeners();
        }
        if (callback) callback(false);
        return;
    }
    PopupPrograms->ShowSubmitLoader(true);
    // Each entry goes with its own program's Instance, so of two programs with one title the
    // one in the queue is sent.
    std::vector<OrgInfoProgram> programs;
    programs.reserve(entries.size());
    // The entries are copied in queue order, so the coroutine does not depend on the popup's list
    // while it waits.
    for (const QueueEntry& e : entries) programs.push_back({e.Instance, e.Title, {}});
    StartTask(Save(member, std::move(programs), fromCode, std::move(callback)));
}

Task UpdateOrgUserPrograms::Save(OrgUser member, std::vector<OrgInfoProgram> programs, bool fromCode,
                                 std::function<void(bool)> callback)
{
    std::optional<Outcome> outcome;
    if (DataEditManager* hub = DataEditManager::Instance())
        outcome = co_await AwaitWrite<Outcome>([&](auto done) {
            return hub->SetProgramsOfUserOutcome(member.Instance, programs, DataEditManager::OutcomeCallback(std::move(done)));
        });
    // False also when outcome is empty, that is, when no write was started.
    const bool saved = outcome == Outcome::Success;
    if (!saved) {
        qWarning().noquote() << "Error set programs of users";
        if (outcome) ToastRefusal(*outcome);
    }
    // The popup hears whether the save went through: a skip follows only a saved queue.
    if (callback) callback(saved);
    // With fromCode a saved queue is reported through the callback alone: no toast, no refetch,
    // and the popup is not hidden here.
    if (!saved || fromCode) co_return;
    Toasts::Show(NotificationType::SUCCESS,
                 IsForTrainer() ? QStringLiteral("Trainer's programs have been updated successfully")
                                : QStringLiteral("User's programs have been updated successfully"),
                 8);
    if (TableUsers) TableUsers->FetchItems();
    if (PopupPrograms) PopupPrograms->HidePopup(true);
}
