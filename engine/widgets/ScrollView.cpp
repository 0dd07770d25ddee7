/*
 * Wraps Qt's scroll area with a switch for each axis, positions from 0 to 1 and a stop switch.
 * Both scrollbars feed one notice that carries the two positions together, whether the wheel, a
 * key, a drag or a setter moved the bar. The axis flags take effect through ApplyPolicies, which
 * has to run again whenever a flag or the content changes. The scrolling flag gates user input
 * alone; the position setters still work while it is off.
 */
#include "engine/widgets/ScrollView.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {
const char* kBarStyle = R"(
QScrollBar { background: transparent; border: none; margin: 2px; }
QScrollBar:vertical { width: 10px; }
QScrollBar:horizontal { height: 10px; }
QScrollBar::handle { background: rgba(31, 35, 43, 70); border-radius: 3px; }
QScrollBar::handle:hover { background: rgba(31, 35, 43, 120); }
QScrollBar::handle:vertical { min-height: 28px; margin: 0 1px; }
QScrollBar::handle:horizontal { min-width: 28px; margin: 1px 0; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
)";
}

ScrollView::ScrollView(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setStyleSheet(QString());
    // Styled on the bars themselves, since a sheet set on the view would cascade into the content.
    verticalScrollBar()->setStyleSheet(kBarStyle);
    horizontalScrollBar()->setStyleSheet(kBarStyle);
    // Fires on a changed bar value, not on a changed range: at value 50, content growth that takes
    // the maximum from 100 to 200 shifts the vertical position from 0.5 to 0.75 with no notice.
    auto emitChange = [this] { onValueChanged.Invoke(NormalizedPosition()); };
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, emitChange);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, emitChange);
    ApplyPolicies();
}

void ScrollView::SetContent(QWidget* content)
{
    setWidget(content);
    // Must follow setWidget, which turns the content's background filling on.
    if (content) content->setAutoFillBackground(false);
    ApplyPolicies();
}

void ScrollView::SetVertical(bool on)
{
    _vertical = on;
    ApplyPolicies();
}

void ScrollView::SetHorizontal(bool on)
{
    _horizontal = on;
    ApplyPolicies();
}

void ScrollView::ApplyPolicies()
{
    // As needed: a bar shows only while its content overflows.
    setVerticalScrollBarPolicy(_vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(_horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // On a scrolled axis the content keeps its preferred size instead of being squeezed.
    if (QWidget* content = widget())
        content->setSizePolicy(_horizontal ? QSizePolicy::Minimum : QSizePolicy::Preferred,
                               _vertical ? QSizePolicy::Minimum : QSizePolicy::Preferred);
}

float ScrollView::VerticalNormalizedPosition() const
{
    const QScrollBar* bar = verticalScrollBar();
    if (bar->maximum() <= bar->minimum()) return 1;
    // Bar values grow downwards, so the ratio is flipped: value 100 in 0 to 400 gives 0.75.
    return 1.0f - float(bar->value() - bar->minimum()) / float(bar->maximum() - bar->minimum());
}

void ScrollView::SetVerticalNormalizedPosition(float position)
{
    QScrollBar* bar = verticalScrollBar();
    const float t = 1.0f - std::clamp(position, 0.0f, 1.0f);
    // The inverse of the getter: 0.75 gives t = 0.25 and, in 0 to 400, value 100.
    bar->setValue(bar->minimum() + int(std::lround(t * (bar->maximum() - bar->minimum()))));
}

float ScrollView::HorizontalNormalizedPosition() const
{
    const QScrollBar* bar = horizontalScrollBar();
    // With nothing to scroll the view counts as being at the left edge, and a division by zero is
    // avoided.
    if (bar->maximum() <= bar->minimum()) return 0;
    return float(bar->value() - bar->minimum()) / float(bar->maximum() - bar->minimum());
}

void ScrollView::SetHorizontalNormalizedPosition(float position)
{
    QScrollBar* bar = horizontalScrollBar();
    const float t = std::clamp(position, 0.0f, 1.0f);
    bar->setValue(bar->minimum() + int(std::lround(t * (bar->maximum() - bar->minimum()))));
}

QPointF ScrollView::NormalizedPosition() const
{
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
}

void ScrollView::SetNormalizedPosition(QPointF position)
{
    // Each axis notifies by itself, so if both move, listeners first get the new x with the old y.
    SetHorizontalNormalizedPosition(float(position.x()));
    SetVerticalNormalizedPosition(float(position.y()));
}

void ScrollView::SetScrollingEnabled(bool on)
{
    _scrolling = on;
    verticalScrollBar()->setEnabled(on);
    horizontalScrollBar()->setEnabled(on);
}

void ScrollView::wheelEvent(QWheelEvent* event)
{
    if (_scrolling) return QScrollArea::wheelEvent(event);
    event->accept();  // swallowed: a stopped view must not hand the wheel to one behind it
}

void ScrollView::keyPressEvent(QKeyEvent* event)
{
    if (_scrolling) return QScrollArea::keyPressEvent(event);
    // Ignored rather than swallowed like the wheel, so the key goes on to the parent widget.
    event->ignore();
}
