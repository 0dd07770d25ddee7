#pragma once
// Saves a document the user asked for (an exported spreadsheet, a report) into the Downloads
// folder without ever replacing a file that is already there: "x.xlsx" becomes "x (2).xlsx",
// "x (3).xlsx", ... When the Downloads folder cannot take it, the data folder does. Reports are
// numbered the other way, "x.pdf", "x-1.pdf", "x-2.pdf" (Naming::Dashed).
#include "engine/core/Result.h"

#include <QByteArray>
#include <QString>

namespace SavedDocuments {
// How a taken name is numbered: "x (2).ext", "x (3).ext" ... or "x-1.ext", "x-2.ext" ...
enum class Naming { Parenthesised, Dashed };
// The name tried at attempt `attempt` (1: the name itself). Only the file part's suffix
// changes: the number goes before the extension of the last path segment.
QString NumberedName(const QString& name, int attempt, Naming naming = Naming::Parenthesised);
// The full path of the file written, or the reason nothing was written.
Result<QString> Save(const QString& name, const QByteArray& bytes);
// The same into one given folder (no fall-back).
Result<QString> SaveInto(const QString& folder, const QString& name, const QByteArray& bytes,
                         Naming naming = Naming::Parenthesised);
// Paths written by Save in this run (the opener accepts these files and no others).
bool WasSavedThisRun(const QString& path);
// A document written elsewhere (the created-users sheet) that the opener may show.
void RememberSavedThisRun(const QString& path);
}
