// The open-training page on the demo service's list of session modes: the offered types and
// their number groups, the dual-task fade, the advice and the hand-over to the training scene.
#include "session/open/OpenTraining.h"
#include "session/open/OpenTrainingRules.h"
#include "session/open/PopupOpenTrainingAdvancedParams.h"

#include "core/SceneNames.h"
#include "core/tours/TourTriggers.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "records/JsonMapping.h"
#include "tests/core/data/DataFixture.h"
#include "tests/session/SessionFixtures.h"
#include "tests/support/QStringPrinter.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>

namespace {

// Works the open-training page through its own widgets and reads the outcome from the data
// manager, the toasts and the recorded scene loads. SetUp provides the demo list of modes, signs
// in a trainee and registers a training scene that builds nothing. A test then prepares the data,
// calls Open, presses controls and steps frames before it checks. Tests that open several pages
// share the data and the toasts between them, so they reset these or count on.
class OpenTrainingTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        StartDataManager();
        data->OpenTrainingInfo = SessionFixtures::DemoOpenTraining();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the list
        // without checking it again.
        ASSERT_TRUE(data->OpenTrainingInfo);
        data->SetAuthUserData(Auth("usr-1001", "END_USER", "token"));
        // Notes the launch mode as it stands when the scene loads. One entry thus proves both that
        // the load happened and that the mode had been written before it.
        SceneManager::Get().Register(SceneNames::Training, [this](Scene&) { loads.push_back(data->TrainingSceneType); });
    }
    // Builds a new page in the current scene at each call, and page points to the latest. An
    // earlier page is not removed here. The view and the host are sized and shown first, as Shown
    // depends on the widgets' parents too.
    OpenTraining* Open()
    {
        QWidget* view = CurrentScene().View();
        view->resize(1100, 800);
        view->show();
        auto* host = new QWidget(view);
        host->resize(1000, 760);
        host->show();
        page = OpenTrainingView::Create(host, view, data);
        Step();
        return page;
    }
    // Asks whether the widget would be seen if the view were, so a hidden parent between the two
    // makes it false.
    bool Shown(QWidget* widget) { return widget->isVisibleTo(CurrentScene().View()); }
    static QStringList Values(RadioGroupShape* group)
    {
        QStringList values;
        for (const auto& option : group->_options) values << option->radioOptionInfo.Value;
        return values;
    }
    // Presses the option as a user would, then gives the page a frame to react. A value that is
    // not offered presses nothing and reports nothing, so callers have to check the outcome.
    void Choose(RadioGroupShape* group, const QString& value)
    {
        for (const auto& option : group->_options)
            if (option->radioOptionInfo.Value == value) option->Button->Press();
        Step();
    }

    OpenTraining* page = nullptr;
    std::vector<TrainingSceneType> loads;
};
}

TEST_F(OpenTrainingTest, TheServicesModesAreOfferedInTheTypesOrderWithTheirNumbers)
{
    // A mode the table does not name, and one named in another case, first in the list.
    VXe other = data->OpenTrainingInfo->Data->Programs.front();
    other.Instance = "vxe-custom";
    auto& programs = data->OpenTrainingInfo->Data->Programs;
    std::swap(programs[0], programs[6]);  // Distribute first
    programs[6].Instance = "core";
    // Comes last because it shifts every index. The swap had moved the list's former first mode to
    // index 6, which is the one renamed to core above.
    programs.insert(programs.begin(), other);
    Open();
    // vxe-custom is left out, and the order is not the list's, which had Distribute ahead of the
    // others. The option keeps the spelling core from the service, while the selected template is
    // in capitals.
    EXPECT_EQ(Values(page->view._radioExercise),
              (QStringList{"core", "Sustain", "Overload", "Stamina", "Dynamic", "Selective", "Distribute"}));
    EXPECT_EQ(page->view._radioExercise->GetValue(), "core") << "the first option";
    EXPECT_EQ(page->_selectedTemplate, "CORE");

    struct Row {
        QString type;
        QStringList targets;
        QString target;
    };
    const QStringList durations{"6", "7", "8"};
    const Row rows[] = {{"Selective", {"2", "3"}, "3"}, {"Distribute", {"2", "3", "4"}, "4"}, {"core", {"1", "2", "3", "4"}, "4"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type.toStdString());
        // Both values are offered by each of the three types and are the default of none, so the 3
        // or 4 targets and the duration of 8 found later must come from a reset.
        Choose(page->view._radioTargets, "2");
        Choose(page->view._radioDuration, "6");
        Choose(page->view._radioExercise, row.type);
        EXPECT_EQ(Values(page->view._radioTargets), row.targets);
        EXPECT_EQ(page->view._radioTargets->GetValue(), row.target) << "reset to the type's default";
        EXPECT_EQ(Values(page->view._radioDuration), durations);
        EXPECT_EQ(page->view._radioDuration->GetValue(), "8");
        EXPECT_EQ(page->_selectedTemplate, row.type.toUpper());
    }
}

