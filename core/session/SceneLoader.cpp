#include "core/session/SceneLoader.h"

#include "core/data/DataManager.h"
#include "engine/core/SceneManager.h"

void SceneLoader::LoadScene(const QString& sceneName) { SceneManager::Get().LoadScene(sceneName); }

void SceneLoader::LoadEndUserDashScene()
{
    SceneManager::Get().LoadScene(QStringLiteral("Scenes/UI/EndUserDashBoardScene"));
}

void SceneLoader::LoadTrainingScene()
{
    if (DataManager* data = DataManager::Instance()) data->TrainingSceneType = TrainingSceneType::Training;
    SceneManager::Get().LoadScene(QStringLiteral("Scenes/TrainingScene"));
}
