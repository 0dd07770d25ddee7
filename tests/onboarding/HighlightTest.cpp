// Highlight steps and targets on the scene's player: arming, the three stages of the reveal,
// game time, the end's seen-mark, highlight-popup sequences and auto-completion.
#include "tests/onboarding/PlayerFixture.h"
#include "tests/support/QStringPrinter.h"

#include "engine/core/EngineObject.h"
#include "engine/core/Time.h"
#include "ui/theme/TourStyles.h"

#include <gtest/gtest.h>

namespace {
// Places a highlight target on a button and drives the player frame by frame through arming, the
// click on the pulse, the reveal and the end. Time matters throughout: the highlight stops it at
// the last stage and must give back the scale it found. Other tests follow the pulse's position
// and visibility, and the seen-marks sent to the service, which depend on how the highlight was
// started.
const std::string kHighlightStep =
    R"({"Type":"highlight","HighlightId":"Start","Title":{"en":""},"Description":{"en":"Press\\nhere"}})";
const std::string kPopup = R"({"Type":"popup","Title":{"en":"Hello"}})";
}

class HighlightTest : public PlayerFixture {
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        control = new Button(QStringLiteral("Start"), CurrentScene().View());
        control->setGeometry(400, 300, 80, 40);
        Engine::SetActive(control, true);
        target = OnboardingHighlightTarget::Place(control, QStringLiteral("Start"));
        highlight = player->_highlight;
        // A scale other than 1 lets the tests tell a restored scale from one that was merely reset
        // to the default.
        Time::SetTimeScale(0.25f);
    }
    void TearDown() override
    {
        // The scale is static, so it would carry over into the next test.
        Time::SetTimeScale(1);
        PlayerFixture::TearDown();
    }
    SequenceStep Step0() const { return Tour("t", kHighlightStep).Steps.front(); }
    // The fade, popup and circle canvases, in that order. All three read -1 until the last stage
    // of the reveal raises them together.
    std::vector<int> SortOrders() const
    {
        return {highlight->view._fadeCanvas->SortOrder(), highlight->view._popupCanvas->SortOrder(),
                highlight->view._circleCanvas->SortOrder()};
    }
    bool PulseShown() const { return target->PulseButton->isVisibleTo(control); }
    Button* Next() const { return highlight->view._nextButtons.front(); }

    Button* control = nullptr;
    OnboardingHighlightTarget* target = nullptr;
    SequenceStepHighlight* highlight = nullptr;
};

TEST_F(HighlightTest, AnArmedTargetPulsesAndItsClickRevealsInThreeStagesWithTimeStoppedUntilTheEnd)
{
    // The first false arms the target and waits for a click instead of showing at once. The second
    // says the request was not bypassed, so the end sends a seen-mark.
    player->ShowHighlight(QStringLiteral("armed"), Step0(), false, false, [this] { events << "show"; });
    ASSERT_TRUE(Pump([&] { return target->IsActive; }));
    EXPECT_TRUE(PulseShown());
    EXPECT_EQ(target->SequenceId, "armed");

    target->PulseButton->onClick.Invoke();
    // The show callback runs on the click itself, before any canvas is raised.
    EXPECT_EQ(events, QStringList({"show"}));
    EXPECT_FALSE(highlight->view._title->isVisibleTo(highlight->view._popup)) << "a blank title is hidden";
    EXPECT_EQ(highlight->view._description->Text(), "Press\nhere");
    EXPECT_EQ(SortOrders(), std::vector<int>({-1, -1, -1}));
    EXPECT_EQ(Time::TimeScale(), 0.25f);
    // The click is the first stage and this frame the second: the canvases and the time scale are
    // still untouched. The next frame raises them and stops time.
    Step();
    EXPECT_EQ(SortOrders(), std::vector<int>({-1, -1, -1}));
    EXPECT_EQ(Time::TimeScale(), 0.25f);
    Step();
    EXPECT_EQ(SortOrders(), std::vector<int>({2003, 2004, 2005}));
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_FALSE(target->IsActive) << "placed: the target is disarmed";
    EXPECT_FALSE(PulseShown());
    // The outline takes the control's own rectangle, as set in SetUp.
    EXPECT_EQ(highlight->view._outlinePosition->geometry(), QRect(400, 300, 80, 40));

    Next()->onClick.Invoke();
    Next()->onClick.Invoke();  // a second click finds no listener
    EXPECT_EQ(Time::TimeScale(), 0.25f);
    ASSERT_TRUE(Pump([&] { return SeenMarks().size() == 1 && !highlight->IsShowing(); }));
    // Extra frames give a second seen-mark, from the second click, the chance to turn up before
    // the count is checked.
    StepFrames(5);
    EXPECT_EQ(SeenMarks().size(), 1u);
    EXPECT_EQ(SeenMarks()[0].QueryValue("sequenceId"), "armed");
    EXPECT_EQ(Time::TimeScale(), 0.25f);
}

