#pragma once
// Saves a document the user asked for (an exported spreadsheet, a report) into the Downloads
// folder without ever replacing a file that is already there: "x.xlsx" becomes "x (2).xlsx",
// "x (3).xlsx", ... When the Downloads folder cannot take it, the data folder does.
#include "engine/core/Result.h"

#include <QByteArray>
#include <QString>

namespace SavedDocuments {
// The full path of the file written, or the reason nothing was written.
Result<QString> Save(const QString& name, const QByteArray& bytes);
// The same into one given folder (no fall-back).
Result<QString> SaveInto(const QString& folder, const QString& name, const QByteArray& bytes);
// Paths written by Save in this run (the opener accepts these files and no others).
bool WasSavedThisRun(const QString& path);
}
