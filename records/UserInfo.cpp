#include "records/UserInfo.h"

void UserInfo::Copy(const UserInfo& user)
{
    // Member-wise in declaration order, which is the wire order.
    if (this != &user) *this = user;
}

APP_JSON_DEFINE(OrgVXP, SubAccountData, SubAccountInfo, UserInfo, AllUserInfo)
