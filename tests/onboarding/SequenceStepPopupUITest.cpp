// The popup step view on its own: its size, the body's alignment, which controls a step gets,
// the arrows' single advance, the media time limit and the button row's height.
#include "engine/media/FakeVideoPlayer.h"
#include "engine/widgets/Canvas.h"
#include "onboarding/SequenceStepPopupUI.h"
#include "records/JsonMapping.h"
#include "tests/support/QStringPrinter.h"
#include "tests/ui/UiFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>

#include <gtest/gtest.h>

namespace {
// Text that does not parse fails the test but does not end it; the caller goes on with a default
// step.
SequenceStep StepOf(const std::string& json)
{
    Result<SequenceStep> step = FromJsonText<SequenceStep>(json);
    EXPECT_TRUE(step) << json;
    return step ? step.Value() : SequenceStep{};
}

using Handler = std::function<void(EventSequence::Action, EventSequence::Action)>;
}

// Runs the view without a tour manager. The four callbacks in `player` write to `calls`, so a test
// reads there where the view asked the tour to go. Every Show hands the same `player` to Init, on
// the one view made in SetUp, so state left by an earlier Show is still there for the next.
class SequenceStepPopupUITest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Installed before the view is created, so that its video surface gets a fake, which the
        // time limit test casts to and controls.
        StreamVideo::PlayerFactory = [] { return std::make_unique<FakeVideoPlayer>(); };
        layer = new Canvas(screen, 150);
        ParentFillLayer();
        ui = SequenceStepPopupView::Create(layer);
        ui->SetShown(true);
        screen->show();
        Step();
        player.nextStep = [this] { calls << "next"; };
        player.previousStep = [this] { calls << "previous"; };
        player.close = [this] { calls << "close"; };
        player.optionSelect = [this](int i) { calls << QStringLiteral("option %1").arg(i); };
    }
    void TearDown() override
    {
        // The factory is static and would otherwise carry over into the next test.
        StreamVideo::PlayerFactory = nullptr;
        UiFixture::TearDown();
    }
    void ParentFillLayer() { layer->setGeometry(0, 0, 1280, 800); }
    void Show(StepPopupRequest request) { ui->Init(player, std::move(request)); }
    // A plain step with a next arrow, uncovered.
    StepPopupRequest ShowMiddleStep()
    {
        StepPopupRequest request;
        request.step = StepOf(R"({"Type":"popup"})");
        request.isNextButtonEnabled = true;
        Show(request);
        // At 60 frames a second this is a third of a second, enough for the 0.1 s pause and for
        // the cover to fade away from the step.
        StepFrames(20);
        return request;
    }
    // Asks whether the widget would show if the root did, so anything above the root has no say. A
    // control that was never built counts as hidden.
    bool Visible(QWidget* w) const { return w && w->isVisibleTo(ui->view._root); }

    QWidget* layer = nullptr;
    SequenceStepPopupUI* ui = nullptr;
    StepPopupPlayer player;
    QStringList calls;
};

