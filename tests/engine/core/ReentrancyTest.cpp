// Callbacks that change the engine's own containers while it walks them: components
// destroying themselves or others, loading scenes and starting or stopping tasks from inside
// a callback, a task body or a wait condition. Run under the address sanitizer to be useful.
#include "engine/core/Behaviour.h"
#include "engine/core/EngineObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/TaskScheduler.h"
#include "tests/support/EngineFixture.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <stdexcept>

namespace {
QStringList calls;

// A component whose hooks run the given actions.
class Hooked : public Behaviour {
public:
    explicit Hooked(QString name) : name(std::move(name)) {}
    QString name;
    // An empty function means the hook is only recorded.
    std::function<void()> onAwake, onEnable, onUpdate, onDisable, onDestroy;
    int updates = 0;

protected:
    void Awake() override { Run("Awake", onAwake); }
    void OnEnable() override { Run("OnEnable", onEnable); }
    void Update() override
    {
        ++updates;
        Run("Update", onUpdate);
    }
    void OnDisable() override { Run("OnDisable", onDisable); }
    void OnDestroy() override { Run("OnDestroy", onDestroy); }

private:
    // The call is recorded first, since the name is gone once the action has deleted the
    // component. For the same reason nothing after the action may touch a member.
    void Run(const char* hook, const std::function<void()>& action)
    {
        calls << name + "." + hook;
        if (action) {
            auto copy = action;  // the action may delete this component
            copy();
        }
    }
};

class ReentrancyTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        calls.clear();
    }
    // An inactive object is switched off before any component is added, so that component's Awake
    // waits for the activation.
    EngineObject* NewObject(const QString& name, bool active = true)
    {
        auto* o = new EngineObject(name, CurrentScene().Root());
        if (!active) Engine::SetActive(o, false);
        return o;
    }
};

// Ticks once as soon as it is started and once for each frame that resumes it. The counter is a
// reference, so it must outlive the task.
Task Loop(int& ticks)
{
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}
}

// SetActive walks the object's components and A's hook removes B before the walk gets there. B
// records nothing: while a base destructor runs, virtual calls no longer reach the overrides in
// Hooked.
TEST_F(ReentrancyTest, OnDisableDeletingALaterComponentOfTheSameObject)
{
    auto* obj = NewObject("o");
    auto* a = Engine::AddComponent<Hooked>(obj, "A");
    auto* b = Engine::AddComponent<Hooked>(obj, "B");
    a->onDisable = [b] { delete b; };
    calls.clear();
    Engine::SetActive(obj, false);
    EXPECT_EQ(calls, QStringList({"A.OnDisable"}));
}

// The same removal during destruction: B is deleted from A's OnDestroy while the object's
// components are being taken down. B still gets its Update, because the queued destruction waits
// for the end of the frame.
TEST_F(ReentrancyTest, OnDestroyDeletingALaterComponentOfTheSameObject)
{
    auto* obj = NewObject("o");
    auto* a = Engine::AddComponent<Hooked>(obj, "A");
    auto* b = Engine::AddComponent<Hooked>(obj, "B");
    a->onDestroy = [b] { delete b; };
    QPointer<EngineObject> handle(obj);
    calls.clear();
    Engine::Destroy(obj);
    Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(calls, QStringList({"A.Update", "B.Update", "A.OnDisable", "A.OnDestroy"}));
}

// The inner destruction runs completely inside A's OnDestroy. The list shows A.OnDestroy before
// B's hooks because a hook is recorded before its action runs.
TEST_F(ReentrancyTest, OnDestroyDestroyingAnotherObjectAtOnce)
{
    auto* first = NewObject("first");
    auto* second = NewObject("second");
    auto* a = Engine::AddComponent<Hooked>(first, "A");
    Engine::AddComponent<Hooked>(second, "B");
    a->onDestroy = [second] { Engine::DestroyImmediate(second); };
    QPointer<EngineObject> s(second);
    calls.clear();
    Engine::DestroyImmediate(first);
    EXPECT_FALSE(s);
    EXPECT_EQ(calls, QStringList({"A.OnDisable", "A.OnDestroy", "B.OnDisable", "B.OnDestroy"}));
}

