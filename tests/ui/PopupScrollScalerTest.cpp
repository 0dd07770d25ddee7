/*
 * Checks how scroll areas are fitted to the height left for their popup, and how edge shadows fade
 * with the scroll position. One table of heights serves twice: first against the plain
 * calculation, then against the component on real widgets. The component measures some frames
 * after it is enabled, so those tests build a hidden popup, activate it, step a few frames and
 * then read the layout height and the alpha. Further tests cover animated changes, interrupted
 * ones, and several areas in one popup.
 */
#include "ui/popups/ImageScrollFade.h"
#include "ui/popups/PopupFitRule.h"
#include "ui/popups/PopupScrollScaler.h"

#include "tests/ui/UiFixture.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
// P is the popup's height, L the scroll area's height within it and C the height of the content.
struct FitRow {
    const char* name;
    float P, L, C;
    bool fitContent;
    // This is the area's height after fitting, not the difference. An empty value is stricter than
    // repeating L: the rule must return no increment at all.
    std::optional<float> newHeight;  // none: nothing changes
};

const std::vector<FitRow>& FitRows()
{
    // The popup may take 900 of the 1000 high screen, and an area keeps at least 50. First row:
    // 1100 is 200 too many, so 400 becomes 200. Second row: 120 - 200 would be negative, so it
    // stops at 50. For growth, a popup of 500 leaves 400: 200 becomes 600 for long content, but
    // only 350 when the content ends there.
    static const std::vector<FitRow> rows = {
        {"taller than the screen shrinks the area", 1100, 400, 1000, true, 200},
        {"never below the minimum", 1100, 120, 1000, true, 50},
        {"too tall without fit-content still shrinks", 1100, 400, 1000, false, 200},
        {"more room than content shrinks to the content", 500, 600, 300, true, 300},
        {"tiny content stops at the minimum", 500, 600, 30, true, 50},
        {"grows towards long content within the screen", 500, 200, 1000, true, 600},
        {"grows to short content", 500, 200, 350, true, 350},
        {"fit-content off grows to fill the screen", 500, 200, 30, false, 600},
        {"exactly fitting changes nothing", 500, 300, 300, true, std::nullopt},
        {"area at the minimum with no content changes nothing", 500, 50, 0, true, std::nullopt},
        {"fit-content off at the screen's height changes nothing", 900, 200, 30, false, std::nullopt},
    };
    return rows;
}

TEST(PopupFitRuleTest, HeightRules)
{
    for (const FitRow& row : FitRows()) {
        SCOPED_TRACE(row.name);
        PopupFitInput in;
        // The same height the widget tests give their screen, which is why both can expect the
        // same results from the table.
        in.rootHeight = 1000;
        in.popupHeight = row.P;
        in.scrollHeight = row.L;
        in.contentHeight = row.C;
        in.fitContent = row.fitContent;
        const auto inc = PopupFitRule::Increment(in);
        // An assertion that stops the test, because the comparison below reads both optionals
        // after testing only one of them.
        ASSERT_EQ(inc.has_value(), row.newHeight.has_value());
        if (inc) {
            EXPECT_FLOAT_EQ(row.L + *inc, *row.newHeight);
        }
    }
}

class PopupScrollScalerTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Resize(1280, 1000);
    }
    // A popup of height P holding one scroll area of layout height L over content C.
    PopupScrollScaler* Build(float P, float L, float C, bool fitContent = true)
    {
        // The popup starts hidden, so the scaler is first enabled when the test activates it. By
        // then its list of areas and its fit-content flag are set.
        popup = Hidden();
        popup->setGeometry(0, 0, 400, int(P));
        scroll = new ScrollView(popup);
        scroll->setGeometry(0, 0, 400, int(L));
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        // The spacing is the column's only item. With the default margins the content would come
        // out higher than C and the expected heights would be off.
        column->setContentsMargins(0, 0, 0, 0);
        column->addSpacing(int(C));
        scroll->SetContent(content);
        PopupScrollScaler::SetLayoutHeight(scroll, L);
        auto* scaler = Engine::AddComponent<PopupScrollScaler>(popup);
        scaler->_scrollRects = {scroll};
        scaler->_isFitContent = fitContent;
        return scaler;
    }
    QWidget* popup = nullptr;
    ScrollView* scroll = nullptr;
};

TEST_F(PopupScrollScalerTest, FitsOnEnableWithoutAnimationAndThenShows)
{
    for (const FitRow& row : FitRows()) {
        SCOPED_TRACE(row.name);
        PopupScrollScaler* scaler = Build(row.P, row.L, row.C, row.fitContent);
        Engine::SetActive(popup, true);
        EXPECT_FLOAT_EQ(scaler->Group()->Alpha(), 0) << "invisible until fitted";
        StepFrames(4);
        EXPECT_FLOAT_EQ(PopupScrollScaler::LayoutHeight(scroll), row.newHeight.value_or(row.L));
        EXPECT_FLOAT_EQ(scaler->Group()->Alpha(), 1);
        EXPECT_FALSE(scaler->IsResizing());
        // The next row builds its own popup and overwrites the fixture's pointers, so this one is
        // removed while it can still be reached.
        Engine::DestroyImmediate(popup);
    }
}

