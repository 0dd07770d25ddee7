/*
 * Looks up the video cache and the player afresh on each call and hands them out as QPointers,
 * null when there is none.
 */
#include "session/questions/DataManagerQuestionMediaStore.h"

#include "core/data/DataManager.h"
#include "core/media/DownloadCDNProtectedFile.h"
#include "core/media/StreamVideo.h"

#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"

QPointer<DownloadCDNProtectedFile> DataManagerQuestionMediaStore::Cache()
{
    const DataManager* data = DataManager::Instance();
    return data ? data->CDNWrapper : QPointer<DownloadCDNProtectedFile>();
}

QPointer<StreamVideo> DataManagerQuestionMediaStore::Player()
{
    Scene* scene = SceneManager::Get().ActiveScene();
    if (!scene || !scene->View()) return {};
    // The first widget in findChildren order that carries a StreamVideo wins, so a second player
    // in the scene is never reached.
    for (QWidget* w : scene->View()->findChildren<QWidget*>())
        if (auto* player = Engine::GetComponent<StreamVideo>(w)) return player;
    return {};
}
