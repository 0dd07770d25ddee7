#pragma once
// Runs a widget's animation once per frame on real (unscaled) time while it asks for more:
// the frame function gets the frame's real seconds and returns whether it needs another.
#include "engine/core/Behaviour.h"

#include <functional>

class FrameTicker : public Behaviour {
    Q_OBJECT
public:
    static FrameTicker* On(QObject* host, std::function<bool(double)> frame);
    void Wake() { _active = true; }
    bool IsActive() const { return _active; }

protected:
    void Update() override;
    bool WantsFrames() const override { return _active; }

private:
    std::function<bool(double)> _frame;
    bool _active = false;
};
