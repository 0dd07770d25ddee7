/*
 * Fills the shared user list from the store's users and turns that list into a report document.
 * FetchData either shows the demo users or starts Load, which waits for the reply, narrows it with
 * Picked and hands it to RenderSelectedUsers. The counter _request ties them together: a reply
 * whose number is no longer the latest is dropped. ReportDocument reads RenderedUsers, so a report
 * follows the list's current sort.
 */
#include "stats/StatsListCard.h"

#include "core/net/APIUtils.h"
#include "engine/core/Task.h"
#include "records/ReportRecords.h"
#include "stats/StatsDataStore.h"
#include "stats/StatsFilters.h"
#include "stats/StatsUsers.h"

#include <QLocale>
#include <QSet>

namespace {
QString Today() { return QLocale().toString(StatsDataStorePort::Get().Now().date(), QStringLiteral("MMMM dd, yyyy")); }
}

StatsListCard::StatsListCard(Kind k, StatsGraphView built, StatsFilters* filters, StatsUsers* userFilters)
    : StatsGraph(std::move(built), filters, userFilters),
      kind(k)
{}

std::vector<StatsGraph::SelectedUser> StatsListCard::DemoUsers()
{
    // The values follow SelectedUser's field order: id, first name, last name, baseline,
    // improvement.
    return {{"0", "Jordan", "Blake", 3.2f, 23.2f}, {"1", "Casey", "Morgan", 2.4f, 12.5f},
            {"2", "Avery", "Quinn", 4.1f, 41.0f}, {"3", "Taylor", "Reese", 1.8f, -6.4f},
            {"4", "Riley", "Harper", 2.9f, 17.9f}};
}

std::vector<StatsGraph::SelectedUser> StatsListCard::Picked(const std::vector<GetUsersInGroupUser>& all,
                                                            const QString& appliedUsersPart)
{
    const QString prefix = QStringLiteral("&Users=");
    QSet<QString> ids;
    // "&Users=7,9" gives the ids 7 and 9. "&Users=all", an empty list or other text leaves the set
    // empty, which the loop below reads as no restriction.
    if (appliedUsersPart.startsWith(prefix) && appliedUsersPart != prefix + "all")
        for (const QString& id : appliedUsersPart.mid(prefix.size()).split(',', Qt::SkipEmptyParts)) ids.insert(id);
    std::vector<SelectedUser> out;
    for (const GetUsersInGroupUser& u : all) {
        // The entry with the id "all" stands for a choice, not a person, so it is left out even
        // when nothing is restricted.
        if (u.sVXoUserId == QLatin1String("all") || (!ids.isEmpty() && !ids.contains(u.sVXoUserId))) continue;
        bool ok = false;
        // Text that is no number, including an empty one, counts as 0, so the user is still
        // listed.
        const float baseline = u.fFinalBaseline.trimmed().toFloat(&ok);
        out.push_back({u.sVXoUserId, u.FirstName, u.LastName, ok ? baseline : 0.0f, 0.0f});
    }
    return out;
}

void StatsListCard::FetchData(bool useFakeData)
{
    // Raised for demo data too, so a load still under way can't replace the demo list when its
    // reply arrives.
    const quint64 request = ++_request;
    if (useFakeData) {
        // A load that is overtaken returns without hiding the loader, so it is hidden here.
        if (view.LoadingObject) view.LoadingObject->hide();
        RenderSelectedUsers(DemoUsers());
        return;
    }
    StartTask(Load(request));
}

Task StatsListCard::Load(quint64 request)
{
    if (view.LoadingObject) view.LoadingObject->show();
    const ApiResult<GetUsersInGroup> reply =
        co_await APIUtils::Get<GetUsersInGroup>(QStringLiteral("stats/GetUsersInGroup"), CallOptions().OnStore());
    // A later fetch (another apply) shows its own list.
    if (request != _request) co_return;
    if (view.LoadingObject) view.LoadingObject->hide();
    // A failed reply leaves the previous list standing.
    if (!reply || !reply.Value().IsSuccess()) co_return;
    // The applied users are read after the wait, so the list follows the choice in force when the
    // reply arrives.
    RenderSelectedUsers(Picked(reply.Value().Data, UserFilters ? UserFilters->GetAppliedUsersForAPI() : QString()));
}

QString StatsListCard::ReportDocument() const
{
    const QString name = StatsDataStorePort::Get().SignedInName();
    switch (kind) {
    case Kind::Progression: {
        ReportProgressionWidgetDataTemplate doc;
        doc.template_.name = ReportNames::Progression;
        doc.data = {name, Today(), Filters ? Filters->GetTimeFilterString() : QStringLiteral(""), {1}, {}};
        for (const SelectedUser& u : RenderedUsers) doc.data.sessions.push_back({u.FirstName + " " + u.LastName, {u.CurrentBaseline}});
        return QString::fromStdString(ToJsonText(doc));
    }
    case Kind::Baselines: {
        ReportBaselineWidgetDataTemplate doc;
        doc.template_.name = ReportNames::Baseline;
        doc.data.name = name;
        doc.data.date = Today();
        doc.data.filter = QStringLiteral("");
        doc.data.averageSelectedUsers.name = QStringLiteral("");
        doc.data.orgData.name = view.OrgDataTitle ? view.OrgDataTitle->Text() : QStringLiteral("");
        float sum = 0;
        for (const SelectedUser& u : RenderedUsers) {
            doc.data.sessions.push_back({u.FirstName + " " + u.LastName, 0, u.CurrentBaseline});
            sum += u.CurrentBaseline;
        }
        // Baselines of 2 and 4 give an average of 3. The check avoids dividing by zero for an
        // empty list.
        if (!RenderedUsers.empty()) doc.data.averageSelectedUsers.cb = sum / float(RenderedUsers.size());
        return QString::fromStdString(ToJsonText(doc));
    }
    case Kind::Improvement: {
        ReportImprovementWidgetDataTemplate doc;
        doc.template_.name = ReportNames::Improvement;
        doc.data = {name, Today(), QStringLiteral(""), {}};
        for (const SelectedUser& u : RenderedUsers) doc.data.sessions.push_back({u.FirstName + " " + u.LastName, u.Improvement});
        return QString::fromStdString(ToJsonText(doc));
    }
    }
    return {};
}

void StatsListCard::DownloadGraph()
{
    // Indexed by the value of kind, so the names must stay in the order in which Kind declares
    // them.
    static const char* const names[] = {"Progression", "Baselines", "Improvement"};
    GenerateGraph(ReportDocument(), QString::fromLatin1(names[int(kind)]));
}
