/*
 * Drives one shared tooltip view through hover triggers and checks what it shows, where and for
 * how long. Each test gets a fresh view, places triggers at world positions and sends them pointer
 * events directly. Time moves only when a test steps frames, so delays, fades and touch handling
 * are checked at exact moments. The view is common to all the triggers of a test, which is why
 * some tests enter a second trigger to see that nothing of the first remains.
 */
#include "ui/tooltips/TooltipHover.h"
#include "ui/tooltips/TooltipHoverItem.h"
#include "ui/tooltips/TooltipHoverLabel.h"
#include "ui/tooltips/TooltipHoverLock.h"

#include "engine/widgets/Button.h"
#include "tests/ui/UiFixture.h"

namespace {
using Anchor = TooltipHover::Anchor;

// Creates the view on the fixture's screen before each test and steps one frame, so that tests
// start from a hidden, initialised view.
class TooltipsTest : public UiFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the view is created on its screen, and the reset
        // precedes Create so that Instance() can only be the new view.
        UiFixture::SetUp();
        TooltipHover::ResetForTests();
        view = TooltipHover::Create(screen);
        screen->show();
        Step();
    }
    // A trigger whose centre is at the given world position (window pixels, origin centre, y up).
    TooltipHoverItem* Trigger(QPointF world, const QString& text = "Your best speed this week")
    {
        auto* w = new QWidget(screen);
        // Converts the y-up world centre to a y-down top-left corner of a 40 by 20 widget. World
        // (100, 40) gives left 720 and top 350, so the centre lies at window (740, 360). The casts
        // truncate: a height of 1.5 gives top 388 and a real centre height of 2.
        w->setGeometry(int(world.x() + 640 - 20), int(400 - world.y() - 10), 40, 20);
        w->show();
        auto* item = Engine::AddComponent<TooltipHoverItem>(w);
        item->Text = text;
        // Without the fade a shown tooltip reaches its final state at once; the fade test turns it
        // on again.
        item->IsEnableAnimation = false;
        return item;
    }
    // Sends the enter and runs one short frame, enough for a trigger without a delay to show its
    // tooltip.
    void Enter(TooltipHoverItem* item)
    {
        item->OnPointerEnter(PointerEventData{});
        Step(0.02);
    }
    // A view without a host counts as hidden, so this can be asked at any time after set-up.
    bool Shown() const { return view->Host() && Engine::ActiveSelf(view->Host()); }
    TooltipHover* view = nullptr;
};

TEST_F(TooltipsTest, TheViewStartsHiddenAndRegistered)
{
    EXPECT_FALSE(Shown());
    EXPECT_EQ(TooltipHover::Instance(), view);
    // The hidden view sorts at -1, and while shown it rises to 10000, as the sides test checks.
    EXPECT_EQ(view->_canvas->SortOrder(), -1);
    EXPECT_EQ(view->_canvasGroup->Alpha(), 0);
}

TEST_F(TooltipsTest, BlankTextOrAnOffTriggerShowsNothing)
{
    // Text made of spaces alone counts as blank.
    TooltipHoverItem* blank = Trigger({0, 0}, "   ");
    Enter(blank);
    TooltipHoverItem* off = Trigger({0, 0});
    off->IsHoverable = false;
    Enter(off);
    // The count also catches a tooltip that opened and closed again, which Shown() alone would
    // miss.
    EXPECT_EQ(view->ShowCount(), 0);
    EXPECT_FALSE(Shown());
}