TEST_F(OpenTrainingTest, TheDualTaskControlsFadeOnGameTime)
{
    Open();
    QWidget* description = page->view._descDualTaskFadeGroup;
    QWidget* opticFlow = page->view._opticFlowDualTaskFadeGroup;
    EXPECT_FALSE(Shown(description));
    page->view._toggleDualTask->SetIsOn(true);
    EXPECT_TRUE(Shown(description)) << "shown before the fade";
    EXPECT_TRUE(Shown(opticFlow));
    // With the scale at zero, frames pass but game time does not. A fade running on real time or
    // on a frame count would move on here.
    Time::SetTimeScale(0);
    StepFrames(10);
    EXPECT_TRUE(page->IsFading()) << "game time stands";
    Time::SetTimeScale(1);
    // This step takes the fade to somewhere near its middle; the step of 0.0 adds one more frame
    // without moving game time.
    Step(0.05);
    Step(0.0);
    const float half = CanvasGroup::On(description)->Alpha();
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 0.7f);
    EXPECT_FLOAT_EQ(CanvasGroup::On(opticFlow)->Alpha(), half) << "both together";
    page->view._toggleDualTask->SetIsOn(false);  // back from where it stood
    StepFrames(10);
    EXPECT_FALSE(page->IsFading());
    EXPECT_FLOAT_EQ(CanvasGroup::On(description)->Alpha(), 0);
    // The controls are hidden only at the end of the fade, as they were shown at its start.
    EXPECT_FALSE(Shown(description));
    EXPECT_FALSE(Shown(opticFlow));
}

TEST_F(OpenTrainingTest, AnEmptyDualTaskNeedsTheMovingBackground)
{
    struct Row {
        const char* name;
        QString description;
        bool opticFlow;
        bool starts;
        QString recorded;
    };
    // A description of blanks counts as empty. A refused start must leave the recorded text at
    // kept, while an accepted one overwrites it, even with an empty text when the moving
    // background is on.
    const Row rows[] = {
        {"blank description alone", "   ", false, false, "kept"},
        {"blank description with optic flow", "", true, true, ""},
        {"a description", "Count backwards", false, true, "Count backwards"},
    };
    data->AllUserStats = AllUserStats{};
    data->AllUserStats->Data = UserStats{};
    // The baseline and the 20 sessions below keep every advice away: the dual-task advice ends at
    // 15 sessions, and none of these is open training. Otherwise Start would open the confirmation
    // instead of going on to the check under test.
    data->AllUserStats->Data->fInitialBaseline = 1.4f;
    AllSessionsData sessions;
    sessions.Sessions.resize(20);
    data->SetSessionsData(sessions);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Open();
        toasts.clear();
        loads.clear();
        // Set again for each row, because an accepted start replaces it.
        data->DualTaskDescription = "kept";
        page->view._toggleDualTask->SetIsOn(true);
        page->view._toggleOpticFlow->SetIsOn(row.opticFlow);
        page->view._descDualTask->SetText(row.description);
        page->view._buttonStart->Press();
        Step();
        EXPECT_EQ(!loads.empty(), row.starts);
        EXPECT_EQ(data->DualTaskDescription, row.recorded);
        if (row.starts) {
            EXPECT_TRUE(toasts.empty());
            EXPECT_EQ(data->CurrentSelectedData.bOpticFlow, row.opticFlow);
        } else {
            ASSERT_EQ(toasts.size(), 1u);
            EXPECT_EQ(toasts.front().text, OpenTraining::EmptyDescriptionText);
        }
    }
}

