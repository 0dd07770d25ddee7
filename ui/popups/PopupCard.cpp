/*
 * Draws a rounded card and keeps it centred in its parent. Fit() works out the whole geometry; it
 * runs on a parent resize, on a layout request from the content and on SetWidth().
 */
#include "ui/popups/PopupCard.h"

#include "engine/widgets/Palette.h"
#include "ui/theme/SurfaceShadow.h"

#include <QEvent>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>

PopupCard::PopupCard(QWidget* parent, int width) : QWidget(parent), _width(width)
{
    setObjectName(QStringLiteral("Card"));
    SurfaceShadow::Apply(this, ShadowStyles::Popup());
    if (parent) parent->installEventFilter(this);
}

void PopupCard::Fit()
{
    QWidget* parent = parentWidget();
    // Leaves 16 px free on each side but does not go under 200: a width of 440 in a 400 px parent
    // gives 368.
    const int w = parent ? std::min(_width, std::max(200, parent->width() - 32)) : _width;
    int h = height();
    // Wrapped text changes height with width, so the height is asked for this exact width.
    if (QLayout* l = layout()) h = l->hasHeightForWidth() ? l->totalHeightForWidth(w) : l->totalSizeHint().height();
    const QPoint at = parent ? QPoint((parent->width() - w) / 2, (parent->height() - h) / 2) : pos();
    setGeometry(QRect(at, QSize(w, h)));
}

void PopupCard::SetWidth(int width)
{
    _width = width;
    Fit();
}

bool PopupCard::event(QEvent* e)
{
    const bool handled = QWidget::event(e);
    if (e->type() == QEvent::LayoutRequest) Fit();
    return handled;
}

bool PopupCard::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == parentWidget() && e->type() == QEvent::Resize) Fit();
    return false;
}

void PopupCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The half-pixel inset centres the 1 px border on whole pixels.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    p.fillPath(path, Palette::Surface());
    p.setPen(QPen(Palette::Border(), 1));
    p.drawPath(path);
}
