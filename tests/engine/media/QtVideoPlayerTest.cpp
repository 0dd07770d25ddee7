// The platform player on the committed sample clip (2 s, 24 frames a second, H.264 and AAC).
#include "engine/media/QtVideoPlayer.h"
#include "tests/support/WaitFor.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {
// The build defines APP_SOURCE_DIR as a string literal, so the path does not depend on the working
// directory.
const QString kClip = APP_SOURCE_DIR "/tools/fakeservice/fixtures/media/sample.mp4";
}

TEST(QtVideoPlayer, PlaysSeeksEndsAndLoopsTheSampleClip)
{
    ASSERT_TRUE(QFileInfo::exists(kClip));
    QtVideoPlayer player;
    int ends = 0;
    QObject::connect(&player, &IVideoPlayer::EndReached, [&] { ++ends; });
    player.SetSource(QUrl::fromLocalFile(kClip));
    player.SetMuted(true);
    player.Prepare();
    // Waiting for either outcome lets a failed load end the wait early, not after the full ten
    // seconds.
    ASSERT_TRUE(WaitFor([&] { return player.IsPrepared() || player.HasError(); }, 10000));
    ASSERT_FALSE(player.HasError());
    EXPECT_NEAR(player.Length(), 2.0, 0.05);
    EXPECT_DOUBLE_EQ(player.FrameRate(), 24.0);
    // 2 s at 24 frames a second make 48 frames.
    EXPECT_EQ(player.FrameCount(), 48);

    // Starting at 1.5 s leaves about half a second to play before the end is reported.
    player.SetTime(1.5);
    player.Play();
    ASSERT_TRUE(WaitFor([&] { return ends == 1; }, 10000)) << "the end of a clip that does not loop";
    EXPECT_FALSE(player.CurrentImage().isNull());
    EXPECT_EQ(player.CurrentImage().size(), QSize(1280, 720));

    player.SetLooping(true);
    player.SetTime(1.6);
    player.Play();
    bool sawLate = false;
    ASSERT_TRUE(WaitFor(
        [&] {
            // A late position has to be seen first; a time below 1.0 alone could have been read
            // before the seek took effect.
            if (player.Time() > 1.6) sawLate = true;
            return sawLate && player.Time() < 1.0;
        },
        10000))
        << "a looping clip starts over";
    // Still the single end from the first run, which did not loop.
    EXPECT_EQ(ends, 1) << "a loop point is no end";
    EXPECT_TRUE(player.IsPlaying());
}

TEST(QtVideoPlayer, AMissingFileIsAnError)
{
    QtVideoPlayer player;
    QString message;
    QObject::connect(&player, &IVideoPlayer::ErrorOccurred, [&](const QString& m) { message = m; });
    player.SetSource(QUrl::fromLocalFile("/nonexistent/clip.mp4"));
    player.Prepare();
    // The failure is awaited on the event loop, so Prepare need not report it before returning.
    ASSERT_TRUE(WaitFor([&] { return player.HasError(); }, 10000));
    EXPECT_FALSE(player.IsPrepared());
}
