#pragma once
// A titled white card of a dashboard with rows of "primary · secondary · value" text.
#include "engine/widgets/Label.h"
#include "ui/builder/List.h"
#include "ui/builder/Surface.h"

#include <QPointer>
#include <QWidget>

class DashboardSection : public Surface {
public:
    struct Row {
        QString primary, secondary, value;
    };
    // One shown row.
    struct RowView {
        QPointer<Label> primary, secondary, value;
    };
    DashboardSection(const QString& title, QWidget* parent = nullptr);
    void SetRows(const std::vector<Row>& rows, const QString& emptyText);
    int ShownRows() const;

private:
    ListRows<RowView> _rows;
    QPointer<Label> _empty;
};
