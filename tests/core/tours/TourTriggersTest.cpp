// The tour port's default, which plays a sequence here until the tour engine is installed.
#include "core/tours/TourTriggers.h"
#include "tests/support/QStringPrinter.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {
EventSequence Recorded(QStringList& log, int actions)
{
    EventSequence sequence(SequenceTrigger::HowTo);
    sequence.OnStart = [&log] { log << "start"; };
    sequence.OnClose = [&log](bool flag) { log << QStringLiteral("close %1").arg(flag); };
    for (int i = 0; i < actions; ++i) sequence.OnActionList.push_back([&log, i] { log << QStringLiteral("action %1").arg(i); });
    return sequence;
}
}

TEST(TourTriggersDefault, PlaysTheActionsOneStepAtATimeThenCloses)
{
    TourTriggers tours;
    QStringList log;
    EXPECT_FALSE(tours.IsSequenceActive());
    tours.TriggerEvent(Recorded(log, 2));
    EXPECT_EQ(log, QStringList({"start", "action 0"}));
    EXPECT_TRUE(tours.IsSequenceActive());
    tours.NextStep();
    EXPECT_EQ(log.back(), "action 1");
    EXPECT_TRUE(tours.IsSequenceActive()) << "the last action's step is still showing";
    tours.NextStep();
    EXPECT_EQ(log, QStringList({"start", "action 0", "action 1", "close 0"}));
    EXPECT_FALSE(tours.IsSequenceActive());
    tours.NextStep();
    EXPECT_EQ(log.size(), 4) << "nothing left to advance";
}

TEST(TourTriggersDefault, ASequenceWithoutActionsClosesAtOnce)
{
    TourTriggers tours;
    QStringList log;
    tours.TriggerEvent(Recorded(log, 0));
    EXPECT_EQ(log, QStringList({"start", "close 0"}));
    EXPECT_FALSE(tours.IsSequenceActive());
    tours.TriggerEvent(EventSequence(SequenceTrigger::LoadPage));  // fire and forget: no callbacks
    EXPECT_FALSE(tours.IsSequenceActive());
}

TEST(TourTriggersDefault, CallbacksMayAdvanceOrStartAnotherSequence)
{
    TourTriggers tours;
    QStringList log;
    // An action that advances at once, as a popup that is not built yet does.
    EventSequence advancing = Recorded(log, 1);
    advancing.OnActionList[0] = [&] {
        log << "advance";
        tours.NextStep();
    };
    // Its close starts the next sequence, as a scene reload does.
    advancing.OnClose = [&](bool) {
        log << "first closed";
        tours.TriggerEvent(Recorded(log, 1));
    };
    tours.TriggerEvent(std::move(advancing));
    EXPECT_EQ(log, QStringList({"start", "advance", "first closed", "start", "action 0"}));
    EXPECT_TRUE(tours.IsSequenceActive());

    tours.TriggerEvent(Recorded(log, 0));
    EXPECT_EQ(log.mid(5), QStringList({"close 0", "start", "close 0"})) << "the playing one closes first";
}
