/*
 * Tests radio groups and the small components that restyle check boxes, on widgets built in code
 * rather than on a real screen. The fixture's helpers hand back a group that has a container but
 * no options yet; a test then calls Init, changes the selection by value, click or toggle, and
 * reads back values, callbacks and colours. Colours fade after a click, so those tests step the
 * clock before looking. The last two tests build no option list and wire toggles, labels and
 * images by hand.
 */
#include "ui/toggles/RadioGroupFadeItem.h"
#include "ui/toggles/RadioGroupShape.h"
#include "ui/toggles/RadioGroupText.h"
#include "ui/toggles/ToggleSwapColor.h"
#include "ui/toggles/ToggleSwapSprite.h"
#include "ui/toggles/ToggleToggle.h"

#include "records/AppLanguage.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/UiFixture.h"

#include <QVBoxLayout>

namespace {
class RadioGroupsTest : public UiFixture {
protected:
    // The container is assigned before the host is shown, so the group already has it when it
    // becomes active. The closing frame lets the group start before a test calls Init.
    RadioGroupShape* Shape()
    {
        auto* host = Hidden();
        auto* container = new QWidget(host);
        new QVBoxLayout(container);
        auto* group = Engine::AddComponent<RadioGroupShape>(host);
        group->_optionContainer = container;
        host->show();
        screen->show();
        Step();
        return group;
    }
    // Built like Shape() but without the closing frame, so a test's Init comes before this helper
    // has let any frame pass. Each call builds a separate group, which lets one test go through
    // several.
    RadioGroupText* TextGroup()
    {
        auto* host = Hidden();
        auto* container = new QWidget(host);
        new QVBoxLayout(container);
        auto* group = Engine::AddComponent<RadioGroupText>(host);
        group->_optionContainer = container;
        host->show();
        screen->show();
        return group;
    }
    // Compares exact colours, so it fits only an option whose fade is over and which still uses
    // the ControlColors values. The text in when tells repeated calls apart in a failure.
    static void ExpectLook(RadioGroupShapeOption* o, bool selected, const char* when)
    {
        EXPECT_EQ(o->Text->Color(),
                  selected ? ControlColors::RadioTextSelected() : ControlColors::RadioTextUnselected())
            << when;
        EXPECT_EQ(o->Image->Color(),
                  selected ? ControlColors::RadioShapeSelected() : ControlColors::RadioShapeUnselected())
            << when;
    }
};

TEST_F(RadioGroupsTest, ShapedGroupSelectsByValueAndReadsBack)
{
    RadioGroupShape* group = Shape();
    EXPECT_EQ(group->GetValue(), "") << "no options";
    std::vector<QString> actions;
    // Kept in a named vector because Init writes into the records: the blank value of the first
    // one is filled with its title.
    std::vector<RadioOptionInfo> records = {
        {"", "Weekly", "Every week", [&] { actions.push_back("weekly"); }},
        {"m", "Monthly", "Every month", [&] { actions.push_back("monthly"); }},
    };
    group->Init(records, "Weekly");
    EXPECT_EQ(records[0].Value, "Weekly") << "a blank value takes the title, in the caller's record too";
    EXPECT_EQ(group->GetValue(), "Weekly");
    EXPECT_EQ(actions, std::vector<QString>{"weekly"});
    // An unknown value falls back to the first option. That is Weekly, which is already selected,
    // yet its action runs a second time, hence two entries.
    group->SetDefaultValue("nothing like it");
    EXPECT_EQ(group->GetValue(), "Weekly") << "the first option";
    EXPECT_EQ(actions.size(), 2u) << "its action raised again";
    ASSERT_EQ(group->_options.size(), 2u);
    EXPECT_EQ(group->_options[1]->Text->Text(), "Monthly");
}

TEST_F(RadioGroupsTest, ClickingFadesOneOutAndTheOtherIn)
{
    RadioGroupShape* group = Shape();
    std::vector<RadioOptionInfo> records = {{"a", "A", "", {}}, {"b", "B", "", {}}, {"c", "C", "", {}}};
    group->Init(records, "a");
    RadioGroupShapeOption* a = group->_options[0];
    RadioGroupShapeOption* b = group->_options[1];
    ExpectLook(a, true, "a default is shown at once");
    b->Button->Press();
    EXPECT_EQ(group->GetValue(), "b");
    EXPECT_FALSE(a->IsOn);
    // The fade lasts 0.1 s of stepped time. At 0.05 s the text is still between colours, although
    // IsOn and GetValue changed with the press itself.
    Step(0.05);
    EXPECT_NE(b->Text->Color(), ControlColors::RadioTextSelected()) << "fading";
    Step(0.05);
    ExpectLook(a, false, "faded out");
    ExpectLook(b, true, "faded in");

    int again = 0;
    // Replaces the callback on the option itself, after Init, so the click has to read it from
    // radioOptionInfo at that moment.
    b->radioOptionInfo.OnSelect = [&] { ++again; };
    b->Button->Press();
    // Five frames of 0.05 s make 0.25 s, well past the 0.1 s fade, so a stray fade-out would have
    // finished and would show.
    StepFrames(5, 0.05);
    EXPECT_TRUE(b->IsOn) << "clicking the selected option keeps it";
    EXPECT_EQ(again, 1);
    ExpectLook(b, true, "and its look");
}

// Mended: the option used to unselect itself with a fade that ended after the new selected look.
TEST_F(RadioGroupsTest, SetDefaultValueTwiceKeepsTheSelectedColours)
{
    RadioGroupShape* group = Shape();
    std::vector<RadioOptionInfo> records = {{"a", "A", "", {}}, {"b", "B", "", {}}};
    group->Init(records, "b");
    // Selects the option that Init has just selected. The wait afterwards matters, because a wrong
    // look from a late fade would not be visible straight away.
    group->SetDefaultValue("b");
    StepFrames(5, 0.05);
    ExpectLook(group->_options[1], true, "after both");
    ExpectLook(group->_options[0], false, "the other");
    EXPECT_EQ(group->GetValue(), "b");
}

TEST_F(RadioGroupsTest, InitAgainReplacesTheOptions)
{
    RadioGroupShape* group = Shape();
    std::vector<RadioOptionInfo> first = {{"a", "A", "", {}}, {"b", "B", "", {}}};
    group->Init(first, "b");
    std::vector<RadioOptionInfo> second = {{"x", "X", "", {}}};
    group->Init(second, "x");
    EXPECT_EQ(group->GetValue(), "x");
    // The old buttons are only required to be gone after a frame. Were they kept, the count of
    // direct children would be three: a, b and x.
    Step();
    EXPECT_EQ(group->_optionContainer->findChildren<Button*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

TEST_F(RadioGroupsTest, TextGroupReportsTheIndexTurnedOn)
{
    // One case: none and selected go into Init, reported is the index the callback must receive,
    // and shown is the text of that option. The reported index is also used to look into _options,
    // so both must count alike.
    struct Row {
        const char* name;
        bool none;
        int selected;
        int reported;
        QString shown;
    };
    // With None the options are None 0, Morning 1, Evening 2, so 2 means Evening. Without it they
    // are Morning 0, Evening 1, and 9 is out of range and becomes 0.
    const std::vector<Row> rows = {
        {"None at 0", true, 0, 0, "None"},
        {"texts after None count from 1", true, 2, 2, "Evening"},
        {"past the end: the first", false, 9, 0, "Morning"},
        {"no None: texts from 0", false, 1, 1, "Evening"},
    };
    for (const Row& r : rows) {
        RadioGroupText* group = TextGroup();
        std::vector<int> reports;
        group->Init(
            {MultiLanguageText("Morning", "Matin", ""), MultiLanguageText("Evening", "Soir", "")}, r.selected,
            [&](int i) { reports.push_back(i); }, r.none);
        EXPECT_EQ(reports, std::vector<int>{r.reported}) << r.name;
        int on = 0;
        // Counts every toggle that is on, which catches a second one left on beside the expected
        // one.
        for (const auto& o : group->_options) on += o->_toggle->IsOn() ? 1 : 0;
        EXPECT_EQ(on, 1) << r.name;
        const auto& chosen = group->_options[std::size_t(r.reported)];
        EXPECT_TRUE(chosen->_toggle->IsOn()) << r.name;
        EXPECT_EQ(chosen->_toggle->Text(), r.shown) << r.name;
        // A later click reports the new index only (turning off reports nothing).
        const int other = r.reported == 0 ? 1 : 0;
        // Turning this one on makes the group turn the previous one off. In the second row the
        // reports must read 2, 0 with nothing between them for the option that went off.
        group->_options[std::size_t(other)]->_toggle->SetIsOn(true);
        EXPECT_EQ(reports, (std::vector<int>{r.reported, other})) << r.name;
    }
}

TEST_F(RadioGroupsTest, TextGroupShowsTheCurrentLanguage)
{
    // The language is shared static state. It is French only while Init runs and goes back to
    // English before the first check, so a failing ASSERT cannot leave it changed. It also shows
    // that the texts are chosen during Init and not when read.
    AppLanguage::Language = LanguageCode::FR;
    RadioGroupText* group = TextGroup();
    group->Init({MultiLanguageText("Morning", "Matin", ""), MultiLanguageText("Evening", " ", "")}, 0, {}, false);
    AppLanguage::Language = LanguageCode::EN;
    ASSERT_EQ(group->_options.size(), 2u);
    EXPECT_EQ(group->_options[0]->_toggle->Text(), "Matin");
    EXPECT_EQ(group->_options[1]->_toggle->Text(), "Evening") << "a blank French text falls back to English";
}

TEST_F(RadioGroupsTest, FadeItemColoursTheLabelsOfItsCheckBoxes)
{
    auto* host = Hidden();
    auto* group = new ToggleGroup(host);
    std::vector<Label*> labels;
    std::vector<Toggle*> boxes;
    for (int i = 0; i < 3; ++i) {
        // The box has no text of its own; the visible text is a child label named "Label". The
        // fade item is given neither boxes nor labels and has to find them under the host.
        auto* box = new Toggle(QString(), host);
        box->SetGroup(group);
        auto* label = new Label("Option", box);
        label->setObjectName("Label");
        boxes.push_back(box);
        labels.push_back(label);
    }
    // Switched on before Init, so Init must colour the state it finds and not wait for a change.
    boxes[1]->SetIsOn(true);
    auto* fade = Engine::AddComponent<RadioGroupFadeItem>(host);
    fade->_selectedColor = Palette::Accent();
    fade->_unselectedColor = Palette::TextMuted();
    host->show();
    fade->Init();
    EXPECT_EQ(labels[1]->Color(), Palette::Accent());
    EXPECT_EQ(labels[0]->Color(), Palette::TextMuted());
    // The group turns box 1 off in the same call, so both labels must change colour, with no frame
    // stepped in between.
    boxes[2]->SetIsOn(true);
    EXPECT_EQ(labels[2]->Color(), Palette::Accent());
    EXPECT_EQ(labels[1]->Color(), Palette::TextMuted());
}

TEST_F(RadioGroupsTest, CheckBoxSwapsAndTheirMissingBoxErrors)
{
    screen->show();
    {
        // The block limits the log capture to the two components placed on a widget that is no
        // Toggle. Their complaint is looked for after one frame.
        LogCapture log;
        Engine::AddComponent<ToggleSwapColor>(screen);
        auto* sprite = Engine::AddComponent<ToggleSwapSprite>(screen);
        Step();
        EXPECT_TRUE(log.Lines().contains("ToggleSwapColor couldn't find Toggle"));
        EXPECT_TRUE(log.Lines().contains("ToggleSwapSprite couldn't find Toggle"));
        sprite->SwapSprite(true);  // inert, no image: nothing breaks
    }
    auto* box = new Toggle("Remember", screen);
    auto* icon = new Image(screen);
    icon->SetColor(Palette::Surface());
    box->show();
    auto* tint = Engine::AddComponent<ToggleSwapColor>(box);
    tint->_graphics = {icon};
    auto* swap = Engine::AddComponent<ToggleSwapSprite>(box);
    // The two sprites differ in size so that the icon's sizeHint tells which one is showing.
    QPixmap onSprite(4, 4), offSprite(6, 6);
    swap->SpriteOn = onSprite;
    swap->SpriteOff = offSprite;
    swap->Image = icon;
    // The box starts off, but starting the components must not apply the off colour. The icon
    // keeps its own colour until the first real change.
    Step();
    EXPECT_EQ(icon->Color(), Palette::Surface()) << "nothing set at start";
    auto* flip = Engine::AddComponent<ToggleToggle>(screen);
    flip->_Toggle = box;
    int notices = 0;
    box->onValueChanged.AddListener([&](bool) { ++notices; });
    flip->Toggle();
    EXPECT_TRUE(box->IsOn());
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(icon->Color(), ControlColors::SwapOn());
    EXPECT_EQ(icon->sizeHint(), QSize(4, 4));
    flip->Toggle();
    EXPECT_EQ(icon->Color(), ControlColors::SwapOff());
    EXPECT_EQ(icon->sizeHint(), QSize(6, 6));
}
}
