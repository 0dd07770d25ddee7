/*
 * Fetches the organisation's statistics and spreads one reply over the ring, the stat cards and
 * the milestone list. Attach joins the built widgets with their components, Start runs the first
 * refresh, and each refresh goes from the loader through Fetch to either Show or an error text.
 * Clicks on the count buttons and on some cards end in GoToUserTableWithFilters, which selects the
 * users table with a matching filter. A running refresh number keeps an outdated failure from
 * covering a newer request.
 */
#include "dashboards/orghome/OrganizationHomeStats.h"

#include "core/net/APIUtils.h"
#include "core/tables/MilestoneText.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/RichText.h"

OrganizationHomeStats::OrganizationHomeStats(OrganizationHomeStatsView built) : view(std::move(built)) {}

// The view's widgets must already exist, since their parents are looked up here. Tooltips are
// added before the view is moved away, and Torus and Milestones are set before returning because
// Show uses both without a check.
OrganizationHomeStats* OrganizationHomeStats::Attach(QWidget* host, OrganizationHomeStatsView built)
{
    for (OrgStatCardView& card : built.OrgStatCards) card.tooltip = Engine::AddComponent<TooltipHoverItem>(card.tooltipMark);
    auto* stats = new OrganizationHomeStats(std::move(built));
    Engine::AttachComponent(host, stats);
    stats->Torus = Engine::AddComponent<OrgHomeTorus>(stats->view.torus.Torus->parentWidget(), stats->view.torus);
    stats->Milestones = Engine::AddComponent<OrgHomeMilestones>(stats->view.milestones.SubRowList->parentWidget(),
                                                                stats->view.milestones);
    return stats;
}

void OrganizationHomeStats::Start() { RefreshDashboard(); }

void OrganizationHomeStats::RefreshDashboard()
{
    ShowLoading(true);
    StartTask(Fetch());
    // A refresh replaces the actions the previous one bound.
    const std::pair<Button*, const char*> buckets[] = {{view.PendingUsers, "0"},
                                                       {view.ActiveUsers, "1"},
                                                       {view.RecentlyActiveUsers, "2"},
                                                       {view.RecentlyInactiveUsers, "3"},
                                                       {view.InactiveUsers, "4"}};
    // The old listeners go first, or after three refreshes one click would open the table three
    // times. The key is captured by value because the loop's variables are gone by the time of a
    // click.
    for (const auto& [button, value] : buckets) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(this, [this, key = QString::fromLatin1(value)] {
            GoToUserTableWithFilter(QStringLiteral("LastSessionDate"), {key});
        });
    }
}

Task OrganizationHomeStats::Fetch()
{
    // Each call remembers its own number. If request 1 fails after request 2 has started, 1
    // differs from the counter's 2, so the failure stays silent and the loader keeps running for
    // request 2.
    const int refresh = ++_refreshes;
    const ApiResult<GetOrgStatsResponse> reply = co_await APIUtils::Get<GetOrgStatsResponse>(QStringLiteral("admin/GetOrgStats"));
    if (reply.IsDropped()) co_return;
    // Replies draw in the order they arrive; a failure only speaks when no newer refresh runs.
    if (!reply || !reply.Value().Data) {
        if (refresh == _refreshes) ShowLoading(false, ErrorText);
        co_return;
    }
    Show(*reply.Value().Data);
}

// Shows one of loader, content or error. Content needs both no loading and no error, and a call
// without an error text also clears the previous message.
void OrganizationHomeStats::ShowLoading(bool loading, const QString& error)
{
    view.Loader->setVisible(loading);
    view.content->setVisible(!loading && error.isEmpty());
    view.error->SetText(error);
    view.error->setVisible(!error.isEmpty());
}

// Matches parts of the label without regard to case, and the first match wins: a label with both
// "last 30 days" and "external" filters by session date only. No match gives no filter, which
// makes the card unclickable.
std::optional<OrgTableFilters> OrganizationHomeStats::CardFilters(const QString& label)
{
    const QString l = label.toLower();
    if (l.contains(QLatin1String("last 30 days")))
        return OrgTableFilters{{QStringLiteral("LastSessionDate"), {"1", "2", "3"}}};
    if (l.contains(QLatin1String("organization paid user")))
        return OrgTableFilters{{QStringLiteral("IsB2B2C"), {"0"}}, {QStringLiteral("Status"), {"0"}}};
    if (l.contains(QLatin1String("independent billing user")))
        return OrgTableFilters{{QStringLiteral("IsB2B2C"), {"1"}}, {QStringLiteral("Status"), {"0"}}};
    if (l.contains(QLatin1String("external")) || l.contains(QLatin1String("remote")))
        return OrgTableFilters{{QStringLiteral("UserType"), {"external"}}, {QStringLiteral("Status"), {"0"}}};
    return std::nullopt;
}

