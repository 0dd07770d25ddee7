#pragma once
// The referred users' pages, cut on the device from the one loaded network: baseline-only
// users left out, the search as typed (any case, anywhere in "first last"), the milestone
// filter (listed in the shared milestone and holding one with its Id and Value), pages
// rounded up. Linear in the users: the filter's users are hashed. Also a user's milestones in
// the panel's order and a user's activity bucket.
#include "records/CoachRecords.h"

#include <QDate>

#include <optional>
#include <vector>

namespace CoachUserPages {
struct Page {
    int total = 0;  // users matching
    int pages = 0;
    std::vector<const CoachUser*> users;  // this page's, into the list given
};
Page Cut(const std::vector<CoachUser>& users, const QString& search, const CoachMilestone* filter, int page,
         int perPage);
// Newest first; a date that does not parse counts as the earliest; ties keep their order.
std::vector<CoachUserMilestone> Newest(const std::vector<CoachUserMilestone>& milestones);
// 0 no date, 1 within 7 days of today, 2 within 14, 3 within 30, 4 older.
int ActivityBucket(const QString& lastSessionDate, const QDate& today = QDate::currentDate());
// The user's first own milestone of the filter's Id and Value.
const CoachUserMilestone* FirstMatching(const CoachUser& user, const CoachMilestone& filter);
// Today as the store sees it.
QDate Today();
// The relative date of a service date text, as of Today(); empty when it does not parse.
QString RelativeDate(const QString& serviceDate);
}