// The armed circle straddles the control's upper right corner from beside it, so it leaves
// the caption free, also when the control's parent is no larger than the control; it moves
// with the control and shows only while the control does.
TEST_F(HighlightTest, TheArmedPulseSitsOnTheControlsCornerClearOfItsCaption)
{
    // A control in a wrapper of its own size, as a button under its lock overlay is.
    auto* wrapper = new QWidget(CurrentScene().View());
    wrapper->setGeometry(300, 200, 90, 40);
    wrapper->show();
    auto* tight = new Button(QStringLiteral("Start"), wrapper);
    tight->setGeometry(0, 0, 90, 40);
    Engine::SetActive(tight, true);
    OnboardingHighlightTarget* tightTarget = OnboardingHighlightTarget::Place(tight, QStringLiteral("Tight"));
    // Activated directly, without the player, so two pulses are shown at once with a different
    // parent layout each.
    tightTarget->SetActive(true);
    player->ShowHighlight(QStringLiteral("armed"), Step0(), false, false, {});
    ASSERT_TRUE(Pump([&] { return target->IsActive; }));

    const int core = TourStyles::Pulse().size;
    for (auto [c, t] : {std::pair{static_cast<QWidget*>(control), target}, std::pair{static_cast<QWidget*>(tight), tightTarget}}) {
        QWidget* pulse = t->PulseButton;
        ASSERT_FALSE(pulse->isHidden()) << t->Id.toStdString();
        QWidget* holder = pulse->parentWidget();
        EXPECT_NE(holder, c) << "beside the control, not clipped by it";
        // The control's rectangle in the coordinates of the pulse's parent, so that the two can be
        // compared even when the wrapper lies between them.
        const QRect controlRect(c->mapTo(holder, QPoint(0, 0)), c->size());
        // QRect rounds the centre of an even-sized rectangle down, and topRight() is the last
        // pixel inside. The added ones turn both into true edges: for a control at x 400 and 80
        // wide, topRight() gives 479 and the corner is at 480.
        EXPECT_EQ(pulse->geometry().center() + QPoint(1, 1), controlRect.topRight() + QPoint(1, 0)) << t->Id.toStdString();
        const QRect coreRect(pulse->geometry().center() - QPoint(core / 2, core / 2), QSize(core, core));
        const QRect overControl = coreRect.intersected(controlRect);
        // Half the core may lie over the control in each direction, with one pixel allowed for
        // rounding.
        EXPECT_LE(overControl.width(), core / 2 + 1) << t->Id.toStdString();
        EXPECT_LE(overControl.height(), core / 2 + 1) << "a quarter of the core at most, in the corner";
    }
    EXPECT_EQ(tightTarget->PulseButton->parentWidget(), CurrentScene().View()) << "past the tight wrapper";

    QWidget* pulse = target->PulseButton;
    control->move(120, 90);
    EXPECT_EQ(pulse->geometry().center() + QPoint(1, 1), control->geometry().topRight() + QPoint(1, 0)) << "follows";
    wrapper->move(500, 100);
    // The wrapper now starts at x 500 and is 90 wide, which puts the corner at 590, 100. The
    // control itself never moved inside it.
    EXPECT_EQ(tightTarget->PulseButton->geometry().center() + QPoint(1, 1), QPoint(590, 100)) << "follows its wrapper";
    control->hide();
    EXPECT_TRUE(pulse->isHidden());
    control->show();
    EXPECT_FALSE(pulse->isHidden());
    wrapper->hide();
    EXPECT_TRUE(tightTarget->PulseButton->isHidden()) << "hidden with its wrapper";

    // The pulse is a child of the scene's view, so deleting the wrapper does not remove it through
    // Qt's ownership. The QPointer turns null only if the pulse is really destroyed.
    QPointer<QWidget> gone = tightTarget->PulseButton.data();
    delete wrapper;
    EXPECT_TRUE(gone.isNull()) << "goes with its control";
}

TEST_F(HighlightTest, AClickDuringTheSecondStageLeavesTimeAsItWas)
{
    // Shown at once, without a pulse to click first.
    player->ShowHighlight(QStringLiteral("quick"), Step0(), true, true, nullptr);
    ASSERT_TRUE(Pump([&] { return highlight->IsShowing(); }));
    Step();  // stage 2: the next controls are live, nothing saved yet
    Next()->onClick.Invoke();
    // Enough frames for a third stage that was still pending to stop time after the end, if the
    // click had not cancelled it.
    StepFrames(20);
    EXPECT_EQ(Time::TimeScale(), 0.25f);
    // A hold left behind would keep time stopped with no highlight on screen to release it.
    EXPECT_EQ(Time::PauseHolds(), 0);
    EXPECT_FALSE(highlight->IsShowing());
}

