/*
 * Hands scene names on to the SceneManager. The training button writes its mode to the store
 * before it asks for the scene; without a store the scene is requested all the same.
 */
#include "core/session/SceneLoader.h"

#include "core/SceneNames.h"
#include "core/data/DataManager.h"
#include "engine/core/SceneManager.h"

void SceneLoader::LoadScene(const QString& sceneName) { SceneManager::Get().LoadScene(sceneName); }

void SceneLoader::LoadEndUserDashScene() { SceneManager::Get().LoadScene(SceneNames::EndUserDashboardButton); }

void SceneLoader::LoadTrainingScene()
{
    if (DataManager* data = DataManager::Instance()) data->TrainingSceneType = TrainingSceneType::Training;
    SceneManager::Get().LoadScene(SceneNames::Training);
}