// Auto chooses by the trigger's world height: at or below 0 the box opens above, and higher up it
// opens below. Each side also has its own pointer rotation and its own padding.
TEST_F(TooltipsTest, SidesArrowsAndPaddings)
{
    struct Row {
        const char* name;
        QPointF at;
        Anchor anchor;
        Anchor side;
        float rotation;
        // The margins run left, top, right, bottom, and the non-zero one is on the edge facing the
        // trigger: a box on the left has 14 at its right.
        QMargins padding;
    };
    const std::vector<Row> rows = {
        {"Auto below the centre opens above", {0, -100}, Anchor::Auto, Anchor::Top, 0, {0, 0, 0, 10}},
        {"Auto at the centre opens above", {0, 0}, Anchor::Auto, Anchor::Top, 0, {0, 0, 0, 10}},
        {"Auto at height 1.5 opens below", {0, 1.5}, Anchor::Auto, Anchor::Bottom, 180, {0, 10, 0, 0}},
        {"Left", {0, 0}, Anchor::Left, Anchor::Left, 90, {0, 0, 14, 0}},
        {"Right", {0, 0}, Anchor::Right, Anchor::Right, -90, {14, 0, 0, 0}},
    };
    // Earlier triggers stay on the screen at the same spot, which does no harm since events go to
    // a named trigger and not to whatever lies under a cursor.
    for (const Row& r : rows) {
        TooltipHoverItem* item = Trigger(r.at);
        item->Anchor = r.anchor;
        Enter(item);
        EXPECT_EQ(view->ShownSide(), r.side) << r.name;
        EXPECT_FLOAT_EQ(view->_pointer->Rotation(), r.rotation) << r.name;
        EXPECT_EQ(view->BoxPadding(), r.padding) << r.name;
        EXPECT_TRUE(Shown()) << r.name;
        EXPECT_EQ(view->_canvas->SortOrder(), 10000) << r.name;
    }
}

// Mended: the offset used to point into the trigger for Bottom and Left (+o on those sides).
TEST_F(TooltipsTest, TheOffsetPointsAwayFromTheTriggerOnEverySide)
{
    struct Row {
        Anchor anchor;
        float offset;
        QPointF pivot;
    };
    // An offset of 0 still keeps the pivot 0.2 away from the trigger. Any other offset here is
    // used as given, with its sign set by the side: 3 on the left puts the pivot at x = -3.
    const std::vector<Row> rows = {
        {Anchor::Top, 0, {0, 0.2}},   {Anchor::Bottom, 0, {0, -0.2}}, {Anchor::Left, 0, {-0.2, 0}},
        {Anchor::Right, 0, {0.2, 0}}, {Anchor::Top, 3, {0, 3}},       {Anchor::Bottom, 3, {0, -3}},
        {Anchor::Left, 3, {-3, 0}},   {Anchor::Right, 3, {3, 0}},
    };
    for (const Row& r : rows) {
        TooltipHoverItem* item = Trigger({0, 0});
        item->Anchor = r.anchor;
        item->PosOffset = r.offset;
        Enter(item);
        EXPECT_NEAR(view->PivotWorldPosition().x(), r.pivot.x(), 1e-5) << int(r.anchor) << " " << r.offset;
        EXPECT_NEAR(view->PivotWorldPosition().y(), r.pivot.y(), 1e-5) << int(r.anchor) << " " << r.offset;
    }
}

TEST_F(TooltipsTest, BoxEdgesSitTheOffsetAwayFromTheTrigger)
{
    TooltipHoverItem* left = Trigger({100, 40});
    left->Anchor = Anchor::Left;
    left->PosOffset = 2;
    Enter(left);
    QRectF box = view->BoxWorldRect();
    // The trigger's centre is the reference, not its edge: 100 - 2 = 98, although the widget
    // itself reaches from 80 to 120.
    EXPECT_DOUBLE_EQ(box.right(), 100 - 2) << "right edge 2 left of the trigger's position";
    EXPECT_NEAR(box.center().y(), 40, 1);

    TooltipHoverItem* top = Trigger({-200, -50});
    top->Anchor = Anchor::Top;
    top->PosOffset = 4;
    Enter(top);
    box = view->BoxWorldRect();
    // The box lies above the trigger, so its lower edge is at -50 + 4 = -46.
    EXPECT_DOUBLE_EQ(box.top(), -50 + 4) << "in y-up terms the box's lower edge";
    EXPECT_NEAR(box.center().x(), -200, 1);
    EXPECT_LE(view->_text->width(), 260) << "restricted to the default width";
}

