/*
 * Loads one page of members and shows it as tick rows, with one template serving trainees and
 * trainers. Fetch starts Load, which waits for the reply, turns its records into table items and
 * passes them to ShowPage. ShowPage replaces the page, clears the selection and refills the pooled
 * rows. A tick then goes through SelectItem into the base table's selectedItems, and
 * OnItemSelectedChange tells the listeners.
 */
#include "programs/assign/MemberTickList.h"

#include "core/net/APIUtils.h"
#include "core/tables/MemberCells.h"
#include "programs/designer/ProgramsStore.h"

#include <algorithm>

namespace {
// Appended straight to the endpoint name, hence the leading ampersand. It asks for the first 50
// members by first name, so a 51st is not listed.
const QString kPage = QStringLiteral("&NumRows=50&PageNum=1&Sort_by=asc(FirstName)");
const QString kLoading = QStringLiteral("Loading\u2026");
const QString kFailed = QStringLiteral("The members could not be loaded.");
const QString kEmpty = QStringLiteral("Nobody here yet.");

// An item that is not a TableItemAdmin is cast to TableItemUser without a check, so a third item
// type would need its own branch. The reference points into the item and is valid only as long as
// the item.
const OrgUser& RecordOf(const TableItem& item)
{
    if (auto* admin = dynamic_cast<const TableItemAdmin*>(&item)) return admin->AdminData;
    return static_cast<const TableItemUser&>(item).UserData;
}

}  // namespace

// Adds the item itself but removes by ID. Listeners run last, so they read the selection as it is
// after the change.
template <class Base>
void MemberTickList<Base>::SelectItem(const std::shared_ptr<TableItem>& item, bool on)
{
    if (on) this->selectedItems.Add(item);
    else this->selectedItems.Remove(item->ID);
    this->OnItemSelectedChange.Invoke(item);
}

template <class Base>
void MemberTickList<Base>::OnDisable()
{
    // The table drops its selection when hidden; the ticks follow.
    Base::OnDisable();
    // Uses the page's own size, so the number of rows stays the same. Without the silent setter,
    // clearing a ticked row would run its listener and call SelectItem.
    view.rows.FillCount(int(_page.size()), [](MemberTickRow& row, int) { row.tick->SetIsOnWithoutNotify(false); });
}

template <class Base>
void MemberTickList<Base>::ShowPage(std::vector<std::shared_ptr<TableItem>> items, const QString& problem)
{
    _page = std::move(items);
    // A new page starts with nothing ticked, as a table's refetch after a write does.
    this->selectedItems.Clear();
    // A problem text wins over the empty-page text, since a failed load also arrives with no
    // items. With members to show, the label is cleared and hidden.
    view.status->SetText(!problem.isEmpty() ? problem : _page.empty() ? kEmpty : QString());
    view.status->setVisible(!problem.isEmpty() || _page.empty());
    // A member's current program is an id: the row names it by the organisation's title.
    ProgramTitles titles;
    if (const auto store = ProgramsStorePort::Current()) titles.Rebuild(store->OrgPrograms());
    view.rows.Fill(_page, [this, &titles](MemberTickRow& row, const std::shared_ptr<TableItem>& item) {
        const OrgUser& record = RecordOf(*item);
        // Names and titles are shown as plain text, so one containing "<b>" appears as typed.
        row.name->SetRichText(false);
        row.detail->SetRichText(false);
        row.name->SetText(record.FirstName + " " + record.LastName);
        // The order of the tests matters: a member without a customizable program reads "Fixed
        // program" even if the current id is empty.
        row.detail->SetText(!record.HasCustomizableProgram ? QStringLiteral("Fixed program")
                            : record.sCurrentVXp.isEmpty() ? QStringLiteral("No current program")
                                                           : titles.Title(record.sCurrentVXp));
        // Rows are reused between pages, so the old listener must go first; otherwise a tick would
        // also select the member who had this row before.
        row.tick->onValueChanged.RemoveAllListeners();
        row.tick->SetIsOnWithoutNotify(false);
        // The listener shares ownership of the item, so the item stays valid after _page is
        // replaced.
        row.tick->onValueChanged.AddListener(this, [this, item](bool on) { SelectItem(item, on); });
    });
    // Null stands for a change of the whole selection rather than of one member. It is sent last,
    // when rows and selection agree.
    this->OnItemSelectedChange.Invoke(nullptr);
}

// The template's bodies are visible only here, so a further base table needs its own instantiation
// line.
template class MemberTickList<TableUsers>;
template class MemberTickList<TableAdmins>;

namespace {
// `path` and `set` are taken by value so that they live on in the coroutine across the wait.
// ShowPage is protected, which is why it is reached through a lambda written inside the list's own
// Fetch.
template <class Reply, class ItemT, class List, class Set>
Task Load(List& list, QString path, Set set)
{
    list.view.status->SetText(kLoading);
    list.view.status->setVisible(true);
    ApiResult<Reply> reply = co_await APIUtils::Get<Reply>(path, CallOptions());
    if (reply.IsDropped()) co_return;
    std::vector<std::shared_ptr<TableItem>> items;
    // Covers both no usable reply and a reply whose result is not a success; either way the list
    // gets no items and the failure text.
    if (!reply || !IsSuccessResult(reply.Value().Result)) {
        set(list, std::move(items), kFailed);
        co_return;
    }
    for (const auto& record : reply.Value().Data.Users) {
        if (record.IsInvite) continue;  // an invitation has no queue yet
        auto item = std::make_shared<ItemT>();
        // The ID is what SelectItem removes by, so it has to be unique among the members.
        item->ID = record.Instance;
        // Decided at compile time, because the branch not taken names a field the item type need
        // not have.
        if constexpr (std::is_same_v<ItemT, TableItemAdmin>) item->AdminData = record;
        else item->UserData = record;
        items.push_back(std::move(item));
    }
    set(list, std::move(items), QString());
}
}  // namespace

Task AssignUsersList::Fetch()
{
    return Load<OrgUsersDataResult, TableItemUser>(*this, "admin/GetUsers" + kPage,
                                                   [](AssignUsersList& l, auto items, QString problem) {
                                                       l.ShowPage(std::move(items), problem);
                                                   });
}

Task AssignAdminsList::Fetch()
{
    // The trainers' reply also carries its records in Data.Users, which is what lets Load serve
    // both lists.
    return Load<OrgAdminsDataResult, TableItemAdmin>(*this, "admin/GetAdmins" + kPage,
                                                     [](AssignAdminsList& l, auto items, QString problem) {
                                                         l.ShowPage(std::move(items), problem);
                                                     });
}
