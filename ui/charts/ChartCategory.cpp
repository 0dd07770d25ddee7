/*
 * Samples a smooth curve on its first read and keeps the result until Touch, which must follow any
 * change to data.
 */
#include "ui/charts/ChartCategory.h"

#include "ui/charts/CatmullRom.h"

const std::vector<QPointF>& ChartCategory::ReadPoints() const
{
    if (!(kind == ChartCategoryKind::Curve && smooth)) return data;
    if (!_readValid) {
        _read = CatmullRom::Sample(data);
        _readValid = true;
    }
    return _read;
}
