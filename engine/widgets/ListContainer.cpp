#include "engine/widgets/ListContainer.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/LayoutGroup.h"

#include <QBoxLayout>

namespace {
// Showing a child costs the whole list each time in Qt: it lays the parent out at once, and
// with the pointer over the window it looks for the widget under the pointer among every
// row. While rows change, the container's layout waits for the one pass Qt has queued, and
// the search for the widget under the pointer passes the container by.
class RowChanges {
public:
    explicit RowChanges(QWidget* container) : _container(container), _layout(container ? container->layout() : nullptr)
    {
        _paused = _layout && _layout->isEnabled();
        if (_paused) _layout->setEnabled(false);
        _passedBy = _container && !_container->testAttribute(Qt::WA_TransparentForMouseEvents);
        if (_passedBy) _container->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    }
    ~RowChanges()
    {
        if (_paused && _layout) _layout->setEnabled(true);
        if (_passedBy && _container) _container->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
    RowChanges(const RowChanges&) = delete;
    RowChanges& operator=(const RowChanges&) = delete;

private:
    QPointer<QWidget> _container;
    QPointer<QLayout> _layout;
    bool _paused = false;
    bool _passedBy = false;
};
}

ListContainer::ListContainer(QWidget* container, RowFactory factory)
    : _container(container),
      _factory(std::move(factory)),
      _firstMissing(std::make_shared<int>(0))
{}

QWidget* ListContainer::Row(int index)
{
    QWidget* row = Prepare(index);
    if (row) Show(index);
    return row;
}

QWidget* ListContainer::Prepare(int index)
{
    if (index < 0 || !_container || !_factory) return nullptr;
    if (int(_rows.size()) <= index) _rows.resize(index + 1);
    const RowChanges changes(_container);
    // Rows are made in order, so row i always sits after row i - 1. Rows before
    // _firstMissing are alive (a destroyed row lowers it), so a fill in order is linear.
    for (int i = std::min(*_firstMissing, index); i <= index; ++i) {
        if (_rows[i]) continue;
        QWidget* row = _factory(_container);
        if (!row) {
            *_firstMissing = std::min(*_firstMissing, i);
            return nullptr;
        }
        Place(row, i);
        _rows[i] = row;
        QObject::connect(row, &QObject::destroyed, [first = std::weak_ptr<int>(_firstMissing), i] {
            if (auto f = first.lock()) *f = std::min(*f, i);
        });
        Engine::SetActive(row, false);
    }
    *_firstMissing = std::max(*_firstMissing, index + 1);
    return _rows[index];
}

void ListContainer::Show(int index)
{
    QWidget* row = At(index);
    if (!row || Engine::ActiveSelf(row)) return;
    const RowChanges changes(_container);
    Engine::SetActive(row, true);
}

QWidget* ListContainer::At(int index) const
{
    return index >= 0 && index < int(_rows.size()) ? _rows[index].data() : nullptr;
}

void ListContainer::Place(QWidget* row, int index)
{
    if (row->parentWidget() != _container) Engine::SetParent(row, _container);
    QLayout* layout = _container->layout();
    if (!layout) return;
    // Right after row index - 1 (every row before it is alive): where it was put, unless the
    // screen moved items around meanwhile.
    int at = 0;
    if (index > 0) {
        QWidget* previous = _rows[index - 1];
        QLayoutItem* expected = layout->itemAt(index - 1);
        at = (expected && expected->widget() == previous) ? index : layout->indexOf(previous) + 1;
    }
    // A factory that added the row to the layout itself put it at the end.
    const int last = layout->count() - 1;
    if (last >= 0 && layout->itemAt(last)->widget() == row) {
        delete layout->takeAt(last);
        at = std::min(at, last);
    }
    if (auto* box = qobject_cast<QBoxLayout*>(layout)) box->insertWidget(at, row);
    else if (auto* group = qobject_cast<LayoutGroup*>(layout)) group->InsertWidget(at, row);
    else layout->addWidget(row);
}

void ListContainer::Trim(int count)
{
    const RowChanges changes(_container);
    for (int i = std::max(0, count); i < int(_rows.size()); ++i)
        if (_rows[i]) Engine::SetActive(_rows[i], false);
}

void ListContainer::Clear()
{
    const RowChanges changes(_container);
    for (auto& row : _rows) {
        if (!row) continue;
        Engine::SetActive(row, false);
        if (_container && _container->layout()) _container->layout()->removeWidget(row);
        Engine::Destroy(row);
    }
    _rows.clear();
    *_firstMissing = 0;
}

int ListContainer::RowCount() const
{
    int n = 0;
    for (const auto& row : _rows) n += row ? 1 : 0;
    return n;
}

int ListContainer::VisibleCount() const
{
    int n = 0;
    for (const auto& row : _rows) n += (row && !row->isHidden()) ? 1 : 0;
    return n;
}
