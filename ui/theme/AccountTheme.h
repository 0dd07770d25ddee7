#pragma once
// The own-account pages' looks: the profile picture's frame, the form's width, and the family
// page's state colours (a member who joined, an open invitation, a free place).
#include <QColor>

namespace AccountTheme {
inline constexpr int PictureFrame = 120;   // the profile picture, square
inline constexpr int FormWidth = 720;      // the profile form at most
inline constexpr int FamilyRowWidth = 760; // a family row at most
inline constexpr int StatusIcon = 18;
inline constexpr int PopupOrder = 86;  // the account popups' layer, beside the member popups

inline QColor FamilyActive() { return QColor::fromRgbF(0.15f, 0.8f, 0.45f, 1); }
inline QColor FamilyPending() { return QColor::fromRgbF(1, 0.86f, 0.6f, 1); }
inline QColor FamilyAvailable() { return QColor::fromRgbF(1, 1, 1, 0.85f); }
}
