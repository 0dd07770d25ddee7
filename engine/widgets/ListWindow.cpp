/*
 * Shows a long list with a limited pool of rows, while the container takes the height of the whole
 * list. Item i sits in slot i % _poolSize, so scrolling binds again only the slots whose item
 * changed. New counts, scrolling and geometry changes all lead to Update, which measures a row if
 * needed, chooses the range of items, binds and places their rows, and hides the rest. Without an
 * enclosing scroll area, all items get a row.
 */
#include "engine/widgets/ListWindow.h"

#include <QEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace {
// Rows made beyond each edge of the sight, so that a short scroll finds them filled.
constexpr int MarginRows = 4;
}

ListWindow::ListWindow(QWidget* container, ListContainer& pool, Bind bind, int spacing)
    : QObject(container),
      _container(container),
      _pool(pool),
      _bind(std::move(bind)),
      _spacing(std::max(0, spacing))
{
    container->installEventFilter(this);
    FindScroll();
}

void ListWindow::FindScroll()
{
    // Update calls this again, because the container may enter a scroll area later. Returning once
    // one is found avoids connecting twice.
    if (_scroll || !_container) return;
    for (QWidget* w = _container->parentWidget(); w; w = w->parentWidget()) {
        auto* scroll = qobject_cast<QScrollArea*>(w);
        if (!scroll) continue;
        _scroll = scroll;
        connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Update(false); });
        scroll->viewport()->installEventFilter(this);
        return;
    }
}

void ListWindow::SetCount(int count)
{
    _count = std::max(0, count);
    _rowHeight = -1;  // measured again: the rows' look may differ from one fill to the next
    Update(true);
}

int ListWindow::SlotOf(int index) const
{
    // Items outside the placed range have no slot. With a pool of 10, item 23 can only be in slot
    // 3, and only if that slot still holds it.
    if (index < _first || index >= _first + _shown || _poolSize <= 0) return -1;
    const int slot = index % _poolSize;
    return slot < int(_slotItem.size()) && _slotItem[std::size_t(slot)] == index ? slot : -1;
}

int ListWindow::Visible(int& top) const
{
    QWidget* viewport = _scroll ? _scroll->viewport() : nullptr;
    if (!viewport || !_container || !viewport->isAncestorOf(_container)) return -1;
    // Scrolled down by 120, the container lies at y = -120 in the viewport, giving a top of 120.
    top = std::max(0, -_container->mapTo(viewport, QPoint(0, 0)).y());
    return viewport->height();
}

void ListWindow::Measure(QWidget* row)
{
    const QSize hint = row->sizeHint().isValid() ? row->sizeHint() : row->minimumSizeHint();
    // The height stays at least 1, as a negative one means not yet measured.
    _rowHeight = std::clamp(hint.height(), std::max(1, row->minimumHeight()), std::max(1, row->maximumHeight()));
    _container->setMinimumWidth(std::max(row->minimumWidth(), row->minimumSizeHint().width()));
}

void ListWindow::Place(int slot, int index)
{
    QWidget* row = _pool.At(slot);
    if (!row) return;
    const QRect at(0, index * Stride(), _container->width(), _rowHeight);
    if (row->geometry() != at) row->setGeometry(at);
}

void ListWindow::Update(bool all)
{
    // Resizing the container below sends events back to eventFilter; this guard stops the nested
    // call.
    if (_updating || !_container) return;
    _updating = true;
    FindScroll();
    bool measured = false;
    if (_count > 0 && _rowHeight < 0) {
        // On failure the height stays unmeasured, so the next Update tries again.
        if (!_bind(0, 0) || !_pool.At(0)) {
            _updating = false;
            return;
        }
        Measure(_pool.At(0));
        measured = true;
    }
    int size = 0, first = 0;
    if (_count > 0) {
        const int stride = Stride();
        int top = 0;
        const int height = Visible(top);
        int wanted = _count;
        if (height >= 0) {
            // The sight's rows and a margin each side, wherever the sight is: the pool keeps
            // its size as the view scrolls.
            wanted = std::min(_count, (height + stride - 1) / stride + 1 + 2 * MarginRows);
            // This can be negative near the top; the clamp below corrects it and also holds the
            // range back at the end: 100 items with 17 rows start at 83 at most.
            first = top / stride - MarginRows;
        }
        // The pool grows with the sight and keeps its rows when the sight shrinks.
        if (wanted > _poolSize) {
            // A new pool size moves items to other slots (item 12 goes from slot 2 of 10 to slot
            // 12 of 15), so everything is bound again.
            _poolSize = wanted;
            all = true;
        }
        size = std::min(_poolSize, _count);
        first = std::clamp(first, 0, _count - size);
    }
    if (int(_slotItem.size()) != _poolSize) _slotItem.assign(std::size_t(_poolSize), -1);
    else if (all) std::fill(_slotItem.begin(), _slotItem.end(), -1);
    if (measured && _poolSize > 0) _slotItem[0] = 0;  // slot 0 shows item 0 after measuring

    _first = first;
    _shown = 0;
    for (int i = first; i < first + size; ++i) {
        // The range is never longer than the pool, so no two items share a slot.
        const int slot = i % _poolSize;
        // A row destroyed under the list is made again.
        if (_slotItem[std::size_t(slot)] != i || !_pool.At(slot)) {
            // Items after a failed bind stay outside _shown, and SlotOf reports -1 for them.
            if (!_bind(slot, i)) break;
            _slotItem[std::size_t(slot)] = i;
        }
        Place(slot, i);
        ++_shown;
    }
    // Slots are left over only when the whole list fits the pool; then first is 0 and the items
    // fill slots 0 to size - 1, so trimming by slot is right.
    for (int slot = size; slot < _poolSize; ++slot) _slotItem[std::size_t(slot)] = -1;
    _pool.Trim(size);
    // Three rows of 20 with spacing 5 give 70.
    const int total = _count > 0 ? _count * _rowHeight + (_count - 1) * _spacing : 0;
    if (_container->minimumHeight() != total || _container->maximumHeight() != total) _container->setFixedHeight(total);
    _updating = false;
}

bool ListWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == _container && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::ParentChange))
        Update(false);
    else if (_scroll && watched == _scroll->viewport() && type == QEvent::Resize)
        Update(false);
    // The event is only observed and still reaches its widget.
    return false;
}
