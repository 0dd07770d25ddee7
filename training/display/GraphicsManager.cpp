/*
 * Steps the multisampling level up or down from the measured frame rate. Tick counts frames and
 * real time, and once a window is full it passes the mean rate to AdaptGraphicsBasedOnFPS, which
 * applies a changed level through the two callbacks.
 */
#include "training/display/GraphicsManager.h"

#include "engine/core/Time.h"
#include "engine/platform/NumberFormat.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcQuality, "vxo.quality")

int GraphicsManager::SamplesForLevel(int level)
{
    switch (level) {
    case 0: return 0;
    case 1: return 2;
    case 2: return 4;
    default: return 8;
    }
}

void GraphicsManager::ChangeQualitySettings(int level)
{
    if (IsLogQualityChange)
        qCInfo(lcQuality).noquote() << "QUALITY: Changing quality level to " + QString::number(level);
    AntiAliasing = SamplesForLevel(level);
    TargetFrameRate = 60;
    VSync = false;
    if (ApplySamples) ApplySamples(AntiAliasing);
    if (ApplyFrameRate) ApplyFrameRate(TargetFrameRate);  // the arena view swaps without waiting for the display
}

void GraphicsManager::AdaptGraphicsBasedOnFPS(float fps)
{
    // The gap between the two limits keeps the level from swinging: with a threshold of 45, rates
    // from 40 to 50 change nothing. Levels stay within 0 to 3 when they start there.
    if (fps < float(FPSThreshold - 5) && QualityLevel > 0) {
        QualityLevel -= 1;
        ChangeQualitySettings(QualityLevel);
    } else if (fps > float(FPSThreshold + 5) && QualityLevel <= 2) {
        QualityLevel += 1;
        ChangeQualitySettings(QualityLevel);
    }
}

void GraphicsManager::Tick(double sinceLaunch, float realFrameTime)
{
    // Start-up frames are left out of both counters, so slow loading does not pull the first mean
    // down.
    if (sinceLaunch < StartupOffset) return;
    frames += 1;
    timer += realFrameTime;
    if (timer > float(DelayBetweenChecks)) {
        const float fps = float(frames) / timer;
        // The shortest text that reads back as the same rate, as a float prints by default.
        if (IsLogQualityChange)
            qCInfo(lcQuality).noquote() << "QUALITY: " + NumberFormat::Format(fps, "G", QLocale::c());
        AdaptGraphicsBasedOnFPS(fps);
        timer = 0;
        frames = 0;
    }
}

void GraphicsManager::Update() { Tick(Time::RealtimeSinceStartup(), Time::UnscaledDeltaTime()); }
