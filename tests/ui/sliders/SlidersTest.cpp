/*
 * Checks how slider values turn into fill, text and colour, through three components that sit
 * between a Slider and its Labels. The count widget is driven directly with a value and a maximum,
 * while the other two also read their slider when they start. For those, the host stays hidden
 * until the fields are assigned, and is then shown so that the component starts with its
 * references in place. The last test changes the default locale and puts it back at its end.
 */
#include "ui/sliders/SliderPercentLabel.h"
#include "ui/sliders/SliderValueUpdate.h"
#include "ui/sliders/SliderWidget.h"

#include "tests/ui/UiFixture.h"

#include <QLocale>

namespace {
class SlidersTest : public UiFixture {};

TEST_F(SlidersTest, CountSliderFillsAsRealQuotients)
{
    // The host is never shown, so the checks see what SetValue does by itself. The widget's
    // colours are left unset as well, which makes the colour check cover its defaults.
    auto* host = Hidden();
    auto* slider = new Slider(host);
    auto* label = new Label(QString(), host);
    auto* widget = Engine::AddComponent<SliderWidget>(host);
    widget->_slider = slider;
    widget->_label = label;
    // One call and its expected outcome. The name is printed when a check fails, to tell which row
    // it was.
    struct Row {
        const char* name;
        int current, max;
        float filled;
        const char* text;
        bool empty;
    };
    // The fill has a floor: 1 of 100 would be 0.01 but shows as 0.25, while 0 stays truly empty.
    // With a maximum of zero or less there is no quotient, and a positive count fills the bar. The
    // text keeps the real count even when the bar is capped, as with 150 of 100.
    const std::vector<Row> rows = {
        {"half: a real quotient (whole numbers gave the minimum)", 50, 100, 0.5f, "50", false},
        {"one of a hundred fills a quarter", 1, 100, 0.25f, "1", false},
        {"none: empty, in the empty colour", 0, 100, 0, "0", true},
        {"over the maximum: full", 150, 100, 1, "150", false},
        {"no maximum: a count fills the bar", 3, 0, 1, "3", false},
        {"negative maximum: likewise", 2, -4, 1, "2", false},
    };
    for (const Row& r : rows) {
        widget->SetValue(r.current, r.max);
        EXPECT_FLOAT_EQ(slider->NormalizedValue(), r.filled) << r.name;
        EXPECT_EQ(label->Text(), r.text) << r.name;
        EXPECT_EQ(label->Color(), r.empty ? ControlColors::CountEmpty() : ControlColors::CountDefault()) << r.name;
    }
}

TEST_F(SlidersTest, PercentLabelShowsOneOfThreeTexts)
{
    auto* slider = Hidden<Slider>();
    slider->SetRange(0, 100);
    slider->SetValue(40);
    auto* low = new Label(QString(), screen);
    auto* mid = new Label(QString(), screen);
    auto* full = new Label("Complete", screen);
    auto* percent = Engine::AddComponent<SliderPercentLabel>(slider);
    percent->Slider0 = low;
    percent->Slider = mid;
    percent->Slider100 = full;
    slider->show();
    screen->show();
    Step();
    EXPECT_EQ(mid->Text(), "40%") << "set from its slider when it starts";
    struct Row {
        float value;
        Label* shown;
        QString text;
    };
    // Below 25 the low label shows, from 25 to just under 100 the middle one, and from 100 up the
    // full one. The percentage is cut, not rounded, so 99.99 reads "99%" and does not claim
    // completion.
    for (const Row& r : std::vector<Row>{{99.99f, mid, "99%"},
                                         {24.9f, low, "24%"},
                                         {25, mid, "25%"},
                                         {100, full, "Complete"},
                                         {250, full, "Complete"}}) {
        // The value goes straight to the label component, so 250 reaches it without passing
        // through the slider's range.
        percent->SetSlider(r.value);
        // Checks all three labels, so a second one left visible fails just as a missing one does.
        for (Label* l : {low, mid, full}) EXPECT_EQ(Engine::ActiveSelf(l), l == r.shown) << r.value;
        EXPECT_EQ(r.shown->Text(), r.text) << r.value;
    }
}

TEST_F(SlidersTest, ValueTextFollowsTheSliderAndLeavesOthersListenersAlone)
{
    // Holds the default locale of the moment. The checks below are all non-fatal, so a failed one
    // still reaches the line that restores it.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* slider = new Slider(screen);
    slider->SetRange(0, 10);
    slider->SetValue(2.5f);
    auto* text = new Label(QString(), screen);
    int others = 0;
    // Added after the slider got its 2.5, so it counts the later changes only: one each for
    // increment, decrement, ChangeSlider and the final SetValue, which makes 4.
    slider->onValueChanged.AddListener([&](float) { ++others; });
    auto* host = new QWidget(screen);
    // Hidden before the component is added, so that it wakes only after both references are set.
    host->hide();
    auto* update = Engine::AddComponent<SliderValueUpdate>(host);
    update->VX_slider = slider;
    update->textComponent = text;
    host->show();
    screen->show();
    EXPECT_EQ(text->Text(), "2,5") << "run once when it wakes, in the current culture";
    update->incrementSlider(1);
    EXPECT_EQ(text->Text(), "3,5");
    update->decrementSlider(3);
    EXPECT_EQ(text->Text(), "0,5");
    update->ChangeSlider(7);
    EXPECT_EQ(text->Text(), "7");
    // Mended: going away used to remove every code-added listener of the slider.
    Engine::Destroy(host);
    // Gives the destruction a frame to complete before the slider moves again.
    Step();
    slider->SetValue(9);
    EXPECT_EQ(text->Text(), "7") << "it no longer follows";
    EXPECT_EQ(others, 4) << "another screen's listener stays";
    QLocale::setDefault(saved);
}
}