// The hook asks for the destruction already under way, so the object must be deleted once and the
// two calls must not keep calling each other. The step at the end would meet any entry left
// behind.
TEST_F(ReentrancyTest, OnDisableDestroyingItsOwnObjectAtOnce)
{
    auto* obj = NewObject("o");
    auto* a = Engine::AddComponent<Hooked>(obj, "A");
    a->onDisable = [obj] { Engine::DestroyImmediate(obj); };
    QPointer<EngineObject> handle(obj);
    calls.clear();
    Engine::DestroyImmediate(obj);
    EXPECT_FALSE(handle);
    Step();
}

TEST_F(ReentrancyTest, AwakeDestroyingItsOwnObjectAtOnce)
{
    auto* obj = NewObject("o");
    // Built by hand because the action has to be set before Awake, which AddComponent would
    // already have run. After AttachComponent both the component and its object are gone and must
    // not be touched.
    auto* a = new Hooked("A");
    a->onAwake = [obj] { Engine::DestroyImmediate(obj); };
    QPointer<EngineObject> handle(obj);
    Engine::AttachComponent(obj, a);
    EXPECT_FALSE(handle);
    EXPECT_EQ(calls, QStringList({"A.Awake", "A.OnDestroy"})) << "destroyed in Awake: no OnEnable";
    Step();
}

// Awake changes the very state that decides whether OnEnable follows, so the engine has to look at
// it again after the hook. Activating the object later gives the missing OnEnable without a second
// Awake.
TEST_F(ReentrancyTest, AwakeDeactivatingItsObjectGetsNoOnEnableNorUpdate)
{
    auto* obj = NewObject("o");
    auto* a = new Hooked("A");
    a->onAwake = [obj] { Engine::SetActive(obj, false); };
    Engine::AttachComponent(obj, a);
    EXPECT_EQ(calls, QStringList({"A.Awake"}));
    EXPECT_FALSE(a->IsActiveAndEnabled());
    StepFrames(2);
    EXPECT_EQ(a->updates, 0);
    Engine::SetActive(obj, true);
    EXPECT_EQ(calls, QStringList({"A.Awake", "A.OnEnable"}));
}

// One Update grows the component list, removes a component still waiting for its turn and then
// deletes the component that is running. The action survives that because Hooked runs a copy of
// it.
TEST_F(ReentrancyTest, UpdateDestroyingItselfAndOthersAtOnceAndAddingMany)
{
    auto* obj = NewObject("o");
    auto* other = NewObject("other");
    auto* a = Engine::AddComponent<Hooked>(obj, "A");
    Engine::AddComponent<Hooked>(other, "B");
    std::vector<EngineObject*> added;
    a->onUpdate = [this, obj, other, &added] {
        for (int i = 0; i < 200; ++i) {  // grows the component list while it is walked
            added.push_back(NewObject("n"));
            Engine::AddComponent<Hooked>(added.back(), "N");
        }
        Engine::DestroyImmediate(other);
        Engine::DestroyImmediate(obj);
    };
    Step();
    calls.clear();
    // A is gone by now, so its action does not add another 200 and the count is exactly that of
    // the first frame's new components.
    Step();
    EXPECT_EQ(calls.count("N.Update"), 200);
    EXPECT_FALSE(calls.contains("B.Update"));
}