TEST_F(PopupScrollScalerTest, AnimatedChangeRunsOnRealTimeAndHidesTheBar)
{
    PopupScrollScaler* scaler = Build(500, 200, 1000);
    Engine::SetActive(popup, true);
    StepFrames(4);
    ASSERT_FLOAT_EQ(PopupScrollScaler::LayoutHeight(scroll), 600);

    // Puts the area back to 200, so there are 400 to grow again. The first fitting after enabling
    // is not animated and could not show a midway height.
    PopupScrollScaler::SetLayoutHeight(scroll, 200);
    Time::SetTimeScale(0);  // a paused game must not stop the fitting
    scaler->RefreshPopupScrollSize(true, 0.1f, 1);
    Step(0.02);  // measures at the end of this frame
    Step(0.02);
    EXPECT_TRUE(scaler->IsResizing());
    EXPECT_FLOAT_EQ(scaler->ScrollElements()[0].ScrollbarCanvasGroup->Alpha(), 0);
    const float midway = PopupScrollScaler::LayoutHeight(scroll);
    EXPECT_GT(midway, 200);
    EXPECT_LT(midway, 600);
    // Ten frames of 0.02 make 0.2 seconds, twice the animation's 0.1, so the change is certain to
    // have ended.
    StepFrames(10, 0.02);
    EXPECT_FLOAT_EQ(PopupScrollScaler::LayoutHeight(scroll), 600);
    EXPECT_FALSE(scaler->IsResizing());
    EXPECT_FLOAT_EQ(scaler->ScrollElements()[0].ScrollbarCanvasGroup->Alpha(), 1);
    EXPECT_FLOAT_EQ(scaler->_animationDuration, 0.1f) << "kept for later passes";
}

TEST_F(PopupScrollScalerTest, ARefreshThatCutsAChangeShortLeavesNothingHidden)
{
    PopupScrollScaler* scaler = Build(500, 200, 1000);
    Engine::SetActive(popup, true);
    StepFrames(4);
    PopupScrollScaler::SetLayoutHeight(scroll, 200);
    // A full second keeps the change running after one step, so the second refresh meets it
    // halfway.
    scaler->RefreshPopupScrollSize(true, 1.0f, 0);
    Step();
    ASSERT_TRUE(scaler->IsResizing());
    PopupScrollScaler::SetLayoutHeight(scroll, 600);  // the content now fits as it is
    scaler->RefreshPopupScrollSize(false, -1, 0);
    StepFrames(3);
    EXPECT_FALSE(scaler->IsResizing());
    // The bar is hidden during an animated change and shown at its end. The cut-off change never
    // gets there, so the refresh that replaces it must leave the bar visible.
    EXPECT_FLOAT_EQ(scaler->ScrollElements()[0].ScrollbarCanvasGroup->Alpha(), 1);
    EXPECT_FLOAT_EQ(scaler->Group()->Alpha(), 1);
}

TEST_F(PopupScrollScalerTest, MeasuresEvenWhenThePopupWasClosedMeanwhile)
{
    PopupScrollScaler* scaler = Build(500, 300, 300);
    Engine::SetActive(popup, true);
    scaler->RefreshPopupScrollSize(false, -1, 2);
    // The popup is closed before it was measured, while its alpha is still 0 from being enabled.
    // If the measuring stopped along with the popup, it would stay invisible.
    Engine::SetActive(popup, false);
    StepFrames(4);  // the measuring step runs on its own host and finds nothing to change
    EXPECT_FLOAT_EQ(scaler->Group()->Alpha(), 1);
}

