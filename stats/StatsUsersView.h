#pragma once
// The widgets of the statistics user picker, as its screen function builds them.
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "ui/builder/List.h"

#include <QPointer>
#include <QWidget>
#include <array>

class StatsUsers;

struct StatsUserRowView {
    QPointer<Button> button;
    QPointer<Label> name;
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
    std::array<QPointer<Button>, 4> SortButtons;  // high to low, low to high, a to z, z to a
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
