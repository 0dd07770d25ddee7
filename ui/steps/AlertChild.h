#pragma once
// A notification badge on one item, optionally with a count (capped at _countCap).
#include "engine/core/Behaviour.h"
#include "engine/widgets/Label.h"

#include <QPointer>
#include <functional>
#include <vector>

class AlertChild : public Behaviour {
    Q_OBJECT
public:
    QPointer<QWidget> _icon;
    QPointer<Label> _count;
    std::vector<QPointer<QWidget>> _extraObjects;
    bool IsActive = false;
    std::function<void()> _onStateChange;
    int _countCap = 999;

    void Init(std::function<void()> onStateChange) { _onStateChange = std::move(onStateChange); }
    void SetState(bool isActive);
    void SetCount(int count);

private:
    void Apply(bool showCount);
};
