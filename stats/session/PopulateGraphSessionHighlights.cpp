// The session graph's marks: highlighted sessions, the answer labels and the selectors' entries.
#include "stats/session/PopulateGraphSession.h"

#include "engine/core/EngineObject.h"
#include "stats/session/ChartWorld.h"
#include "stats/session/EadAnswerText.h"
#include "stats/session/SessionGraphStore.h"
#include "ui/charts/LineChart.h"
#include "ui/dropdowns/NestedDropdownColumn.h"

#include "engine/core/WhileAlive.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace {
// Equality for deciding whether a highlight was chosen a second time. One string on either side
// makes the comparison textual, so the number 4 equals "4"; otherwise both sides are compared as
// integers. Unlike Matches, it respects letter case.
bool SameValue(const QVariant& a, const QVariant& b)
{
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString) return a.toString() == b.toString();
    return a.toLongLong() == b.toLongLong();
}
}

QPointF PopulateGraphSession::World(QPointF value, const QWidget* in) const
{
    return ChartWorld::Of(view.Graph, value, in);
}

// Tests one session against the stored highlight. With no highlight stored, or a property other
// than the three below, nothing matches, so the caller shows no marker.
bool PopulateGraphSession::Matches(const SessionPointData& point) const
{
    if (!highlightProperty || !highlightValue.isValid()) return false;
    const QString& property = *highlightProperty;
    QVariant value;
    if (property == QLatin1String("Exercise")) value = GetExerciseName(point);
    else if (property == QLatin1String("Targets")) value = point.Targets;
    else if (property == QLatin1String("ProgramPhase")) value = point.ProgramPhase;
    else return false;
    // The stored value's type picks the comparison. Case is folded for text because FillSelectors
    // offers phases in upper case while the sessions keep their own spelling.
    if (highlightValue.typeId() == QMetaType::QString) return value.toString().toLower() == highlightValue.toString().toLower();
    return value.toLongLong() == highlightValue.toLongLong();
}

// With redraw false this is a user's choice: picking the stored property and value again switches
// the highlight off, anything else replaces it. With redraw true both arguments are ignored and
// the stored highlight is only placed again for the current window.
void PopulateGraphSession::HighlightPoints(const QString& property, const QVariant& value, bool redraw)
{
    if (!redraw) {
        if (highlightProperty && *highlightProperty == property && highlightValue.isValid() &&
            SameValue(highlightValue, value)) {
            highlightProperty.reset();
            highlightValue = QVariant();
        } else {
            highlightProperty = property;
            highlightValue = value;
        }
    }
    // Markers show only inside the window (session i at x = i + 1), so only the window is
    // walked; those shown before and not now are hidden.
    const std::size_t pool = std::min({PointsLists.size(), HighlightedPoints.size(), HighlightedSpeedPoints.size(),
                                       RenderedPoints.size()});
    // Filled in ascending order, which the binary search further down depends on.
    std::vector<std::size_t> shown;
    if (highlightProperty && view.Graph && pool > 0) {
        // Turns the visible x range into indexes. A window of 2.5 to 6.2 gives first = 3 - 1 = 2
        // and last = 6 - 1 = 5, the sessions at x 3 to 6. When the window holds no session, last
        // falls below first and the loop does not run.
        const ChartRange range = view.Graph->VisibleRange(ChartAxis::Horizontal);
        const double first = std::max(0.0, std::ceil(range.low) - 1);
        const double last = std::min(double(pool) - 1, std::floor(range.high) - 1);
        for (double at = first; at <= last; ++at) {
            const std::size_t i = std::size_t(at);
            if (!Matches(RenderedPoints[i])) continue;
            // A matching session gets two markers at the same x, one at its Score and one at its
            // OrigScore.
            HighlightPoint(HighlightedPoints[i], double(i + 1), double(RenderedPoints[i].Score));
            HighlightPoint(HighlightedSpeedPoints[i], double(i + 1), double(RenderedPoints[i].OrigScore));
            shown.push_back(i);
        }
    }
    // Only the markers left by the previous call can need hiding, so the whole pool is not
    // scanned. Each list is checked for its own length, since the two may have grown differently.
    for (std::size_t i : _shownHighlightMarkers) {
        if (std::binary_search(shown.begin(), shown.end(), i)) continue;
        for (const auto* list : {&HighlightedPoints, &HighlightedSpeedPoints})
            if (i < list->size())
                if (QWidget* marker = (*list)[i]; marker && !marker->isHidden()) Engine::SetActive(marker, false);
    }
    _shownHighlightMarkers = std::move(shown);
}

