/*
 * Gives each test a freshly reset engine on a ManualClock. Every step moves the clock first and
 * then runs one frame, so time has already advanced when the frame starts.
 */
#include "tests/support/EngineFixture.h"

void EngineFixture::SetUp()
{
    clock = std::make_shared<ManualClock>();
    Engine::ResetForTests(clock);
    SceneManager::Get().Register("TestScene", [](Scene&) {});
    SceneManager::Get().LoadScene("TestScene");
}

void EngineFixture::TearDown() { Engine::ResetForTests(clock); }

void EngineFixture::Step(double dt)
{
    clock->Advance(dt);
    FrameDriver::Get().Step();
}

void EngineFixture::StepFrames(int frames, double dt)
{
    for (int i = 0; i < frames; ++i) Step(dt);
}

bool EngineFixture::StepUntil(const std::function<bool()>& cond, int maxFrames, double dt)
{
    for (int i = 0; i < maxFrames; ++i) {
        if (cond()) return true;
        Step(dt);
    }
    // The last frame may have fulfilled the condition, so it is asked once more.
    return cond();
}
