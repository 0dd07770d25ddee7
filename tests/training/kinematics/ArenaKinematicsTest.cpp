// The exact motion against paths worked out by hand, and the no-tunnelling guarantee at
// very low and very high frame rates.
#include "training/kinematics/ArenaKinematics.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <cmath>

namespace {
constexpr float V = ArenaKinematics::SpeedToUnits;  // speed 1
constexpr float Limit = 0.5f - 0.04f;               // furthest centre in a unit box

// The velocity comes last because VelocityOf works from the body's other fields. It is for speed
// 1, so a test that steps at another speed has to set it again.
BallBody Moving(QVector3D position, QVector3D direction)
{
    BallBody b;
    b.position = position;
    b.direction = direction.normalized();
    b.ramp = 1;
    b.frozen = false;
    b.velocity = ArenaKinematics::VelocityOf(b, 1);
    return b;
}

// Rounding keeps a product such as 9.9999 from losing a frame: 2 s at 5 fps is 10 steps. A bounce
// recomputes the velocity from the speed given here, so it should match the one the bodies started
// with.
void RunFor(ArenaKinematics& k, float seconds, float fps, bool reflect = true, float speed = 1)
{
    const int frames = static_cast<int>(std::lround(seconds * fps));
    for (int i = 0; i < frames; ++i) k.Step(1.0f / fps, reflect, speed);
}

void ExpectNear(QVector3D a, QVector3D b, float eps = 2e-4f)
{
    EXPECT_NEAR(a.x(), b.x(), eps);
    EXPECT_NEAR(a.y(), b.y(), eps);
    EXPECT_NEAR(a.z(), b.z(), eps);
}
}

// One expected position serves all the rates, so a result that depended on the frame length would
// fail at one of them.
class FrameRates : public ::testing::TestWithParam<float> {};

TEST_P(FrameRates, BallToAWallAndBack)
{
    ArenaKinematics k;
    k.bodies = {Moving({0, 0, 0}, {1, 0, 0})};
    RunFor(k, 2, GetParam());
    // Out to the wall at x = 0.46, then back: x = 0.92 - v t.
    ExpectNear(k.bodies[0].position, {2 * Limit - V * 2, 0, 0});
    ExpectNear(k.bodies[0].direction, {-1, 0, 0});
    ExpectNear(k.bodies[0].velocity, {-V, 0, 0});
}

TEST_P(FrameRates, TwoBallsHeadOn)
{
    ArenaKinematics k;
    k.bodies = {Moving({-0.2f, 0, 0}, {1, 0, 0}), Moving({0.2f, 0, 0}, {-1, 0, 0})};
    RunFor(k, 1, GetParam());
    // They touch when 0.08 apart, at t = 0.32 / (2 v), and part again at the same pace.
    const float touch = 0.32f / (2 * V);
    // Each ball covers 0.16 before the touch and runs back for the rest of the second. With V near
    // 0.304 the touch is at about 0.53 s and x ends near -0.184, well short of the wall.
    const float x = -0.2f + V * touch - V * (1 - touch);
    ExpectNear(k.bodies[0].position, {x, 0, 0});
    ExpectNear(k.bodies[1].position, {-x, 0, 0});
    ExpectNear(k.bodies[0].direction, {-1, 0, 0});
    ExpectNear(k.bodies[1].direction, {1, 0, 0});
}

TEST_P(FrameRates, CornerHitSendsTheBallBackAlongItsPath)
{
    ArenaKinematics k;
    k.bodies = {Moving({0, 0, 0}, {1, 1, 0})};
    RunFor(k, 3, GetParam());
    // Both walls at the same moment: the path folds back on itself.
    const float toCorner = Limit * std::sqrt(2.0f);
    // With V near 0.304 the corner is 0.651 away and 3 s cover 0.912, so the ball comes back 0.261
    // and ends 0.389 from the centre, about 0.275 on each axis.
    const float along = toCorner - (V * 3 - toCorner);
    const float c = along / std::sqrt(2.0f);
    ExpectNear(k.bodies[0].position, {c, c, 0});
    ExpectNear(k.bodies[0].direction, QVector3D(-1, -1, 0).normalized());
}

TEST_P(FrameRates, NoBallLeavesTheBoxOrEntersAnother)
{
    ArenaKinematics k;
    // A fixed seed gives the same layout on every run, so a failing frame can be reproduced.
    QRandomGenerator random(7);
    while (k.bodies.size() < 16) {
        const QVector3D p(random.bounded(0.8) - 0.4, random.bounded(0.8) - 0.4, random.bounded(0.8) - 0.4);
        bool free = true;
        // Centres start at least 0.09 apart and within 0.4 of the middle, so no ball begins in
        // touch with another or with a wall.
        for (const auto& b : k.bodies) free = free && (b.position - p).length() >= 0.09f;
        if (free)
            k.bodies.push_back(Moving(
                p, {float(random.bounded(2.0) - 1), float(random.bounded(2.0) - 1), float(random.bounded(2.0) - 1)}));
    }
    // Speed 12 at 5 fps moves a ball 0.73 of the box in one frame.
    const float fps = GetParam();
    // Moving gave velocities for speed 1; without this the balls would keep that pace until their
    // first bounce.
    for (auto& b : k.bodies) b.velocity = ArenaKinematics::VelocityOf(b, 12);
    int contacts = 0;
    for (int frame = 0; frame < static_cast<int>(10 * fps); ++frame) {
        contacts += k.Step(1.0f / fps, true, 12);
        for (std::size_t i = 0; i < k.bodies.size(); ++i) {
            const QVector3D p = k.bodies[i].position;
            // Checked after every frame, since a ball that slipped through could be back in a
            // valid place by the end.
            for (int a = 0; a < 3; ++a) ASSERT_LE(std::abs(p[a]), Limit + 1e-4f) << "frame " << frame;
            for (std::size_t j = i + 1; j < k.bodies.size(); ++j)
                ASSERT_GE((k.bodies[j].position - p).length(), 0.08f - 1e-4f) << "frame " << frame;
            ASSERT_NEAR(k.bodies[i].direction.length(), 1.0f, 1e-4f);
        }
    }
    // Guards against an empty pass: the bounds would also hold if the balls hardly ever met.
    EXPECT_GT(contacts, 100);
}

