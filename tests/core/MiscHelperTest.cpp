/*
 * The component search must also reach hidden objects and return its finds in a fixed order. One
 * test passes the roots itself, the other lets the search use the active scene; both collect the
 * tags of the found components and compare them as an ordered list.
 */
#include "core/MiscHelper.h"

#include "engine/core/EngineObject.h"
#include "tests/support/EngineFixture.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {
class Player : public Behaviour {
public:
    explicit Player(QString name) : tag(std::move(name)) {}
    QString tag;
};
class Other : public Behaviour {};

TEST(MiscHelperTest, FindsComponentsOnHiddenObjectsRootByRootDepthFirst)
{
    auto rootA = std::make_unique<EngineObject>("A");
    auto rootB = std::make_unique<EngineObject>("B");
    auto* child = new EngineObject("A1", rootA.get());
    auto* grandChild = new EngineObject("A1a", child);
    auto* sibling = new EngineObject("A2", rootA.get());
    // Components are added out of tree order, so the expected A, A1a, A2, B can only come from
    // walking the tree.
    Engine::AddComponent<Player>(grandChild, "A1a");
    Engine::AddComponent<Player>(rootA.get(), "A");
    Engine::AddComponent<Other>(sibling);
    Engine::AddComponent<Player>(sibling, "A2");
    Engine::AddComponent<Player>(rootB.get(), "B");
    // Hiding the parent also affects the grandchild below it, whose component must still be found.
    Engine::SetActive(child, false);

    // The null root in the middle is skipped, and the search goes on to the next one.
    const auto found = MiscHelper::FindObjectsOfTypeIncludingDisabled<Player>({rootA.get(), nullptr, rootB.get()});
    QStringList tags;
    for (Player* p : found) tags << p->tag;
    EXPECT_EQ(tags, (QStringList{"A", "A1a", "A2", "B"}));
    EXPECT_TRUE(MiscHelper::FindObjectsOfTypeIncludingDisabled<Player>({}).empty());
}

class MiscHelperSceneTest : public EngineFixture {};

TEST_F(MiscHelperSceneTest, SearchesTheActiveSceneIncludingHiddenWidgets)
{
    auto* hiddenPanel = new QWidget(CurrentScene().View());
    Engine::SetActive(hiddenPanel, false);
    Engine::AddComponent<Player>(hiddenPanel, "panel");
    // Although added last, this one is expected first: objects under the scene's Root come before
    // the widgets under its View.
    Engine::AddComponent<Player>(new EngineObject("manager", CurrentScene().Root()), "manager");
    QStringList tags;
    for (Player* p : MiscHelper::FindObjectsOfTypeIncludingDisabled<Player>()) tags << p->tag;
    EXPECT_EQ(tags, (QStringList{"manager", "panel"}));
}
}  // namespace
