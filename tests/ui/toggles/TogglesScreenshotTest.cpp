// Settings with switches, a segmented choice, a list of radio texts and tinted check boxes.
#include "engine/widgets/Toggle.h"
#include "tests/ui/ScreenshotSupport.h"
#include "ui/theme/ThemePalette.h"
#include "ui/toggles/RadioGroupShape.h"
#include "ui/toggles/RadioGroupText.h"
#include "ui/toggles/ToggleSwapColor.h"
#include "ui/toggles/ToggleSwitch.h"

#include <QHBoxLayout>

namespace {
class TogglesScreenshotTest : public ScreenshotFixture {};

// Builds one settings row with a caption, Off label, track with knob, and On label, adds it to the
// column and returns its switch. The row starts in the off look because the widgets are laid out
// and coloured that way before the component is attached.
ToggleSwitch* Switch(QVBoxLayout* column, QWidget* card, const QString& caption)
{
    auto* row = new QWidget(card);
    row->setFixedHeight(36);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives the caption all spare width, which lines the switches up at the right
    // edge of the card.
    line->addWidget(Label::Create(caption, row, 14, Palette::Text()), 1);
    auto* off = Label::Create("Off", row, 13, Palette::TextMuted());
    line->addWidget(off);
    auto* track = new Image(row);
    track->setFixedSize(56, 28);
    track->SetCornerRadius(14);
    track->SetColor(Palette::Disabled());  // the screen's off look
    auto* knob = new Image(track);
    // The knob's centre is at 3 + 11 = 14 and the track's at 28, so off is -14. That must mirror
    // the _onPosition of 14 below, which puts the knob at 31 to 53 and leaves the same gap of 3 at
    // the right.
    knob->setGeometry(3, 3, 22, 22);
    knob->SetCornerRadius(11);
    knob->SetColor(Palette::Surface());
    line->addWidget(track);
    auto* on = Label::Create("On", row, 13, Palette::TextMuted());
    // Off is the active label at the start, so it takes the stronger text colour that was not
    // given at creation.
    off->SetColor(Palette::Text());
    line->addWidget(on);
    auto* button = new Button(QString(), track);
    button->SetStyle(ButtonStyles::Ghost());
    button->setGeometry(0, 0, 56, 28);
    // The button was made after the knob and covers the whole track, so the knob has to be raised
    // to be drawn above it.
    knob->raise();
    column->addWidget(row);
    auto* sw = Engine::AddComponent<ToggleSwitch>(row);
    sw->_falseText = off;
    sw->_trueText = on;
    sw->_toggleBackground = track;
    sw->_toggleForeground = knob;
    sw->_toggleButton = button;
    sw->_onPosition = 14;
    sw->_colorTrueBackground = Palette::Accent();
    sw->_colorFalseBackground = Palette::Disabled();
    sw->_colorTrueForeground = Palette::Surface();
    sw->_colorFalseForeground = Palette::Surface();
    sw->_colorActiveText = Palette::Text();
    sw->_colorInactiveText = Palette::TextMuted();
    return sw;
}

// Makes one segment for the group, which uses it as its OptionTemplate. The button is the parent
// of pill and text, so all three live and go together under the container.
RadioGroupShapeOption* Segment(QWidget* container)
{
    auto* area = new Button(QString(), container);
    area->SetStyle(ButtonStyles::Ghost());
    area->setFixedSize(120, 34);
    auto* pill = new Image(area);
    pill->setGeometry(0, 0, 120, 34);
    pill->SetCornerRadius(8);
    // The pill covers the whole button; without this it would take the clicks meant for the button
    // beneath.
    pill->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* text = Label::Create(QString(), area, 14, Palette::Text(), true);
    text->SetAlignment(Qt::AlignCenter);
    text->setGeometry(0, 0, 120, 34);
    auto* option = Engine::AddComponent<RadioGroupShapeOption>(area);
    option->Button = area;
    option->Image = pill;
    option->Text = text;
    option->_colorShapeSelected = Palette::Accent();
    option->_colorTextSelected = Palette::OnAccent();
    option->_colorShapeUnselected = Palette::SurfaceAlt();
    option->_colorTextUnselected = Palette::Text();
    // Puts the unselected colours on the new segment, since the pill was given none above. The
    // group selects one later.
    option->Unselect(false);
    return option;
}

TEST_F(TogglesScreenshotTest, SettingsCard)
{
    Image* page = Page();
    QVBoxLayout* column = Card(page, "Session settings", QRect(300, 50, 680, 700));
    QWidget* card = column->parentWidget();
    ToggleSwitch* sound = Switch(column, card, "Spoken speed after each trial");
    Switch(column, card, "Show the countdown");
    ToggleSwitch* hints = Switch(column, card, "Hints in the first session");

    column->addWidget(Label::Create("Display mode", card, 13, Palette::TextMuted(), true));
    auto* segments = new QWidget(card);
    auto* segmentRow = new QHBoxLayout(segments);
    segmentRow->setContentsMargins(0, 0, 0, 0);
    segmentRow->setSpacing(6);
    segmentRow->setAlignment(Qt::AlignLeft);
    column->addWidget(segments);
    auto* shape = Engine::AddComponent<RadioGroupShape>(card);
    shape->_optionContainer = segments;
    // Has to be set before Init, which makes the options.
    shape->OptionTemplate = Segment;

    column->addWidget(Label::Create("Reminder", card, 13, Palette::TextMuted(), true));
    auto* texts = new QWidget(card);
    new QVBoxLayout(texts);
    texts->layout()->setContentsMargins(0, 0, 0, 0);
    column->addWidget(texts);
    auto* radio = Engine::AddComponent<RadioGroupText>(card);
    radio->_optionContainer = texts;

    column->addWidget(Label::Create("Include in the report", card, 13, Palette::TextMuted(), true));
    auto* boxes = new QWidget(card);
    auto* boxRow = new QHBoxLayout(boxes);
    boxRow->setContentsMargins(0, 0, 0, 0);
    boxRow->setAlignment(Qt::AlignLeft);
    for (const char* name : {"Scores", "Speeds", "Answers"}) {
        auto* box = new Toggle(name, boxes);
        box->setMinimumWidth(130);
        auto* swap = Engine::AddComponent<ToggleSwapColor>(box);
        (void)swap;
        boxRow->addWidget(box);
        // Leaves one box off so that the picture shows both states.
        if (QString(name) != "Answers") box->SetIsOn(true);
    }
    column->addWidget(boxes);
    column->addStretch();
    // Everything is shown and given a frame before any value is set, so the components have
    // started by the time Init and SetValue reach them.
    screen->show();
    Step();

    std::vector<RadioOptionInfo> modes = {
        {"2D", "2D", "", {}}, {"Anaglyph", "Anaglyph", "", {}}, {"Active 3D", "Active 3D", "", {}}};
    shape->Init(modes, "Anaglyph");
    // "None" is an ordinary text here, as the last argument asks for no added None entry. Index 1
    // is therefore "Every morning".
    radio->Init({MultiLanguageText("None", "", ""), MultiLanguageText("Every morning", "", ""),
                 MultiLanguageText("Every evening", "", "")},
                1, {}, false);
    sound->SetValue(true);
    // Flips the current state, so hints goes from off to on. The countdown switch is left alone
    // and stays in its off look in the picture.
    hints->ToggleValue(true);
    const QImage shot = Save("toggles");
    // These checks cover only that a picture was made and that the selected values are right; the
    // look itself has to be judged from the saved image.
    EXPECT_FALSE(shot.isNull());
    EXPECT_EQ(shape->GetValue(), "Anaglyph");
    EXPECT_TRUE(hints->IsOn);
}
}
