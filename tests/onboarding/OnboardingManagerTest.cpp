// How the scene's player plays a popup tour: steps, actions, dots, the close and its marks.
#include "tests/onboarding/PlayerFixture.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {
// Plays tours made of popup and action steps on the scene's player and checks three records: the
// callbacks in events, the step log and the seen-marks sent to the service. ShowSequence starts a
// tour, NextStep, PreviousStep and the dots move within it, and Close or a step past the end
// finishes it. Since steps and requests complete over several frames, the tests wait for a popup
// fill or a log entry before checking.
const std::string kPopup = R"({"Type":"popup","Title":{"en":"Hello"}})";
const std::string kAction = R"({"Type":"action"})";
}

class OnboardingManagerTest : public PlayerFixture {};

TEST_F(OnboardingManagerTest, TwoActionStepsRunTheirEntriesAroundAPopupAndTheEndMarksTheTourOnce)
{
    EventSequence request = Request();
    // Entries are taken in the order of the action steps, not by step index: step 2 runs entry 1,
    // because the popup at step 1 uses none.
    request.OnActionList = {[this] { events << "action 0"; }, [this] { events << "action 1"; }};
    // A plus, a space and a non-ASCII letter, each of which would reach the service changed if the
    // id were not encoded.
    const QString instance = QStringLiteral("tour+1 \u00e9");
    player->ShowSequence(Tour(instance, kAction + "," + kPopup + "," + kAction), request);
    EXPECT_TRUE(player->IsSequenceActive());
    StepFrames(2);
    EXPECT_EQ(events, QStringList({"show", "action 0"}));
    EXPECT_FALSE(Engine::ActiveSelf(popup->view._root)) << "an action step hands the screen back";

    player->NextStep();  // the screen's part is done
    ASSERT_TRUE(PopupInits(1));
    EXPECT_TRUE(Engine::ActiveSelf(popup->view._root));
    player->NextStep();
    StepFrames(2);
    EXPECT_EQ(events, QStringList({"show", "action 0", "action 1"}));
    // The last step has index 2, so moving on from it ends the tour.
    player->NextStep();  // past the end
    StepFrames(2);
    EXPECT_EQ(events, QStringList({"show", "action 0", "action 1", "close 1"}));
    EXPECT_FALSE(player->IsSequenceActive());
    // A close without a playing tour must not report or mark again.
    player->Close();  // idle: nothing more
    ASSERT_TRUE(Pump([&] { return SeenMarks().size() == 1 && Logged().size() == 4; }));
    StepFrames(5);
    EXPECT_EQ(events.count("close 1"), 1);
    ASSERT_EQ(SeenMarks().size(), 1u);
    // The plus becomes %2B, the space %20, and the accented letter its two UTF-8 bytes, %C3%A9.
    EXPECT_EQ(SeenMarks()[0].rawQuery, "sequenceId=tour%2B1%20%C3%A9");
    EXPECT_EQ(SeenMarks()[0].QueryValue("sequenceId"), instance.toStdString());
    // The close carries 3, the index reached by stepping past the last of steps 0 to 2. The list
    // reads alphabetically and not in the order of play, hence Close comes first.
    EXPECT_EQ(Logged(), QStringList({"Close 3 " + instance, "Open 0 " + instance, "Open 1 " + instance,
                                     "Open 2 " + instance}));
}

TEST_F(OnboardingManagerTest, TheShownStepsDotDoesNothingAndAnotherDotJumps)
{
    player->ShowSequence(Tour("dots", kPopup + "," + kPopup + "," + kPopup), Request());
    ASSERT_TRUE(PopupInits(1));
    ASSERT_EQ(player->StepCircles().size(), 3u);
    StepFrames(30);
    player->StepCircles()[0]->_button->onClick.Invoke();
    StepFrames(5);
    EXPECT_EQ(player->CurrentStep(), 0);
    EXPECT_EQ(popup->TotalRequestCounter(), 1) << "the step shown is not filled again";
    // Jumps from step 0 straight to step 2; the second popup fill is already the last step.
    player->StepCircles()[2]->_button->onClick.Invoke();
    ASSERT_TRUE(PopupInits(2));
    EXPECT_EQ(player->CurrentStep(), 2);
    EXPECT_FALSE(popup->view._nextButton->isVisibleTo(popup->view._root)) << "the last step has no next arrow";
    EXPECT_TRUE(popup->view._previousButton->isVisibleTo(popup->view._root));
}

