#pragma once
// One referred user's row: number, name, activity or the filter milestone's date with its
// icon, the selection check; blurred, neutral or focused as the selection says.
#include "admin/coach/TableItemCoachUser.h"
#include "core/tables/TablePopulateItem.h"

#include <QColor>
#include <QPointer>

class Image;
class Label;
class TableCoachUsers;

enum class RowRenderStyle { Focused = 0, Neutral = 1, Blurred = 2 };

class TablePopulateItemCoachUsers : public TablePopulateItem {
    Q_OBJECT
public:
    QPointer<Label> _userName;
    QPointer<QWidget> _toggleImage;
    QPointer<Image> _separator;
    QPointer<Label> _statusText;
    QPointer<Image> _statusIconLeft, _statusIconRight;
    QColor _textBlurredColor, _textNeutralColor, _separatorNeutralColor, _separatorHighlightedColor;
    std::shared_ptr<TableItemCoachUser> Data;
    QPointer<TableCoachUsers> _tableCoachUsers;

    TablePopulateItemCoachUsers();
    void PopulateUI(std::shared_ptr<TableItem> data, int displayID) override;
    // The status cell: the filter milestone's date, or the activity without a filter.
    void RenderView(const CoachMilestone* milestoneData);
    void RenderStyle(RowRenderStyle renderStyle);
    RowRenderStyle Style() const { return _style; }

private:
    RowRenderStyle _style = RowRenderStyle::Neutral;
};
