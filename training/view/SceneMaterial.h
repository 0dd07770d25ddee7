#pragma once
// The shared materials of the arena that the display settings tune: the balls' own material
// (its main colour) and the walls' material (its "_RimColour", the edges and the see-through
// tint). They are process-wide, like material assets: what was tuned lasts until the app ends,
// and every training scene draws with it.
#include <QColor>
#include <QString>
#include <map>

class SceneMaterial {
public:
    SceneMaterial(QColor color, std::map<QString, QColor> colours) : _default(color), _defaultColours(colours)
    {
        Reset();
    }
    QColor color;
    QColor GetColor(const QString& name) const;
    void SetColor(const QString& name, const QColor& value) { _colours[name] = value; }
    // Back to the colours the material was made with.
    void Reset();

private:
    QColor _default;
    std::map<QString, QColor> _defaultColours, _colours;
};

namespace SceneMaterials {
inline const QString RimColour = QStringLiteral("_RimColour");
SceneMaterial& Target();  // the balls' default material
SceneMaterial& Wall();    // the arena walls
void ResetAll();
}
