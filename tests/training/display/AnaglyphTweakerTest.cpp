// The anaglyph settings screen over the training scene against the fake service: the list,
// the sliders on the shared materials (and so on the drawn frame), apply, cancel and restore,
// with and without "None" first and in the initial set-up with and without a running tour;
// and the default-preset popup whose two buttons both save "VXO Anaglyph".
#include "core/SceneNames.h"
#include "core/edit/DataEditManager.h"
#include "core/tours/TourTriggers.h"
#include "engine/media/SilentAudioPlayer.h"
#include "engine/core/EngineObject.h"
#include "engine/render/AnaglyphPresets.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Slider.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tests/training/controller/TrainingFakes.h"
#include "tests/ui/ToastCallback.h"
#include "training/audio/AudioProfiles.h"
#include "engine/media/PersistentAudioHelper.h"
#include "training/display/AnaglyphTweaker.h"
#include "training/display/DataManagerDisplaySettingsStore.h"
#include "training/hud/DataManagerTrainingExitStore.h"
#include "training/display/PopupAnaglyphSetup.h"
#include "training/display/SwitchRenderCamera.h"
#include "training/scene/TrainingScene.h"
#include "training/view/ArenaPresenter.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {
// Begins with the BaseRequest that SetUp configures; the two have to agree, or the fake service
// would log the save under another path.
const std::string kPut = "/api/Account/PutUserRenderingSettings";
const std::string kSuccess = R"({"Data":null,"Result":"Success","Message":""})";

// One call of the toast callback, kept so that a test can check level, text and duration after the
// save has ended.
struct ShownToast {
    ToastLevel level;
    QString text;
    float seconds;
};

// Stands in for the guided tour: a test decides whether it is running and reads how often the
// screen moved it on.
class FakeTour : public TourTriggers {
public:
    bool active = false;
    int nextSteps = 0;
    bool IsSequenceActive() const override { return active; }
    void NextStep() override { ++nextSteps; }
};

