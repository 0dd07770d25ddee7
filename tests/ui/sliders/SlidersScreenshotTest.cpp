// A progress card: counts as bars, a percentage, a gradient header, a spinner, and changes
// in red and green.
#include "engine/widgets/Slider.h"
#include "tests/ui/ScreenshotSupport.h"
#include "ui/sliders/SliderPercentLabel.h"
#include "ui/sliders/SliderWidget.h"
#include "ui/theme/ThemePalette.h"
#include "ui/visuals/GradientManager.h"
#include "ui/visuals/LoadingIconRotation.h"
#include "ui/visuals/RedGreenText.h"

#include <QHBoxLayout>

namespace {
class SlidersScreenshotTest : public ScreenshotFixture {
protected:
    // The test below installs a static styling source, which outlives the test body. It is
    // replaced with an empty one before the base teardown, so that no later test in the same
    // process picks up this theme.
    void TearDown() override
    {
        GradientManager::SetStylingSource({});
        ScreenshotFixture::TearDown();
    }
};

TEST_F(SlidersScreenshotTest, ProgressCard)
{
    Image* page = Page();
    auto* header = new Image(page);
    header->setGeometry(240, 40, 800, 110);
    header->SetCornerRadius(14);
    auto* gradient = Engine::AddComponent<UIGradient>(header);
    gradient->Color1 = Palette::BrandFrom();
    gradient->Color2 = Palette::BrandTo();
    auto* title = Label::Create("Your progress", header, 24, Palette::OnAccent(), true);
    title->setGeometry(28, 24, 400, 34);
    auto* subtitle = Label::Create("Week 12 of your program", header, 14, Palette::OnAccentSoft());
    subtitle->setGeometry(28, 62, 400, 24);
    DashboardStylingData theme;
    theme.GradientColor1 = "#2F6FED";
    theme.GradientColor2 = "#6A4CE0";
    theme.GradientAngle = 20;
    // The lambda holds its own copy of the theme, so the source stays valid after the local
    // variable is gone and until TearDown clears it.
    GradientManager::SetStylingSource([theme] { return std::optional<DashboardStylingData>(theme); });
    // The test never sets an angle on the gradient itself. The 20 checked at the end can only
    // arrive through this manager, from the styling source to the listed gradient.
    Engine::AddComponent<GradientManager>(header)->Background_Gradients = {gradient};

    QVBoxLayout* column = Card(page, "Sessions by mode", QRect(240, 170, 800, 420));
    // Card hands back the layout, not the widget. The rows need the widget as their parent, so it
    // is fetched from the layout.
    QWidget* card = column->parentWidget();
    struct Count {
        const char* mode;
        int count;
        const char* change;
    };
    // Measured against a maximum of 100, the counts give a half-full bar, the smallest visible
    // fill, an empty bar and one past its maximum. The changes cover a plus, a zero and a minus.
    const std::vector<Count> counts = {
        {"Adaptive", 50, "+4"}, {"Warm-up", 1, "0"}, {"Assessment", 0, "-2"}, {"Free training", 120, "+11"}};
    for (const Count& c : counts) {
        auto* row = new QWidget(card);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 4, 0, 4);
        line->setSpacing(14);
        line->addWidget(Label::Create(c.mode, row, 14, Palette::Text()));
        auto* slider = new Slider(row);
        slider->SetInteractable(false);
        slider->setFixedWidth(360);
        line->addWidget(slider);
        auto* number = Label::Create(QString(), row, 14, Palette::Text(), true);
        number->setFixedWidth(40);
        line->addWidget(number);
        auto* change = Label::Create(c.change, row, 13, Palette::TextMuted(), true);
        line->addWidget(change);
        line->addStretch();
        column->addWidget(row);
        auto* widget = Engine::AddComponent<SliderWidget>(row);
        // The slider, label and colours go in before SetValue, which writes its result through
        // them.
        widget->_slider = slider;
        widget->_label = number;
        widget->_defaultColor = Palette::Text();
        widget->_emptyColor = Palette::Disabled();
        widget->SetValue(c.count, 100);
        auto* rg = Engine::AddComponent<RedGreenText>(change);
        rg->RedColor = Palette::Danger();
        rg->GreenColor = Palette::Success();
    }
    auto* goalRow = new QWidget(card);
    auto* goal = new QHBoxLayout(goalRow);
    goal->setContentsMargins(0, 12, 0, 0);
    goal->addWidget(Label::Create("Weekly goal", goalRow, 14, Palette::Text(), true));
    auto* goalSlider = new Slider(goalRow);
    goalSlider->SetRange(0, 100);
    goalSlider->SetValue(60);
    goalSlider->setFixedWidth(300);
    goal->addWidget(goalSlider);
    // These two start without text because SliderPercentLabel writes the percentage into them. The
    // third keeps its own words.
    auto* low = Label::Create(QString(), goalRow, 14, Palette::Danger(), true);
    auto* mid = Label::Create(QString(), goalRow, 14, Palette::Accent(), true);
    auto* full = Label::Create("Goal reached", goalRow, 14, Palette::Success(), true);
    goal->addWidget(low);
    goal->addWidget(mid);
    goal->addWidget(full);
    goal->addStretch();
    auto* spinner = new Image(goalRow);
    spinner->setFixedSize(22, 22);
    // The path is an open quarter circle of radius 10 about the centre, from the top (12,2) to the
    // right (22,12). A closed ring would look the same at every angle of rotation.
    spinner->SetSvgData(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'><path d='M12 2 A10 10 0 0 1 22 12' "
        "stroke='#FFFFFF' stroke-width='3' fill='none' stroke-linecap='round'/></svg>");
    spinner->SetColor(Palette::Accent());
    goal->addWidget(spinner);
    goal->addWidget(Label::Create("Syncing", goalRow, 13, Palette::TextMuted()));
    column->addWidget(goalRow);
    column->addStretch();
    // With the goal slider at 60, between 25 and 100, the middle label is the one shown and reads
    // "60%".
    auto* percent = Engine::AddComponent<SliderPercentLabel>(goalSlider);
    percent->Slider0 = low;
    percent->Slider = mid;
    percent->Slider100 = full;
    Engine::AddComponent<LoadingIconRotation>(spinner);
    // Shown only once everything is wired, since the percent label takes its first value from the
    // slider when it starts.
    screen->show();

    const QImage shot = Save("sliders");
    EXPECT_FALSE(shot.isNull());
    EXPECT_EQ(mid->Text(), "60%");
    EXPECT_FLOAT_EQ(gradient->Angle, 20);
}
}
