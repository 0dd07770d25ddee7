/*
 * Shows one day of the session calendar and reacts to the pointer. SetDate fetches the day's
 * sessions and restores the tick from the calendar's SelectedDate, and PointerEnter and
 * PointerExit swap the day's number for session details and back. The number, the single session's
 * label, the sessions icon and the checkmark take turns in the tile, so a method that shows one
 * has to hide what it replaces. SelectDate and UnselectDate change only the look; the selection
 * itself belongs to the calendar, which PointerClick calls.
 */
#include "stats/individual/IndividualStatsCalendarItem.h"

#include "engine/core/EngineObject.h"
#include "stats/individual/IndividualStatsCalendar.h"
#include "ui/calendars/CalendarSources.h"
#include "ui/calendars/CalendarV2.h"
#include "engine/widgets/Palette.h"
#include "ui/theme/SessionDetailStyles.h"

IndividualStatsCalendarItem::IndividualStatsCalendarItem(IndividualStatsCalendarItemView built) : view(std::move(built))
{
    _dateText = view._dateText;
    _hasSessionsDateTextColor = SessionDetailStyles::DayWithSessionsText();
    _noSessionBackgroundColor = SessionDetailStyles::DayNoSession();
    _normalBackgroundColor = SessionDetailStyles::DayNormal();
    _hoverBackgroundColor = SessionDetailStyles::DayHover();
    _selectedBackgroundColor = SessionDetailStyles::DaySelected();
    _todayBackgroundColor = SessionDetailStyles::DayToday();
}

// Remembers the colour as well as painting it, so that ShowTile can bring it back.
void IndividualStatsCalendarItem::SetBackgroundColor(const QColor& c)
{
    _backgroundColor = c;
    if (view._background) view._background->SetColor(c);
}

// Hiding paints the tile transparent instead of deactivating it, so the widget keeps its place in
// the grid.
void IndividualStatsCalendarItem::ShowTile(bool show)
{
    if (view._background) view._background->SetColor(show ? _backgroundColor : Palette::Transparent());
}

void IndividualStatsCalendarItem::SetDate(QDate date)
{
    // Comes first because SetBackground below compares Date with today.
    CalendarV2Item::SetDate(date);
    // A hover left over from the previous date would make PointerExit put a checkmark on the new
    // one.
    _isHoveringSelected = false;
    _icon = SessionsIcon::None;
    if (view._sessionsIcon) Engine::SetActive(view._sessionsIcon, false);
    if (view._onlySessionText) Engine::SetActive(view._onlySessionText, false);
    // Without a calendar the date counts as lying in its own month, so the tile is not blanked.
    const QDate month = _calendar ? _calendar->monthOffsetDateTime : date;
    // The year is compared too, since January of one year is not January of the next. Clearing the
    // sessions also makes the blank tile ignore clicks.
    if (date.month() != month.month() || date.year() != month.year()) {
        Sessions.clear();
        if (view._checkmark) Engine::SetActive(view._checkmark, false);
        SetBackgroundColor(_noSessionBackgroundColor);
        ShowTile(false);
        if (view._dateText) Engine::SetActive(view._dateText, false);
        return;
    }
    Sessions = _individualStatsCalendar ? _individualStatsCalendar->SessionsOn(date) : std::vector<SessionData>{};
    if (view._dateText) {
        view._dateText->SetColor(Sessions.empty() ? SessionDetailStyles::DayWithSessionsText().lighter(300)
                                                  : _hasSessionsDateTextColor);
        // The number appears only on days with sessions.
        Engine::SetActive(view._dateText, !Sessions.empty());
    }
    SetBackground();
    // The selection is kept as a date, not as a tile, so the tick returns when its month is drawn
    // again.
    if (_individualStatsCalendar && _individualStatsCalendar->SelectedDate == date) {
        SelectDate();
        SetBackgroundColor(_selectedBackgroundColor);
    } else {
        UnselectDate();
    }
}

// Today's colour takes precedence, whether or not the day has sessions.
void IndividualStatsCalendarItem::SetBackground()
{
    if (Date == CalendarDates::Today()) SetBackgroundColor(_todayBackgroundColor);
    else SetBackgroundColor(Sessions.empty() ? _noSessionBackgroundColor : _normalBackgroundColor);
}

