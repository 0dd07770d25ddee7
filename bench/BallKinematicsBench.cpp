// One 60 Hz frame step of the arena's motion with 8, 16 and 64 moving balls.
// Goal for 8 balls: under 0.5 % of a 60 Hz frame (83 us); the cost grows with the ball pairs.
#include "bench/LoadAverage.h"
#include "training/kinematics/ArenaKinematics.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

namespace {
ArenaKinematics Arena(int count)
{
    ArenaKinematics k;
    QRandomGenerator random(11);
    while (static_cast<int>(k.bodies.size()) < count) {
        const QVector3D p(random.bounded(0.9) - 0.45, random.bounded(0.9) - 0.45, random.bounded(0.9) - 0.45);
        bool free = true;
        for (const auto& b : k.bodies) free = free && (b.position - p).length() >= 0.085f;
        if (!free) continue;
        BallBody b;
        b.position = p;
        b.direction =
            QVector3D(float(random.bounded(2.0) - 1), float(random.bounded(2.0) - 1), float(random.bounded(2.0) - 1))
                .normalized();
        b.ramp = 1;
        b.frozen = false;
        // Worked out from the body itself, so it comes after direction, ramp and frozen are set.
        b.velocity = ArenaKinematics::VelocityOf(b, 2);
        k.bodies.push_back(b);
    }
    return k;
}

void BM_BallKinematicsFrame(benchmark::State& state)
{
    ArenaKinematics k = Arena(static_cast<int>(state.range(0)));
    long long contacts = 0;
    // The same arena moves on from one iteration to the next, so each step starts where the last
    // ended.
    for (auto _ : state) contacts += k.Step(1.0f / 60.0f, true, 2);
    state.counters["contacts/frame"] = benchmark::Counter(static_cast<double>(contacts) / state.iterations());
    // n(n-1)/2: 8 balls make 28 pairs, 64 make 2,016.
    state.counters["pairs"] = static_cast<double>(state.range(0) * (state.range(0) - 1) / 2);
    if (state.range(0) == 8) ReportGoal(state, "goal_us", 83);
}
}

BENCHMARK(BM_BallKinematicsFrame)->Arg(8)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);
