/*
 * Drives the step dots, wizard, alert badges, breadcrumb and hover text through small widget trees
 * and checks what ends up active, coloured or written. The tests wire a component's references
 * first, then show the screen, and where the component needs to start they call Step before
 * acting. Visibility is read through Engine::ActiveSelf, a widget's own state, so a hidden parent
 * does not mask the result. Fades are checked by stepping time by known amounts.
 */
#include "ui/steps/AlertChild.h"
#include "ui/steps/AlertParent.h"
#include "ui/steps/Breadcrumb.h"
#include "ui/steps/ComingSoonHoverText.h"
#include "ui/steps/StepCircle.h"
#include "ui/steps/Wizard.h"

#include "engine/widgets/Image.h"
#include "tests/ui/UiFixture.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>

namespace {
class StepsTest : public UiFixture {
protected:
    // The widgets one AlertChild switches, kept so that a test can look at each of them
    // separately.
    struct Badge {
        QWidget* root;
        QWidget* icon;
        Label* count;
        QWidget* extra;
        AlertChild* child;
    };
    Badge MakeBadge()
    {
        Badge b;
        b.root = new QWidget(screen);
        b.icon = new QWidget(b.root);
        b.count = new Label(QString(), b.root);
        // Placed on the screen and not under the root, so that its hiding must come from the
        // component and cannot be a side effect of its place in the tree.
        b.extra = new QWidget(screen);
        b.child = Engine::AddComponent<AlertChild>(b.root);
        b.child->_icon = b.icon;
        b.child->_count = b.count;
        b.child->_extraObjects = {b.extra};
        return b;
    }
};

// Enabling a component again must not add a second click listener. After three rounds of off and
// on, one press must still give exactly one entry.
TEST_F(StepsTest, StepCircleFillsAndClicksOnceHoweverOftenEnabled)
{
    auto* root = Hidden();
    auto* dot = new Image(root);
    auto* shadow = new Image(root);
    auto* button = new Button(QString(), root);
    auto* circle = Engine::AddComponent<StepCircle>(root);
    circle->_dot = dot;
    circle->_dotShadow = shadow;
    circle->_button = button;
    std::vector<int> clicks;
    circle->Init(3, [&](int i) { clicks.push_back(i); });
    for (int i = 0; i < 3; ++i) {
        root->show();
        screen->show();
        Engine::SetActive(root, false);
        Engine::SetActive(root, true);
    }
    EXPECT_FLOAT_EQ(dot->Tint().alphaF(), 0) << "empty dots are cleared at once when enabled";
    button->Press();
    EXPECT_EQ(clicks, std::vector<int>{3});
    // The event lives on the stack, which is fine because sendEvent delivers it before returning
    // and does not take ownership.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &space);
    EXPECT_EQ(clicks, (std::vector<int>{3, 3})) << "Space on the focused dot clicks it";

    // At a time scale of 0, a fade that ran on scaled time would never move. The fade takes 0.2
    // seconds, so after 0.1 the alpha is about 0.5, and after another 0.1 it is 1.
    Time::SetTimeScale(0);  // real time
    circle->SetActive(true, 0.2f);
    Step(0.1);
    EXPECT_NEAR(dot->Tint().alphaF(), 0.5, 0.02);
    Step(0.1);
    EXPECT_FLOAT_EQ(dot->Tint().alphaF(), 1);
    EXPECT_FLOAT_EQ(shadow->Tint().alphaF(), 1);
    // A duration of 0 needs no Step: the alpha is already 0 on the next line.
    circle->SetActive(false, 0);
    EXPECT_FLOAT_EQ(dot->Tint().alphaF(), 0);

    // A second Init replaces the first. An empty callback switches the button off instead of
    // leaving a dot that reacts to nothing.
    circle->Init(1, {});
    EXPECT_FALSE(button->Interactable()) << "no callback: the dot cannot be clicked";
}

TEST_F(StepsTest, WizardShowsOnePageAtATime)
{
    auto* root = Hidden();
    auto* wizard = Engine::AddComponent<Wizard>(root);
    wizard->SelectedColor = Palette::Accent();
    wizard->UnselectedColor = Palette::Disabled();
    std::vector<QWidget*> marks;
    for (int i = 0; i < 3; ++i) {
        auto* circle = new Image(root);
        // A child of the circle, used to see that the wizard switches circle contents along with
        // the pages.
        marks.push_back(new QWidget(circle));
        wizard->Circles.push_back(circle);
        wizard->Titles.push_back(new Label(QString::number(i), root));
        wizard->Tabs.push_back(new QWidget(root));
    }
    root->show();
    screen->show();
    Step();
    // Collects every active page, so both two pages at once and no page at all fail the comparison
    // with a single index.
    auto shownPages = [&] {
        std::vector<int> out;
        for (int i = 0; i < 3; ++i)
            if (Engine::ActiveSelf(wizard->Tabs[std::size_t(i)])) out.push_back(i);
        return out;
    };
    EXPECT_EQ(shownPages(), std::vector<int>{0});
    EXPECT_EQ(wizard->Titles[0]->Color(), Palette::Accent());
    wizard->NextTab();
    EXPECT_EQ(shownPages(), std::vector<int>{1});
    EXPECT_EQ(wizard->Titles[0]->Color(), Palette::Disabled());
    EXPECT_EQ(wizard->Circles[0]->Color(), Palette::Disabled());
    EXPECT_FALSE(Engine::ActiveSelf(marks[0]));
    EXPECT_TRUE(Engine::ActiveSelf(marks[1]));
    // Spoils the colour on purpose. Selecting the page already shown must put it back, so
    // SelectTab may not return early before applying colours.
    wizard->Titles[1]->SetColor(Palette::Text());
    wizard->SelectTab(1);
    EXPECT_EQ(shownPages(), std::vector<int>{1}) << "the page shown again: nothing hidden";
    EXPECT_EQ(wizard->Titles[1]->Color(), Palette::Accent()) << "its colours applied again";
    wizard->PreviousTab();
    EXPECT_EQ(shownPages(), std::vector<int>{0});
}

// A badge's count decides its own visibility, and the parent's icon is lit while at least one
// listed child is.
TEST_F(StepsTest, BadgesCountAndLightTheirParent)
{
    Badge first = MakeBadge();
    Badge second = MakeBadge();
    auto* parentIcon = new QWidget(screen);
    auto* parent = Engine::AddComponent<AlertParent>(screen);
    parent->_icon = parentIcon;
    parent->_alertChildren = {first.child, second.child};
    screen->show();
    Step();

    // Zero hides the whole badge, including the extra object outside its root.
    first.child->SetCount(0);
    EXPECT_FALSE(Engine::ActiveSelf(first.root));
    EXPECT_FALSE(Engine::ActiveSelf(first.icon));
    EXPECT_FALSE(Engine::ActiveSelf(first.count));
    EXPECT_FALSE(Engine::ActiveSelf(first.extra));
    first.child->SetCount(5);
    EXPECT_TRUE(Engine::ActiveSelf(first.root));
    EXPECT_TRUE(Engine::ActiveSelf(first.count));
    EXPECT_EQ(first.count->Text(), "5");
    EXPECT_TRUE(Engine::ActiveSelf(parentIcon));
    first.child->SetCount(1000);
    EXPECT_EQ(first.count->Text(), "999");
    // The second badge is lit before the first is cleared. In the other order there would be a
    // moment with no lit child, and the case of one remaining would go untested.
    second.child->SetState(true);
    first.child->SetState(false);
    EXPECT_TRUE(Engine::ActiveSelf(parentIcon)) << "one child still lit";
    second.child->SetState(false);
    EXPECT_FALSE(Engine::ActiveSelf(parentIcon)) << "the last lit child cleared";
    EXPECT_FALSE(Engine::ActiveSelf(second.root));
}

TEST_F(StepsTest, BreadcrumbRedrawsItsTrail)
{
    auto* trail = new QWidget(screen);
    auto* row = new QHBoxLayout(trail);
    auto* titleTemplate = new Label("title", trail);
    titleTemplate->SetColor(Palette::TextMuted());
    auto* dividerTemplate = new Label("/", trail);
    row->addWidget(titleTemplate);
    row->addWidget(dividerTemplate);
    auto* crumbs = Engine::AddComponent<Breadcrumb>(trail);
    crumbs->TemplateTitle = titleTemplate;
    crumbs->TemplateDivider = dividerTemplate;
    crumbs->TitleFactory = [](QWidget* p) { return Label::Create(QString(), p, 14, Palette::TextMuted()); };
    crumbs->DividerFactory = [](QWidget* p) { return new Label("/", p); };
    crumbs->CurrentBreadcrumbColor = Palette::Text();
    screen->show();
    // Reads the visible row from left to right. The cast relies on every widget in this row being
    // a Label, which holds for the templates and for what both factories make.
    auto shown = [&] {
        QStringList out;
        for (int i = 0; i < row->count(); ++i) {
            QWidget* w = row->itemAt(i)->widget();
            if (Engine::ActiveSelf(w)) out << static_cast<Label*>(w)->Text();
        }
        return out;
    };
    // The templates hold places 0 and 1, then titles and dividers alternate, so title n sits at 2
    // + 2n: the first at 2, the third at 6.
    auto at = [&](int i) { return static_cast<Label*>(row->itemAt(i)->widget()); };

    crumbs->RedrawTitles({"Programs", "Focus", "Edit"});
    EXPECT_EQ(shown(), (QStringList{"Programs", "/", "Focus", "/", "Edit"}));
    EXPECT_EQ(at(6)->Color(), Palette::Text()) << "the current place";
    EXPECT_EQ(at(2)->Color(), Palette::TextMuted());
    // Surplus crumbs stay in the layout and are only hidden, which is why the helper above filters
    // by active state.
    crumbs->RedrawTitles({"Programs", "Focus"});
    EXPECT_EQ(shown(), (QStringList{"Programs", "/", "Focus"})) << "the third title and the second divider hidden";
    // Growing past the earlier length has to continue the alternation: the new divider and title
    // belong after the existing five, not in front of them.
    crumbs->RedrawTitles({"A", "B", "C", "D"});
    EXPECT_EQ(shown(), (QStringList{"A", "/", "B", "/", "C", "/", "D"}));
    crumbs->RedrawTitles({"Home"});
    EXPECT_EQ(shown(), QStringList{"Home"}) << "one title, no divider";
    // This same label was muted when it stood first of three. The current colour follows the last
    // title, so each redraw has to set it again.
    EXPECT_EQ(at(2)->Color(), Palette::Text());
    // With a template missing, the redraw stops before touching anything, and the previous trail
    // remains.
    crumbs->TemplateDivider = nullptr;
    crumbs->RedrawTitles({"X", "Y"});
    EXPECT_EQ(shown(), QStringList{"Home"}) << "a missing template draws nothing";
}

TEST_F(StepsTest, ComingSoonOnHover)
{
    auto* label = new Label("Leaderboard", screen);
    auto* hover = Engine::AddComponent<ComingSoonHoverText>(label);
    screen->show();
    Step();
    // The handlers are called directly, with no real pointer. Leaving must bring back the label's
    // own text, so the component has to remember it.
    hover->OnPointerEnter(PointerEventData{});
    EXPECT_EQ(label->Text(), "COMING SOON");
    hover->OnPointerExit(PointerEventData{});
    EXPECT_EQ(label->Text(), "Leaderboard");
}
}
