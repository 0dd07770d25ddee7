#pragma once
// The button of a group row: its settings, which open the group popup in edit mode (the page
// hands in ShowEditGroup).
#include "core/tables/TableColumn.h"
#include "engine/widgets/Button.h"
#include "records/OrgRecords.h"

#include <QPointer>

#include <functional>
#include <vector>

struct GroupButtons {
    QPointer<Button> Settings;
};

class TableColumnGroupButtons : public TableColumn {
    Q_OBJECT
public:
    std::vector<GroupButtons> _buttons;
    std::function<void(const OrgGroup&)> ShowEditGroup;

    void AddSlot(GroupButtons buttons) { _buttons.push_back(std::move(buttons)); }
    void SetProperty(int index, const OrgGroup& data);
    void Clear(int index) override;
    int SlotCount() const override { return int(_buttons.size()); }
};
