// The warm-up popup on the demo service's open-training modes: the first opening's values and
// mode list, the target limits by mode, the first submit that picks the mode, the later
// openings with the values only, a mode the service does not list, and the close.
#include "session/warmup/WarmUp.h"
#include "session/warmup/WarmUpScreen.h"

#include "engine/core/EngineObject.h"
#include "tests/core/data/DataFixture.h"
#include "tests/session/SessionFixtures.h"
#include "tests/support/QStringPrinter.h"
#include "ui/popups/PopupFrame.h"
#include "ui/theme/SessionPalette.h"

#include <QApplication>

namespace {
// Drives the popup through its own widgets and watches what comes out: runs land in `submitted`,
// requests to leave in `exits`, and the chosen mode in `data->CurrentSelectedData`. SetUp wires
// popup and screen once; a test then calls Open, perhaps Choose, and Submit in that order, since
// the latter two act on the popup as it stands. Open, Choose and Submit end with a Step, so
// expectations see the state after the frame, and the last test presses the button itself to look
// before it. `_isFirstSetup` separates the first opening from later ones, and an accepted submit
// clears it.
struct Submitted {
    int targets;
    float duration, speed;
};

class WarmUpTest : public DataFixture {
protected:
    void SetUp() override
    {
        // The base fixture and the data manager come first because the lines below write through
        // `data` and build the popup over it.
        DataFixture::SetUp();
        StartDataManager();
        data->OpenTrainingInfo = SessionFixtures::DemoOpenTraining();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // popup.
        ASSERT_TRUE(data->OpenTrainingInfo);
        QWidget* view = CurrentScene().View();
        view->resize(1100, 800);
        view->show();
        popup = WarmUpView::Create(PopupFrame::Layer(view, 70, "SessionPopups"), view, data);
        screen = std::make_shared<WarmUpScreen>();
        screen->Attach(popup);
        // A refused submit leaves the vector as it was, which is how the tests tell a run that
        // started from one that did not.
        screen->OnSubmit = [this](int targets, float duration, float speed) {
            submitted.push_back({targets, duration, speed});
        };
        // Counts the request to leave instead of acting on it, so no other scene is needed.
        popup->ExitExerciseIncomplete = [this] { ++exits; };
    }
    void Open()
    {
        screen->ShowPopup();
        Step();
    }
    void Choose(const QString& name)
    {
        // The mode is found by its caption. A name without a match switches nothing, so a misspelt
        // one leaves the earlier mode chosen and shows up only in later expectations.
        for (const QPointer<Toggle>& toggle : popup->view._sessionToggles)
            if (toggle->Text() == name) toggle->SetIsOn(true);
        Step();
    }
    // Null counts as not shown. isVisibleTo looks no higher than the scene's view, so a hidden
    // parent below it counts, while the state of the view itself does not matter.
    bool Shown(QWidget* widget) { return widget && widget->isVisibleTo(CurrentScene().View()); }
    void Submit()
    {
        // The press closes the popup at once, but the screen reports it as showing until the frame
        // has passed, hence the Step.
        popup->view.frame.submit->Press();
        Step();
    }

    WarmUp* popup = nullptr;
    std::shared_ptr<WarmUpScreen> screen;
    std::vector<Submitted> submitted;
    int exits = 0;
};
}

TEST_F(WarmUpTest, TheFirstOpeningAsksForTheModeWithTwoTargetsSixSecondsAndSpeedOne)
{
    Open();
    EXPECT_TRUE(screen->IsShowing());
    EXPECT_EQ(popup->view._inputTarget->GetValue(), 2);
    EXPECT_EQ(popup->view._inputDuration->GetValue(), 6);
    EXPECT_EQ(popup->view._inputSpeed->GetValue(), 1);
    EXPECT_TRUE(Shown(popup->view._sessionModeLayout));
    EXPECT_TRUE(Shown(popup->view._instructionsTop));
    EXPECT_FALSE(Shown(popup->view._closeButton)) << "nothing to close back to before the run";
    EXPECT_TRUE(popup->DisableEnterToSubmit) << "Return does not choose the mode";
    QStringList names;
    for (const QPointer<Toggle>& toggle : popup->view._sessionToggles) names << toggle->Text();
    // List equality includes the order, so this also fixes the sequence in which the modes are
    // offered.
    EXPECT_EQ(names, (QStringList{"Core", "Dynamic", "Optic Flow", "Selective", "Distribute"}));
    EXPECT_EQ(popup->view._settingsIcon->Color(), Palette::WarmUpSettingsActive()) << "open: the active colour";
}

