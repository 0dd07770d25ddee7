/*
 * Exercises an event bus that maps event names, compared without letter case, to callbacks. A
 * listener is identified by its owner's address plus a name, and that pair prevents double
 * registration and finds the entry again for removal. TriggerEvent runs the callbacks at once, in
 * registration order, before it returns. A callback may therefore change registrations, raise
 * further events or even destroy the bus while an event is running, and the later tests pin down
 * what happens then.
 */
#include "training/VXOEventManager.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
// A component that registers on enable and removes the same listeners on disable.
struct Component {
    VXOEventManager& bus;
    QStringList& log;
    QString name;
    void OnEnable()
    {
        // The lambda captures this, so the component must stay alive at the same address for as
        // long as it is registered.
        bus.StartListening("OnMovementExit", {this, "OnMovementExit"}, [this] { log << name + ".MovementExit"; });
        bus.StartListening("OnCheckAnswer", {this, "OnCheckAnswer"}, [this] { log << name + ".CheckAnswer"; });
    }
    void OnDisable()
    {
        // Callables cannot be compared, so the listener is found by the same owner and name that
        // OnEnable passed.
        bus.StopListening("OnMovementExit", {this, "OnMovementExit"});
        bus.StopListening("OnCheckAnswer", {this, "OnCheckAnswer"});
    }
};
}  // namespace

TEST(VXOEventManager, ListenersRunInRegistrationOrderWhateverTheLetterCase)
{
    VXOEventManager bus;
    QStringList log;
    // The integers serve only as distinct addresses for owners. All three listeners share the name
    // "x" and still count separately.
    int a = 0, b = 0, c = 0;
    bus.StartListening("OnCheckAnswer", {&a, "x"}, [&] { log << "a"; });
    bus.StartListening("oncheckanswer", {&b, "x"}, [&] { log << "b"; });
    bus.StartListening("ONCHECKANSWER", {&c, "x"}, [&] { log << "c"; });
    for (const char* name : {"OnCheckAnswer", "oncheckanswer", "OnCheckANSWER"}) {
        log.clear();
        bus.TriggerEvent(name);
        EXPECT_EQ(log, (QStringList{"a", "b", "c"})) << name;
    }
    EXPECT_EQ(bus.ListenerCount("onCheckAnswer"), 3);
}

TEST(VXOEventManager, RaisingOrRemovingWhatIsNotThereDoesNothing)
{
    VXOEventManager bus;
    int owner = 0;
    bus.TriggerEvent("OnCheckAnswer");
    bus.StopListening("OnCheckAnswer", {&owner, "x"});
    // Without an event name, this overload removes an owner's listeners from all events.
    bus.StopListening(&owner);
    bus.StartListening("OnExerciseEnd", {&owner, "x"}, nullptr);  // an empty callable is not kept
    EXPECT_EQ(bus.ListenerCount("OnExerciseEnd"), 0);
    bus.TriggerEvent("OnExerciseEnd");
}

TEST(VXOEventManager, ReenablingAComponentNeverDoublesItsListeners)
{
    VXOEventManager bus;
    QStringList log;
    Component controller{bus, log, "C"};
    controller.OnEnable();
    controller.OnDisable();
    bus.TriggerEvent("OnCheckAnswer");
    EXPECT_TRUE(log.isEmpty());

    controller.OnEnable();
    controller.OnEnable();  // enabled twice without a disable in between
    bus.TriggerEvent("OnMovementExit");
    bus.TriggerEvent("OnCheckAnswer");
    // The repeated OnEnable uses the same pairs, so each callback runs once; doubled listeners
    // would give four entries.
    EXPECT_EQ(log, (QStringList{"C.MovementExit", "C.CheckAnswer"}));
}

TEST(VXOEventManager, AnOwnerRemovesOnlyItsOwnListeners)
{
    VXOEventManager bus;
    QStringList log;
    Component hud{bus, log, "H"}, controller{bus, log, "C"};
    hud.OnEnable();
    controller.OnEnable();
    // Both components use the same event and listener names, so only the owner's address keeps C's
    // listeners in place.
    bus.StopListening(&hud);
    bus.TriggerEvent("OnCheckAnswer");
    EXPECT_EQ(log, (QStringList{"C.CheckAnswer"}));
}

TEST(VXOEventManager, AStateChangeOfOneEventIsSeenByTheNextInTheSameFrame)
{
    VXOEventManager bus;
    int owner = 0;
    QString state = "Movement", seen;
    bus.StartListening("OnMovementExit", {&owner, "exit"}, [&] { state = "Answer"; });
    bus.StartListening("OnAnswerEnter", {&owner, "enter"}, [&] { seen = state; });
    // The state is already changed when this call returns. A bus that queued its events would
    // leave seen empty at the check.
    bus.TriggerEvent("OnMovementExit");
    bus.TriggerEvent("OnAnswerEnter");
    EXPECT_EQ(seen, "Answer");
}

TEST(VXOEventManager, ChangingRegistrationsWhileAnEventRuns)
{
    VXOEventManager bus;
    QStringList log;
    int a = 0, b = 0, c = 0;
    bus.StartListening("OnCorrectionExit", {&a, "x"}, [&] {
        log << "a";
        // The callback goes on using its captures after removing itself, so the bus must keep the
        // running callable alive until it returns.
        bus.StopListening("OnCorrectionExit", {&a, "x"});  // itself
        bus.StopListening("OnCorrectionExit", {&b, "x"});  // one not yet run
        bus.StartListening("OnCorrectionExit", {&c, "x"}, [&] { log << "c"; });
    });
    bus.StartListening("OnCorrectionExit", {&b, "x"}, [&] { log << "b"; });
    bus.TriggerEvent("OnCorrectionExit");
    // In the first raise, b is skipped because it was removed before its turn, and c waits because
    // it was added during the raise.
    EXPECT_EQ(log, (QStringList{"a"}));
    bus.TriggerEvent("OnCorrectionExit");
    // The log was not cleared: "a" is from the first raise, and the second added only "c".
    EXPECT_EQ(log, (QStringList{"a", "c"}));
}

TEST(VXOEventManager, NestedRaisesRunInsideTheOuterListener)
{
    VXOEventManager bus;
    QStringList log;
    int a = 0, b = 0;
    bus.StartListening("OnMovementExit", {&a, "x"}, [&] {
        log << "exit";
        bus.TriggerEvent("OnAnswerEnter");
    });
    bus.StartListening("OnMovementExit", {&b, "x"}, [&] { log << "exit2"; });
    bus.StartListening("OnAnswerEnter", {&a, "y"}, [&] { log << "enter"; });
    bus.TriggerEvent("OnMovementExit");
    // The inner event finishes before the outer one moves on to its second listener; queued events
    // would give exit, exit2, enter.
    EXPECT_EQ(log, (QStringList{"exit", "enter", "exit2"}));
}

TEST(VXOEventManager, AListenerMayDestroyTheBus)
{
    auto bus = std::make_unique<VXOEventManager>();
    int a = 0, b = 0;
    bool laterRan = false;
    // The reset happens inside TriggerEvent, so once this callback returns, the loop must stop
    // without touching the bus or running b.
    bus->StartListening("OnExerciseEnd", {&a, "x"}, [&] { bus.reset(); });
    bus->StartListening("OnExerciseEnd", {&b, "x"}, [&] { laterRan = true; });
    bus->TriggerEvent("OnExerciseEnd");
    EXPECT_FALSE(bus);
    EXPECT_FALSE(laterRan);
}
