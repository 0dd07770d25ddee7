/*
 * Works out the post-session page order, the offsets that match it, and the controls of each step.
 * The page pointers aim into the caller's optionals, which must outlive the list and stay
 * unchanged while it is used.
 */
#include "session/wizards/PostSteps.h"

namespace PostSteps {
namespace {
int Count(const std::optional<EAD>& ead) { return ead ? int(ead->Postitems.size()) : 0; }
}

std::vector<const EADItem*> Pages(const std::optional<EAD>& program, const std::optional<EAD>& phase,
                                  const std::optional<EAD>& exercise)
{
    std::vector<const EADItem*> pages{nullptr};
    for (const std::optional<EAD>* level : {&program, &phase, &exercise})
        if (*level)
            for (const EADItem& page : (*level)->Postitems) pages.push_back(&page);
    return pages;
}

Offsets LevelOffsets(const std::optional<EAD>& program, const std::optional<EAD>& phase)
{
    Offsets offsets;
    offsets.phase = 1 + Count(program);
    offsets.exercise = offsets.phase + Count(phase);
    return offsets;
}

Buttons For(int step, int total)
{
    Buttons b;
    // Tested first because a lone results step is both first and last, so it needs the comment as
    // well as the submit controls.
    if (total <= 1) {
        b.comment = b.wideNext = b.detailedStats = true;
    } else if (step <= 0) {
        b.comment = b.skip = true;
        b.fill = Fill::Fixed;
    } else if (step < total - 1) {
        b.skip = true;
    } else {
        b.wideNext = b.detailedStats = true;
        b.fill = Fill::Flexible;
    }
    return b;
}
}
