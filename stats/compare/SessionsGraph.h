#pragma once
// The progression graph of the statistics page: one line per compared user ("User" + k, from
// the look of "User0"), the users' mean ("Average"), the chosen group's aggregate
// ("AllGroups") and the normative band of the chosen gender and ages ("NormalizedBottom",
// "NormalizedTop"), extended by a logarithmic trend where the file holds fewer sessions than
// the users. The selected user's points show the session tooltip; at most 20 sessions are in
// view, a scrollbar past that. Its report holds the last 20 sessions.
//
// Unlike the first design, only the reply of the latest request is drawn (a slow earlier
// reply is dropped), the drawing task holds the graph weakly and ends with the page, and a
// band of one value goes on flat while an empty band draws nothing.
#include "records/CompareStatsRecords.h"
#include "stats/StatsGraph.h"
#include "stats/compare/SessionsGraphView.h"
#include "stats/session/SessionPointData.h"
#include "stats/compare/AxisLabelHiding.h"
#include "ui/charts/LineChartModel.h"
#include "ui/theme/ChartStyles.h"

#include <array>
#include <optional>
#include <vector>

class SessionsGraph : public StatsGraph {
    Q_OBJECT
public:
    static constexpr int MaxSessionsInView = 20;
    static constexpr double PointMargin = 0.4;

    SessionsGraph(StatsGraphView list, SessionsGraphView own, StatsFilters* filters, StatsUsers* users);
    const SessionsGraphView graph;

    // Kept at run time.
    std::optional<GetSessionsStatsResponse> sessionsDataResponse;
    std::optional<GetSessionsNormativeData> normativeDataResponse;
    std::vector<std::vector<SessionPointData>> userPoints;
    std::vector<GetSessionsStatsResponseUsers> sessionsUserList;
    std::vector<std::vector<double>> trendlineNormativeData{3};
    ChartRange maxX{1, 2};  // origin and size
    ChartRange maxY{999, -999};
    int maxXSessionsGraph = 0;
    int pointHover = -1;
    QString hoveringLine;
    QString OrgDataUsersTxt = QStringLiteral("%1% USERS"), OrgDataGroupsTxt = QStringLiteral("%1% GROUPS"),
            OrgDataTrainersTxt = QStringLiteral("%1% TRAINERS");
    double ScrollbarHandleSize() const { return _handleSize; }
    int DrawCount() const { return _draws; }

    void FetchData(bool useFakeData) override;
    void OnToggleUser(bool toggle, int userIndex) override;
    void OnHoverUser(bool hover, int userIndex) override;
    void OnUserClick(int userIndex, bool dontCallChild) override;
    void ToggleAverage(bool value) override;
    void DownloadGraph() override;
    // The report document of the last drawing (none before one).
    std::optional<QString> ReportDocument() const;

    void HideNormalizedData(bool toggle);
    void HideOrgData(bool toggle);
    void SetNormalizedDataHighlighted(bool toggle);
    void SetOrgDataHighlighted(bool toggle);
    void HideAxisLabelsForPeriod();
    void OnLineHovered(const QString& category);
    void OnLineUnhovered() { hoveringLine.clear(); }

    // Draws the stored reply with the stored normative file (what the display task does once
    // both are in); draws nothing without either.
    void DisplayData();
    float GetNormativeDataAt(const std::vector<float>& referenceDataValues, int type, int index) const;
    // The demo reply: five users of 30 sessions and an aggregate.
    static GetSessionsStatsResponse DemoData(const QDateTime& now);
    // The scrollbar's value p scrolls the chart by clamp(p, 0, 1) x (N - 20).
    void OnScrollbarValue(float value);
    // One frame of pointer tracking at `value` (chart values; none: off the chart), with
    // whether the primary button went down in this frame.
    void TrackPointer(std::optional<QPointF> value, bool pressed);

protected:
    void OnInit() override;
    void Update() override;
    bool WantsFrames() const override { return false; }

private:
    static Task Load(QPointer<SessionsGraph> self, quint64 request, bool useFakeData);
    void DrawCurves(int n, const GetSessionsStatsResponseAggregatedSessions& aggregate,
                    const std::vector<GetSessionsStatsResponseUsers>& users, const GetSessionsNormativeDataValues& band);
    void DrawUserLines(const std::vector<GetSessionsStatsResponseUsers>& users);
    void BuildUserPoints(const std::vector<GetSessionsStatsResponseUsers>& users);
    void ShowScrollbar(int n);
    int UserOfRow(int row) const;  // position in the reply of the row's user, -1 for none
    int RowOfUser(int user) const;
    void LookLines(int highlightedUser, ChartStyles::UserLook highlighted);
    void SetLineLook(int user, ChartStyles::UserLook look);
    void HidePointTooltip();
    bool WantsCategory(const QString& name) const;

    quint64 _request = 0;
    int _drawnUsers = 0;
    int _draws = 0;
    double _handleSize = 1;
    bool _showBand = true, _showOrg = true, _showAverage = true;
    bool _bandHighlighted = false, _orgHighlighted = false;
    quint64 _scrollListener = 0;
    AxisLabelHiding::Sizes _labelSizes{12, 11, 12, 11};
    TaskHandle _labelHiding;
};
