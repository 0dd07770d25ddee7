#include "training/submission/KeepSessionAndSignOut.h"

#include "core/data/DataManager.h"
#include "core/net/ApiHooks.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "training/recording/RecordedDataManager.h"

void SessionKeeping::SignOutToLogin()
{
    if (DataManager* store = DataManager::Instance()) {
        store->PreviousEnduserDashPage = EnduserDashboardPage::Home;
        store->PreviousOrgDashPage = OrgDashboardPage::Home;
        store->AdminUserAuthData.reset();
        store->AdminUserInfo.reset();
        store->Logout(false);
    }
    Time::SetTimeScale(1);
    SceneManager::Get().LoadScene(QStringLiteral("LoginScene"));
}

void SessionKeeping::KeepSessionAndSignOut(RecordedDataManager* recorder)
{
    if (!recorder) return;
    recorder->CacheSession([] { SignOutToLogin(); },
                           [] { ApiHooks::ShowToast(ToastLevel::ERROR, QString::fromUtf8(NotKeptText), 5.0f); });
}
