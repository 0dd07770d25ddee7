#pragma once
// Typed styles with named instances, so a screen picks a style instead of colours.
#include <QColor>
#include <QMargins>

struct ButtonStyle {
    QColor bg, bgOver, bgPressed, fg;
    int height = 36;
    QMargins padding{16, 0, 16, 0};
    int radius = 8;
    QColor border = QColor(0, 0, 0, 0);
    int fontPixelSize = 14;
    bool bold = true;
    Qt::Alignment textAlign = Qt::AlignHCenter;  // the caption's place across the button
};

struct FieldStyle {
    QColor bg, border, borderFocused, fg, placeholder;
    int height = 36;
    QMargins padding{10, 6, 10, 6};
    int radius = 6;
    int fontPixelSize = 14;
};

struct ToggleStyle {
    QColor off, on, knob, border, fg;
    int size = 18;
    int radius = 4;
    int fontPixelSize = 14;
};

struct SliderStyle {
    QColor track, fill, handle, handleBorder;
    int trackHeight = 4;
    int handleSize = 16;
};

struct PanelStyle {
    QColor bg, border, shadow;
    int radius = 10;
    QMargins padding{6, 6, 6, 6};
};

namespace ButtonStyles {
const ButtonStyle& Primary();
const ButtonStyle& Secondary();
const ButtonStyle& Danger();
const ButtonStyle& Ghost();
}

namespace Styles {
const FieldStyle& Field();
const ToggleStyle& Toggle();
const SliderStyle& Slider();
const PanelStyle& Panel();  // floating lists and menus
}