TEST_F(ReentrancyTest, TaskDestroyingItsOwnerAtOnceEndsSilently)
{
    auto* obj = NewObject("o");
    auto* a = Engine::AddComponent<Hooked>(obj, "A");
    int after = 0;
    // The body is a static function because a coroutine keeps its parameters in its own frame. The
    // captures of a lambda would stay in the lambda object, which may be gone when the task
    // resumes.
    struct Body {
        static Task Run(EngineObject* o, int& after)
        {
            co_await NextFrame();
            // The body is still executing when its owner dies, so its frame cannot be freed at
            // this point. It runs on to the next co_await and ends there, which leaves after at 0.
            Engine::DestroyImmediate(o);
            co_await NextFrame();
            ++after;
        }
    };
    TaskHandle h = a->StartTask(Body::Run(obj, after));
    StepFrames(3);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(after, 0);
    EXPECT_EQ(TaskScheduler::Get().RunningCount(), 0u);
}

TEST_F(ReentrancyTest, TaskStoppingItselfAndStartingOthers)
{
    auto* a = Engine::AddComponent<Hooked>(NewObject("o"), "A");
    int ticks = 0, after = 0;
    TaskHandle self;
    struct Body {
        static Task Run(Hooked* owner, TaskHandle& self, int& ticks, int& after)
        {
            // StartTask runs the body before it returns the handle, so self is still empty until
            // this first wait is over. Stopping without it would not reach this task.
            co_await NextFrame();
            for (int i = 0; i < 100; ++i) owner->StartTask(Loop(ticks));
            // Stop does not interrupt the running body; the task goes no further than the next
            // co_await.
            self.Stop();
            co_await NextFrame();
            ++after;
        }
    };
    self = a->StartTask(Body::Run(a, self, ticks, after));
    StepFrames(3);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(self.IsRunning());
    // The 100 loops tick once when started in the first frame and once in each of the two that
    // follow, 300 in all. A loop resumed again in its starting frame would make it more.
    EXPECT_EQ(ticks, 100 * 3);
    // The loops have no end of their own, so they are stopped through their owner before the
    // scheduler is expected to be empty.
    a->StopAllTasks();
    Step();
    EXPECT_EQ(TaskScheduler::Get().RunningCount(), 0u);
}

// The scheduler is going through its waiting tasks when a condition of one removes the owner of
// another. That other task must end without being resumed, so its only tick is the one from
// StartTask.
TEST_F(ReentrancyTest, WaitConditionDestroyingTheOwnersOfOtherWaitingTasks)
{
    auto* objA = NewObject("a");
    auto* objB = NewObject("b");
    auto* a = Engine::AddComponent<Hooked>(objA, "A");
    auto* b = Engine::AddComponent<Hooked>(objB, "B");
    int ticks = 0;
    bool checked = false;
    struct Body {
        static Task Run(EngineObject* victim, bool& checked)
        {
            co_await WaitUntil([&victim, &checked] {
                // The victim is a raw pointer, so the flag makes sure it is destroyed once even if
                // the condition is asked again.
                if (!checked) Engine::DestroyImmediate(victim);
                checked = true;
                return true;
            });
        }
    };
    a->StartTask(Body::Run(objB, checked));
    // This relies on the first check of the condition happening in a frame and not at the
    // co_await; otherwise b would already be deleted here.
    TaskHandle hb = b->StartTask(Loop(ticks));
    StepFrames(2);
    EXPECT_TRUE(checked);
    EXPECT_FALSE(hb.IsRunning());
    EXPECT_EQ(ticks, 1) << "the task of the destroyed owner never ran again";
}

// The task replaces the scene that holds its own owner. Its body goes on after LoadScene returns,
// up to the next co_await, and must not be resumed in the new scene.
TEST_F(ReentrancyTest, TaskLoadingASceneEndsWithItsScene)
{
    SceneManager::Get().Register("Other",
                                 [](Scene& s) { Engine::AddComponent<Hooked>(new EngineObject("x", s.Root()), "X"); });
    auto* a = Engine::AddComponent<Hooked>(NewObject("o"), "A");
    int after = 0;
    struct Body {
        static Task Run(int& after)
        {
            co_await NextFrame();
            SceneManager::Get().LoadScene("Other");
            co_await NextFrame();
            ++after;
        }
    };
    TaskHandle h = a->StartTask(Body::Run(after));
    StepFrames(3);
    EXPECT_EQ(SceneManager::Get().ActiveSceneName(), "Other");
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(after, 0);
}

