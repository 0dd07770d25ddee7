/*
 * Arranges child items in one row or column and reports the size that takes. Both the size queries
 * and setGeometry start from Visible, so skipped items and reversed order are settled in one
 * place. Measure gives the space a parent should offer; setGeometry then works out a length per
 * child along the direction, a second one across it, and hands spare room to flexible children or
 * to alignment. Per-child wishes are kept as dynamic properties on the widgets themselves, so they
 * can be set before a widget joins a layout.
 */
#include "engine/widgets/LayoutGroup.h"

#include <QVariant>
#include <QWidget>
#include <QWidgetItem>
#include <algorithm>

namespace {
const char* kPreferred = "layoutPreferredSize";
const char* kFlexW = "layoutFlexibleWidth";
const char* kFlexH = "layoutFlexibleHeight";

QSize Preferred(QLayoutItem* item)
{
    if (QWidget* w = item->widget()) return LayoutGroup::PreferredSize(w);
    return item->sizeHint();
}

QSize Minimum(QLayoutItem* item)
{
    // The size set through SetPreferredSize plays no part here, so a child's minimum can be larger
    // than its preferred size.
    if (QWidget* w = item->widget()) return w->minimumSizeHint().expandedTo(w->minimumSize()).expandedTo(QSize(0, 0));
    return item->minimumSize();
}

bool Flexible(QLayoutItem* item, bool horizontal)
{
    // An unset property reads as false, and an item without a widget, such as a spacer, can grow
    // only through force-expand.
    QWidget* w = item->widget();
    return w && w->property(horizontal ? kFlexW : kFlexH).toBool();
}
}

LayoutGroup::LayoutGroup(Direction direction, QWidget* parent) : QLayout(parent), _direction(direction)
{
    setSpacing(0);
    setContentsMargins(0, 0, 0, 0);
}

LayoutGroup::~LayoutGroup()
{
    // The layout owns its items but not the widgets in them: deleting a QWidgetItem leaves its
    // widget alive.
    for (QLayoutItem* item : _items) delete item;
}

void LayoutGroup::SetChildAlignment(Qt::Alignment alignment)
{
    _alignment = alignment;
    invalidate();
}
void LayoutGroup::SetReverseArrangement(bool on)
{
    _reverse = on;
    invalidate();
}

void LayoutGroup::SetControlChildSize(bool width, bool height)
{
    _controlWidth = width;
    _controlHeight = height;
    invalidate();
}

void LayoutGroup::SetChildForceExpand(bool width, bool height)
{
    _expandWidth = width;
    _expandHeight = height;
    invalidate();
}

void LayoutGroup::SetFitToContent(bool on)
{
    // With SetFixedSize, Qt fixes the owner at sizeHint when the layout is activated, so the owner
    // can no longer be resized by hand.
    setSizeConstraint(on ? QLayout::SetFixedSize : QLayout::SetDefaultConstraint);
}

void LayoutGroup::InsertWidget(int index, QWidget* widget)
{
    if (!widget) return;
    // This must come before the clamp. Qt takes the widget out of the layout that already manages
    // it, which may be this one: moving one of three items to index 3 leaves two items, and the
    // index becomes 2.
    addChildWidget(widget);
    index = std::clamp(index, 0, int(_items.size()));
    _items.insert(_items.begin() + index, new QWidgetItem(widget));
    invalidate();
}

void LayoutGroup::SetPreferredSize(QWidget* widget, QSize size)
{
    if (!widget) return;
    widget->setProperty(kPreferred, size);
    // A property change alone requests no layout, so the surrounding layout has to be told.
    widget->updateGeometry();
}

QSize LayoutGroup::PreferredSize(const QWidget* widget)
{
    // A widget without a hint reports -1 by -1, which would otherwise shrink the sums in Measure.
    QSize s = widget->sizeHint().expandedTo(QSize(0, 0));
    const QVariant v = widget->property(kPreferred);
    if (v.isValid()) {
        const QSize o = v.toSize();
        if (o.width() >= 0) s.setWidth(o.width());
        if (o.height() >= 0) s.setHeight(o.height());
    }
    // The widget's own limits win over the size set for it: a preferred width of 300 under a
    // maximum of 200 gives 200.
    return s.expandedTo(widget->minimumSize()).boundedTo(widget->maximumSize());
}

void LayoutGroup::SetFlexible(QWidget* widget, bool width, bool height)
{
    if (!widget) return;
    widget->setProperty(kFlexW, width);
    widget->setProperty(kFlexH, height);
    widget->updateGeometry();
}

// Ownership passes to the layout until takeAt gives the item back.
void LayoutGroup::addItem(QLayoutItem* item) { _items.push_back(item); }

QLayoutItem* LayoutGroup::itemAt(int index) const
{
    // Qt walks a layout until itemAt returns null, so an index past the end is a normal call.
    return index >= 0 && index < int(_items.size()) ? _items[index] : nullptr;
}

QLayoutItem* LayoutGroup::takeAt(int index)
{
    // The caller owns the returned item and must delete it. Later items move down by one.
    if (index < 0 || index >= int(_items.size())) return nullptr;
    QLayoutItem* item = _items[index];
    _items.erase(_items.begin() + index);
    return item;
}