TEST_F(OpenTrainingTest, AnAdviceAsksFirstAndYesStartsTheRun)
{
    Open();  // no baseline: every type but core is advised against
    Choose(page->view._radioExercise, "Selective");
    // Neither 2 targets nor the duration of 7 is a default for Selective, so finding them in the
    // exercise proves that the choice was carried over.
    Choose(page->view._radioTargets, "2");
    Choose(page->view._radioDuration, "7");
    page->view._buttonStart->Press();
    Step();
    ASSERT_TRUE(page->view._popupConfirm->IsOpen());
    EXPECT_EQ(page->view._popupConfirm->view.InfoText->Text(), OpenTrainingRules::CoreAdvice);
    EXPECT_TRUE(loads.empty());
    page->view._popupConfirm->SubmitButton->Press();
    StepFrames(2);
    ASSERT_EQ(loads, std::vector<TrainingSceneType>{TrainingSceneType::OpenTraining});
    const CurrentExerciseData& exercise = data->CurrentSelectedData;
    // The mode's name keeps the service's spelling here, while the template below is the same name
    // in capitals.
    EXPECT_EQ(data->SelectedVXeInstance, "Selective");
    EXPECT_EQ(exercise.VXeTemplate, "SELECTIVE");
    EXPECT_EQ(exercise.iTargets, 2);
    EXPECT_FLOAT_EQ(exercise.fTrialDuration, 7);
    EXPECT_FLOAT_EQ(exercise.fIndexDuration, 2.5f);
    EXPECT_FLOAT_EQ(exercise.fAnswerDuration, 3);
    EXPECT_EQ(exercise.BlueTargets, "selective") << "the rest comes from the mode";
    EXPECT_EQ(data->DualTaskDescription, "");
    EXPECT_EQ(data->PreviousEnduserDashPage, EnduserDashboardPage::Home);
}

TEST_F(OpenTrainingTest, TheTrainersTimingsStartTheRunFromTheirPopup)
{
    data->AllUserInfo = AllUserInfo{};
    data->AllUserInfo->Data = UserInfo{};
    // SetUp signed in an END_USER, a role that does not open the timings by itself; this flag is
    // what brings the button up.
    data->AllUserInfo->Data->AdvancedAdmin = true;
    Open();
    ASSERT_TRUE(Shown(page->view._buttonAdvancedParams));
    page->view._buttonAdvancedParams->Press();
    Step();
    // Becomes null if the popup is destroyed, where a plain pointer would dangle. The test goes on
    // using it after the popup has been closed and reopened.
    QPointer<PopupOpenTrainingAdvancedParams> popup = page->view._popupAdvancedTrainers;
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_DOUBLE_EQ(popup->view.IndexTime->GetValue(), 2.5);
    EXPECT_DOUBLE_EQ(popup->view.FeedbackTime->GetValue(), 3);
    EXPECT_DOUBLE_EQ(popup->view.StartingSpeed->GetValue(), 1);
    popup->view.IndexTime->SetValue(1.5);
    // Zero stands for not set, so the exercise ends up with the default of 3, while the index time
    // of 1.5 is taken as entered.
    popup->view.FeedbackTime->SetValue(0);
    popup->view.StartingSpeed->SetValue(1.8);
    // Has to be off for the starting speed of 1.8 to reach the exercise; left on, the mode's own
    // speed would stay.
    popup->view.IsUserDefault->SetIsOn(false);
    popup->CancelButton->Press();
    Step();
    EXPECT_FALSE(popup->IsOpen());
    page->view._buttonAdvancedParams->Press();
    Step();
    EXPECT_DOUBLE_EQ(popup->view.IndexTime->GetValue(), 1.5) << "closing keeps what was entered";
    EXPECT_FALSE(popup->view.IsUserDefault->IsOn());
    popup->SubmitButton->Press();
    StepFrames(2);
    ASSERT_EQ(loads.size(), 1u) << "core needs no advice";
    EXPECT_FLOAT_EQ(data->CurrentSelectedData.fIndexDuration, 1.5f);
    EXPECT_FLOAT_EQ(data->CurrentSelectedData.fAnswerDuration, 3);
    EXPECT_FLOAT_EQ(data->CurrentSelectedData.fSpeedOverride, 1.8f);
}

