#pragma once
// The widgets of the statistics user picker, as its screen function builds them.
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "ui/builder/List.h"

#include <QPointer>
#include <QWidget>
#include <array>

class HoverStyling;
class StatsUsers;

// A group, user or suggestion row: an already picked entry shows disabled, the opened group
// forced hovered, both through the row's styling.
struct StatsUserRowView {
    QPointer<Button> button;
    QPointer<Label> name;
    QPointer<Image> background;
    QPointer<HoverStyling> styling;

    // The row's styling, made on first use.
    HoverStyling* Styling();
};

struct StatsChipView {
    QPointer<Label> name;
    QPointer<Button> remove;
};

struct StatsUsersView {
    QPointer<Label> GroupsListTitle;
    ListRows<StatsUserRowView> GroupRows;  // "All Users", then the organisation's groups
    QPointer<QWidget> SelectUsersPane;     // the open group's users
    QPointer<QWidget> UserListLoader;
    QPointer<Label> SortLabel;
    QPointer<Button> SortHeader;  // opens the sort menu
    QPointer<QWidget> SortMenu;
    std::array<QPointer<Button>, 4> SortButtons;  // the menu: high to low, low to high, a to z, z to a
    ListRows<StatsUserRowView> UserRows;
    QPointer<InputField> SearchUserField;
    QPointer<QWidget> Suggestions;
    ListRows<StatsUserRowView> SuggestionRows;
    ListRows<StatsChipView> Chips;
    QPointer<Label> SelectedUsersCount;
    QPointer<Button> ApplyButton;

    // The screen function: builds the panel into host and attaches its controller there.
    static StatsUsers* Create(QWidget* host);
};
