/*
 * Joins the chart's model to its drawing backend. Changes in the model reach the view through
 * Apply, and pointer and key input goes back into the model, whose hover events then restyle
 * lines. Without a backend the drawing calls do nothing and the getters fall back to the front's
 * own state, null, zero or an empty list.
 */
#include "ui/charts/LineChart.h"

#include "engine/widgets/PointerEvents.h"
#include "ui/charts/ChartModule.h"

#include <QKeyEvent>

LineChart::LineChart(QWidget* parent) : LineChart(parent, ChartModule::Shared()) {}

LineChart::LineChart(QWidget* parent, const ChartModule& module) : ChartWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    SetBackend(module.NewLine(this, *this, ThemeLook()));
    // Set before the early return below, so the label sizes can be read without a backend too.
    const ChartAxisFont font = ChartStyles::AxisFont();
    SetLabelSizes(ChartAxis::Horizontal, font.mainSize, font.subSize);
    SetLabelSizes(ChartAxis::Vertical, font.mainSize, font.subSize);
    if (!Lines()) return;
    // Presses and drags through the engine's pointer handler: a drag pans, a press without
    // one is a click.
    PointerEvents* pointer = PointerEvents::On(viewport());
    pointer->SetWantsPress(true);
    pointer->onDrag.AddPersistentListener([this](const PointerEventData& e) { PanBy(e.delta.x()); });
    pointer->onClick.AddPersistentListener(
        [this](const PointerEventData& e) { PointerPressed(QPointF(e.localPosition)); });
    // Entering a line restyles that one; leaving names no line, so the listener after this
    // restyles every category. Both look the backend up at the time of the event, as the view may
    // be gone by then.
    LineHovered.AddPersistentListener([this](const QString& name) {
        if (LineChartBackend* lines = Lines()) lines->Restyle(name);
    });
    LineLeft.AddPersistentListener([this] {
        if (LineChartBackend* lines = Lines())
            for (const QString& name : CategoryNames()) lines->Restyle(name);
    });
}

// The view has to go while this object is still whole: left to the widget's own destructor, it
// would outlive the LineChartModel base that it reads through the host interface.
LineChart::~LineChart() { DropBackend(); }

const std::vector<QPointF>& LineChart::DrawnPoints(const ChartCategory& category) const { return category.ReadPoints(); }

void LineChart::Apply(const QStringList& changed, bool viewChanged)
{
    if (LineChartBackend* lines = Lines()) lines->Apply(changed, viewChanged);
}

void LineChart::keyPressEvent(QKeyEvent* event)
{
    // A key the model does not use for scrolling goes on to the base class.
    if (ScrollKey(event->key())) {
        event->accept();
        return;
    }
    ChartWidget::keyPressEvent(event);
}

// Value to widget pixels, then shifted by the viewport's global origin: with the origin at (100,
// 50), a value drawn at (30, 20) gives (130, 70). ScreenToValue takes the same origin off first.
QPointF LineChart::ValueToScreen(QPointF value) const
{
    return QPointF(viewport()->mapToGlobal(QPointF(0, 0))) + ValueToWidget(value);
}

QPointF LineChart::ScreenToValue(QPointF screen) const
{
    return WidgetToValue(screen - QPointF(viewport()->mapToGlobal(QPointF(0, 0))));
}

const QValueAxis* LineChart::AxisX() const { return Lines() ? Lines()->AxisX() : nullptr; }
const QValueAxis* LineChart::AxisY() const { return Lines() ? Lines()->AxisY() : nullptr; }

// The flag is stored even when a backend exists, but IsAxisShown asks the backend first and reads
// the flag only without one.
void LineChart::SetAxisShown(ChartAxis axis, bool shown)
{
    (axis == ChartAxis::Vertical ? _yShown : _xShown) = shown;
    if (LineChartBackend* lines = Lines()) lines->SetAxisShown(axis, shown);
}

bool LineChart::IsAxisShown(ChartAxis axis) const
{
    if (const LineChartBackend* lines = Lines()) return lines->IsAxisShown(axis);
    return axis == ChartAxis::Vertical ? _yShown : _xShown;
}

QFont LineChart::AxisLabelFont(ChartAxis axis) const
{
    if (const LineChartBackend* lines = Lines()) return lines->AxisLabelFont(axis);
    QFont font;
    font.setPixelSize(MainLabelSize(axis));
    return font;
}

std::vector<ChartAxisLabel> LineChart::HorizontalLabels() const
{
    const LineChartBackend* lines = Lines();
    return lines ? lines->HorizontalLabels() : std::vector<ChartAxisLabel>{};
}

void LineChart::RemeasureAxisLabels()
{
    if (LineChartBackend* lines = Lines()) lines->RemeasureAxisLabels();
}

int LineChart::SeriesReplaceCount() const { return Lines() ? Lines()->SeriesReplaceCount() : 0; }

// The mouse attribute is set on the front itself, so it holds with or without a backend.
void LineChart::SetOverlay()
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (LineChartBackend* lines = Lines()) lines->SetOverlay();
}

void LineChart::PinPlotArea(const QRectF& area)
{
    if (LineChartBackend* lines = Lines()) lines->PinPlotArea(area);
}
