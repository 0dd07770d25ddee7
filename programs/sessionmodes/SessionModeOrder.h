#pragma once
// The modes one session-mode list shows: live, not hidden in the designer, of one kind
// (presets or the organisation's own), in the chosen order and narrowed by the search. The
// kept modes, their lower-case titles, dates and sort keys are read once per Reset, and each
// order once it is first asked for, so a search keystroke costs one pass over the modes.
#include "programs/catalogue/CatalogueModel.h"
#include "programs/editor/EditingModel.h"

#include <QCollatorSortKey>
#include <QDateTime>

#include <array>
#include <optional>
#include <vector>

namespace ProgramManager {

class SessionModeOrder {
public:
    enum Sort { NewestFirst = 0, OldestFirst = 1, TitleAscending = 2, TitleDescending = 3 };

    void Reset(const SharedRecords<GetOrgProgramsResponseVXe>& modes, bool isDefault);
    // Another sort value keeps the catalogue's order; every sort is stable.
    std::vector<VXePtr> Select(int sort, const QString& search);

private:
    struct Entry {
        VXePtr mode;
        QString lowerTitle;
        QDateTime created;  // local time; unreadable: the minimum date
        QCollatorSortKey titleKey;
    };
    const std::vector<int>& Order(int sort);

    std::vector<Entry> _entries;
    std::vector<int> _catalogueOrder;
    std::array<std::optional<std::vector<int>>, 4> _sorted;
};

}  // namespace ProgramManager
