#include "engine/widgets/ListContainer.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/LayoutGroup.h"

#include <QBoxLayout>

ListContainer::ListContainer(QWidget* container, RowFactory factory) : _container(container), _factory(std::move(factory)) {}

QWidget* ListContainer::Row(int index)
{
    if (index < 0 || !_container || !_factory) return nullptr;
    if (int(_rows.size()) <= index) _rows.resize(index + 1);
    // Rows are made in order, so row i always sits after row i - 1.
    for (int i = 0; i <= index; ++i) {
        if (_rows[i]) continue;
        QWidget* row = _factory(_container);
        if (!row) return nullptr;
        Place(row, i);
        _rows[i] = row;
        if (i < index) Engine::SetActive(row, false);
    }
    QWidget* row = _rows[index];
    Engine::SetActive(row, true);
    return row;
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
    // Position among the layout's items: after the live rows before it.
    int at = 0;
    for (int i = 0; i < index && i < int(_rows.size()); ++i)
        if (_rows[i]) at = std::max(at, layout->indexOf(_rows[i].data()) + 1);
    if (layout->indexOf(row) >= 0) layout->removeWidget(row);
    if (auto* box = qobject_cast<QBoxLayout*>(layout)) box->insertWidget(at, row);
    else if (auto* group = qobject_cast<LayoutGroup*>(layout)) group->InsertWidget(at, row);
    else layout->addWidget(row);
}

void ListContainer::Trim(int count)
{
    for (int i = std::max(0, count); i < int(_rows.size()); ++i)
        if (_rows[i]) Engine::SetActive(_rows[i], false);
}

void ListContainer::Clear()
{
    for (auto& row : _rows) {
        if (!row) continue;
        Engine::SetActive(row, false);
        if (_container && _container->layout()) _container->layout()->removeWidget(row);
        Engine::Destroy(row);
    }
    _rows.clear();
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
