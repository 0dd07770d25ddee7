// A tour's video step as the trainee sees it, for a person to look at
// (build/screenshots/tour-video-step.png).
#include "engine/media/FakeVideoPlayer.h"
#include "engine/widgets/Canvas.h"
#include "onboarding/SequenceStepPopupUI.h"
#include "records/JsonMapping.h"
#include "tests/ui/ScreenshotSupport.h"
#include "ui/theme/ThemePalette.h"

#include <QPainter>

class SequenceStepScreenshotTest : public ScreenshotFixture {};

TEST_F(SequenceStepScreenshotTest, TheVideoStep)
{
    // The fake shows a painted frame in place of a decoded video, so the shot needs no media file
    // and comes out the same each time.
    StreamVideo::PlayerFactory = [] {
        auto fake = std::make_unique<FakeVideoPlayer>();
        QImage frame(640, 360, QImage::Format_RGB32);
        QPainter p(&frame);
        QLinearGradient sky(0, 0, 640, 360);
        sky.setColorAt(0, Palette::BrandFrom());
        sky.setColorAt(1, Palette::BrandTo());
        p.fillRect(frame.rect(), sky);
        p.setBrush(Palette::Surface());
        // The circles move 90 to the right each time and cycle through three heights: (90, 120),
        // (180, 180), (270, 240), then (360, 120) again.
        for (int i = 0; i < 6; ++i) p.drawEllipse(QPoint(90 + i * 90, 120 + (i % 3) * 60), 22, 22);
        fake->picture = frame;
        return fake;
    };
    Page();
    auto* layer = new Canvas(screen, 150);
    layer->setGeometry(screen->rect());
    SequenceStepPopupUI* ui = SequenceStepPopupView::Create(layer);
    ui->SetShown(true);
    screen->show();
    Step();
    Result<SequenceStep> step = FromJsonText<SequenceStep>(std::string(R"({
        "Type":"popup","Size":"big","MediaType":"video","MediaRenderMethod":"center",
        "Title":{"en":"How a session works"},
        "Description":{"en":"Balls move in a cube. Follow the highlighted ones,\\nthen point them out when they stop."},
        "TextAlign":"left","SecondaryButton":{"en":"Skip the tour"}})"));
    ASSERT_TRUE(step);
    StepPopupRequest request;
    request.step = step.Value();
    // The address only has to be non-blank, since a blank one would hide the media area; the
    // picture comes from the fake.
    request.mediaPath = QStringLiteral("/demo/sample.mp4");
    // With a next arrow and no primary button the row holds the secondary button alone, without
    // row close or spacer.
    request.isPreviousButtonEnabled = true;
    request.isNextButtonEnabled = true;
    request.onSecondaryButtonClick = [](EventSequence::Action, EventSequence::Action close) { close(); };
    // The tour callbacks stay empty because no control is pressed here.
    ui->Init(StepPopupPlayer{}, std::move(request));
    const QImage shot = Save(QStringLiteral("tour-video-step"), 40);
    // The checks cover only that the media came and a picture exists; how it looks is left to the
    // viewer.
    EXPECT_TRUE(ui->IsMediaLoaded());
    EXPECT_FALSE(shot.isNull());
    StreamVideo::PlayerFactory = nullptr;
}
