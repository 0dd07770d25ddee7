#include "programs/assign/QueueMatch.h"

QueueMatch::QueueMatch(const std::vector<OrgInfoProgram>& programs)
{
    _byInstance.reserve(qsizetype(programs.size()));
    // From the end, so the first program under an Instance is the one kept.
    for (auto it = programs.rbegin(); it != programs.rend(); ++it) _byInstance.insert(it->Instance, {it->Instance, it->sTitle});
}

std::vector<QueueEntry> QueueMatch::Entries(const std::vector<OrgVXP>& queue) const
{
    std::vector<QueueEntry> entries;
    entries.reserve(queue.size());
    for (const OrgVXP& vxp : queue) {
        const QString id = vxp.VXp.trimmed();
        const auto found = _byInstance.constFind(id);
        entries.push_back(found == _byInstance.constEnd() ? QueueEntry{id, id} : *found);
    }
    return entries;
}
