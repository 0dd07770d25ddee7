#pragma once
// The rows of a table that a write acts on: the ticked ids; with select-all, the ids left
// unticked and the table's filter pairs ("&Groups=g1"), which the service applies itself.
#include <QString>
#include <QStringList>

struct Selection {
    QStringList items;
    bool areAllSelected = false;
    QString allSelectedFilter;
};
