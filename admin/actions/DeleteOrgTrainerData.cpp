/*
 * Leads a trainer deletion from the popup or the table through a first confirmation, a count of
 * what the trainers look after, and a second confirmation if that count is not zero. Submit
 * freezes the list in the dialog's listener; CheckDependencies is a coroutine because select-all
 * needs two server reads before Count can work. An empty TransferText is the signal to go straight
 * to DeleteItems. _nbOfSelectedItems and _fromPopup, set in Submit, stay in use until the final
 * toast.
 */
#include "admin/actions/DeleteOrgTrainerData.h"

#include "admin/actions/SelectionRecords.h"
#include "admin/popups/MemberPopupsStore.h"
#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "core/net/APIUtils.h"
#include "engine/core/WhenAll.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/toasts/ShowToast.h"

#include <QDebug>

#include <memory>

namespace {
// Shared by the two parallel reads and the coroutine waiting for them; either read can set failed,
// and each writes its own field.
struct OwnCounts {
    DeleteOrgTrainerData::Owned own;
    bool failed = false;
};

// One count read: the Total of a one-row page.
template <class Envelope>
Task ReadTotal(QString path, std::shared_ptr<OwnCounts> counts, int DeleteOrgTrainerData::Owned::*field)
{
    const ApiResult<Envelope> reply = co_await APIUtils::Get<Envelope>(path);
    // A failure is only flagged and the field stays 0, so the flag must be checked before the
    // numbers are used.
    if (!reply || !reply.Value().IsSuccess()) {
        counts->failed = true;
        co_return;
    }
    // The page asks for one row, but Total counts all matches, so the number comes without loading
    // the records. The member pointer lets one function fill either users or groups.
    counts->own.*field = reply.Value().Data.Pagination.Total;
}
}

QString DeleteOrgTrainerData::ConfirmText(bool plural)
{
    return plural ? QStringLiteral("Are you sure you want to delete these trainers? They will be removed from your "
                                   "organization and their data will be gone.")
                  : QStringLiteral("Are you sure you want to delete this trainer? They will be removed from your "
                                   "organization and their data will be gone.");
}

void DeleteOrgTrainerData::DeleteFromPopup(const OrgAdmin& trainer, PopupManager* popup)
{
    TrainerToDelete = trainer;
    PopupEditTrainer = popup;
    Submit();
}

void DeleteOrgTrainerData::Submit()
{
    // Skips both questions and the count; only a preset trainer can be deleted this way.
    if (!NeedsConfirmation) {
        if (TrainerToDelete) DeleteItems({*TrainerToDelete}, false, QString());
        return;
    }
    std::vector<OrgAdmin> list;
    bool allSelected = false;
    QString filters;
    // The placement decides the source here: a bulk button reads the table even if a trainer is
    // still preset.
    _fromPopup = !isFromMenu;
    if (isFromMenu) {
        if (!Table) return;
        for (const Table::ItemPtr& item : Table->GetSelectedItems(allSelected, filters))
            if (const OrgAdmin* trainer = SelectionRecords::TrainerOf(item)) list.push_back(*trainer);
        // With select-all the list holds the excluded trainers, so its size would give the wrong
        // number for the texts.
        _nbOfSelectedItems = Table->CountSelectedItems();
        if (_nbOfSelectedItems <= 0) {
            Toasts::Show(NotificationType::ERROR, QStringLiteral("No users have been selected."), 8);
            return;
        }
    } else {
        if (!TrainerToDelete || TrainerToDelete->Instance.isEmpty()) return;
        list = {*TrainerToDelete};
        _nbOfSelectedItems = 1;
    }
    Ask(ConfirmText(_nbOfSelectedItems > 1), QStringLiteral("DELETE"), false, PopupEditTrainer);
    if (PopupConfirm)
        PopupConfirm->OnContinue.AddListener(this, [this, list, allSelected, filters] {
            StartTask(CheckDependencies(list, allSelected, filters));
        });
}

DeleteOrgTrainerData::Owned DeleteOrgTrainerData::Count(const std::vector<OrgAdmin>& list, bool areAllSelected,
                                                         const OrgInfoDetails& totals, Owned own)
{
    Owned owned;
    // Example: totals of 50 users and 10 groups, of which the administrator has 8 and 2 and the
    // excluded trainers 12 and 3, leave 30 users and 5 groups. The administrator's own are taken
    // out because they do not change hands.
    if (areAllSelected) {
        owned.users = totals.NumUsers - own.users;
        owned.groups = totals.NumGroups - own.groups;
        for (const OrgAdmin& t : list) {
            owned.users -= SelectionRecords::CountOf(t.NumUsers);
            owned.groups -= SelectionRecords::CountOf(t.NumGroups);
        }
        return owned;
    }
    // For ticked trainers the totals and own counts are ignored and the trainers' numbers are
    // summed.
    for (const OrgAdmin& t : list) {
        owned.users += SelectionRecords::CountOf(t.NumUsers);
        owned.groups += SelectionRecords::CountOf(t.NumGroups);
    }
    return owned;
}