// Places one marker with its centre on a chart point, or hides it when x is outside the window.
// isHidden reports the marker's own state, so the test still works while a parent is hidden.
void PopulateGraphSession::HighlightPoint(QWidget* marker, double x, double y)
{
    if (!marker || !view.Graph) return;
    // Only the sessions inside the window; the window is the chart's visible range.
    const ChartRange range = view.Graph->VisibleRange(ChartAxis::Horizontal);
    if (x < range.low || x > range.high) {
        if (!marker->isHidden()) Engine::SetActive(marker, false);
        return;
    }
    const QPointF p = World({x, y}, marker->parentWidget());
    // move sets the top left corner, so half the size is taken off before rounding. A centre at
    // 100 with a width of 9 gives 95.5, rounded to 96.
    marker->move(int(std::lround(p.x() - marker->width() / 2.0)), int(std::lround(p.y() - marker->height() / 2.0)));
    if (marker->isHidden()) Engine::SetActive(marker, true);
}

// Tops up both pools to one marker for each entry of PointsLists. Existing markers are reused and
// the pools do not shrink here, so calling it again is cheap.
void PopulateGraphSession::CreateHighlightedPoints()
{
    QWidget* parent = view.HighlightedPointTemplate;
    if (!parent || !view.markerTemplate) return;
    auto grow = [&](std::vector<QPointer<QWidget>>& pool) {
        while (pool.size() < PointsLists.size()) {
            QWidget* marker = view.markerTemplate(parent);
            // Without this return a factory that yields nothing would keep the loop running for
            // ever.
            if (!marker) return;
            // New markers stay hidden until HighlightPoint gives them a place.
            Engine::SetActive(marker, false);
            pool.push_back(marker);
        }
    };
    grow(HighlightedPoints);
    grow(HighlightedSpeedPoints);
}

// Stores the plot's left and right edges, widened by the padding, in the label layer's
// coordinates. RenderHighlights compares label positions with these values, so they must be
// refreshed before it when the layout has changed. Only x is read, hence the 0 for y.
void PopulateGraphSession::RefreshGraphEdges()
{
    if (!view.Graph || !view.HighlightQuestionnaireParent) return;
    const QRectF plot = view.Graph->PlotArea();
    const QWidget* in = view.HighlightQuestionnaireParent;
    _graphEdgeLeft = ChartWorld::OfPlot(view.Graph, {plot.left(), 0}, in).x() - _graphEdgePadding;
    _graphEdgeRight = ChartWorld::OfPlot(view.Graph, {plot.right(), 0}, in).x() + _graphEdgePadding;
}

// Collects the answers to one question and draws them as labels. A blank id empties both lists and
// hides the labels. If there are no results the lists stay empty and RenderHighlights hides
// everything.
void PopulateGraphSession::ShowQuestionnaireResults(const QString& questionnaireId)
{
    _currentQuestionnaireId = questionnaireId;
    _currentHighlightedPoints.clear();
    _currentEADAnswers.clear();
    if (questionnaireId.trimmed().isEmpty()) {
        ClearHighlights();
        return;
    }
    RefreshGraphEdges();
    const AllEadResult* results = EadAnswerText::Results(SessionGraphStorePort::Get().EadResults());
    if (results) {
        const EADResultQuestion* question = EadAnswerText::FindQuestion(results, questionnaireId);
        for (const EADResultSession& session : results->Sessions)
            for (const EADResultQuestionItem& answer : session.Questions) {
                if (answer.Instance != questionnaireId) continue;
                // A session that was not drawn has no point to carry a label, so its answer is
                // dropped.
                const auto at = _firstDrawnById.constFind(session.Instance);
                if (at == _firstDrawnById.cend()) continue;
                // The two lists grow together: entry i of one is the point for answer i of the
                // other, and RenderHighlights relies on that.
                _currentHighlightedPoints.push_back(*at);
                _currentEADAnswers.push_back(EadAnswerText::AnswerText(question, answer.Answer));
            }
    }
    RenderHighlights();
}

// Hides the labels but keeps them in the pool for the next question.
void PopulateGraphSession::ClearHighlights()
{
    for (const QPointer<GraphHighlight>& h : _highlights)
        if (h && !h->isHidden()) Engine::SetActive(h, false);
}

