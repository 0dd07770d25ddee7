#pragma once
// The picker above the individual session page: says which session is shown ("Showing last
// session (session # {0})" or "Showing session # {0}") and opens a panel with the latest
// session, a number field ("From 1 to {0}") with its choose button, and the session calendar.
// Only the choose button, Return in the field, the latest-session entry and the graph's page
// switch load a session; typing and the calendar only tick and fill.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "stats/individual/IndividualStatsCalendar.h"

#include <QColor>
#include <QPointer>

class IndividualStats;

struct SelectSessionView {
    QPointer<Button> _dropdown;
    QPointer<Label> _dropdownText;
    QPointer<Image> _dropdownArrow;
    QPointer<QWidget> _content, _contentShadow;
    QPointer<Button> latestEntry;
    QPointer<InputField> _chooseSessionInput;
    QPointer<Button> _chooseSessionButton;
    QPointer<Label> _chooseSessionText;
    IndividualStatsCalendarView calendar;
};

class SelectSession : public Behaviour {
    Q_OBJECT
public:
    explicit SelectSession(SelectSessionView built);
    const SelectSessionView view;

    QPointer<IndividualStats> _individualStats;
    QPointer<IndividualStatsCalendar> _individualStatsCalendar;
    QColor _normalColor, _highlightColor;
    bool _isShowingContent = false;
    int _selectedSession = 0;  // 0: the latest
    int _maxSession = 0;
    bool _hasLoadedOnce = false;
    QString _latestSessionPlaceholder;  // the number field's placeholder

    // The trainee's sessions: the bound and the calendar's days.
    void SetSessions(const std::vector<SessionData>& sessions);
    void OnLatestSelect();
    void OnDropdownClick();
    void OnInputSelect();
    void OnConfirmClick();
    void SelectSessionNumber(int sessionNumber);
    void CloseDropdown();

protected:
    void Start() override;

private:
    void PlaceContent();
    std::vector<SessionData> _sessions;
};
