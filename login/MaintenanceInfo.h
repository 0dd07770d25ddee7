#pragma once
// The maintenance banner of the login scene: once per visit, after the remote configuration
// has arrived, fetches "maintenance.txt" from the content host and shows a text that is not
// empty.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/widgets/Label.h"

#include <QPointer>
#include <QWidget>

class MaintenanceInfo : public Behaviour {
    Q_OBJECT
public:
    QPointer<QWidget> Wrapper;
    QPointer<Label> Text;

protected:
    void Start() override;

private:
    Task Fetch();
};
