#pragma once
// The session picker's month calendar: day tiles carry the trainee's sessions (indexed by
// day once, so a month draws without going through every session), a click on a day of one
// session ticks it and writes its number into the picker's field, a day of several opens a
// small chooser of "S-" entries. The tick follows month changes through SelectedDate. The
// calendar only fills the field; loading is the picker's.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "records/SessionData.h"
#include "ui/calendars/CalendarV2.h"

#include <QDate>
#include <QHash>
#include <QPointer>
#include <optional>
#include <vector>

class IndividualStatsCalendarItem;

struct IndividualStatsCalendarView {
    QPointer<QWidget> root, grid;
    QPointer<Label> monthLabel;
    QPointer<Button> previousMonth, nextMonth;
    QPointer<QWidget> _selectSessionTooltip;  // the chooser of a day of several sessions
    QPointer<QWidget> chooserEntries;         // its column of entries
};

class IndividualStatsCalendar : public Behaviour {
    Q_OBJECT
public:
    explicit IndividualStatsCalendar(IndividualStatsCalendarView built);
    const IndividualStatsCalendarView view;

    QPointer<InputField> _input;
    QPointer<CalendarV2> Calendar;
    QPointer<IndividualStatsCalendarItem> _selectedItem;
    QDate SelectedDate;  // none ticked: invalid
    std::optional<SessionData> _selectedSession;
    QPointer<IndividualStatsCalendarItem> _tmpSelectedItem;
    std::vector<SessionData> _tmpSelectedSessions;
    std::vector<QPointer<Button>> chooserButtons;  // pooled entries, named "Item-" + number

    // The trainee's sessions, indexed by the day they ran on (the session's own clock).
    void SetSessions(const std::vector<SessionData>& sessions);
    std::vector<SessionData> SessionsOn(QDate day) const;
    static QDate RunDay(const SessionData& session);
    std::vector<IndividualStatsCalendarItem*> Tiles() const;

    void Select(IndividualStatsCalendarItem* item, QDate date, const std::optional<SessionData>& session);
    void ShowSessionSelect(IndividualStatsCalendarItem* item, const std::vector<SessionData>& sessions);
    void ClickSelectSession(Button* button);
    void UnselectDate();
    // Each showing closes the chooser.
    void HideChooser();

protected:
    void OnEnable() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MoveFocus(IndividualStatsCalendarItem* from, int days);
    QHash<QDate, std::vector<int>> _byDay;
    std::vector<SessionData> _sessions;
};
