/*
 * Lets the trainee home draw its progress on the session graph card of the statistics code.
 * CardGraph converts the home's points to session points on the way in and back again on the way
 * out. It also keeps the last points in a Handed, shared with a coroutine that draws them again a
 * few frames later, over what the card has loaded for itself. The card is held by QPointer, so
 * once it is gone the methods do nothing or answer with a default.
 */
#include "app/AppHomeGraph.h"

#include "stats/session/PointTooltipSessionQuestionnaire.h"
#include "stats/session/SessionGraphCard.h"

#include <QPointer>

namespace {
// The arguments are matched by position, so their order must follow the SessionPointData
// constructor; two swapped values of the same type would still compile.
SessionPointData ToSession(const HomeGraphPoint& p)
{
    return SessionPointData(p.Index, p.SessionID, p.SessionNumber, p.Date, p.UTCOffset, p.TimeZone, p.Score, p.OrigScore,
                            float(p.Targets), p.Durations, p.Exercise, p.Program, p.ProgramPhase, p.RenderMode,
                            p.IsOpenTraining, p.DualTask, p.TrialMode, p.TrialCount, p.Dynamic, p.OpticFlow, p.Selective,
                            p.Distribute, p.SustainTrial);
}

// Copies only the fields set below. The others, such as Date and TrialCount, keep their defaults,
// so a point sent through ToSession and back does not return whole.
HomeGraphPoint ToHome(const SessionPointData& s)
{
    HomeGraphPoint p;
    p.Index = s.Index;
    p.SessionID = s.SessionID;
    p.SessionNumber = s.SessionNumber;
    p.Score = s.Score;
    p.OrigScore = s.OrigScore;
    p.Targets = s.Targets;
    p.Durations = s.Durations;
    p.Exercise = s.Exercise;
    p.Program = s.Program;
    p.ProgramPhase = s.ProgramPhase;
    return p;
}

// What the home handed the graph last, applied again once the card has loaded its own
// points (a frame after it starts): the home's points (samples included) are the ones drawn.
struct Handed {
    std::vector<SessionPointData> points;
    double min = 0, max = 0;
    bool given = false;
};

// Both arguments are held by value across the wait: the QPointer shows whether the graph was
// destroyed meanwhile, and the shared Handed stays alive even if the CardGraph that filled it is
// gone.
Task ApplyAfterLoad(QPointer<PopulateGraphSession> graph, std::shared_ptr<Handed> handed)
{
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
    if (graph && handed->given) graph->AddPoints(handed->points, handed->min, handed->max);
}

class CardGraph : public HomeGraph {
public:
    explicit CardGraph(SessionGraphCard* card) : _card(card) {}
    QWidget* Widget() const override { return _card ? _card->view.root.data() : nullptr; }
    void AddPoints(std::vector<HomeGraphPoint> points, float minVertical, float maxVertical) override
    {
        _handed->points.clear();
        for (const HomeGraphPoint& p : points) _handed->points.push_back(ToSession(p));
        _handed->min = minVertical;
        _handed->max = maxVertical;
        _handed->given = true;
        // The points are stored before this check, so they are kept even when there is no graph to
        // draw them yet.
        if (!_card || !_card->graph) return;
        _card->graph->AddPoints(_handed->points, minVertical, maxVertical);
        // One delayed redraw is enough: a second call during the wait changes the same Handed, and
        // the task reads it only on waking. A call that found no graph returns above, leaving
        // _reapplied false for the next one.
        if (!_reapplied) _card->StartTask(ApplyAfterLoad(_card->graph, _handed));
        _reapplied = true;
    }
    std::vector<HomeGraphPoint> RenderedPoints() const override
    {
        std::vector<HomeGraphPoint> out;
        if (_card && _card->graph)
            for (const SessionPointData& s : _card->graph->RenderedPoints) out.push_back(ToHome(s));
        return out;
    }
    // Answers 20 when there is no graph to ask.
    int MaxPointSize() const override { return _card && _card->graph ? _card->graph->MaxPointSize : 20; }
    void ResizeGraph(int maxPointSize, bool scrollToEnd) override
    {
        if (_card && _card->graph) _card->graph->ResizeGraph(maxPointSize, scrollToEnd);
    }
    void SetHoverDisabled(bool disabled) override
    {
        if (_card && _card->tooltip) _card->tooltip->IsDisabledHovering = disabled;
    }
    void SetPageSwitch(TabSelector* pages) override
    {
        if (_card) _card->SetPages(pages);
    }
    QString TimeCaption() const override
    {
        return _card && _card->view.period ? _card->view.period->CaptionText() : HomeGraph::TimeCaption();
    }
    QString ProgramCaption() const override
    {
        Dropdown* programs = _card && _card->graph ? _card->graph->view.ProgramsDropdown.data() : nullptr;
        return programs ? programs->CaptionText() : HomeGraph::ProgramCaption();
    }

private:
    QPointer<SessionGraphCard> _card;
    std::shared_ptr<Handed> _handed = std::make_shared<Handed>();
    bool _reapplied = false;
};
}

std::unique_ptr<HomeGraph> AppHomeGraph::Build(QWidget* host, QWidget* popupLayer)
{
    SessionGraphCard* card = SessionGraphCardView::Create(host, popupLayer);
    return std::make_unique<CardGraph>(card);
}
