// The results step after its animations, saved to screenshots/training-results.png in the
// build tree for a person to look at; the assertions only guard that it was drawn.
#include "tests/training/results/TrainingResultsFixture.h"
#include "ui/theme/Theme.h"
#include "ui/theme/ThemePalette.h"

#include <QApplication>
#include <QDir>
#include <QPalette>

using ResultsScreenshotTest = TrainingResultsFixture;

TEST_F(ResultsScreenshotTest, ScoreImprovementProbeAndBadges)
{
    // The font belongs to the whole application and outlives this test, so it is kept before the
    // theme is applied and put back on the last line.
    const QFont savedFont = QApplication::font();
    Theme::Apply(*qApp);
    // The norms run from 1.7 to 2.2. The newest five average 2.0, and the score of 2.31 set below
    // beats the best of them all.
    for (int n = 1; n <= 6; ++n) {
        SessionData s;
        s.SessionNumber = n;
        s.fNormAt4 = 1.6f + 0.1f * n;
        data->SessionsData->Sessions.push_back(s);
    }
    // One badge is earned and one is near, to show both looks. A final baseline of 2.45 over the
    // fixture's initial 1 is an improvement of 145 %.
    service.SetJsonReply(
        RouteKey::Exact("POST", "/api/Account/GetPostSessionResults"),
        R"({"Data":{"Achievements":[{"Name":"Five in a row","Description":"Five sessions this week","Icon":"success","IsNear":false},)"
        R"({"Name":"Speed climber","Description":"Beat your best speed by 10 %","Icon":"warning","IsNear":true}],)"
        R"("fFinalBaseline":2.45,"Tip":null},"Result":"Success","Message":""})");
    QWidget* window = CurrentScene().View()->window();
    window->resize(1100, 760);
    QPalette page = window->palette();
    page.setColor(QPalette::Window, Palette::Background());
    window->setPalette(page);
    host->setGeometry(0, 0, 1100, 760);

    TrainingResultsData d;
    d.Score = 2.31f;
    d.VXTAScore = 7;
    d.VXTAScoreTotal = 9;
    ASSERT_TRUE(Show(d));
    // Lets layouts and paints still waiting in the event queue finish before the window is
    // grabbed.
    QCoreApplication::processEvents();
    const QImage shot = window->grab().toImage();
    const QString dir = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../../screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(shot.save(dir + "/training-results.png"));
    EXPECT_FALSE(shot.isNull());
    QApplication::setFont(savedFont);
}
