/*
 * Drives the statistics filters against a fixed clock and a store whose organisation groups a test
 * can supply late. Choices go in through toggles or OnDateClicked and are read back from the
 * Selected fields, the display labels and the report text. A choice lasts only once Apply is
 * called: hiding the panel without it brings back the choices applied last. The panel starts
 * hidden, so a test calls Open before it picks anything.
 */
#include "stats/StatsFilters.h"

#include "stats/StatsDataStore.h"
#include "tests/support/QStringPrinter.h"
#include "tests/ui/UiFixture.h"

#include <QLocale>

namespace {
// Now returns a set time, so the expected dates can be exact. While groups is empty the
// organisation record has not arrived; a test fills it in to make it arrive.
struct FakeStatsStore : StatsDataStore {
    QDateTime now;
    std::optional<std::vector<OrgInfoGroup>> groups;
    QDateTime Now() const override { return now; }
    std::optional<std::vector<OrgInfoGroup>> OrgGroups() const override { return groups; }
};

QDateTime At(int y, int m, int d, int h = 0, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min)); }

class StatsFiltersTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        store = std::make_shared<FakeStatsStore>();
        store->now = At(2025, 10, 15, 14, 0);  // a Wednesday
        // Installed before the component is made, so its first question to the store already
        // reaches this fake.
        StatsDataStorePort::Install(store);
        panel = Hidden();
        StatsFiltersView view;
        view.TimeFilterDisplay = new Label({}, panel);
        view.NormalizedDataDisplay = new Label({}, panel);
        view.OrgDataDisplay = new Label({}, panel);
        // The captions have capitals and outer spaces, while the tests ask for the form Choice
        // gives: " Custom Time Period " is picked as "custom time period".
        view.TimeToggles = Toggles(timeGroup, {"All Time", "This Week", "Last Two Weeks", "This Month",
                                               " Custom Time Period "});
        view.GenderToggles = Toggles(genderGroup, {"All", "Female", "Male", "Non-binary"});
        // The captions cover an open lower end, an open upper end, bands with and without inner
        // spaces, and "adults", which is no band at all.
        view.AgeToggles = Toggles(ageGroup, {"All", "<18", "22-35", " > 65 ", "16 - 18", "adults"});
        view.OrgToggles = Toggles(orgGroup, {"All Groups"});
        // The filters call this for each group in the organisation record. The new toggle joins
        // orgGroup, so picking it turns "All Groups" off.
        view.AddOrgToggle = [this](const QString& caption) { return NewToggle(orgGroup, caption); };
        view.CustomPeriodArea = new QWidget(panel);
        view.CalendarFromInput = new InputField(view.CustomPeriodArea);
        view.CalendarToInput = new InputField(view.CustomPeriodArea);
        // The view is moved into the component, so from here on it is reached through V().
        filters = Engine::AddComponent<StatsFilters>(panel, std::move(view));
        // Counts the apply events, which lets a test tell applying from merely closing.
        filters->OnApplyFilters.AddListener([this] { ++applied; });
    }
    void TearDown() override
    {
        StatsDataStorePort::Reset();
        // Some tests switch the default locale of the whole process; resetting it here keeps a
        // test that stops early from changing the next one.
        QLocale::setDefault(QLocale::c());
        UiFixture::TearDown();
    }
    Toggle* NewToggle(ToggleGroup& group, const QString& caption)
    {
        auto* t = new Toggle(caption, panel);
        t->SetGroup(&group);
        return t;
    }
    std::vector<QPointer<Toggle>> Toggles(ToggleGroup& group, std::initializer_list<const char*> captions)
    {
        std::vector<QPointer<Toggle>> out;
        for (const char* c : captions) out.emplace_back(NewToggle(group, QString::fromUtf8(c)));
        // Turns the first caption on as the default without telling listeners. The list must have
        // at least one caption, since front() is read.
        out.front()->SetIsOnWithoutNotify(true);
        return out;
    }
    void Open()
    {
        panel->show();
        Step();
    }
    // Closes without applying, which is how the tests make the filters drop unapplied choices.
    void Close()
    {
        panel->hide();
        Step();
    }
    // Compares with Choice(t) rather than the raw caption, so the choice is written in lower case
    // without outer spaces. A choice that matches nothing is recorded as a failure by name.
    Toggle* Find(const std::vector<QPointer<Toggle>>& toggles, const QString& choice)
    {
        for (const auto& t : toggles)
            if (StatsFilters::Choice(t) == choice) return t;
        ADD_FAILURE() << "no toggle " << choice.toStdString();
        return nullptr;
    }
    void Pick(const std::vector<QPointer<Toggle>>& toggles, const QString& choice) { Find(toggles, choice)->SetIsOn(true); }
    const StatsFiltersView& V() const { return filters->View(); }
    QString TimeText() const { return V().TimeFilterDisplay->Text(); }

    std::shared_ptr<FakeStatsStore> store;
    QWidget* panel = nullptr;
    // The toggles are given the addresses of these groups, so the groups are members and live on
    // through TearDown.
    ToggleGroup timeGroup, genderGroup, ageGroup, orgGroup;
    StatsFilters* filters = nullptr;
    int applied = 0;
};