// The scene reads its mode from a FakeDataStore, while saving and leaving go through the real data
// manager stores to the fake service. A test can therefore check a save both as the request that
// was sent and as the preset kept in the user's data.
class AnaglyphSettingsTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        DisplaySettingsPort::Install(std::make_shared<DataManagerDisplaySettingsStore>());
        TrainingExitPort::Install(std::make_shared<DataManagerTrainingExitStore>());
        // Dropped before the data manager starts, so that no edit state of an earlier test is
        // carried into this one.
        Singleton<DataEditManager>::ResetForTests();
        StartDataManager();
        data->ConfigData.WebserviceURL = QString::fromStdString(service.BaseUrl());
        data->ConfigData.BaseRequest = "/api/";
        data->SetAuthUserData(Auth("trainee-1", "END_USER", "token-trainee-1"));
        // Both levels have to be filled in before the preset can be written through them; the
        // preset set here is the one that the screen selects at its start and that cancel goes
        // back to.
        data->AllUserInfo = AllUserInfo{};
        data->AllUserInfo->Data = UserInfo{};
        data->AllUserInfo->Data->AnaglyphPreset = "Red Cyan Gray";
        // The materials are shared by the whole process and keep what the sliders wrote, so they
        // are reset both before and after each test.
        SceneMaterials::ResetAll();
        PersistentAudioHelper::ResetForTests();
        PersistentAudioHelper::SetDataFolder(folder.path());
        PersistentAudioHelper::SetPlayerFactory([] { return std::make_unique<SilentAudioPlayer>(); });
        AudioProfiles::Current() = AudioProfiles::Packaged();
        ToastCallback::Install(
            [this](ToastLevel level, const QString& text, float seconds) { shown.push_back({level, text, seconds}); });
        TourTriggersPort::Install(tour);
        // The connection lasts as long as watcher. Being declared after loaded, watcher is
        // destroyed first, so the lambda cannot run on a list that is already gone.
        QObject::connect(&SceneManager::Get(), &SceneManager::SceneLoaded, &watcher,
                         [this](const QString& name) { loaded << name; });
        // The time scale is global, so a test must not depend on the value that an earlier one
        // left.
        Time::SetTimeScale(1);
    }
    void TearDown() override
    {
        // The ports, the materials and the audio helper outlive the fixture, so what SetUp
        // installed is taken out before the base class tears down the rest.
        TourTriggersPort::Reset();
        DisplaySettingsPort::Reset();
        TrainingExitPort::Reset();
        SceneMaterials::ResetAll();
        PersistentAudioHelper::ResetForTests();
        DataFixture::TearDown();
    }

    // The training scene in `mode`; its settings screen starts on the first frame.
    void Build(TrainingSceneType mode, bool noneFirst = false)
    {
        // The mode has to be in the store before the scene is built from it.
        store->mode = mode;
        parts = TrainingScene::Build(CurrentScene(), store);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(parts.tweaker);
        // Set between the build and the first frame: the screen fills its list when it starts, so
        // a later change would miss it.
        parts.tweaker->_addNoneOption = noneFirst;
        if (mode == TrainingSceneType::InitialSetup) Engine::SetActive(parts.tweaker->view._overlay, true);
        StepFrames(3);
    }
    AnaglyphTweaker& Tweaker() { return *parts.tweaker; }
    SwitchRenderCamera& Display() { return *parts.display; }
    QStringList Options()
    {
        QStringList texts;
        for (const auto& o : Tweaker().view._presetDropdown->Options()) texts << o.text;
        return texts;
    }
    // Picks an entry by its place in the list, as the user would, and steps two frames so that the
    // choice has reached the effect before the caller checks it.
    void Choose(int option)
    {
        Tweaker().view._presetDropdown->SetValue(option);
        StepFrames(2);
    }
    // The save runs asynchronously. This pumps until no API call is running, and its outcome may
    // be checked only after that.
    bool SaveEnded() { return Pump([] { return APIUtils::RunningAPICalls() == 0; }); }

    std::shared_ptr<FakeDataStore> store = std::make_shared<FakeDataStore>();
    std::shared_ptr<FakeTour> tour = std::make_shared<FakeTour>();
    TrainingScene::Parts parts;
    std::vector<ShownToast> shown;
    QStringList loaded;
    QObject watcher;
    QTemporaryDir folder;
};
}

TEST_F(AnaglyphSettingsTest, StartsFromTheMaterialsAndSelectsTheUsersPreset)
{
    Build(TrainingSceneType::AnaglyphSettings);
    QStringList presets;
    for (const AnaglyphPreset& p : AnaglyphPresets::All()) presets << p.name;
    EXPECT_EQ(Options(), presets);
    EXPECT_EQ(Options().front(), "VXO Anaglyph");
    // Without "None" the list and the shaders share one numbering, so the place in the list serves
    // as the expected value for the dropdown here and for the shader below.
    EXPECT_EQ(Tweaker().view._presetDropdown->Value(), presets.indexOf("Red Cyan Gray"));
    EXPECT_TRUE(Display().anaglyphEffect.Enabled());
    EXPECT_EQ(Display().anaglyphEffect.fxShader, presets.indexOf("Red Cyan Gray"));
    // The balls' yellow and the walls' full rim brightness.
    EXPECT_EQ(Tweaker().view._redSlider->Value(), 255);
    EXPECT_EQ(Tweaker().view._greenSlider->Value(), 255);
    EXPECT_EQ(Tweaker().view._blueSlider->Value(), 0);
    EXPECT_EQ(Tweaker().view._wallsSlider->Value(), 100);
    EXPECT_FALSE(Tweaker().view._overlay->isHidden());
    EXPECT_TRUE(Tweaker().view._blackFade->isHidden());
}