// Each enter restarts the wait. The first would show at 0.5 s, but the second at 0.3 s moves it to
// 0.3 + 0.5 = 0.8 s. The loop runs on to 1.2 s to catch a show left over from either enter.
TEST_F(TooltipsTest, ADelayedShowRunsOnceForTheLatestEnter)
{
    TooltipHoverItem* item = Trigger({0, 0});
    item->SecondsBeforeDisplay = 0.5f;
    Time::SetTimeScale(0);  // real seconds: a paused game still shows tooltips
    item->OnPointerEnter(PointerEventData{});
    std::vector<double> shownAt;
    for (int frame = 1; frame <= 12; ++frame) {
        Step(0.1);
        if (frame == 3) item->OnPointerEnter(PointerEventData{});  // again at 0.3 s
        // Notes the time of a frame in which the show count grew, so the list holds one entry per
        // show.
        if (view->ShowCount() > int(shownAt.size())) shownAt.push_back(frame / 10.0);
    }
    EXPECT_EQ(shownAt, std::vector<double>{0.8});
}

TEST_F(TooltipsTest, LeavingDoesNotCancelAPendingShow)
{
    TooltipHoverItem* item = Trigger({0, 0});
    item->SecondsBeforeDisplay = 1;
    item->OnPointerEnter(PointerEventData{});
    // The pointer leaves at 0.5 s, halfway through the one-second delay, and the check comes at
    // 1.1 s, after the show was due.
    StepFrames(5, 0.1);
    item->OnPointerExit(PointerEventData{});
    StepFrames(6, 0.1);
    EXPECT_TRUE(Shown());
}

TEST_F(TooltipsTest, TheOpeningTouchKeepsItTheNextClosesIt)
{
    TooltipHoverItem* item = Trigger({0, 0});
    // The touch is injected before the enter, so the tooltip opens with a finger already down.
    Input::InjectTouchCount(1);
    Enter(item);
    StepFrames(5, 0.02);
    EXPECT_TRUE(Shown()) << "the finger that opened it is still down";
    // Lifting the finger does not close the tooltip; it only makes the next touch count as a new
    // one.
    Input::InjectTouchCount(0);
    Step(0.02);
    EXPECT_TRUE(Shown());
    Input::InjectTouchCount(1);
    Step(0.02);
    EXPECT_FALSE(Shown()) << "the next touch anywhere";
    EXPECT_FALSE(item->IsTooltipOpen());
}

TEST_F(TooltipsTest, APressOfThePrimaryButtonHidesIt)
{
    Enter(Trigger({0, 0}));
    ASSERT_TRUE(Shown());
    // The press has to be injected before the step, so that the view meets it during that frame.
    // No frame runs after the release, so it is the press that hides the tooltip.
    Input::InjectMouseDown(Qt::LeftButton);
    Step(0.02);
    Input::InjectMouseUp(Qt::LeftButton);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(view->_canvas->SortOrder(), -1);
}

TEST_F(TooltipsTest, TheFadeRunsOnRealTime)
{
    TooltipHoverItem* item = Trigger({0, 0});
    item->IsEnableAnimation = true;
    // With the time scale at 0 a fade on game time would never advance. Here it is still under way
    // after 0.02 s and complete by 0.14 s.
    Time::SetTimeScale(0);
    Enter(item);
    EXPECT_LT(view->_canvasGroup->Alpha(), 1);
    StepFrames(6, 0.02);
    EXPECT_FLOAT_EQ(view->_canvasGroup->Alpha(), 1);
}

TEST_F(TooltipsTest, OverridesReachTheText)
{
    TooltipHoverItem* item = Trigger({0, 0}, "<b>Locked</b> until you finish the assessment");
    item->IsOverrideColor = true;
    item->Color = Palette::Warning();
    item->IsOverrideAlignment = true;
    item->TextAlign = Qt::AlignRight;
    item->TextBoxPadding = 6;
    item->TextLineHeight = 22;
    Enter(item);
    EXPECT_FLOAT_EQ(view->_text->LineHeight(), 22);
    EXPECT_EQ(view->_text->Color(), Palette::Warning());
    EXPECT_EQ(view->_text->Alignment(), Qt::AlignRight);
    EXPECT_EQ(view->_textVerticalLayoutGroup->contentsMargins(), QMargins(6, 6, 6, 6));
    // A second trigger without overrides goes through the same text widget, so colour and
    // alignment must be put back and not just left as the last trigger set them.
    TooltipHoverItem* plain = Trigger({0, 0});
    Enter(plain);
    EXPECT_NE(view->_text->Color(), Palette::Warning()) << "the layout's colour again";
    EXPECT_EQ(view->_text->Alignment(), Qt::AlignLeft | Qt::AlignVCenter);
}

