// The probe popups on the hand-stepped clock: the next-up notice's timed and Enter close, the
// question's reveal at the click, its timed or Enter submission and the right/wrong paint.
#include "tests/session/probe/ProbeFixture.h"

namespace {
// Keeps what a popup handed to its callback. A test reads `calls` first, because an empty `answer`
// means the same before any call as after a notice closes with no answer. The speed starts at -1,
// so a callback that never ran can't pass for an answer at time zero.
struct Returned {
    int calls = 0;
    std::optional<QString> answer;
    float speed = -1;
};

// The callback holds `r` by reference and overwrites the last answer on each call, while `calls`
// keeps counting. The `Returned` must therefore outlive the popup's use of the callback, so each
// test declares it before ShowPopup.
PopupVXTA::Next Into(Returned& r)
{
    return [&r](std::optional<QString> answer, float speed) {
        ++r.calls;
        r.answer = answer;
        r.speed = speed;
    };
}
}

class PopupVXTATest : public ProbeFixture {};

TEST_F(PopupVXTATest, NextUpClosesAfterThreeSecondsOfGameTimeAndNotWhileTimeStands)
{
    Returned r;
    const VXTA v = Definition({Probe("p1")});
    parts.nextUp->ShowPopup(v, v.VXTATrials[0], true, Into(r));
    EXPECT_TRUE(parts.nextUp->IsShowing());
    EXPECT_FALSE(parts.nextUp->view._continueButtonArea->isVisibleTo(parts.nextUp->view.root));
    EXPECT_EQ(parts.nextUp->view._questionText->Text(), "Watch for p1");
    EXPECT_EQ(parts.nextUp->view._titleText->Text(), "Dual task");
    EXPECT_TRUE(parts.nextUp->Section()->QuestionWidgets.empty()) << "a notice has no answer widget";

    // Steps by frame count here because StepTo waits for game time to pass and would loop forever
    // at scale 0. At about 60 frames a second, 400 frames are more than twice the notice's three
    // seconds.
    Time::SetTimeScale(0);
    StepFrames(400);
    EXPECT_TRUE(parts.nextUp->IsShowing()) << "game time stands at time scale 0";
    EXPECT_EQ(r.calls, 0);
    Time::SetTimeScale(1);
    // The start is read only now, which is still the moment of showing in game time: the clock
    // stood for all frames since ShowPopup. The checks at 2.9 and 3.05 then enclose the 3 s limit
    // with a few frames to spare.
    const double shown = Time::GameTime();
    StepTo(shown, 2.9);
    EXPECT_EQ(r.calls, 0);
    StepTo(shown, 3.05);
    EXPECT_EQ(r.calls, 1);
    EXPECT_FALSE(r.answer.has_value());
    EXPECT_FALSE(parts.nextUp->IsShowing());
    EXPECT_EQ(Time::TimeScale(), 1.0f) << "the popup never touches the time scale";
}

TEST_F(PopupVXTATest, EnterClosesTheNextUpNoticeOnceAndTheTimerThenDoesNothing)
{
    Returned r;
    const VXTA v = Definition({Probe("p1")});
    parts.nextUp->ShowPopup(v, v.VXTATrials[0], true, Into(r));
    StepFrames(30);
    // The keypad's Enter has its own key code in Qt, so it is passed by name here. Thirty frames
    // have gone by, which gives the speed of about 0.5 s.
    PressReturn(Qt::Key_Enter);
    EXPECT_EQ(r.calls, 1);
    EXPECT_NEAR(r.speed, 0.5f, 0.05f);
    // A second press and then four more seconds of frames go past both ways of closing. The count
    // staying at 1 shows that the first close used up the callback.
    PressReturn();
    StepFrames(240);
    EXPECT_EQ(r.calls, 1);
}

TEST_F(PopupVXTATest, AClickRevealsAtOnceAndSubmitsTwoSecondsLaterWithTheTimeToTheClick)
{
    Returned r;
    const VXTA v = Definition({Probe("p1")});
    parts.question->ShowPopup(v, v.VXTATrials[0], false, Into(r));
    const double shown = Time::GameTime();
    EXPECT_FALSE(parts.question->view._continueButtonArea->isVisibleTo(parts.question->view.root));
    EXPECT_EQ(parts.question->view._questionText->Text(), "How many birds for p1?");

    PressReturn();
    EXPECT_FALSE(parts.question->isShowingAnswers) << "Enter before a choice does nothing";
    // The click is placed at 0.7 s so that the time to the click and the time to the submission
    // differ clearly: 0.7 against 2.7.
    StepTo(shown, 0.7);
    Option(parts.question, 1)->Press();
    EXPECT_TRUE(parts.question->isShowingAnswers);
    EXPECT_EQ(r.calls, 0);
    // Probe() makes "1" the correct answer, and that is the option's index from zero. Option 1 has
    // Sequence 2, so comparing by Sequence would paint option 0 instead.
    EXPECT_EQ(Option(parts.question, 1)->FrameOverride(), parts.question->rightAnswerColor);
    EXPECT_FALSE(Option(parts.question, 0)->FrameOverride().isValid());
    Option(parts.question, 2)->Press();
    EXPECT_TRUE(Option(parts.question, 1)->IsOn()) << "options are locked after the reveal";
    EXPECT_FALSE(Option(parts.question, 2)->IsOn());

    const double clicked = Time::GameTime();
    // The two seconds run from the click, not from the showing. At 1.98 s nothing has been sent,
    // and the small step limit below then catches a submission that comes late.
    StepTo(clicked, 1.98);
    EXPECT_EQ(r.calls, 0);
    ASSERT_TRUE(StepUntil([&] { return r.calls == 1; }, 10));
    EXPECT_EQ(r.answer, QString("1"));
    // The speed was fixed at the click, so the two seconds spent looking at the revealed answer
    // don't count in it.
    EXPECT_NEAR(r.speed, 0.7f, 0.02f);
    EXPECT_NEAR(Time::GameTime() - shown, 2.7, 0.02);
    EXPECT_FALSE(parts.question->IsShowing());
}

