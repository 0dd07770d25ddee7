/*
 * Turns the user's choice of session into one load through _individualStats and keeps the picker's
 * texts in step with it. Two paths load: OnLatestSelect and SelectSessionNumber, the latter also
 * reached from OnConfirmClick. Both set _selectedSession before they end in CloseDropdown, which
 * redraws the closed picker from that field. SetSessions has to run before either, because
 * _maxSession is 0 until then. Numbers here count from 1, while SessionData::SessionNumber is one
 * lower.
 */
#include "stats/individual/SelectSession.h"

#include "engine/core/EngineObject.h"
#include "stats/individual/IndividualStats.h"
#include "stats/individual/IndividualStatsCalendarItem.h"
#include "ui/theme/Metrics.h"

#include <QLineEdit>
#include <algorithm>

namespace {
// Blanks around the number are accepted; empty text, letters or a value too large for an int give
// nullopt, so callers can tell "no number" from 0.
std::optional<int> WholeNumber(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}
}

SelectSession::SelectSession(SelectSessionView built) : view(std::move(built))
{
    if (view._dropdown) view._dropdown->onClick.AddListener(this, [this] { OnDropdownClick(); });
    if (view._chooseSessionButton) view._chooseSessionButton->onClick.AddListener(this, [this] { OnConfirmClick(); });
    if (view.latestEntry) view.latestEntry->onClick.AddListener(this, [this] { OnLatestSelect(); });
    if (InputField* field = view._chooseSessionInput) {
        field->onSelect.AddListener(this, [this](const QString&) { OnInputSelect(); });
        field->onValueChanged.AddListener(this, [this](const QString&) { OnInputSelect(); });
        // Return loads; leaving the field does not.
        if (auto* line = field->findChild<QLineEdit*>())
            connect(line, &QLineEdit::returnPressed, this, [this] { OnConfirmClick(); });
    }
}

void SelectSession::SetSessions(const std::vector<SessionData>& sessions)
{
    _sessions = sessions;
    // Taken from the last element, not searched for, so the list must be in ascending order. A
    // last SessionNumber of 29 gives 30; an empty list gives 0.
    _maxSession = sessions.empty() ? 0 : sessions.back().SessionNumber + 1;
    _latestSessionPlaceholder = QStringLiteral("From 1 to %1").arg(_maxSession);
    if (view._chooseSessionInput) view._chooseSessionInput->SetPlaceholder(_latestSessionPlaceholder);
    if (_individualStatsCalendar) _individualStatsCalendar->SetSessions(sessions);
    // Closing also rewrites the texts, which puts the new _maxSession into the "last session"
    // line.
    CloseDropdown();
}

void SelectSession::Start()
{
    // A session chosen through SelectSessionNumber before the start has set the flag already and
    // must not be replaced by the latest one.
    if (_hasLoadedOnce) return;
    OnLatestSelect();
    _hasLoadedOnce = true;
}

void SelectSession::OnLatestSelect()
{
    if (_individualStatsCalendar) _individualStatsCalendar->UnselectDate();
    // 0 stands for "the latest" and not for a number, so CloseDropdown picks the "last session"
    // wording even though _maxSession is what gets loaded.
    _selectedSession = 0;
    if (_individualStats) _individualStats->GetSessionStats(_maxSession);
    CloseDropdown();
}

void SelectSession::SelectSessionNumber(int sessionNumber)
{
    _hasLoadedOnce = true;
    // Out-of-range numbers load the nearest session: with 30 sessions, 45 becomes 30 and 0 becomes
    // 1. The lower bound drops to 0 when there are no sessions, because std::clamp needs its
    // bounds in order.
    const int n = std::clamp(sessionNumber, std::min(1, _maxSession), _maxSession);
    _selectedSession = n;
    if (_individualStats) _individualStats->GetSessionStats(n);
    CloseDropdown();
}

void SelectSession::OnDropdownClick()
{
    if (_isShowingContent) {
        CloseDropdown();
        return;
    }
    _isShowingContent = true;
    if (view._content) {
        // Placed while still hidden, so the panel does not appear at its old position first.
        PlaceContent();
        Engine::SetActive(view._content, true);
        view._content->raise();
    }
    if (view._dropdownArrow) view._dropdownArrow->SetRotation(180);
    if (view._contentShadow) Engine::SetActive(view._contentShadow, true);
    if (InputField* field = view._chooseSessionInput) {
        field->ActivateInputField();
        // The number shown is replaced by what is typed, not added to.
        if (auto* line = field->findChild<QLineEdit*>()) line->selectAll();
    }
}

