// One 1280 x 720 video frame from the player's sink to the drawn surface: the frame is
// converted to a picture, handed to the surface and painted letterboxed into a 960 x 540 view.
// Goal: under 20 % of a 60 Hz frame (3.3 ms).
#include "bench/LoadAverage.h"
#include "engine/media/QtVideoPlayer.h"
#include "engine/widgets/RawImage.h"

#include <QImage>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {
QVideoFrame MakeFrame(int shade)
{
    QVideoFrame frame(QVideoFrameFormat(QSize(1280, 720), QVideoFrameFormat::Format_XRGB8888));
    frame.map(QVideoFrame::WriteOnly);
    for (int y = 0; y < 720; ++y) std::memset(frame.bits(0) + y * frame.bytesPerLine(0), shade + y % 7, 1280 * 4);
    frame.unmap();
    return frame;
}

void BM_VideoFrameToSurface(benchmark::State& state)
{
    QtVideoPlayer player;
    RawImage surface;
    surface.resize(960, 600);
    surface.SetAspectRatio(16.0f / 9.0f);
    QObject::connect(&player, &IVideoPlayer::FrameChanged, &surface,
                     [&] { surface.SetTexture(player.CurrentImage()); });
    QImage target(960, 600, QImage::Format_ARGB32_Premultiplied);
    const QVideoFrame frames[2] = {MakeFrame(40), MakeFrame(90)};
    int i = 0;
    for (auto _ : state) {
        player.Sink()->setVideoFrame(frames[i++ % 2]);
        QPainter painter(&target);
        surface.render(&painter);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
    ReportGoal(state, "goal_ms", 1e3 / 60 / 5);
}
BENCHMARK(BM_VideoFrameToSurface)->Unit(benchmark::kMillisecond);
}
