#pragma once
// Fetches a table's current page again each time the object carrying it is shown (a section
// chosen, the members page opened), so what shows is never older than the last showing.
#include "core/tables/Table.h"
#include "engine/core/Behaviour.h"

#include <QPointer>

class RefreshTableOnEnable : public Behaviour {
    Q_OBJECT
public:
    QPointer<::Table> Table;

protected:
    void OnEnable() override
    {
        if (Table) Table->FetchItems();
    }
};
