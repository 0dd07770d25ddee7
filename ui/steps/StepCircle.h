#pragma once
// One dot of a row of step or page dots: filled or empty with a real-time fade, clickable to
// jump to its step when a callback is given.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Event.h"
#include "engine/widgets/Graphic.h"

#include <QPointer>
#include <functional>

class StepCircle : public Behaviour {
    Q_OBJECT
public:
    QPointer<Graphic> _dot;
    QPointer<Graphic> _dotShadow;
    QPointer<Button> _button;
    int _index = 0;
    std::function<void(int)> _onClick;
    bool _isActive = false;

    void Init(int index, std::function<void(int)> onClick);
    void SetActive(bool isActive, float fadeDuration);

protected:
    void OnEnable() override;

private:
    Event<>::Id _clickListener = 0;
};
