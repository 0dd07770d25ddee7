#pragma once
// A long column of rows of one height shown through a few pooled rows: only the rows in the
// sight of the enclosing scroll view, and a margin above and below, exist. The container
// takes the height of every row; each pooled row sits where its item would, and as the view
// scrolls a row that leaves the sight takes the place of one that enters (slot = index modulo
// the pool's size), so a scroll by one row shows one item anew. Without a scroll view around
// the container every row is in sight.
#include "engine/widgets/ListContainer.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QScrollArea;

class ListWindow : public QObject {
public:
    // Shows item `index` in the pool's row `slot` (made if missing); false when no row was made.
    using Bind = std::function<bool(int slot, int index)>;

    ListWindow(QWidget* container, ListContainer& pool, Bind bind, int spacing);

    // A fill of `count` items: every row in sight shows its item anew.
    void SetCount(int count);
    int Count() const { return _count; }
    // The pool's row showing item `index`, or -1 when that item is out of sight.
    int SlotOf(int index) const;
    int First() const { return _first; }
    int Shown() const { return _shown; }  // items with a row, from First()
    int Stride() const { return _rowHeight + _spacing; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FindScroll();
    void Update(bool all);
    void Measure(QWidget* row);
    void Place(int slot, int index);
    int Visible(int& top) const;  // the height in sight, and its top in container coordinates

    QPointer<QWidget> _container;
    ListContainer& _pool;
    Bind _bind;
    int _spacing = 0;
    QPointer<QScrollArea> _scroll;
    int _count = 0;
    int _rowHeight = -1;  // measured on the first row of each fill
    int _first = 0, _shown = 0, _poolSize = 0;
    std::vector<int> _slotItem;  // the item each slot shows, -1 for none
    bool _updating = false;
};
