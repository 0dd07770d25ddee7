#pragma once
// Which programs the grid shows, in which order, and what each tile offers. Pure: the grid
// screen reads its four choices and hands them here.
#include "records/ProgramCatalogue.h"

#include <QLocale>

#include <memory>
#include <vector>

using ProgramPtr = std::shared_ptr<GetOrgProgramsResponseVXP>;

struct ProgramGridChoices {
    int type = -1;     // 0 "core", 1 "baseline", 2 neither, any other value all
    int archive = 0;   // 1 live only, 2 archived only, any other value all
    QString search;    // matched in the lower-cased title as typed (no trimming)
    int sort = 0;      // 0 newest first, 1 oldest first, 2 title A-Z, 3 title Z-A, other: catalogue order
};

// The shown programs. Stable: equal keys keep catalogue order. Dates are parsed and title
// sort keys made once per call; titles compare in `culture`'s order.
std::vector<ProgramPtr> SelectPrograms(const std::vector<ProgramPtr>& catalogue, const ProgramGridChoices& choices,
                                       const QLocale& culture = QLocale());

struct ProgramTileLook {
    QString dateText;      // "Default Program", or the local creation day "d MMMM yyyy"
    bool showEdit = false;
    bool showArchive = false;  // the archive/restore button
    bool restore = false;      // the button restores (archived program)
};

ProgramTileLook TileLook(const GetOrgProgramsResponseVXP& program, bool advancedAdmin);
