// The training scene's entry on fakes: what each launch mode activates, which tour it fires,
// and what the tours' callbacks change.
#include "core/tours/TourTriggers.h"
#include "engine/core/EngineObject.h"
#include "session/entry/DataManagerSessionEntryStore.h"
#include "session/entry/DemoPopups.h"
#include "session/entry/TrainingSceneMode.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/QStringPrinter.h"
#include "training/controller/SessionPopups.h"
#include "training/display/SwitchRenderCamera.h"

#include "core/data/DataManager.h"

#include <QUuid>
#include <QWidget>

namespace {
// Keeps each fired sequence for the test to play its callbacks.
class RecordingTours : public TourTriggers {
public:
    std::vector<EventSequence> fired;
    int nextSteps = 0;
    // The sequence is moved into the list with its callbacks, so a test can still call them after
    // the entry has returned.
    void TriggerEvent(EventSequence sequence) override { fired.push_back(std::move(sequence)); }
    void NextStep() override { ++nextSteps; }
};

// Counts the openings and does nothing else. OnSubmit stays as the entry set it, and the test
// calls it in place of a user's click.
class FakeWarmUpPopup : public WarmUpPopup {
public:
    int shown = 0;
    void ShowPopup() override { ++shown; }
};

class FakePreDemo : public PreDemoPopup {
public:
    int shown = 0;
    void ShowPopup() override { ++shown; }
};

// Builds the entry's surroundings from fakes and bare widgets. Every part that Active lists starts
// switched off, so a name in that list means the entry, or the test itself, turned the part on.
class TrainingSceneModeTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        tours = std::make_shared<RecordingTours>();
        // The port is reached globally, so the recorder has to be in place before Enter runs the
        // entry's first frame.
        TourTriggersPort::Install(tours);
        warmUp = std::make_shared<FakeWarmUpPopup>();
        preDemo = std::make_shared<FakePreDemo>();
        postDemo = std::make_shared<PostDemoPopup>();
        root = CurrentScene().Root();
        exercise = Inactive(new EngineObject("Exercise", root));
        view = new QWidget(CurrentScene().View());
        tweaker = Inactive(new QWidget(view));
        panel = Inactive(new QWidget(view));
        wizard = Inactive(new QWidget(panel));
        preview = Inactive(new QWidget(view));
        loader = Inactive(new QWidget(view));
        auto* cameraHost = new EngineObject("Camera", root);
        camera = Engine::AddComponent<SwitchRenderCamera>(cameraHost);
        // Collects the texts the camera would write as its mode, so a test can count real switches
        // apart from writes to the configuration.
        camera->WriteConfigMode = [this](const QString& text) { cameraWrites << text; };
    }
    void TearDown() override
    {
        // The recorder leaves the port before the engine goes down. The fixture's own pointer
        // still holds it until the next SetUp replaces it.
        TourTriggersPort::Reset();
        EngineFixture::TearDown();
    }
    template <class T>
    static T* Inactive(T* object)
    {
        Engine::SetActive(object, false);
        return object;
    }
    // The entry of the scene in `mode`, after its first frame.
    TrainingSceneMode* Enter(TrainingSceneType mode)
    {
        // The launch mode has to be in the data before the first frame, since the entry chooses
        // its path by it. The parts are assigned after AddComponent, so it is the Step at the end
        // that lets the entry work with all of them.
        data.TrainingSceneType = mode;
        auto* host = new EngineObject("Entry", root);
        auto* entry = Engine::AddComponent<TrainingSceneMode>(host);
        // The store works on the fixture's own data, so whatever the entry writes can be read from
        // data directly.
        entry->store = std::make_shared<DataManagerSessionEntryStore>(&data);
        entry->_exercise = exercise;
        entry->renderCamera = camera;
        entry->_anaglyphTweaker = tweaker;
        entry->_preTraining = wizard;
        entry->_wizardsPanel = panel;
        entry->_eadPreview = preview;
        entry->_preDemo = preDemo;
        entry->_postDemo = postDemo;
        entry->_warmpUp = warmUp;
        entry->_loader = loader;
        Step();
        return entry;
    }
    QStringList Active() const
    {
        QStringList active;
        // The order of this table is the order of the result, and expected lists must follow it:
        // panel comes before wizard and before preview.
        const std::pair<const char*, QObject*> parts[] = {{"exercise", exercise}, {"tweaker", tweaker},
                                                          {"panel", panel},       {"wizard", wizard},
                                                          {"preview", preview},   {"loader", loader}};
        for (const auto& [name, object] : parts)
            if (Engine::ActiveSelf(object)) active << name;
        return active;
    }

    // A plain member that SetUp does not renew. A test that calls TearDown and SetUp in a loop
    // carries the values of one pass into the next and must overwrite those that matter.
    DataManager data;
    std::shared_ptr<RecordingTours> tours;
    std::shared_ptr<FakeWarmUpPopup> warmUp;
    std::shared_ptr<FakePreDemo> preDemo;
    std::shared_ptr<PostDemoPopup> postDemo;
    QObject* root = nullptr;
    EngineObject* exercise = nullptr;
    QWidget *view = nullptr, *tweaker = nullptr, *panel = nullptr, *wizard = nullptr, *preview = nullptr,
            *loader = nullptr;
    SwitchRenderCamera* camera = nullptr;
    QStringList cameraWrites;
};
}