TEST_F(StatsFiltersTest, PresetPeriodsStartAtMidnightAndEndNow)
{
    Open();
    EXPECT_EQ(TimeText(), "• ALL TIME");
    EXPECT_EQ(filters->GetTimeFilterString(), "All Time");
    EXPECT_TRUE(filters->IsAllTime());
    EXPECT_TRUE(V().CustomPeriodArea->isHidden());
    struct Row {
        const char* choice;
        QDateTime from;
        const char* shown;
    } rows[] = {
        {"this week", At(2025, 10, 13), "• THIS WEEK"},
        {"last two weeks", At(2025, 10, 2), "• LAST TWO WEEKS"},
        {"this month", At(2025, 10, 1), "• THIS MONTH"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.choice);
        Pick(V().TimeToggles, r.choice);
        EXPECT_EQ(filters->SelectedTimeMin, r.from);
        // A preset ends at the present moment, 14:00 here, not at the end of the day as a custom
        // period does.
        EXPECT_EQ(filters->SelectedTimeMax, store->now);
        EXPECT_EQ(TimeText(), r.shown);
        EXPECT_FALSE(filters->IsAllTime());
    }
}

TEST_F(StatsFiltersTest, CustomPeriodShowsExactDaysAndCountsTheLastDayWhole)
{
    Open();
    Pick(V().TimeToggles, "custom time period");
    EXPECT_FALSE(V().CustomPeriodArea->isHidden());
    // The custom period first covers seven days counting today: 15 - 6 = 9 October.
    EXPECT_EQ(filters->SelectedTimeMin, At(2025, 10, 9));
    EXPECT_EQ(V().CalendarFromInput->Text(), "10/09/2025");
    EXPECT_EQ(V().CalendarToInput->Text(), "10/15/2025");

    // The first argument names the end being set: 0 for the first day, 1 for the last.
    filters->OnDateClicked(0, QDate(2025, 9, 1));
    filters->OnDateClicked(1, QDate(2025, 9, 7));
    EXPECT_EQ(TimeText(), "• 09/01/2025 - 09/07/2025");
    EXPECT_EQ(filters->GetTimeFilterString(), "September 01, 2025 to September 07, 2025");
    EXPECT_EQ(filters->SelectedTimeMin, At(2025, 9, 1));
    EXPECT_EQ(filters->SelectedTimeMax, QDateTime(QDate(2025, 9, 7), QTime(23, 59, 59, 999)));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));  // whose dates use dots
    // The same day is clicked again so that the text is made anew under the German locale; it must
    // still read month/day/year with slashes.
    filters->OnDateClicked(1, QDate(2025, 9, 7));
    EXPECT_EQ(TimeText(), "• 09/01/2025 - 09/07/2025");
    QLocale::setDefault(QLocale::c());

    // A first day after the last swaps the two.
    filters->OnDateClicked(0, QDate(2025, 9, 20));
    // The 20th lands after the last day, the 7th, so the 7th becomes the first day and the 20th
    // the last.
    EXPECT_EQ(TimeText(), "• 09/07/2025 - 09/20/2025");
    EXPECT_EQ(V().CalendarFromInput->Text(), "09/07/2025");
    EXPECT_EQ(V().CalendarToInput->Text(), "09/20/2025");
    // The end-of-day time belongs to whichever day ends up last, so the 20th gets 23:59:59.999
    // although it was clicked as a first day.
    EXPECT_EQ(filters->SelectedTimeMax, QDateTime(QDate(2025, 9, 20), QTime(23, 59, 59, 999)));

    // Monday of this week to today reads as the preset.
    filters->OnDateClicked(1, QDate(2025, 10, 15));
    // The last day has to move first. With the period still ending on 20 September, clicking 13
    // October as the first day would swap the two.
    filters->OnDateClicked(0, QDate(2025, 10, 13));
    EXPECT_EQ(TimeText(), "• THIS WEEK");
}