// The second load starts inside the announcement of the first, so the manager has to finish one
// load while nested in another.
TEST_F(ReentrancyTest, SceneLoadedListenerLoadingAnotherScene)
{
    auto& sm = SceneManager::Get();
    sm.Register("First", [](Scene& s) { Engine::AddComponent<Hooked>(new EngineObject("f", s.Root()), "F"); });
    sm.Register("Second", [](Scene& s) { Engine::AddComponent<Hooked>(new EngineObject("s", s.Root()), "S"); });
    QStringList loaded;
    auto c = QObject::connect(&sm, &SceneManager::SceneLoaded, [&](const QString& name) {
        loaded << name;
        if (name == "First") sm.LoadScene("Second");
    });
    sm.LoadScene("First");
    // The listener refers to local variables and the manager outlives the test, so it is
    // disconnected here. Both names are already in the list, because the nested load finished
    // before the outer LoadScene returned.
    QObject::disconnect(c);
    Step();
    EXPECT_EQ(loaded, QStringList({"First", "Second"}));
    EXPECT_EQ(sm.ActiveSceneName(), "Second");
    EXPECT_EQ(sm.FindAll<Hooked>().size(), 1u);
}

TEST_F(ReentrancyTest, AwakeLoadingTheNextSceneAnnouncesEachSceneOnce)
{
    auto& sm = SceneManager::Get();
    // The first scene's manager moves itself to the persistent scene and loads the next one.
    sm.Register("Boot", [](Scene& s) {
        auto* o = new EngineObject("boot", s.Root());
        auto* h = Engine::AddComponent<Hooked>(o, "Boot");
        // Setting the action after AddComponent works because the objects of a scene being built
        // wake only once this function has returned.
        h->onAwake = [o] {
            // Boot leaves the scene before loading the next one, since otherwise it would be
            // removed together with the scene it belongs to.
            Engine::DontDestroyOnLoad(o);
            SceneManager::Get().LoadScene("Login");
        };
        Engine::AddComponent<Hooked>(new EngineObject("late", s.Root()), "Late");
    });
    sm.Register("Login", [](Scene& s) { Engine::AddComponent<Hooked>(new EngineObject("l", s.Root()), "L"); });
    QStringList loaded;
    auto c = QObject::connect(&sm, &SceneManager::SceneLoaded, [&](const QString& name) { loaded << name; });
    sm.LoadScene("Boot");
    QObject::disconnect(c);
    EXPECT_EQ(sm.ActiveSceneName(), "Login");
    EXPECT_EQ(loaded.count("Login"), 1) << loaded.join(",").toStdString();
    EXPECT_FALSE(calls.contains("Late.Awake")) << "the superseded scene's objects never woke";
    Step();
    EXPECT_EQ(sm.FindAll<Hooked>().size(), 2u);  // Boot (persistent) and L
}

// Loading B disables A, and A's hook asks for C in the middle of that change. Either scene may
// win; what must hold is that one scene is active and one component is left, with nothing of the
// other two.
TEST_F(ReentrancyTest, OnDisableLoadingASceneWhileTheOldOneIsReplaced)
{
    auto& sm = SceneManager::Get();
    bool loadedFromDisable = false;
    sm.Register("A", [&loadedFromDisable](Scene& s) {
        auto* h = Engine::AddComponent<Hooked>(new EngineObject("a", s.Root()), "A");
        h->onDisable = [&loadedFromDisable] {
            // Keeps a repeated OnDisable from asking for C a second time while the scenes are
            // being changed.
            if (loadedFromDisable) return;
            loadedFromDisable = true;
            SceneManager::Get().LoadScene("C");
        };
    });
    sm.Register("B", [](Scene& s) { Engine::AddComponent<Hooked>(new EngineObject("b", s.Root()), "B"); });
    sm.Register("C", [](Scene& s) { Engine::AddComponent<Hooked>(new EngineObject("c", s.Root()), "C"); });
    sm.LoadScene("A");
    Step();
    sm.LoadScene("B");
    StepFrames(2);
    const QString active = sm.ActiveSceneName();
    EXPECT_TRUE(active == "B" || active == "C");
    EXPECT_EQ(sm.FindAll<Hooked>().size(), 1u) << "exactly one scene's objects remain";
    Step();
}

