#pragma once
// The widgets every comparison graph of the statistics page shares: the list of compared users
// beside the graph with its sort menu and toggles, the group title, the download button and
// the two loaders. A graph's screen function builds them (StatsGraphView::Items) around its
// own chart and hands them to its controller, a StatsGraph.
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "ui/builder/Builder.h"
#include "ui/builder/List.h"
#include "ui/cursor/HoverEvents.h"

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <array>

// One row of the user list: the name, the toggle that shows or hides the user's drawing and
// the button that opens the user's own dashboard. `hover` is added when the row is first shown.
struct StatsGraphRowView {
    QPointer<QWidget> root;
    QPointer<Label> name;
    QPointer<Toggle> toggle;
    QPointer<Button> open;
    QPointer<HoverEvents> hover;
};

struct StatsGraphView {
    QPointer<QWidget> LoadingObject;
    ListRows<StatsGraphRowView> Users;
    QPointer<Button> SortHeader;                  // opens the sort menu
    QPointer<QWidget> SortMenu;                   // the four sort entries
    std::array<QPointer<Button>, 4> SortEntries;  // high to low, low to high, a to z, z to a
    QPointer<Label> SortTitle;                    // the sort in force
    QPointer<Label> UsersTitle;
    QPointer<Toggle> ShowAllToggle;
    QPointer<Label> UsersSubtitle;  // the "average" row
    QPointer<Toggle> AverageToggle;
    QPointer<Label> OrgDataTitle;
    QPointer<Button> DownloadButton;
    QPointer<QWidget> DownloadLoader;
    QColor SelectedUserColor;

    // The list column of a graph card: title and toggles, the sort menu, the rows.
    Builder::Item UserListItems();
    // The card's header: the group title, the download button and its loader.
    Builder::Item HeaderItems(const QString& title);
};
