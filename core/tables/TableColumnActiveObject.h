#pragma once
// A column of objects that a drawn row shows and a cleared row hides (the row's lines).
#include "core/tables/TableColumn.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class TableColumnActiveObject : public TableColumn {
    Q_OBJECT
public:
    std::vector<QPointer<QWidget>> _toggles;

    void AddSlot(QWidget* object) { _toggles.emplace_back(object); }
    void SetProperty(int index);
    void Clear(int index) override;
    int SlotCount() const override { return int(_toggles.size()); }
};
