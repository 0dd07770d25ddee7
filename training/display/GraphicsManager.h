#pragma once
// Trades anti-aliasing for frame rate: every measurement window (after a start-up offset)
// the mean frame rate moves the quality level one step down below the threshold − 5 and
// one step up above the threshold + 5.
#include "engine/core/Behaviour.h"

#include <functional>

class GraphicsManager : public Behaviour {
    Q_OBJECT
public:
    bool IsLogQualityChange = false;
    int DelayBetweenChecks = 4;
    int QualityLevel = 3;
    int FPSThreshold = 45;
    int StartupOffset = 5;
    float timer = 0;
    int frames = 0;

    // What the level sets: multisample count, frame-rate target, vertical sync.
    int AntiAliasing = 8;
    int TargetFrameRate = 60;
    bool VSync = false;
    std::function<void(int samples)> ApplySamples;  // the arena view's multisampling
    std::function<void(int framesPerSecond)> ApplyFrameRate;  // the frame driver's pace

    static int SamplesForLevel(int level);
    void ChangeQualitySettings(int level);
    void AdaptGraphicsBasedOnFPS(float fps);
    // One frame: real seconds since launch and this frame's real length.
    void Tick(double sinceLaunch, float realFrameTime);

protected:
    void Start() override { ChangeQualitySettings(QualityLevel); }
    void Update() override;
};