int LayoutGroup::count() const { return int(_items.size()); }

std::vector<QLayoutItem*> LayoutGroup::Visible() const
{
    std::vector<QLayoutItem*> out;
    // A QWidgetItem counts as empty when its widget is hidden, unless the size policy keeps its
    // room.
    for (QLayoutItem* item : _items)
        if (!item->isEmpty()) out.push_back(item);
    if (_reverse) std::reverse(out.begin(), out.end());
    return out;
}

// Lengths and gaps add up along the direction, while the largest child decides across it. A
// horizontal row of 40x20 and 60x30 with spacing 10 and padding 5 on each side measures 120x40.
QSize LayoutGroup::Measure(bool preferred) const
{
    const bool h = _direction == Direction::Horizontal;
    const auto items = Visible();
    int main = 0, cross = 0;
    for (QLayoutItem* item : items) {
        const QSize s = preferred ? Preferred(item) : Minimum(item);
        main += h ? s.width() : s.height();
        cross = std::max(cross, h ? s.height() : s.width());
    }
    if (!items.empty()) main += std::max(0, spacing()) * int(items.size() - 1);
    const QMargins m = contentsMargins();
    return h ? QSize(main + m.left() + m.right(), cross + m.top() + m.bottom())
             : QSize(cross + m.left() + m.right(), main + m.top() + m.bottom());
}

QSize LayoutGroup::sizeHint() const { return Measure(true); }
QSize LayoutGroup::minimumSize() const { return Measure(false); }

Qt::Orientations LayoutGroup::expandingDirections() const
{
    Qt::Orientations o;
    if (_expandWidth) o |= Qt::Horizontal;
    if (_expandHeight) o |= Qt::Vertical;
    return o;
}

void LayoutGroup::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const bool h = _direction == Direction::Horizontal;
    const QRect area = rect.marginsRemoved(contentsMargins());
    const auto items = Visible();
    if (items.empty()) return;
    const int gap = std::max(0, spacing());
    const int areaMain = h ? area.width() : area.height();
    const int areaCross = h ? area.height() : area.width();
    const bool controlMain = h ? _controlWidth : _controlHeight;
    const bool controlCross = h ? _controlHeight : _controlWidth;
    const bool expandMain = h ? _expandWidth : _expandHeight;
    const bool expandCross = h ? _expandHeight : _expandWidth;

    std::vector<int> mains, crosses;
    int total = gap * int(items.size() - 1);
    int flexible = 0;
    for (QLayoutItem* item : items) {
        const QSize pref = Preferred(item);
        const QSize now = item->widget() ? item->widget()->size() : pref;
        // An uncontrolled child keeps the size it has now, so the result depends on its earlier
        // geometry.
        const QSize s = controlMain ? pref : now;
        mains.push_back(h ? s.width() : s.height());
        total += mains.back();
        flexible += (expandMain || Flexible(item, h)) ? 1 : 0;
        const QSize c = controlCross ? pref : now;
        int cross = h ? c.height() : c.width();
        if (expandCross && controlCross) cross = areaCross;
        // Only the cross size is cut to the area; a row that is too long runs past the far end.
        crosses.push_back(std::min(cross, std::max(areaCross, 0)));
    }
    // Spare room goes to the flexible children, or else positions the row by alignment.
    int spare = areaMain - total;
    // Children that are not controlled along the direction are never stretched, so their spare
    // room is left to alignment.
    if (spare > 0 && flexible > 0 && controlMain) {
        int given = 0, k = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            if (!(expandMain || Flexible(items[i], h))) continue;
            // Sharing by running total loses no pixel to rounding: 10 spare pixels among three
            // children become 3, 3 and 4.
            const int share = (spare * ++k) / flexible - given;
            mains[i] += share;
            given += share;
        }
        spare = 0;
    }
    int pos = h ? area.left() : area.top();
    // When the children overflow, spare is negative and the row starts at the leading edge
    // whatever the alignment.
    if (spare > 0) {
        const Qt::Alignment a = _alignment & (h ? Qt::AlignHorizontal_Mask : Qt::AlignVertical_Mask);
        if (a & (Qt::AlignHCenter | Qt::AlignVCenter)) pos += spare / 2;
        else if (a & (Qt::AlignRight | Qt::AlignBottom)) pos += spare;
    }
    const Qt::Alignment ca = _alignment & (h ? Qt::AlignVertical_Mask : Qt::AlignHorizontal_Mask);
    for (size_t i = 0; i < items.size(); ++i) {
        const int crossSpare = areaCross - crosses[i];
        int c = h ? area.top() : area.left();
        if (ca & (Qt::AlignHCenter | Qt::AlignVCenter)) c += crossSpare / 2;
        else if (ca & (Qt::AlignRight | Qt::AlignBottom)) c += crossSpare;
        const QRect r = h ? QRect(pos, c, mains[i], crosses[i]) : QRect(c, pos, crosses[i], mains[i]);
        // The rectangle goes straight to the widget because QWidgetItem would first bound it by
        // the size policy, and a fixed-policy child would not stretch.
        if (QWidget* w = items[i]->widget()) w->setGeometry(r);
        else items[i]->setGeometry(r);
        pos += mains[i] + gap;
    }
}
