#pragma once
// The login folder's port onto DataManager: each call asks for the running store, so the
// adapter can be installed before the store exists and answers as an empty store once it is
// gone (the program quits).
#include "login/LoginStore.h"

class DataManagerLoginStore final : public LoginStore {
public:
    IApiDataStore* Api() override;
    void RunTask(Task task) override;
    void BeginLoginVisit() override;
    bool IsOffline() const override;
    bool IsLocal() const override;
    QString WebserviceURL() const override;
    QString AppVersion() const override;
    void SetPasswordDigest(const QString& digest) override;
    std::optional<AuthData> UserAuthData() const override;
    void SetAuthUserData(const AuthData& record) override;
    QString UserLanguage() const override;
    void ShowNewFeatures() override;
    void LoadSceneAsync(const QString& scene, std::function<void(Action allowActivation)> callback) override;
    Task GetLoginOrgInfo(Action callback) override;
    Task FetchUserData(bool loadEndUserData, Action callback) override;
    void AbandonSignIn() override;
};
