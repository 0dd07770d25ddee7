#pragma once
// A clean engine per test on a hand-stepped clock, with one empty scene loaded.
#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>
#include <memory>

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Advances the clock by dt seconds, then runs one frame.
    void Step(double dt = 1.0 / 60.0);
    void StepFrames(int frames, double dt = 1.0 / 60.0);
    // Steps frames of dt until cond holds or maxFrames ran; returns whether it held.
    bool StepUntil(const std::function<bool()>& cond, int maxFrames = 1000, double dt = 1.0 / 60.0);

    Scene& CurrentScene() { return *SceneManager::Get().ActiveScene(); }
    std::shared_ptr<ManualClock> clock;
};