TEST_F(OpenTrainingTest, WithoutTheChosenModeStartEndsWithTheGenericToast)
{
    Open();
    data->OpenTrainingInfo->Data->Programs.clear();  // the list was replaced meanwhile
    // The type is still selected on the page, but Start looks for its mode in the data as it is
    // now and finds none.
    page->view._buttonStart->Press();
    Step();
    EXPECT_TRUE(loads.empty());
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts.front().text, OpenTraining::NoModeText);
    EXPECT_EQ(data->TrainingSceneType, TrainingSceneType::InitialSetup) << "nothing handed over";

    // Now there is no list at all when the page is built. Nothing is selected and there is no
    // baseline, so the advice opens first, and the missing mode shows only after the yes.
    data->OpenTrainingInfo.reset();
    Open();
    EXPECT_TRUE(page->view._radioExercise->_options.empty()) << "no list, nothing offered";
    page->view._buttonStart->Press();
    Step();
    ASSERT_TRUE(page->view._popupConfirm->IsOpen()) << "no type is core: the advice comes first";
    page->view._popupConfirm->SubmitButton->Press();
    StepFrames(2);
    // The toasts were not cleared in between: one from the emptied list and one from this start.
    EXPECT_EQ(toasts.size(), 2u);
    EXPECT_TRUE(loads.empty());
}

namespace {
// Keeps the fired sequences for the test to count and compare. Stepping a tour is left to the base
// class, as no test here looks at it.
class RecordingTours : public TourTriggers {
public:
    std::vector<EventSequence> fired;
    void TriggerEvent(EventSequence sequence) override { fired.push_back(std::move(sequence)); }
};
}

TEST_F(OpenTrainingTest, TheFirstVisitOfEachSceneFiresThePagesTourOnceTheTraineeHasABaseline)
{
    auto tours = std::make_shared<RecordingTours>();
    TourTriggersPort::Install(tours);
    Open();
    EXPECT_TRUE(tours->fired.empty()) << "no initial baseline yet";

    data->AllUserStats = AllUserStats{};
    data->AllUserStats->Data = UserStats{};
    data->AllUserStats->Data->fInitialBaseline = 1.2f;
    // The visit without a baseline must not have used up this scene's one tour, or nothing would
    // be fired now.
    Open();
    ASSERT_EQ(tours->fired.size(), 1u);
    EXPECT_EQ(tours->fired[0].Trigger, SequenceTrigger::LoadPage);
    EXPECT_EQ(tours->fired[0].Parameters, (Json{{"name", "open training"}}));
    Open();
    EXPECT_EQ(tours->fired.size(), 1u) << "once in a scene";

    // An empty scene is enough, since Open builds its page in whichever scene is current.
    SceneManager::Get().Register("Other", [](Scene&) {});
    SceneManager::Get().LoadScene("Other");
    Step();
    Open();
    EXPECT_EQ(tours->fired.size(), 2u) << "again in the next scene";
    // The port outlives the test, so the recorder has to be taken out for the tests that follow.
    TourTriggersPort::Reset();
}

// For a person to look at: build/screenshots/OpenTraining.png and OpenTrainingAdvanced.png.
TEST_F(OpenTrainingTest, Screenshot)
{
    // The theme changes the whole application, which the tests in this process share. Font and
    // palette are copied before it is applied and put back at the end.
    const QFont font = QApplication::font();
    const QPalette palette = QApplication::palette();
    Theme::Apply(*qApp);
    data->AllUserInfo = AllUserInfo{};
    data->AllUserInfo->Data = UserInfo{};
    data->AllUserInfo->Data->AdvancedAdmin = true;
    Open();
    QWidget* view = CurrentScene().View();
    Choose(page->view._radioExercise, "Selective");
    page->view._toggleDualTask->SetIsOn(true);
    page->view._descDualTask->SetText("Name animals aloud");
    // Thirty steps of 0.02 make 0.6 of game time, which lets the dual-task controls finish fading
    // in before the picture is taken.
    StepFrames(30, 0.02);
    // Starts from the program's own directory, so the working directory of the test run does not
    // matter.
    const QString dir = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../../screenshots");
    // Creates missing parent directories too and accepts an existing one; saving an image would
    // fail without the directory.
    QDir().mkpath(dir);
    // Taken before the popup is opened, so the first picture shows the page alone and the second
    // the page with its popup.
    const QImage shot = view->grab().toImage();
    EXPECT_TRUE(shot.save(dir + "/OpenTraining.png"));
    page->view._buttonAdvancedParams->Press();
    StepFrames(30, 0.02);
    EXPECT_TRUE(view->grab().toImage().save(dir + "/OpenTrainingAdvanced.png"));
    EXPECT_FALSE(shot.isNull());
    QApplication::setFont(font);
    QApplication::setPalette(palette);
}
