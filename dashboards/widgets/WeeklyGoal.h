#pragma once
// The weekly goal card: the choice of sessions a week (Determined 10, Steady 6, Casual 3), the
// week's progress and the streak of weeks with the goal met. Only the goal is written to the
// service; the local record's goal and streak follow at once and go back when the service
// refuses it.
#include "dashboards/widgets/WeeklyGoalOption.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/widgets/Toggle.h"

#include <QPointer>
#include <QStringList>

struct WeeklyGoalView {
    QPointer<Toggle> _toggle;
    QPointer<QWidget> _initialToggleArea, _initialGoalHeader, _mainToggleArea, _mainGoalHeader, _optionsPanel;
    QPointer<Image> _toggleArrow;
    QPointer<WeeklyGoalOption> _optionDetermined, _optionSteady, _optionCasual;
    QPointer<Image> _progressHeaderIcon, _progressMeter;
    QPointer<Label> _progressHeaderText, _progressMeterText, _progressDescription;
    QPointer<Label> _streakHeaderText, _streakText, _streakDescription;
    QPointer<Label> _errorText;

    // The card under `host`, in its initial look.
    static WeeklyGoalView Build(QWidget* host);
};

class WeeklyGoal : public Behaviour {
    Q_OBJECT
public:
    static constexpr int Determined = 10, Steady = 6, Casual = 3;
    explicit WeeklyGoal(WeeklyGoalView built);
    const WeeklyGoalView view;
    QStringList _progressHeaderIconSprites;  // not started, under way, reached

    void ShowMainHeader();
    void RefreshData();
    void SetGoalTotal(int newWeeklyGoalTotal);
    void SetArrowRotation();

    // The figures the card shows: goal, sessions this week, streak.
    int Total() const { return _total; }
    int Current() const { return _current; }
    int Streak() const { return _streak; }
    void SetFigures(int total, int current, int streak);

    static QString ProgressDescription(int current, int total);
    static QString StreakDescription(int streak);
    // The chosen option for a goal: 10 and more Determined, 6 to 9 Steady, 1 to 5 Casual.
    static int ChoiceFor(int total);

protected:
    void Start() override;

private:
    Task Save(int total, int previousTotal, int previousStreak);
    void ShowInitialHeader();
    int _total = 0, _current = 0, _streak = 0;
};
