#include "training/controller/BallSet.h"

#include <algorithm>

// Without real balls the first n indexes stand for the targets.
std::vector<int> BallSet::SetTargets(int numberOfTargets, const QString&)
{
    _targets.clear();
    for (int i = 0; i < std::max(0, numberOfTargets); ++i) _targets.push_back(i);
    return _targets;
}

bool BallSet::IsBlue(int ball) const { return !_targets.empty() && _targets.front() == ball; }
