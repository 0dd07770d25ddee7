#pragma once
// The window's remembered settings in the program's settings file (group "Window"): its
// size, whether it is full screen, the full-screen mode and whether full screen uses the
// screen's native resolution. The window writes them as it changes, so a run that ends
// without quitting (a crash) reopens as it was; WindowSetup deletes them at every quit.
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

struct RememberedWindow {
    QSize resolution;
    bool fullScreen = false;
    QString fullScreenMode = QStringLiteral("Windowed");  // "FullScreenWindow", "Maximized", "Windowed"
    bool useNativeResolution = false;
};

namespace WindowSettings {
inline const QString Group = QStringLiteral("Window");
// Every key, as stored ("Window/ResolutionWidth", ...).
QStringList Keys();
// Nothing when no size is remembered or it is not a usable one.
std::optional<RememberedWindow> Load();
void Save(const RememberedWindow& window);
void Delete();
}
