// For a person to look at: the warm-up (first opening and during the run), the demo's popups,
// the invalid run and each page of the assessment result screen, in build/screenshots/.
#include "session/assessment/AssessmentManager.h"
#include "session/demo/PopupInvalidTraining.h"
#include "session/developer/UIManager.h"
#include "session/demo/PostDemo.h"
#include "session/demo/PreDemo.h"
#include "session/warmup/WarmUp.h"

#include "core/media/StreamVideo.h"
#include "engine/media/FakeVideoPlayer.h"
#include "tests/core/data/DataFixture.h"
#include "tests/session/SessionFixtures.h"
#include "ui/popups/PopupFrame.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDir>
#include <QImage>

namespace {
// Each test builds its screens on one 1280 by 800 scene view, and Save steps the frames and writes
// that view as a PNG. The popups of the first test share one layer, so each is hidden before the
// next kind is shown. The checks cover only that an image was grabbed and written; how it looks is
// left to the person.
class SessionScreensScreenshotTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        // Theme::Apply works on the whole application, so the font and palette are read first;
        // TearDown puts them back for the tests that follow in the same process.
        font = QApplication::font();
        palette = QApplication::palette();
        Theme::Apply(*qApp);
        // The factory is static and outlives the fixture. It is set before a screen is built, so
        // that videos get the fake player, and TearDown empties it again.
        StreamVideo::PlayerFactory = [] { return std::make_unique<FakeVideoPlayer>(); };
        StartDataManager();
        data->OpenTrainingInfo = SessionFixtures::DemoOpenTraining();
        view = CurrentScene().View();
        view->window()->resize(1280, 800);
        view->resize(1280, 800);
        view->show();
        layer = PopupFrame::Layer(view, 70, "SessionPopups");
        // The path starts from the test binary's directory, not the working directory: a binary in
        // build/a/b writes to build/screenshots.
        dir = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../../screenshots");
        QDir().mkpath(dir);
    }
    void TearDown() override
    {
        StreamVideo::PlayerFactory = {};
        QApplication::setFont(font);
        QApplication::setPalette(palette);
        DataFixture::TearDown();
    }
    void Save(const QString& name)
    {
        // Twenty frames of 0.02 come to 0.4 of stepped time, which lets a newly shown screen move
        // on before it is grabbed.
        StepFrames(20, 0.02);
        const QImage shot = view->grab().toImage();
        EXPECT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(dir + "/" + name + ".png")) << name.toStdString();
    }

    QFont font;
    QPalette palette;
    QWidget* view = nullptr;
    QWidget* layer = nullptr;
    QString dir;
};
}

TEST_F(SessionScreensScreenshotTest, WarmUpDemoAndInvalidRun)
{
    WarmUp* warmUp = WarmUpView::Create(layer, view, data);
    warmUp->ShowPopup();
    Save("WarmUpFirst");
    warmUp->view.frame.submit->Press();
    Step();
    warmUp->SetSettingsActive(true);
    // The same popup is prepared again after its first submit, so this shot shows the state used
    // during a run.
    warmUp->PrepareToShowPopup(true);
    warmUp->ShowPopup();
    Save("WarmUpDuringRun");
    warmUp->HidePopup(false);

    PreDemo* preDemo = PreDemoView::Create(layer);
    preDemo->ShowPopup();
    Save("PreDemo");
    preDemo->HidePopup(false);

    PostDemo* postDemo = PostDemoView::Create(layer);
    postDemo->ShowPopup(true, {});
    Save("PostDemoAssessment");
    // Shown again without hiding first: the flag alone switches the wording from assessment to
    // training.
    postDemo->ShowPopup(false, {});
    Save("PostDemoTraining");
    postDemo->HidePopup(false);

    PopupInvalidTraining* invalid = PopupInvalidTrainingView::Create(layer);
    invalid->ShowPopup();
    Save("PopupInvalidTraining");
}

TEST_F(SessionScreensScreenshotTest, AssessmentPages)
{
    // The overlay is a child of the view, so the view owns it and the grab includes it. No layout
    // manages it, hence the explicit size.
    auto* overlay = new QWidget(view);
    overlay->resize(1280, 800);
    Vexora::Assessment::AssessmentManager* screen =
        Vexora::Assessment::AssessmentView::Create(overlay, PopupFrame::Layer(view, 90, "AssessmentPopups"), nullptr);
    screen->ShowPopup(3, 6, 1.85f);
    Save("AssessmentResults");
    screen->SetPage(1, false);
    Save("AssessmentExplainer");
    screen->SetPage(2, false);
    Save("AssessmentProgram");
}

TEST_F(SessionScreensScreenshotTest, DeveloperPicker)
{
    UIManager* picker = DeveloperPickerView::Create(CurrentScene(), data);
    Step();
    // Index 2 is the third exercise, so the fixture data must hold at least three.
    picker->view.toggles[2]->toggleView.toggle->SetIsOn(true);
    Save("DeveloperPicker");
}
