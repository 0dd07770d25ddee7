// The weekly goal card's screen: the two headers (no goal yet, or this week's progress), the
// progress meter and streak, the goal choices behind their toggle, and the save error.
#include "dashboards/widgets/WeeklyGoal.h"

#include "ui/builder/Builder.h"
#include "ui/builder/Controls.h"
#include "ui/theme/HomeWidgetMetrics.h"
#include "ui/theme/UiIcons.h"

using namespace Builder;

namespace {
// Describes one choice without creating it: the widget is made when the layout is built, and slot
// then receives it. The slot is held by reference, so it must still exist at that moment.
Item Option(const QString& title, const QString& subtitle, const QString& description, QPointer<WeeklyGoalOption>& slot)
{
    // The strings are captured by copy because the factory can run after this function has
    // returned. The title also ends the object name, so "Steady" gives "WeeklyGoalSteady", and
    // rewording a title renames its widget.
    return Custom<WeeklyGoalOption>([=](QWidget* parent) { return new WeeklyGoalOption(title, subtitle, description, parent); })
        .Name(QStringLiteral("WeeklyGoal") + title)
        .Bind(slot);
}
}

// Builds the whole card in its "no goal yet" state and returns the pointers to the parts that
// change later. Two pairs swap when a goal exists: _initialGoalHeader with _mainGoalHeader, and
// _initialToggleArea with _mainToggleArea. The second of each pair starts hidden, as do the
// options panel and the error text, so showing one half means hiding the other.
WeeklyGoalView WeeklyGoalView::Build(QWidget* host)
{
    WeeklyGoalView v;
    // Texts created empty are bound so that they can be filled in later, while fixed captions are
    // left unbound. The meter is two pictures stacked in one fixed height, with a radius of half
    // that height to round the ends; progress changes the upper one's horizontal fill, which
    // starts at 0, and not its width. The session counts 10, 6 and 3 appear here only as caption
    // text, so a change to a goal's real number has to be repeated in these strings.
    Column{Row{Text(QStringLiteral("Set a weekly training goal"), TextStyles::SectionTitle()).Bind(v._initialGoalHeader),
               Row{Picture().FixedSize(IconSize::XS, IconSize::XS).KeepAspect().Name("ProgressIcon").Bind(v._progressHeaderIcon),
                   Text(QStringLiteral("This week"), TextStyles::SectionTitle()), Spacer(),
                   Text({}, TextStyles::BodyStrong()).Name("ProgressHeader").Bind(v._progressHeaderText)}
                   .Spacing(Space::S)
                   .Margins(0)
                   .Stretch(1)
                   .Visible(false)
                   .Bind(v._mainGoalHeader)},
           Column{Stack{Picture().Color(Palette::SurfaceAlt()).Radius(HomeSizes::GoalMeterHeight / 2),
                        Picture()
                            .Color(Palette::Accent())
                            .Radius(HomeSizes::GoalMeterHeight / 2)
                            .Name("ProgressMeter")
                            .With([](::Image* meter) { meter->SetFill(::Image::FillMethod::Horizontal, 0); })
                            .Bind(v._progressMeter)}
                      .FixedHeight(HomeSizes::GoalMeterHeight),
                  Row{Text({}, TextStyles::Small()).Name("ProgressMeterText").Bind(v._progressMeterText), Spacer()},
                  Text({}, TextStyles::Small().WithWrap()).Name("ProgressDescription").Bind(v._progressDescription),
                  Row{Text(QStringLiteral("Weekly streak"), TextStyles::Label()), Spacer(),
                      Text({}, TextStyles::BodyStrong()).Name("StreakHeader").Bind(v._streakHeaderText)},
                  Row{Text({}, TextStyles::Display()).Name("Streak").Bind(v._streakText),
                      Text(QStringLiteral("weeks in a row"), TextStyles::Caption()), Spacer()}
                      .Spacing(Space::S),
                  Text({}, TextStyles::Small().WithWrap()).Name("StreakDescription").Bind(v._streakDescription)}
               .Spacing(Space::S)
               .Margins(0)
               .Visible(false)
               .Bind(v._mainToggleArea),
           Text(QStringLiteral("Choose how many sessions a week you aim for; your progress and streak show here."),
                TextStyles::BodyMuted().WithWrap())
               .Bind(v._initialToggleArea),
           Row{CheckBox(QStringLiteral("Choose your weekly goal")).Name("WeeklyGoalToggle").Bind(v._toggle),
               Picture()
                   .FixedSize(HomeSizes::GoalArrow, HomeSizes::GoalArrow)
                   .KeepAspect()
                   .Name("WeeklyGoalArrow")
                   .With([](::Image* arrow) { arrow->SetSvg(UiIcons::Path(QStringLiteral("chevron-down"))); })
                   .Bind(v._toggleArrow),
               Spacer()}
               .Spacing(Space::S),
           Column{Option(QStringLiteral("Determined"), QStringLiteral("10 SESSIONS A WEEK"),
                         QStringLiteral("For the fastest gains: two sessions on most days."), v._optionDetermined),
                  Option(QStringLiteral("Steady"), QStringLiteral("6 SESSIONS A WEEK"),
                         QStringLiteral("A session on most days of the week."), v._optionSteady),
                  Option(QStringLiteral("Casual"), QStringLiteral("3 SESSIONS A WEEK"),
                         QStringLiteral("A session every other day or so."), v._optionCasual)}
               .Spacing(Space::S)
               .Margins(0)
               .Visible(false)
               .Name("WeeklyGoalOptions")
               .Bind(v._optionsPanel),
           Text({}, TextStyles::Error()).Name("WeeklyGoalError").Visible(false).Bind(v._errorText)}
        .Spacing(Space::M)
        .Margins(Insets::Section)
        .Fill(host);
    // Fill has to come before this return, because the bindings refer to the fields of this local
    // v.
    return v;
}