namespace {
class Boss : public Singleton<Boss> {};
class AsksForBoss : public Behaviour {
public:
    Boss* seen = nullptr;

protected:
    // Runs while the scene's objects are being woken, ahead of the placed Boss, which was added
    // later.
    void Awake() override { seen = Boss::Instance(); }
};
}

// Instance() has to find a component that exists but has had no Awake yet. Creating one on demand
// would leave two as soon as the placed one woke.
TEST_F(ReentrancyTest, SingletonAskedForInAnotherAwakeFindsThePlacedOneNotYetAwake)
{
    // The singleton's state is shared by the whole run, so it is cleared before the test and again
    // at its end.
    Boss::ResetForTests();
    auto& sm = SceneManager::Get();
    AsksForBoss* asker = nullptr;
    Boss* placed = nullptr;
    sm.Register("WithBoss", [&](Scene& s) {
        asker = Engine::AddComponent<AsksForBoss>(new EngineObject("asker", s.Root()));
        placed = Engine::AddComponent<Boss>(new EngineObject("boss", s.Root()));
    });
    sm.LoadScene("WithBoss");
    EXPECT_EQ(asker->seen, placed);
    EXPECT_EQ(sm.FindAll<Boss>(true).size(), 1u) << "no second instance was created";
    Boss::ResetForTests();
}

TEST_F(ReentrancyTest, AFrameHookAddingHooksWhileTheHooksRun)
{
    // Hooks stay installed for the rest of the run: they count only in this run of the test.
    static int generation = 0;
    static int beginRan = 0, endRan = 0;
    // The hooks capture this number by value and compare it with the shared counter, so hooks left
    // from an earlier repeat of the test do nothing.
    const int g = ++generation;
    beginRan = endRan = 0;
    FrameDriver::Get().AddFrameBeginHook([g] {
        static int addedIn = 0;
        // The outer hook runs in both frames but adds its hooks only in the first. Without the
        // second condition another 50 of each would be added in the second frame.
        if (g != generation || addedIn == g) return;
        addedIn = g;
        for (int i = 0; i < 50; ++i) {  // grows the vector that is being walked
            FrameDriver::Get().AddFrameBeginHook([g] {
                if (g == generation) ++beginRan;
            });
            FrameDriver::Get().AddFrameEndHook([g] {
                if (g == generation) ++endRan;
            });
        }
    });
    Step();
    EXPECT_EQ(beginRan, 0) << "begin hooks added during the pass run from the next frame";
    EXPECT_EQ(endRan, 50) << "end hooks added at the frame's start run at its end";
    Step();
    EXPECT_EQ(beginRan, 50);
    // No hook matches the counter any more, so those left installed stay without effect for the
    // tests that follow.
    ++generation;
}

// The owner is disabled from inside the child while the parent waits for it. The child still logs
// its next line, then both end, and enabling the owner again does not bring them back.
TEST_F(ReentrancyTest, OwnerDisabledWhileANestedTaskRunsEndsTheWholeChain)
{
    auto* obj = NewObject("o");
    auto* a = Engine::AddComponent<Hooked>(obj, "A");
    QStringList log;
    struct Body {
        static Task Child(EngineObject* o, QStringList& log)
        {
            log << "child";
            co_await NextFrame();
            Engine::SetActive(o, false);
            log << "child.disabled";
            co_await NextFrame();
            log << "child.after";
        }
        static Task Parent(EngineObject* o, QStringList& log)
        {
            co_await Child(o, log);
            log << "parent.after";
        }
    };
    TaskHandle h = a->StartTask(Body::Parent(obj, log));
    StepFrames(3);
    EXPECT_EQ(log, QStringList({"child", "child.disabled"}));
    EXPECT_FALSE(h.IsRunning());
    Engine::SetActive(obj, true);
    StepFrames(2);
    EXPECT_EQ(log, QStringList({"child", "child.disabled"}));
}

