#pragma once
// The improvement graph of the statistics page: one bar per compared user ("Bar" + i, in the
// list's order, so row i and bar i are one user) with the user's name under it and the value
// above it (below for a negative one), the users' mean and the group's aggregate as lines.
// From six bars on the bars are drawn wider than the view and scroll. Bars answer the pointer
// through their ChartBarPointerHandler, in step with the list.
//
// Unlike the first design, only the latest request's reply is drawn, the drawing tasks hold
// the graph weakly and end with the page, a render without bars stops, a render clears the
// bar selection with the looks, and a new reply scrolls back to the first bar.
#include "records/CompareStatsRecords.h"
#include "stats/StatsGraph.h"
#include "stats/compare/ImprovementGraphView.h"
#include "ui/charts/LineChartModel.h"
#include "ui/theme/ChartStyles.h"

#include <vector>

class ChartBarPointerHandler;

class ImprovementGraph : public StatsGraph {
    Q_OBJECT
public:
    static constexpr double BarRoom = 130;      // pixels of the frame per bar past five
    static constexpr int BarsInView = 5;
    static constexpr double ValueLabelGap = 15;  // pixels between a bar's end and its value

    struct BarUserData {
        QString sVXoUserId;
        QString Name;
        float Improvement = 0;
    };

    ImprovementGraph(StatsGraphView list, ImprovementGraphView own, StatsFilters* filters, StatsUsers* users);
    const ImprovementGraphView graph;

    QString SelectedUsersDefaultStr = QStringLiteral("%1%"), AllGroupsDefaultStr = QStringLiteral("%1%");
    double originalBarWidth = 0;
    double barWidth = 0;
    ChartRange maxY{0, 1};  // (bottom, top - bottom)
    std::vector<BarUserData> barValues;
    std::vector<bool> enabledUsers;
    int renderedBars = 0;
    QString hoveredCategory, selectedCategory;
    QPointer<Label> selectedBarValue;
    bool dontCallBase = false;
    QColor DefaultUserColor;
    double ScrollbarHandleSize() const { return _handleSize; }
    bool ScrollbarShown() const;

    void FetchData(bool useFakeData) override;
    void RenderSelectedUsers(std::vector<SelectedUser> users, std::optional<QString> titleText = std::nullopt) override;
    void OnToggleUser(bool toggle, int userIndex) override;
    void OnHoverUser(bool hover, int userIndex) override;
    void OnUserClick(int userIndex, bool dontCallChild) override;
    void ToggleAverage(bool value) override;
    void DownloadGraph() override;
    QString ReportDocument() const;

    void ApplyReply(const GetImprovementStatsResponse& reply);
    void DrawDemo();
    void OnScroll(float value);

    void ToggleUsersAverageLine(bool on);
    void ToggleAllGroupsLine(bool on);
    void HoverAverage();
    void HoverAllGroups();
    void UnhoverAverage();
    void UnhoverAllGroups();

    bool OnBarHovered(const QString& category, ChartBarStyle& material);
    bool OnBarUnhovered(ChartBarStyle& material);
    bool OnBarSelected(const QString& category, ChartBarPointerHandler* handler, ChartBarStyle& material);
    int GetBarIndex(int userIndex) const;
    ChartBarPointerHandler* HandlerOf(const QString& category) const;
    // Bottom and top of the value range: multiples of 20, the bottom at least 20 under the least value.
    static ChartRange RangeFor(float least, float greatest);
    static ChartBarStyle Look(ChartStyles::BarLook normal, float value);

    // The bar drawing's first step (at once) and the labels (the next frame); what RenderData
    // and RedrawLegend run. Both hold the graph weakly.
    bool RenderBars();
    void DrawLabels();
    void DrawBarLegend(int index);
    void DrawBarValue(int index, QPointF position);
    Label* ValueLabel(int index) const;  // child index + 1 of BarValuesWrapper
    Label* NameLabel(int index) const;

protected:
    void OnInit() override;

private:
    static Task Load(QPointer<ImprovementGraph> self, quint64 request);
    static Task RenderData(QPointer<ImprovementGraph> self);
    static Task RedrawLegend(QPointer<ImprovementGraph> self);
    void StartOnStore(Task task);
    Label* Pooled(QWidget* wrapper, std::vector<QPointer<Label>>& pool, int index);
    void SetLinesLook(const QString& name, const ChartLineStyle& style);
    void SetOffsets(double left, double right);
    float ValueOf(const QString& category) const;

    std::vector<QPointer<Label>> _names, _values;
    quint64 _request = 0;
    quint64 _scrollListener = 0;
    double _handleSize = 1;
};
