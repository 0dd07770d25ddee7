// The organisation dashboard's widgets, made by the screen builder: the header's actions, the
// page tabs, the home with its figures, statistics block and news, the help page and the host
// of the pages other features build. Apart from the screen's wiring, so that neither file is a
// slow compile.
#include "dashboards/OrganizationDashboardLayout.h"

#include "engine/core/EngineObject.h"
#include "ui/builder/Builder.h"
#include "ui/theme/UiIcons.h"
#include "ui/visuals/LoadingIconRotation.h"

namespace {
using namespace Builder;

// Makes a ghost button that starts hidden unless asked otherwise, and stores it in `slot` so that
// the wiring can reveal it later. The calls in Make leave `visible` out, so Settings, Billing, the
// referral portal and the way back to the organisation all start hidden.
Item HeaderButton(const QString& text, const char* name, QPointer<Button>& slot, bool visible = false)
{
    return PushButton(text, ButtonStyles::Ghost()).Name(QString::fromLatin1(name)).Visible(visible).Bind(slot);
}

// Describes the news card: a title row with a loading icon, then a column of articles. Nothing is
// loaded here; the bindings hand the loader, the list, its container and the whole section to
// `view`, so the wiring can fill or hide each one separately.
Item NewsSection(OrganizationDashboardView& view)
{
    return Card(SurfaceStyles::Panel(),
                {Row{Text(QStringLiteral("News"), TextStyles::SectionTitle()), Spacer(),
                     Picture()
                         .FixedSize(IconSize::S, IconSize::S)
                         .Name("NewsLoadingIcon")
                         .With([](::Image* image) {
                             // A still chevron picture; the component added next is what turns it
                             // into a loading sign.
                             image->SetSvg(UiIcons::Path(QStringLiteral("chevron-down")));
                             Engine::AddComponent<LoadingIconRotation>(image);
                         })
                         .Bind(view.newsLoader)},
                 Column{List<NewsArticleView>(view.news, [](NewsArticleView& card) {
                            // The template for one article, bound into the NewsArticleView it is
                            // given. The thumbnail takes a square of NewsPictureHeight and starts
                            // hidden, so an article without a picture leaves no empty frame. The
                            // captionless button shares the stack with the content, so pressing
                            // anywhere on the article counts.
                            return Stack{Row{Picture().KeepAspect().FixedSize(Sizes::NewsPictureHeight, Sizes::NewsPictureHeight).Visible(false).Bind(card._thumbnail),
                                             Column{Text(QString(), TextStyles::BodyStrong().WithWrap()).Bind(card._title),
                                                    Text(QString(), TextStyles::Small().WithWrap()).Bind(card._description),
                                                    Text(QString(), TextStyles::Link()).Bind(card._visitText), Spacer(1)}
                                                 .Spacing(Space::XS)
                                                 .Stretch(1)}
                                             .Spacing(Space::M)
                                             .Margins(Insets::Chip),
                                         PushButton(QString(), ButtonStyles::Ghost()).Name("NewsArticleButton").Bind(card._articleButton)}
                                .Name("NewsArticle");
                        }).Spacing(Space::S)}
                     .Margins(0)
                     .Name("NewsContainer")
                     .Bind(view.newsContainer)})
        .Margins(Insets::Section)
        .Spacing(Space::S)
        .Name("NewsSection")
        .Bind(view.newsSection);
}

}  // namespace