TEST_F(AnaglyphSettingsTest, ASavedPresetOfNoShaderSelectsTheFirstEntry)
{
    for (const bool noneFirst : {false, true}) {
        SCOPED_TRACE(noneFirst);
        // No entry of the list has this name, so the lookup has to fall back.
        data->AllUserInfo->Data->AnaglyphPreset = "Polarised";
        // Leaves the scene of the previous round, so that Build fills a fresh current scene in
        // each round.
        SceneManager::Get().LoadScene(SceneNames::Login);
        Build(TrainingSceneType::AnaglyphSettings, noneFirst);
        // The fallback is entry 0 in both rounds, but its meaning differs: it is the first shader
        // in one and the switched-off effect in the other.
        EXPECT_EQ(Tweaker().view._presetDropdown->Value(), 0);
        EXPECT_EQ(Options().front(), noneFirst ? "None" : "VXO Anaglyph");
        EXPECT_EQ(Display().anaglyphEffect.Enabled(), !noneFirst) << "\"None\" shows the plain picture";
    }
}

TEST_F(AnaglyphSettingsTest, NoneFirstShiftsTheShadersByOne)
{
    Build(TrainingSceneType::AnaglyphSettings, true);
    ASSERT_EQ(Options().size(), AnaglyphPresets::All().size() + 1);
    EXPECT_EQ(Options().front(), "None");
    EXPECT_EQ(Tweaker().view._presetDropdown->Value(), Options().indexOf("Red Cyan Gray"));
    // With "None" at 0, entry n stands for shader n - 1: entry 1 gives shader 0, entry 3 gives
    // shader 2, and entry 0 has no shader and turns the effect off.
    Choose(1);
    EXPECT_TRUE(Display().anaglyphEffect.Enabled());
    EXPECT_EQ(Display().anaglyphEffect.fxShader, 0) << "the second entry is the first shader";
    Choose(0);
    EXPECT_FALSE(Display().anaglyphEffect.Enabled());
    // The frame is checked as well as the effect, because the presenter holds its own stereo mode
    // and preset and both must follow the choice.
    EXPECT_EQ(parts.presenter->BuildFrame().stereo, ArenaStereo::None);
    Choose(3);
    EXPECT_TRUE(Display().anaglyphEffect.Enabled()) << "a later choice turns the effect on again";
    EXPECT_EQ(Display().anaglyphEffect.fxShader, 2);
    EXPECT_EQ(parts.presenter->BuildFrame().stereo, ArenaStereo::Anaglyph);
    EXPECT_EQ(parts.presenter->BuildFrame().anaglyphPreset, 2);
}

TEST_F(AnaglyphSettingsTest, SlidersTuneTheMaterialsAndTheDrawnFrame)
{
    Build(TrainingSceneType::AnaglyphSettings);
    // The colour sliders count in 255ths and the walls slider in hundredths: 128 becomes about
    // 0.502, 51 becomes 0.2 and 50 becomes 0.5. Green is left alone to show that one slider does
    // not disturb the other components.
    Tweaker().view._redSlider->SetValue(128);
    Tweaker().view._blueSlider->SetValue(51);
    Tweaker().view._wallsSlider->SetValue(50);
    const QColor ball = SceneMaterials::Target().color;
    // QColor stores its components as integers, so values read back are slightly rounded and need
    // a tolerance.
    EXPECT_NEAR(ball.redF(), 128 / 255.0, 1e-3);
    EXPECT_NEAR(ball.greenF(), 1, 1e-3) << "the other components stay";
    EXPECT_NEAR(ball.blueF(), 0.2, 1e-3);
    // The walls slider may change only the brightness. Hue and saturation are compared with the
    // full-brightness rim colour (0.55, 0.75, 1), which would expose a change that altered the
    // components unevenly.
    const QColor rim = SceneMaterials::Wall().GetColor(SceneMaterials::RimColour);
    EXPECT_NEAR(rim.valueF(), 0.5, 1e-3);
    EXPECT_NEAR(rim.hsvHueF(), QColor::fromRgbF(0.55f, 0.75f, 1).hsvHueF(), 1e-3) << "same hue";
    EXPECT_NEAR(rim.hsvSaturationF(), QColor::fromRgbF(0.55f, 0.75f, 1).hsvSaturationF(), 1e-3);
    EXPECT_EQ(rim.alphaF(), 1);

    // The materials already have the new values; the frames let the balls and walls take them over
    // before the picture is built.
    StepFrames(2);
    const ArenaFrame frame = parts.presenter->BuildFrame();
    ASSERT_FALSE(frame.spheres.empty());
    EXPECT_NEAR(frame.spheres.front().colour.x(), 128 / 255.0, 1e-3);
    EXPECT_NEAR(frame.spheres.front().colour.z(), 0.2, 1e-3);
    // z is the blue component. The rim's blue is 1 at full brightness, so half brightness gives
    // 0.5; the see-through walls go from 0.8 to 0.4 by the same factor.
    EXPECT_NEAR(frame.lineColour.z(), 0.5, 1e-3) << "the edges take the rim colour";
    EXPECT_NEAR(frame.wallTransparentColour.z(), 0.8 * 0.5, 1e-3) << "the see-through walls follow its brightness";
}

