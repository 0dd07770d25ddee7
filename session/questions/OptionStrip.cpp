/*
 * Keeps one position among a row of buttons and moves it by keyboard while the strip has the
 * focus. Key presses go through SetCurrent, which shifts the mark, and the focus events show or
 * clear that mark.
 */
#include "session/questions/OptionStrip.h"

#include <QKeyEvent>

#include <algorithm>

OptionStrip::OptionStrip(QWidget* parent) : Selectable(parent) { setFocusPolicy(Qt::StrongFocus); }

// Stops at the ends instead of wrapping: with four options, 4 becomes 3 and -1 becomes 0. The old
// mark is cleared before the index changes, since Mark works on the current index.
void OptionStrip::SetCurrent(int index)
{
    if (options.empty()) return;
    const bool shown = hasFocus();
    if (shown) Mark(false);
    _current = std::clamp(index, 0, int(options.size()) - 1);
    if (shown) Mark(true);
}

void OptionStrip::Mark(bool on)
{
    if (markCurrent && _current >= 0 && _current < int(options.size())) markCurrent(_current, on);
}

void OptionStrip::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        SetCurrent(_current - 1);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        SetCurrent(_current + 1);
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (_current >= 0 && _current < int(options.size()) && options[std::size_t(_current)])
            options[std::size_t(_current)]->Press();
        return;
    // Keys not used here, Tab among them, go on to the base class.
    default:
        Selectable::keyPressEvent(event);
    }
}

void OptionStrip::focusInEvent(QFocusEvent* event)
{
    Selectable::focusInEvent(event);
    Mark(true);
}

void OptionStrip::focusOutEvent(QFocusEvent* event)
{
    Selectable::focusOutEvent(event);
    Mark(false);
}
