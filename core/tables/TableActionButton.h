#pragma once
// A bulk-action control that follows its table's selection: enabled while rows are selected
// (changed only when the selection goes from none to some or back), its caption singular or
// plural by the count (on its label, or on the push button itself when it has none).
#include "engine/core/Behaviour.h"

#include <QPointer>
#include <QString>

#include <memory>

class Button;
class HoverStyling;
class Label;
class Table;
class Toggle;
struct TableItem;

class TableActionButton : public Behaviour {
    Q_OBJECT
public:
    QPointer<Table> table;
    QString TextSingular = QStringLiteral("MANAGE ITEM");
    QString TextPlural = QStringLiteral("MANAGE ITEMS");
    bool ChangeTextPlural = false;
    bool IsHandleButtonState = true;

    void TableItemsSelectedChanged(const std::shared_ptr<TableItem>& item);
    void RenderText();

protected:
    void Start() override;

private:
    QPointer<Label> _text;
    QPointer<HoverStyling> _hoverStyling;
    QPointer<Button> _button;
    QPointer<Toggle> _toggle;
    bool _previousAnyItemSelected = false;
};