// Safe to call when already closed, and used as the general refresh. A number typed but not
// confirmed is dropped, since the field is rewritten from _selectedSession.
void SelectSession::CloseDropdown()
{
    _isShowingContent = false;
    if (_selectedSession != 0) {
        // Set without notifying, because a change signal would run OnInputSelect and tick the
        // calendar again.
        if (view._chooseSessionInput) view._chooseSessionInput->SetTextWithoutNotify(QString::number(_selectedSession));
        if (view._chooseSessionText) view._chooseSessionText->SetColor(_highlightColor);
        if (view._chooseSessionButton) view._chooseSessionButton->SetInteractable(true);
        if (view._dropdownText) view._dropdownText->SetText(QStringLiteral("Showing session # %1").arg(_selectedSession));
    } else {
        if (view._chooseSessionInput) view._chooseSessionInput->SetTextWithoutNotify(QString());
        if (view._chooseSessionText) view._chooseSessionText->SetColor(_normalColor);
        if (view._chooseSessionButton) view._chooseSessionButton->SetInteractable(false);
        if (view._dropdownText)
            view._dropdownText->SetText(QStringLiteral("Showing last session (session # %1)").arg(_maxSession));
    }
    if (view._dropdownArrow) view._dropdownArrow->SetRotation(0);
    if (view._content) Engine::SetActive(view._content, false);
    if (view._contentShadow) Engine::SetActive(view._contentShadow, false);
}

void SelectSession::OnInputSelect()
{
    // Enabled even for empty or unreadable text; OnConfirmClick does nothing in that case.
    if (view._chooseSessionButton) view._chooseSessionButton->SetInteractable(true);
    const std::optional<int> v = view._chooseSessionInput ? WholeNumber(view._chooseSessionInput->Text()) : std::nullopt;
    if (!v || !_individualStatsCalendar) return;
    for (const SessionData& session : _sessions) {
        // The typed number is one higher than the stored one: 5 matches SessionNumber 4. A number
        // without a session leaves the calendar as it was.
        if (session.SessionNumber + 1 != *v) continue;
        const QDate day = IndividualStatsCalendar::RunDay(session);
        // Stays null when none of the calendar's current tiles has that day; Select still receives
        // the day and the session.
        IndividualStatsCalendarItem* tile = nullptr;
        for (IndividualStatsCalendarItem* t : _individualStatsCalendar->Tiles())
            if (t->Date == day) {
                tile = t;
                break;
            }
        // The field already says the number: the calendar only ticks.
        QPointer<InputField> input = _individualStatsCalendar->_input;
        // Detached only for the duration of Select and put back right after, so later picks in the
        // calendar reach the field again.
        _individualStatsCalendar->_input = nullptr;
        _individualStatsCalendar->Select(tile, day, session);
        _individualStatsCalendar->_input = input;
        if (tile) tile->SelectDate();
        return;
    }
}

void SelectSession::OnConfirmClick()
{
    const std::optional<int> v = view._chooseSessionInput ? WholeNumber(view._chooseSessionInput->Text()) : std::nullopt;
    if (v) SelectSessionNumber(*v);
}

void SelectSession::PlaceContent()
{
    QWidget* panel = view._content;
    QWidget* layer = panel ? panel->parentWidget() : nullptr;
    if (!layer || !view._dropdown) return;
    // The size has to be settled before the clamping below, which subtracts it from the layer's
    // size.
    panel->adjustSize();
    const QPoint below = view._dropdown->mapTo(layer, QPoint(0, view._dropdown->height() + Space::XS));
    // Keeps the panel inside its parent: in a layer 800 wide, a panel 300 wide wanted at 600 lands
    // at 500. A panel larger than the layer starts at 0, where std::max keeps the clamp's bounds
    // in order.
    panel->move(std::clamp(below.x(), 0, std::max(0, layer->width() - panel->width())),
                std::clamp(below.y(), 0, std::max(0, layer->height() - panel->height())));
}