// Describes the whole screen as nested items and lets the chrome's constructor build them. Each
// Bind writes the widget made into `view` or a local pointer, so those pointers are usable only
// once the chrome exists; that is why the last steps, which need real widgets, follow its
// construction. Nothing is wired to data here: texts left empty and buttons left hidden wait for
// the dashboard.
std::unique_ptr<DashboardChrome> OrganizationDashboardLayout::Make(Scene& scene, OrganizationDashboardView& view)
{
    // Needed only within this function: it catches the column around the Trainers tile so that a
    // component can be added to it below.
    QPointer<QWidget> trainersTileHost;
    // Describes a titled section that shares its row's width equally with its neighbour. The title
    // is captured by value because the widget is made later, when the builder supplies the parent,
    // and by then the argument is gone.
    const auto section = [](const QString& title, QPointer<DashboardSection>& slot) {
        return Custom<DashboardSection>([title](QWidget* parent) { return new DashboardSection(title, parent); })
            .Stretch(1)
            .Align(Qt::AlignTop)
            .Bind(slot);
    };
    // The first list holds the header's actions, the second the body from top to bottom: tabs,
    // home, help and the pages' host. The home's stretch of 100 against the host's 1 decides the
    // height: if only those two shared 1010 spare pixels, the home would get about 1000 and the
    // host 10.
    auto chrome = std::make_unique<DashboardChrome>(
        scene, QStringLiteral("Organisation"),
        std::vector<Item>{HeaderButton(QStringLiteral("Back to organisation"), "BackToOrgButton", view.backToOrgButton),
                          PushButton(QStringLiteral("Open trainee view"), ButtonStyles::Primary())
                              .Name("TraineeViewButton")
                              .Bind(view.traineeViewButton)},
        std::vector<Item>{
            Row{Text(QString(), TextStyles::BodyStrong()).Name("MenuOrgName").Bind(view.menuOrgName), Space(Space::M),
                PushButton(QStringLiteral("Home"), ButtonStyles::Primary()).Name("HomeTab").Bind(view.homeTab),
                PushButton(QStringLiteral("Help"), ButtonStyles::Secondary()).Name("HelpTab").Bind(view.helpTab)}
                .Spacing(Space::S)
                .Align(Qt::AlignLeft)
                .Name("PageTabs")
                .Bind(view.pageTabs),
            Scroll{Column{
                       Row{Column{Text(QStringLiteral("Welcome, "), TextStyles::Heading()).Name("WelcomeLabel").Bind(view.welcomeLabel),
                                  Text(QString(), TextStyles::Subtitle()).Name("HomeOrgTitle").Bind(view.homeTitle)}
                               .Spacing(Space::XS),
                           Spacer(), Text(QString(), TextStyles::Error()).Name("DemoError").Visible(false).Bind(view.demoError),
                           HeaderButton(QStringLiteral("Referral portal"), "ReferralPortalButton", view.referralPortalButton),
                           HeaderButton(QStringLiteral("Settings"), "UpdateOrgButton", view.settingsButton),
                           HeaderButton(QStringLiteral("Billing"), "BillingButton", view.billingButton),
                           PushButton(QStringLiteral("Add user"), ButtonStyles::Secondary())
                               .Name("AddNewUserButton")
                               .Visible(false)
                               .Bind(view.addUserButton),
                           PushButton(QStringLiteral("Demo"), ButtonStyles::Secondary()).Name("DemoButton").Bind(view.demoButton)}
                           .Spacing(Space::S),
                       DashboardChrome::ProfileCardItem(view.profile),
                       Row{Custom<StatTile>([](QWidget* p) { return new StatTile(QStringLiteral("Members"), p); }).Stretch(1).Bind(view.membersTile),
                           Custom<StatTile>([](QWidget* p) { return new StatTile(QStringLiteral("Groups"), p); }).Stretch(1).Bind(view.groupsTile),
                           Column{Custom<StatTile>([](QWidget* p) { return new StatTile(QStringLiteral("Trainers"), p); }).Bind(view.trainersTile)}
                               .Margins(0)
                               .Stretch(1)
                               .Bind(trainersTileHost),
                           Custom<StatTile>([](QWidget* p) { return new StatTile(QStringLiteral("Programs"), p); }).Stretch(1).Bind(view.programsTile)}
                           .Spacing(Space::L),
                       OrganizationHomeStats::Block(view.stats),
                       NewsSection(view),
                       Row{section(QStringLiteral("Groups"), view.groups), section(QStringLiteral("Trainers"), view.trainers)}
                           .Spacing(Space::L),
                       Spacer(1),
                   }
                       .Spacing(Space::L_XL)
                       .Margins(0)}
                .Name("Home")
                .Stretch(100)  // the pages' host beside it holds only hidden pages while the home shows
                .Bind(view.homePage),
            DashboardHelp::Page(view.help, view.helpSquares, view.helpPage, {WhatsNewArticles::Card(view.carousel)}),
            Column{}.Name("OrganizationPages").Stretch(1).Bind(view.pagesHost),
        });
    // This button is made by the chrome and not by the lists above, so it has to be fetched from
    // the finished chrome.
    view.signOutButton = chrome->SignOutButton();
    // The group goes on the column around the tile, so it acts on the Trainers figure alone; the
    // column carries the stretch of 1 that the other three tiles carry themselves, which keeps the
    // four equally wide.
    view.trainersFigure = Engine::AddComponent<CanvasGroup>(trainersTileHost);
    // Attached to the article container and not to the section, so the group leaves the News title
    // and the loading icon out.
    view.newsGroup = Engine::AddComponent<CanvasGroup>(view.newsContainer);
    return chrome;
}
