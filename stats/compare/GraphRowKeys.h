#pragma once
// Keys over a comparison graph's user list: a row takes the focus (Tab or a click), Up and
// Down move it over the shown rows, Space switches the row's drawing, Enter or Return selects
// the row as a click does.
#include <QObject>
#include <QPointer>

class StatsGraph;

class GraphRowKeys : public QObject {
    Q_OBJECT
public:
    // The keys on every row the graph's list holds now (rows made later get them at the next call).
    static void Attach(StatsGraph* graph);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit GraphRowKeys(StatsGraph* graph);
    QPointer<StatsGraph> _graph;
};
