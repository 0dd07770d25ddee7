/*
 * Turns the loaded list of referred users into what the table and its rows show, keeping no state
 * between calls. Cut() narrows the list first and pages the result afterwards, so its totals count
 * matches rather than loaded users. It shares FirstMatching() with the rows, which makes the
 * filter and the date shown in a row agree on the same milestone. Dates arrive as text, and each
 * reader here has a fixed answer for one that cannot be read.
 */
#include "admin/coach/CoachUserPages.h"

#include "admin/AdminStore.h"
#include "core/Extensions.h"
#include "core/tables/MilestoneText.h"

#include <QSet>

#include <algorithm>

namespace CoachUserPages {
QDate Today()
{
    return AdminStorePort::Get().Now().date();
}

QString RelativeDate(const QString& serviceDate)
{
    // An unreadable date says nothing rather than the minimum date's year 1.
    QDateTime date;
    if (!Extensions::TryToDateTime(serviceDate, date)) return {};
    return MilestoneText::FormatDate(date, Today());
}

const CoachUserMilestone* FirstMatching(const CoachUser& user, const CoachMilestone& filter)
{
    for (const CoachUserMilestone& m : user.Milestones)
        if (m.Id == filter.Id && m.Value == filter.Value) return &m;
    return nullptr;
}

// Pages count from 1. With 23 matches at 10 a page, pages is (23 + 9) / 10 = 3, and page 3 covers
// indexes 20 to 22. The result points into `users`, so that vector must stay unchanged while the
// page is in use.
Page Cut(const std::vector<CoachUser>& users, const QString& search, const CoachMilestone* filter, int page,
         int perPage)
{
    QSet<QString> listed;
    if (filter) {
        listed.reserve(qsizetype(filter->Users.size()));
        for (const CoachMilestoneUser& u : filter->Users) listed.insert(u.Instance);
    }
    const QString needle = search.toLower();
    std::vector<const CoachUser*> kept;
    kept.reserve(users.size());
    QString name;
    for (const CoachUser& u : users) {
        if (u.Baseline) continue;
        if (!needle.isEmpty()) {
            name.clear();
            name.append(u.FirstName).append(QLatin1Char(' ')).append(u.LastName);
            if (!name.contains(needle, Qt::CaseInsensitive)) continue;
        }
        // Both tests must hold: being listed in the shared milestone is not enough if the user's
        // own list lacks the same Id and Value.
        if (filter && (!listed.contains(u.Instance) || !FirstMatching(u, *filter))) continue;
        kept.push_back(&u);
    }
    Page result;
    result.total = int(kept.size());
    if (perPage < 1) perPage = 1;
    result.pages = (result.total + perPage - 1) / perPage;
    // Page 0 or less gives an empty range, and so does a page past the end, where `from` is not
    // below `to`.
    const qsizetype from = qsizetype(std::max(0, page - 1)) * perPage;
    const qsizetype to = std::min<qsizetype>(qsizetype(std::max(0, page)) * perPage, result.total);
    for (qsizetype i = from; i < to; ++i) result.users.push_back(kept[std::size_t(i)]);
    return result;
}

std::vector<CoachUserMilestone> Newest(const std::vector<CoachUserMilestone>& milestones)
{
    // An unparsable date reads as the minimum date, so it sorts last.
    std::vector<std::pair<QDateTime, const CoachUserMilestone*>> dated;
    dated.reserve(milestones.size());
    for (const CoachUserMilestone& m : milestones) dated.emplace_back(MilestoneText::ParseDate(m.Date), &m);
    std::stable_sort(dated.begin(), dated.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<CoachUserMilestone> sorted;
    sorted.reserve(dated.size());
    for (const auto& entry : dated) sorted.push_back(*entry.second);
    return sorted;
}

// Whole days are compared and each limit is inclusive: 7 days ago gives 1, 8 gives 2, 31 gives 4.
// A date after today also gives 1.
int ActivityBucket(const QString& lastSessionDate, const QDate& today)
{
    QDateTime date;
    if (!Extensions::TryToDateTime(lastSessionDate, date)) return 0;
    const QDate day = date.date();
    if (day >= today.addDays(-7)) return 1;
    if (day >= today.addDays(-14)) return 2;
    if (day >= today.addDays(-30)) return 3;
    return 4;
}
}
