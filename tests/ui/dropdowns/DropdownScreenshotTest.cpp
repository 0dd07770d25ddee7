// The dropdown family over sample form screens, saved as build/screenshots/dropdowns.png and
// menus.png for a person to look at.
#include "ui/dropdowns/AutocompleteDropdown.h"
#include "ui/dropdowns/DropdownAction.h"
#include "ui/dropdowns/DropdownApply.h"
#include "ui/dropdowns/DropdownCategory.h"
#include "ui/dropdowns/DropdownPlaceholder.h"
#include "ui/dropdowns/NestedDropdownButton.h"
#include "ui/dropdowns/NestedDropdownColumn.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Palette.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Styles.h"
#include "tests/ui/ScreenshotSupport.h"
#include "ui/theme/PickerColors.h"
#include "ui/theme/UiIcons.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {
Label* Text(const QString& text, QWidget* parent, int px, QColor color, bool bold = false)
{
    return Label::Create(text, parent, px, color, bold);
}

// Geometry is in the parent's coordinates. Panels that get a layout with a fixed size constraint
// later outgrow the size given here.
Image* Surface(QWidget* parent, QRect geometry, QColor color = Palette::Surface())
{
    auto* card = new Image(parent);
    card->SetColor(color);
    card->SetCornerRadius(10);
    card->SetBorder(Palette::Border(), 1);
    card->setGeometry(geometry);
    return card;
}

// Stands in for a flag picture: a circle of 28 with 4 pixels free on each side makes 36, twice the
// 18 pixels at which the images show it. The transparent fill is needed because a new QPixmap
// starts with undefined contents.
QPixmap Dot(QColor color)
{
    QPixmap p(36, 36);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(4, 4, 28, 28));
    return p;
}

// Copies the parent's size once and does not follow later changes, so the tests resize the screen
// before they call this.
QWidget* TitledPage(QWidget* screen, const QString& title)
{
    auto* page = new Image(screen);
    page->SetColor(Palette::Background());
    page->setGeometry(screen->rect());
    Text(title, page, 24, Palette::Text(), true)->setGeometry(40, 28, 800, 36);
    return page;
}

// Takes a position alone; the size is fixed at 300 x 20, and the callers place the control 24
// pixels below that position.
Label* FieldTitle(const QString& text, QWidget* parent, QPoint at)
{
    Label* l = Text(text, parent, 13, Palette::TextMuted());
    l->setGeometry(QRect(at, QSize(300, 20)));
    return l;
}

// A list panel: a rounded surface with the items' container inside.
DropdownPlaceholder::Template PlaceholderTemplate()
{
    DropdownPlaceholder::Template t;
    t.list = [](QWidget* parent) {
        Image* panel = Surface(parent, QRect(0, 0, 300, 260));
        auto* content = new QWidget(panel);
        // Inset by 4 on all sides so the items stay clear of the rounded corners: 300 - 8 = 292
        // and 260 - 8 = 252.
        content->setGeometry(4, 4, 292, 252);
        return DropdownPlaceholder::ListParts{panel, content};
    };
    t.item = [](QWidget* content) {
        auto* toggle = new Toggle(QString(), content);
        toggle->SetLook(Toggle::Look::Radio);
        toggle->setFixedHeight(36);
        auto* image = new Image(toggle);
        // Centred in the 36-pixel row, (36 - 18) / 2 = 9. The text at 56 starts 8 pixels after the
        // image's right edge at 48.
        image->setGeometry(30, 9, 18, 18);
        Label* text = Text(QString(), toggle, 14, Palette::Text());
        text->setGeometry(56, 0, 220, 36);
        return DropdownPlaceholder::ItemParts{toggle, text, image};
    };
    return t;
}

class DropdownScreenshots : public ScreenshotFixture {};