// Mended: text in columns wraps inside its column at the box's width, and the box used to be
// as tall as the text laid out without a width, so its first and last lines were cut.
TEST_F(TooltipsTest, TextInColumnsFitsTheBox)
{
    TooltipHoverItem* item = Trigger({0, 0}, "Selective Attention:<indent=70%><b>4 targets</b></indent>\n"
                                             "Sustained Attention:<indent=70%><b>8 seconds</b></indent>\n"
                                             "Optimal Starting Speed:<indent=70%><b>0.78</b></indent>");
    item->TextAlign = Qt::AlignLeft;
    Enter(item);
    Label* text = view->_text;
    // The height for a given width means nothing at width 0, so the test stops here if the text
    // was not laid out.
    ASSERT_GT(text->width(), 0);
    EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "every line inside the box";
    const QMargins pad = view->_textVerticalLayoutGroup->contentsMargins();
    // The trigger is at height 0, so the box opens above it, and the extra 10 is the bottom
    // padding of that side.
    EXPECT_GE(view->_popup->height(), text->height() + pad.top() + pad.bottom() + 10);
}

TEST_F(TooltipsTest, ALabelShowsItsFullTextOnlyWhenCutOff)
{
    auto* label = new Label("Short", screen);
    label->SetTruncate(true);
    label->setGeometry(10, 10, 200, 20);
    label->show();
    auto* item = Engine::AddComponent<TooltipHoverLabel>(label);
    item->IsEnableAnimation = false;
    // Set to 0 so that the last check can tell that the trigger worked out an offset of its own
    // from the line height.
    item->PosOffset = 0;
    Step();
    Enter(item);
    EXPECT_EQ(view->ShowCount(), 0) << "the text fits";
    // The text changes between two enters of the same trigger, so whether it is cut off must be
    // judged on each enter.
    label->SetText("A program name far too long to fit in the narrow column of the table");
    Enter(item);
    EXPECT_EQ(view->ShowCount(), 1);
    EXPECT_EQ(view->_text->Text(), label->Text());
    EXPECT_GT(item->PosOffset, 0) << "0.12 of a line";
}

// One SetContent call drives five lists: images and texts fade, selectables and hover stylings are
// disabled, and objects are deactivated. The lock's own widget goes the opposite way, visible
// exactly while the feature is locked.
TEST_F(TooltipsTest, ALockGreysTheFeatureAndShowsItself)
{
    auto* feature = new QWidget(screen);
    auto* icon = new Image(feature);
    auto* caption = new Label("Export", feature);
    auto* button = new Button("EXPORT", feature);
    auto* badge = new QWidget(feature);
    auto* lockWidget = new QWidget(screen);
    feature->show();
    lockWidget->show();
    auto* styling = Engine::AddComponent<HoverStyling>(button);
    auto* lock = Engine::AddComponent<TooltipHoverLock>(lockWidget);
    lock->_images = {icon};
    lock->_texts = {caption};
    lock->_selectables = {button};
    lock->_hoverStylings = {styling};
    lock->_objects = {badge};
    lock->SetContent(false);
    EXPECT_NEAR(icon->Color().alphaF(), 0.25, 1e-4);
    EXPECT_NEAR(caption->Color().alphaF(), 0.3, 1e-4);
    EXPECT_FALSE(button->Interactable());
    EXPECT_FALSE(styling->Enabled());
    EXPECT_FALSE(Engine::ActiveSelf(badge));
    EXPECT_TRUE(Engine::ActiveSelf(lockWidget));
    lock->SetContent(true);
    // Unlocking gives the palette's enabled colours.
    EXPECT_EQ(icon->Color(), ControlColors::LockImageEnabled());
    EXPECT_EQ(caption->Color(), ControlColors::LockTextEnabled());
    EXPECT_TRUE(button->Interactable());
    EXPECT_TRUE(styling->Enabled());
    EXPECT_TRUE(Engine::ActiveSelf(badge));
    EXPECT_FALSE(Engine::ActiveSelf(lockWidget));
}
}
