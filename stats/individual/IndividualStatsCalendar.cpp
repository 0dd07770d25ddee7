/*
 * Keeps the trainee's sessions grouped by day, together with the one selected day, on behalf of
 * the month's tiles. SetSessions builds the index and redraws; a tile given a date then asks
 * SessionsOn for its sessions and compares the date with SelectedDate. A click comes back through
 * Select for a single session, or through ShowSessionSelect and then ClickSelectSession for
 * several, and both ways write the number into the input field. _selectedItem, SelectedDate and
 * _selectedSession describe one selection and have to change together.
 */
#include "stats/individual/IndividualStatsCalendar.h"

#include "engine/core/EngineObject.h"
#include "stats/individual/IndividualStatsCalendarItem.h"
#include "stats/session/StatsDate.h"

#include <QKeyEvent>
#include <QLayout>
#include <algorithm>

IndividualStatsCalendar::IndividualStatsCalendar(IndividualStatsCalendarView built) : view(std::move(built)) {}

// Returns an invalid date when the session's own clock cannot be worked out.
QDate IndividualStatsCalendar::RunDay(const SessionData& session)
{
    // The day of the session's own clock, as its tooltip and the session page show it.
    const std::optional<QDateTime> clock = StatsDate::OwnClock(session.dDateRun, session.sDateRunUTCOffset);
    return clock ? clock->date() : QDate();
}

void IndividualStatsCalendar::SetSessions(const std::vector<SessionData>& sessions)
{
    // _byDay holds positions in _sessions, not copies, so the two must be replaced together.
    _sessions = sessions;
    _byDay.clear();
    _byDay.reserve(int(sessions.size()));
    for (int i = 0; i < int(sessions.size()); ++i) {
        const QDate day = RunDay(sessions[std::size_t(i)]);
        // A session without a valid day stays in the list but appears on no tile.
        if (day.isValid()) _byDay[day].push_back(i);
    }
    // Until the calendar has a month there is no grid to redraw; the first drawing reads the new
    // index anyway.
    if (Calendar && Calendar->monthOffsetDateTime.isValid()) Calendar->DrawGrid();
}

// Returns copies in the order the sessions were given, so the result outlives a later SetSessions.
// A day without sessions gives an empty list.
std::vector<SessionData> IndividualStatsCalendar::SessionsOn(QDate day) const
{
    std::vector<SessionData> out;
    const auto at = _byDay.constFind(day);
    if (at == _byDay.cend()) return out;
    out.reserve(at->size());
    for (int i : *at) out.push_back(_sessions[std::size_t(i)]);
    return out;
}

std::vector<IndividualStatsCalendarItem*> IndividualStatsCalendar::Tiles() const
{
    std::vector<IndividualStatsCalendarItem*> out;
    if (!Calendar) return out;
    // The cast drops null entries as well as items of another kind, so callers get usable tiles
    // only.
    for (const QPointer<CalendarV2Item>& item : Calendar->ItemList)
        if (auto* tile = dynamic_cast<IndividualStatsCalendarItem*>(item.data())) out.push_back(tile);
    return out;
}

void IndividualStatsCalendar::OnEnable() { HideChooser(); }

void IndividualStatsCalendar::HideChooser()
{
    if (view._selectSessionTooltip) Engine::SetActive(view._selectSessionTooltip, false);
}

// Moves the selection and removes the old tick; ticking the new tile is left to the caller,
// PointerClick.
void IndividualStatsCalendar::Select(IndividualStatsCalendarItem* item, QDate date,
                                     const std::optional<SessionData>& session)
{
    // The tile pointer turns null when its widget is destroyed, while the session is a copy and
    // remains. The tile now showing that session's day is looked up so that its tick can be
    // removed.
    if (!_selectedItem && _selectedSession) {
        const QDate day = RunDay(*_selectedSession);
        for (IndividualStatsCalendarItem* tile : Tiles())
            if (tile->Date == day) {
                _selectedItem = tile;
                break;
            }
    }
    if (_selectedItem) {
        if (item)
            for (IndividualStatsCalendarItem* tile : Tiles())
                if (tile->Date.month() != item->Date.month()) tile->UnselectDate();
        _selectedItem->UnselectDate();
    }
    _selectedItem = item;
    SelectedDate = date;
    _selectedSession = session;
    // Stored numbers count from 0, so session 6 is written as 7. Without a session the field keeps
    // its text.
    if (_input && session) _input->SetText(QString::number(session->SessionNumber + 1));
}

