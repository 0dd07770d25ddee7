#pragma once
// The list of people a pick popup acts on: one text row each, pooled from one opening to
// the next.
#include "ui/builder/List.h"

#include "engine/widgets/Label.h"

#include <QPointer>
#include <QStringList>

struct PickNameRow {
    QPointer<Label> name;
};

namespace Builder {
Item PickNames(ListRows<PickNameRow>& rows, const QString& name);
}

// Shows one row per name, as written, and hides the rows left over.
void FillPickNames(ListRows<PickNameRow>& rows, const QStringList& names);
