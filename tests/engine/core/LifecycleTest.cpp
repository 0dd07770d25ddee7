/*
 * Checks when the engine calls a component's hooks and in which order. Probe components append
 * each hook call to one shared list, and most tests compare that list with the exact sequence
 * expected. Frames run only when a test steps them, so a comparison made before a step shows what
 * happened inside the engine call itself, and one made after it adds the work of the frame. The
 * list is emptied in SetUp and again inside tests to drop the calls of the preparation.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/EngineObject.h"
#include "tests/support/EngineFixture.h"

#include <QStringList>
#include <QWidget>

namespace {
QStringList calls;

class Probe : public Behaviour {
public:
    explicit Probe(QString name, bool updates = true) : _name(std::move(name)), _updates(updates) {}
    int updates = 0;

protected:
    void Awake() override { calls << _name + ".Awake"; }
    void OnEnable() override { calls << _name + ".OnEnable"; }
    void Start() override { calls << _name + ".Start"; }
    void Update() override
    {
        // Falling back to the base Update makes the probe act like a component that has none of
        // its own, and nothing is counted or recorded.
        if (!_updates) return Behaviour::Update();
        ++updates;
        calls << _name + ".Update";
    }
    void OnDisable() override { calls << _name + ".OnDisable"; }
    void OnDestroy() override { calls << _name + ".OnDestroy"; }

private:
    QString _name;
    bool _updates;
};

class LifecycleTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        calls.clear();
    }
};
}

// Awake and OnEnable run inside AddComponent, one component after the other. Start and Update run
// as passes over the components, so B starts before A gets its first Update.
TEST_F(LifecycleTest, CallsHooksInEngineOrder)
{
    auto* obj = new EngineObject("A", CurrentScene().Root());
    Engine::AddComponent<Probe>(obj, "A");
    Engine::AddComponent<Probe>(obj, "B");
    EXPECT_EQ(calls, QStringList({"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    calls.clear();
    Step();
    EXPECT_EQ(calls, QStringList({"A.Start", "B.Start", "A.Update", "B.Update"}));
    calls.clear();
    Engine::Destroy(obj);
    EXPECT_TRUE(calls.isEmpty()) << "destruction waits for the end of the frame";
    Step();
    // An object queued for destruction still gets the Update of that frame. Then each component
    // goes through OnDisable and OnDestroy before the next one's turn.
    EXPECT_EQ(calls, QStringList({"A.Update", "B.Update", "A.OnDisable", "A.OnDestroy", "B.OnDisable", "B.OnDestroy"}));
}

TEST_F(LifecycleTest, ParentShownAndHiddenEnablesAndDisablesChildren)
{
    auto* parent = new QWidget(CurrentScene().View());
    auto* child = new QWidget(parent);
    auto* probe = Engine::AddComponent<Probe>(child, "C");
    Step();
    calls.clear();

    Engine::SetActive(parent, false);
    EXPECT_EQ(calls, QStringList({"C.OnDisable"}));
    EXPECT_FALSE(Engine::ActiveInHierarchy(child));
    // The child's own flag stays set while its parent is inactive, and this is why activating the
    // parent alone brings the child back below, without a second Awake or Start.
    EXPECT_TRUE(Engine::ActiveSelf(child));
    Step();
    EXPECT_EQ(probe->updates, 1) << "an inactive object gets no Update";

    calls.clear();
    Engine::SetActive(parent, true);
    EXPECT_EQ(calls, QStringList({"C.OnEnable"}));
    Step();
    EXPECT_EQ(probe->updates, 2);
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated)
{
    auto* obj = new EngineObject("Hidden", CurrentScene().Root());
    // The object has to be inactive before the component is added, because on an active one
    // AddComponent would run Awake at once.
    Engine::SetActive(obj, false);
    Engine::AddComponent<Probe>(obj, "H");
    Step();
    EXPECT_TRUE(calls.isEmpty());
    Engine::SetActive(obj, true);
    Step();
    EXPECT_EQ(calls, QStringList({"H.Awake", "H.OnEnable", "H.Start", "H.Update"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwakeButNotEnabled)
{
    auto* obj = new EngineObject("D", CurrentScene().Root());
    auto* p = new Probe("D");
    // Disabling comes before attaching, so the probe is built by hand: AddComponent would have
    // called OnEnable before the test could switch it off.
    p->SetEnabled(false);
    Engine::AttachComponent(obj, p);
    Step();
    EXPECT_EQ(calls, QStringList({"D.Awake"}));
    p->SetEnabled(true);
    Step();
    EXPECT_EQ(calls, QStringList({"D.Awake", "D.OnEnable", "D.Start", "D.Update"}));
}

TEST_F(LifecycleTest, DestroyedObjectIsToldApartByItsHandle)
{
    auto* obj = new EngineObject("W", CurrentScene().Root());
    QPointer<Probe> weak = Engine::AddComponent<Probe>(obj, "W");
    Engine::Destroy(obj);
    // Destroy only queues the object, so the component is still there until the step below.
    // QPointer then turns null because the QObject is deleted.
    EXPECT_TRUE(weak);
    Step();
    EXPECT_FALSE(weak);
}

TEST_F(LifecycleTest, ComponentWithoutUpdateLeavesTheUpdatePass)
{
    auto* obj = new EngineObject("N", CurrentScene().Root());
    Engine::AddComponent<Probe>(obj, "N", false);
    StepFrames(3);
    EXPECT_EQ(calls, QStringList({"N.Awake", "N.OnEnable", "N.Start"}));
}

// The killer was created first, so its Update runs ahead of the probe's and deletes a component
// that the running pass has yet to reach. In the second frame its victim pointer is already null.
TEST_F(LifecycleTest, DestroyingDuringUpdateIsSafe)
{
    class Killer : public Behaviour {
    public:
        QPointer<QObject> victim;

    protected:
        void Update() override { Engine::DestroyImmediate(victim); }
    };
    auto* a = new EngineObject("K", CurrentScene().Root());
    auto* b = new EngineObject("V", CurrentScene().Root());
    auto* killer = Engine::AddComponent<Killer>(a);
    Engine::AddComponent<Probe>(b, "V");
    killer->victim = b;
    Step();
    Step();
    EXPECT_TRUE(calls.contains("V.OnDestroy"));
}

TEST_F(LifecycleTest, QtHidingAParentInAShownWindowAlsoReachesComponents)
{
    QWidget window;
    auto* parent = new QWidget(&window);
    auto* child = new QWidget(parent);
    Engine::AddComponent<Probe>(child, "Q");
    // Qt sends hide and show events to children only within a visible window, so the window is
    // shown first. The expectations follow without a step: the hooks run inside hide() and show().
    window.show();
    calls.clear();
    parent->hide();  // behind the engine's back
    EXPECT_EQ(calls, QStringList({"Q.OnDisable"}));
    calls.clear();
    parent->show();
    EXPECT_EQ(calls, QStringList({"Q.OnEnable"}));
    calls.clear();
    child->setVisible(false);
    EXPECT_EQ(calls, QStringList({"Q.OnDisable"}));
}

TEST_F(LifecycleTest, UpdatesKeepCreationOrderWhenNewComponentsTakeTheRoomOfGoneOnes)
{
    // Components of one kind share memory blocks and a new one may reuse the room of one
    // deleted before: the passes still run in creation order.
    auto* obj = new EngineObject("O", CurrentScene().Root());
    auto* a = Engine::AddComponent<Probe>(obj, "A");
    Engine::AddComponent<Probe>(obj, "B");
    auto* c = Engine::AddComponent<Probe>(obj, "C");
    Step();
    // Deleting A frees room that D may take, and likewise C for E. The expected order stays B, D,
    // E wherever they lie in memory, and both new Starts come before any Update.
    delete a;  // outside a frame
    Engine::AddComponent<Probe>(obj, "D");
    delete c;
    Engine::AddComponent<Probe>(obj, "E");
    calls.clear();
    Step();
    EXPECT_EQ(calls, QStringList({"D.Start", "E.Start", "B.Update", "D.Update", "E.Update"}));
}

// The arrays only add size: one type needs 64-byte alignment and the other is over 4096 bytes.
// Both must get memory that fits from AddComponent and give it back through the normal
// destruction.
TEST_F(LifecycleTest, OverAlignedAndLargeComponentsLiveAndGo)
{
    struct alignas(64) Aligned : Probe {
        using Probe::Probe;
        char cell[64] = {};
    };
    struct Large : Probe {
        using Probe::Probe;
        char block[4096] = {};
    };
    auto* obj = new EngineObject("O", CurrentScene().Root());
    auto* aligned = Engine::AddComponent<Aligned>(obj, "A");
    auto* large = Engine::AddComponent<Large>(obj, "L");
    EXPECT_EQ(reinterpret_cast<quintptr>(aligned) % 64, 0u);
    Step();
    EXPECT_EQ(aligned->updates, 1);
    EXPECT_EQ(large->updates, 1);
    Engine::Destroy(obj);
    Step();
    EXPECT_TRUE(calls.contains("A.OnDestroy") && calls.contains("L.OnDestroy"));
}

TEST_F(LifecycleTest, LateUpdatesFollowEveryUpdateInCreationOrder)
{
    class Late : public Behaviour {
    public:
        explicit Late(QString name) : _name(std::move(name)) {}

    protected:
        void LateUpdate() override { calls << _name + ".LateUpdate"; }  // its Update is the base one

    private:
        QString _name;
    };
    class Both : public Probe {
    public:
        using Probe::Probe;

    protected:
        // Probe keeps its name private, so the prefix is written out and has to match the name "B"
        // given below.
        void LateUpdate() override { calls << "B.LateUpdate"; }
    };
    auto* obj = new EngineObject("O", CurrentScene().Root());
    Engine::AddComponent<Late>(obj, "L");
    Engine::AddComponent<Probe>(obj, "A");
    Engine::AddComponent<Both>(obj, "B");
    Engine::AddComponent<Probe>(obj, "N", false);
    // Two frames get the Starts out of the way before the list is cleared, so the last step shows
    // a settled frame. L was added first, yet its LateUpdate waits for the Updates of A and B; N
    // appears nowhere.
    StepFrames(2);
    calls.clear();
    Step();
    EXPECT_EQ(calls, QStringList({"A.Update", "B.Update", "L.LateUpdate", "B.LateUpdate"}));
}