TEST_F(StatsFiltersTest, ReportLineIsAllTimeBeyondTwentyYears)
{
    Open();
    Pick(V().TimeToggles, "custom time period");
    // Only the first day moves, so the period runs from here to 15 October 2025. The second date,
    // in 2006, makes it nineteen years, and the report names the days again.
    filters->OnDateClicked(0, QDate(2005, 10, 14));  // twenty years and a day back
    EXPECT_EQ(filters->GetTimeFilterString(), "All Time");
    filters->OnDateClicked(0, QDate(2006, 10, 15));
    EXPECT_EQ(filters->GetTimeFilterString(), "October 15, 2006 to October 15, 2025");

    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    filters->OnDateClicked(0, QDate(2025, 9, 1));
    // The report takes its month names from the default locale, unlike the label's numeric dates,
    // but keeps the order of month, day and year and the word "to".
    EXPECT_EQ(filters->GetTimeFilterString(), "septembre 01, 2025 to octobre 15, 2025");
}

TEST_F(StatsFiltersTest, GenderAndAgeBands)
{
    Open();
    // An open end becomes 0 or 999: "<18" gives 0 to 18 and "> 65" gives 65 to 999. Non-binary has
    // its own code, "o", yet its text reads "ALL GENDERS".
    struct Row {
        const char* gender;
        const char* age;
        const char* code;
        int min, max;
        const char* text;
    } rows[] = {
        {"female", "22-35", "f", 22, 35, "FEMALE + 22 - 35"},
        {"male", "all", "m", 0, 999, "MALE + ALL AGES"},
        {"non-binary", "<18", "o", 0, 18, "ALL GENDERS + < 18"},
        {"all", "> 65", "a", 65, 999, "ALL GENDERS + > 65"},
        {"female", "16 - 18", "f", 16, 18, "FEMALE + 16 - 18"},
        // A caption that is no band keeps the band.
        {"female", "adults", "f", 16, 18, "FEMALE + 16 - 18"},
    };
    // The rows run on one panel and build on each other: the last row expects 16 to 18 because the
    // row before it chose that band.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        Pick(V().GenderToggles, r.gender);
        Pick(V().AgeToggles, r.age);
        EXPECT_EQ(filters->SelectedGender, r.code);
        EXPECT_EQ(filters->SelectedMinAge, r.min);
        EXPECT_EQ(filters->SelectedMaxAge, r.max);
        EXPECT_EQ(filters->GetNormalizedDataText(), r.text);
        EXPECT_EQ(V().NormalizedDataDisplay->Text(), QStringLiteral("• ") + r.text);
    }
}

