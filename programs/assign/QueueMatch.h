#pragma once
// Finds the organisation's program for each stored queue entry by its Instance (the stored
// one trimmed of blanks): the first program with that Instance, or, when the organisation
// lists none, an entry shown by the Instance itself. The index is built once per program
// list, so a queue costs its own length whatever the organisation's size.
#include "programs/assign/QueueEntry.h"
#include "records/OrgRecords.h"
#include "records/UserInfo.h"

#include <QHash>

#include <vector>

class QueueMatch {
public:
    explicit QueueMatch(const std::vector<OrgInfoProgram>& programs = {});
    std::vector<QueueEntry> Entries(const std::vector<OrgVXP>& queue) const;

private:
    QHash<QString, QueueEntry> _byInstance;
};
