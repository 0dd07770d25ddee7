#pragma once
// A leaderboard period tab: the strip's text colours, an outline while selected and a two-colour
// gradient that changes with the selection.
#include "ui/tabs/TabActionItem.h"
#include "ui/theme/HomeWidgetPalette.h"

#include <QColor>
#include <QPointer>

class UIGradient;

class TabActionItemLeaderboardPeriod : public TabActionItem {
public:
    QPointer<QWidget> _outline;
    QPointer<UIGradient> _gradient;
    QColor _selectedTopColor = HomeWidgetPalette::PeriodSelectedTop();
    QColor _selectedBottomColor = HomeWidgetPalette::PeriodSelectedBottom();
    QColor _topColor = HomeWidgetPalette::PeriodTop();
    QColor _bottomColor = HomeWidgetPalette::PeriodBottom();

    void ApplyActiveStyling() override;
    void ApplyInactiveStyling() override;

private:
    void Paint(bool selected);
};