TEST_F(WarmUpTest, EachModeLimitsTheTargets)
{
    struct Row {
        const char* name;
        double from, to;
    };
    // The narrower modes come before the wider ones, so the limits also have to widen again: from
    // Distribute to Core the minimum must drop from 2 back to 1.
    const Row rows[] = {{"Selective", 2, 3}, {"Distribute", 2, 4}, {"Core", 1, 4},
                        {"Dynamic", 1, 4},   {"Optic Flow", 1, 4}};
    Open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Choose(row.name);
        EXPECT_EQ(popup->view._inputTarget->_min, row.from);
        EXPECT_EQ(popup->view._inputTarget->_max, row.to);
    }
    Choose("Selective");
    // SetValue clamps to the mode's range: Selective allows 2 to 3, so 4 becomes 3, and below,
    // Distribute allows 2 to 4, so 1 becomes 2.
    popup->view._inputTarget->SetValue(4);
    EXPECT_EQ(popup->view._inputTarget->GetValue(), 3) << "no more than the mode allows";
    Choose("Distribute");
    popup->view._inputTarget->SetValue(1);
    EXPECT_EQ(popup->view._inputTarget->GetValue(), 2);
}

TEST_F(WarmUpTest, OpticFlowRunsTheCoreModeWithTheMovingBackgroundAndNarrowsThePopup)
{
    Open();
    Choose("Optic Flow");
    // All three values differ from the defaults 2, 6 and 1, so the submission can only match if
    // each one was read from its input.
    popup->view._inputTarget->SetValue(3);
    popup->view._inputDuration->SetValue(7);
    popup->view._inputSpeed->SetValue(1.4);
    Submit();
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].targets, 3);
    EXPECT_EQ(submitted[0].duration, 7);
    // 1.4 has no exact binary form and passes through float, so it is compared with a tolerance; 3
    // and 7 are exact.
    EXPECT_FLOAT_EQ(submitted[0].speed, 1.4f);
    // Optic Flow has no template of its own: it is "core" with bOpticFlow set. The background's
    // speed stays 1 and does not follow the 1.4 entered for the run.
    EXPECT_EQ(data->CurrentSelectedData.VXeTemplate.toLower(), "core") << "the core session mode";
    EXPECT_TRUE(data->CurrentSelectedData.bOpticFlow);
    EXPECT_EQ(data->CurrentSelectedData.fOpticFlowSpeed, 1);
    EXPECT_FALSE(screen->IsShowing());
    EXPECT_FALSE(popup->_isFirstSetup);
    EXPECT_FALSE(popup->DisableEnterToSubmit) << "Return submits from now on";
    EXPECT_EQ(popup->view.frame.card->Width(), 542);
    EXPECT_EQ(popup->view._settingsIcon->Color(), Palette::WarmUpSettingsInactive());

    // The run reopens it: the three values only, focused on the speed, as they were.
    Open();
    EXPECT_FALSE(Shown(popup->view._sessionModeLayout));
    EXPECT_FALSE(Shown(popup->view._instructionsTop));
    EXPECT_FALSE(Shown(popup->view._instructionsBottom));
    EXPECT_TRUE(Shown(popup->view._closeButton));
    EXPECT_EQ(popup->view._inputTarget->GetValue(), 3);
    InputField* speed = popup->view._inputSpeed->Answer;
    // A window's focusWidget is the child that has the focus or would get it on activation, so the
    // check works without an active window. The field or its inner editor may hold it.
    const QWidget* focused = speed->window()->focusWidget();
    EXPECT_TRUE(focused == speed || focused == speed->Editor()) << "the speed has the focus";
    popup->view._inputSpeed->SetValue(2);
    Submit();
    ASSERT_EQ(submitted.size(), 2u);
    EXPECT_FLOAT_EQ(submitted[1].speed, 2);
    EXPECT_TRUE(data->CurrentSelectedData.bOpticFlow) << "the mode is chosen once";
}

