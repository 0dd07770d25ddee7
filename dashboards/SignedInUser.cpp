/*
 * Gathers the signed-in user into one plain value from separate reads of the store: the sign-in
 * data for the role, then the profile, then the organisation record. The reads that return an
 * optional may be empty, and the steps run in order because later ones override or fill in what
 * earlier ones left.
 */
#include "dashboards/SignedInUser.h"

#include "dashboards/DashboardStore.h"

// The match is exact and case-sensitive; a role not listed here is shown under its own name.
QString SignedInUser::RoleTitle(const QString& role)
{
    if (role == QLatin1String("END_USER")) return QStringLiteral("Trainee");
    if (role == QLatin1String("ORG_ADMIN")) return QStringLiteral("Trainer");
    if (role == QLatin1String("ORG_SUADMIN")) return QStringLiteral("Organisation owner");
    if (role == QLatin1String("SUADMIN")) return QStringLiteral("Super administrator");
    return role.isEmpty() ? QStringLiteral("Unknown role") : role;
}

SignedInUser SignedInUser::From(const DashboardStore& store)
{
    SignedInUser user;
    if (const std::optional<AuthData> auth = store.UserAuthData()) user.role = auth->role;
    user.roleTitle = RoleTitle(user.role);
    user.impersonating = store.IsImpersonating();
    if (const std::optional<UserInfo> info = store.Profile()) {
        user.name = (info->sFirstName + " " + info->sLastName).trimmed();
        user.email = info->sEmail;
        user.organisation = info->sOrgName;
    }
    const std::optional<OrgInfoData> org = store.OrganizationInfo();
    // The organisation's own record wins over the name in the profile, but only when it has one.
    if (org && org->OrgDetails && !org->OrgDetails->OrgName.isEmpty()) user.organisation = org->OrgDetails->OrgName;
    // This has to come before the initials, which are then taken from the e-mail: one word, so one
    // letter.
    if (user.name.isEmpty()) user.name = user.email;
    // The first two words give the initials, so "anna maria berg" becomes "AM". Skipping empty
    // parts keeps front() valid when the name holds double spaces.
    for (const QString& part : user.name.split(' ', Qt::SkipEmptyParts))
        if (user.initials.size() < 2) user.initials += part.front().toUpper();
    // Without a profile (its read failed) no name is known: no initials are made up from the
    // placeholder.
    if (user.name.isEmpty()) {
        user.name = QStringLiteral("Signed-in user");
        user.initials = QStringLiteral("\u2014");
    }
    return user;
}
