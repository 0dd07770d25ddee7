#include "engine/render/AnaglyphPresets.h"

namespace {
QMatrix3x3 Rows(std::initializer_list<float> values)
{
    float v[9];
    int i = 0;
    for (float x : values) v[i++] = x;
    return QMatrix3x3(v);
}
// Luminance weights used to turn an eye into grey before it goes through its filter.
constexpr float LR = 0.299f, LG = 0.587f, LB = 0.114f;
}

namespace AnaglyphPresets {
const std::vector<AnaglyphPreset>& All()
{
    // The default keeps the right eye's colour (cyan filter) and gives the left eye a grey
    // slightly lifted towards red, which keeps the yellow and red balls from rivalling.
    static const std::vector<AnaglyphPreset> presets = {
        {DefaultName, Rows({0.45f, 0.45f, 0.10f, 0, 0, 0, 0, 0, 0}), Rows({0, 0, 0, 0, 1, 0, 0, 0, 1})},
        {QStringLiteral("Red Cyan Color"), Rows({1, 0, 0, 0, 0, 0, 0, 0, 0}), Rows({0, 0, 0, 0, 1, 0, 0, 0, 1})},
        {QStringLiteral("Red Cyan Half Color"), Rows({LR, LG, LB, 0, 0, 0, 0, 0, 0}),
         Rows({0, 0, 0, 0, 1, 0, 0, 0, 1})},
        {QStringLiteral("Red Cyan Gray"), Rows({LR, LG, LB, 0, 0, 0, 0, 0, 0}),
         Rows({0, 0, 0, LR, LG, LB, LR, LG, LB})},
        {QStringLiteral("Red Blue"), Rows({LR, LG, LB, 0, 0, 0, 0, 0, 0}), Rows({0, 0, 0, 0, 0, 0, LR, LG, LB})},
        {QStringLiteral("Green Magenta"), Rows({0, 0, 0, LR, LG, LB, 0, 0, 0}), Rows({1, 0, 0, 0, 0, 0, 0, 0, 1})},
    };
    return presets;
}

QStringList ShaderNames()
{
    QStringList names;
    for (const AnaglyphPreset& p : All()) names << QStringLiteral("Anaglyph/") + p.name;
    return names;
}
}
