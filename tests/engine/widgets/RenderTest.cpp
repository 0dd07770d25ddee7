// Builds one of each primitive in a window and saves a picture of it, to look at by eye.
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/LayoutUtility.h"
#include "engine/widgets/ListContainer.h"
#include "engine/widgets/Palette.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "tests/engine/widgets/MouseHelpers.h"
#include "tests/engine/widgets/WidgetFixture.h"

#include <QDir>
#include <QScrollBar>
#include <QImage>

namespace {
class RenderTest : public WidgetFixture {};

// Makes a bordered card with a vertical layout already installed on it, and hands that layout back
// through `layout`, which must not be null. The layout widens its children to the card but does
// not stretch their heights.
Image* Card(QWidget* parent, LayoutGroup** layout)
{
    auto* card = new Image(parent);
    card->SetColor(Palette::Surface());
    card->SetCornerRadius(12);
    card->SetBorder(Palette::Border(), 1);
    *layout = new LayoutGroup(LayoutGroup::Direction::Vertical, card);
    (*layout)->SetPadding(QMargins(20, 18, 20, 20));
    (*layout)->SetSpacing(12);
    (*layout)->SetChildForceExpand(true, false);
    return card;
}

Label* Heading(const QString& text, QWidget* parent)
{
    auto* l = new Label(text, parent);
    l->SetFontPixelSize(15);
    l->SetBold(true);
    return l;
}

// Lines the children up from the left in a new widget. They may come without a parent or with
// another one, since each is moved under the row before the layout takes it. The caller still has
// to add the returned row to a layout of its own.
QWidget* Row(QWidget* parent, std::initializer_list<QWidget*> children, int spacing = 10)
{
    auto* row = new QWidget(parent);
    auto* layout = new LayoutGroup(LayoutGroup::Direction::Horizontal, row);
    layout->SetSpacing(spacing);
    layout->SetChildAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (QWidget* c : children) {
        c->setParent(row);
        layout->addWidget(c);
    }
    return row;
}
}

