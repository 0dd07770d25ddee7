/*
 * Shows toasts through the static ShowNotification, which looks up the active host itself, and
 * checks their slots, the refusal of duplicates, closing, and the move from one host to the next.
 * A text is blocked for its display time, which is tracked in CurrentNotifications apart from the
 * life of the toast widget in NotificationInstances. Toasts of a destroyed host wait in a static
 * list until a new host takes them over during its first frames. Time passes only through Step and
 * StepFrames, so the frame counts below stand for seconds.
 */
#include "ui/toasts/NotificationsManager.h"

#include "engine/media/SilentAudioPlayer.h"
#include "tests/engine/widgets/MouseHelpers.h"
#include "tests/ui/UiFixture.h"

namespace {
// The layer is parent to the template and carries the manager, so destroying it ends all three and
// the pointers must be replaced together. The audio player is shared and outlives a change of
// host.
class NotificationsManagerTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        layer = Hidden();
        layer->resize(1280, 800);
        slot0 = new QWidget(layer);
        slot0->setGeometry(860, 20, 380, 72);
        audio = std::make_shared<SilentAudioPlayer>();
        manager = AddHost(layer, slot0);
        // Gives the new host its first frame, so that tests begin with a started manager.
        Step();
    }
    // The toast host of a screen: a layer of 1280 x 800 with the template at (860, 20).
    NotificationsManager* AddHost(QWidget* host, QWidget* templ)
    {
        // The component joins a hidden host and is configured before activation, so it starts with
        // its template and audio player in place. A null template is accepted too.
        auto* m = Engine::AddComponent<NotificationsManager>(host);
        m->NotificationTemplate = templ;
        m->SuccessAudio = {"success", "success.wav"};
        m->ErrorAudio = {"error", "error.wav"};
        m->SetAudioPlayer(audio);
        Engine::SetActive(host, true);
        return m;
    }
    // The next scene's screen with its own host; the old one goes.
    NotificationsManager* ChangeScene()
    {
        // No frame is stepped in this method. Callers step afterwards and so decide when the new
        // host takes over the waiting toasts.
        Engine::Destroy(layer);
        layer = Hidden();
        layer->resize(1280, 800);
        slot0 = new QWidget(layer);
        slot0->setGeometry(860, 20, 380, 72);
        manager = AddHost(layer, slot0);
        return manager;
    }
    // Skips the empty entries that destroyed toasts leave behind, so an index into this list is
    // not a slot number. With A closed out of A, B, C and D, D is at index 2 here but in slot 3.
    std::vector<ToastView*> Live() const
    {
        std::vector<ToastView*> out;
        for (const auto& t : manager->NotificationInstances())
            if (t) out.push_back(t);
        return out;
    }
    // Takes a real slot number. The slot must still hold a toast, since the entry is used without
    // a null check.
    int Y(int slot) const { return manager->NotificationInstances()[slot]->y(); }

    QWidget* layer = nullptr;
    QWidget* slot0 = nullptr;
    NotificationsManager* manager = nullptr;
    std::shared_ptr<SilentAudioPlayer> audio;
};

TEST_F(NotificationsManagerTest, TemplateIsHiddenWhenTheHostStarts) { EXPECT_TRUE(slot0->isHidden()); }

TEST_F(NotificationsManagerTest, ThreeTextsInOneFrameTakeSlotsDownwards)
{
    NotificationsManager::ShowNotification(NotificationType::SUCCESS, "Saved", 8);
    NotificationsManager::ShowNotification(NotificationType::WARNING, "Check the date", 8);
    NotificationsManager::ShowNotification(NotificationType::ERROR, "Not sent", 8);
    ASSERT_EQ(Live().size(), 3u);
    EXPECT_EQ(Y(0), 20);
    // Slots are 150 apart and start at the template's y: 20, 20 + 150 = 170, 20 + 300 = 320. The
    // positions are right at once, before any frame.
    EXPECT_EQ(Y(1), 170);
    EXPECT_EQ(Y(2), 320);
    EXPECT_EQ(manager->NotificationInstances()[2]->Message()->Text(), "Not sent");
    EXPECT_FALSE(manager->NotificationInstances()[0]->isHidden());
}

