/*
 * Draws the weekly goal card from _total, _current and _streak and lets the trainee change the
 * goal. An option button calls SetGoalTotal, which changes the figures, the dashboard store and
 * the card at once and then starts Save; if the service refuses, Save puts all of them back. A
 * total of 0 stands for no goal and goes with the initial headers, while any other total goes with
 * the main ones.
 */
#include "dashboards/widgets/WeeklyGoal.h"

#include "dashboards/DashboardStore.h"
#include "engine/core/EngineObject.h"
#include "ui/theme/ThemePalette.h"
#include "ui/theme/UiIcons.h"

namespace {
const QString kSaveFailed = QStringLiteral("Your weekly goal could not be saved. Please try again.");

void Show(QWidget* w, bool on)
{
    if (w) w->setVisible(on);
}
}

WeeklyGoal::WeeklyGoal(WeeklyGoalView built)
    : view(std::move(built)),
      _progressHeaderIconSprites{UiIcons::Path(QStringLiteral("goal-start")), UiIcons::Path(QStringLiteral("goal-progress")),
                                 UiIcons::Path(QStringLiteral("success"))}
{
    // The options, the toggle and its arrow are used without a null check, so the view must be
    // fully built before it is passed in.
    view._optionDetermined->Button->onClick.AddListener(this, [this] { SetGoalTotal(Determined); });
    view._optionSteady->Button->onClick.AddListener(this, [this] { SetGoalTotal(Steady); });
    view._optionCasual->Button->onClick.AddListener(this, [this] { SetGoalTotal(Casual); });
    view._toggle->onValueChanged.AddListener(this, [this](bool on) {
        SetArrowRotation();
        Show(view._optionsPanel, on);
    });
    SetArrowRotation();
}

void WeeklyGoal::Start()
{
    const std::optional<UserInfo> profile = DashboardStorePort::Get().Profile();
    if (!profile) return;
    SetFigures(profile->WeeklyGoalTotal, profile->WeeklyGoalCurrent, profile->WeeklyGoalStreak);
}

void WeeklyGoal::SetFigures(int total, int current, int streak)
{
    _total = total;
    _current = current;
    _streak = streak;
    // With no goal the card is left as it is, without a redraw.
    if (_total != 0) {
        ShowMainHeader();
        RefreshData();
    }
}

void WeeklyGoal::ShowMainHeader()
{
    Show(view._initialGoalHeader, false);
    Show(view._initialToggleArea, false);
    Show(view._mainGoalHeader, true);
    Show(view._mainToggleArea, true);
}

void WeeklyGoal::ShowInitialHeader()
{
    Show(view._initialGoalHeader, true);
    Show(view._initialToggleArea, true);
    Show(view._mainGoalHeader, false);
    Show(view._mainToggleArea, false);
}

int WeeklyGoal::ChoiceFor(int total)
{
    // A goal need not equal one of the three choices: 8 lights Steady, and pressing Steady then
    // still changes the goal to 6. At 0 no option is lit.
    if (total >= 10) return Determined;
    if (total >= 6) return Steady;
    if (total >= 1) return Casual;
    return 0;
}

QString WeeklyGoal::ProgressDescription(int c, int t)
{
    // The order of the tests matters for small goals. With a goal of 10, 1 to 7 is a great start
    // and 8 or 9 is nearly there; with a goal of 3, 1 and 2 are both nearly there, as 0 is caught
    // first.
    if (c == 0) return QStringLiteral("Get started on your weekly training goal!");
    if (c < t - 2) return QStringLiteral("Great start!\nKeep training to stay on track and meet this week's goal!");
    if (c < t) return QStringLiteral("Keep at it!\nYou are nearly at your training goal!");
    return QStringLiteral("Great work!\nYou have achieved your weekly goal!");
}

QString WeeklyGoal::StreakDescription(int s)
{
    if (s == 0)
        return QStringLiteral("Achieving cognitive benefits requires a consistent training routine. Get started by achieving your weekly goal!");
    if (s == 1) return QStringLiteral("Congratulations, you are off to a great start! Keep it up!");
    // Reached by streaks of 2 to 4; 5 and more get the last text.
    if (s < 5) return QStringLiteral("Well done on consistently achieving your training goal! Keep pushing yourself!");
    return QStringLiteral(
        "You are a cognitive superstar! Keep training to maximize improvements and maintain the gains you have already achieved!");
}

void WeeklyGoal::RefreshData()
{
    const int t = _total, c = _current, s = _streak;
    const int choice = ChoiceFor(t);
    view._optionDetermined->SetActive(choice == Determined);
    view._optionSteady->SetActive(choice == Steady);
    view._optionCasual->SetActive(choice == Casual);

    const QString progress = QStringLiteral("<color=%1>%2</color> / %3")
                                 .arg(Palette::RichTextName(HomeWidgetPalette::GoalProgressFigure()))
                                 .arg(c)
                                 .arg(t);
    view._progressHeaderText->SetText(progress);
    view._progressMeterText->SetText(progress);
    view._progressMeter->SetFillAmount(t > 0 ? float(c) / float(t) : 0.f);  // (no goal: nothing to fill)
    view._progressDescription->SetText(ProgressDescription(c, t));
    // The index follows the order in which the constructor lists the icons: start, progress,
    // success.
    const int icon = c == 0 ? 0 : c < t ? 1 : 2;
    view._progressHeaderIcon->SetSvg(_progressHeaderIconSprites.value(icon));
    view._streakHeaderText->SetText(QString::number(s));
    view._streakText->SetText(QString::number(s));
    view._streakDescription->SetText(StreakDescription(s));
}

void WeeklyGoal::SetGoalTotal(int n)
{
    // The old figures are kept for the streak test below and for Save, which needs them to go
    // back.
    const int t = _total, c = _current, s = _streak;
    if (n != t) {
        // Clears the message of an earlier failed save as soon as a different goal is picked.
        Show(view._errorText, false);
        if (t == 0) ShowMainHeader();
        _total = n;
        // With 7 sessions done, going from 10 to 6 meets the goal and adds a week, and going from
        // 6 to 10 takes it off again. A first goal is left out because any count reaches a total
        // of 0: choosing 3 with 2 sessions done would otherwise cost a week.
        if (t > 0) {
            if (c >= n && c < t) _streak = s + 1;       // the smaller goal meets this week
            else if (c < n && c >= t) _streak = s - 1;  // the larger one takes a met week back
        }
        DashboardStorePort::Get().SetWeeklyGoal(_total, _streak);
        RefreshData();
        StartTask(Save(n, t, s));
    }
    // Runs even when the goal is unchanged, so that any choice closes the options panel through
    // the toggle's listener.
    view._toggle->SetIsOn(false);
}

// The service's answer decides: a goal it did not store goes back with its streak.
Task WeeklyGoal::Save(int total, int previousTotal, int previousStreak)
{
    // The previous figures are passed by value, so they outlast the wait even if the members
    // change meanwhile.
    const std::optional<bool> saved = co_await DashboardStorePort::Get().SaveWeeklyGoalTotal(total);
    if (!saved || *saved || _total != total) co_return;  // dropped, stored, or chosen again since
    _total = previousTotal;
    _streak = previousStreak;
    DashboardStorePort::Get().SetWeeklyGoal(_total, _streak);
    // Going back to no goal needs only the initial headers, since they replace the main ones.
    if (_total == 0) ShowInitialHeader();
    else RefreshData();
    view._errorText->SetText(kSaveFailed);
    Show(view._errorText, true);
}

void WeeklyGoal::SetArrowRotation() { view._toggleArrow->SetRotation(view._toggle->IsOn() ? -90 : 90); }
