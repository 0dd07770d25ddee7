/*
 * Chains a background scene load to an impersonating fetch, both run by the store, so neither
 * depends on the table that asked. The fetch receives the scene's activation callback; if the
 * impersonation fails, the pending load is cancelled before the caller hears of it.
 */
#include "core/tables/MemberDashboard.h"

#include "core/SceneNames.h"
#include "core/data/DataManager.h"
#include "engine/core/WhileAlive.h"

#include <memory>

bool MemberDashboard::Open(const QString& userInstance, std::function<void(DataManager&)> prepare,
                           std::function<void()> failed)
{
    DataManager* d = DataManager::Instance();
    if (!d || d->IsSceneLoading()) return false;
    // Shared with the callback, which may outlive this call and would otherwise write to a dead
    // local.
    auto started = std::make_shared<bool>(false);
    d->LoadSceneAsync(SceneNames::EndUserDashboard,
                      WhileAlive(d, [d, started, userInstance, prepare, failed](DataManager::Action allow) {
                          *started = true;
                          if (prepare) prepare(*d);
                          d->RunTask(d->FetchUserData(true, allow, userInstance, WhileAlive(d, [d, failed] {
                                                          d->CancelSceneLoad();
                                                          if (failed) failed();
                                                      })));
                      }));
    // The loader calls back at once or, when the scene cannot load, never.
    if (!*started && failed) failed();
    // True means the request was taken up, even when failed has already run.
    return true;
}
