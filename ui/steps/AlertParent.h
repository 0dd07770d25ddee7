#pragma once
// A badge that lights while any of its child badges is lit.
#include "engine/core/Behaviour.h"
#include "ui/steps/AlertChild.h"

#include <QPointer>
#include <vector>

class AlertParent : public Behaviour {
    Q_OBJECT
public:
    QPointer<QWidget> _icon;
    std::vector<QPointer<AlertChild>> _alertChildren;

    void Check();

protected:
    void Start() override;
};
