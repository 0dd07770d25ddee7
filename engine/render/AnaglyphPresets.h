#pragma once
// The anaglyph combining presets: each names how the two eyes' images are mixed into one
// picture for coloured glasses. The shader behind a preset is "Anaglyph/" + its name.
#include <QMatrix3x3>
#include <QString>
#include <QStringList>
#include <vector>

struct AnaglyphPreset {
    QString name;
    // out = left × the left eye's colour + right × the right eye's colour (row-major).
    QMatrix3x3 left;
    QMatrix3x3 right;
};

namespace AnaglyphPresets {
inline const QString DefaultName = QStringLiteral("VXO Anaglyph");
const std::vector<AnaglyphPreset>& All();
// The shader names, "Anaglyph/<preset>", in the order of All().
QStringList ShaderNames();
}