// The two fields are cleaned differently. "SMALL" is lower-cased and gives the narrow 640 box
// without margins, but "small " keeps its blank, matches nothing and falls back to 750 with
// margins of 50. " CENTER " loses its blanks and is recognised.
TEST_F(SequenceStepPopupUITest, SizeIsLowerCasedNotTrimmedAndAlignmentTrimmedAndLowerCased)
{
    struct Row {
        const char* behaviour;
        std::string size;
        int width, margin;
    };
    for (const Row& row : std::vector<Row>{{"small", "small", 640, 0},
                                           {"SMALL in capitals", "SMALL", 640, 0},
                                           {"small with a blank: the wide one", "small ", 750, 50},
                                           {"blank", "", 750, 50},
                                           {"big", "big", 750, 50}}) {
        SCOPED_TRACE(row.behaviour);
        StepPopupRequest request;
        request.step = StepOf(R"({"Type":"popup","Size":")" + row.size + R"("})");
        Show(request);
        EXPECT_EQ(ui->view._container->Width(), row.width);
        const QMargins m = ui->view._mediaContainer->layout()->contentsMargins();
        EXPECT_EQ(m.left(), row.margin);
        EXPECT_EQ(m.right(), row.margin);
        EXPECT_EQ(m.top(), row.margin);
    }

    struct Align {
        const char* text;
        Qt::Alignment horizontal;
    };
    // A word the view does not know keeps the alignment of the step before.
    for (const Align& row : std::vector<Align>{{" CENTER ", Qt::AlignHCenter},
                                               {"justify", Qt::AlignHCenter},
                                               {"Right", Qt::AlignRight},
                                               {"left", Qt::AlignLeft}}) {
        SCOPED_TRACE(row.text);
        StepPopupRequest request;
        request.step = StepOf(std::string(R"({"Type":"popup","TextAlign":")") + row.text + R"("})");
        Show(request);
        // The mask drops the vertical flags, so only the horizontal part is compared.
        EXPECT_EQ(ui->view._description->Alignment() & Qt::AlignHorizontal_Mask, row.horizontal);
    }
}

// In these rows the primary button needs both a handler and a label. The row close stands in for
// it on the last step, the one without a next arrow. The spacer appears when the secondary button
// has either of those two beside it: a secondary alone next to an arrow gets none.
TEST_F(SequenceStepPopupUITest, ControlsFollowHandlersLabelsAndThePlaceOfTheStep)
{
    struct Row {
        const char* behaviour;
        bool primaryHandler, primaryLabel, secondary, next;
        bool primaryShown, rowClose, gap;
    };
    // Notes its own call before it moves on, so the order of the two entries in `calls` shows that
    // the handler ran first and that `next` is the tour's callback.
    const Handler handler = [this](EventSequence::Action next, EventSequence::Action) {
        calls << "primary";
        next();
    };
    const std::vector<Row> rows = {
        {"a label without a handler: no button; last step: the row close", false, true, false, false, false, true,
         false},
        {"handler and label: the primary button, no row close", true, true, false, false, true, false, false},
        {"a handler without a label: nothing", true, false, false, true, false, false, false},
        {"a middle step with a next arrow: no row close", false, false, false, true, false, false, false},
        {"secondary beside the row close on the last step: the spacer", false, false, true, false, false, true, true},
        {"secondary with a next arrow and no primary: no spacer", false, false, true, true, false, false, false},
        {"secondary beside the primary: the spacer", true, true, true, true, true, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.behaviour);
        StepPopupRequest request;
        // A missing primary label is a single blank, not an empty text, so the third row also
        // shows that a blank label counts as none. The secondary's missing label is empty and
        // comes without a handler.
        request.step = StepOf(std::string(R"({"Type":"popup","PrimaryButton":{"en":")") +
                            (row.primaryLabel ? "Go" : " ") + R"("},"SecondaryButton":{"en":")" +
                            (row.secondary ? "Later" : "") + R"("}})");
        if (row.primaryHandler) request.onPrimaryButtonClick = handler;
        if (row.secondary) request.onSecondaryButtonClick = handler;
        request.isNextButtonEnabled = row.next;
        Show(request);
        EXPECT_EQ(Visible(ui->view._primaryHolder), row.primaryShown);
        EXPECT_EQ(Visible(ui->view._secondaryHolder), row.secondary);
        EXPECT_EQ(Visible(ui->view._closeContentHolder), row.rowClose);
        EXPECT_EQ(Visible(ui->view._buttonGap), row.gap);
        EXPECT_EQ(Visible(ui->view._nextButton), row.next);
        EXPECT_TRUE(Visible(ui->view._closeButton));
    }
    // The view still holds the last row, the one with a primary button and its handler; a row
    // added after it has to keep that. No frames are stepped before the check, because this button
    // calls `next` at once, while the arrow waits for the cover.
    calls.clear();
    ui->view._primaryButton->Press();
    EXPECT_EQ(calls, QStringList({"primary", "next"})) << "the handler gets the tour's next and close";
}

