/*
 * Builds the statistics page and coordinates its two filter panels. Create lays out the tree,
 * gives the bound widgets to the panels and graphs, adds the lock over the graphs and attaches the
 * page to the host. From then on a panel's own hidden state says whether it is open; there is no
 * separate flag. Update reads it each frame to block the cards, handle Escape and Return, and give
 * the keyboard back to the button that opened the panel.
 */
#include "stats/StatsPage.h"

#include "engine/core/EngineObject.h"
#include "engine/input/Input.h"
#include "stats/StatsFilters.h"
#include "stats/StatsFiltersView.h"
#include "stats/StatsGraphLock.h"
#include "stats/compare/BaselineGraph.h"
#include "stats/compare/ImprovementGraph.h"
#include "stats/compare/SessionsGraph.h"
#include "stats/compare/BaselineGraphView.h"
#include "stats/compare/ImprovementGraphView.h"
#include "stats/compare/SessionsGraphView.h"
#include "stats/StatsUsers.h"
#include "stats/StatsUsersView.h"
#include "ui/builder/Builder.h"
#include "ui/builder/Surface.h"
#include "ui/dropdowns/DisableOnOutsideClick.h"

#include <QApplication>

namespace {
// The header, chart and list bind into the caller's view and `card`, so both must outlive the
// building of the tree.
Builder::Item GraphCard(StatsGraphView& graph, const QString& title, Builder::Item chart, QPointer<QWidget>& card)
{
    using namespace Builder;
    return Card(SurfaceStyles::Panel(), {graph.HeaderItems(title), std::move(chart), graph.UserListItems()})
        .Stretch(1)
        .Bind(card);
}

// A panel starts hidden, which the page reads as closed.
Builder::Item PanelHost(QPointer<QWidget>& slot, Qt::Alignment alignment)
{
    using namespace Builder;
    return Custom<Surface>([](QWidget* parent) { return new Surface(SurfaceStyles::Menu(), parent); })
        .Visible(false)
        .Align(alignment)
        .Bind(slot);
}
}