TEST_F(ReentrancyTest, ANestedTaskEndingAtOnceAndAnExceptionInAChild)
{
    auto* a = Engine::AddComponent<Hooked>(NewObject("o"), "A");
    QStringList log;
    struct Body {
        static Task Quick(QStringList& log)
        {
            log << "quick";
            co_return;
        }
        static Task Throws()
        {
            co_await NextFrame();
            throw std::runtime_error("child failed");
        }
        static Task Parent(QStringList& log)
        {
            // Quick finishes without ever waiting, so the parent has to carry on from a child that
            // is already done instead of waiting for a resume that will not come.
            for (int i = 0; i < 3; ++i) co_await Quick(log);
            log << "parent";
            // The exception is thrown in a later frame, inside the scheduler's resume. It must end
            // the parent as well without escaping from the step.
            co_await Throws();
            log << "never";
        }
    };
    // Swallows whatever is logged about the failed task. The previous handler is put back before
    // the checks, as it is shared by the whole process.
    QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    TaskHandle h = a->StartTask(Body::Parent(log));
    StepFrames(3);
    qInstallMessageHandler(previous);
    EXPECT_EQ(log, QStringList({"quick", "quick", "quick", "parent"}));
    EXPECT_FALSE(h.IsRunning());
}

// The task is started on a component that is already on its way out. It may tick once if StartTask
// still runs it, so 0 and 1 are both accepted, but no frame may resume it.
TEST_F(ReentrancyTest, ATaskStartedInOnDisableOfADestroyedComponentDoesNotOutliveIt)
{
    auto* obj = NewObject("o");
    auto* a = Engine::AddComponent<Hooked>(obj, "A");
    int ticks = 0;
    TaskHandle late;
    a->onDisable = [a, &ticks, &late] { late = a->StartTask(Loop(ticks)); };
    Engine::Destroy(obj);
    StepFrames(3);
    EXPECT_FALSE(late.IsRunning());
    EXPECT_LE(ticks, 1);
    EXPECT_EQ(TaskScheduler::Get().RunningCount(), 0u);
}

TEST_F(ReentrancyTest, WaitConditionStartingAndStoppingTasks)
{
    auto* a = Engine::AddComponent<Hooked>(NewObject("o"), "A");
    int ticks = 0, checks = 0;
    struct Body {
        static Task Run(Hooked* owner, int& ticks, int& checks)
        {
            co_await WaitUntil([&owner, &ticks, &checks] {
                ++checks;
                // Grows the scheduler's tasks while it is in the middle of asking this condition.
                for (int i = 0; i < 100; ++i) owner->StartTask(Loop(ticks));
                // The second check stops the 200 loops and the task whose condition is running.
                // Although it returns false it is not asked again, so four frames give only 2
                // checks.
                if (checks == 2) owner->StopAllTasks();
                return false;
            });
        }
    };
    a->StartTask(Body::Run(a, ticks, checks));
    StepFrames(4);
    EXPECT_EQ(checks, 2) << "stopping all tasks of the owner also ended the waiting one";
    EXPECT_EQ(TaskScheduler::Get().RunningCount(), 0u);
}