TEST_F(AnaglyphSettingsTest, ApplySavesThePresetAndReturnsToTheDashboard)
{
    // The reply has to be in place before the button is pressed, as the request leaves from there.
    service.SetJsonReply(RouteKey::Exact("PUT", kPut), kSuccess);
    Build(TrainingSceneType::AnaglyphSettings);
    Choose(Options().indexOf("Red Blue"));
    Tweaker().view._applyBtn->onClick.Invoke();
    ASSERT_TRUE(SaveEnded());
    const auto puts = service.Log().ForPath(kPut);
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].verb, "PUT");
    // Only the preset's name is sent; the slider colours are not part of the request.
    EXPECT_EQ(puts[0].body, R"({"AnaglyphPreset":"Red Blue"})");
    EXPECT_EQ(data->AllUserInfo->Data->AnaglyphPreset, "Red Blue");
    EXPECT_EQ(loaded, QStringList{SceneNames::EndUserDashboard});
    // The time scale outlives the scene, so leaving with another value would slow or stop the
    // dashboard's game time.
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

// The outcome of a successful save depends on the tour. While it runs, the screen hides and the
// tour takes its next step without a scene change; otherwise the dashboard is loaded.
TEST_F(AnaglyphSettingsTest, ApplyInTheInitialSetUpAdvancesARunningTourAndHides)
{
    service.SetJsonReply(RouteKey::Exact("PUT", kPut), kSuccess);
    tour->active = true;
    Build(TrainingSceneType::InitialSetup);
    Tweaker().view._applyBtn->onClick.Invoke();
    ASSERT_TRUE(SaveEnded());
    // Nothing was chosen in the list, so the save repeats the preset the user already had.
    EXPECT_EQ(data->AllUserInfo->Data->AnaglyphPreset, "Red Cyan Gray");
    EXPECT_EQ(tour->nextSteps, 1);
    EXPECT_TRUE(loaded.isEmpty());
    EXPECT_TRUE(Tweaker().view._overlay->isHidden());

    // Without a running tour the initial set-up returns to the dashboard too.
    tour->active = false;
    // The first apply hid the overlay, so it is shown again before the second one.
    Engine::SetActive(Tweaker().view._overlay, true);
    Tweaker().ApplySettings();
    ASSERT_TRUE(SaveEnded());
    // Still 1 from the first apply: the second one must not touch a tour that is not running.
    EXPECT_EQ(tour->nextSteps, 1);
    EXPECT_EQ(loaded, QStringList{SceneNames::EndUserDashboard});
}

