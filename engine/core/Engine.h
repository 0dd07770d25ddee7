#pragma once
// Start-up and tear-down of the engine as a whole.
#include <memory>

class Clock;

namespace Engine {
// Connects the application's quit to the components' quit notice.
void Install();
// Destroys every scene and persistent object and ends every task. Call before the
// QApplication goes away.
void Shutdown();
// Tests: a clean engine on the given clock (a ManualClock to step by hand).
void ResetForTests(std::shared_ptr<Clock> clock);
}
