/*
 * Keeps an on/off value, passes its changes through an optional group and paints one of three
 * looks. Clicks, keys and the two public setters all end in Set, which applies the group's rules
 * and then calls SetRaw. SetRaw stores the value, starts the knob tween and tells the listeners.
 * The group calls SetRaw directly on its other members, so switching them off does not run the
 * group's rules again.
 */
#include "engine/widgets/Toggle.h"

#include "engine/widgets/ToggleGroup.h"
#include "engine/widgets/Tween.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

Toggle::Toggle(const QString& text, QWidget* parent) : Selectable(parent), _text(text), _style(Styles::Toggle())
{
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setPixelSize(_style.fontPixelSize);
    setFont(f);
}

Toggle::~Toggle()
{
    // The guarded pointer is null when the group was destroyed first, so the two may go in either
    // order.
    if (_group) _group->Unregister(this);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::SetGroup(ToggleGroup* group)
{
    if (_group == group) return;
    if (_group) _group->Unregister(this);
    _group = group;
    if (!_group) return;
    _group->Register(this);
    // A toggle that joins while on wins: the members already on are switched off and their
    // listeners run.
    if (_isOn) _group->NotifyToggleOn(this, true);
}

void Toggle::SetText(const QString& text)
{
    _text = text;
    updateGeometry();
    update();
}

void Toggle::SetLook(Look look)
{
    _look = look;
    updateGeometry();
    update();
}

void Toggle::SetStyle(const ToggleStyle& style)
{
    _style = style;
    QFont f = font();
    f.setPixelSize(style.fontPixelSize);
    setFont(f);
    updateGeometry();
    update();
}

void Toggle::Set(bool on, bool notify)
{
    // The member that is on stays on unless the group allows none.
    if (!on && _isOn && _group && !_group->AllowSwitchOff()) return;
    // Leaves before the group is told, so repeating the current value switches no other member off
    // and calls no listener.
    if (_isOn == on) return;
    // The group turns the others off first, and their listeners may destroy this one.
    if (on && _group && !_group->NotifyToggleOn(this, notify)) return;
    SetRaw(on, notify);
}

void Toggle::SetRaw(bool on, bool notify)
{
    if (_isOn == on) return;
    // Stored before the listeners run, so one that reads IsOn sees the new value. The tween starts
    // from the current knob position, so a switch flipped back halfway slides from there instead
    // of jumping to an end.
    _isOn = on;
    // The switch knob slides on game time, so it stands still while the game is paused.
    Tween::Float(this, "knob", _knob, on ? 1.0f : 0.0f, 0.12, false, [this](float v) {
        _knob = v;
        update();
    });
    update();
    // Kept as the last step: a listener may destroy this toggle, so no member may be touched after
    // it.
    if (notify) onValueChanged.Invoke(on);
}

QSize Toggle::sizeHint() const
{
    const int box = _look == Look::Switch ? _style.size * 2 : _style.size;
    // The 12 pixels and the 2 below match the caption's place in paintEvent: at the hinted width
    // the text rectangle comes out 4 pixels wider than the text, so the caption is not cut.
    const int text = _text.isEmpty() ? 0 : 12 + QFontMetrics(font()).horizontalAdvance(_text);
    return QSize(box + text + 2, std::max(_style.size + 4, QFontMetrics(font()).height() + 4));
}

void Toggle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!IsInteractable()) p.setOpacity(0.5);
    const int s = _style.size;
    const qreal top = (height() - s) / 2.0;
    const bool hot = CurrentState() == State::Highlighted || CurrentState() == State::Pressed || IsSelected();
    const QColor border = hot ? _style.on : _style.border;
    qreal boxWidth = s;

    if (_look == Look::Switch) {
        boxWidth = s * 2;
        const QRectF track(1, top, boxWidth - 2, s);
        p.setPen(Qt::NoPen);
        p.setBrush(Tween::Lerp(_style.border, _style.on, _knob));
        p.drawRoundedRect(track, s / 2.0, s / 2.0);
        const qreal d = s - 4;
        // The knob keeps 2 pixels from either end of the track. With size 20 the track runs from 1
        // to 39 and the knob is 16 wide, so x goes from 3 to 21 and the knob's right edge stops at
        // 37.
        const qreal x = track.left() + 2 + (track.width() - d - 4) * _knob;
        p.setBrush(_style.knob);
        p.drawEllipse(QRectF(x, top + 2, d, d));
    } else if (_look == Look::Radio) {
        const QRectF r(1.5, top + 0.5, s - 1, s - 1);
        p.setPen(QPen(_isOn ? _style.on : border, 1.5));
        p.setBrush(_style.off);
        p.drawEllipse(r);
        if (_isOn) {
            p.setPen(Qt::NoPen);
            p.setBrush(_style.on);
            p.drawEllipse(r.center(), s * 0.25, s * 0.25);
        }
    } else {
        const QRectF r(1.5, top + 0.5, s - 1, s - 1);
        p.setPen(_isOn ? Qt::NoPen : QPen(border, 1.5));
        p.setBrush(_isOn ? _style.on : _style.off);
        p.drawRoundedRect(r, _style.radius, _style.radius);
        if (_isOn) {
            QPainterPath check;
            check.moveTo(r.left() + s * 0.24, r.top() + s * 0.52);
            check.lineTo(r.left() + s * 0.42, r.top() + s * 0.70);
            check.lineTo(r.left() + s * 0.76, r.top() + s * 0.32);
            p.setPen(QPen(_style.knob, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(check);
        }
    }
    if (_text.isEmpty()) return;
    p.setPen(_style.fg);
    const QRectF textRect(boxWidth + 8 + 2, 0, width() - boxWidth - 10, height());
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetrics(font()).elidedText(_text, Qt::ElideRight, int(textRect.width()) + 2));
}

void Toggle::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // While the toggle is not interactable these keys go on to the base class like others.
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && IsInteractable()) {
        event->accept();
        OnPointerClick();
        return;
    }
    Selectable::keyPressEvent(event);
}

void Toggle::OnPointerClick() { Set(!_isOn, true); }