TEST_F(TrainingSceneModeTest, EachLaunchModeActivatesItsPartAndFiresItsTour)
{
    struct Row {
        // Kept as a number so that the table can also hold 9, which the entry has to report as
        // unknown.
        int mode;
        QStringList active;
        std::optional<SequenceTrigger> trigger;
        int warmUpShown;
    };
    const Row rows[] = {
        {0, {"exercise"}, SequenceTrigger::RenderSettings, 0},
        {1, {"loader"}, SequenceTrigger::HowTo, 0},
        {2, {"panel", "wizard"}, std::nullopt, 0},
        {3, {"tweaker"}, std::nullopt, 0},
        {4, {"exercise"}, std::nullopt, 0},
        {5, {}, std::nullopt, 1},
        {6, {"panel", "preview"}, std::nullopt, 0},
        {9, {}, std::nullopt, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        // The framework has already called SetUp once, so each row first ends that fixture and
        // then builds a new one. This gives the row an empty recorder and inactive parts, and
        // leaves the last SetUp to be matched by the framework's TearDown.
        TearDown();
        SetUp();
        // Starts after the fixture is rebuilt, so the lines searched below come from this row's
        // entry and not from the set-up.
        LogCapture log;
        Enter(static_cast<TrainingSceneType>(row.mode));
        EXPECT_EQ(Active(), row.active);
        EXPECT_EQ(warmUp->shown, row.warmUpShown);
        if (row.mode == 9) {
            EXPECT_FALSE(log.Lines().filter("Unknown launch mode").isEmpty()) << "logged";
        }
        // Has to be fatal: front() below must not be called on an empty list.
        ASSERT_EQ(tours->fired.size(), row.trigger ? 1u : 0u);
        if (!row.trigger) continue;
        const EventSequence& tour = tours->fired.front();
        EXPECT_EQ(tour.Trigger, *row.trigger);
        EXPECT_TRUE(tour.IsBypassCount);
    }
}

TEST_F(TrainingSceneModeTest, DisplayOptionsWriteTheModeAndSwitchTheCameraSendingNothing)
{
    Enter(TrainingSceneType::InitialSetup);
    ASSERT_EQ(tours->fired.size(), 1u);
    // Refers into the recorder's list, so it holds only while no further tour is fired; another
    // push_back could move the elements.
    const auto& choose = tours->fired.front().OnOptionSelect;
    ASSERT_TRUE(choose);
    struct Row {
        int option;
        QString config;
        RenderingMode camera;
    };
    // Options 0 and 1 have modes of their own, while 3, 2 and -1 all end in 2D. Anaglyph comes
    // twice to show that going back to an earlier mode is written again, and the two 2D rows at
    // the end show that staying in one is not.
    const Row rows[] = {{0, "Anaglyph", RenderingMode::Anaglyph}, {1, "Active 3D", RenderingMode::Active3D},
                        {3, "2D", RenderingMode::Standard2D},     {0, "Anaglyph", RenderingMode::Anaglyph},
                        {-1, "2D", RenderingMode::Standard2D},    {2, "2D", RenderingMode::Standard2D}};
    for (const Row& row : rows) {
        choose(row.option);
        EXPECT_EQ(data.ConfigData.RenderingMode, row.config) << row.option;
        EXPECT_EQ(camera->CurrentRenderingMode, row.camera) << row.option;
    }
    EXPECT_EQ(cameraWrites, QStringList({"Anaglyph", "Active 3D", "2D", "Anaglyph", "2D"}))
        << "the last 2D was already current: only the configuration is written again";
    EXPECT_EQ(data.TrainingSceneType, TrainingSceneType::InitialSetup) << "a choice alone changes no launch mode";
}

TEST_F(TrainingSceneModeTest, TheDemoTourAsksForItsProgramKindAndHooksThePostDemoContinue)
{
    for (bool assessment : {false, true}) {
        TearDown();
        SetUp();
        CurrentProgramInfo program;
        program.IsAssessment = assessment;
        // Filled from the outside in, because each level must exist before the one inside it can
        // be reached. Both passes replace the whole chain, as data outlives the rebuilt fixture.
        data.NextSessionInfo = NextSessionInfo{};
        data.NextSessionInfo->Data = CurrentSessionInfo{};
        data.NextSessionInfo->Data->CurrentProgramInfo = program;
        Enter(TrainingSceneType::Demo);
        ASSERT_EQ(tours->fired.size(), 1u);
        EventSequence& tour = tours->fired.front();
        ASSERT_TRUE(tour.Parameters);
        // Compares the whole serialized object, so an additional parameter would fail here as well
        // as a wrong name.
        EXPECT_EQ(tour.Parameters->dump(), assessment ? R"({"name":"assessment"})" : R"({"name":"train"})");
        EXPECT_TRUE(Engine::ActiveSelf(loader));
        tour.OnStart();
        EXPECT_FALSE(Engine::ActiveSelf(loader)) << "the tour's start hides the loading indicator";
        ASSERT_EQ(tour.OnActionList.size(), 1u);
        tour.OnActionList[0]();
        EXPECT_EQ(preDemo->shown, 1);
        // The popup is new from SetUp, so a callback found here was set while the entry ran.
        ASSERT_TRUE(postDemo->OnSubmit);
        postDemo->OnSubmit();
        EXPECT_EQ(tours->nextSteps, 1) << "the post-demo continue advances the tour";
        EXPECT_FALSE(Engine::ActiveSelf(exercise));
    }
}

TEST_F(TrainingSceneModeTest, OpenTrainingTakesAFreshSessionIdEachTime)
{
    QStringList ids;
    for (int i = 0; i < 3; ++i) {
        TearDown();
        SetUp();
        // The first pass begins with a text of 14 characters that is no UUID, the later ones with
        // the id just used. An entry that kept what it found would fail the size check in the
        // first pass and the check against ids in the others.
        data.CurrentSessionID = ids.isEmpty() ? QStringLiteral("an earlier run") : ids.back();
        // Switched on beforehand, as its absence from Active would otherwise prove nothing.
        Engine::SetActive(panel, true);
        Enter(TrainingSceneType::OpenTraining);
        const QString id = data.CurrentSessionID;
        // A UUID without braces: 32 hexadecimal digits and 4 hyphens.
        EXPECT_EQ(id.size(), 36);
        EXPECT_FALSE(QUuid::fromString(id).isNull()) << id.toStdString();
        EXPECT_FALSE(ids.contains(id));
        ids << id;
        EXPECT_EQ(Active(), QStringList{"exercise"}) << "the wizards' panel is hidden";
    }
}

TEST_F(TrainingSceneModeTest, TheWarmUpStartsWithThePopupsValues)
{
    Enter(TrainingSceneType::WarmUp);
    ASSERT_EQ(warmUp->shown, 1);
    EXPECT_FALSE(Engine::ActiveSelf(exercise)) << "not before the popup's submit";
    ASSERT_TRUE(warmUp->OnSubmit);
    // The arguments are the number of targets, the trial duration and the initial speed, in that
    // order, as the three checks below show.
    warmUp->OnSubmit(2, 9, 1.75f);
    EXPECT_EQ(data.CurrentSelectedData.iTargets, 2);
    EXPECT_FLOAT_EQ(data.CurrentSelectedData.fTrialDuration, 9);
    EXPECT_FLOAT_EQ(data.CurrentSelectedData.fInitial_Speed, 1.75f);
    EXPECT_TRUE(Engine::ActiveSelf(exercise));
}

// Screens that are not part of the scene yet keep the way the scene ran before them.
TEST_F(TrainingSceneModeTest, WithoutTheirScreensTheModesKeepTodaysPath)
{
    VXe first, second;
    first.Instance = "vxe-first";
    first.iTargets = 4;
    second.Instance = "vxe-second";
    CurrentSessionGroup group;
    group.aVXe = std::vector<VXe>{first, second};
    data.NextSessionInfo = NextSessionInfo{};
    data.NextSessionInfo->Data = CurrentSessionInfo{};
    data.NextSessionInfo->Data->CurrentSessionGroup = {group};
    // Enter copies these members into the entry, so they must be cleared before it is called.
    wizard = nullptr;
    warmUp = nullptr;
    preDemo = nullptr;
    LogCapture log;

    Enter(TrainingSceneType::Training);
    EXPECT_EQ(data.SelectedVXeInstance, "vxe-first") << "the first group's first mode runs";
    EXPECT_EQ(data.CurrentSelectedData.iTargets, 4);
    EXPECT_TRUE(Engine::ActiveSelf(exercise));

    // The launch before left the exercise running; only from the off state does the next check
    // show that the warm-up started it.
    Engine::SetActive(exercise, false);
    Enter(TrainingSceneType::WarmUp);
    EXPECT_TRUE(Engine::ActiveSelf(exercise)) << "the warm-up starts as it is";

    Enter(TrainingSceneType::Demo);
    ASSERT_FALSE(tours->fired.empty());
    // All the entries of this test share one recorder, so the demo's tour is the latest one. at()
    // throws if the tour has no action step.
    tours->fired.back().OnActionList.at(0)();
    EXPECT_EQ(tours->nextSteps, 1) << "the demo's action step goes on";
    // The three launches so far each lacked a screen, and together they must have logged at least
    // three lines.
    EXPECT_GE(log.Lines().size(), 3);

    data.NextSessionInfo.reset();
    // Still holds vxe-first from the first launch, which would spoil the check that nothing is
    // selected now.
    data.SelectedVXeInstance.clear();
    Engine::SetActive(exercise, false);
    Enter(TrainingSceneType::Training);
    EXPECT_TRUE(Engine::ActiveSelf(exercise)) << "without a next session the exercise runs as it is";
    EXPECT_TRUE(data.SelectedVXeInstance.isEmpty());
    EXPECT_FALSE(log.Lines().filter("no session mode").isEmpty());
}
