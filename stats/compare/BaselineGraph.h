#pragma once
// The baseline graph of the statistics page: each compared user is a numbered marker at
// (current baseline, initial baseline); one cross of lines marks the users' mean and one the
// chosen group's aggregate. Hovering a marker or a cross shows value labels on the axes;
// clicking a marker selects its user, in step with the list.
//
// Unlike the first design, an axis whose values are all one number still gets a range (one
// each side), a reply with neither users nor aggregate keeps the last ranges, and only the
// latest request's reply is drawn.
#include "engine/core/Result.h"
#include "records/CompareStatsRecords.h"
#include "stats/StatsGraph.h"
#include "stats/compare/AxisLabelHiding.h"
#include "stats/compare/BaselineGraphView.h"
#include "ui/charts/LineChartModel.h"

#include <QHash>
#include <optional>
#include <vector>

class BaselineGraph : public StatsGraph {
    Q_OBJECT
public:
    static constexpr double LabelOverlapX = 40;  // pixels between the two horizontal labels
    static constexpr double LabelOverlapY = 18;

    BaselineGraph(StatsGraphView list, BaselineGraphView own, StatsFilters* filters, StatsUsers* users);
    const BaselineGraphView graph;

    QString SelectedUsersDefaultStr = QStringLiteral("%1% • %2%"), AllGroupsDefaultStr = QStringLiteral("%1% • %2%");
    ChartRange maxX{0, 7}, maxY{0, 5};
    QHash<QString, float> points;
    std::vector<QPointF> userPoints;  // (current, initial) per marker, in reply order
    std::vector<int> hoveredUserPoints;
    std::optional<std::vector<int>> selectedUserPoints;
    QString lineHover;
    bool areHoverPointsSelected = false;
    float averageSelectedIB = 0, averageSelectedCB = 0, averageOrgIB = 0, averageOrgCB = 0;

    void FetchData(bool useFakeData) override;
    QString GetSelectedUserName(int index, const QString& name) override;
    void OnToggleUser(bool toggle, int userIndex) override;
    void OnHoverUser(bool hover, int userIndex) override;
    void OnUserClick(int userIndex, bool dontCallChild) override;
    void ToggleAverage(bool value) override;
    void DownloadGraph() override;
    QString ReportDocument() const;

    // Draws a successful reply (what the service call's answer does).
    void ApplyReply(const GetBaselineStatsResponse& reply);
    void DrawDemo();

    void ToggleUsersAverageLine(bool on);
    void ToggleAllGroupsLine(bool on);
    void HoverAverage();
    void HoverAllGroups();
    void UnhoverAverage();
    void UnhoverAllGroups();
    void HideAxisLabelsForPeriod();

    // (low, high) of an axis from its extent, in `divisions` steps with one step of margin
    // where a value falls on a division; an extent of one value widens by 1 each side.
    static ChartRange GetMaximumsRounded(double min, double max, double divisions);
    Status AddUserPoint(int index, float x, float y);
    void CrossLinesAtPoint(const QString& lineNameX, const QString& lineNameY, float x, float y);
    void ShowLineLabels(const QString& type, double x, double y);
    void HideLineLabels();
    void CheckForLabelOverlaps();
    void HoverUserPoint(int index, bool forceIfSelected);
    void UnhoverUserPoint(int index);
    void SelectUserPoints(const std::vector<int>& list);
    void UnselectUserPoints();
    void OnGraphRedraw();
    // One frame of pointer tracking at `value` (chart values; none: off the chart).
    void TrackPointer(std::optional<QPointF> value, bool pressed);

    QWidget* Marker(int index) const;  // marker "UserPoint" + (index + 1), or none
    bool IsLabelTextShown(const Label* label) const;

protected:
    void OnInit() override;
    void Update() override;
    void LateUpdate() override;
    bool WantsFrames() const override { return false; }

private:
    static Task Load(QPointer<BaselineGraph> self, quint64 request);
    int MarkerOfRow(int row) const;
    int RowOfMarker(int marker) const;
    void SetMarkerColour(int index, const QColor& colour);
    void SetLabelTextShown(Label* label, bool shown);
    void SetLinesLook(const QString& a, const QString& b, const ChartLineStyle& style);
    void PlaceLabels();
    bool WantsCategory(const QString& name) const;

    std::vector<QPointer<QWidget>> _markers;  // 0: the template
    std::vector<QString> _markerUsers;        // sVXoUserId of each marker
    std::vector<QString> _markerNames;
    QHash<const Label*, QColor> _labelColours;
    QHash<const Label*, bool> _labelTextShown;
    QRectF _placedPlot;
    quint64 _request = 0;
    bool _showAverage = true, _showGroups = true;
    AxisLabelHiding::Sizes _labelSizes{12, 11, 12, 11};
    TaskHandle _labelHiding;
};
