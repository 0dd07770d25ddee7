#pragma once
// A comparison graph's card while its drawing is still to come: it lists the users the picker
// applied (all the organisation's when none) with their current baselines, through the
// shared list of StatsGraph, and its download sends the graph's report document filled with
// what the list knows. The three drawn graphs replace it one by one.
#include "stats/StatsGraph.h"

#include "records/StatsRecords.h"

class Task;

class StatsListCard : public StatsGraph {
    Q_OBJECT
public:
    enum class Kind { Progression, Baselines, Improvement };
    StatsListCard(Kind kind, StatsGraphView view, StatsFilters* filters, StatsUsers* userFilters);

    const Kind kind;
    void FetchData(bool useFakeData) override;
    void DownloadGraph() override;
    // The report document of the list as shown.
    QString ReportDocument() const;

    static std::vector<SelectedUser> DemoUsers();
    // The users of `all` that `appliedUsersPart` ("&Users=..." or anything else: all) names.
    static std::vector<SelectedUser> Picked(const std::vector<GetUsersInGroupUser>& all, const QString& appliedUsersPart);

private:
    Task Load(quint64 request);
    quint64 _request = 0;
};
