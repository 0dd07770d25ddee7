/*
 * Sets the minimum height at start and again when the canvas size changes, then has the helpers
 * rebuild their layouts.
 */
#include "ui/layout/LayoutElementScreenAdapter.h"

void LayoutElementScreenAdapter::Start()
{
    if (!layoutElement) layoutElement = qobject_cast<QWidget*>(Host());
    if (canvas) res = canvas->size();
    UpdateLayoutElementSize();
}

void LayoutElementScreenAdapter::Update()
{
    if (!canvas || canvas->size() == res) return;
    res = canvas->size();
    UpdateLayoutElementSize();
}

void LayoutElementScreenAdapter::UpdateLayoutElementSize()
{
    if (!canvas || !layoutElement) return;
    const int height = canvas->height();
    // With MaxSize 600 and margins 20 and 30, a canvas 500 high gives 450 and one 700 high gives
    // 600.
    const int fitted = height < MaxSize + TopMargin + BottomMargin ? height - TopMargin - BottomMargin : MaxSize;
    layoutElement->setMinimumHeight(std::max(0, fitted));
    for (const auto& helper : layoutHelper)
        if (helper) helper->RefreshLayoutBoth();
}
