/*
 * Signs the trainee out from the recorder's success callback alone; the failure callback shows a
 * toast for 5 s and does nothing else.
 */
#include "training/submission/KeepSessionAndSignOut.h"

#include "core/net/ApiHooks.h"
#include "core/session/LogoutHelper.h"
#include "engine/core/Time.h"
#include "training/recording/RecordedDataManager.h"

void SessionKeeping::SignOutToLogin()
{
    // The training scene may have left the clock paused.
    Time::SetTimeScale(1);
    LogoutHelper::Logout();
}

void SessionKeeping::KeepSessionAndSignOut(RecordedDataManager* recorder)
{
    // Without a recorder nothing happens: no toast and no sign-out.
    if (!recorder) return;
    recorder->CacheSession([] { SignOutToLogin(); },
                           [] { ApiHooks::ShowToast(ToastLevel::ERROR, QString::fromUtf8(NotKeptText), 5.0f); });
}
