#pragma once
// One option of a shaped radio group, supplied by the caller.
#include <QString>
#include <functional>

struct RadioOptionInfo {
    QString Value;
    QString Title;
    QString Description;
    std::function<void()> OnSelect;  // optional
};