void IndividualStatsCalendarItem::SelectDate()
{
    if (view._checkmark) Engine::SetActive(view._checkmark, true);
    if (view._dateText) Engine::SetActive(view._dateText, false);
    if (view._onlySessionText) Engine::SetActive(view._onlySessionText, false);
    SetBackgroundColor(_selectedBackgroundColor);
}

void IndividualStatsCalendarItem::UnselectDate()
{
    SetBackground();
    if (view._checkmark) Engine::SetActive(view._checkmark, false);
    if (view._dateText) Engine::SetActive(view._dateText, !Sessions.empty());
}

void IndividualStatsCalendarItem::PointerEnter()
{
    // Comes before the test for sessions. The flag records that the checkmark was lifted for the
    // hover, so that PointerExit puts it back.
    if (IsTicked()) {
        _isHoveringSelected = true;
        Engine::SetActive(view._checkmark, false);
    }
    if (Sessions.empty()) return;
    SetBackgroundColor(_hoverBackgroundColor);
    if (Sessions.size() == 1) {
        if (view._dateText) Engine::SetActive(view._dateText, false);
        if (view._onlySessionText) {
            // Stored numbers count from 0, so the trainee's first session reads S-1.
            view._onlySessionText->SetText(QStringLiteral("S-") + QString::number(Sessions.front().SessionNumber + 1));
            Engine::SetActive(view._onlySessionText, true);
        }
        return;
    }
    if (view._dateText) Engine::SetActive(view._dateText, false);
    const std::size_t n = Sessions.size();
    // Four is the last step: a day of five sessions also shows "4+".
    _icon = n == 2 ? SessionsIcon::Two : n == 3 ? SessionsIcon::Three : SessionsIcon::FourOrMore;
    if (view._sessionsIconText)
        view._sessionsIconText->SetText(n == 2 ? QStringLiteral("2") : n == 3 ? QStringLiteral("3") : QStringLiteral("4+"));
    if (view._sessionsIcon) Engine::SetActive(view._sessionsIcon, true);
}

void IndividualStatsCalendarItem::PointerExit()
{
    // The flag covers a day already ticked when the pointer came; IsTicked covers one ticked by a
    // click during the hover. Both end with the checkmark alone on the selected colour.
    if (_isHoveringSelected || IsTicked()) {
        if (view._dateText) Engine::SetActive(view._dateText, false);
        if (view._onlySessionText) Engine::SetActive(view._onlySessionText, false);
        if (view._sessionsIcon) Engine::SetActive(view._sessionsIcon, false);
        _icon = SessionsIcon::None;
        if (view._checkmark) Engine::SetActive(view._checkmark, true);
        SetBackgroundColor(_selectedBackgroundColor);
        _isHoveringSelected = false;
        return;
    }
    if (Sessions.empty()) return;
    // For an unticked day the hover look is undone: the resting colour and the number return, and
    // the session label or icon goes.
    SetBackground();
    if (Sessions.size() > 1) {
        if (view._sessionsIcon) Engine::SetActive(view._sessionsIcon, false);
        _icon = SessionsIcon::None;
        // The day's number comes back with the icon gone.
        if (view._dateText) Engine::SetActive(view._dateText, true);
    } else {
        if (view._dateText) Engine::SetActive(view._dateText, true);
        if (view._onlySessionText) Engine::SetActive(view._onlySessionText, false);
    }
}

void IndividualStatsCalendarItem::PointerClick()
{
    if (!_individualStatsCalendar || Sessions.empty()) return;
    if (Sessions.size() == 1) {
        const SessionData session = Sessions.front();
        // Select has to run before the tick is set: it unticks the former tile, which may be this
        // very one, and would otherwise remove the new tick.
        _individualStatsCalendar->Select(this, Date, session);
        SelectDate();
        return;
    }
    // With several sessions nothing is ticked yet; that waits for an entry to be picked in the
    // chooser.
    _individualStatsCalendar->ShowSessionSelect(this, Sessions);
}