TEST_F(OnboardingManagerTest, AOneStepTourHasNoDotsNorArrowsAndItsCloseLogsStepZero)
{
    player->ShowSequence(Tour("single", kPopup), Request());
    ASSERT_TRUE(PopupInits(1));
    EXPECT_TRUE(player->StepCircles().empty());
    EXPECT_FALSE(popup->view._nextButton->isVisibleTo(popup->view._root));
    EXPECT_FALSE(popup->view._previousButton->isVisibleTo(popup->view._root));
    EXPECT_TRUE(popup->view._closeContentHolder->isVisibleTo(popup->view._root));
    popup->view._closeButton->onClick.Invoke();
    // Even a tour of one step writes both an open and a close entry, here with index 0 for each.
    ASSERT_TRUE(Pump([&] { return SeenMarks().size() == 1 && Logged().size() == 2; }));
    EXPECT_EQ(Logged(), QStringList({"Close 0 single", "Open 0 single"}));
    EXPECT_EQ(events, QStringList({"show", "close 1"}));
}

TEST_F(OnboardingManagerTest, ABypassedTourIsNotMarkedSeen)
{
    player->ShowSequence(Tour("again", kPopup), Request(true));
    ASSERT_TRUE(PopupInits(1));
    player->Close();
    // Bypass leaves out only the seen-mark; the open and close entries are still logged.
    ASSERT_TRUE(Pump([&] { return Logged().size() == 2; }));
    StepFrames(10);
    EXPECT_TRUE(SeenMarks().empty());
    EXPECT_EQ(events, QStringList({"show", "close 1"}));
}

TEST_F(OnboardingManagerTest, ATourClosedWhileItsStepWaitsForMediaShowsNothingMore)
{
    service.SetRoute(RouteKey::Exact("GET", "/media/slow.png"), [this](const RecordedRequest&) {
        // Holds the reply back until the test opens the gate, which keeps the step waiting for as
        // long as needed.
        gate.Pass();
        FakeReply reply;
        reply.contentType = "image/png";
        reply.body = "not really a picture";
        return reply;
    });
    const std::string step = R"({"Type":"popup","MediaType":"image","MediaURL":")" + Url("/media/slow.png") + R"("})";
    player->ShowSequence(Tour("slow", step), Request());
    // The request has to be under way before the close, or the test would not cover a reply that
    // arrives late.
    ASSERT_TRUE(Pump([&] { return service.Log().ForPath("/media/slow.png").size() == 1; }));
    StepFrames(5);
    EXPECT_EQ(popup->TotalRequestCounter(), 0) << "the step waits for its media";
    player->Close();
    // Opened only after the close, so the media arrives for a tour that is gone. It must neither
    // fill the popup nor leave a file in the cache.
    gate.Open();
    StepFrames(30);
    ASSERT_TRUE(Pump([&] { return Logged().size() == 2; }));
    StepFrames(10);
    EXPECT_EQ(popup->TotalRequestCounter(), 0);
    EXPECT_FALSE(Engine::ActiveSelf(popup->view._root));
    EXPECT_TRUE(FilesInCache().isEmpty());
    EXPECT_EQ(events, QStringList({"show", "close 1"}));
}

TEST_F(OnboardingManagerTest, ANewTourReplacesThePlayingOneWithoutAReport)
{
    EventSequence first = Request();
    // Replaces the callback that Request() supplied, so a close of the first tour could be told
    // from one of the second.
    first.OnClose = [this](bool) { events << "first closed"; };
    player->ShowSequence(Tour("first", kPopup + "," + kPopup), first);
    ASSERT_TRUE(PopupInits(1));
    player->ShowSequence(Tour("second", kPopup), Request());
    ASSERT_TRUE(PopupInits(2));
    player->Close();
    ASSERT_TRUE(Pump([&] { return SeenMarks().size() == 1; }));
    EXPECT_EQ(SeenMarks()[0].QueryValue("sequenceId"), "second");
    EXPECT_FALSE(events.contains("first closed"));
}

TEST_F(OnboardingManagerTest, OptionsAreRememberedPerStepAndReportedAgainWhenTheStepReturns)
{
    const std::string options = R"({"Type":"popup","RadioOptions":[{"en":"A"},{"en":"B"},{"en":"C"}]})";
    player->ShowSequence(Tour("options", options + "," + kPopup), Request());
    ASSERT_TRUE(PopupInits(1));
    // A step with options reports its preselected one, index 0, as soon as it is shown.
    EXPECT_EQ(events.back(), "option 0");
    popup->view._radioGroup->_options[2]->SetValue(true);
    EXPECT_EQ(events.back(), "option 2");
    player->NextStep();
    ASSERT_TRUE(PopupInits(2));
    player->PreviousStep();
    // Going back fills the popup a third time, so the choice must come from the player's memory of
    // the step and not from the old widgets.
    ASSERT_TRUE(PopupInits(3));
    EXPECT_EQ(events.back(), "option 2") << "the choice of before, reported again";
}