// A save can fail in two ways. A reply with status 200 but the result "Fail" shows the service's
// own message, while a server error has no usable message and shows a fixed text.
TEST_F(AnaglyphSettingsTest, AFailedSaveShowsTheMessageForEightSecondsAndStaysOpen)
{
    const struct {
        const char* name;
        int status;
        std::string body;
        QString message;
    } rows[] = {
        {"refused", 200, R"({"Data":null,"Result":"Fail","Message":"Settings are locked"})", "Settings are locked"},
        {"server error", 500, "{}", "There was an error while saving your settings."},
    };
    // Built once for both rows, which also shows that a second attempt is possible on the screen
    // that the first failure left open.
    Build(TrainingSceneType::AnaglyphSettings);
    Choose(Options().indexOf("Red Blue"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Emptied for each row, so that the count of one below belongs to this attempt alone.
        shown.clear();
        service.SetJsonReply(RouteKey::Exact("PUT", kPut), row.body, row.status);
        Tweaker().ApplySettings();
        ASSERT_TRUE(SaveEnded());
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].level, ToastLevel::ERROR);
        EXPECT_EQ(shown[0].text, row.message);
        EXPECT_EQ(shown[0].seconds, 8);
        // The user's data takes the new preset only after a successful save, so the old name has
        // to survive although "Red Blue" is selected in the list.
        EXPECT_EQ(data->AllUserInfo->Data->AnaglyphPreset, "Red Cyan Gray");
        EXPECT_TRUE(loaded.isEmpty());
        EXPECT_FALSE(Tweaker().view._overlay->isHidden());
    }
}

TEST_F(AnaglyphSettingsTest, CancelAsksAndRevertsTheColoursAndThePreset)
{
    const struct {
        TrainingSceneType mode;
        QString text;
    } rows[] = {
        {TrainingSceneType::AnaglyphSettings, AnaglyphTweaker::CancelText},
        {TrainingSceneType::InitialSetup, "Are you sure you want to return?"},
    };
    EXPECT_EQ(AnaglyphTweaker::CancelText,
              "Are you sure you want to cancel? Your settings revert back to how they were before.");
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.mode));
        loaded.clear();
        SceneManager::Get().LoadScene(SceneNames::Login);
        // Loading the login scene is itself recorded by the watcher, so the list is emptied again
        // after it; otherwise the later check for exactly one scene would fail.
        loaded.clear();
        Build(row.mode);
        // Colour, wall brightness and preset are all moved away from their starting values, so
        // that each of the three has something to revert.
        Tweaker().view._redSlider->SetValue(10);
        Tweaker().view._wallsSlider->SetValue(20);
        Choose(Options().indexOf("Green Magenta"));
        Tweaker().view._cancelBtn->onClick.Invoke();
        PopupConfirm& confirm = *Tweaker().view._popupConfirm;
        ASSERT_TRUE(confirm.IsOpen());
        EXPECT_EQ(confirm.view.InfoText->Text(), row.text);
        EXPECT_FALSE(confirm.IsHideParentAfterClose());
        EXPECT_TRUE(confirm.view.BackgroundFade->isVisibleTo(confirm.PopupWidget()));
        // The chosen preset stays on view while the question is open; only the answer reverts it.
        EXPECT_EQ(Display().anaglyphEffect.fxShader, Options().indexOf("Green Magenta"));
        EXPECT_TRUE(loaded.isEmpty()) << "nothing happens before the answer";

        confirm.SubmitFlow();
        // Full yellow and full rim brightness are the values the screen started from, so the 10
        // and 20 set on the sliders are gone.
        EXPECT_EQ(SceneMaterials::Target().color, QColor::fromRgbF(1, 1, 0, 1));
        EXPECT_NEAR(SceneMaterials::Wall().GetColor(SceneMaterials::RimColour).valueF(), 1, 1e-6);
        EXPECT_EQ(Display().anaglyphEffect.fxShader, Options().indexOf("Red Cyan Gray"));
        EXPECT_EQ(loaded, QStringList{SceneNames::EndUserDashboard});
        EXPECT_TRUE(service.Log().ForPath(kPut).empty()) << "cancel saves nothing";
    }
}

TEST_F(AnaglyphSettingsTest, RestorePicksTheFirstEntry)
{
    for (const bool noneFirst : {false, true}) {
        SCOPED_TRACE(noneFirst);
        SceneManager::Get().LoadScene(SceneNames::Login);
        Build(TrainingSceneType::AnaglyphSettings, noneFirst);
        // The user's preset is "Red Cyan Gray", so the list starts on another entry and reaching 0
        // is a real change.
        Tweaker().view._restoreDefault->onClick.Invoke();
        StepFrames(2);
        EXPECT_EQ(Tweaker().view._presetDropdown->Value(), 0);
        EXPECT_EQ(Display().anaglyphEffect.Enabled(), !noneFirst);
        // With "None" first, the first entry has no shader, so the shader number tells something
        // only in the other round.
        if (!noneFirst) {
            EXPECT_EQ(Display().anaglyphEffect.fxShader, 0);
        }
    }
}

