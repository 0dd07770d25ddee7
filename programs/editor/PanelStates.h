#pragma once
// Which phase and group panels of one editor are expanded, by key. Panels are rows reused in
// order, so a row that comes to show another key after a removal takes that key's state.
#include <unordered_set>

namespace ProgramManager {

struct PanelStates {
    std::unordered_set<int> expandedPhases, expandedGroups;
};

}  // namespace ProgramManager