TEST_F(DropdownScreenshots, Dropdowns)
{
    // Comes first because the page takes its size from the canvas at creation.
    Resize(1280, 800);
    // The root sorts at 0 and the popup canvases below at 20, so open panels are drawn over the
    // forms.
    auto* root = new Canvas(screen, 0);
    QWidget* page = TitledPage(root, "Organisation settings");
    Image* form = Surface(page, QRect(40, 84, 380, 230));
    Text("Address", form, 16, Palette::Text(), true)->setGeometry(24, 18, 300, 24);
    FieldTitle("Country", form, QPoint(24, 56));
    auto* country = new DropdownPlaceholder(form);
    country->setGeometry(24, 80, 300, 38);
    Label* caption = Text(QString(), country, 14, Palette::Text());
    // Starts at 40, leaving 8 pixels after the flag, which spans 14 to 32.
    caption->setGeometry(40, 0, 220, 38);
    auto* flag = new Image(country);
    flag->setGeometry(14, 10, 18, 18);
    country->setCaptionText(caption);
    country->setCaptionImage(flag);
    country->setTemplate(PlaceholderTemplate());
    DropdownPlaceholder::OptionDataList options;
    // Matched to the names by index in the loop below, so this list must be at least as long as
    // the names.
    const QList<QColor> colours = {Palette::Accent(), Palette::Danger(), Palette::Success(), Palette::Warning(),
                                   Palette::TextMuted()};
    const QStringList names = {"Canada", "France", "Germany", "Japan", "United Kingdom"};
    for (int i = 0; i < names.size(); ++i) options.m_Options.emplace_back(names[i], Dot(colours[i]));
    country->setOptions(options);
    // Picks France, so both the caption and the flag image have something to show.
    country->setValue(1);
    FieldTitle("State or province", form, QPoint(24, 136));
    // Gets neither options nor a template and is never opened; it shows the closed, empty look.
    auto* state = new DropdownPlaceholder(form);
    state->setGeometry(24, 160, 300, 38);
    Label* stateCaption = Text(QString(), state, 14, Palette::Text());
    stateCaption->setGeometry(14, 0, 220, 38);
    state->setCaptionText(stateCaption);
    Text("Select a state", state, 14, Palette::TextMuted())->setGeometry(14, 0, 220, 38);
    Engine::SetActive(stateCaption, false);  // nothing chosen: the screen's placeholder shows

    // The category dropdown of the add-member form.
    Image* member = Surface(page, QRect(460, 84, 380, 560));
    Text("Add a member", member, 16, Palette::Text(), true)->setGeometry(24, 18, 300, 24);
    FieldTitle("Program", member, QPoint(24, 56));
    auto* control = new Image(member);
    control->SetColor(Palette::Surface());
    control->SetBorder(Palette::Accent(), 1);
    control->SetCornerRadius(6);
    control->setGeometry(24, 80, 330, 38);
    Label* chosen = Text(QString(), control, 14, Palette::Text());
    chosen->setGeometry(14, 0, 280, 38);
    Label* hint = Text("Choose a program", control, 14, Palette::TextMuted());
    hint->setGeometry(14, 0, 280, 38);
    // A ghost button over the whole control takes the press, so the label and hint beneath it need
    // no handling of their own.
    auto* open = new Button(QString(), control);
    open->SetStyle(ButtonStyles::Ghost());
    open->setGeometry(control->rect());
    auto* categoryArrow = new Image(control);
    categoryArrow->SetSvg(UiIcons::Path("chevron-right"));
    categoryArrow->SetColor(Palette::TextMuted());
    // The arrow is created after the button and so lies over it; without this it would catch
    // presses meant for the button.
    categoryArrow->SetRaycastTarget(false);
    categoryArrow->setGeometry(300, 11, 16, 16);
    auto* panelCanvas = new Canvas(root, 20);
    auto* panel = Surface(panelCanvas, QRect(0, 0, 330, 300));
    auto* sectionsLayout = new QVBoxLayout(panel);
    sectionsLayout->setContentsMargins(6, 6, 6, 6);
    sectionsLayout->setSpacing(2);
    sectionsLayout->setSizeConstraint(QLayout::SetFixedSize);  // the panel follows its open section
    // Inactive until the button is pressed further down, so the first frame is drawn without it.
    Engine::SetActive(panel, false);
    Engine::AddComponent<DisableOnOutsideClick>(panel);
    auto* category = Engine::AddComponent<DropdownCategory>(control);
    category->_label = chosen;
    category->_placeholder = hint;
    category->_toggleButton = open;
    category->_arrow = categoryArrow;
    category->SectionExpandColor = Palette::Accent();
    category->SectionCollapseColor = Palette::TextMuted();
    category->_sectionCanvasGroup = panel;
    // These names are the keys that tie records to sections, so they must match the category
    // strings in the records exactly.
    for (const char* name : {"Standard programs", "Custom programs", "Assessments"}) {
        auto* host = new QWidget(panel);
        sectionsLayout->addWidget(host);
        auto* column = new QVBoxLayout(host);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* heading = new Button(QString(), host);
        heading->SetStyle(ButtonStyles::Ghost());
        heading->setFixedHeight(34);
        column->addWidget(heading);
        // The panel's 330 less the two margins of 6. A fixed width is needed because the panel
        // takes its size from its contents.
        host->setFixedWidth(318);
        // A scroll view in place of a plain clip widget keeps rows reachable when a section's
        // content is taller than its open height.
        auto* clip = new ScrollView(host);
        column->addWidget(clip);
        // Created without a parent, then handed to the scroll view as its content on the next
        // line.
        auto* rows = new QWidget;
        clip->SetContent(rows);
        auto* rowsLayout = new QVBoxLayout(rows);
        rowsLayout->setContentsMargins(0, 0, 0, 0);
        rowsLayout->setSpacing(0);
        auto* section = Engine::AddComponent<DropdownCategorySection>(host);
        section->Category = name;
        section->_title = Text(QString(name).toUpper(), heading, 12, Palette::TextMuted(), true);
        section->_title->setGeometry(10, 0, 280, 34);
        section->_arrow = new Image(heading);
        section->_arrow->SetSvg(UiIcons::Path("chevron-right"));
        section->_arrow->SetColor(Palette::TextMuted());
        section->_arrow->SetRotation(90);
        section->_arrow->setGeometry(290, 10, 14, 14);
        section->_toggleButton = heading;
        section->_content = rows;
        section->_contentLayoutElement = clip;
        // Builds one 36-pixel row. The separator sits on the last pixel line at y 35, and the
        // check mark is centred at y 10. Line and Checkmark are the same child names that the
        // category tests give their rows.
        section->_rowTemplate = [](QWidget* parent) {
            auto* row = new Button(QString(), parent);
            row->SetStyle(ButtonStyles::Ghost());
            row->setFixedHeight(36);
            Text(QString(), row, 14, Palette::Text())->setGeometry(22, 0, 250, 36);
            auto* line = new Image(row);
            line->SetColor(Palette::Border());
            line->setGeometry(22, 35, 280, 1);
            line->setObjectName("Line");
            auto* check = new Image(row);
            check->SetSvg(UiIcons::Path("success"));
            check->SetColor(Palette::Accent());
            check->setGeometry(284, 10, 16, 16);
            check->setObjectName("Checkmark");
            return static_cast<QWidget*>(row);
        };
        category->_sections.push_back(section);
    }
    // Indexes may have gaps: 0 to 3, then 10, 11 and 20. Selection goes by this number and not by
    // the position in the list.
    std::vector<DropdownSelectItem> records;
    const QStringList standard = {"Focus foundations", "Speed builder", "Sustained attention", "Peripheral awareness"};
    for (int i = 0; i < standard.size(); ++i) records.push_back({i, standard[i], "Standard programs"});
    records.push_back({10, "Team pre-season", "Custom programs"});
    records.push_back({11, "Return to play", "Custom programs"});
    records.push_back({20, "Baseline assessment", "Assessments"});
    category->SetItems(records);
    // Index 1 is "Speed builder", so the control shows a name instead of its hint and the first
    // section has a checked row.
    category->SelectItem(1);

    // The filter panel with Apply of the export popup.
    Image* exportCard = Surface(page, QRect(880, 84, 360, 200));
    Text("Export answers", exportCard, 16, Palette::Text(), true)->setGeometry(24, 18, 300, 24);
    auto* filterButton = new Button("Questionnaires", exportCard);
    filterButton->SetStyle(ButtonStyles::Secondary());
    filterButton->setGeometry(24, 60, 312, 38);
    auto* arrow = new Image(filterButton);
    arrow->SetSvg(UiIcons::Path("chevron-down"));
    arrow->SetColor(Palette::TextMuted());
    arrow->setGeometry(282, 11, 16, 16);
    auto* applyCanvas = new Canvas(root, 20);
    // Set by hand under the filter button: 880 + 24 gives x 904, and the button ends at 84 + 60 +
    // 38 = 182, which leaves a gap of 8.
    Image* applyPanel = Surface(applyCanvas, QRect(904, 190, 312, 250));
    auto* applyLayout = new QVBoxLayout(applyPanel);
    applyLayout->setContentsMargins(12, 10, 12, 12);
    auto* rows = new QWidget(applyPanel);
    // The row template adds its rows through this layout, so it must exist before the list is
    // filled.
    new QVBoxLayout(rows);
    rows->layout()->setContentsMargins(0, 0, 0, 0);
    applyLayout->addWidget(rows);
    auto* applyButton = new Button("APPLY", applyPanel);
    applyButton->SetStyle(ButtonStyles::Primary());
    applyButton->setFixedHeight(36);
    applyLayout->addWidget(applyButton);
    auto* apply = Engine::AddComponent<DropdownApply>(applyPanel);
    apply->Content = rows;
    apply->FilterArrow = arrow;
    // Both flags are set before FillItems, since they decide that the new rows start on.
    apply->Multiple = true;
    apply->DefaultValue = true;
    apply->ItemTemplate = [](QWidget* parent) {
        auto* row = new QWidget(parent);
        row->setFixedHeight(30);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* toggle = new Toggle(QString(), row);
        line->addWidget(toggle);
        // The stretch of 1 gives the label the spare width, which keeps the toggle at the left
        // edge.
        line->addWidget(Text(QString(), row, 14, Palette::Text()), 1);
        parent->layout()->addWidget(row);
        return row;
    };
    apply->FillItems({"Sleep and recovery", "Readiness check", "Concussion symptoms", "Session feedback"});
    // Switches "Concussion symptoms" off so the picture shows both toggle states. It has to follow
    // FillItems, as the row does not exist before.
    apply->Row(2)->findChild<Toggle*>()->SetIsOn(false);
    // Everything is shown and stepped once before a popup opens, so the layouts have settled when
    // the panels are placed against their controls.
    screen->show();
    Step();
    apply->Toggle(true);
    country->Show();
    Step();
    open->Press();  // last: opening it takes the focus from the country list's items
    Step();
    // Opened after the panel itself, so the section's rows are visible in the picture.
    category->_sections[0]->Expand();
    const QImage shot = Save("dropdowns");
    // No pixels are compared: the test checks that there is a picture and that the popups were
    // open, and leaves the looks to a person.
    EXPECT_FALSE(shot.isNull());
    // Still open although the category panel took the focus afterwards, so both lists appear in
    // one picture.
    EXPECT_TRUE(country->IsExpanded());
    EXPECT_TRUE(category->IsOpen());
}

