/*
 * Keeps a value within a range and lets code, the mouse or the arrow keys move it. Every change
 * ends in Set, which clamps, compares, stores, repaints and notifies in that order, so listeners
 * read the new value and setting the same one again stays silent. Track gives the geometry shared
 * by painting and pointer input, which keeps the handle under the pointer.
 */
#include "engine/widgets/Slider.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

Slider::Slider(QWidget* parent) : Selectable(parent), _style(Styles::Slider()) { setCursor(Qt::PointingHandCursor); }

void Slider::SetRange(float min, float max)
{
    if (max < min) std::swap(min, max);
    _min = min;
    _max = max;
    // Pulls the value into the new range and notifies if it moved: 8 becomes 5 in 0 to 5.
    Set(_value, true);
    update();
}

void Slider::SetWholeNumbers(bool on)
{
    _whole = on;
    Set(_value, true);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const { return _max > _min ? (_value - _min) / (_max - _min) : 0; }
void Slider::SetNormalizedValue(float value) { Set(_min + std::clamp(value, 0.0f, 1.0f) * (_max - _min), true); }

void Slider::SetStyle(const SliderStyle& style)
{
    _style = style;
    update();
}

float Slider::ClampValue(float value) const
{
    // NaN would pass through the clamp and never equal the stored value; infinities go to the
    // minimum too.
    if (!std::isfinite(value)) value = _min;
    value = std::clamp(value, _min, _max);
    if (_whole) value = std::round(value);
    return value;
}

void Slider::Set(float value, bool notify)
{
    value = ClampValue(value);
    if (value == _value) return;
    _value = value;
    update();
    if (notify) onValueChanged.Invoke(value);
}

QRectF Slider::Track() const
{
    // Room for half the handle plus a pixel at both ends: with a 16 pixel handle the inset is 9,
    // so a width of 200 leaves a track of 182.
    const qreal inset = _style.handleSize / 2.0 + 1;
    return QRectF(inset, (height() - _style.trackHeight) / 2.0, std::max(0.0, width() - 2 * inset), _style.trackHeight);
}

void Slider::SetFromPosition(int x)
{
    const QRectF t = Track();
    if (t.width() <= 0) return;
    // On that track x = 100 gives (100 - 9) / 182 = 0.5; points past an end are clamped to it.
    SetNormalizedValue(float((x - t.left()) / t.width()));
}

QSize Slider::sizeHint() const { return QSize(200, _style.handleSize + 8); }

void Slider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!IsInteractable()) p.setOpacity(0.5);
    const QRectF t = Track();
    const qreal r = _style.trackHeight / 2.0;
    p.setPen(Qt::NoPen);
    p.setBrush(_style.track);
    p.drawRoundedRect(t, r, r);
    const qreal x = t.left() + t.width() * NormalizedValue();
    p.setBrush(_style.fill);
    p.drawRoundedRect(QRectF(t.left(), t.top(), x - t.left(), t.height()), r, r);
    const qreal h = _style.handleSize * (IsPressed() ? 1.1 : 1.0);
    QColor shadow(0, 0, 0, 30);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(x, height() / 2.0 + 1), h / 2 + 1, h / 2 + 1);
    p.setPen(QPen(_style.handleBorder, 2));
    p.setBrush(_style.handle);
    // The 2 pixel pen straddles the outline, so the radius is 1 smaller to end at h / 2.
    p.drawEllipse(QPointF(x, height() / 2.0), h / 2 - 1, h / 2 - 1);
}

void Slider::mousePressEvent(QMouseEvent* event)
{
    // The base decides first whether this counts as a press and sets the flag read next.
    Selectable::mousePressEvent(event);
    if (IsPressed()) SetFromPosition(event->position().toPoint().x());
}

void Slider::mouseMoveEvent(QMouseEvent* event)
{
    if (IsPressed() && IsInteractable()) SetFromPosition(event->position().toPoint().x());
}

void Slider::keyPressEvent(QKeyEvent* event)
{
    // With whole numbers a tenth of a small range could round back to the same value: 2 + 0.3
    // gives 2 again.
    const float step = _whole ? 1.0f : (_max - _min) / 10.0f;
    if (!IsInteractable()) return Selectable::keyPressEvent(event);
    if (event->key() == Qt::Key_Left) Set(_value - step, true);
    else if (event->key() == Qt::Key_Right) Set(_value + step, true);
    else return Selectable::keyPressEvent(event);
}
