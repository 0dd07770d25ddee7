#include "training/view/SceneMaterial.h"

QColor SceneMaterial::GetColor(const QString& name) const
{
    const auto it = _colours.find(name);
    return it == _colours.end() ? QColor() : it->second;
}

void SceneMaterial::Reset()
{
    color = _default;
    _colours = _defaultColours;
}

namespace SceneMaterials {
SceneMaterial& Target()
{
    // The balls' yellow, as the ball template has it.
    static SceneMaterial material(QColor::fromRgbF(1, 1, 0, 1), {});  // style-literal-ok: scene material data
    return material;
}

SceneMaterial& Wall()
{
    // A faint blue see-through tint and a light blue rim.
    static SceneMaterial material(QColor::fromRgbF(0.4f, 0.55f, 0.8f, 0.12f),  // style-literal-ok: scene material data
                                  {{RimColour, QColor::fromRgbF(0.55f, 0.75f, 1, 1)}});  // style-literal-ok: scene material data
    return material;
}

void ResetAll()
{
    Target().Reset();
    Wall().Reset();
}
}