TEST(ImageScrollFadeTest, AlphaForPosition)
{
    struct Row {
        const char* name;
        bool horizontal, top;
        float position, alpha;
    };
    // Alpha is the distance from the fade's own edge, capped at the given 0.25. Vertical position
    // 1 is the top, so a top fade at 0.9 gives 1 - 0.9 = 0.1, and at 0.5 the cap applies.
    // Horizontal position 0 is the left, so there the start fade uses the position itself and the
    // end fade 1 minus it.
    const std::vector<Row> rows = {
        {"vertical top fade at the top", false, true, 1, 0},
        {"vertical top fade in the middle", false, true, 0.5f, 0.25f},
        {"vertical top fade a tenth down", false, true, 0.9f, 0.1f},
        {"vertical bottom fade at the top", false, false, 1, 0.25f},
        {"vertical bottom fade near the bottom", false, false, 0.1f, 0.1f},
        {"horizontal start fade at the left", true, true, 0, 0},
        {"horizontal end fade at the left", true, false, 0, 0.25f},
        {"horizontal end fade at the right", true, false, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(ImageScrollFade::AlphaFor(row.horizontal, row.top, row.position, 0.25f), row.alpha, 1e-6);
    }
}

class ImageScrollFadeViewTest : public UiFixture {};

TEST_F(ImageScrollFadeViewTest, FollowsTheScrollBarAndHidesWhenContentFits)
{
    auto* scroll = new ScrollView(screen);
    scroll->setGeometry(0, 0, 300, 200);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->addSpacing(1000);
    scroll->SetContent(content);
    auto* shadow = new Image(scroll);
    shadow->SetColor(QColor(0, 0, 0));
    auto* fade = Engine::AddComponent<ImageScrollFade>(shadow);
    fade->_isScrollTop = true;
    screen->show();
    // Qt lays widgets out through posted events. Until they are delivered, the scroll bar doesn't
    // know the content's height and has no range to follow.
    QCoreApplication::sendPostedEvents();
    StepFrames(3);
    EXPECT_EQ(shadow->Color().alpha(), 0) << "at the top";
    scroll->SetVerticalNormalizedPosition(0.5f);
    // No frame is stepped in between: moving the scroll position updates the shadow at once. Half
    // way down is beyond the cap, so 0.25 is expected.
    EXPECT_NEAR(shadow->Color().alphaF(), 0.25, 0.01);
    EXPECT_EQ(shadow->Color().red(), 0);

    column->takeAt(0);
    content->setMinimumHeight(0);
    scroll->verticalScrollBar()->hide();
    // Fade is called directly, so the result doesn't depend on the bar sending a change.
    fade->Fade();
    EXPECT_EQ(shadow->Color().alpha(), 0) << "no bar shown: no shadow";
}
}

namespace {
class PopupScrollScalerDistributeTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Resize(1280, 1000);
    }
    // Unlike Build, this attaches no scaler, so a test can place several areas in one popup and
    // hand them over together before it is enabled.
    ScrollView* Area(QWidget* popup, int y, float L, float C)
    {
        auto* view = new ScrollView(popup);
        view->setGeometry(0, y, 400, int(L));
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->addSpacing(int(C));
        view->SetContent(content);
        PopupScrollScaler::SetLayoutHeight(view, L);
        return view;
    }
};

TEST_F(PopupScrollScalerDistributeTest, AllActiveAreasAreMeasuredTogetherAndShareTheChange)
{
    // Popup 500 of max 900, two areas of 100 over 300 each: together 200 over 600, so the
    // areas grow by 400 in all, 200 each.
    auto* popup = Hidden();
    popup->setGeometry(0, 0, 400, 500);
    ScrollView* a = Area(popup, 0, 100, 300);
    ScrollView* b = Area(popup, 200, 100, 300);
    auto* scaler = Engine::AddComponent<PopupScrollScaler>(popup);
    scaler->_scrollRects = {a, b};
    scaler->_isDistributeHeight = true;
    Engine::SetActive(popup, true);
    StepFrames(4);
    // The room left in the popup, 900 - 500, equals the missing content height, 600 - 200. Both
    // limits give 400, so each area ends exactly at its content's 300.
    EXPECT_FLOAT_EQ(PopupScrollScaler::LayoutHeight(a), 300);
    EXPECT_FLOAT_EQ(PopupScrollScaler::LayoutHeight(b), 300);
    EXPECT_FLOAT_EQ(scaler->Group()->Alpha(), 1);
}

TEST_F(PopupScrollScalerDistributeTest, WithoutDistributionOnlyTheFirstActiveAreaIsMeasured)
{
    // The first area is hidden: the second (200 over 1000) is measured and grows to 600.
    auto* popup = Hidden();
    popup->setGeometry(0, 0, 400, 500);
    ScrollView* a = Area(popup, 0, 100, 300);
    ScrollView* b = Area(popup, 200, 200, 1000);
    // Hidden before the popup is activated, so the first measuring already passes over it.
    a->hide();
    auto* scaler = Engine::AddComponent<PopupScrollScaler>(popup);
    scaler->_scrollRects = {a, b};
    Engine::SetActive(popup, true);
    StepFrames(4);
    EXPECT_FLOAT_EQ(PopupScrollScaler::LayoutHeight(a), 100) << "a hidden area keeps its height";
    // The growth is limited by the popup's room here and not by the content: 200 + (900 - 500) =
    // 600, well below 1000.
    EXPECT_FLOAT_EQ(PopupScrollScaler::LayoutHeight(b), 600);
}
}