// Gives answer i the label i, creating labels as needed, and hides those left without a place. At
// least one label must exist beforehand, because the first one supplies the font for the copies.
void PopulateGraphSession::RenderHighlights()
{
    QWidget* parent = view.HighlightQuestionnaireParent;
    if (!parent || !view.Graph || _highlights.empty()) {
        ClearHighlights();
        return;
    }
    while (_highlights.size() < _currentHighlightedPoints.size()) {
        auto* copy = new GraphHighlight(parent);
        copy->setFont(_highlights.front() ? _highlights.front()->font() : copy->font());
        Engine::SetActive(copy, false);
        _highlights.push_back(copy);
    }
    // Sessions beyond the padded edges are passed over before being mapped to the overlay:
    // a label's place costs a walk up two widget branches.
    const ChartRange range = view.Graph->VisibleRange(ChartAxis::Horizontal);
    const double plotWidth = view.Graph->PlotArea().width();
    // Converts the pixel padding to chart units. A padding of 9 on a 200 pixel plot showing 20
    // units gives 10 * 20 / 200 = 1. The extra pixel keeps this rough test looser than the exact
    // one below, so it does not drop a label that belongs at the edge.
    const double slack = plotWidth > 0 ? (_graphEdgePadding + 1) * (range.high - range.low) / plotWidth : 0;
    // A plot without width gives no usable scale; then every point goes to the exact test.
    const bool prefilter = plotWidth > 0 && std::isfinite(slack);
    const bool speedHidden = IsBaselineHidden(0);
    // Starts all false, so each early continue below leaves its label to be hidden by the last
    // loop.
    std::vector<bool> shown(_highlights.size(), false);
    for (std::size_t i = 0; i < _currentHighlightedPoints.size(); ++i) {
        const int k = _currentHighlightedPoints[i];
        if (k < 0 || k >= int(RenderedPoints.size())) continue;
        const double x = double(k + 1);
        if (prefilter && (x < range.low - slack || x > range.high + slack)) continue;
        const SessionPointData& point = RenderedPoints[std::size_t(k)];
        // The label sits over the higher of the two lines. With Score 1.2 and OrigScore 1.5 it
        // uses 1.5, or 1.2 when the speed line is hidden.
        const double y = speedHidden ? double(point.Score) : std::max(double(point.Score), double(point.OrigScore));
        const QPointF p = World({x, y}, parent);
        if (p.x() < _graphEdgeLeft || p.x() > _graphEdgeRight || _currentEADAnswers[i].trimmed().isEmpty()) continue;
        GraphHighlight* label = _highlights[i];
        if (!label) continue;
        label->SetText(_currentEADAnswers[i]);
        // Above the point, clear of its marker.
        label->PlaceAbove(p - QPointF(0, LabelLift));
        if (label->isHidden()) Engine::SetActive(label, true);
        shown[i] = true;
    }
    // Also covers labels beyond the current number of answers, left from a question with more of
    // them.
    for (std::size_t i = 0; i < _highlights.size(); ++i)
        if (!shown[i] && _highlights[i] && !_highlights[i]->isHidden()) Engine::SetActive(_highlights[i], false);
}

// Gathers the distinct targets, exercises, phases and programs in order of first appearance, then
// rebuilds the chooser and the program list from them.
void PopulateGraphSession::FillSelectors()
{
    std::vector<int> targets;
    QStringList exercises, phases, programs;
    QSet<int> seenTargets;
    QSet<QString> seenExercises, seenPhases, seenPrograms;
    for (const SessionPointData& p : PointsLists) {
        if (!seenTargets.contains(p.Targets)) {
            seenTargets.insert(p.Targets);
            targets.push_back(p.Targets);
        }
        const QString name = GetExerciseName(p);
        if (!seenExercises.contains(name)) {
            seenExercises.insert(name);
            exercises.push_back(name);
        }
        // Upper case merges spellings that differ only in case. An empty phase still gets an
        // entry, whereas an empty program is left out.
        const QString phase = p.ProgramPhase.toUpper();
        if (!seenPhases.contains(phase)) {
            seenPhases.insert(phase);
            phases.push_back(phase);
        }
        const QString program = p.Program.toUpper();
        if (!program.isEmpty() && !seenPrograms.contains(program)) {
            seenPrograms.insert(program);
            programs.push_back(program);
        }
    }
    if (NestedDropdownColumn* selector = view.HighlightSelector) {
        // Emptied first, so that a second call does not double the entries.
        for (int c = 0; c < 3; ++c) selector->ClearCategory(c);
        for (int n : targets)
            selector->AddItemToCategory(0, QString::number(n) + QStringLiteral(" TARGETS"),
                                        WhileAlive(this, [this, n] { HighlightPoints(QStringLiteral("Targets"), n, false); }));
        // The entry shows the name in upper case, but its handler passes the original spelling.
        // The false argument makes a second click on the same entry remove the highlight.
        for (const QString& name : exercises)
            selector->AddItemToCategory(1, name.toUpper(), WhileAlive(this, [this, name] {
                                            HighlightPoints(QStringLiteral("Exercise"), name, false);
                                        }));
        for (const QString& phase : phases)
            selector->AddItemToCategory(2, phase, WhileAlive(this, [this, phase] {
                                            HighlightPoints(QStringLiteral("ProgramPhase"), phase, false);
                                        }));
        selector->RecalculateSize();
    }
    if (Dropdown* dropdown = view.ProgramsDropdown) {
        dropdown->ClearOptions();
        // Must stay first: SessionGraphCard::OnProgramChosen treats index 0 as no filter.
        QStringList options{QStringLiteral("ALL PROGRAMS")};
        options += programs;
        dropdown->AddOptions(options);
    }
}
