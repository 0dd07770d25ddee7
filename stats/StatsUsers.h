#pragma once
// The users-and-groups panel of the statistics page: lists the organisation's groups and an
// open group's users, picks by row or by name search, shows the picks as chips with the
// counter, and on Apply keeps the choice and raises OnApplyFilters for the graphs.
//
// A group's list arrives by its own request; a reply for a group no longer open is dropped,
// so a slow reply cannot fill the list of another group, and a failed one leaves the group
// listed before open, its rows still picking its users.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Event.h"
#include "stats/StatsUserSelection.h"
#include "stats/StatsUsersView.h"

class Task;

class StatsUsers : public Behaviour {
    Q_OBJECT
public:
    explicit StatsUsers(StatsUsersView built);

    StatsUsersView view;  // held; its lists are refilled
    StatsUserSelection selection;
    Event<> OnApplyFilters;

    void Apply();
    void TogglePane(bool show);
    QString GetAppliedUsersForAPI() const { return selection.GetAppliedUsersForAPI(); }
    void RenderUsers(std::vector<GetUsersInGroupUser> users) { selection.RenderUsers(std::move(users)); }

    void Clear();
    void FillGroupList();
    // A group row's click: that row stays hovered, the user pane shows with the group's users.
    void OpenGroupRow(int index);
    void FillUserList(const QString& group, const QString& groupName, const QString& sortBy = {});
    void OnSearchUser(const QString& text);
    void ClickUserRow(int index);
    void ClickSuggestion(int index);
    void RemoveChip(int index);
    void RedrawSelectedUsersList();

    // The suggestion the keyboard is on (-1: the search field).
    int FocusedSuggestion() const;

protected:
    void Awake() override;
    void OnEnable() override;
    // Arrows move between the search field and its suggestions; Return picks.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Lays the panel, its user pane and its first child out now and again at the frame's end.
    Task RefreshFullLayout();
    void RebuildLayouts();
    Task LoadAllUsers();
    Task TitleWhenReady();
    void MoveSuggestionFocus(int step);
    Task LoadGroup(QString group, quint64 request);
    void ShowUserList(std::vector<GetUsersInGroupUser> users, const QString& sortBy);
    // After a failed group request: the group listed last is the open one again.
    void ShowListedAgain();
    void RedrawUserRows();
    void ShowSuggestions(const std::vector<GetUsersInGroupUser>& found);

    std::vector<StatsPickedGroup> _groups;  // "All Users" first
    std::vector<GetUsersInGroupUser> _suggested;
    struct Listed {
        QString instance, name;
        std::vector<GetUsersInGroupUser> rows;
        int groupRow = -1;
    } _listed;  // the list the user rows show
    int _highlightedGroup = -1;
    quint64 _groupRequest = 0;
    bool _loadingAll = false;
    bool _titled = false;
};
