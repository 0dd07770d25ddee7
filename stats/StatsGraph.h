#pragma once
// The base of the statistics page's comparison graphs (progression, baselines, improvement):
// the list of compared users beside the graph with its stable four-way sort, per-user
// visibility, hover, one selected row and the way to a user's own dashboard; the average
// toggle; the reload whenever either filter panel applies; and the PDF report of a graph.
//
// A derived graph overrides the drawing operations. `userIndex` is always a row of the list:
// the drawing it acts on is that of RenderedUsers[userIndex] (by sVXoUserId), whatever the
// order of the graph's own data.
//
// The download button is made non-interactive and the loader shown when it is pressed; they
// come back when the report has been saved and also when it failed or was never asked for.
#include "engine/core/Behaviour.h"
#include "stats/StatsGraphView.h"

#include <QString>
#include <optional>
#include <vector>

class StatsFilters;
class StatsUsers;

class StatsGraph : public Behaviour {
    Q_OBJECT
public:
    struct SelectedUser {
        QString sVXoUserId;
        QString FirstName;
        QString LastName;
        float CurrentBaseline = 0;
        float Improvement = 0;
    };

    static inline const QString HighToLow = QStringLiteral("HIGH TO LOW");
    static inline const QString LowToHigh = QStringLiteral("LOW TO HIGH");
    static inline const QString AToZ = QStringLiteral("A TO Z");
    static inline const QString ZToA = QStringLiteral("Z TO A");

    StatsGraph(StatsGraphView view, StatsFilters* filters, StatsUsers* userFilters);

    StatsGraphView view;
    QPointer<StatsFilters> Filters;
    QPointer<StatsUsers> UserFilters;

    // Kept at run time (read by the derived graphs and the tests).
    std::vector<bool> toggledUsers;
    int selectedUser = -1;
    std::vector<SelectedUser> RenderedUsers;
    QString currentSelectedUserSort = HighToLow;
    QColor usersSubtitleColor;

    // Sets the list up once: binds the toggles, the sort entries, the download button and the
    // filter panels' apply; the group title; no download offline. Runs at the first activation
    // (the lock calls it first when it fetches before that).
    void Init();
    bool IsInitialised() const { return _initialised; }

    virtual void FetchData(bool /*useFakeData*/) {}
    // Sorts `users` by `titleText` (none: the sort in force) and draws the list.
    virtual void RenderSelectedUsers(std::vector<SelectedUser> users, std::optional<QString> titleText = std::nullopt);
    virtual QString GetSelectedUserName(int /*index*/, const QString& name) { return name; }
    virtual void OnToggleUser(bool toggle, int userIndex);
    virtual void OnHoverUser(bool /*hover*/, int /*userIndex*/) {}
    virtual void OnUserClick(int userIndex, bool dontCallChild);
    virtual void ToggleAverage(bool value);
    virtual void DownloadGraph() {}
    // Sends the report document and saves the PDF (named "VXO-" + graphName + "-" + time).
    void GenerateGraph(const QString& data, const QString& graphName);

    void ToggleAllUsers(bool value);
    // The download button's press: the button waits, the loader shows, DownloadGraph runs.
    void PressDownload();

    // The users in the order of a sort; equal keys keep their incoming order. Names compare as
    // text of the current language; an unknown sort keeps the incoming order.
    static std::vector<SelectedUser> Sorted(std::vector<SelectedUser> users, const QString& sort);

protected:
    void Start() override;
    // The first activation's own set-up of a derived graph, after the base's.
    virtual void OnInit() {}

private:
    void BindRow(StatsGraphRowView& row, int index);
    void ColourRow(int index);
    void EndDownload();

    bool _initialised = false;
    int _reportsRunning = 0;
};
