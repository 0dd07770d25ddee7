#include "app/AppScenes.h"
#include "core/SceneNames.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineFixture.h"

class AppScenesTest : public EngineFixture {};

// Every scene the program can load has its factory from app/, not only from a test fixture:
// the scene button's name of the trainee dashboard was once registered by a fixture alone.
TEST_F(AppScenesTest, EveryLoadableSceneIsRegistered)
{
    ASSERT_FALSE(SceneManager::Get().HasScene(SceneNames::Login));
    RegisterScenes();
    for (const QString& name : SceneNames::All) EXPECT_TRUE(SceneManager::Get().HasScene(name)) << name.toStdString();
}
