#pragma once
// The list of remembered user names that opens under the user-name field: a name picks that
// sign-in, its cross removes it. It floats above the screen on its own layer; a click
// outside closes it and still reaches the control it landed on.
#include "engine/widgets/Event.h"
#include "engine/widgets/ScrollView.h"
#include "ui/builder/List.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>


class Blocker;
class Button;
class Canvas;

class RememberedNamesList {
public:
    // `layerParent` holds the floating layer; the list opens under `anchor`, as wide as it.
    RememberedNamesList(QWidget* layerParent, QWidget* anchor);
    ~RememberedNamesList();

    void Show(const QStringList& names);
    void Refill(const QStringList& names);  // while open
    void Hide();
    bool IsOpen() const;
    QStringList ShownNames() const { return _names; }
    QWidget* Panel() const { return _panel; }
    ScrollView* Scroll() const { return _scroll; }

    Event<QString> onChoose;
    Event<QString> onRemove;

private:
    struct NameRow {
        QPointer<Button> name;
    };
    Builder::Item RowItem(NameRow& row);
    void Place();

    QPointer<QWidget> _layerParent;
    QPointer<QWidget> _anchor;
    QPointer<Canvas> _layer;
    QPointer<Blocker> _blocker;
    QPointer<QWidget> _panel;
    QPointer<ScrollView> _scroll;
    ListRows<NameRow> _rows;
    QStringList _names;
    bool _open = false;
};
