#pragma once
// Delayed actions as tasks, started by the caller on a long-lived component:
//   owner->StartTask(TaskUtils::DelaySeconds([] { ... }, 1.0));
#include "engine/core/Task.h"

#include <functional>

namespace TaskUtils {
// Waits delay seconds of game time (frozen while the time scale is 0), then runs action once.
Task DelaySeconds(std::function<void()> action, double delay);
// Runs action at once and ends one frame later.
Task Do(std::function<void()> action);
}