TEST_F(DropdownScreenshots, Menus)
{
    Resize(1280, 800);
    auto* root = new Canvas(screen, 0);
    QWidget* page = TitledPage(root, "Program designer");

    // The action menu listing the programs that use a questionnaire.
    Image* usage = Surface(page, QRect(40, 84, 360, 120));
    Text("Sleep questionnaire", usage, 16, Palette::Text(), true)->setGeometry(24, 18, 300, 24);
    auto* usedIn = new Button("Used in 4 programs", usage);
    usedIn->SetStyle(ButtonStyles::Secondary());
    usedIn->setGeometry(24, 60, 220, 36);
    auto* menuCanvas = new Canvas(root, 20);
    Image* menuPanel = Surface(menuCanvas, QRect(0, 0, 260, 100));
    auto* menuLayout = new QVBoxLayout(menuPanel);
    menuLayout->setContentsMargins(0, 0, 0, 0);
    menuLayout->setSpacing(0);
    // Hidden until TogglePanel opens it after the first frame.
    Engine::SetActive(menuPanel, false);
    auto* menu = Engine::AddComponent<DropdownAction>(menuPanel);
    menu->_button = usedIn;
    menu->_container = menuPanel;
    // One entry is a ghost button 40 pixels high with empty text; Fill supplies the labels.
    menu->_entryTemplate = [](QWidget* parent) {
        auto* b = new Button(QString(), parent);
        b->SetStyle(ButtonStyles::Ghost());
        b->setFixedHeight(40);
        return static_cast<QWidget*>(b);
    };
    // Pairs each label with a number that is passed to the callback when its entry is chosen. The
    // callback is empty because no entry is clicked here.
    menu->Fill<int>({{"Focus foundations", 1}, {"Speed builder", 2}, {"Team pre-season", 3}, {"Return to play", 4}},
                    [](int) {});

    // The nested highlight chooser of the session graph.
    Image* graph = Surface(page, QRect(440, 84, 520, 330));
    Text("Session graph", graph, 16, Palette::Text(), true)->setGeometry(24, 18, 300, 24);
    auto* open = new Toggle("Highlight", graph);
    open->setGeometry(24, 56, 200, 24);
    Label* caption = Text(QString(), graph, 14, Palette::Accent(), true);
    caption->setGeometry(240, 56, 260, 24);
    auto* columns = new Image(graph);
    columns->SetColor(PickerColors::DarkSurface());
    columns->SetCornerRadius(8);
    columns->setGeometry(24, 92, 472, 200);
    auto* columnsLayout = new QHBoxLayout(columns);
    columnsLayout->setContentsMargins(8, 8, 8, 8);
    // The columns and entry templates are added to it in the loop below; entries can be added only
    // after that, since they refer to a column by number.
    auto* nested = Engine::AddComponent<NestedDropdownColumn>(columns);
    nested->OpenToggle = open;
    nested->LabelSelected = caption;
    const QStringList heads = {"TARGETS", "EXERCISES", "PHASES"};
    // The order fixes the column numbers used later: 0 for targets, 1 for exercises, 2 for phases.
    for (const QString& head : heads) {
        auto* column = new QWidget(columns);
        columnsLayout->addWidget(column);
        auto* layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(Text(head, column, 11, Palette::TextOnAccent(), true));
        auto* content = new QWidget(column);
        new QVBoxLayout(content);
        content->layout()->setContentsMargins(0, 0, 0, 0);
        content->layout()->setSpacing(0);
        layout->addWidget(content);
        // The stretch takes the free height below, so columns with three entries line up at the
        // top with the one that has five.
        layout->addStretch();
        // Keeps the container and the template for its entries together. The column itself goes
        // into columnList in the same pass, so one index fits both lists.
        nested->columnContentList.push_back(
            {content, [](QWidget* parent) {
                 auto* entry = new Image(parent);
                 entry->SetColor(PickerColors::DarkSurfaceRaised());
                 entry->SetCornerRadius(4);
                 entry->setFixedHeight(30);
                 Text(QString(), entry, 13, Palette::TextOnAccent())->setGeometry(10, 0, 130, 30);
                 return static_cast<QWidget*>(entry);
             }});
        nested->columnList.push_back(column);
    }
    // Entries go in by column number with an empty action, since a choice here needs to change no
    // more than the highlight and caption.
    for (const char* t : {"2 targets", "3 targets", "4 targets"}) nested->AddItemToCategory(0, t, [] {});
    for (const char* t : {"Adaptive", "Fixed speed", "Overload", "Stamina", "Sustain"})
        nested->AddItemToCategory(1, t, [] {});
    for (const char* t : {"Warm-up", "Core", "Cool-down"}) nested->AddItemToCategory(2, t, [] {});
    // Called once after the last entry, so the sizes take all of them into account.
    nested->RecalculateSize();
    // Entry gives null past the end of a column, which ends the inner loop whatever the column's
    // length. Entries added later would miss this colour.
    for (int c = 0; c < 3; ++c)
        for (int i = 0; nested->Entry(c, i); ++i)
            nested->Entry(c, i)->SelectedTextColor = PickerColors::SectionExpanded();

    // The remembered user names under the sign-in field.
    Image* signIn = Surface(page, QRect(40, 300, 360, 170));
    Text("Sign in", signIn, 16, Palette::Text(), true)->setGeometry(24, 18, 300, 24);
    auto* field = new InputField(signIn);
    // All six remembered names below begin with these letters, so the list looks like real
    // suggestions for the typed text.
    field->SetText("al");
    field->setGeometry(24, 60, 312, 38);
    auto* suggestCanvas = new Canvas(root, 20);
    // Aligned with the field: x is 40 + 24 = 64, and y 400 lies 2 pixels below the field's end at
    // 300 + 60 + 38. The height of 10 is a mere start value.
    Image* suggest = Surface(suggestCanvas, QRect(64, 400, 312, 10));
    auto* suggestLayout = new QVBoxLayout(suggest);
    suggestLayout->setContentsMargins(4, 4, 4, 4);
    suggestLayout->setSpacing(0);
    // Makes the panel as large as its rows need: 304 plus two margins of 4 keeps the width at 312,
    // and the height follows the entries.
    suggestLayout->setSizeConstraint(QLayout::SetFixedSize);
    auto* auto_ = Engine::AddComponent<AutocompleteDropdown>(suggest);
    auto_->itemsContent = suggest;
    // A row holds two buttons side by side: the name up to 270, then a remove button from 272 to
    // 302. They do not overlap, so a press reaches exactly one of them.
    auto_->ItemTemplate = [](QWidget* parent) {
        auto* row = new QWidget(parent);
        row->setFixedSize(304, 34);
        auto* use = new Button(QString(), row);
        use->SetStyle(ButtonStyles::Ghost());
        use->setGeometry(0, 0, 270, 34);
        Text(QString(), use, 14, Palette::Text())->setGeometry(12, 0, 240, 34);
        auto* remove = new Button(QString(), row);
        remove->SetStyle(ButtonStyles::Ghost());
        remove->setGeometry(272, 2, 30, 30);
        auto* x = new Image(remove);
        x->SetSvg(UiIcons::Path("close"));
        x->SetColor(Palette::TextMuted());
        x->setGeometry(8, 8, 14, 14);
        return row;
    };
    // Six names go in on purpose, one more than the list shows, which the entry count at the end
    // relies on.
    auto_->FillWithItem({"alex.trainee", "alex.morgan", "alicia.b", "allan.c", "aly.d", "alma.e"});

    // A plain list with periods greyed where there is nothing to show.
    Image* periods = Surface(page, QRect(1000, 84, 240, 120));
    Text("Period", periods, 16, Palette::Text(), true)->setGeometry(24, 18, 200, 24);
    auto* period = new Dropdown(periods);
    period->setGeometry(24, 60, 192, 38);
    period->AddOptions(QStringList{"All time", "This week", "Last 14 days", "Last 30 days", "Custom period"});
    // Options count from 0, so this line and the next grey "This week" and "Last 14 days".
    period->SetOptionEnabled(1, false);
    period->SetOptionEnabled(2, false);
    screen->show();
    Step();
    // Popups open after the first frame, when the controls they hang on have their final places.
    menu->TogglePanel(true);
    open->SetIsOn(true);
    // Column 1, entry 2 is "Overload", so the picture includes a chosen entry and a filled
    // caption. It follows the toggle, which opens the columns.
    nested->Entry(1, 2)->Select();
    auto_->Show();
    period->Show();
    const QImage shot = Save("menus");
    EXPECT_FALSE(shot.isNull());
    EXPECT_TRUE(menu->IsOpen());
    // Of the six names filled in, five become entries.
    EXPECT_EQ(auto_->EntryCount(), 5);
}
}
