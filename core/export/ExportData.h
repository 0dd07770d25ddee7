#pragma once
// The export button: gathers the selection of a member table (or, on a trainee's own page,
// that trainee) and opens the export popup with it.
#include "core/tables/Table.h"
#include "engine/core/Behaviour.h"

#include <QPointer>
#include <QStringList>

class DataManager;
class PopupExportData;

class ExportData : public Behaviour {
    Q_OBJECT
public:
    QPointer<::Table> Table;  // none on a trainee's page
    QPointer<::PopupExportData> PopupExportData;
    QPointer<DataManager> dataManager;

    // What Submit hands to the popup (also for tests).
    struct Request {
        QString title;
        QString tableType;
        QStringList names;
        QStringList instances;
        QString sortBy;
        bool areAllSelected = false;
        QString allSelectedFilter;
    };
    Request Gather();
    void Submit();
};
