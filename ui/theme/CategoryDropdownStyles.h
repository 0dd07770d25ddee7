#pragma once
// The look of a category dropdown: the closed control drawn like a field, the floating panel
// of sections, their headings and rows.
#include "ui/theme/SurfaceStyles.h"
#include "ui/theme/TextStyles.h"

#include <QColor>

struct CategoryDropdownStyle {
    SurfaceStyle field;  // the closed control
    SurfaceStyle panel;  // the floating sections
    TextStyle chosen, placeholder, heading, row;
    QColor expandedHeading, collapsedHeading;
    QColor arrow, line, check;
    int height = 36;          // the closed control
    int inset = 2;            // the field drawn inside the control's edges (an outline may lie on them)
    int textInset = 8;        // the name from the field's left edge
    int headingHeight = 34;   // a section's heading
    int rowHeight = 36;       // a record's row
    int expandHeight = 200;   // an open section's rows at most
    int panelPadding = 6;
    int panelOrder = 30000;   // the panel floats over everything on the window, popups too
};

namespace CategoryDropdownStyles {
const CategoryDropdownStyle& Form();  // in a form beside text fields and list dropdowns
}
