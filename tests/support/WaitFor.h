#pragma once
// Runs the event loop until `condition` holds or the deadline passes; returns the condition.
// Waits on events (a short repeating timer guarantees a wake-up), never sleeps.
#include <functional>

bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000);
