#pragma once
// Whether the platform's on-screen keyboard (an input panel of touch desktops) is showing.
class OnScreenKeyboard {
public:
    static bool IsVisible();
};
