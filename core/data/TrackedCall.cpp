/*
 * Awaits the call while a guard in the coroutine's frame sets finished on any exit.
 */
#include "core/data/TrackedCall.h"

namespace {
struct MarkFinished {
    std::shared_ptr<TrackedCall::Outcome> outcome;
    ~MarkFinished() { outcome->finished = true; }
};
}

Task TrackedCall::Run(Task call, std::shared_ptr<Outcome> outcome)
{
    MarkFinished mark{std::move(outcome)};
    co_await call;
}
