#include "dashboards/SignedInUser.h"

#include "core/data/DataManager.h"

QString SignedInUser::RoleTitle(const QString& role)
{
    if (role == QLatin1String("END_USER")) return QStringLiteral("Trainee");
    if (role == QLatin1String("ORG_ADMIN")) return QStringLiteral("Trainer");
    if (role == QLatin1String("ORG_SUADMIN")) return QStringLiteral("Organisation owner");
    if (role == QLatin1String("SUADMIN")) return QStringLiteral("Super administrator");
    return role.isEmpty() ? QStringLiteral("Unknown role") : role;
}

SignedInUser SignedInUser::FromDataManager()
{
    SignedInUser user;
    DataManager* data = DataManager::Instance();
    if (!data) return user;
    if (data->UserAuthData) user.role = data->UserAuthData->role;
    user.roleTitle = RoleTitle(user.role);
    user.impersonating = !data->ImpersonatingUser.isEmpty();
    if (data->AllUserInfo && data->AllUserInfo->Data) {
        const UserInfo& info = *data->AllUserInfo->Data;
        user.name = (info.sFirstName + " " + info.sLastName).trimmed();
        user.email = info.sEmail;
        user.organisation = info.sOrgName;
    }
    if (data->OrganizationInfo && data->OrganizationInfo->OrgDetails &&
        !data->OrganizationInfo->OrgDetails->OrgName.isEmpty())
        user.organisation = data->OrganizationInfo->OrgDetails->OrgName;
    if (user.name.isEmpty()) user.name = user.email.isEmpty() ? QStringLiteral("Signed-in user") : user.email;
    for (const QString& part : user.name.split(' ', Qt::SkipEmptyParts))
        if (user.initials.size() < 2) user.initials += part.front().toUpper();
    return user;
}
