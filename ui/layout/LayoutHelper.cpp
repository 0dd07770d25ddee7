/*
 * Rebuilds directly or through a task that waits first.
 */
#include "ui/layout/LayoutHelper.h"

#include "engine/widgets/LayoutUtility.h"

#include <QWidget>

void LayoutHelper::Start() { StartTask(AfterAFrame(false)); }

Task LayoutHelper::AfterAFrame(bool always)
{
    co_await WaitSeconds(0);
    // RefreshOnStart is read after the wait, so it can still be set once the task has started.
    if (always || RefreshOnStart) RefreshLayout();
}

void LayoutHelper::RefreshLayout()
{
    ++_refreshes;
    if (auto* w = qobject_cast<QWidget*>(Host())) LayoutUtility::ForceRebuildLayoutImmediate(w);
}

void LayoutHelper::RefreshLayoutNextFrame()
{
    // Only the delayed rebuild needs an active helper.
    if (IsActiveAndEnabled()) StartTask(AfterAFrame(true));
}

void LayoutHelper::RefreshLayoutBoth()
{
    RefreshLayout();
    RefreshLayoutNextFrame();
}
