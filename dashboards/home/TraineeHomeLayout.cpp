// The trainee dashboard's widgets, made by the screen builder: the header's extras, the menu,
// the home with its cards, the leaderboard panel beside it, the help page and the overlay that
// covers the home while the leaderboard changes its view. Apart from the screen's wiring
// (TraineeHomeScreen.cpp), so that neither file is a slow compile.
#include "dashboards/home/TraineeHomeLayout.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/builder/Builder.h"
#include "ui/builder/Controls.h"
#include "dashboards/widgets/CarouselScreen.h"
#include "ui/theme/FormStyles.h"
#include "ui/theme/ThemePalette.h"
#include "ui/theme/UiIcons.h"
#include "ui/visuals/LoadingIconRotation.h"
#include "ui/visuals/UIGradient.h"

using namespace Builder;

namespace {
// The mark is left visible, so a lock made here shows until something hides it. The start button's
// lock is written out in Make instead, because it sits in a corner and starts hidden.
Item LockMark(QPointer<QWidget>& slot, const QString& name)
{
    return Picture()
        .FixedSize(IconSize::XS, IconSize::XS)
        .Name(name)
        .With([](::Image* image) { image->SetSvg(UiIcons::Path(QStringLiteral("lock"))); })
        .Bind(slot);
}

// The slot is a reference that is filled when the chrome builds the items, so the button cannot be
// used before then.
Item MenuTab(const QString& text, const QString& name, QPointer<Button>& slot)
{
    return PushButton(text, ButtonStyles::Ghost()).Name(name).Bind(slot);
}

// A menu entry's tooltip, shown beside it once the pointer has rested on the entry.
Item MenuTip(const QString& text, QPointer<QWidget>& slot)
{
    return Card(SurfaceStyles::Pill(), {Text(text, TextStyles::Badge())}).Visible(false).Bind(slot);
}

// The caption is captured by value: the lambda runs only when the tree is built, long after the
// text passed in has gone.
Item Tile(const QString& caption, QPointer<StatTile>& slot)
{
    return Custom<StatTile>([caption](QWidget* parent) { return new StatTile(caption, parent); }).Stretch(1).Bind(slot);
}

// The switch's track with its knob (placed by the switch itself) and the button over both.
Item SwitchTrack(QPointer<::Image>& track, QPointer<Button>& press)
{
    // Half the height as radius gives the track round ends. The button has the track's exact size
    // and comes last in the stack; the knob is added later as a child of the track, so it too
    // stays under the button and does not take its clicks.
    return Stack{Picture()
                     .Color(Palette::Border())
                     .Radius(Sizes::SwitchTrackHeight / 2)
                     .FixedSize(Sizes::SwitchTrackWidth, Sizes::SwitchTrackHeight)
                     .Bind(track),
                 PushButton(QString(), ButtonStyles::Ghost())
                     .Name("LeaderboardSwitchButton")
                     .FixedSize(Sizes::SwitchTrackWidth, Sizes::SwitchTrackHeight)
                     .Bind(press)};
}
}

