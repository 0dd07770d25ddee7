/*
 * Wraps plain callbacks in coroutines; an empty action still takes its wait.
 */
#include "core/TaskUtils.h"

Task TaskUtils::DelaySeconds(std::function<void()> action, double delay)
{
    co_await WaitSeconds(delay);
    if (action) action();
}

Task TaskUtils::Do(std::function<void()> action)
{
    if (action) action();
    co_await NextFrame();
}