void IndividualStatsCalendar::ShowSessionSelect(IndividualStatsCalendarItem* item,
                                                const std::vector<SessionData>& sessions)
{
    QWidget* chooser = view._selectSessionTooltip;
    QWidget* entries = view.chooserEntries;
    if (!chooser || !entries || !item) return;
    // The tile and its sessions are remembered because the choice arrives later, through
    // ClickSelectSession.
    _tmpSelectedItem = item;
    _tmpSelectedSessions = sessions;
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        if (i >= chooserButtons.size()) {
            auto* entry = new Button(QString(), entries);
            entry->SetStyle(ButtonStyles::Ghost());
            if (entries->layout()) entries->layout()->addWidget(entry);
            // The listener captures the button, not a session: buttons are reused, and the number
            // of the current opening is read from the object name set below.
            entry->onClick.AddListener(this, [this, entry] { ClickSelectSession(entry); });
            chooserButtons.emplace_back(entry);
        }
        Button* entry = chooserButtons[i];
        const QString number = QString::number(sessions[i].SessionNumber + 1);
        entry->setObjectName(QStringLiteral("Item-") + number);
        entry->SetText(QStringLiteral("S-") + number);
        Engine::SetActive(entry, true);
    }
    for (std::size_t i = sessions.size(); i < chooserButtons.size(); ++i)
        if (chooserButtons[i]) Engine::SetActive(chooserButtons[i], false);
    Engine::SetActive(chooser, true);
    // The size has to be settled after the entries are shown or hidden and before the placing,
    // which uses width and height.
    chooser->adjustSize();
    if (QWidget* layer = chooser->parentWidget()) {
        // Opens at the lower left corner of the tile, pushed back inside the parent: at x 250 in a
        // parent 300 wide, a chooser 120 wide moves to 180. The inner max keeps the upper limit
        // from falling below 0, which std::clamp does not allow.
        const QPoint at = item->view._background ? item->view._background->mapTo(layer, QPoint(0, item->view._background->height()))
                                                 : QPoint();
        chooser->move(std::clamp(at.x(), 0, std::max(0, layer->width() - chooser->width())),
                      std::clamp(at.y(), 0, std::max(0, layer->height() - chooser->height())));
    }
    chooser->raise();
    if (!chooserButtons.empty() && chooserButtons.front()) chooserButtons.front()->setFocus();
}

void IndividualStatsCalendar::ClickSelectSession(Button* button)
{
    bool ok = false;
    const QString name = button ? button->objectName() : QString();
    // The number follows the five characters of the prefix: "Item-7" gives 7. A name that does not
    // parse leaves the selection alone, and the chooser still closes.
    const int number = name.startsWith(QLatin1String("Item-")) ? name.mid(5).toInt(&ok) : 0;
    if (ok) {
        // The old tile is unticked before the new one is ticked. They can be the same tile, when
        // another session of the same day is picked, and the reverse order would remove the fresh
        // tick.
        if (_selectedItem) _selectedItem->UnselectDate();
        if (_input) _input->SetText(QString::number(number));
        _selectedItem = _tmpSelectedItem;
        SelectedDate = _selectedItem ? _selectedItem->Date : QDate();
        _selectedSession.reset();
        for (const SessionData& s : _tmpSelectedSessions)
            if (s.SessionNumber + 1 == number) _selectedSession = s;
        if (_selectedItem) _selectedItem->SelectDate();
    }
    HideChooser();
}

// Clears tile, session and date together; the input field keeps its text.
void IndividualStatsCalendar::UnselectDate()
{
    if (!_selectedItem) return;
    _selectedItem->UnselectDate();
    _selectedItem = nullptr;
    _selectedSession.reset();
    SelectedDate = QDate();
}

// The focus moves only if a tile shows the target day and that day lies in the month on display.
// Up from the 3rd leads into the previous month, so the focus stays.
void IndividualStatsCalendar::MoveFocus(IndividualStatsCalendarItem* from, int days)
{
    if (!from) return;
    const QDate to = from->Date.addDays(days);
    for (IndividualStatsCalendarItem* tile : Tiles())
        if (tile->Date == to && tile->view._background) {
            if (!Calendar || to.month() != Calendar->monthOffsetDateTime.month()) return;  // stays in the month shown
            tile->view._background->setFocus(Qt::TabFocusReason);
            return;
        }
}

// Keys on a day tile: the arrows move between the days of the month, Return and Space press it;
// the focus shows as the pointer's look.
bool IndividualStatsCalendar::eventFilter(QObject* watched, QEvent* event)
{
    IndividualStatsCalendarItem* tile = nullptr;
    for (IndividualStatsCalendarItem* t : Tiles())
        if (t->view._background == watched) tile = t;
    if (!tile) return false;
    switch (event->type()) {
    // Focus events are passed on with false, so the widget still handles them itself.
    case QEvent::FocusIn: tile->PointerEnter(); return false;
    case QEvent::FocusOut: tile->PointerExit(); return false;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left) MoveFocus(tile, -1);
        else if (key == Qt::Key_Right) MoveFocus(tile, 1);
        else if (key == Qt::Key_Up) MoveFocus(tile, -7);
        else if (key == Qt::Key_Down) MoveFocus(tile, 7);
        else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) tile->PointerClick();
        else return false;
        // A handled key is consumed here, so it does not reach the tile's widget as well.
        return true;
    }
    default: return false;
    }
}