TEST_F(NotificationsManagerTest, SameTextIsRefusedUntilItsDisplayTimeEnds)
{
    NotificationsManager::ShowNotification(NotificationType::SUCCESS, "Saved", 1);
    NotificationsManager::ShowNotification(NotificationType::SUCCESS, "Saved", 1);
    EXPECT_EQ(Live().size(), 1u);
    NotificationsManager::ShowNotification(NotificationType::SUCCESS, "saved", 1);
    EXPECT_EQ(Live().size(), 2u) << "the comparison keeps letter case";

    // 61 frames of 1/60 s are just over the 1 s display time but still within the 0.3 s closing.
    StepFrames(61);  // display time over: closing begins, the text is free again
    NotificationsManager::ShowNotification(NotificationType::SUCCESS, "Saved", 1);
    // One entry, not two: the first "Saved" was released before the second was added.
    EXPECT_EQ(manager->CurrentNotifications().count("Saved"), 1);
    // A lower bound, because "Saved" and "saved" ran out together and may both still be fading.
    EXPECT_GE(Live().size(), 2u) << "a second toast while the first fades out";
}

TEST_F(NotificationsManagerTest, ClickClosesAtOnceButTheTextStaysBlocked)
{
    NotificationsManager::ShowNotification(NotificationType::ERROR, "Not sent", 8);
    ToastView* toast = Live().at(0);
    // The guarded pointer turns null when the toast is destroyed, so it can be tested afterwards
    // where the raw pointer could not.
    QPointer<ToastView> weak(toast);
    toast->CloseButton()->Press();
    toast->CloseButton()->Press();  // already closing: nothing more
    StepFrames(20, 0.02);           // 0.4 s
    EXPECT_FALSE(weak) << "destroyed after its 0.3 s closing";
    NotificationsManager::ShowNotification(NotificationType::ERROR, "Not sent", 8);
    EXPECT_TRUE(Live().empty()) << "refused until the 8 s are over";
    // 400 frames of 0.02 s are 8 s. With the 0.4 s already passed this is beyond the display time
    // counted from the first call.
    StepFrames(400, 0.02);
    NotificationsManager::ShowNotification(NotificationType::ERROR, "Not sent", 8);
    EXPECT_EQ(Live().size(), 1u);
}

TEST_F(NotificationsManagerTest, AClickAnywhereOnTheToastClosesIt)
{
    // This test sends a mouse click to a widget instead of calling Press, so its window is shown
    // first.
    screen->window()->show();
    NotificationsManager::ShowNotification(NotificationType::SUCCESS, "Copied", 8);
    ToastView* toast = Live().at(0);
    QPointer<ToastView> weak(toast);
    StepFrames(20, 0.02);  // opened
    Mouse::Click(toast->Message());
    StepFrames(20, 0.02);  // 0.4 s
    EXPECT_FALSE(weak) << "clicking the message closes the toast like its button";
}

TEST_F(NotificationsManagerTest, NewToastGoesBelowTheLowestLiveOne)
{
    NotificationsManager::ShowNotification(NotificationType::SUCCESS, "A", 8);
    NotificationsManager::ShowNotification(NotificationType::SUCCESS, "B", 8);
    NotificationsManager::ShowNotification(NotificationType::SUCCESS, "C", 8);
    // Nothing has been closed yet, so index 0 of Live() is still slot 0, the toast "A".
    Live()[0]->CloseButton()->Press();
    StepFrames(20, 0.02);
    NotificationsManager::ShowNotification(NotificationType::SUCCESS, "D", 8);
    // The emptied slot 0 keeps its entry, so "D" becomes the fourth and sits at 20 + 450 = 470.
    // The gap at the top is not refilled.
    ASSERT_EQ(manager->NotificationInstances().size(), 4u);
    EXPECT_EQ(Y(3), 20 + 3 * 150);

    // 9 s, enough for the 8 s of "D", the last one shown, and its closing.
    StepFrames(450, 0.02);  // every toast gone
    NotificationsManager::ShowNotification(NotificationType::SUCCESS, "E", 8);
    EXPECT_EQ(Y(0), 20) << "the stack restarts at slot 0 once all are gone";
}

