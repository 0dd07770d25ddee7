#pragma once
// The Progress card: the trainee's session graph with its period, program and question
// dropdowns (a custom period picked on two month grids), the speed-line switch, the highlight chooser, the scrollbar, the hover tooltip
// with the session's answers and the fixed tooltips of one or two sessions. It reads the
// trainee's sessions and questionnaire results through SessionGraphStorePort.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Toggle.h"
#include "records/StatsRecords.h"
#include "stats/session/PopulateGraphSession.h"
#include "stats/session/SessionTooltipView.h"
#include "ui/calendars/RangePicker.h"

#include <QPointer>
#include <functional>
#include <vector>

class DashLine;
class DropdownCalendarManager;
class GraphBlocker;
class GraphTooltipBgBlocker;
class SessionGraphCard;
class SwitchPageAndLoadStats;
class TabSelector;

struct SessionGraphCardView {
    QPointer<QWidget> root, plot, highlightPanel;
    PopulateGraphSessionView graph;
    QPointer<Dropdown> period, questions;
    QPointer<Toggle> speedToggle, highlightToggle;
    QPointer<Label> highlightCaption;
    SessionTooltipView::Questionnaire hover;
    PointTooltipSessionView fixed1, fixed2a, fixed2b;
    QPointer<::DashLine> dashLine;
    // The custom period's picker, floating like the hover tooltip.
    RangePickerView customPeriod;

    static constexpr int AnswerLines = 4;
    // Builds the card as the whole content of host and attaches its controller. The hover
    // tooltip floats on popupLayer (the scene's view) so that it is never cut at the card's
    // edge; without one it stays on the card.
    static SessionGraphCard* Create(QWidget* host, QWidget* popupLayer = nullptr);
};

class SessionGraphCard : public Behaviour {
    Q_OBJECT
public:
    explicit SessionGraphCard(SessionGraphCardView built);
    const SessionGraphCardView view;

    QPointer<PopulateGraphSession> graph;
    QPointer<PointTooltipSessionQuestionnaire> tooltip;
    QPointer<PointTooltipSession> tooltip1, tooltip2a, tooltip2b;
    QPointer<GraphBlocker> blocker;
    QPointer<GraphTooltipBgBlocker> tooltipEvents;
    QPointer<DropdownCalendarManager> periods;
    QPointer<SwitchPageAndLoadStats> pageSwitch;
    // The questions offered, option i + 1 standing for entry i.
    std::vector<EADResultQuestion> _questions;

    // Reads the sessions and results again and draws them.
    void Load();
    void OnProgramChosen(int index);
    void OnQuestionChosen(int index);
    // The dashboard's pages: the tooltip's button and a click on a point then open the
    // session's page. Without them the button is not offered.
    void SetPages(TabSelector* pages);

protected:
    void Start() override;
    // The hover tooltip floats outside the card: it goes with the card.
    void OnDestroy() override;

private:
    void FillQuestions();
    void PlaceFixedTooltips();
    void PlaceCustomPeriod();
    Task LoadNextFrame();
};