TEST_F(HighlightTest, TheExercisesPauseReleasedMeanwhileKeepsTimeStoppedUntilTheEnd)
{
    // The base scale is the one set by SetTimeScale, 0.25 here. The highlight's hold lies on top
    // of it and does not change it.
    const float saved = Time::BaseTimeScale();
    Time::SetTimeScale(0);  // the exercise's pause menu
    player->ShowHighlight(QStringLiteral("paused"), Step0(), true, true, nullptr);
    ASSERT_TRUE(Pump([&] { return highlight->HoldsTime(); }));
    Time::SetTimeScale(saved);  // the pause menu closes under the highlight
    // Setting the base back to 0.25 has no visible effect while the hold lasts; the effective
    // scale becomes 0.25 only after the click below.
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    StepFrames(3);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    Next()->onClick.Invoke();
    EXPECT_EQ(Time::TimeScale(), 0.25f);
}

TEST_F(HighlightTest, SeenMarksFollowTheBypassOfAnArmedHighlightButNotOfATourStep)
{
    // Armed from a bypassed request: nothing is marked.
    player->ShowHighlight(QStringLiteral("bypassed"), Step0(), false, true, nullptr);
    ASSERT_TRUE(Pump([&] { return target->IsActive; }));
    target->PulseButton->onClick.Invoke();
    ASSERT_TRUE(Pump([&] { return highlight->HoldsTime(); }));
    Next()->onClick.Invoke();
    ASSERT_TRUE(Pump([&] { return !highlight->IsShowing(); }));

    // A highlight step inside a bypassed tour marks its tour once; the tour's close does not.
    player->ShowSequence(Tour("tour", kHighlightStep + "," + kPopup), Request(true));
    ASSERT_TRUE(Pump([&] { return highlight->HoldsTime(); }));
    // The popup's root stays hidden while a highlight step has the screen.
    EXPECT_FALSE(popup->view._root->isVisibleTo(CurrentScene().View()));
    Next()->onClick.Invoke();
    ASSERT_TRUE(PopupInits(1));
    EXPECT_EQ(player->CurrentStep(), 1);
    popup->view._closeButton->onClick.Invoke();
    // Two opened steps and one close make three entries. Waiting for them ensures the close was
    // processed before the seen-marks are counted.
    ASSERT_TRUE(Pump([&] { return Logged().size() == 3; }));
    StepFrames(5);
    ASSERT_EQ(SeenMarks().size(), 1u);
    EXPECT_EQ(SeenMarks()[0].QueryValue("sequenceId"), "tour");
}

TEST_F(HighlightTest, AHighlightStepWithoutItsTargetMovesTheTourOn)
{
    const std::string missing = R"({"Type":"highlight","HighlightId":"Nowhere"})";
    player->ShowSequence(Tour("lost", missing + "," + kPopup), Request());
    // No target has the id "Nowhere", so step 0 is passed over and the first popup filled is step
    // 1.
    ASSERT_TRUE(PopupInits(1));
    EXPECT_EQ(player->CurrentStep(), 1);
    EXPECT_FALSE(highlight->IsShowing());
}

TEST_F(HighlightTest, PulsesHideWhileAPopupTourPlaysAndComeBackWhenItCloses)
{
    player->ShowHighlight(QStringLiteral("armed"), Step0(), false, false, nullptr);
    ASSERT_TRUE(Pump([&] { return PulseShown(); }));
    player->ShowSequence(Tour("over", kPopup), Request());
    ASSERT_TRUE(PopupInits(1));
    EXPECT_FALSE(PulseShown());
    // Only the pulse is hidden. The target stays armed, which lets the pulse return on Close
    // without a new request.
    EXPECT_TRUE(target->IsActive);
    player->Close();
    EXPECT_TRUE(PulseShown());
}

TEST_F(HighlightTest, AHighlightPopupClickDisarmsAndPlaysTheSequence)
{
    Onboarding::Sequence sequence = Tour("stats tour", R"({"Type":"popup","HighlightId":"Start"})");
    player->ShowHighlightPopup(sequence, Request());
    ASSERT_TRUE(Pump([&] { return PulseShown(); }));
    EXPECT_EQ(target->SequenceId, "stats tour");
    target->PulseButton->onClick.Invoke();
    // Disarmed on the click, before the popup has been filled, so the pulse cannot start the tour
    // twice.
    EXPECT_FALSE(target->IsActive);
    ASSERT_TRUE(PopupInits(1));
    EXPECT_TRUE(player->IsSequenceActive());
    EXPECT_EQ(events, QStringList({"show"}));
}

TEST_F(HighlightTest, AutoCompletionMarksTheSequenceThatArmedTheTarget)
{
    // Without an armed sequence there is no id to mark, so this call must send nothing.
    player->AutoCompleteHighlightSequence(QStringLiteral("Start"));  // never armed: nothing
    // Armed with bypass set, which would suppress the mark at a normal end but does not here.
    player->ShowHighlight(QStringLiteral("get started"), Step0(), false, true, nullptr);
    ASSERT_TRUE(Pump([&] { return target->IsActive; }));
    player->AutoCompleteHighlightSequence(QStringLiteral("Start"));
    ASSERT_TRUE(Pump([&] { return SeenMarks().size() == 1; }));
    EXPECT_EQ(SeenMarks()[0].QueryValue("sequenceId"), "get started") << "bypass plays no part";
}
