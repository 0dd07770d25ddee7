#pragma once
// The token record of sign-in, token refresh, impersonation and deep links. Dates are
// service date texts.
#include "records/Envelopes.h"

#include <optional>

struct AuthData {
    QString access_token;
    QString token_type;
    int expires_in = 0;  // seconds, as the service states it
    QString refresh_token;
    QString session_id;
    QString user_id;
    QString org_key;
    QString role;  // END_USER, ORG_ADMIN, ORG_SUADMIN or SUADMIN
    QString issued;
    QString expires;
    QString last_login;
    QString last_impersonated_date;
    APP_FIELDS(access_token, token_type, expires_in, refresh_token, session_id, user_id, org_key, role, issued, expires,
               last_login, last_impersonated_date)
};

// The token endpoint's field names; sign-in sends them as form fields, never as this JSON.
struct PostAuthenticate {
    QString UserName;
    QString Password;
    APP_FIELDS(UserName, Password)
};

struct AuthDataResponse : ServiceReply<std::optional<AuthData>> {};

APP_JSON_DECLARE(AuthData, PostAuthenticate, AuthDataResponse)