TEST_F(ReentrancyTest, TaskLoadingASceneInTheBackgroundAndActivatingIt)
{
    auto& sm = SceneManager::Get();
    sm.Register("Bg", [](Scene& s) { Engine::AddComponent<Hooked>(new EngineObject("bg", s.Root()), "Bg"); });
    auto* obj = NewObject("o");
    // The task's owner must outlast the change of scene, or the task would end before it could set
    // done.
    Engine::DontDestroyOnLoad(obj);
    auto* a = Engine::AddComponent<Hooked>(obj, "A");
    bool done = false;
    struct Body {
        static Task Run(bool& done)
        {
            auto op = SceneManager::Get().LoadSceneAsync("Bg");
            // Holds the loaded scene back for the two frames below, so the activation happens when
            // the task allows it.
            op->allowSceneActivation = false;
            co_await NextFrame();
            co_await NextFrame();
            op->allowSceneActivation = true;
            // The plain pointer stays valid during the wait because op lives in the coroutine's
            // frame until the body ends.
            AsyncOperation* raw = op.get();
            co_await WaitUntil([&raw] { return raw->IsDone(); });
            done = true;
        }
    };
    a->StartTask(Body::Run(done));
    ASSERT_TRUE(StepUntil([&] { return done; }, 10));
    EXPECT_EQ(sm.ActiveSceneName(), "Bg");
    EXPECT_TRUE(a->IsActiveAndEnabled()) << "the persistent owner lives on";
}

// The object is queued twice and then deleted before the queue is worked off. The step has to pass
// over both stale entries, and OnDestroy runs once.
TEST_F(ReentrancyTest, QueuedDestroyOfAnObjectDeletedMeanwhile)
{
    auto* obj = NewObject("o");
    Engine::AddComponent<Hooked>(obj, "A");
    Engine::Destroy(obj);
    Engine::Destroy(obj);
    Engine::DestroyImmediate(obj);
    Step();
    EXPECT_EQ(calls.count("A.OnDestroy"), 1);
}

namespace {
// A persistent on-screen object whose clean-up destroys another persistent object.
class TakesSiblingAlong : public Behaviour {
public:
    // A QPointer, because the sibling may have been destroyed first and must then be left alone.
    QPointer<QWidget> sibling;

protected:
    void OnDestroy() override
    {
        if (sibling) Engine::DestroyImmediate(sibling);
    }
};
}

TEST_F(ReentrancyTest, TearDownOfSeveralPersistentWidgetsThatDestroyEachOther)
{
    std::vector<QPointer<QWidget>> widgets;
    for (int i = 0; i < 6; ++i) {
        auto* w = new QWidget;
        Engine::DontDestroyOnLoad(w);
        widgets.emplace_back(w);
    }
    // Pairs the widgets as 0 with 1, 2 with 3 and 4 with 5; the first of each pair destroys the
    // second.
    for (int i = 0; i + 1 < 6; i += 2)
        Engine::AddComponent<TakesSiblingAlong>(widgets[i].data())->sibling = widgets[i + 1];
    // The reset goes through the persistent widgets while each clean-up takes another one out, so
    // it must not rely on positions or pointers gathered before.
    Engine::ResetForTests(clock);
    for (const auto& w : widgets) EXPECT_FALSE(w) << "every persistent widget is gone";
    SceneManager::Get().Register("TestScene", [](Scene&) {});
    SceneManager::Get().LoadScene("TestScene");
}

TEST_F(ReentrancyTest, NewViewHostTakesAlongEveryPersistentWidget)
{
    std::vector<QPointer<QWidget>> widgets;
    for (int i = 0; i < 5; ++i) {
        auto* w = new QWidget;
        Engine::DontDestroyOnLoad(w);
        widgets.emplace_back(w);
    }
    auto host = std::make_unique<QWidget>();
    // Moving a widget to another parent changes the child lists on both sides, so a walk over a
    // changing list could skip some. Five widgets make such a gap show.
    SceneManager::Get().SetViewHost(host.get());
    for (const auto& w : widgets) {
        ASSERT_TRUE(w);
        EXPECT_EQ(w->parentWidget(), host.get());
    }
    // Runs while the host still exists: a QWidget deletes its children, so the widgets would
    // otherwise go with the host and not through the engine.
    Engine::ResetForTests(clock);
    SceneManager::Get().Register("TestScene", [](Scene&) {});
    SceneManager::Get().LoadScene("TestScene");
}
