#pragma once
// A grid of toggles, one row per item, where one item may carry a free-text field (the
// wizard's "Other" purpose). Rows are pooled in order. The selection rules live in
// CheckboxesSelection; the rows show its state and report clicks and typing to it.
#include "programs/widgets/CheckboxesSelection.h"
#include "ui/builder/List.h"

#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"

#include <QPointer>
#include <QWidget>

class CheckboxesGrid : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool oneChoice;     // a toggle group: one item on at a time (radio rows)
        bool forbidsEmpty;  // the group keeps one on
    };
    explicit CheckboxesGrid(QWidget* parent = nullptr, Options options = Options{false, false});

    void SetItems(std::vector<CheckboxItem> items, const QString& selectedInstance);
    std::vector<CheckboxItem> GetSelectedItems() const { return _selection.GetSelectedItems(); }
    QString GetOtherFieldValue() const { return _selection.GetOtherFieldValue(); }
    void SelectFirstItem();
    void SelectItem(const QString& instance);
    const std::vector<CheckboxItem>& Items() const { return _selection.Items(); }

    struct RowView {
        QPointer<Toggle> toggle;
        QPointer<Label> title, description;
        QPointer<InputField> inputField;
    };
    RowView* Row(int index) const { return _rows.At(index); }
    // The free-text field of the item that has one, or nullptr.
    InputField* OtherField() const { return _otherField; }
    int RowsMade() const { return _rows.Made(); }

private:
    void Show();

    Options _options;
    CheckboxesSelection _selection;
    mutable ListRows<RowView> _rows;
    QPointer<InputField> _otherField;
};
