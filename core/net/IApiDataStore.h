#pragma once
// What the request runner reads of the session data store: where the service is, the bearer
// token and the sign-in count. DataManager implements it; it lives for the whole run.
#include <QString>

class IApiDataStore {
public:
    virtual ~IApiDataStore() = default;
    virtual QString GetWebserviceURL() const = 0;  // ConfigData.WebserviceURL
    virtual QString GetBaseRequest() const = 0;    // ConfigData.BaseRequest
    virtual QString GetAccessToken() const = 0;    // empty while signed out
    virtual int GetLoginCount() const = 0;         // bumped by every start of the login scene
};
