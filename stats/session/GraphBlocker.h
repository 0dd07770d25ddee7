#pragma once
// Tells a graph's hover and clicks to stand aside while something lies over the graph: a
// listed panel that is active in the hierarchy, or a listed dropdown whose list is open. It
// sits on the chart's widget, where the tooltips find it.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Dropdown.h"

#include <QPointer>
#include <QWidget>
#include <vector>

class GraphBlocker : public Behaviour {
    Q_OBJECT
public:
    std::vector<QPointer<QWidget>> _blockersActive;
    std::vector<QPointer<Dropdown>> _blockersDropdown;

    bool HasBlockers() const;
    // The blocker on a chart's widget, or none.
    static GraphBlocker* Of(const QObject* chart);
};
