#include "training/controller/BallSet.h"

#include <algorithm>

// Without real balls the first n indexes stand for the targets.
std::vector<int> BallSet::SetTargets(int numberOfTargets, const QString&)
{
    _selectedTargetsList.clear();
    for (int i = 0; i < std::max(0, numberOfTargets); ++i) _selectedTargetsList.push_back(i);
    return _selectedTargetsList;
}

bool BallSet::IsBlue(int ball) const { return !_selectedTargetsList.empty() && _selectedTargetsList.front() == ball; }
