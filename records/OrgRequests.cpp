/*
 * Defines the JSON mappings for the request bodies and the member-creation reply; the list names
 * the same types as the header's declaration.
 */
#include "records/OrgRequests.h"

APP_JSON_DEFINE(PutCreateUser, PostInviteUser, PutUpdateEndUser, PutAdminInfo, PutUpdateUserStatus,
                PutAssignUsersToTrainer, PutAssignUsersToGroup, PutGroupInfo, PutOrgInfo, PutUserInfo, InvoiceAddress,
                PutUpdateAddresses, PostTransferOrgUsersUser, PutTransferOrgUsersData, UpdatePassword, PostExportData,
                PutUserRenderingSettings, CreatedUserDataData, CreatedUserData)
