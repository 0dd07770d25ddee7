/*
 * Draws a choice option from its state: the setters store a value and ApplyLook rebuilds the whole
 * button style from it. The colour fields are public and plain, so a change to one shows only
 * after ApplyLook runs again. The keyboard ring is painted separately, over the button.
 */
#include "session/questions/EADQuestionOption.h"

#include "ui/theme/Metrics.h"

#include <QPainter>

EADQuestionOption::EADQuestionOption(QWidget* parent) : Button({}, parent)
{
    SetKeyboardFocusable(false);
    ApplyLook();
}

void EADQuestionOption::SetOn(bool on)
{
    _isOn = on;
    ApplyLook();
}

void EADQuestionOption::SetFrameOverride(const QColor& color)
{
    _frameOverride = color;
    ApplyLook();
}

void EADQuestionOption::ApplyLook()
{
    ButtonStyle style = ButtonStyles::Secondary();
    style.bold = _isOn;
    style.radius = Radius::M;
    style.bg = _isOn ? selectedFrameColor : unselectedFrameColor;
    style.border = _isOn ? selectedBorderColor : Palette::OptionBorder();
    // A default QColor is invalid and means no override, so passing one to SetFrameOverride brings
    // the state's own colours back.
    if (_frameOverride.isValid()) style.bg = style.border = _frameOverride;
    style.bgOver = _isOn ? style.bg : Palette::AccentSoft();
    style.bgPressed = Palette::AccentSoftPressed();
    style.fg = _isOn ? selectedTextColor : unselectedTextColor;
    SetStyle(style);
    setMinimumHeight(style.height);  // a crowded page scrolls; it never squeezes an option
}

void EADQuestionOption::SetKeyboardCurrent(bool on)
{
    if (_keyboardCurrent == on) return;
    _keyboardCurrent = on;
    update();
}

void EADQuestionOption::paintEvent(QPaintEvent* event)
{
    Button::paintEvent(event);
    if (!_keyboardCurrent) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Palette::Accent(), 2));
    p.setBrush(Qt::NoBrush);
    // The inset of 1 keeps the 2 wide pen, centred on the outline, inside the widget instead of
    // clipped at its edge.
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), Style().radius, Style().radius);
}
