#pragma once
// A day tile of the session calendar: the days of the shown month carry the trainee's
// sessions run on them; a day with sessions shows its number, today and the ticked day have
// their own backgrounds, and the pointer over a day shows "S-" and the session's number, or
// the two, three or four-or-more sessions icon. A click ticks a day of one session, or opens
// the chooser of a day of several.
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "records/SessionData.h"
#include "ui/calendars/CalendarV2Item.h"

#include <QColor>
#include <QPointer>
#include <vector>

class IndividualStatsCalendar;

struct IndividualStatsCalendarItemView {
    QPointer<Image> _background, _checkmark, _sessionsIcon;
    QPointer<Label> _dateText, _onlySessionText;
    QPointer<Label> _sessionsIconText;  // the icon's "2", "3" or "4+"
};

class IndividualStatsCalendarItem : public CalendarV2Item {
public:
    explicit IndividualStatsCalendarItem(IndividualStatsCalendarItemView built);
    const IndividualStatsCalendarItemView view;

    QPointer<IndividualStatsCalendar> _individualStatsCalendar;
    QColor _hasSessionsDateTextColor, _noSessionBackgroundColor, _normalBackgroundColor, _hoverBackgroundColor,
        _selectedBackgroundColor, _todayBackgroundColor;
    std::vector<SessionData> Sessions;
    bool _isHoveringSelected = false;

    // The icon shown for a day of `count` sessions (2, 3, 4 or more).
    enum class SessionsIcon { None, Two, Three, FourOrMore };
    SessionsIcon ShownIcon() const { return _icon; }

    void SetDate(QDate date) override;
    void SelectDate();
    void UnselectDate();
    void SetBackground();
    void ShowTile(bool show);
    void PointerEnter();
    void PointerExit();
    void PointerClick();
    bool IsTicked() const { return view._checkmark && !view._checkmark->isHidden(); }
    QColor BackgroundColor() const { return _backgroundColor; }

private:
    void SetBackgroundColor(const QColor& c);
    SessionsIcon _icon = SessionsIcon::None;
    QColor _backgroundColor;
};
