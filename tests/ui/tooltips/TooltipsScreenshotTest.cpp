// A results card with info icons: one tooltip open above its icon, and a locked feature.
#include "engine/widgets/Button.h"
#include "engine/widgets/LayoutUtility.h"
#include "tests/ui/ScreenshotSupport.h"
#include "ui/theme/UiIcons.h"
#include "ui/tooltips/TooltipHover.h"
#include "ui/tooltips/TooltipHoverItem.h"
#include "ui/tooltips/TooltipHoverLock.h"

#include <QHBoxLayout>

namespace {
class TooltipsScreenshotTest : public ScreenshotFixture {};

TEST_F(TooltipsScreenshotTest, InfoIconsAndALock)
{
    // The view is reachable through a static Instance(), so anything an earlier test left there is
    // dropped before this test creates its own.
    TooltipHover::ResetForTests();
    Image* page = Page();
    QVBoxLayout* column = Card(page, "This week", QRect(340, 140, 600, 420));
    QWidget* card = column->parentWidget();
    // Kept so that one trigger can be hovered by index once the whole card is laid out.
    std::vector<TooltipHoverItem*> triggers;
    const QStringList facts = {"Best speed  1.42", "Sessions  3 of 5", "Average answer time  2.1 s"};
    const QStringList tips = {"The fastest speed at which you tracked every target this week.",
                              "Sessions you finished this week against your weekly goal.",
                              "How long you took, on average, to confirm your answers."};
    for (int i = 0; i < facts.size(); ++i) {
        auto* row = new QWidget(card);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 4, 0, 4);
        line->addWidget(Label::Create(facts[i], row, 15, Palette::Text()));
        auto* info = new Image(row);
        info->setFixedSize(18, 18);
        info->SetCornerRadius(9);
        info->SetColor(Palette::AccentSoft());
        info->SetBorder(Palette::Accent(), 1);
        line->addWidget(info);
        line->addStretch();
        column->addWidget(row);
        auto* trigger = Engine::AddComponent<TooltipHoverItem>(info);
        trigger->Text = tips[i];
        trigger->PosOffset = 12;  // clear of the icon: the box starts at its centre
        triggers.push_back(trigger);
    }
    auto* feature = new QWidget(card);
    auto* featureRow = new QHBoxLayout(feature);
    featureRow->setContentsMargins(0, 12, 0, 0);
    auto* exportButton = new Button("EXPORT REPORT", feature);
    exportButton->SetStyle(ButtonStyles::Primary());
    exportButton->setFixedWidth(180);
    featureRow->addWidget(exportButton);
    auto* lockMark = new Label("Available on the Pro plan", feature);
    lockMark->SetColor(Palette::TextMuted());
    featureRow->addWidget(lockMark);
    featureRow->addStretch();
    column->addWidget(feature);
    column->addStretch();
    TooltipHover* view = TooltipHover::Create(screen);
    auto* lock = Engine::AddComponent<TooltipHoverLock>(lockMark);
    // The lock acts on the button through this list: SetContent(false) further down is what makes
    // it non-interactable.
    lock->_selectables = {exportButton};
    lock->Text = "Exports come with the Pro plan.";
    screen->show();
    Step();
    // This has to come before the hover, because the box is placed relative to the icon's world
    // position and an icon not yet laid out would give the wrong one.
    LayoutUtility::ForceRebuildLayoutImmediate(card);  // the card's layout places the icons
    lock->SetContent(false);
    // The enter event is delivered straight to the middle row's trigger, so no real cursor is
    // involved and just this one tooltip opens.
    triggers[1]->OnPointerEnter(PointerEventData{});
    const QImage shot = Save("tooltips");
    EXPECT_FALSE(shot.isNull());
    // The trigger's Anchor was left at its default, so the side checked here is the one the view
    // chose.
    EXPECT_EQ(view->ShownSide(), TooltipHover::Anchor::Top);
    const QPointF icon = TooltipHover::WorldPositionOf(triggers[1]->Widget());
    EXPECT_NEAR(view->BoxWorldRect().center().x(), icon.x(), 1) << "centred over its icon";
    // World coordinates run y up, so top() of the rectangle is the box's lower edge: an icon
    // centred at height 50 puts it at 62.
    EXPECT_NEAR(view->BoxWorldRect().top(), icon.y() + 12, 1);
    EXPECT_FALSE(exportButton->Interactable());
}
}
