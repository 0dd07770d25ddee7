#pragma once
// Runs a runner call as a child task and records that it ended, however it ended, so that a
// waiter can tell a reply that never reached its callback (a body that does not parse, a
// reply dropped after a sign-out) from one still on its way.
#include "engine/core/Task.h"

#include <memory>

class TrackedCall {
public:
    struct Outcome {
        bool finished = false;   // the call has ended (also when its task was stopped)
        bool errored = false;    // set by the caller's error callback
        bool delivered = false;  // set by the caller's reply callback
    };
    static Task Run(Task call, std::shared_ptr<Outcome> outcome);
};
