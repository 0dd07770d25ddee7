#pragma once
// The height-fitting decision of a popup: by how much its scroll areas change, if at all.
#include <optional>

struct PopupFitInput {
    float rootHeight = 0;     // R
    float popupHeight = 0;    // P
    float scrollHeight = 0;   // L: the scroll areas' layout height
    float contentHeight = 0;  // C: their content's height
    float popupMinPadding = 50;
    float minScrollHeight = 50;
    bool fitContent = true;
};

namespace PopupFitRule {
// The increment to apply to the scroll height, or nothing when the popup fits as it is.
std::optional<float> Increment(const PopupFitInput& in);
}