StatsPage* StatsPageView::Create(QWidget* host)
{
    using namespace Builder;
    // These locals collect the widgets while the tree is built. The same index in graphs, cards
    // and, later, made belongs to the same graph.
    StatsPageView v;
    StatsFiltersView filters;
    std::array<StatsGraphView, 3> graphs;
    std::array<QPointer<QWidget>, 3> cards;
    SessionsGraphView sessions;
    BaselineGraphView baselines;
    ImprovementGraphView improvement;
    Column{Row{Column{PushButton(QStringLiteral("Filters"), ButtonStyles::Secondary()).Bind(v.FiltersButton),
                      Text(QStringLiteral("• ALL TIME"), TextStyles::Caption()).Bind(filters.TimeFilterDisplay),
                      Text(QStringLiteral("• ALL GENDERS + ALL AGES"), TextStyles::Caption())
                          .Bind(filters.NormalizedDataDisplay),
                      Text(QStringLiteral("• ALL GROUPS"), TextStyles::Caption()).Bind(filters.OrgDataDisplay)}
                   .Spacing(Space::XS),
               Column{PushButton(QStringLiteral("Users and groups"), ButtonStyles::Secondary()).Bind(v.UsersButton),
                      Text(QStringLiteral("• ALL USERS"), TextStyles::Caption()).Bind(v.UsersSummary), Spacer()}
                   .Spacing(Space::XS),
               Spacer(), PushButton(QStringLiteral("Apply filters"), ButtonStyles::Ghost()).Bind(v.ApplyAllButton)}
               .Spacing(Space::L)
               .Align(Qt::AlignTop),
           // The cards scroll where the window leaves them less than their least height, so
           // they squeeze neither the buttons above nor the dashboard's tabs.
           Stack{Scroll{Row{GraphCard(graphs[0], QStringLiteral("Sessions progression"), sessions.ChartItems(), cards[0]),
                            GraphCard(graphs[1], QStringLiteral("Baselines"), baselines.ChartItems(), cards[1]),
                            GraphCard(graphs[2], QStringLiteral("Improvement"), improvement.ChartItems(), cards[2])}
                            .Spacing(Space::L)
                            .Stretch(1)}
                     .Bind(v.Cards),
                 Column{}.Bind(v.Blocker),
                 Card(SurfaceStyles::Notice(),
                      {Text(QStringLiteral("Sample data: the graphs show your organisation's results once one of "
                                           "your users has a baseline."),
                            TextStyles::Body())})
                     .Align(Qt::AlignTop | Qt::AlignHCenter)
                     .Bind(v.Notice),
                 PanelHost(v.FiltersPanel, Qt::AlignTop | Qt::AlignLeft),
                 PanelHost(v.UsersPanel, Qt::AlignTop | Qt::AlignLeft)}
               .Stretch(1)}
        .Spacing(Space::L)
        .Fill(host);

    // The views can be moved from here on, as Fill has built the tree and their pointers are set.
    // The filter view already carries the three summary labels that stand outside its panel.
    StatsFilters* filterPanel = StatsFiltersView::Create(v.FiltersPanel, std::move(filters));
    StatsUsers* userPanel = StatsUsersView::Create(v.UsersPanel);
    std::array<StatsGraph*, 3> made{
        SessionsGraphView::Attach(cards[0], host, std::move(graphs[0]), std::move(sessions), filterPanel, userPanel),
        BaselineGraphView::Attach(cards[1], std::move(graphs[1]), std::move(baselines), filterPanel, userPanel),
        ImprovementGraphView::Attach(cards[2], std::move(graphs[2]), std::move(improvement), filterPanel, userPanel)};
    // The lock sits on the blocker's parent and not on the blocker, which it hides and shows
    // itself. It needs the finished graphs, so it comes after them.
    auto* lock = Engine::AddComponent<StatsGraphLock>(
        v.Blocker->parentWidget(), std::vector<QPointer<StatsGraph>>{made[0], made[1], made[2]}, v.Blocker, v.Notice);
    for (QWidget* panel : {v.FiltersPanel.data(), v.UsersPanel.data()})
        Engine::AddComponent<DisableOnOutsideClick>(panel);
    // Moving v empties it for further use, so the lock and the outside-click components, which
    // read its pointers, are made first.
    auto* page = new StatsPage(std::move(v), filterPanel, userPanel, made, lock);
    Engine::AttachComponent(host, page);
    return page;
}

StatsPage::StatsPage(StatsPageView built, StatsFilters* f, StatsUsers* u, std::array<StatsGraph*, 3> g,
                     StatsGraphLock* l)
    : view(std::move(built)),
      filters(f),
      users(u),
      graphs{g[0], g[1], g[2]},
      lock(l)
{}

// The buttons are used without a null check, so the view must come with all three bound, as Create
// does.
void StatsPage::Awake()
{
    view.FiltersButton->onClick.AddListener(this, [this] { OpenFilters(); });
    view.UsersButton->onClick.AddListener(this, [this] { OpenUsers(); });
    view.ApplyAllButton->onClick.AddListener(this, [this] {
        // The panels close before the filters are applied, so neither stays open over the
        // reloading graphs.
        ClosePanels();
        StatsFilters::ApplyAllWidgets(Host() ? qobject_cast<QWidget*>(Host()) : nullptr);
    });
    // The summary follows the users panel's apply, so a choice still being made there does not
    // show in it.
    if (users) users->OnApplyFilters.AddListener(this, [this] { ShowUsersSummary(); });
}

void StatsPage::OpenFilters()
{
    // Closing first keeps the two panels from being open together.
    ClosePanels();
    view.FiltersPanel->show();
    view.FiltersPanel->raise();
    // Gives the keyboard to the panel instead of leaving it on the button, where Return could
    // press it again.
    view.FiltersPanel->setFocus();
}

