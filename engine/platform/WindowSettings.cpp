/*
 * Stores the window's state as five separate keys in the default QSettings, whose location follows
 * from the application's organisation and name. Save writes all five, Load rebuilds the state only
 * if the size is usable, and Delete removes what Keys lists.
 */
#include "engine/platform/WindowSettings.h"

#include <QSettings>

namespace {
const QString kWidth = QStringLiteral("Window/ResolutionWidth");
const QString kHeight = QStringLiteral("Window/ResolutionHeight");
const QString kFullScreen = QStringLiteral("Window/FullScreen");
const QString kMode = QStringLiteral("Window/FullScreenMode");
const QString kNative = QStringLiteral("Window/UseNativeResolution");
}

namespace WindowSettings {
// Delete relies on this list, so a key added to Save must be added here or it will outlive the
// deletion.
QStringList Keys() { return {kWidth, kHeight, kFullScreen, kMode, kNative}; }

std::optional<RememberedWindow> Load()
{
    QSettings settings;
    bool wide = false, high = false;
    const int width = settings.value(kWidth).toInt(&wide);
    const int height = settings.value(kHeight).toInt(&high);
    // A hand-edited or truncated file must not open a window of no size.
    if (!wide || !high || width <= 0 || height <= 0 || width > 16384 || height > 16384) return std::nullopt;
    RememberedWindow window;
    window.resolution = {width, height};
    window.fullScreen = settings.value(kFullScreen).toBool();
    // The struct's own default, "Windowed", stands in when the mode is missing; the two flags then
    // read as false.
    window.fullScreenMode = settings.value(kMode, window.fullScreenMode).toString();
    window.useNativeResolution = settings.value(kNative).toBool();
    return window;
}

void Save(const RememberedWindow& window)
{
    QSettings settings;
    settings.setValue(kWidth, window.resolution.width());
    settings.setValue(kHeight, window.resolution.height());
    settings.setValue(kFullScreen, window.fullScreen);
    settings.setValue(kMode, window.fullScreenMode);
    settings.setValue(kNative, window.useNativeResolution);
}

void Delete()
{
    QSettings settings;
    for (const QString& key : Keys()) settings.remove(key);
}
}
