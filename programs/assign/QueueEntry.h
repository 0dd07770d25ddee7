#pragma once
// One program of a member's queue as the editors hold it: shown by its title, saved by its
// Instance, so two programs that share a title stay apart.
#include <QString>

struct QueueEntry {
    QString Instance;
    QString Title;
    bool operator==(const QueueEntry&) const = default;
};
