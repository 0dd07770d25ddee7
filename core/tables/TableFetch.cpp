// The list calls of the member tables: one typed read per envelope, run on the data store so
// that a table hidden meanwhile still sees its fetch end; only the latest call's reply acts.
#include "core/data/DataManager.h"
#include "core/net/APIUtils.h"
#include "core/net/ApiHooks.h"
#include "core/tables/Table.h"

struct TableReplies {
    // Row -> item: a member, a trainer or a group, named by its Instance.
    static Table::ItemPtr ItemOf(const OrgUser& u) { return std::make_shared<TableItemUser>(u.Instance, u); }
    static Table::ItemPtr ItemOf(const OrgAdmin& a) { return std::make_shared<TableItemAdmin>(a.Instance, a); }
    static Table::ItemPtr ItemOf(const OrgGroup& g) { return std::make_shared<TableItemGroup>(g.Instance, g); }
    static const auto& RowsOf(const OrgUsersData& d) { return d.Users; }
    static const auto& RowsOf(const OrgAdminsData& d) { return d.Users; }
    static const auto& RowsOf(const OrgGroupsData& d) { return d.Groups; }

    template <class Envelope>
    static Task Run(QPointer<Table> table, QString path, int callId, int page, QString errorText)
    {
        co_await EndWith(table.data());
        const ApiResult<Envelope> reply = co_await APIUtils::Get<Envelope>(path);
        if (!table) co_return;
        if (reply.IsDropped()) {  // signed out meanwhile: nothing to show, but the fetch ends
            table->EndFailedFetch(callId);
            co_return;
        }
        if (!reply) {
            // After the runner's own handling (its toast, or the sign-out).
            ApiHooks::ShowToast(ToastLevel::ERROR, errorText, 8);
            table->EndFailedFetch(callId);
            co_return;
        }
        const Envelope& envelope = reply.Value();
        std::vector<Table::ItemPtr> items;
        const bool success = envelope.IsSuccess();
        if (success) {
            const auto& rows = RowsOf(envelope.Data);
            items.reserve(rows.size());
            for (const auto& row : rows) items.push_back(ItemOf(row));
        }
        table->ApplyPage(callId, page, success, envelope.Data.Pagination.Total, envelope.Data.Pagination.NumPages,
                         std::move(items));
    }
};

void Table::FetchList(ListKind kind, const QString& action, int page, int oldPage, bool isForceFetch, bool needsInit)
{
    // Dropped, not queued: a plain fetch while one runs; forced ones (page changes) go ahead.
    if ((needsInit && !isInit) || (isFetchingItems && !isForceFetch)) return;
    BeginFetch(page, oldPage, isForceFetch);
    const QString path =
        TablePath::Page(action, ItemsPerPage, page, SortingAsc, CurrentSortingColumn, GetFiltersAPIParameters());
    const int callId = ++latestAPICallCount;
    Task task = [&]() -> Task {
        switch (kind) {
        case ListKind::Users:
            return TableReplies::Run<OrgUsersDataResult>(this, path, callId, page,
                                                         QStringLiteral("Error fetching list of users"));
        case ListKind::Admins:
            return TableReplies::Run<OrgAdminsDataResult>(this, path, callId, page,
                                                          QStringLiteral("Error fetching list of trainers"));
        case ListKind::Groups: break;
        }
        return TableReplies::Run<OrgGroupsDataResult>(this, path, callId, page,
                                                      QStringLiteral("Error fetching list of groups"));
    }();
    if (dataManager) dataManager->RunTask(std::move(task));
    else StartTask(std::move(task));
}
