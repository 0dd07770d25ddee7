#pragma once
// A numbered list of rows, each with a left button and a clickable text, with an optional
// trailing empty row that shows the next number. Rows are pooled in order; the numbering and
// the positions the buttons report come from ActionButtonRows (positions of the list shown,
// so a filtered list reports its own positions).
#include "programs/widgets/ActionButtonRows.h"
#include "ui/builder/List.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class ActionButtonList : public QWidget {
    Q_OBJECT
public:
    using Click = std::function<void(const ActionButtonItem&, int)>;

    // withEmptyRow: the list ends with an empty row that carries the next number.
    explicit ActionButtonList(QWidget* parent = nullptr, bool withEmptyRow = false,
                              QString leftButtonText = QStringLiteral("Remove"));

    void SetItems(std::vector<ActionButtonItem> items);
    void SetItems(std::vector<ActionButtonItem> items, Click onClickLeftButton, Click onClickRightButton,
                  QString numberPrefix = {}, bool hideEmptyTemplate = false);
    void AddItem(ActionButtonItem item);
    void RemoveItem(int index);
    void FilterItems(const QString& search);
    void FilterItemsByPredicate(const std::function<bool(const ActionButtonItem&)>& predicate);
    const std::vector<ActionButtonItem>& Items() const { return _rows.Items(); }

    struct RowView {
        QPointer<Label> number, text, description;
        QPointer<Button> leftButton, textButton;
    };
    RowView* Row(int index) const { return _list.At(index); }
    int RowsShown() const { return _list.Count(); }
    int RowsMade() const { return _list.Made(); }
    QWidget* EmptyRow() const { return _emptyRow; }
    Label* EmptyRowNumber() const { return _emptyNumber; }

private:
    void Render(const ActionButtonPlan& plan);

    ActionButtonRows _rows;
    Click _onLeft, _onRight;
    QString _prefix;
    bool _withEmptyRow;
    bool _hideEmptyRow = false;
    mutable ListRows<RowView> _list;
    QPointer<QWidget> _emptyRow;
    QPointer<Label> _emptyNumber;
};