// Describes the screen as items first, hands them to the chrome, which turns them into widgets,
// and only then wires the components. Everything after the chrome is made depends on the bound
// pointers, so new wiring belongs below that point. The caller receives the chrome and, through
// the view, pointers to the single widgets.
std::unique_ptr<DashboardChrome> TraineeHomeLayout::Make(Scene& scene, EndUserDashboardView& view)
{
    // The switch's parts, the two lock marks and the hero background are kept in locals, to carry
    // them from the layout to the wiring at the end of this method.
    QPointer<Label> switchOff, switchOn;
    QPointer<::Image> track;
    QPointer<Button> switchPress;
    QPointer<QWidget> startLockMark, coachLockMark, heroBackground, leaderboardBody;
    // A reference, not a copy: the bindings and assignments made through it land in the view
    // itself.
    LeaderboardPanelView& board = view.leaderboard;

    // The logo's card, the leaderboard switch and the two organisation buttons start hidden, while
    // minimise and quit show from the start. For the logo it is the card that is hidden, not the
    // picture, so no empty frame is left in the header.
    std::vector<Item> actions{
        Card(SurfaceStyles::Panel(),
             {Picture().KeepAspect().FixedSize(Sizes::HeaderLogoWidth, Sizes::HeaderLogoHeight).Name("OrgLogo").Bind(view.logo)})
            .Visible(false)
            .Bind(view.logoParent),
        Row{Text(QStringLiteral("Leaderboard"), TextStyles::Small()), Text(QStringLiteral("Off"), TextStyles::Caption()).Bind(switchOff),
            SwitchTrack(track, switchPress), Text(QStringLiteral("On"), TextStyles::Caption()).Bind(switchOn)}
            .Spacing(Space::XS_S)
            .Name("LeaderboardSwitch")
            .Visible(false)
            .Bind(view.leaderboardSwitchParent),
        PushButton(QStringLiteral("Your organisation"), ButtonStyles::Ghost())
            .Name("YourOrganisationButton")
            .Visible(false)
            .Bind(view.yourOrganisationButton),
        PushButton(QStringLiteral("Back to organisation"), ButtonStyles::Ghost())
            .Name("BackToOrganisationButton")
            .Visible(false)
            .Bind(view.backToOrganisationButton),
        PushButton(QStringLiteral("Minimise"), ButtonStyles::Ghost()).Name("MinimiseButton").Bind(view.minimiseButton),
        PushButton(QStringLiteral("Quit"), ButtonStyles::Ghost()).Name("QuitButton").Bind(view.quitButton),
    };

    // A lock and a tip stand directly after the entry they belong to, so the order in this row
    // matters. The coach lock is bound to a local rather than to the view, because the view gets
    // the hover component that is added to it later. The spacer at the end keeps the entries
    // together at the start of the row.
    const Item menu =
        Row{MenuTab(QStringLiteral("Home"), "DashboardHomeButton", view.homeButton),
            MenuTab(QStringLiteral("Statistics"), "StatisticsButton", view.statisticsButton),
            LockMark(view.statisticsLock, "StatisticsLock"),
            MenuTip(QStringLiteral("Your sessions in detail"), view.statisticsTip),
            MenuTab(QStringLiteral("Open training"), "OpenTrainingButton", view.openTrainingButton),
            LockMark(view.openTrainingLock, "OpenTrainingLock"),
            MenuTip(QStringLiteral("Any exercise, outside your program"), view.openTrainingTip),
            MenuTab(QStringLiteral("Coach"), "CoachButton", view.coachButton), LockMark(coachLockMark, "CoachLock"),
            MenuTip(QStringLiteral("Your coach's page"), view.coachTip),
            MenuTab(QStringLiteral("Billing"), "BillingButton", view.billingButton),
            MenuTab(QStringLiteral("Family"), "FamilyButton", view.familyButton),
            MenuTab(QStringLiteral("Profile"), "ProfileButton", view.profileButton),
            MenuTab(QStringLiteral("Help"), "HelpButton", view.helpButton), Spacer()}
            .Spacing(Space::XS)
            .Name("DashboardMenu");

    // Both columns stretch equally, so the tiles keep one width; the fifth tile stands alone in
    // the first column of the third row. The baselines read "N/A" until a value is set, and the
    // assessment pill stays hidden until it is shown by the view's user.
    const Item figures =
        Column{Grid{{Tile(QStringLiteral("Improvement"), view.improvementTile), Tile(QStringLiteral("Sessions"), view.completedTile)},
                    {Tile(QStringLiteral("Last score"), view.lastScoreTile), Tile(QStringLiteral("Best score"), view.bestScoreTile)},
                    {Tile(QStringLiteral("Highest speed"), view.highestSpeedTile)}}
                   .Spacing(Space::M, Space::M)
                   .ColumnStretch(0, 1)
                   .ColumnStretch(1, 1),
               Row{Text(QStringLiteral("Initial Baseline:  N/A"), TextStyles::Small()).Name("InitialBaseline").Bind(view.initialBaselineLabel),
                   Text(QStringLiteral("Current Baseline:  N/A"), TextStyles::Small()).Name("CurrentBaseline").Bind(view.currentBaselineLabel),
                   Spacer(),
                   Card(SurfaceStyles::Pill(), {Text(QStringLiteral("Your assessment"), TextStyles::Badge())})
                       .Name("AssessmentResults")
                       .Visible(false)
                       .Bind(view.assessmentResults)}
                   .Spacing(Space::L)}
            .Spacing(Space::S);

    // The gradient picture comes first in the stack and so lies behind the texts and buttons. The
    // start button has a small stack of its own, which lets its lock overlap the top right corner
    // without taking room in the row. The session texts are empty here and are filled through the
    // view.
    const Item nextSession =
        Stack{Picture().Name("HeroGradient").Bind(heroBackground),
              Column{Text(QStringLiteral("NEXT SESSION"), TextStyles::HeroCaption()),
                     Text(QString(), TextStyles::HeroFact()).Name("CurrentSession").Bind(view.currentSessionLabel),
                     Text(QString(), TextStyles::HeroBody()).Name("CurrentEad").Bind(view.currentEadLabel),
                     Row{Stack{PushButton(QStringLiteral("Start"), ButtonStyles::Secondary())
                                   .Name("StartSessionButton")
                                   .Bind(view.startSessionButton),
                               Picture()
                                   .FixedSize(IconSize::XS, IconSize::XS)
                                   .Align(Qt::AlignRight | Qt::AlignTop)
                                   .Name("StartLock")
                                   .With([](::Image* image) { image->SetSvg(UiIcons::Path(QStringLiteral("lock"))); })
                                   .Visible(false)
                                   .Bind(startLockMark)},
                         PushButton(QStringLiteral("Display set-up"), ButtonStyles::Secondary())
                             .Name("AnaglyphSettingsButton")
                             .Bind(view.anaglyphSettingsButton),
                         Spacer()}
                         .Spacing(Space::M)}
                  .Margins(Insets::Tile)
                  .Spacing(Space::S)}
            .MinimumHeight(Sizes::HeroCard);

    // The graph host is an empty widget for a graph to fill, as PlainHomeGraph does with the host
    // it is given. The sample notice follows it in the same stack and therefore lies over the
    // graph when shown. Below, the error text and the loader start hidden beside the report
    // button. The card is bound as well as the host, since the leaderboard panel is given both.
    const Item graphCard =
        Card(SurfaceStyles::Panel(),
             {Row{Text(QStringLiteral("Your progress"), TextStyles::SectionTitle()), Spacer(),
                  Text(QStringLiteral("ALL TIME"), TextStyles::CaptionStrong()).Name("HomeTimeCaption").Bind(view.timeCaption),
                  Text(QStringLiteral("\u2022"), TextStyles::Caption()),
                  Text(QStringLiteral("ALL PROGRAMS"), TextStyles::CaptionStrong()).Name("HomeProgramCaption").Bind(view.programCaption)}
                  .Spacing(Space::S),
              Stack{Custom<QWidget>([](QWidget* parent) { return new QWidget(parent); })
                        .MinimumHeight(Sizes::HomeGraph)
                        .Name("HomeGraphHost")
                        .Bind(view.graphHost),
                    Card(SurfaceStyles::Notice(),
                         {Text(QStringLiteral("Sample progress: your own appears after your first session."), TextStyles::Small())})
                        .Align(Qt::AlignCenter)
                        .Name("HomeGraphLock")
                        .Visible(false)
                        .Bind(view.graphLock)},
              Row{Text(QString(), TextStyles::Error()).Name("ReportError").Visible(false).Bind(view.reportError), Spacer(),
                  Picture()
                      .FixedSize(IconSize::S, IconSize::S)
                      .Name("ReportLoader")
                      .With([](::Image* image) { image->SetSvg(UiIcons::Path(QStringLiteral("chevron-down"))); })
                      .Visible(false)
                      .Bind(view.reportLoader),
                  PushButton(QStringLiteral("Download report"), ButtonStyles::Secondary()).Name("ReportButton").Bind(view.reportButton)}
                  .Spacing(Space::S)})
            .Margins(Insets::Section)
            .Spacing(Space::S)
            .Stretch(1)
            .Bind(view.graphCard);

    // One slot holds the card around both carousels, so hiding it hides the programs and their
    // phases together with the title.
    const Item programs =
        Card(SurfaceStyles::Panel(),
             {Text(QStringLiteral("Your programs"), TextStyles::SectionTitle()),
              CarouselScreen::Make(view.programCarousel, QStringLiteral("ProgramCarousel"), false),
              CarouselScreen::Make(view.phaseCarousel, QStringLiteral("PhaseCarousel"), true)})
            .Margins(Insets::Section)
            .Spacing(Space::S)
            .Name("ProgramCarouselCard")
            .Bind(view.carouselCard);
    // Only an empty host is made here. The margins are zero so that whatever fills it reaches the
    // card's edges and sets its own spacing.
    const Item weeklyGoal = Card(SurfaceStyles::Panel(), {Custom<QWidget>([](QWidget* parent) { return new QWidget(parent); })
                                                              .Name("WeeklyGoal")
                                                              .Bind(view.weeklyGoalHost)})
                                .Margins(0)
                                .Stretch(1);
    // The three modes are separate switches, and the layout does not link them; a rule about which
    // may be on together has to come from the code that uses the view.
    const Item displayMode =
        Card(SurfaceStyles::Panel(),
             {Text(QStringLiteral("Display"), TextStyles::SectionTitle()),
              Text(QStringLiteral("How your next session draws the exercise"), TextStyles::Small().WithWrap()),
              Switch(QStringLiteral("2D")).Name("Render2D").Bind(view.render2D),
              Switch(QStringLiteral("Anaglyph")).Name("RenderAnaglyph").Bind(view.renderAnaglyph),
              Switch(QStringLiteral("Active 3D")).Name("Render3D").Bind(view.render3D), Spacer()})
            .Margins(Insets::Section)
            .Spacing(Space::S)
            .Name("DisplayModes")
            .Bind(view.displayModeCard);

    // The expanded and collapsed views share one stack, and the expanded one starts hidden, so the
    // panel opens collapsed. That has to agree with the fixed width set at the end of Make:
    // showing the expanded view alone would squeeze it into the narrow panel. The overlay comes
    // last and covers whichever view is showing.
    const Item leaderboardPanel =
        Card(SurfaceStyles::Panel(),
             {Stack{Card(SurfaceStyles::Hero(),
                         {Row{Text(QStringLiteral("Leaderboard"), TextStyles::HeroFact()), Spacer(),
                              PushButton(QStringLiteral("Collapse"), ButtonStyles::Secondary())
                                  .Name("LeaderboardCollapseButton")
                                  .Bind(board.collapseButton)},
                          Custom<QWidget>([](QWidget* parent) { return new QWidget(parent); })
                              .Stretch(1)
                              .Name("LeaderboardRankings")
                              .Bind(view.rankingsHost)})
                        .Margins(Insets::Section)
                        .Spacing(Space::S)
                        .Name("LeaderboardExpanded")
                        .Visible(false)
                        .Bind(board.expandedView),
                    Column{PushButton(QStringLiteral("\u2039"), ButtonStyles::Ghost())
                               .Name("LeaderboardExpandButton")
                               .Bind(board.expandButton),
                           Text(QStringLiteral("\u2039"), TextStyles::Caption()).Name("LeaderboardArrow").Bind(board.collapsedArrow),
                           LockMark(board.collapsedLock, "LeaderboardLock"), Spacer()}
                        .Margins(0)
                        .Spacing(Space::S)
                        .Name("LeaderboardCollapsed")
                        .Bind(board.collapsedView),
                    Picture().Color(Palette::Surface()).Name("LeaderboardOverlay").Bind(board.leaderboardOverlay)}
                 .Stretch(1)
                 .Bind(leaderboardBody)})
            .Margins(0)
            .Name("Leaderboard")
            .Bind(board.layoutElement);

    // The leaderboard panel stands beside the scroll area, not in it, so it keeps its place while
    // the cards scroll. The overlay is the last entry of the outer stack and covers both. The
    // widgets in the column appear in the order listed, with the graph at the bottom.
    const Item home =
        Stack{Row{Scroll{Column{Text(QStringLiteral("Welcome, "), TextStyles::Heading()).Name("WelcomeLabel").Bind(view.welcomeLabel),
                                figures, nextSession, programs, weeklyGoal, displayMode, graphCard}
                             .Spacing(Space::L)
                             .Margins(0)
                             .Constraint(QLayout::SetMinimumSize)}
                      // Taller than the view: the column keeps the heights its cards ask for and
                      // scrolls, rather than squeezing wrapped texts over each other.
                      .Constraint(QLayout::SetMinimumSize)
                      .Name("HomeScroll")
                      .Stretch(1),
                  leaderboardPanel}
                  .Spacing(Space::L)
                  .Margins(0),
              Picture().Color(Palette::Background()).Name("DashboardOverlay").Bind(board.dashboardOverlay)}
            .Stretch(1)
            .Bind(view.homePage);

    // Starts hidden while the home page shows. The support and guide texts are empty until they
    // are set through the view.
    const Item help =
        Column{Text(QStringLiteral("Help"), TextStyles::Heading()),
               Card(SurfaceStyles::Panel(),
                    {Row{Text(QStringLiteral("Support"), TextStyles::Label()), Spacer(),
                         Text(QString(), TextStyles::Body()).Name("SupportLabel").Bind(view.supportLabel),
                         PushButton(QStringLiteral("Write to support"), ButtonStyles::Secondary())
                             .Name("SupportButton")
                             .Bind(view.supportButton)}
                         .Spacing(Space::M),
                     Row{Text(QStringLiteral("User guide"), TextStyles::Label()), Spacer(),
                         Text(QString(), TextStyles::Body()).Name("UserGuideLabel").Bind(view.userGuideLabel),
                         PushButton(QStringLiteral("Open the guide"), ButtonStyles::Secondary())
                             .Name("UserGuideButton")
                             .Bind(view.userGuideButton)}
                         .Spacing(Space::M)})
                   .Margins(Insets::Section)
                   .Spacing(Space::M),
               Custom<HelpSquares>([](QWidget* parent) { return new HelpSquares(parent); }).Bind(view.helpSquares), Spacer()}
            .Spacing(Space::L)
            .Margins(0)
            .Stretch(1)
            .Visible(false)
            .Name("HelpPage")
            .Bind(view.helpPage);

    // The menu stands above three pages that share the space: home, help and an empty host for
    // other pages. Only home starts visible. Once the constructor returns, the pointers bound
    // above are set, and the list of actions has been moved away and must not be read again.
    auto chrome = std::make_unique<DashboardChrome>(
        scene, QStringLiteral("My training"), std::move(actions),
        std::vector<Item>{menu, home, help,
                          Column{}.Spacing(0).Margins(0).Stretch(1).Visible(false).Name("DashboardPageHost").Bind(view.pageHost)});
    // The chrome makes this button itself, so it is fetched from there instead of being bound in
    // the layout.
    view.signOutButton = chrome->SignOutButton();
    view.popupLayer = scene.View();

    // The switch's knob moves inside its track, outside any layout.
    auto* knob = new ::Image(track);
    knob->SetColor(Palette::Surface());
    // Half the side as radius turns the square picture into a circle.
    knob->SetCornerRadius(Sizes::SwitchKnob / 2);
    // The same inset on the left and on top puts the knob at the off end, equally far from three
    // edges. With a track 24 high and a knob of 18, for example, the inset is 3.
    knob->setGeometry((Sizes::SwitchTrackHeight - Sizes::SwitchKnob) / 2, (Sizes::SwitchTrackHeight - Sizes::SwitchKnob) / 2,
                      Sizes::SwitchKnob, Sizes::SwitchKnob);
    // The component sits on the row that holds the texts and the track, and is then given its
    // parts one by one.
    view.leaderboardSwitch = Engine::AddComponent<ToggleSwitch>(view.leaderboardSwitchParent);
    view.leaderboardSwitch->_falseText = switchOff;
    view.leaderboardSwitch->_trueText = switchOn;
    view.leaderboardSwitch->_toggleBackground = track;
    view.leaderboardSwitch->_toggleForeground = knob;
    view.leaderboardSwitch->_toggleButton = switchPress;
    // The distance from the track's middle to the knob's centre at the on end. For a track of 44
    // by 24 it is 10: at rest the knob's centre is 12 from the left, 10 short of the middle at 22,
    // and the on end mirrors that. Converting to float before halving keeps the half of an odd
    // difference.
    view.leaderboardSwitch->_onPosition = float(Sizes::SwitchTrackWidth - Sizes::SwitchTrackHeight) / 2;
    // On the white bar: the page's own colours, not the exercise's light-on-dark ones.
    view.leaderboardSwitch->_colorTrueBackground = Palette::Accent();
    view.leaderboardSwitch->_colorFalseBackground = Palette::Border();
    // The knob has the same colour in both states; only the track and the texts tell them apart.
    view.leaderboardSwitch->_colorTrueForeground = Palette::Surface();
    view.leaderboardSwitch->_colorFalseForeground = Palette::Surface();
    view.leaderboardSwitch->_colorActiveText = Palette::Text();
    view.leaderboardSwitch->_colorInactiveText = Palette::TextMuted();
    // Paints the off state by hand with the same colours the switch was given for it, so the track
    // and the two texts already read as off. A change to the switch's off colours has to be
    // repeated here.
    track->SetColor(Palette::Border());
    switchOff->SetColor(Palette::Text());
    switchOn->SetColor(Palette::TextMuted());

    // The hover lock goes on the mark, while the button it concerns is listed in _selectables. No
    // text is set for this one, unlike the coach lock, whose reason is fixed.
    view.startLock = Engine::AddComponent<TooltipHoverLock>(startLockMark);
    view.startLock->_selectables = {view.startSessionButton.data()};
    view.coachLock = Engine::AddComponent<TooltipHoverLock>(coachLockMark);
    view.coachLock->Text = QStringLiteral("Complete the academy course to unlock the coach page");
    view.coachLock->_selectables = {view.coachButton.data()};
    // Only the alignment is set here; the tooltip's text is left to the code that fills in the
    // assessment.
    view.assessmentTooltip = Engine::AddComponent<TooltipHoverItem>(view.assessmentResults);
    view.assessmentTooltip->TextAlign = Qt::AlignLeft;
    // Turns the chevron picture into a spinner; it has to be added after the chrome has built the
    // loader.
    Engine::AddComponent<LoadingIconRotation>(view.reportLoader);
    // The colours and angle are fixed here, so the gradient is not kept in the view.
    auto* hero = Engine::AddComponent<UIGradient>(heroBackground);
    hero->Color1 = Palette::HeroFrom();
    hero->Color2 = Palette::BrandTo();
    hero->Angle = 45;
    // The panel shares the graph's widgets with the view. These are copies of the pointers, so
    // they must be taken after the chrome has filled them; earlier they would be null and stay so.
    board.graphChart = view.graphHost;
    board.graphGroup = view.graphCard;
    // Matches the collapsed view, which is the one left visible above. A fixed width also leaves
    // the rest of the row to the scroll area.
    board.layoutElement->setFixedWidth(LeaderboardPanel::CollapsedWidth);
    return chrome;
}