// The pictures are not compared with anything: the body fails only if the dropdown is not open at
// the end, the grab is empty or the file cannot be saved. The order matters, since the widgets
// need their final places before the mouse can hit them and the grab must come after the pointer
// input.
TEST_F(RenderTest, SampleOfEachPrimitive)
{
    window->resize(960, 620);
    window->setAutoFillBackground(true);
    // palette() gives a read-only reference, so a copy is changed and set back.
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, Palette::Background());
    window->setPalette(pal);
    auto* columns = new LayoutGroup(LayoutGroup::Direction::Horizontal, window.get());
    // At a window width of 960, the padding of 24 on both sides and the spacing of 20 leave 892 px
    // for the two cards to share.
    columns->SetPadding(QMargins(24, 24, 24, 24));
    columns->SetSpacing(20);
    columns->SetChildForceExpand(true, true);

    // Controls.
    LayoutGroup* left = nullptr;
    Image* controls = Card(window.get(), &left);
    columns->addWidget(controls);
    left->addWidget(Heading("Controls", controls));
    auto* primary = new Button("Start training");
    auto* secondary = new Button("Cancel");
    secondary->SetStyle(ButtonStyles::Secondary());
    auto* danger = new Button("Delete");
    danger->SetStyle(ButtonStyles::Danger());
    left->addWidget(Row(controls, {primary, secondary, danger}));
    auto* ghost = new Button("Learn more");
    ghost->SetStyle(ButtonStyles::Ghost());
    auto* disabled = new Button("Disabled");
    disabled->SetInteractable(false);
    left->addWidget(Row(controls, {ghost, disabled}));

    auto* check = new Toggle("Remember me");
    check->SetIsOn(true);
    auto* check2 = new Toggle("Send reports");
    auto* toggleSwitch = new Toggle("Sound");
    toggleSwitch->SetLook(Toggle::Look::Switch);
    toggleSwitch->SetIsOn(true);
    left->addWidget(Row(controls, {check, check2, toggleSwitch}, 18));
    auto* group = new ToggleGroup(controls);
    auto* r1 = new Toggle("2D");
    auto* r2 = new Toggle("Anaglyph");
    auto* r3 = new Toggle("Active 3D");
    for (Toggle* r : {r1, r2, r3}) {
        r->SetLook(Toggle::Look::Radio);
        r->SetGroup(group);
    }
    // Switched on after all three have joined the group, so the group already knows the toggles
    // that must stay off.
    r2->SetIsOn(true);
    left->addWidget(Row(controls, {r1, r2, r3}, 18));

    auto* email = new InputField;
    email->SetPlaceholder("E-mail address");
    auto* password = new InputField;
    password->SetContentType(InputField::ContentType::Password);
    password->SetText("secret");
    left->addWidget(Row(controls, {email, password}));
    LayoutGroup::SetPreferredSize(email, QSize(180, -1));
    LayoutGroup::SetPreferredSize(password, QSize(180, -1));
    // Added to the card's layout directly rather than through Row(), so it gets the card as its
    // parent here.
    auto* notes = new InputField(controls, InputField::LineType::MultiLine);
    notes->SetText("Multi-line notes\nsecond line");
    LayoutGroup::SetPreferredSize(notes, QSize(-1, 70));
    left->addWidget(notes);

    auto* slider = new Slider;
    // The range comes before the value, so that 62 is set against 0 to 100 and not against
    // whatever range the slider starts with.
    slider->SetRange(0, 100);
    slider->SetValue(62);
    LayoutGroup::SetPreferredSize(slider, QSize(190, -1));
    auto* dropdown = new Dropdown;
    dropdown->AddOptions({"This week", "Last week", "This month", "All time"});
    left->addWidget(Row(controls, {slider, dropdown}, 20));

    // Text, images and a list.
    LayoutGroup* right = nullptr;
    Image* text = Card(window.get(), &right);
    columns->addWidget(text);
    right->addWidget(Heading("Text and images", text));
    auto* rich = new Label(
        "Plain, <b>bold</b>, <i>italic</i>, <color=#2F6FED>blue</color>, <size=130%>bigger</size><br>"
        "second line with an <unknown> tag shown as text",
        text);
    rich->SetWordWrap(true);
    right->addWidget(rich);
    auto* cut = new Label("A caption too long for its place is cut with an ellipsis at the end", text);
    cut->SetTruncate(true);
    cut->SetColor(Palette::TextMuted());
    // The text needs more than 260 px, so the ellipsis should show. The label goes into a row
    // because the card's own layout would widen it to the full card.
    LayoutGroup::SetPreferredSize(cut, QSize(260, -1));
    right->addWidget(Row(text, {cut}));

    auto* radial = new Image;
    radial->SetColor(Palette::Accent());
    // Half of the 56 px size asked for below, which makes the square a full circle before the
    // radial fill cuts it to 70 percent.
    radial->SetCornerRadius(28);
    radial->SetFill(Image::FillMethod::Radial360, 0.7f);
    auto* bar = new Image;
    bar->SetColor(Palette::Success());
    bar->SetCornerRadius(6);
    // Of the 120 px width asked for below, 0.6 paints 72 px.
    bar->SetFill(Image::FillMethod::Horizontal, 0.6f);
    auto* gradient = new Image;
    gradient->SetCornerRadius(10);
    gradient->SetGradient(QColor(0x7B, 0x5C, 0xF0), QColor(0x2F, 0xB8, 0xED), 30);
    auto* icon = new Image;
    // The path is white so that the colour set next is the one that shows, as with the white disc
    // that draws red in ImageIconCacheTest.
    icon->SetSvgData(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><path d="M12 2l3 7h7l-5.5 4.5 2 7.5L12 16.5 5.5 21l2-7.5L2 9h7z" fill="white"/></svg>)");
    icon->SetColor(Palette::Warning());
    LayoutGroup::SetPreferredSize(radial, QSize(56, 56));
    LayoutGroup::SetPreferredSize(bar, QSize(120, 14));
    LayoutGroup::SetPreferredSize(gradient, QSize(100, 56));
    LayoutGroup::SetPreferredSize(icon, QSize(40, 40));
    right->addWidget(Row(text, {radial, bar, gradient, icon}, 16));

    auto* scroll = new ScrollView(text);
    auto* content = new QWidget;
    auto* rows = new LayoutGroup(LayoutGroup::Direction::Vertical, content);
    rows->SetSpacing(6);
    rows->SetChildForceExpand(true, false);
    scroll->SetContent(content);
    // The factory builds only the empty shell of a row. The list hands rows back as plain QWidget
    // pointers, so the label gets an object name by which the fill below can find it.
    ListContainer list(content, [](QWidget* parent) {
        auto* row = new Image(parent);
        row->SetColor(Palette::SurfaceAlt());
        row->SetCornerRadius(8);
        auto* l = new LayoutGroup(LayoutGroup::Direction::Horizontal, row);
        l->SetPadding(QMargins(12, 0, 12, 0));
        l->SetChildAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto* label = new Label({}, row);
        label->setObjectName("text");
        l->addWidget(label);
        LayoutGroup::SetPreferredSize(row, QSize(-1, 34));
        return row;
    });
    // Twelve rows of 34 px with 11 gaps of 6 px come to 474 px, well over the 200 px asked for the
    // scroll view, so there is something to scroll. The scores run from 70 to 81.
    for (int i = 0; i < 12; ++i)
        list.Row(i)->findChild<Label*>("text")->SetText(
            QString("<b>Session %1</b>  <color=#6B7280>score %2</color>").arg(i + 1).arg(70 + i));
    LayoutGroup::SetPreferredSize(scroll, QSize(-1, 200));
    right->addWidget(scroll);

    QCoreApplication::processEvents();  // layouts show the widgets added to them by a posted call
    // Mouse::Click aims at the centre of the dropdown's current rectangle, so the layout has to be
    // applied before it; otherwise the click could land on another widget.
    LayoutUtility::ForceRebuildLayoutImmediate(window.get());
    Mouse::Click(dropdown);                // open the list over everything
    Mouse::Move(primary, QPoint(10, 10));  // hover
    // Lets frames pass so that the hover and the open list can settle before the picture is taken.
    StepFrames(30);
    // Laid out once more, since the click and the frames may have changed sizes after the first
    // pass.
    LayoutUtility::ForceRebuildLayoutImmediate(window.get());
    QCoreApplication::processEvents();  // scroll bars show or hide by a posted call
    // Also shows that moving the pointer over to the button did not close the list.
    ASSERT_TRUE(dropdown->IsExpanded());

    const QImage shot = window->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // Creates missing parent folders too and succeeds if the folder is already there. Its result
    // is not read, because a failure shows up when save() returns false.
    QDir().mkpath(APP_SCREENSHOT_DIR);
    const QString path = QString(APP_SCREENSHOT_DIR) + "/widgets.png";
    EXPECT_TRUE(shot.save(path)) << path.toStdString();
}