INSTANTIATE_TEST_SUITE_P(Fps, FrameRates, ::testing::Values(5.0f, 60.0f, 500.0f),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)) + "fps"; });

TEST(ArenaKinematics, OutsideTheMovementAContactStopsTheBallWithoutTurningIt)
{
    ArenaKinematics k;
    // The first two balls head for opposite walls and the last two for each other. The longest way
    // to a contact is 0.26, and 2 s cover about 0.61, so each is stopped well before the end.
    k.bodies = {Moving({0.4f, 0, 0}, {1, 0, 0}), Moving({-0.2f, 0, 0}, {-1, 0, 0}), Moving({0.1f, 0.2f, 0}, {0, -1, 0}),
                Moving({0.1f, -0.2f, 0}, {0, 1, 0})};
    const std::vector<BallBody> before = k.bodies;
    RunFor(k, 2, 60, false);
    EXPECT_NEAR(k.bodies[0].position.x(), Limit, 1e-5f) << "held at the wall";
    EXPECT_NEAR(k.bodies[2].position.y() - k.bodies[3].position.y(), 0.08f, 1e-4f) << "held at the touch";
    for (std::size_t i = 0; i < k.bodies.size(); ++i) {
        EXPECT_EQ(k.bodies[i].direction, before[i].direction);
        EXPECT_EQ(k.bodies[i].velocity, before[i].velocity);
    }
}

TEST(ArenaKinematics, ReflectionSetsTheVelocityFromDirectionRampAndSpeed)
{
    ArenaKinematics k;
    BallBody b = Moving({0.45f, 0, 0}, {1, 0, 0});
    b.ramp = 0.5f;
    b.velocity = {5, 0, 0};  // whatever an earlier change set
    k.bodies = {b};
    // The velocity set above drives this step: 5 * 0.01 = 0.05 is enough to cross the 0.01 left to
    // the wall. At the pace of ramp 0.5 and speed 2 the ball would move only about 0.003 and never
    // bounce.
    k.Step(0.01f, true, 2);
    ExpectNear(k.bodies[0].velocity, {-0.5f * 2 * V, 0, 0}, 1e-6f);
}

TEST(ArenaKinematics, ZeroDirectionAndFrozenBalls)
{
    // Normalising a zero vector must not yield NaN; any other input comes back as a unit vector,
    // here from length 5.
    EXPECT_EQ(ArenaKinematics::Reflect({0, 0, 0}, {1, 0, 0}), QVector3D(0, 0, 0));
    EXPECT_NEAR(ArenaKinematics::Reflect({3, 4, 0}, {1, 0, 0}).length(), 1.0f, 1e-6f);

    ArenaKinematics k;
    BallBody still;
    still.frozen = false;
    still.direction = {};
    still.ramp = 1;
    still.position = {0.2f, 0, 0};
    // Moving gives it a full velocity, so the frozen flag alone has to hold it.
    BallBody frozen = Moving({0, 0.3f, 0}, {1, 0, 0});
    frozen.frozen = true;
    k.bodies = {still, Moving({-0.2f, 0, 0}, {1, 0, 0}), frozen};
    // The moving ball meets the still one at x = 0.12 after about 1.05 s. The time left takes it
    // back to about -0.17, short of the left wall, so its direction shows that one bounce only.
    RunFor(k, 2, 60);
    EXPECT_EQ(k.bodies[0].position, QVector3D(0.2f, 0, 0)) << "a zero direction never moves";
    EXPECT_EQ(k.bodies[0].direction, QVector3D(0, 0, 0));
    EXPECT_EQ(k.bodies[1].direction, QVector3D(-1, 0, 0)) << "bounced off the still ball";
    EXPECT_EQ(k.bodies[2].position, QVector3D(0, 0.3f, 0)) << "frozen";
}

TEST(ArenaKinematics, NonPositiveOrMissingStepsChangeNothing)
{
    ArenaKinematics k;
    k.bodies = {Moving({0, 0, 0}, {1, 0, 0})};
    EXPECT_EQ(k.Step(0, true, 1), 0);
    EXPECT_EQ(k.Step(-1, true, 1), 0);
    // NaN compares false with everything, so a plain check for zero or less would let it through
    // and spoil the positions.
    EXPECT_EQ(k.Step(std::nanf(""), true, 1), 0);
    EXPECT_EQ(k.bodies[0].position, QVector3D(0, 0, 0));
}
