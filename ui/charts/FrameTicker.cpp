/*
 * While awake, passes each frame's unscaled seconds to the host's function, whose answer alone
 * decides whether the ticker stays active.
 */
#include "ui/charts/FrameTicker.h"

#include "engine/core/EngineObject.h"
#include "engine/core/Time.h"

FrameTicker* FrameTicker::On(QObject* host, std::function<bool(double)> frame)
{
    auto* ticker = Engine::AddComponent<FrameTicker>(host);
    ticker->_frame = std::move(frame);
    return ticker;
}

void FrameTicker::Update()
{
    if (_active && _frame) _active = _frame(Time::UnscaledDeltaTime());
}