TEST_F(PopupVXTATest, EnterAfterTheRevealSubmitsAtOnceAndOnce)
{
    Returned r;
    const VXTA v = Definition({Probe("p1")});
    parts.question->ShowPopup(v, v.VXTATrials[0], false, Into(r));
    StepFrames(12);
    Option(parts.question, 0)->Press();
    // Six frames are about 0.1 s, well inside the two seconds, so only Enter can be what submits
    // here.
    StepFrames(6);
    PressReturn();
    EXPECT_EQ(r.calls, 1);
    EXPECT_EQ(r.answer, QString("0"));
    // Three seconds of frames carry the clock past the moment at which the timed submission would
    // have come.
    StepFrames(180);
    EXPECT_EQ(r.calls, 1) << "the timed submission does nothing after Enter";
}

TEST_F(PopupVXTATest, AWrongChoicePaintsItWrongAndTheCorrectOneRight)
{
    // `right` and `wrong` list the option indexes that must carry each colour. An option in
    // neither list must have no frame override at all, which is an invalid QColor.
    struct Case {
        const char* name;
        QString correct;
        int chosen;
        std::vector<int> right, wrong;
    };
    // With correct "2" and choice 0, option 2 turns right, option 0 wrong and option 1 stays
    // plain. With correct "7" none of the three options matches, so only the choice is painted.
    const std::vector<Case> cases = {
        {"wrong choice", "2", 0, {2}, {0}},
        {"right choice", "2", 2, {2}, {}},
        {"correct answer naming no option", "7", 1, {}, {1}},
        {"correct answer with blanks still names its option", " 1", 1, {1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VXTA v = Definition({Probe("p1")});
        // The same popup serves all cases, so paint left from one would show in the next: option 0
        // is wrong in the first case and must be plain in the second.
        v.VXTATrials[0].AnswerTemplateKey = SelectTemplate(c.correct);
        Returned r;
        parts.question->ShowPopup(v, v.VXTATrials[0], false, Into(r));
        Step();
        Option(parts.question, c.chosen)->Press();
        for (int i = 0; i < 3; ++i) {
            const QColor painted = Option(parts.question, i)->FrameOverride();
            const bool right = std::find(c.right.begin(), c.right.end(), i) != c.right.end();
            const bool wrong = std::find(c.wrong.begin(), c.wrong.end(), i) != c.wrong.end();
            if (right) EXPECT_EQ(painted, parts.question->rightAnswerColor) << i;
            else if (wrong) EXPECT_EQ(painted, parts.question->wrongAnswerColor) << i;
            else EXPECT_FALSE(painted.isValid()) << i;
        }
        // Closes the question before the pass ends, since its callback refers to this pass's `r`.
        PressReturn();
        EXPECT_EQ(r.calls, 1);
    }
}

TEST_F(PopupVXTATest, OtherAnswerTypesGoThroughTheContinueButton)
{
    VXTA v = Definition({Probe("p1")});
    // Only the type changes; the items and the correct answer stay. That alone is enough to bring
    // up the continue button and to stop Enter from submitting.
    v.VXTATrials[0].AnswerTemplateKey->Type = "text";
    Returned r;
    parts.question->ShowPopup(v, v.VXTATrials[0], false, Into(r));
    EXPECT_TRUE(parts.question->view._continueButtonArea->isVisibleTo(parts.question->view.root));
    StepFrames(30);
    parts.question->view._continueButton->Press();
    EXPECT_TRUE(parts.question->isShowingAnswers);
    EXPECT_EQ(r.calls, 0);
    PressReturn();
    EXPECT_EQ(r.calls, 0) << "Enter is not taken for other types";
    // The first press revealed although nothing had been typed; the second is the one that would
    // submit, and there the empty text holds it back.
    parts.question->view._continueButton->Press();
    EXPECT_EQ(r.calls, 0) << "an empty mandatory answer is not valid";
}
