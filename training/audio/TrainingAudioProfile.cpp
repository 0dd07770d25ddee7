/*
 * Builds a sound set from two folders and turns a speed into the clip that speaks it. FromFolders
 * composes names and paths, testing the disk only for the selectTarget series; GetSpeedAudio
 * rounds through SpeedAudioIndex and reads the array that FromFolders filled in the same index
 * order.
 */
#include "training/audio/TrainingAudioProfile.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

int TrainingAudioProfile::SpeedAudioIndex(double speed)
{
    // NaN, infinite and huge speeds leave here, before the integer conversions could overflow.
    if (!std::isfinite(speed) || std::abs(speed) > 1e6) return -1;
    // Seven significant digits: what a single-precision speed means as a decimal.
    const double decimal = QString::number(speed, 'g', 7).toDouble();
    // Whole millionths keep ties exact: 2.35 gives 2350000, plus 50000 is 2400000, hence index 24;
    // -2.35 gives -24.
    const long long micro = std::llround(decimal * 1e6);
    const long long half = micro >= 0 ? 50000 : -50000;
    return static_cast<int>((micro + half) / 100000);
}

QString TrainingAudioProfile::SpeedClipName(int index)
{
    return QStringLiteral("speed_%1_%2").arg(index / 10).arg(index % 10);
}

AudioClip TrainingAudioProfile::GetSpeedAudio(double speed) const
{
    const int index = SpeedAudioIndex(speed);
    // 6.04 still gets clip 60, while 6.05 rounds to 61 and gets none.
    if (index < 0 || index >= SpeedClipCount) return {};
    return speeds[static_cast<std::size_t>(index)];
}

namespace {
AudioClip ClipIn(const QDir& folder, const QString& name)
{
    return {name, folder.filePath(name + QStringLiteral(".wav"))};
}
}

TrainingAudioProfile TrainingAudioProfile::FromFolders(const QString& cueFolder, const QString& speedFolder)
{
    const QDir cues(cueFolder);
    TrainingAudioProfile p;
    p.hover = ClipIn(cues, "hover");
    p.select = ClipIn(cues, "select");
    p.selectInvalid = ClipIn(cues, "selectInvalid");
    p.deselect = ClipIn(cues, "deselect");
    // Numbering stops at the first gap: with files 1, 2 and 4 present, two clips are loaded.
    for (int i = 1; QFileInfo::exists(cues.filePath(QStringLiteral("selectTarget_%1.wav").arg(i))); ++i)
        p.selectTarget.push_back(ClipIn(cues, QStringLiteral("selectTarget_%1").arg(i)));
    p.trialSuccess = ClipIn(cues, "trialSuccess");
    p.trialNeutral = ClipIn(cues, "trialNeutral");
    p.trialFailure = ClipIn(cues, "trialFailure");
    p.trackingStart = ClipIn(cues, "trackingStart");
    p.countdown = ClipIn(cues, "countdown");
    p.countdownEnd = ClipIn(cues, "countdownEnd");
    p.hint = ClipIn(cues, "hint");
    p.speedUp = ClipIn(cues, "speedUp");
    p.speedDown = ClipIn(cues, "speedDown");
    const QDir spoken(speedFolder);
    for (int i = 0; i < SpeedClipCount; ++i) p.speeds[static_cast<std::size_t>(i)] = ClipIn(spoken, SpeedClipName(i));
    return p;
}
