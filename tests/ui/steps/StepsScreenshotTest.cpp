// A program wizard: breadcrumb, numbered steps with titles, the page, step dots and badges.
#include "tests/ui/ScreenshotSupport.h"
#include "ui/steps/AlertChild.h"
#include "ui/steps/Breadcrumb.h"
#include "ui/steps/ComingSoonHoverText.h"
#include "ui/steps/StepCircle.h"
#include "ui/steps/Wizard.h"
#include "ui/theme/ThemePalette.h"

#include <QHBoxLayout>

namespace {
class StepsScreenshotTest : public ScreenshotFixture {};

TEST_F(StepsScreenshotTest, ProgramWizard)
{
    Image* page = Page();
    auto* trail = new QWidget(page);
    trail->setGeometry(240, 30, 800, 30);
    auto* trailRow = new QHBoxLayout(trail);
    trailRow->setContentsMargins(0, 0, 0, 0);
    trailRow->setSpacing(8);
    trailRow->setAlignment(Qt::AlignLeft);
    // The same two lambdas build the templates and serve as factories, so crumbs added later look
    // like the templates.
    auto makeTitle = [](QWidget* p) { return Label::Create(QString(), p, 14, Palette::TextMuted()); };
    auto makeDivider = [](QWidget* p) { return Label::Create("\u203A", p, 14, Palette::TextMuted()); };
    QWidget* titleTemplate = makeTitle(trail);
    QWidget* dividerTemplate = makeDivider(trail);
    // The templates take the first two places in the row. Breadcrumb keeps them hidden and puts
    // the real titles and dividers after them.
    trailRow->addWidget(titleTemplate);
    trailRow->addWidget(dividerTemplate);
    auto* crumbs = Engine::AddComponent<Breadcrumb>(trail);
    crumbs->TemplateTitle = titleTemplate;
    crumbs->TemplateDivider = dividerTemplate;
    crumbs->TitleFactory = makeTitle;
    crumbs->DividerFactory = makeDivider;
    crumbs->CurrentBreadcrumbColor = Palette::Text();

    QVBoxLayout* column = Card(page, "New program", QRect(240, 70, 800, 560));
    QWidget* card = column->parentWidget();
    auto* header = new QWidget(card);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setSpacing(28);
    headerRow->setAlignment(Qt::AlignLeft);
    // Circles, Titles and Tabs are parallel lists: entry i of each belongs to step i, so the loop
    // below adds one to each on every pass.
    auto* wizard = Engine::AddComponent<Wizard>(card);
    wizard->SelectedColor = Palette::Accent();
    wizard->UnselectedColor = Palette::Disabled();
    const QStringList steps = {"Details", "Sessions", "Members", "Review"};
    auto* pages = new QWidget(card);
    auto* pageStack = new QVBoxLayout(pages);
    pageStack->setContentsMargins(0, 12, 0, 0);
    for (int i = 0; i < steps.size(); ++i) {
        auto* item = new QWidget(header);
        auto* itemRow = new QHBoxLayout(item);
        itemRow->setContentsMargins(0, 0, 0, 0);
        auto* circle = new Image(item);
        circle->setFixedSize(28, 28);
        // Half the side of 28, which makes the square a circle.
        circle->SetCornerRadius(14);
        // The number is a child of the circle because the wizard switches a circle's child on when
        // it selects the step and off when it leaves it. As a sibling it would not follow.
        auto* mark = Label::Create(QString::number(i + 1), circle, 13, Palette::OnAccent(), true);
        mark->SetAlignment(Qt::AlignCenter);
        mark->setGeometry(0, 0, 28, 28);
        itemRow->addWidget(circle);
        auto* title = Label::Create(steps[i], item, 14, Palette::Text(), true);
        itemRow->addWidget(title);
        headerRow->addWidget(item);
        circle->SetColor(Palette::Disabled());  // the screen's look of a step not reached
        title->SetColor(Palette::TextMuted());
        wizard->Circles.push_back(circle);
        wizard->Titles.push_back(title);
        // All four pages share one stack layout and take up room only while active, so the
        // selected page appears at the top of the area.
        auto* content =
            Label::Create("Step " + QString::number(i + 1) + ": " + steps[i], pages, 15, Palette::TextMuted());
        pageStack->addWidget(content);
        wizard->Tabs.push_back(content);
    }
    column->addWidget(header);
    column->addWidget(pages);
    column->addStretch();

    auto* dots = new QWidget(card);
    auto* dotsRow = new QHBoxLayout(dots);
    dotsRow->setAlignment(Qt::AlignHCenter);
    dotsRow->setSpacing(10);
    std::vector<StepCircle*> circles;
    // There is one dot more than there are steps, so the click callback further down limits the
    // index.
    for (int i = 0; i < 5; ++i) {
        auto* holder = new Button(QString(), dots);
        holder->SetStyle(ButtonStyles::Ghost());
        holder->setFixedSize(14, 14);
        auto* ring = new Image(holder);
        ring->setGeometry(0, 0, 14, 14);
        ring->SetCornerRadius(7);
        ring->SetColor(Palette::Surface());
        ring->SetBorder(Palette::Disabled(), 2);
        // The ring, shadow and dot lie over the button. Without this flag on each of them, they
        // would take the mouse events meant for it.
        ring->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* shadow = new Image(holder);
        shadow->setGeometry(0, 0, 14, 14);
        shadow->SetCornerRadius(7);
        shadow->SetColor(Palette::AccentSoft());
        shadow->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* dot = new Image(holder);
        // A disc of 10 inset by 2 on every side fills the 14 pixel holder up to the inner edge of
        // the ring's 2 pixel border.
        dot->setGeometry(2, 2, 10, 10);
        dot->SetCornerRadius(5);
        dot->SetColor(Palette::Accent());
        dot->setAttribute(Qt::WA_TransparentForMouseEvents);
        dotsRow->addWidget(holder);
        auto* circle = Engine::AddComponent<StepCircle>(holder);
        // The parts are assigned before Init, which sets up the button for the callback.
        circle->_dot = dot;
        circle->_dotShadow = shadow;
        circle->_button = holder;
        // The dots pass 0 to 4 but the last step is 3, so the fifth dot also opens "Review".
        circle->Init(i, [wizard](int step) { wizard->SelectTab(std::min(step, 3)); });
        circles.push_back(circle);
    }
    column->addWidget(dots);

    auto* footer = new QWidget(card);
    auto* footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(0, 0, 0, 0);
    auto* soon = Label::Create("Templates", footer, 14, Palette::TextMuted(), true);
    footerRow->addWidget(soon);
    Engine::AddComponent<ComingSoonHoverText>(soon);
    auto* inbox = Label::Create("Messages", footer, 14, Palette::Text(), true);
    footerRow->addWidget(inbox);
    auto* badge = new Image(footer);
    badge->setFixedSize(28, 20);
    badge->SetCornerRadius(10);
    badge->SetColor(Palette::Danger());
    auto* count = Label::Create(QString(), badge, 11, Palette::OnAccent(), true);
    count->SetAlignment(Qt::AlignCenter);
    count->setGeometry(0, 0, 28, 20);
    footerRow->addWidget(badge);
    footerRow->addStretch();
    column->addWidget(footer);
    // Only the count label is set here. The badge has no separate icon and no extra objects to
    // switch.
    auto* alert = Engine::AddComponent<AlertChild>(badge);
    alert->_count = count;

    screen->show();
    // Lets the components start before they are driven. The wizard opens its first page at start,
    // so choosing page 1 has to come afterwards.
    Step();
    crumbs->RedrawTitles({"Programs", "Focus training", "New program"});
    wizard->SelectTab(1);
    // The dots are set by hand to match the wizard's page, since selecting a tab on the wizard is
    // given no link back to them. A duration of 0 applies the state at once, so the picture does
    // not catch a fade halfway.
    for (int i = 0; i < 5; ++i) circles[std::size_t(i)]->SetActive(i == 1, 0);
    // One more than the badge can show: the text stops at "999", which also has to fit the 28
    // pixel badge.
    alert->SetCount(1000);
    const QImage shot = Save("steps");
    // Only confirms that an image was produced. How it looks is left to a person.
    EXPECT_FALSE(shot.isNull());
    EXPECT_EQ(count->Text(), "999");
}
}
