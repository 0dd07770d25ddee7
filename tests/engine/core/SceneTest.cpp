/*
 * Exercises scene loading, component search and per-type singletons on top of the engine fixture.
 * One fixture registers two scenes whose builders each hang a tagged component under the scene
 * root; that component writes its lifecycle calls to a shared list, so the tests can read order
 * and origin from plain strings. The other fixture swaps in its own Qt message handler to collect
 * warnings while singletons are created, found, destroyed and told to quit. Frames are stepped by
 * hand, so each expectation holds at a known point between two frames.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/EngineObject.h"
#include "engine/core/Singleton.h"
#include "tests/support/EngineFixture.h"

#include <QStringList>

namespace {
QStringList events;

class Marker : public Behaviour {
public:
    QString tag;

protected:
    void Awake() override { events << tag + ".Awake"; }
    void OnDestroy() override { events << tag + ".OnDestroy"; }
};

class SceneTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        events.clear();
        auto& sm = SceneManager::Get();
        // Each builder keeps its own copy of the name, because it runs at a later load, when the
        // loop variable is long gone.
        for (QString name : {"A", "B"})
            sm.Register(name, [name](Scene& s) {
                auto* m = Engine::AddComponent<Marker>(new EngineObject("m", s.Root()));
                // The tag is set after AddComponent, yet the background load test expects
                // "B.Awake". Awake therefore has to wait until the builder has returned.
                m->tag = name;
            });
    }
};
}

TEST_F(SceneTest, LoadAtOnceReplacesTheSceneAndKeepsPersistentObjects)
{
    auto& sm = SceneManager::Get();
    sm.LoadScene("A");
    EXPECT_EQ(sm.ActiveSceneName(), "A");
    auto* keep = new EngineObject("keep", sm.ActiveScene()->Root());
    // A QPointer turns null when its object is deleted, so the later check can tell survival from
    // destruction; a raw pointer would dangle.
    QPointer<Marker> kept = Engine::AddComponent<Marker>(keep);
    kept->tag = "K";
    Engine::DontDestroyOnLoad(keep);
    QStringList loaded;
    // Connected after A has loaded, so only B is recorded. The lambda refers to a local list and
    // no context object bounds the connection, hence the disconnect by hand.
    auto conn = QObject::connect(&sm, &SceneManager::SceneLoaded, [&](const QString& n) { loaded << n; });
    sm.LoadScene("B");
    Step();
    QObject::disconnect(conn);
    EXPECT_EQ(sm.ActiveSceneName(), "B");
    EXPECT_EQ(loaded, QStringList({"B"}));
    EXPECT_TRUE(events.contains("A.OnDestroy"));
    EXPECT_TRUE(kept);
    EXPECT_TRUE(kept->IsActiveAndEnabled());
}

TEST_F(SceneTest, BackgroundLoadHoldsActivationUntilAllowed)
{
    auto& sm = SceneManager::Get();
    sm.LoadScene("A");
    events.clear();
    auto op = sm.LoadSceneAsync("B");
    op->allowSceneActivation = false;
    StepFrames(5);
    EXPECT_EQ(sm.ActiveSceneName(), "A");
    EXPECT_FALSE(op->IsDone());
    // Progress stops at 0.9 while activation is withheld, and IsDone stays false until the flag is
    // set and another frame has run.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_TRUE(events.isEmpty()) << "objects of a held scene are not awake";
    EXPECT_EQ(sm.FindFirst<Marker>(true)->tag, "A") << "a held scene is not searched";
    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(sm.ActiveSceneName(), "B");
    // The new scene awakes before the old one is destroyed. A.Awake is absent because the list was
    // cleared after A had loaded.
    EXPECT_EQ(events, QStringList({"B.Awake", "A.OnDestroy"}));
}

TEST_F(SceneTest, FindsComponentsIncludingInactiveOnesWhenAsked)
{
    auto& sm = SceneManager::Get();
    sm.LoadScene("A");
    auto* hidden = new EngineObject("hidden", sm.ActiveScene()->Root());
    Engine::SetActive(hidden, false);
    Engine::AddComponent<Marker>(hidden)->tag = "H";
    // The plain search finds just the Marker that scene A built; passing true adds the one on the
    // deactivated object.
    EXPECT_EQ(sm.FindAll<Marker>().size(), 1u);
    EXPECT_EQ(sm.FindAll<Marker>(true).size(), 2u);
}

namespace {
class Manager : public Singleton<Manager> {};
class Other : public Singleton<Other> {};

class SingletonTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Manager::ResetForTests();
        Other::ResetForTests();
        previous = qInstallMessageHandler(&SingletonTest::Capture);
        warnings().clear();
    }
    void TearDown() override
    {
        // The previous handler comes back first, so warnings raised by the rest of the teardown
        // are not swallowed by Capture.
        qInstallMessageHandler(previous);
        // The quit test leaves Manager refusing to hand out instances, and that state is static,
        // so it must not reach the next test.
        Manager::ResetForTests();
        Other::ResetForTests();
        EngineFixture::TearDown();
    }
    static QStringList& warnings()
    {
        // Capture is installed as a plain function pointer and has no fixture object, so the list
        // it fills has to be static too.
        static QStringList w;
        return w;
    }
    static void Capture(QtMsgType type, const QMessageLogContext&, const QString& msg)
    {
        if (type == QtWarningMsg) warnings() << msg;
    }
    QtMessageHandler previous = nullptr;
};
}

TEST_F(SingletonTest, CreatesANamedPersistentInstanceOnce)
{
    Manager* m = Manager::Instance();
    ASSERT_TRUE(m);
    // The host is named after the full type name, with the anonymous namespace spelled as GCC and
    // Clang demangle it.
    EXPECT_EQ(m->Host()->objectName(), "(anonymous namespace)::Manager (Singleton)");
    EXPECT_EQ(Manager::Instance(), m);
    SceneManager::Get().Register("Next", [](Scene&) {});
    SceneManager::Get().LoadScene("Next");
    Step();
    EXPECT_EQ(Manager::Instance(), m) << "survives the scene change";
}

TEST_F(SingletonTest, ReturnsTheOnePlacedInTheSceneAndCreatesNothing)
{
    auto* placed = Engine::AddComponent<Manager>(new EngineObject("placed", CurrentScene().Root()));
    EXPECT_EQ(Manager::Instance(), placed);
    EXPECT_EQ(SceneManager::Get().FindAll<Manager>(true).size(), 1u);
}

TEST_F(SingletonTest, ADestroyedInstanceIsReplacedByALiveOne)
{
    QPointer<Manager> first = Manager::Instance();
    Engine::Destroy(first->Host());
    Step();
    Manager* second = Manager::Instance();
    ASSERT_TRUE(second);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second->IsDestroyed());
}

TEST_F(SingletonTest, AfterQuitEachCallWarnsAndReturnsNullPerType)
{
    Manager::Instance()->OnApplicationQuit();
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(Manager::Instance(), nullptr);
    const QString line = "[Singleton] Instance '(anonymous namespace)::Manager' already destroyed. Returning null.";
    // Two calls give two identical lines: the warning is repeated, not limited to the first call.
    EXPECT_EQ(warnings(), QStringList({line, line}));
    EXPECT_NE(Other::Instance(), nullptr) << "a type that got no notice keeps handing out instances";
}
