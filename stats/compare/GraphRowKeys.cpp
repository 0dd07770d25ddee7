/*
 * Handles the keys of a graph's user list with one event filter, kept as a child of the graph.
 * Attach puts it on the rows, and eventFilter finds the row a key went to and acts on the graph.
 */
#include "stats/compare/GraphRowKeys.h"

#include "stats/StatsGraph.h"

#include <QKeyEvent>

GraphRowKeys::GraphRowKeys(StatsGraph* graph) : QObject(graph), _graph(graph) {}

void GraphRowKeys::Attach(StatsGraph* graph)
{
    if (!graph) return;
    // An earlier call's filter is used again, so repeated calls leave one per graph.
    auto* keys = graph->findChild<GraphRowKeys*>(QString(), Qt::FindDirectChildrenOnly);
    if (!keys) keys = new GraphRowKeys(graph);
    for (int i = 0; i < graph->view.Users.Count(); ++i) {
        StatsGraphRowView* row = graph->view.Users.At(i);
        if (!row || !row->root || row->root->property("rowKeys").toBool()) continue;
        row->root->setProperty("rowKeys", true);
        row->root->setFocusPolicy(Qt::StrongFocus);
        row->root->installEventFilter(keys);
    }
}

bool GraphRowKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !_graph) return false;
    StatsGraph& graph = *_graph;
    int index = -1;
    // The index is looked up for each key press, since the filter stores no row numbers.
    for (int i = 0; i < graph.view.Users.Count() && index < 0; ++i)
        if (StatsGraphRowView* row = graph.view.Users.At(i); row && row->root == watched) index = i;
    // The list can hold more rows than there are users; a key on a spare row is left to Qt.
    if (index < 0 || index >= int(graph.RenderedUsers.size())) return false;
    StatsGraphRowView* row = graph.view.Users.At(index);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int step = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Up ? -1 : 1;
        const int next = index + step;
        // At either end the key is still consumed, so the focus stays on the row.
        if (next < 0 || next >= int(graph.RenderedUsers.size())) return true;
        if (StatsGraphRowView* to = graph.view.Users.At(next); to && to->root && to->root->isVisible()) to->root->setFocus();
        return true;
    }
    case Qt::Key_Space:
        if (row->toggle) row->toggle->SetIsOn(!row->toggle->IsOn());
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: graph.OnUserClick(index, false); return true;
    default: return false;
    }
}
