#pragma once
// The label a session graph places above a session: its answer to the chosen question. The
// label is the widget itself; its text is outside text and is shown as written.
#include "engine/widgets/Label.h"

class GraphHighlight : public Label {
    Q_OBJECT
public:
    explicit GraphHighlight(QWidget* parent = nullptr);
    Label* Value() { return this; }
    // Places the label's bottom centre at `anchor` (its parent's pixels).
    void PlaceAbove(QPointF anchor);
};