void StatsPage::OpenUsers()
{
    ClosePanels();
    // This panel opens and closes through its controller's TogglePane, unlike the filter panel,
    // which is simply shown and hidden.
    if (users) users->TogglePane(true);
    view.UsersPanel->raise();
}

void StatsPage::ClosePanels()
{
    if (!view.FiltersPanel->isHidden()) view.FiltersPanel->hide();
    // The check keeps TogglePane(false) from running on a pane that is already closed.
    if (users && !view.UsersPanel->isHidden()) users->TogglePane(false);
}

// Applied users win over groups. Three users read "• 3 USERS"; without users, one group reads as
// its name in capitals and two read "• 2 GROUPS". No choice, or a list that begins with the "all"
// entry, reads "• ALL USERS".
void StatsPage::ShowUsersSummary()
{
    if (!users) return;
    const StatsUserSelection& s = users->selection;
    QString line = QStringLiteral("• ALL USERS");
    if (!s.AppliedUsers.empty() && s.AppliedUsers.front().sVXoUserId != StatsUserSelection::AllId)
        line = s.AppliedUsers.size() == 1 ? QStringLiteral("• 1 USER")
                                          : QStringLiteral("• %1 USERS").arg(s.AppliedUsers.size());
    else if (s.AppliedUsers.empty() && !s.AppliedGroups.empty() &&
             s.AppliedGroups.front().Instance != StatsUserSelection::AllId)
        line = s.AppliedGroups.size() == 1 ? "• " + s.AppliedGroups.front().Name.toUpper()
                                           : QStringLiteral("• %1 GROUPS").arg(s.AppliedGroups.size());
    view.UsersSummary->SetText(line);
}

void StatsPage::Update()
{
    const bool filtersOpen = !view.FiltersPanel->isHidden();
    const bool usersOpen = !view.UsersPanel->isHidden();
    // A click beside an open panel only closes it: it must not also pick a card's row.
    if (view.Cards && view.Cards->testAttribute(Qt::WA_TransparentForMouseEvents) != (filtersOpen || usersOpen))
        view.Cards->setAttribute(Qt::WA_TransparentForMouseEvents, filtersOpen || usersOpen);
    Button* opener = filtersOpen ? view.FiltersButton.data() : usersOpen ? view.UsersButton.data() : nullptr;
    // A panel opened by this frame's Return (on its focused button) is not applied by it too.
    const bool openBefore = opener && _opener == opener;
    // Runs before the early return, because the frame on which no panel is open any more is the
    // one that hands the focus back.
    KeepKeyboardOnThePage(opener);
    if (!filtersOpen && !usersOpen) return;
    // Escape closes the panel without applying it, and the return keeps a Return pressed in the
    // same frame from doing so.
    if (Input::GetKeyDown(Qt::Key_Escape)) {
        ClosePanels();
        return;
    }
    // Return applies the open panel, except while the search field picks a suggestion.
    const bool inSearch = users && users->view.SearchUserField && users->view.SearchUserField->hasFocus();
    // Qt reports the main Return key and the keypad's Enter as different keys, so both are asked
    // for.
    if ((Input::GetKeyDown(Qt::Key_Return) || Input::GetKeyDown(Qt::Key_Enter)) && !inSearch && openBefore) {
        if (filtersOpen && filters) filters->Apply();
        else if (usersOpen && users) users->Apply();
    }
}

void StatsPage::KeepKeyboardOnThePage(Button* opener)
{
    // A panel that closes with the keyboard in it hands the focus to the next control of the
    // window (the top bar's Demo): the next Return would start a session. The button that
    // opened the panel takes it back, unless the user moved on within the page.
    if (!opener && _opener) {
        QWidget* focus = QApplication::focusWidget();
        auto* page = qobject_cast<QWidget*>(Host());
        // Focus that is nowhere or outside the page goes back to the button. If the page itself is
        // no longer visible, the focus is left alone.
        if (page && page->isVisible() && (!focus || !page->isAncestorOf(focus))) _opener->setFocus();
    }
    _opener = opener;
}
