#pragma once
// The filter check-list of a member table's column, built with the screen builder: a card on
// a canvas of its own (so its click-catcher sits just below it), the entries in a scroll
// area, the clear link and the apply button. Keys: arrows move between the entries, Space
// ticks, Return applies, Escape closes without applying.
#include <QPointer>
#include <QString>
#include <QWidget>

class Button;
class Canvas;
class Image;
class Table;
class TableFilter;

struct TableFilterView {
    QPointer<QWidget> panel;  // the card, on a canvas of its own; carries the TableFilter
    QPointer<QWidget> content;
    QPointer<Button> clear;
    QPointer<Button> apply;

    // Built closed on `root` (the screen's outermost canvas), opening beside `anchor`.
    static TableFilter* Create(Canvas* root, Table* table, const QString& filterName, QWidget* anchor = nullptr,
                               Image* arrow = nullptr);
};