TEST_F(NotificationsManagerTest, KindsSetIconTintAndSound)
{
    NotificationsManager::ShowNotification(NotificationType::SUCCESS, "ok", 8);
    NotificationsManager::ShowNotification(NotificationType::WARNING, "careful", 8);
    NotificationsManager::ShowNotification(NotificationType::ERROR, "failed", 8);
    // The silent player records plays in call order, so an index here matches the toast with the
    // same index.
    ASSERT_EQ(audio->Played().size(), 3u);
    EXPECT_EQ(audio->Played()[0].clip.name, "success");
    EXPECT_EQ(audio->Played()[1].clip.name, "error") << "warnings sound like errors";
    EXPECT_EQ(audio->Played()[2].clip.name, "error");
    EXPECT_FLOAT_EQ(audio->Played()[1].volume, 0.333f);
    EXPECT_EQ(Live()[0]->IconBG()->Color(), manager->SuccessColor);
    EXPECT_EQ(Live()[1]->IconBG()->Color(), manager->WarningColor);
    EXPECT_EQ(Live()[2]->IconBG()->Color(), manager->ErrorColor);
    EXPECT_TRUE(Live()[1]->Icon()->HasSprite()) << "the warning icon file loads";
}

TEST_F(NotificationsManagerTest, DisplayTimeStandsStillWhileGameTimeIsPaused)
{
    NotificationsManager::ShowNotification(NotificationType::SUCCESS, "Paused", 1);
    Time::SetTimeScale(0);
    // 4 s of frames, four times the display time, must not use up any of it while the scale is 0.
    StepFrames(200, 0.02);
    EXPECT_TRUE(manager->CurrentNotifications().contains("Paused"));
    Time::SetTimeScale(1);
    // 1.2 s, enough for the full 1 s that is still left.
    StepFrames(60, 0.02);
    EXPECT_FALSE(manager->CurrentNotifications().contains("Paused"));
}

// A failed read at the end of the sign-in used to toast on the login screen, which the
// dashboard replaced a moment later: the user never saw it.
TEST_F(NotificationsManagerTest, ToastsShowingAtASceneChangeMoveToTheNextHostForTheRestOfTheirTime)
{
    NotificationsManager::ShowNotification(NotificationType::ERROR, "Oops, something went wrong.", 8);
    StepFrames(60);  // 1 s
    NotificationsManager::ShowNotification(NotificationType::WARNING, "Not remembered", 8);
    NotificationsManager::ShowNotification(NotificationType::SUCCESS, "Closed early", 8);
    // Index 2 is "Closed early". Its display time has not run out, but a toast that is already
    // closing stays behind.
    manager->CloseNotification(Live()[2]);  // closing: not carried
    StepFrames(60);                         // 2 s

    ChangeScene();
    // The new host takes over waiting toasts shortly after it starts, not on activation, hence the
    // two frames before the checks.
    Step();
    Step();
    ASSERT_EQ(Live().size(), 2u);
    EXPECT_EQ(Live()[0]->Message()->Text(), "Oops, something went wrong.");
    EXPECT_EQ(Live()[1]->Message()->Text(), "Not remembered");
    // Carried toasts are placed afresh from slot 0 in their old order.
    EXPECT_EQ(Y(0), 20);
    EXPECT_EQ(Y(1), 170);
    EXPECT_EQ(Live()[1]->IconBG()->Color(), manager->WarningColor);
    // Comparing the lists checks the order as well, and that "Closed early" no longer blocks its
    // text.
    EXPECT_EQ(manager->CurrentNotifications(), QStringList({"Oops, something went wrong.", "Not remembered"}));

    // The rest of their time: 6 s for the first (8 - 2), 7 s for the second (8 - 1).
    NotificationsManager::ShowNotification(NotificationType::ERROR, "Oops, something went wrong.", 8);
    EXPECT_EQ(Live().size(), 2u) << "the duplicate rule holds on the new host";
    // 350 frames plus the two above are about 5.9 s, just short of the 6 s left. The next 20 bring
    // it to 6.2 s, and 60 more to 7.2 s, past the 7 s of the second toast.
    StepFrames(6 * 60 - 10);
    EXPECT_TRUE(manager->CurrentNotifications().contains("Oops, something went wrong."));
    StepFrames(20);
    EXPECT_FALSE(manager->CurrentNotifications().contains("Oops, something went wrong."));
    EXPECT_TRUE(manager->CurrentNotifications().contains("Not remembered"));
    StepFrames(60);
    EXPECT_TRUE(manager->CurrentNotifications().isEmpty());
    // 0.5 s covers the 0.3 s closing, so the widgets are gone as well as the texts.
    StepFrames(30);
    EXPECT_TRUE(Live().empty());
    EXPECT_TRUE(NotificationsManager::WaitingToasts().empty());
}

