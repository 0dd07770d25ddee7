#pragma once
// The post-session wizard's steps apart from any screen: step 0 is the results, then every
// post-session page of the program, the phase and the chosen mode's questionnaire in turn
// (whatever their type, and only for a programmed session); and which controls each step shows.
#include "records/EAD.h"

#include <optional>
#include <vector>

namespace PostSteps {
// pages[s] is the page of step s; pages[0] (the results) is none.
std::vector<const EADItem*> Pages(const std::optional<EAD>& program, const std::optional<EAD>& phase,
                                  const std::optional<EAD>& exercise);

// The step offset of each level's first page, as the answers are formatted: 1, 1 + L1 and
// 1 + L1 + L2, L1 and L2 the program's and the phase's page counts (0 when absent).
struct Offsets {
    int program = 1, phase = 1, exercise = 1;
};
Offsets LevelOffsets(const std::optional<EAD>& program, const std::optional<EAD>& phase);

enum class Fill { Hidden, Fixed, Flexible };
struct Buttons {
    bool comment = false, skip = false, wideNext = false, detailedStats = false;
    Fill fill = Fill::Hidden;
};
// Step `step` of `total` (a step at or past the last counts as the last).
Buttons For(int step, int total);
}
