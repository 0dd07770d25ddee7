#pragma once
// Display mode of the training scene; the configuration holds it as "2D", "Anaglyph" and
// "Active 3D".
#include <QString>

enum class RenderingMode { Standard2D = 0, Anaglyph = 1, Active3D = 2 };

namespace RenderingModes {
inline QString ConfigText(RenderingMode m)
{
    switch (m) {
    case RenderingMode::Anaglyph: return QStringLiteral("Anaglyph");
    case RenderingMode::Active3D: return QStringLiteral("Active 3D");
    default: return QStringLiteral("2D");
    }
}
// The configured text back to its mode; any other text is 2D.
inline RenderingMode FromConfigText(const QString& text)
{
    if (text == QLatin1String("Active 3D")) return RenderingMode::Active3D;
    if (text == QLatin1String("Anaglyph")) return RenderingMode::Anaglyph;
    return RenderingMode::Standard2D;
}
// The initial set-up's choice: 0 anaglyph, 1 active 3D, anything else 2D.
inline RenderingMode FromSetupIndex(int index)
{
    return index == 0 ? RenderingMode::Anaglyph : index == 1 ? RenderingMode::Active3D : RenderingMode::Standard2D;
}
}
