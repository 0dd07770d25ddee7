#include "app/AppLoginHooks.h"

#include "core/shims/OnScreenKeyboard.h"

bool AppLoginHooks::IsOnScreenKeyboardVisible() { return OnScreenKeyboard::IsVisible(); }