TEST_F(StatsFiltersTest, GroupTogglesComeWithTheOrganisationRecordInItsOrder)
{
    Open();
    // Several frames pass without a record, and the list must stay at the single "All Groups"
    // toggle.
    StepFrames(3);
    EXPECT_EQ(V().OrgToggles.size(), 1u);
    EXPECT_FALSE(filters->SelectedGroup);
    Close();  // nothing to restore for the groups yet

    store->groups = std::vector<OrgInfoGroup>{{"g1", "Blue", ""}, {"g2", "Red", ""}, {"g3", "Green", ""}};
    // The record came while the panel was closed; opening it and stepping on adds the group
    // toggles after "All Groups".
    Open();
    Step();
    QStringList captions;
    for (const auto& t : V().OrgToggles) captions << t->Text();
    EXPECT_EQ(captions, QStringList({"All Groups", "Blue", "Red", "Green"}));

    Pick(V().OrgToggles, "red");
    // The choice "red" is traced back to its record, whose Instance is "g2", while the label keeps
    // the group's own spelling.
    EXPECT_EQ(filters->SelectedGroup->Instance, "g2");
    EXPECT_EQ(V().OrgDataDisplay->Text(), "• Red");
    Close();  // not applied: the group applied last comes back
    // Nothing has been applied so far, so the state that comes back is the default, with no group.
    EXPECT_FALSE(filters->SelectedGroup);
    EXPECT_EQ(V().OrgDataDisplay->Text(), "• ALL GROUPS");
    EXPECT_TRUE(V().OrgToggles.front()->IsOn());
    EXPECT_EQ(applied, 0);

    Open();
    Pick(V().OrgToggles, "green");
    // Apply raises the event once and hides the panel itself. That hiding must not undo the
    // choice, because it now counts as applied.
    filters->Apply();
    Step();
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(filters->SelectedGroup->Instance, "g3");
}

TEST_F(StatsFiltersTest, ClosingBringsBackTheAppliedChoices)
{
    Open();
    Pick(V().GenderToggles, "female");
    Pick(V().AgeToggles, "<18");
    Pick(V().TimeToggles, "this month");
    filters->Apply();
    Step();
    EXPECT_EQ(applied, 1);

    Open();
    Pick(V().GenderToggles, "male");
    Pick(V().AgeToggles, "all");
    Pick(V().TimeToggles, "all time");
    Close();
    // All three filters were changed after Apply, so the text, the toggles and the period must
    // each go back.
    EXPECT_EQ(filters->GetNormalizedDataText(), "FEMALE + < 18");
    EXPECT_TRUE(Find(V().GenderToggles, "female")->IsOn());
    EXPECT_FALSE(Find(V().GenderToggles, "male")->IsOn());
    EXPECT_EQ(TimeText(), "• THIS MONTH");
    // Restoring is not applying, so the count stays at 1.
    EXPECT_EQ(applied, 1);
}

TEST_F(StatsFiltersTest, AnAppliedCustomPeriodSurvivesClosing)
{
    Open();
    Pick(V().TimeToggles, "custom time period");
    filters->OnDateClicked(0, QDate(2025, 9, 1));
    filters->OnDateClicked(1, QDate(2025, 9, 7));
    filters->Apply();
    Step();
    EXPECT_EQ(TimeText(), "• 09/01/2025 - 09/07/2025");

    Open();
    Pick(V().TimeToggles, "this week");
    Close();
    // The applied days themselves must return, not just the custom toggle, which on a fresh pick
    // would give 10/09 to 10/15.
    EXPECT_EQ(TimeText(), "• 09/01/2025 - 09/07/2025");
    EXPECT_EQ(filters->GetTimeFilterString(), "September 01, 2025 to September 07, 2025");
    EXPECT_EQ(V().CalendarFromInput->Text(), "09/01/2025");

    // Picked anew, the custom toggle starts from the last seven days.
    Open();
    // The custom toggle is on again after the restore, so another one is picked first to make the
    // next pick a real change.
    Pick(V().TimeToggles, "this week");
    Pick(V().TimeToggles, "custom time period");
    EXPECT_EQ(TimeText(), "• 10/09/2025 - 10/15/2025");
}
}