TEST_F(WarmUpTest, ASelectiveRunTakesTheSelectiveModeWithoutTheMovingBackground)
{
    Open();
    Choose("Selective");
    Submit();
    ASSERT_EQ(submitted.size(), 1u);
    // No value was touched, so the defaults go out; 2 targets already fit Selective's range of 2
    // to 3.
    EXPECT_EQ(submitted[0].targets, 2);
    EXPECT_EQ(submitted[0].duration, 6);
    EXPECT_EQ(data->CurrentSelectedData.VXeTemplate.toLower(), "selective");
    EXPECT_FALSE(data->CurrentSelectedData.bOpticFlow);
}

TEST_F(WarmUpTest, AModeTheServiceDoesNotListShowsTheToastAndStartsNothing)
{
    // Only the service's list loses the mode. The popup still offers its toggle, so the miss is
    // found at submit.
    data->OpenTrainingInfo->Data->Programs.erase(
        std::remove_if(data->OpenTrainingInfo->Data->Programs.begin(), data->OpenTrainingInfo->Data->Programs.end(),
                       [](const VXe& mode) { return mode.Instance.toLower() == "dynamic"; }),
        data->OpenTrainingInfo->Data->Programs.end());
    // A copy, so the submit below cannot change what it is compared with.
    const CurrentExerciseData before = data->CurrentSelectedData;
    Open();
    Choose("Dynamic");
    Submit();
    EXPECT_TRUE(submitted.empty());
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts.front().text, WarmUp::NoModeText);
    EXPECT_TRUE(screen->IsShowing()) << "another mode can be chosen";
    // The refused submit must not use up the first setup, or the next one would no longer pick a
    // mode.
    EXPECT_TRUE(popup->_isFirstSetup);
    EXPECT_EQ(data->CurrentSelectedData.VXeTemplate, before.VXeTemplate);
    EXPECT_TRUE(popup->view.frame.submit->IsInteractable()) << "the buttons come back";

    // The total of one shows that this attempt started a run and that the refused one was not sent
    // late.
    Choose("Core");
    Submit();
    EXPECT_EQ(submitted.size(), 1u);
}

TEST_F(WarmUpTest, ClosingDuringTheRunAsksToLeaveTheExercise)
{
    int closes = 0;
    // OnClose also runs when a submit closes the popup, so the count reaches 1 before the close
    // button has been pressed.
    screen->OnClose = [&closes] { ++closes; };
    Open();
    Submit();
    EXPECT_EQ(closes, 1) << "the run's time scale comes back on every close";
    // The close button is shown only from the second opening on, so the run has to be submitted
    // first.
    Open();
    popup->view._closeButton->Press();
    Step();
    EXPECT_EQ(exits, 1);
}

TEST_F(WarmUpTest, TheSettingsIconFollowsTheRun)
{
    Open();
    Submit();
    // The popup is closed by now, yet the icon must still show: the screen switches it apart from
    // the popup's content.
    screen->SetSettingsActive(true);
    EXPECT_TRUE(Shown(popup->view._settingsIcon));
    screen->SetSettingsActive(false);
    EXPECT_FALSE(Shown(popup->view._settingsIcon));
}

// A click that presses and releases within one frame closes the popup before the run looks at
// the arena's press: the run must not take it as a press that opens the settings again.
TEST_F(WarmUpTest, APopupClosedInThisFrameStillCountsAsShowing)
{
    Open();
    // Pressed without a Step, unlike Submit, to catch the moment when the popup is closed but the
    // screen still counts it as showing.
    popup->view.frame.submit->Press();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(screen->IsShowing());
    Step();
    EXPECT_FALSE(screen->IsShowing());
}