QString DeleteOrgTrainerData::TransferText(int trainers, Owned owned)
{
    // Zero or negative counts both mean nothing to hand over; CheckDependencies relies on the
    // empty text to skip the second dialog.
    if (owned.users <= 0 && owned.groups <= 0) return {};
    const QString who = trainers == 1 ? QStringLiteral("This trainer has") : QStringLiteral("These trainers have");
    const auto part = [](int n, const char* noun) {
        return QString::number(n) + " " + noun + (n == 1 ? "" : "s");
    };
    QString what;
    // A part below one is left out. One trainer with 1 user and 2 groups reads "This trainer has 1
    // user and 2 groups assigned to them", and with no users only the groups are named.
    if (owned.users >= 1 && owned.groups >= 1) what = part(owned.users, "user") + " and " + part(owned.groups, "group");
    else if (owned.users >= 1) what = part(owned.users, "user");
    else what = part(owned.groups, "group");
    return who + " " + what +
           QStringLiteral(" assigned to them. All users and groups will be transferred to you. You can then assign the "
                          "users to other trainers, move them to another group, etc.");
}

// The arguments are copies because the coroutine may suspend in WhenAll, after the dialog listener
// that started it has returned.
Task DeleteOrgTrainerData::CheckDependencies(std::vector<OrgAdmin> list, bool areAllSelected, QString allSelectedFilters)
{
    Owned own;
    OrgInfoDetails totals;
    // Ticked trainers carry their own numbers, so only select-all needs the reads; otherwise both
    // structures stay empty and unused.
    if (areAllSelected) {
        const MemberPopupsStore& store = MemberPopupsStorePort::Get();
        const std::optional<OrgInfoData> org = store.Organization();
        const QString id = store.SignedInUser().Instance;
        auto counts = std::make_shared<OwnCounts>();
        // Only the two reads are waited for, not every call of the program.
        std::vector<Task> reads;
        reads.push_back(ReadTotal<OrgUsersDataResult>(
            "admin/GetUsers&NumRows=1&PageNum=1&Sort_by=asc(FirstName)&Admins=" + id, counts, &Owned::users));
        reads.push_back(ReadTotal<OrgGroupsDataResult>(
            "admin/GetGroups&NumRows=1&PageNum=1&Sort_by=asc(GroupName)&AdminID=" + id, counts, &Owned::groups));
        co_await WhenAll(std::move(reads));
        // Any missing piece stops the deletion, since a wrong count could understate what is
        // transferred or skip the second question altogether.
        if (counts->failed || !org || !org->OrgDetails || id.isEmpty()) {
            Toasts::Show(NotificationType::ERROR, CountFailedText, 8);
            co_return;
        }
        own = counts->own;
        totals = *org->OrgDetails;
    }
    const QString text = TransferText(_nbOfSelectedItems, Count(list, areAllSelected, totals, own));
    if (text.isEmpty()) {
        DeleteItems(list, areAllSelected, allSelectedFilters);
        co_return;
    }
    Ask(text, QStringLiteral("DELETE"), false, PopupEditTrainer);
    if (PopupConfirm)
        PopupConfirm->OnContinue.AddListener(this, [this, list, areAllSelected, allSelectedFilters] {
            DeleteItems(list, areAllSelected, allSelectedFilters);
        });
}

void DeleteOrgTrainerData::DeleteItems(const std::vector<OrgAdmin>& list, bool areAllSelected,
                                       const QString& allSelectedFilters)
{
    DeleteOrgData::DeleteItems();
    Selection selection{{}, areAllSelected, allSelectedFilters};
    // With select-all these ids are the trainers to keep, which is why an empty list is then let
    // through, while for ticked rows it means there is nothing to send.
    for (const OrgAdmin& t : list) selection.items << t.Instance;
    if (!areAllSelected && selection.items.isEmpty()) return;
    // The hub starts the organisation record's reload with the reply.
    StartTask(SendDeletion(
        std::move(selection),
        [](Selection s, DataEditManager::OutcomeTextCallback done) {
            // The hub needs no null check here, as SendDeletion calls this function only after
            // finding one.
            return DataEditManager::Instance()->DeleteAdminsOutcome(std::move(s), std::move(done));
        },
        QStringLiteral("Error delete trainers"),
        {TableAdmins,
         _nbOfSelectedItems == 1 ? QStringLiteral("Trainer has been deleted successfully")
                                 : QStringLiteral("Trainers have been deleted successfully"),
         _fromPopup ? PopupEditTrainer.data() : nullptr}));
}
