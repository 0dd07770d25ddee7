#include "ui/popups/PopupFitRule.h"

#include <algorithm>

std::optional<float> PopupFitRule::Increment(const PopupFitInput& in)
{
    const float max = in.rootHeight - 2 * in.popupMinPadding;
    const float P = in.popupHeight, L = in.scrollHeight, C = in.contentHeight;
    // Shrink to fit the screen.
    if (P > max && L > in.minScrollHeight) return std::max(L - (P - max), in.minScrollHeight) - L;
    if (in.fitContent) {
        // Shrink to the content.
        if (L > C && L > in.minScrollHeight) return std::max(C, in.minScrollHeight) - L;
        // Grow towards the content, within the screen.
        if (P < max && L < C) return std::min(max - P + L, C) - L;
        return std::nullopt;
    }
    // Grow to fill the screen.
    if (max > P) return max - P;
    return std::nullopt;
}
