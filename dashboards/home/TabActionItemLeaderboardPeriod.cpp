/*
 * Both styling calls end in Paint, which sets the text colour, outline and gradient for one state.
 * Without a manager nothing changes; a missing text, outline or gradient skips only its own part.
 */
#include "dashboards/home/TabActionItemLeaderboardPeriod.h"

#include "ui/tabs/TabActionManager.h"
#include "ui/visuals/UIGradient.h"

void TabActionItemLeaderboardPeriod::Paint(bool selected)
{
    if (!TabActionManager) return;
    if (_text) _text->SetColor(selected ? TabActionManager->TextColorSelect : TabActionManager->TextColorDeselect);
    if (_outline) _outline->setVisible(selected);
    if (!_gradient) return;
    _gradient->Color1 = selected ? _selectedTopColor : _topColor;
    _gradient->Color2 = selected ? _selectedBottomColor : _bottomColor;
    _gradient->Apply();
}

void TabActionItemLeaderboardPeriod::ApplyActiveStyling() { Paint(true); }

void TabActionItemLeaderboardPeriod::ApplyInactiveStyling() { Paint(false); }