// ---- the default-preset popup ----

TEST_F(AnaglyphSettingsTest, BothPopupButtonsSaveTheDefaultPreset)
{
    // Owned by the scene's view and hidden at first. The popup is created once and reused for each
    // row, so it also has to open again after a failed save.
    auto* overlay = new QWidget(CurrentScene().View());
    overlay->hide();
    PopupAnaglyphSetup* popup = PopupAnaglyphSetup::Create(overlay);
    int notNow = 0, change = 0;
    popup->NotRightNowCallback = [&] { ++notNow; };
    popup->ChangeSettingsCallback = [&] { ++change; };
    const struct {
        const char* name;
        std::string reply;
        int status;
        bool submit;
    } rows[] = {
        {"not right now", kSuccess, 200, false},
        {"change settings", kSuccess, 200, true},
        {"not right now, refused", R"({"Data":null,"Result":"Fail","Message":"No"})", 200, false},
        {"change settings, server error", "{}", 500, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Emptied so that the name found after the save must have been written by this row.
        data->AllUserInfo->Data->AnaglyphPreset = "";
        notNow = change = 0;
        // Set anew for each row, so that no row relies on the popup keeping this callback after it
        // closes.
        popup->NotRightNowCallback = [&] { ++notNow; };
        // The log collects requests over all rows; without clearing it, the second row would find
        // two.
        service.Log().Clear();
        service.SetJsonReply(RouteKey::Exact("PUT", kPut), row.reply, row.status);
        popup->ShowPopup();
        Step();
        ASSERT_TRUE(popup->IsOpen());
        if (row.submit) popup->SubmitButton->onClick.Invoke();
        else popup->view._notRightNowButton->onClick.Invoke();
        ASSERT_TRUE(SaveEnded());
        const auto puts = service.Log().ForPath(kPut);
        ASSERT_EQ(puts.size(), 1u);
        EXPECT_EQ(puts[0].body, R"({"AnaglyphPreset":"VXO Anaglyph"})");
        // Unlike the settings screen, which keeps the old preset when a save fails, the popup
        // keeps the default and closes even when the service refuses it.
        EXPECT_EQ(data->AllUserInfo->Data->AnaglyphPreset, "VXO Anaglyph") << "recorded whatever the reply";
        EXPECT_EQ(notNow, row.submit ? 0 : 1);
        EXPECT_EQ(change, row.submit ? 1 : 0);
        EXPECT_FALSE(popup->IsOpen());
        EXPECT_FALSE(popup->IsSubmitting()) << "its buttons are given back";
    }
}

// Saved to screenshots/training-anaglyph-popup.png in the build tree for a person to look at.
TEST_F(AnaglyphSettingsTest, PopupScreenshot)
{
    // The font belongs to the whole application and the theme may replace it, so it is kept here
    // and put back at the end.
    const QFont savedFont = QApplication::font();
    Theme::Apply(*qApp);
    QWidget* window = CurrentScene().View()->window();
    window->resize(1000, 640);
    CurrentScene().View()->resize(1000, 640);
    auto* overlay = new QWidget(CurrentScene().View());
    overlay->setGeometry(0, 0, 1000, 640);
    overlay->hide();
    PopupAnaglyphSetup* popup = PopupAnaglyphSetup::Create(overlay);
    popup->ShowPopup();
    // 80 steps of 0.02 s give the popup 1.6 s of game time to settle. Handling the Qt events in
    // between lets layout and painting keep up.
    for (int i = 0; i < 80; ++i) {
        Step(0.02);
        QCoreApplication::processEvents();
    }
    const QImage shot = window->grab().toImage();
    // Two folders above the test program.
    const QString dir = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../../screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(shot.save(dir + "/training-anaglyph-popup.png"));
    QApplication::setFont(savedFont);
}