TEST_F(NotificationsManagerTest, ACarriedTextTheNewHostAlreadyShowsIsNotDoubled)
{
    NotificationsManager::ShowNotification(NotificationType::ERROR, "Not sent", 8);
    Engine::Destroy(layer);
    Step();
    // Between the scenes: no host; the toast waits, the duplicate rule holds there too.
    NotificationsManager::ShowNotification(NotificationType::ERROR, "Not sent", 8);
    NotificationsManager::ShowNotification(NotificationType::SUCCESS, "Saved meanwhile", 8);
    // Two, not three: the carried "Not sent" and "Saved meanwhile", which was shown with no host
    // and queued directly.
    ASSERT_EQ(NotificationsManager::WaitingToasts().size(), 2u);
    layer = Hidden();
    layer->resize(1280, 800);
    slot0 = new QWidget(layer);
    slot0->setGeometry(860, 20, 380, 72);
    manager = AddHost(layer, slot0);
    // The text now reaches the new host from two sides, this call and the waiting list, and must
    // still end up as one toast.
    NotificationsManager::ShowNotification(NotificationType::ERROR, "Not sent", 8);  // before the hand-over
    Step();
    Step();
    ASSERT_EQ(Live().size(), 2u);
    EXPECT_EQ(Live()[0]->Message()->Text(), "Not sent");
    EXPECT_EQ(Live()[1]->Message()->Text(), "Saved meanwhile");
}

TEST_F(NotificationsManagerTest, AToastWhoseTimeRanOutWhileWaitingIsDropped)
{
    NotificationsManager::ShowNotification(NotificationType::ERROR, "Short", 1);
    Engine::Destroy(layer);
    // 1.5 s exceeds the 1 s display time, so waiting time counts against a toast.
    StepFrames(90);  // 1.5 s without a host
    layer = Hidden();
    layer->resize(1280, 800);
    manager = AddHost(layer, nullptr);
    StepFrames(2);
    EXPECT_TRUE(Live().empty());
    // An expired toast must leave the static list too, or it would still be there for a later
    // host.
    EXPECT_TRUE(NotificationsManager::WaitingToasts().empty());
}

TEST_F(NotificationsManagerTest, NoHostNeitherFailsNorBlocksTheText)
{
    // The layer is hidden, not destroyed, so the manager exists but is inactive during the next
    // call.
    Engine::SetActive(layer, false);
    NotificationsManager::ShowNotification(NotificationType::ERROR, "Nobody listens", 8);
    Engine::SetActive(layer, true);
    NotificationsManager::ShowNotification(NotificationType::ERROR, "Nobody listens", 8);
    // Exactly one toast without a frame step: the unheard call neither blocks the text nor adds a
    // second toast.
    EXPECT_EQ(Live().size(), 1u);
}

TEST_F(NotificationsManagerTest, HidingTheHostFreesItsTexts)
{
    NotificationsManager::ShowNotification(NotificationType::SUCCESS, "Saved", 8);
    Engine::SetActive(layer, false);
    Step();
    Engine::SetActive(layer, true);
    NotificationsManager::ShowNotification(NotificationType::SUCCESS, "Saved", 8);
    EXPECT_EQ(Live().size(), 1u);
    // The new toast gets the first slot, so the toast from before the hiding no longer occupies
    // one.
    EXPECT_EQ(Y(0), 20);
}

TEST_F(NotificationsManagerTest, EmptyAndRichTextsAreShownAsGiven)
{
    // An empty text is a text like any other and still gets its toast.
    NotificationsManager::ShowNotification(NotificationType::SUCCESS, "", 8);
    NotificationsManager::ShowNotification(NotificationType::SUCCESS, "<b>Done</b> <unknown>tag", 8);
    ASSERT_EQ(Live().size(), 2u);
    EXPECT_EQ(Live()[1]->Message()->Text(), "<b>Done</b> <unknown>tag");
}

TEST_F(NotificationsManagerTest, NegativeDurationClosesOnTheNextFrames)
{
    NotificationsManager::ShowNotification(NotificationType::SUCCESS, "Quick", -5);
    StepFrames(3);
    // A negative duration counts as already over. Three frames are enough to release the text; the
    // check says nothing about the widget, which may still be closing.
    EXPECT_FALSE(manager->CurrentNotifications().contains("Quick"));
}
}
