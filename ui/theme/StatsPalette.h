#pragma once
// The colours of the statistics page's user lists: a row's name at the alpha its state asks
// for (shown, hidden), and the selected row's colour.
#include "engine/widgets/Palette.h"

#include <QColor>

namespace StatsPalette {
inline QColor RowText(double alpha)
{
    QColor c = Palette::Text();
    c.setAlphaF(float(alpha));
    return c;
}
inline QColor SelectedRow() { return Palette::Accent(); }
inline QColor AverageLabel() { return Palette::Success(); }
}
