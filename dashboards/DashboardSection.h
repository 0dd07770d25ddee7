#pragma once
// A titled white card of a dashboard with rows of "primary · secondary · value" text.
#include <QPointer>
#include <QWidget>

#include <memory>

#include "engine/widgets/Label.h"
#include "ui/builder/Surface.h"
class ListContainer;

class DashboardSection : public Surface {
public:
    struct Row {
        QString primary, secondary, value;
    };
    DashboardSection(const QString& title, QWidget* parent = nullptr);
    ~DashboardSection() override;
    void SetRows(const std::vector<Row>& rows, const QString& emptyText);
    int ShownRows() const;

private:
    static QWidget* MakeRow(QWidget* parent);
    QPointer<QWidget> _list;
    QPointer<Label> _empty;
    std::unique_ptr<ListContainer> _rows;
    int _shown = 0;
};
