#pragma once
// A column of text cells. A text that does not fit ends in an ellipsis and shows in full in
// a tooltip while the pointer rests on it.
#include "core/tables/TableColumn.h"
#include "engine/widgets/Label.h"

#include <QPointer>
#include <QString>

#include <vector>

class TableColumnText : public TableColumn {
    Q_OBJECT
public:
    std::vector<QPointer<Label>> _texts;

    // Takes the label of the next slot: it elides and gets its tooltip trigger.
    void AddSlot(Label* text);
    void SetProperty(int index, const QString& data, bool isActive);
    void Clear(int index) override;  // the colour stays
    int SlotCount() const override { return int(_texts.size()); }
};
