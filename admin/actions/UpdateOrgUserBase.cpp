/*
 * Runs the shared path of a bulk change, from the button click to the service's answer. The button
 * calls the subclass's Submit, which calls Open; Open freezes the table's selection in a listener
 * on the picker's dropdown, and a valid choice reaches the subclass through its callback. The
 * subclass then starts Send, which holds the picker in its loading state until the write has
 * answered. The picker is a weak pointer, so it is tested again whenever control comes back from a
 * wait.
 */
#include "admin/actions/UpdateOrgUserBase.h"

#include "admin/actions/SelectionRecords.h"
#include "core/edit/WriteAwait.h"
#include "core/tables/TableAdmins.h"
#include "engine/widgets/Button.h"
#include "ui/popups/PopupDropdownSelect.h"
#include "ui/toasts/ShowToast.h"

#include <QCollator>
#include <QDebug>

#include <algorithm>
#include <utility>

void UpdateOrgUserBase::Start()
{
    // Without a Button as host nothing is wired, and Submit has to be called by other code.
    if (auto* button = qobject_cast<Button*>(Host())) button->onClick.AddListener(this, [this] { Submit(); });
}

bool UpdateOrgUserBase::IsForTrainers() const { return qobject_cast<TableAdmins*>(TableUsers.data()) != nullptr; }

QStringList UpdateOrgUserBase::SortedNames(const std::vector<Table::ItemPtr>& items)
{
    // One sort key per name, not a collation per comparison: thousands of names stay quick.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QCollatorSortKey, QString>> keyed;
    keyed.reserve(items.size());
    for (const Table::ItemPtr& item : items)
        if (const OrgUser* member = SelectionRecords::MemberOf(item)) {
            QString name = member->FirstName + " " + member->LastName;
            // The key is built while the name is still whole: std::move is only a cast, and the
            // pair takes the text over after both arguments are evaluated.
            keyed.emplace_back(collator.sortKey(name), std::move(name));
        }
    // Names equal but for letter case keep the order of the rows.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    QStringList names;
    names.reserve(qsizetype(keyed.size()));
    for (auto& [key, name] : keyed) names << std::move(name);
    return names;
}

QStringList UpdateOrgUserBase::LeftPane(const std::vector<Table::ItemPtr>& items, bool areAllSelected, bool trainers)
{
    QStringList lines = SortedNames(items);
    if (areAllSelected) {
        const QString all = trainers ? QStringLiteral("All trainers") : QStringLiteral("All users");
        lines.prepend(items.empty() ? all : all + QStringLiteral(" except:"));
    }
    return lines;
}

void UpdateOrgUserBase::Open(const QString& title, const QString& rightTitle, const QStringList& choices,
                             const QString& noChoiceText, Chosen chosen)
{
    if (!TableUsers || !PopupDropdown) return;
    bool allSelected = false;
    QString filters;
    const std::vector<Table::ItemPtr> items = TableUsers->GetSelectedItems(allSelected, filters);
    QStringList ids;
    for (const Table::ItemPtr& item : items) ids << item->ID;
    const bool trainers = IsForTrainers();
    PopupDropdown->ShowPopup(title, trainers ? QStringLiteral("SELECTED TRAINERS") : QStringLiteral("SELECTED USERS"),
                             rightTitle, LeftPane(items, allSelected, trainers), choices, false, QStringLiteral("UPDATE"));
    // The picker is reused, so listeners of earlier openings go first; otherwise one choice would
    // also send their old selections.
    PopupDropdown->Dropdown()->OnValueChange.RemoveAllListeners();
    PopupDropdown->Dropdown()->OnValueChange.AddListener(
        this, [this, ids, allSelected, filters, noChoiceText, chosen = std::move(chosen)] {
            const int index = PopupDropdown ? PopupDropdown->SelectedListIndex() : -1;
            if (index < 0) {
                Toasts::Show(NotificationType::ERROR, noChoiceText, 8);
                return;
            }
            chosen(ids, allSelected, filters, index);
        });
}

Task UpdateOrgUserBase::Send(Selection selection, Write write, QString logText, std::function<void()> done)
{
    DataEditManager* hub = DataEditManager::Instance();
    // Leaves before the loading state is set, which would otherwise never be cleared.
    if (!hub) co_return;
    if (PopupDropdown) PopupDropdown->SetAPILoading(true);
    using Outcome = DataEditManager::WriteOutcome;
    const std::optional<std::tuple<Outcome, QString>> reply =
        co_await AwaitWrite<Outcome, QString>([&](auto callback) { return write(selection, callback); });
    // Loading ends before the outcome is looked at, so a failure leaves a usable picker too.
    if (PopupDropdown) PopupDropdown->SetAPILoading(false);
    // No reply at all counts as a failed request, which gets the general error text because only a
    // refusal passes its message on.
    const Outcome outcome = reply ? std::get<0>(*reply) : Outcome::RequestFailed;
    if (outcome != Outcome::Success) {
        qWarning().noquote() << logText;
        // The picker stays open with its choice, so the user can pick again.
        SelectionRecords::ShowError(outcome == Outcome::Refused ? std::get<1>(*reply) : QString());
        co_return;
    }
    if (done) done();
    if (PopupDropdown) PopupDropdown->HidePopup(true);
}
