// The screen builder: the tree becomes nested layouts and primitives with the asked spacing,
// margins, stretch and alignment; bound members are set at build time; styles reach the
// widgets; built widgets take components and run their lifecycle like hand-made ones.
#include "ui/builder/Builder.h"
#include "ui/theme/SurfaceStyles.h"
#include "ui/theme/TextStyles.h"

#include "engine/core/Behaviour.h"
#include "engine/core/EngineObject.h"
#include "tests/ui/UiFixture.h"

#include <QBoxLayout>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QImage>

namespace {
// Receives the widgets that a tree binds. A QPointer starts null and turns null again when its
// widget is destroyed, so a test can check whether a Bind took place. Each test binds just the
// members it needs and leaves the others null.
struct SampleView {
    QPointer<Label> title;
    QPointer<InputField> name;
    QPointer<Button> send;
    QPointer<QWidget> footer;
    QPointer<Surface> card;
    QPointer<Image> logo;
    QPointer<ScrollView> scroll;
};

// Counts its lifecycle calls, so a test can see a call that is missing as well as one that comes
// twice.
class Counter : public Behaviour {
public:
    int awake = 0, started = 0;

protected:
    void Awake() override { ++awake; }
    void Start() override { ++started; }
};

class BuilderTest : public UiFixture {};
}

TEST_F(BuilderTest, BindsEveryNamedWidgetOfTheTree)
{
    using namespace Builder;
    SampleView view;
    QWidget* host = Hidden();
    // The tree is described from the inside out, and Fill at the end of the chain puts it into the
    // host. The logo sits one level deeper than the other widgets, inside a row, and the footer is
    // a column that has both a name and a binding.
    Card(SurfaceStyles::Card(),
         {
             Row{Picture()
                     .Svg("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 4 4'/>")
                     .FixedSize(48, 48)
                     .Bind(view.logo),
                 Spacer()},
             Text("Sign in", TextStyles::Heading()).Bind(view.title),
             Field(Styles::Field(), "Your name").Name("NameField").Bind(view.name),
             PushButton("Send", ButtonStyles::Primary()).Bind(view.send),
             Column{Text("Footer", TextStyles::Caption())}.Name("Footer").Bind(view.footer),
         })
        .Bind(view.card)
        .Fill(host);

    // Stops the test here if any binding is missing, since the lines below dereference these
    // pointers.
    ASSERT_TRUE(view.title && view.name && view.send && view.footer && view.card && view.logo);
    EXPECT_EQ(view.title->Text(), "Sign in");
    EXPECT_EQ(view.title->FontPixelSize(), TextStyles::Heading().pixelSize);
    EXPECT_EQ(view.name->objectName(), "NameField");
    // The height in the field's style arrives as the widget's minimum height, so it is a lower
    // bound and not a fixed size.
    EXPECT_EQ(view.name->minimumHeight(), Styles::Field().height);
    EXPECT_EQ(view.send->Text(), "Send");
    EXPECT_EQ(view.send->Style().bg, ButtonStyles::Primary().bg);
    EXPECT_EQ(view.footer->objectName(), "Footer");
    EXPECT_EQ(view.logo->size(), QSize(48, 48));
    // Parents follow the tree: the card is the host's child, the rest sit in the card.
    EXPECT_EQ(view.card->parentWidget(), host);
    // The casts give the list one element type. The footer appears among the widgets because a
    // column that is named and bound gets a widget of its own, while a plain row or column is just
    // a layout.
    for (QWidget* w : {(QWidget*)view.title, (QWidget*)view.name, (QWidget*)view.send, view.footer.data()})
        EXPECT_EQ(w->parentWidget(), view.card.data());
    EXPECT_EQ(view.card->Style().radius, SurfaceStyles::Card().radius);
    EXPECT_TRUE(qobject_cast<QGraphicsDropShadowEffect*>(view.card->graphicsEffect())) << "a card carries its shadow";
}

TEST_F(BuilderTest, LayoutsKeepSpacingMarginsStretchAndAlignment)
{
    using namespace Builder;
    SampleView view;
    QWidget* host = Hidden();
    // The column gets four entries whose places are checked below: 0 the label, 1 the fixed gap, 2
    // the nested row and 3 the stretching spacer. Adding an entry in between shifts these indexes.
    Column{
        Text("a", TextStyles::Body()).Bind(view.title).Align(Qt::AlignHCenter),
        Space(18),
        Row{Field(Styles::Field()).Stretch(3).Bind(view.name),
            PushButton("b", ButtonStyles::Secondary()).Bind(view.send)}
            .Spacing(12),
        Spacer(2),
    }
        .Spacing(6)
        .Margins(36, 32, 36, 30)
        .Fill(host);

    auto* column = qobject_cast<QBoxLayout*>(host->layout());
    // The cast gives null if the host has no layout or one of another kind, so this must hold
    // before the column is read.
    ASSERT_TRUE(column);
    EXPECT_EQ(column->direction(), QBoxLayout::TopToBottom);
    EXPECT_EQ(column->spacing(), 6);
    EXPECT_EQ(column->contentsMargins(), QMargins(36, 32, 36, 30));
    ASSERT_EQ(column->count(), 4);
    EXPECT_EQ(column->itemAt(0)->widget(), view.title.data());
    EXPECT_EQ(column->itemAt(0)->alignment(), Qt::AlignHCenter);
    // spacerItem() is null for an entry that holds a widget or a layout, so the check both proves
    // the kind of entry and guards the next line.
    ASSERT_TRUE(column->itemAt(1)->spacerItem());
    EXPECT_EQ(column->itemAt(1)->spacerItem()->sizeHint().height(), 18);
    // For a nested layout the entry's layout() is set and its widget() is null, which tells a
    // plain row from one with its own widget.
    auto* row = qobject_cast<QBoxLayout*>(column->itemAt(2)->layout());
    ASSERT_TRUE(row) << "a plain row is a nested layout, not a widget";
    EXPECT_EQ(row->direction(), QBoxLayout::LeftToRight);
    EXPECT_EQ(row->spacing(), 12);
    EXPECT_EQ(row->itemAt(0)->widget(), view.name.data());
    // Stretch was asked for on the field but is kept by the row, under the field's place in it, 0.
    // The spacer's factor of 2 is likewise kept by the column at place 3.
    EXPECT_EQ(row->stretch(0), 3);
    EXPECT_EQ(column->stretch(3), 2);
    EXPECT_EQ(view.name->parentWidget(), host) << "widgets of a plain layout belong to the enclosing widget";
}

