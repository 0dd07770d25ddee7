/*
 * Steps an animated loading cursor and checks which image it shows after each tick of 0.02 s. The
 * fixture gives the loader three images at 30 per second, and the tests advance it either directly
 * through FixedTick or through engine frames, whose time is gathered into whole ticks. The loader
 * must be active and have images before a tick shows anything. Stopping it hands the cursor over
 * to the post-load image or back to the system.
 */
#include "ui/cursor/CursorLoader.h"

#include "engine/widgets/CursorImage.h"
#include "tests/ui/UiFixture.h"

namespace {
class CursorLoaderTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        loader = CursorLoader::Instance();
        std::vector<QPixmap> frames;
        for (QColor c : {Qt::red, Qt::green, Qt::blue}) {
            QPixmap p(16, 16);
            p.fill(c);
            frames.push_back(p);
        }
        // The hotspot is the centre of the 16 by 16 images.
        loader->SetSequence(frames, QPoint(8, 8), 30);
    }
    void TearDown() override
    {
        // The cursor image is shared and not owned by the loader's test, so it is cleared before
        // the next one.
        CursorImage::Reset();
        UiFixture::TearDown();
    }
    CursorLoader* loader = nullptr;
};

TEST_F(CursorLoaderTest, ThreeImagesAtThirtyPerSecondWithFiftyTicksPerSecond)
{
    loader->SetLoaderActive(true);
    std::vector<int> shown;
    for (int i = 0; i < 10; ++i) {
        loader->FixedTick(0.02);
        shown.push_back(loader->ShownFrame());
    }
    // Each tick advances 0.02 × 30 = 0.6 of an image, and the whole part, modulo 3, is shown. Tick
    // 2 gives 1.2 and image 1, tick 4 gives 2.4 and image 2, tick 5 gives 3.0 and image 0 again. A
    // cycle is therefore five ticks.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 1, 2, 0, 0, 1, 1, 2, 0}));
}

TEST_F(CursorLoaderTest, LongRunDoesNotDrift)
{
    loader->SetLoaderActive(true);
    for (int i = 0; i < 50000; ++i) loader->FixedTick(0.02);
    // 50000 ticks are 10000 whole cycles: the last tick of a cycle shows image 0.
    EXPECT_EQ(loader->ShownFrame(), 0);
    loader->FixedTick(0.02);
    EXPECT_EQ(loader->ShownFrame(), 0);
    loader->FixedTick(0.02);
    EXPECT_EQ(loader->ShownFrame(), 1);
}

TEST_F(CursorLoaderTest, FramesDriveTheTickAlsoWhileGameTimeIsPaused)
{
    loader->SetLoaderActive(true);
    Time::SetTimeScale(0);
    StepFrames(2, 0.02);
    // Two frames make two ticks although the time scale is 0, so the loader runs on unscaled time.
    EXPECT_EQ(loader->ShownFrame(), 1);
}

TEST_F(CursorLoaderTest, StoppingShowsThePostLoadCursorOrTheSystemOne)
{
    loader->SetLoaderActive(true);
    loader->FixedTick(0.02);
    loader->SetLoaderActive(false);
    EXPECT_FALSE(CursorImage::IsSet());

    QPixmap after(20, 20);
    after.fill(Qt::black);
    loader->PostLoadCursorTexture = after;
    loader->PostLoadCursorHotspot = QPoint(3, 4);
    loader->SetLoaderActive(true);
    loader->FixedTick(0.02);
    loader->SetLoaderActive(false);
    // Copies of a QPixmap share their cache key, so equal keys show that this very pixmap is in
    // use.
    EXPECT_EQ(CursorImage::Current().pixmap().cacheKey(), after.cacheKey());
    EXPECT_EQ(CursorImage::Current().hotSpot(), QPoint(3, 4));
}

TEST_F(CursorLoaderTest, InactiveOrEmptyLoaderDoesNothing)
{
    loader->FixedTick(0.02);
    EXPECT_EQ(loader->ShownFrame(), -1);
    loader->SetSequence({}, QPoint(), 30);
    loader->SetLoaderActive(true);
    loader->FixedTick(0.02);
    EXPECT_EQ(loader->ShownFrame(), -1);
}

// Frames of 0.02 s arrive as the float 0.0199999996: the third frame used to miss its tick.
TEST_F(CursorLoaderTest, FramesOfFloatStepsKeepTheSequence)
{
    loader->SetLoaderActive(true);
    std::vector<int> shown;
    for (int i = 0; i < 10; ++i) {
        Step(0.02);
        shown.push_back(loader->ShownFrame());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 1, 2, 0, 0, 1, 1, 2, 0}));
    StepFrames(4990, 0.02);  // 5000 frames: 1000 whole cycles, none lost
    EXPECT_EQ(loader->ShownFrame(), 0);
    Step(0.02);
    Step(0.02);
    EXPECT_EQ(loader->ShownFrame(), 1);
}

TEST_F(CursorLoaderTest, UnevenFramesTickOncePerWholeTick)
{
    loader->SetLoaderActive(true);
    Step(0.03);  // one tick, 0.01 carried
    EXPECT_EQ(loader->ShownFrame(), 0);
    Step(0.01);  // the carried part completes the second tick
    EXPECT_EQ(loader->ShownFrame(), 1);
    Step(0.005);
    EXPECT_EQ(loader->ShownFrame(), 1);
}
}
