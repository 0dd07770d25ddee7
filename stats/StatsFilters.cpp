/*
 * Turns toggles, typed days and calendar clicks into the period, gender, age band and group that
 * the statistics are read with. Each toggle group keeps a current and an applied choice: a
 * toggle's handler writes the Selected values at once, while Apply copies current to applied and
 * raises OnApplyFilters. ClearAllFilters, run after a successful Apply and on disabling, puts the
 * applied toggles back and reruns their handlers, so the values follow from the toggles again. The
 * group toggles are filled in later, once the store has the organisation record.
 */
#include "stats/StatsFilters.h"

#include "core/Extensions.h"
#include "engine/core/EngineObject.h"
#include "engine/core/Task.h"
#include "engine/platform/CultureFormat.h"
#include "engine/platform/DateFormat.h"
#include "stats/StatsDataStore.h"
#include "ui/calendars/CalendarController.h"
#include "ui/calendars/CalendarRange.h"
#include "ui/calendars/CalendarSources.h"

namespace {
QDateTime Now() { return StatsDataStorePort::Get().Now(); }
QDateTime Midnight(QDate day) { return DateFormat::LocalClock(day, QTime(0, 0)); }
QDateTime EndOfDay(QDate day) { return DateFormat::LocalClock(day, QTime(23, 59, 59, 999)); }
// MinTime and MaxTime stand for "no limit". IsAllTime compares against them exactly, so an
// unbounded period must be set from these two functions.
QDateTime MinTime() { return Midnight(CalendarDates::Minimum()); }
QDateTime MaxTime() { return EndOfDay(CalendarDates::Maximum()); }
// The custom days as "MM/dd/yyyy", with slashes whatever the culture's date separator.
QString DayText(QDate day)
{
    return DateFormat::Format(Midnight(day), QStringLiteral("MM/dd/yyyy"), CultureFormat::Invariant());
}

// A whole number with blanks around it allowed.
std::optional<int> WholeNumber(const QString& text)
{
    // Empty or non-numeric text and numbers too large for an int give nothing, while " 35 " gives
    // 35.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}
}

// The period starts unbounded, so the values can be read before Awake has bound a toggle.
StatsFilters::StatsFilters(StatsFiltersView view) : _view(std::move(view))
{
    SelectedTimeMin = MinTime();
    SelectedTimeMax = MaxTime();
}

QString StatsFilters::Choice(const Toggle* toggle) { return toggle ? toggle->Text().trimmed().toLower() : QString(); }

void StatsFilters::BindGroup(const std::vector<QPointer<Toggle>>& toggles, Group& group,
                             void (StatsFilters::*handler)(Toggle*))
{
    for (const QPointer<Toggle>& toggle : toggles) {
        if (!toggle) continue;
        Toggle* t = toggle;
        t->onValueChanged.AddListener(this, [this, t, &group, handler](bool on) {
            // The toggle being switched off reports too; ignoring it keeps the old choice's
            // handler from running on a change.
            if (!on) return;
            (this->*handler)(t);
            group.current = t;
        });
        // A toggle already on when bound raises no change here, so it is recorded as both current
        // and applied, which gives ClearAllFilters something to return to before the first Apply.
        if (t->IsOn()) group.current = group.applied = t;
    }
}

void StatsFilters::Awake()
{
    BindGroup(_view.GenderToggles, _gender, &StatsFilters::OnGenderToggleChange);
    BindGroup(_view.AgeToggles, _age, &StatsFilters::OnAgeToggleChange);
    BindGroup(_view.TimeToggles, _time, &StatsFilters::OnTimeFilterToggleChange);
    if (_view.CustomPeriodArea) Engine::SetActive(_view.CustomPeriodArea, false);
    // BindGroup records the initial toggle without running its handler; this call sets the period
    // and its text from it.
    if (_time.applied) OnTimeFilterToggleChange(_time.applied);
    // Whatever id the calendar carries, the first picks the first day and the second the last.
    if (_view.CalendarRangeFrom)
        _view.CalendarRangeFrom->OnDateClicked.AddListener(this, [this](int, QDate d) { OnDateClicked(0, d); });
    if (_view.CalendarRangeTo)
        _view.CalendarRangeTo->OnDateClicked.AddListener(this, [this](int, QDate d) { OnDateClicked(1, d); });
    // A day typed into a field counts as that day clicked; other text gives the day back.
    const auto typed = [this](int id) {
        return [this, id](const QString& text) {
            const std::optional<QDateTime> day =
                DateFormat::ParseExact(text.trimmed(), QStringLiteral("MM/dd/yyyy"), CultureFormat::Invariant());
            if (!day) {
                // Writes the stored days back over text that can't be read as a day.
                ShowDateFields();
                return;
            }
            // Must precede the month update, because it may swap the ends. With the 10th to the
            // 20th selected, typing the 25th as the first day gives the 20th to the 25th; the
            // typed day is now the last, so both grids are brought to their days.
            OnDateClicked(id, day->date());
            // After a swap the typed day may be the other end.
            ShowCalendarMonths(id == 0 || SelectedTimeMin.date() == day->date(),
                               id == 1 || SelectedTimeMax.date() == day->date());
        };
    };
    if (_view.CalendarFromInput) _view.CalendarFromInput->onEndEdit.AddListener(this, typed(0));
    if (_view.CalendarToInput) _view.CalendarToInput->onEndEdit.AddListener(this, typed(1));
    if (_view.ApplyButton) _view.ApplyButton->onClick.AddListener(this, [this] { Apply(); });
}

void StatsFilters::ApplyAllWidgets(QWidget* screen)
{
    if (!screen) return;
    // The search covers all levels below the screen, hidden panels included.
    for (StatsFilters* filters : screen->findChildren<StatsFilters*>()) filters->Apply();
}

void StatsFilters::OnEnable()
{
    // The wait ends with the panel's hiding; it starts again when the panel shows.
    if (!_groupsFilled) StartTask(FillGroupsWhenReady());
}

// Choices that were not applied are dropped whenever the panel is disabled.
void StatsFilters::OnDisable() { ClearAllFilters(); }

Task StatsFilters::FillGroupsWhenReady()
{
    co_await WaitUntil([] { return StatsDataStorePort::Get().OrgGroups().has_value(); });
    // Another wait may have filled the groups in the meantime; a second fill would add each
    // group's toggle and listener again.
    if (_groupsFilled) co_return;
    FillOrgDataGroups(StatsDataStorePort::Get().OrgGroups().value_or(std::vector<OrgInfoGroup>{}));
}

void StatsFilters::FillOrgDataGroups(const std::vector<OrgInfoGroup>& groups)
{
    _groupsFilled = true;
    _groups = groups;
    if (_view.AddOrgToggle)
        for (const OrgInfoGroup& group : groups)
            if (Toggle* t = _view.AddOrgToggle(group.GroupName)) _view.OrgToggles.emplace_back(t);
    // Group toggles get their listeners here rather than in Awake because their handler needs the
    // position in the complete list, "All Groups" included.
    for (const QPointer<Toggle>& toggle : _view.OrgToggles) {
        if (!toggle) continue;
        Toggle* t = toggle;
        t->onValueChanged.AddListener(this, [this, t](bool on) {
            if (on) OnOrgToggle(t);
        });
    }
    Toggle* on = nullptr;
    for (const QPointer<Toggle>& toggle : _view.OrgToggles)
        if (toggle && toggle->IsOn()) on = toggle;
    // With no toggle on, the first one, standing for all groups, is switched on after the
    // listeners are attached, so they can react to it.
    if (!on && !_view.OrgToggles.empty() && _view.OrgToggles.front()) {
        on = _view.OrgToggles.front();
        on->SetIsOn(true);
    }
    _org.current = _org.applied = on;
}

void StatsFilters::OnOrgToggle(Toggle* toggle)
{
    // The position selects the group: 0 is "All Groups" and k is _groups[k - 1], so the third
    // toggle gives 2 and selects _groups[1]. The toggles must stay in the order of _groups.
    int index = 0;
    for (const QPointer<Toggle>& t : _view.OrgToggles) {
        if (t == toggle) break;
        if (t) ++index;
    }
    OnOrgDataGroupChanged(index, toggle);
    _org.current = toggle;
}

void StatsFilters::OnTimeFilterToggleChange(Toggle* newActive)
{
    // The branches compare lower-case captions, so renaming a toggle in the view means changing
    // the text here too. A caption that matches none leaves the period as it was.
    const QString choice = Choice(newActive);
    const QDateTime now = Now();
    const QDate today = now.date();
    if (choice == QLatin1String("all time")) {
        SelectedTimeMin = MinTime();
        SelectedTimeMax = MaxTime();
    } else if (choice == QLatin1String("this week")) {
        SelectedTimeMin = Midnight(Extensions::StartOfWeek(now, Qt::Monday).date());
        SelectedTimeMax = now;
    } else if (choice == QLatin1String("last two weeks")) {
        // Today counts as one of the fourteen days: on the 20th the period starts at midnight on
        // the 7th.
        SelectedTimeMin = Midnight(today.addDays(-13));
        SelectedTimeMax = now;
    } else if (choice == QLatin1String("this month")) {
        SelectedTimeMin = Midnight(QDate(today.year(), today.month(), 1));
        SelectedTimeMax = now;
    } else if (choice == QLatin1String("custom time period")) {
        // The applied dates return only while ClearAllFilters is restoring. A user switching to
        // the custom toggle gets the last seven days, today included.
        if (_restoring && _appliedCustom) {
            SelectedTimeMin = _appliedCustom->first;
            SelectedTimeMax = _appliedCustom->second;
        } else {
            SelectedTimeMin = Midnight(today.addDays(-6));
            SelectedTimeMax = now;
        }
        ShowCalendarMonths(true, true);
    }
    if (_view.CustomPeriodArea) Engine::SetActive(_view.CustomPeriodArea, choice.contains(QLatin1String("custom")));
    RenderTimeDisplay();
}

void StatsFilters::OnDateClicked(int id, QDate date)
{
    if (id == 0) SelectedTimeMin = Midnight(date);
    else SelectedTimeMax = EndOfDay(date);
    // Reversed days are swapped; the first counts from its midnight, the last to its end.
    QDate first = SelectedTimeMin.date(), last = SelectedTimeMax.date();
    // Dates are swapped rather than date-times, which would leave the start at 23:59:59.999. With
    // the 10th to the 20th selected, picking the 5th as the last day gives midnight on the 5th to
    // the end of the 10th.
    if (first > last) std::swap(first, last);
    SelectedTimeMin = Midnight(first);
    SelectedTimeMax = EndOfDay(last);
    RenderTimeDisplay();
    ShowDateFields();
}

void StatsFilters::ShowDateFields()
{
    const QDate first = SelectedTimeMin.date(), last = SelectedTimeMax.date();
    if (_view.CalendarFromInput) _view.CalendarFromInput->SetText(DayText(first));
    if (_view.CalendarToInput) _view.CalendarToInput->SetText(DayText(last));
    // The grids mark the two days on the months they show.
    for (CalendarRange* range : {_view.CalendarRangeFrom.data(), _view.CalendarRangeTo.data()})
        if (range) range->SetDates(first, last);
    // The grids are rebuilt after both ranges have received the new days, so that they can draw
    // the marks from them.
    for (CalendarController* grid : {_view.CalendarFromGrid.data(), _view.CalendarToGrid.data()})
        if (grid) grid->CreateCalendar();
}

void StatsFilters::ShowCalendarMonths(bool first, bool last)
{
    // A day set other than on its grid brings that grid to the day's month.
    if (CalendarController* grid = _view.CalendarFromGrid; grid && first) grid->CurrentDate = SelectedTimeMin.date();
    if (CalendarController* grid = _view.CalendarToGrid; grid && last) grid->CurrentDate = SelectedTimeMax.date();
    // Comes last because it rebuilds the grids, which should happen after their CurrentDate has
    // moved.
    ShowDateFields();
}

bool StatsFilters::IsAllTime() const { return SelectedTimeMin == MinTime() && SelectedTimeMax == MaxTime(); }

void StatsFilters::RenderTimeDisplay()
{
    if (SelectedTimeMin > SelectedTimeMax) std::swap(SelectedTimeMin, SelectedTimeMax);
    if (!_view.TimeFilterDisplay) return;
    const QDateTime now = Now();
    const QDate today = now.date();
    // The text is worked out from the dates, not from the toggle, so a custom period matching a
    // preset shows that preset's name. The order of the tests settles ties: on Wednesday the 3rd,
    // week and month both began on Monday the 1st, and THIS WEEK is shown.
    const bool endsToday = SelectedTimeMax.date() == today;
    QString text;
    if (IsAllTime()) text = QStringLiteral("• ALL TIME");
    else if (endsToday && SelectedTimeMin == Midnight(Extensions::StartOfWeek(now, Qt::Monday).date()))
        text = QStringLiteral("• THIS WEEK");
    else if (endsToday && SelectedTimeMin == Midnight(today.addDays(-13))) text = QStringLiteral("• LAST TWO WEEKS");
    else if (endsToday && SelectedTimeMin == Midnight(QDate(today.year(), today.month(), 1)))
        text = QStringLiteral("• THIS MONTH");
    else
        text = QStringLiteral("• ") + DayText(SelectedTimeMin.date()) + QStringLiteral(" - ") +
               DayText(SelectedTimeMax.date());
    _view.TimeFilterDisplay->SetText(text);
}

void StatsFilters::OnGenderToggleChange(Toggle* newActive)
{
    // Captions other than the three tested, "Other" among them, give "o".
    const QString choice = Choice(newActive);
    if (choice == QLatin1String("all")) SelectedGender = QStringLiteral("a");
    else if (choice == QLatin1String("female")) SelectedGender = QStringLiteral("f");
    else if (choice == QLatin1String("male")) SelectedGender = QStringLiteral("m");
    else SelectedGender = QStringLiteral("o");
    RenderNormalizedDataDisplay();
}

void StatsFilters::OnAgeToggleChange(Toggle* newActive)
{
    const QString choice = Choice(newActive);
    // Both bounds must be read before either is stored, so a half-readable caption can't mix old
    // and new limits. "<18" gives 0 and 18, "18-35" gives 18 and 35, and ">55" gives 55 and 999.
    std::optional<int> min, max;
    if (choice == QLatin1String("all")) {
        min = 0;
        max = 999;
    } else if (choice.startsWith('<')) {
        min = 0;
        max = WholeNumber(choice.mid(1));
    } else if (choice.startsWith('>')) {
        min = WholeNumber(choice.mid(1));
        max = 999;
    } else if (const QStringList parts = choice.split('-'); parts.size() == 2) {
        min = WholeNumber(parts[0]);
        max = WholeNumber(parts[1]);
    }
    // A caption that is no band leaves the band as it was.
    if (min && max) {
        SelectedMinAge = *min;
        SelectedMaxAge = *max;
    }
    RenderNormalizedDataDisplay();
}

void StatsFilters::RenderNormalizedDataDisplay()
{
    if (_view.NormalizedDataDisplay)
        _view.NormalizedDataDisplay->SetText(QStringLiteral("• ") + GetNormalizedDataText());
}

QString StatsFilters::GetNormalizedDataText() const
{
    const QString gender = SelectedGender == QLatin1String("f")   ? QStringLiteral("FEMALE")
                           : SelectedGender == QLatin1String("m") ? QStringLiteral("MALE")
                                                                  : QStringLiteral("ALL GENDERS");
    QString age;
    // The fully open band is tested first, or 0 to 999 would read "< 999". A band of 0 to 18 reads
    // "< 18", and 55 to 999 reads "> 55".
    if (SelectedMinAge == 0 && SelectedMaxAge == 999) age = QStringLiteral("ALL AGES");
    else if (SelectedMinAge == 0) age = QStringLiteral("< ") + QString::number(SelectedMaxAge);
    else if (SelectedMaxAge == 999) age = QStringLiteral("> ") + QString::number(SelectedMinAge);
    else age = QString::number(SelectedMinAge) + QStringLiteral(" - ") + QString::number(SelectedMaxAge);
    return gender + QStringLiteral(" + ") + age;
}

void StatsFilters::OnOrgDataGroupChanged(int index, Toggle*)
{
    // Position 0 and positions beyond the list both mean all groups. Otherwise SelectedGroup holds
    // its own copy of the record.
    if (index <= 0 || index > int(_groups.size())) SelectedGroup.reset();
    else SelectedGroup = _groups[std::size_t(index - 1)];
    RenderOrgDataDisplay();
}

void StatsFilters::RenderOrgDataDisplay()
{
    if (_view.OrgDataDisplay)
        _view.OrgDataDisplay->SetText(QStringLiteral("• ") +
                                      (SelectedGroup ? SelectedGroup->GroupName : QStringLiteral("ALL GROUPS")));
}

void StatsFilters::Apply()
{
    // The choices become the applied ones before anything restores them; otherwise the
    // ClearAllFilters below would bring back the previous set.
    for (Group* g : {&_time, &_age, &_gender, &_org}) g->applied = g->current;
    if (Choice(_time.applied).contains(QLatin1String("custom")))
        _appliedCustom = std::make_pair(SelectedTimeMin, SelectedTimeMax);
    // Listeners run while the Selected values are still exactly those chosen, before restoring
    // measures a preset again. If Invoke returns false the panel stays open, with the choices
    // already marked as applied.
    if (!OnApplyFilters.Invoke()) return;
    if (QWidget* panel = qobject_cast<QWidget*>(Host())) panel->hide();
    ClearAllFilters();
}

void StatsFilters::Restore(Group& group, void (StatsFilters::*handler)(Toggle*))
{
    if (!group.applied) return;
    // The applied toggle is switched on and its handler runs again, so its values are set anew
    // (a preset period is measured again from now).
    Toggle* applied = group.applied;
    // Switched on silently so that the listener doesn't run the handler as well. The direct call
    // that follows also covers a toggle that was already on.
    applied->SetIsOnWithoutNotify(true);
    (this->*handler)(applied);
    group.current = applied;
}

void StatsFilters::ClearAllFilters()
{
    // The flag must span the period's Restore, where the handler reads it to choose between the
    // applied custom dates and the default seven days.
    _restoring = true;
    Restore(_time, &StatsFilters::OnTimeFilterToggleChange);
    Restore(_age, &StatsFilters::OnAgeToggleChange);
    Restore(_gender, &StatsFilters::OnGenderToggleChange);
    _restoring = false;
    // Groups are restored through OnOrgToggle instead of Restore, since their handler also needs
    // the toggle's position.
    if (!_groupsFilled || !_org.applied) return;
    Toggle* applied = _org.applied;
    applied->SetIsOnWithoutNotify(true);
    OnOrgToggle(applied);
}

QString StatsFilters::GetTimeFilterString() const
{
    const QDate today = Now().date();
    // A looser test than IsAllTime: a period starting 21 years ago reads "All Time" here even
    // though its bounds are real dates.
    if (SelectedTimeMin.date() < today.addYears(-20) || SelectedTimeMax.date() > today.addYears(20))
        return QStringLiteral("All Time");
    const QString format = QStringLiteral("MMMM dd, yyyy");
    // Month names follow the default locale, unlike the panel's own days, which DayText writes in
    // a fixed form that can be typed back.
    return DateFormat::Format(SelectedTimeMin, format, QLocale()) + QStringLiteral(" to ") +
           DateFormat::Format(SelectedTimeMax, format, QLocale());
}
