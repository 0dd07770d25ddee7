/*
 * Attaching the component hides the label held in VersionText and gives it a text that starts with
 * "Version "; without a label, the host stays shown.
 */
#include "core/AppVersion.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/Label.h"
#include "tests/support/EngineFixture.h"

namespace {
class AppVersionTest : public EngineFixture {};
}

TEST_F(AppVersionTest, HidesItsLabelWhenCreated)
{
    auto* label = new Label("x", CurrentScene().View());
    auto* version = new AppVersion();
    // VersionText is set before AttachComponent because the checks that follow run without a frame
    // step in between.
    version->VersionText = label;
    Engine::AttachComponent(label->parentWidget(), version);
    EXPECT_FALSE(Engine::ActiveSelf(label));
    EXPECT_TRUE(label->Text().startsWith("Version "));

    auto* alone = new AppVersion();  // no label: nothing to hide, nothing breaks
    Engine::AttachComponent(CurrentScene().View(), alone);
    EXPECT_TRUE(alone->VersionText.isNull());
    EXPECT_TRUE(Engine::ActiveSelf(CurrentScene().View())) << "its host stays shown";
    EXPECT_FALSE(Engine::ActiveSelf(label));
}
