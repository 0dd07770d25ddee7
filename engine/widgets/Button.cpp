/*
 * Sizes and paints a push button from its style, and routes Press and the activation keys through
 * OnPointerClick to onClick. SetStyle hands its colours to Selectable, and paintEvent asks for the
 * present one through TransitionColor. It also sets the widget font, which both sizeHint and the
 * painting measure with, so changes to style, text or icon call updateGeometry as well as update.
 */
#include "engine/widgets/Button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

Button::Button(const QString& text, QWidget* parent) : Selectable(parent), _text(text)
{
    setCursor(Qt::PointingHandCursor);
    SetStyle(ButtonStyles::Primary());
}

void Button::SetText(const QString& text)
{
    if (_text == text) return;
    _text = text;
    updateGeometry();
    update();
}

void Button::SetIcon(const QPixmap& icon)
{
    _icon = icon;
    updateGeometry();
    update();
}

void Button::SetStyle(const ButtonStyle& style)
{
    _style = style;
    ColorBlock colors;
    colors.normal = style.bg;
    colors.highlighted = style.bgOver;
    colors.pressed = style.bgPressed;
    // Same as normal: selection shows as the ring drawn in paintEvent, not as a different fill.
    colors.selected = style.bg;
    QColor disabled = style.bg;
    // Scaling the alpha, instead of setting it, keeps a fully transparent background transparent
    // when disabled.
    disabled.setAlphaF(disabled.alphaF() * 0.45f);
    colors.disabled = disabled;
    SetColors(colors);
    QFont f = font();
    f.setPixelSize(style.fontPixelSize);
    f.setBold(style.bold);
    setFont(f);
    updateGeometry();
    update();
}

void Button::Press()
{
    if (IsInteractable()) OnPointerClick();
}

QSize Button::sizeHint() const
{
    const QFontMetrics fm(font());
    // A few pixels of slack: the advance is fractional and an exact fit would elide.
    int w = fm.horizontalAdvance(_text) + _style.padding.left() + _style.padding.right() + 4;
    // Device-independent size, so a 64 pixel icon with a pixel ratio of 2 takes 32. The gap of 8
    // must match the one in paintEvent.
    if (!_icon.isNull()) w += _icon.deviceIndependentSize().width() + (_text.isEmpty() ? 0 : 8);
    // Never narrower than the style's height, so a short caption or a lone icon still gets at
    // least a square.
    return QSize(std::max(w, _style.height), _style.height);
}

void Button::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!TargetGraphic()) {
        // The one pixel pen is centred on the outline, so the half pixel inset keeps the whole
        // border inside the widget.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(_style.border.alpha() > 0 ? QPen(_style.border, 1) : Qt::NoPen);
        p.setBrush(TransitionColor());
        p.drawRoundedRect(r, _style.radius, _style.radius);
    }
    if (hasFocus() && IsSelected() && IsInteractable()) {
        // When the background or the foreground is fully transparent, the ring takes the
        // foreground colour; otherwise it is a darker shade of the background.
        QColor ring = _style.fg.alpha() > 0 && _style.bg.alpha() > 0 ? _style.bg.darker(130) : _style.fg;
        ring.setAlpha(110);
        p.setPen(QPen(ring, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), _style.radius, _style.radius);
    }
    QColor fg = _style.fg;
    if (!IsInteractable()) fg.setAlphaF(fg.alphaF() * 0.6f);
    p.setPen(fg);
    const QRect content = rect().marginsRemoved(_style.padding);
    if (_icon.isNull()) {
        const Qt::Alignment across = _style.textAlign & Qt::AlignHorizontal_Mask;
        p.drawText(content, across | Qt::AlignVCenter,
                   QFontMetrics(font()).elidedText(_text, Qt::ElideRight, content.width() + 4));
        return;
    }
    const QSizeF is = _icon.deviceIndependentSize();
    const int textW = _text.isEmpty() ? 0 : QFontMetrics(font()).horizontalAdvance(_text) + 8;
    // Icon, gap and caption are centred as one block. A 16 wide icon with a 40 wide caption gives
    // textW = 48, so x is 32 left of the centre and the caption starts at x + 24.
    const qreal x = rect().center().x() - (is.width() + textW) / 2.0;
    p.drawPixmap(QRectF(QPointF(x, rect().center().y() - is.height() / 2.0 + 0.5), is), _icon, _icon.rect());
    if (textW > 0) p.drawText(QRectF(x + is.width() + 8, 0, textW, height()), Qt::AlignVCenter | Qt::AlignLeft, _text);
}

void Button::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // These keys click on the press, not the release. While the button is not interactable they go
    // to Selectable like any other key.
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && IsInteractable()) {
        event->accept();
        OnPointerClick();
        return;
    }
    Selectable::keyPressEvent(event);
}

void Button::OnPointerClick() { onClick.Invoke(); }
