#pragma once
// What a member row's buttons do, for the column cells and the pooled rows alike: open the
// member's dashboard with the section to come back to, and resend or delete an invitation
// behind the table's confirmation, with the row's loader while the call runs and the
// table's current page fetched again after a success.
#include "core/tables/Table.h"
#include "engine/core/Task.h"
#include "records/DashboardPages.h"
#include "records/OrgRecords.h"
#include "ui/popups/PopupConfirm.h"

#include <QPointer>
#include <QString>

#include <functional>

namespace MemberRowActions {
inline const QString ResendFailedText = QStringLiteral("The invitation could not be resent");
inline const QString ResentText = QStringLiteral("The invitation has been resent");
inline const QString DeleteFailedText = QStringLiteral("The invitation could not be deleted");
inline const QString DeletedText = QStringLiteral("The invitation has been deleted");
inline const QString DashboardFailedText = QStringLiteral("The dashboard could not be opened");

enum class InviteCall { Resend, Delete };

// Opens the member's dashboard; `busy(true)` shows the blocker and loader, `busy(false)` gives
// the page back when the dashboard cannot open (with a toast saying so). `owner` ends it.
void OpenDashboard(const QObject* owner, const QString& userInstance, OrgDashboardOrgSectionPage section,
                   std::function<void(bool busy)> busy);
// Asks before the call; on continue `start` runs (it starts Run as a task of the row's owner).
// `invitee` is "user" or "trainer" in the delete's wording.
void Confirm(PopupConfirm* confirm, InviteCall call, const OrgUser& data, const QString& invitee,
             const QObject* owner, std::function<void()> start);
// The call itself: the loader shown while it runs, the toast after, the refetch on success.
Task Run(InviteCall call, QString invitation, std::function<void(bool shown)> loader, QPointer<Table> table);
}
