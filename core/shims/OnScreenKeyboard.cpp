/*
 * Asks Qt's input method, and counts a missing one as not visible.
 */
#include "core/shims/OnScreenKeyboard.h"

#include <QGuiApplication>
#include <QInputMethod>

bool OnScreenKeyboard::IsVisible()
{
    QInputMethod* method = QGuiApplication::inputMethod();
    return method && method->isVisible();
}
