#include "training/view/ArenaUnavailableView.h"

#include "ui/theme/HudStyles.h"

#include <QPainter>

ArenaUnavailableView::ArenaUnavailableView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ArenaView"));
}

void ArenaUnavailableView::Present(const ArenaFrame&) { ++_presents; }

void ArenaUnavailableView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), HudStyles::BlackFade());
    const TextStyle& style = HudStyles::Caption();
    QFont font = painter.font();
    font.setPixelSize(style.pixelSize);
    font.setBold(style.bold);
    painter.setFont(font);
    painter.setPen(style.color);
    painter.drawText(rect(), Qt::AlignCenter, QString::fromLatin1(UnavailableText));
}
