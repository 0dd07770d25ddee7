/*
 * Pulls the theme once at start from a source shared by all managers and applies it to the listed
 * gradients. A missing source or an empty result leaves the gradients as they are.
 */
#include "ui/visuals/GradientManager.h"

#include "ui/visuals/HtmlColor.h"

namespace {
GradientManager::StylingSource& Source()
{
    // Built at first use, so a source can be set during static initialisation too.
    static GradientManager::StylingSource source;
    return source;
}
}

void GradientManager::SetStylingSource(StylingSource source) { Source() = std::move(source); }

void GradientManager::ApplyTheme(const std::vector<UIGradient*>& gradients, const DashboardStylingData& styling)
{
    const std::optional<QColor> first = HtmlColor::Parse(styling.GradientColor1);
    const std::optional<QColor> second = HtmlColor::Parse(styling.GradientColor2);
    for (UIGradient* gradient : gradients) {
        if (!gradient || gradient->IgnoreAutomaticRecolor) continue;
        // A colour that did not parse leaves the gradient's present one in place.
        if (first) gradient->Color1 = *first;
        if (second) gradient->Color2 = *second;
        gradient->Angle = float(styling.GradientAngle);  // the angle even when the colours did not parse
        gradient->Apply();
    }
}

void GradientManager::Start()
{
    // The source has to be set before this runs, as it is not asked again later.
    if (!Source()) return;
    const std::optional<DashboardStylingData> styling = Source()();
    if (!styling) return;
    std::vector<UIGradient*> gradients;
    for (const auto& gradient : Background_Gradients)
        if (gradient) gradients.push_back(gradient);
    ApplyTheme(gradients, *styling);
}
