#pragma once
// The legend row under the baseline and improvement graphs: the users' mean, then the group's
// aggregate with its switch, each value shown through the same template.
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "ui/builder/Builder.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace CompareLegends {
struct Bindings {
    QPointer<Label>& users;
    QPointer<QWidget>& usersRow;  // hovering it highlights the users' line
    QPointer<Toggle>& groupToggle;
    QPointer<Label>& group;
    QPointer<QWidget>& groupRow;  // hovering it highlights the group's line
};

Builder::Row UsersAndGroup(const QString& valueTemplate, const Bindings& bind);
}