TEST_F(BuilderTest, GridAndStackPlaceTheirCells)
{
    using namespace Builder;
    SampleView view;
    QWidget* host = Hidden();
    // Each inner list of the grid is one row of cells. Spacing takes the horizontal gap first and
    // then the vertical one. ColumnStretch names column 2, which has no cells, so that empty
    // column takes the spare width and the two text columns stay together at the left.
    Column{
        Grid{{Text("E-mail", TextStyles::Caption()), Text("Role", TextStyles::Caption())},
             {Text("a@b.c", TextStyles::BodyStrong()).Bind(view.title), Text("Trainee", TextStyles::BodyStrong())}}
            .Spacing(28, 4)
            .ColumnStretch(2, 1),
        Stack{Picture().Color(Palette::AccentSoft()).FixedSize(48, 20).Bind(view.logo),
              Text("BETA", TextStyles::Badge()).Align(Qt::AlignCenter)}
            .Bind(view.footer),
    }
        .Fill(host);

    auto* column = qobject_cast<QBoxLayout*>(host->layout());
    auto* grid = qobject_cast<QGridLayout*>(column->itemAt(0)->layout());
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->horizontalSpacing(), 28);
    EXPECT_EQ(grid->verticalSpacing(), 4);
    EXPECT_EQ(grid->columnStretch(2), 1);
    EXPECT_EQ(grid->itemAtPosition(1, 0)->widget(), view.title.data());
    // The stack is bound as a widget, so it has its own grid layout, and the picture's parent is
    // the stack's widget instead of the host.
    ASSERT_TRUE(view.footer);
    auto* stack = qobject_cast<QGridLayout*>(view.footer->layout());
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->count(), 2);
    // itemAtPosition gives the first entry covering a cell, here the picture, which was listed
    // before the text. The count of 2 shows that the text is in the same layout.
    EXPECT_EQ(stack->itemAtPosition(0, 0)->widget(), view.logo.data()) << "both layers share the one cell";
    EXPECT_EQ(view.logo->parentWidget(), view.footer.data());
}

TEST_F(BuilderTest, ScrollAreaHoldsItsColumnAsContent)
{
    using namespace Builder;
    SampleView view;
    QWidget* host = Hidden();
    Scroll{Text("one", TextStyles::Body()).Bind(view.title), Text("two", TextStyles::Body())}
        .Bind(view.scroll)
        .Fill(host);
    ASSERT_TRUE(view.scroll && view.scroll->Content());
    // The texts belong to the scroll view's content widget, not to the scroll view itself;
    // otherwise they would not move with it.
    EXPECT_EQ(view.title->parentWidget(), view.scroll->Content());
    // Exactly the two texts: the scroll area adds no spacer of its own, so a screen that wants one
    // has to list it.
    EXPECT_EQ(view.scroll->Content()->layout()->count(), 2);
}

TEST_F(BuilderTest, BuiltWidgetsRunComponentsAndTheirLifecycle)
{
    using namespace Builder;
    SampleView view;
    QWidget* host = Hidden();
    Column{PushButton("Go", ButtonStyles::Primary()).Bind(view.send)}.Fill(host);
    // The component is added after the tree is built and before the host is activated. The counts
    // are read after both the activation and one Step, so the test fixes that each call happened
    // once by then, not which of the two caused it.
    auto* counter = Engine::AddComponent<Counter>(view.send);
    int clicks = 0;
    view.send->onClick.AddListener([&] { ++clicks; });
    Engine::SetActive(host, true);
    Step();
    EXPECT_EQ(counter->awake, 1);
    EXPECT_EQ(counter->started, 1);
    view.send->Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(BuilderTest, SurfacesPaintTheirStyle)
{
    using namespace Builder;
    SampleView view;
    QWidget* host = Hidden();
    host->resize(200, 100);
    // The card has no children, so the pixels read below come from the surface's own painting.
    Card(SurfaceStyles::TopBar(), {}).Bind(view.card).Fill(host);
    host->show();
    // Runs the layout at once. Otherwise the card would get its size from the host in a later
    // event, and the grab would show it at its old size.
    host->layout()->activate();
    const QImage shot = view.card->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(100, 10)), Palette::Surface());
    // The last pixel row has the border colour while the row at y 10 has the plain surface colour,
    // so the line is at the bottom edge.
    EXPECT_EQ(QColor(shot.pixel(100, shot.height() - 1)), Palette::Border()) << "a bar draws its rule under it";

    SampleView hero;
    QWidget* other = Hidden();
    other->resize(200, 100);
    Card(SurfaceStyles::Hero(), {}).Bind(hero.card).Fill(other);
    other->show();
    other->layout()->activate();
    const QImage gradient = hero.card->grab().toImage();
    // The two points differ in both x and y, so a gradient that runs straight across or straight
    // down gives them different colours, while a flat fill would make them equal.
    EXPECT_NE(gradient.pixel(30, 30), gradient.pixel(170, 70)) << "the hero card is a gradient";
}
