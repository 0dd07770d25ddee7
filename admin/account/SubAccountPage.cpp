/*
 * Turns the family record of the cached profile into an ordered list of entries and gives each one
 * a row controller. OnEnable starts the build, and each row then receives its number, status and
 * data together with the one loader and blocker of the page.
 */
#include "admin/account/SubAccountPage.h"

#include "admin/account/AccountStore.h"
#include "engine/core/EngineObject.h"
#include "ui/cursor/PointerCursor.h"

namespace {
struct RowEntry {
    SubAccountStatus status;
    std::optional<SubAccountData> data;
};
}

SubAccountPage::SubAccountPage(SubAccountPageView built) : view(std::move(built)) {}

void SubAccountPage::OnEnable()
{
    if (!_built) Build();
}

void SubAccountPage::Build()
{
    // Set before the profile is read, so a first showing without a profile or family record also
    // counts as built: it gives 0 places and OnEnable does not try again.
    _built = true;
    const std::optional<UserInfo> me = AccountStorePort::Get().Profile();
    const SubAccountInfo family = me && me->SubAccountInfo ? *me->SubAccountInfo : SubAccountInfo();
    std::vector<RowEntry> entries;
    for (const SubAccountData& a : family.Active) entries.push_back({SubAccountStatus::Active, a});
    for (const SubAccountData& p : family.Pending) entries.push_back({SubAccountStatus::Pending, p});
    // A count of zero adds nothing. With 2 active, 1 pending and 3 unassigned the list holds 6
    // entries, numbered 1 to 6 by the i + 1 below.
    for (int i = 0; i < family.UnassignedAccounts; ++i) entries.push_back({SubAccountStatus::Available, std::nullopt});

    const int places = int(entries.size());
    view._summary->SetText(places == 1 ? QStringLiteral("Your Family Pack has 1 place.")
                                       : QStringLiteral("Your Family Pack has %1 places.").arg(places));
    _rows.clear();
    view._subAccountsContainer.Fill(entries, [this](SubAccountView& row, const RowEntry& entry, int i) {
        // A row that already carries a SubAccount is initialised again instead of getting a second
        // controller.
        auto* sub = Engine::GetComponent<SubAccount>(row.root);
        if (!sub) sub = Engine::AddComponent<SubAccount>(row.root, row);
        sub->Init(i + 1, entry.status, entry.data, view._subAccountLoader, view._subAccountBlocker);
        _rows.emplace_back(sub);
    });
    if (PointerCursor* cursors = PointerCursor::Instance())
        for (const QPointer<SubAccount>& row : _rows) cursors->AssignHoverEventsToChildren(row->view.root);
}
