/*
 * Fades between the host's direct child widgets, whose order gives the slide index. Start
 * activates them all and makes all but the first transparent, then Cycle calls NextSlide after
 * each wait. The children are read afresh at each step, so no pointers to them are held across a
 * wait.
 */
#include "ui/visuals/RotatingImages.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Graphic.h"

#include <QWidget>

namespace {
std::vector<QWidget*> Slides(QObject* host)
{
    std::vector<QWidget*> out;
    if (auto* own = qobject_cast<QWidget*>(host))
        for (QWidget* w : own->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) out.push_back(w);
    return out;
}

Graphic* GraphicOf(QWidget* slide)
{
    if (auto* g = qobject_cast<Graphic*>(slide)) return g;
    return slide ? slide->findChild<Graphic*>() : nullptr;
}
}

void RotatingImages::Start()
{
    const std::vector<QWidget*> slides = Slides(Host());
    for (std::size_t i = 0; i < slides.size(); ++i) {
        Engine::SetActive(slides[i], true);
        if (i > 0)
            if (Graphic* g = GraphicOf(slides[i])) g->CrossFadeAlpha(0, 0, true);
    }
    // A lone slide would be its own next one, so it gets no cycle.
    if (slides.size() > 1) StartTask(Cycle());
}

Task RotatingImages::Cycle()
{
    while (true) {
        co_await WaitSeconds(SlideDuration);
        NextSlide();
    }
}

void RotatingImages::NextSlide()
{
    const std::vector<QWidget*> slides = Slides(Host());
    if (slides.empty()) return;
    const int count = int(slides.size());
    // Brings an index outside the range back into it, also a negative one: -1 with 3 slides gives
    // (-1 + 3) % 3 = 2.
    const int current = ((currentSlide % count) + count) % count;
    const int next = (current + 1) % count;
    if (Graphic* g = GraphicOf(slides[std::size_t(current)])) g->CrossFadeAlpha(0, 2, false);
    if (Graphic* g = GraphicOf(slides[std::size_t(next)])) g->CrossFadeAlpha(1, 2, false);
    currentSlide = next;
}
