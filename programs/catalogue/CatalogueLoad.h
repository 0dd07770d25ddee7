#pragma once
// One load of the organisation's program catalogue, awaited on the session's data store so
// the reply is handled even when the page has gone. Every failure says what went wrong, so
// the page can take its blocker down and offer another try instead of waiting forever.
#include "engine/core/Task.h"
#include "records/ProgramCatalogue.h"

#include <QString>

#include <functional>
#include <optional>

struct CatalogueLoad {
    std::optional<GetOrgProgramsResponseData> data;  // the catalogue, when it loaded
    bool dropped = false;                            // signed out meanwhile: nothing to show
    QString problem;                                 // otherwise, why there is no catalogue
};

inline const QString CatalogueFailText = QStringLiteral("Error fetching organization programs");
inline const QString CatalogueUnreachableText = QStringLiteral("The programs could not be loaded.");

// A "Fail" reply also shows CatalogueFailText as an error toast (8 s); a failed request has
// the runner's own toast.
Task LoadCatalogue(std::function<void(CatalogueLoad)> done);