// Builds one row per milestone in the given order. The flag for the dashboard button depends on
// the milestone's id and so is the same for all its users.
std::vector<OrgHomeMilestones::Row> OrganizationHomeStats::MilestoneRows(const std::vector<CoachMilestone>& milestones)
{
    std::vector<OrgHomeMilestones::Row> rows;
    rows.reserve(milestones.size());
    for (const CoachMilestone& m : milestones) {
        const bool button = m.Id != QLatin1String("b2b2c_user_decline");
        std::vector<OrgHomeMilestones::SubRow> subRows;
        subRows.reserve(m.Users.size());
        for (const CoachMilestoneUser& u : m.Users)
            subRows.emplace_back(u.FirstName + QLatin1Char(' ') + u.LastName, u.Instance, u.Date, button);
        // A name from the service goes into the sentence as text, never as markup.
        const QString name =
            m.Users.size() == 1 ? RichText::Literal(m.Users.front().FirstName + QLatin1Char(' ') + m.Users.front().LastName) : QString();
        // The name is filled only for a milestone with exactly one user; with none or several the
        // formatter gets an empty one.
        rows.emplace_back(MilestoneText::FormatMilestoneText(m.Id, m.Value, name), std::move(subRows));
    }
    return rows;
}

// Can run again with new data: every slot is either refilled or hidden, so nothing of an earlier
// reply stays visible.
void OrganizationHomeStats::Show(const GetOrgStatsResponseData& data)
{
    Torus->SetTorusData(data.ActiveUsers, data.InactiveUsers, data.RecentlyActiveUsers, data.RecentlyInactiveUsers,
                        data.UsersWithNoSessions);
    for (std::size_t i = 0; i < view.OrgStatCards.size(); ++i) {
        const OrgStatCardView& card = view.OrgStatCards[i];
        // With 4 slots and 2 figures, slots 0 and 1 are filled and 2 and 3 hidden. Figures beyond
        // the last slot are not drawn.
        const bool shown = i < data.OrgStats.size();
        card.card->setVisible(shown);
        if (!shown) continue;
        const OrgStatsList& stat = data.OrgStats[i];
        card.value->SetText(QString::number(stat.Value));
        card.label->SetText(RichText::Literal(stat.Label));
        // The slot may have held another figure before, so its old action is removed even when the
        // new label has no filter.
        card.button->onClick.RemoveAllListeners();
        const std::optional<OrgTableFilters> filters = CardFilters(stat.Label);
        card.button->SetInteractable(filters.has_value());
        if (filters)
            card.button->onClick.AddListener(this, [this, f = *filters] { GoToUserTableWithFilters(f); });
        const QString l = stat.Label.toLower();
        // The tip is chosen by the label's wording; an empty one also hides the mark, so no mark
        // stands without an explanation.
        const QString tip = l.contains(QLatin1String("external user")) ? ExternalTooltip
                            : l.contains(QLatin1String("remote user")) ? RemoteTooltip
                                                                       : QString();
        card.tooltip->Text = tip;
        card.tooltipMark->setVisible(!tip.isEmpty());
    }
    Milestones->InitList(MilestoneRows(data.RecentMilestones));
    // Comes last, so the content is revealed only once ring, cards and milestones hold the new
    // figures.
    ShowLoading(false);
}

void OrganizationHomeStats::GoToUserTableWithFilter(const QString& key, const QStringList& values)
{
    GoToUserTableWithFilters({{key, values}});
}

// The table and its filter are selected before the page is opened. The callback is optional;
// without it the selection is still made.
void OrganizationHomeStats::GoToUserTableWithFilters(const OrgTableFilters& filters)
{
    OrganizationPagesPort::Get().SelectOrgTable(OrgDashboardOrgSectionPage::Enduser, filters, SelectOrgTableOptions{});
    if (OpenOrganizationPage) OpenOrganizationPage();
}