TEST_F(SequenceStepPopupUITest, ADoubleClickOnTheNextArrowAdvancesOnce)
{
    // The request is kept so that the same step can be shown again further down.
    const StepPopupRequest request = ShowMiddleStep();
    // Both presses come before any frame is stepped, so the second one arrives while the first is
    // still waiting. The step changes after 0.2 s, about 12 frames; the 30 below leave time for a
    // second "next" to turn up if the arrow had taken both.
    ui->view._nextButton->Press();
    ui->view._nextButton->Press();
    StepFrames(30);  // the cover fades in (0.1 s) and waits 0.1 s before the step changes
    EXPECT_EQ(calls, QStringList({"next"}));
    Show(request);  // the next step's Init makes the arrow live again
    ui->view._nextButton->Press();
    StepFrames(30);
    EXPECT_EQ(calls, QStringList({"next", "next"}));
}

TEST_F(SequenceStepPopupUITest, MediaThatDoesNotComeIsGivenUpAfterTheLimitOnRealTime)
{
    StepPopupRequest request;
    request.step = StepOf(R"({"Type":"popup","MediaType":"video"})");
    request.mediaPath = QStringLiteral("/tmp/never.mp4");
    // The fake is fetched before Show because it must be told not to prepare before Init hands it
    // the video. The check for null has to end the test, as the pointer is used right after.
    auto* fake = dynamic_cast<FakeVideoPlayer*>(ui->view._video ? ui->view._video->VideoPlayer() : nullptr);
    ASSERT_NE(fake, nullptr);
    fake->preparesAtOnce = false;  // it never prepares
    Time::SetTimeScale(0);  // the game stands still; the view's waits do not
    Show(request);
    StepFrames(114);  // 1.9 s
    EXPECT_FALSE(ui->IsMediaLoaded());
    // 126 frames in all, or 2.1 s. With the look at 1.9 s above, this pins the limit to the 0.2 s
    // between them.
    StepFrames(12);
    EXPECT_TRUE(ui->IsMediaLoaded());
    // The time scale is global, so it goes back to normal for the tests that follow. The ASSERT
    // can end the test early only before the scale was changed.
    Time::SetTimeScale(1);
}

TEST_F(SequenceStepPopupUITest, TheButtonRowGrowsToFiftyWithAButtonAndShrinksToNothingWithout)
{
    StepPopupRequest with;
    with.step = StepOf(R"({"Type":"popup"})");  // the last step: the row close shows
    Show(with);
    StepFrames(30);
    EXPECT_EQ(ui->view._buttonContainer->maximumHeight(), 50);
    // The next arrow makes this a middle step, so the row close goes away too and the row has
    // nothing left to show.
    StepPopupRequest without = with;
    without.isNextButtonEnabled = true;
    Show(without);
    // Three frames are 0.05 s. A height strictly between 0 and 50 shows that the row shrinks over
    // time and does not jump.
    StepFrames(3);
    const int midway = ui->view._buttonContainer->maximumHeight();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 50);
    StepFrames(30);
    EXPECT_EQ(ui->view._buttonContainer->maximumHeight(), 0);
}

TEST_F(SequenceStepPopupUITest, EscapeClosesTheTourAndABlankMediaAddressShowsTheTextAtOnce)
{
    StepPopupRequest request;
    // In the raw string the two backslashes reach the JSON as they are and decode to one backslash
    // and an n. The view has to turn those two characters into a real line break.
    request.step = StepOf(R"({"Type":"popup","Title":{"en":"One\\nTwo"}})");
    Show(request);
    EXPECT_EQ(ui->view._title->Text(), "One\nTwo");
    StepFrames(12);  // 0.1 s pause, then the cover fades
    EXPECT_TRUE(ui->IsMediaLoaded());
    EXPECT_FALSE(Visible(ui->view._mediaContainer));
    // From a control of the popup, as a key reaches it.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key before it returns and the close is not delayed, so `calls` can be
    // read straight away.
    QApplication::sendEvent(ui->view._closeButton, &escape);
    EXPECT_EQ(calls, QStringList({"close"}));
}

TEST_F(SequenceStepPopupUITest, ReturnOnTheFocusedArrowMovesOn)
{
    ShowMiddleStep();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The key goes directly to the arrow, so the test does not depend on the window having the
    // keyboard. It takes the same path as a press, with the wait for the cover, hence the frames
    // before the check.
    QApplication::sendEvent(ui->view._nextButton, &enter);
    StepFrames(30);
    EXPECT_EQ(calls, QStringList({"next"}));
}
