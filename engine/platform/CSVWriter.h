#pragma once
// Text files in the per-user data folder: the created-users sheet and other exports. Written
// whole (a temporary file, then a rename), as UTF-8 without a byte-order mark.
#include "engine/core/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

class CSVWriter {
public:
    // Every line as it is, each followed by the platform's line end, then one more line end.
    static Result<QString> WriteCSV(const QString& filename, const QStringList& lines);
    // Rows of cells: cells with a comma, a quote or a line break are quoted (quotes doubled),
    // rows end in CRLF, and one more CRLF ends the file.
    static Result<QString> WriteCSV(const QString& filename, const QList<QStringList>& rows);
    // A hand-out sheet holding secrets (initial passwords): cells quoted as above, LF line
    // ends and one more at the end, readable by the owner only (0600), and remembered as saved
    // this run so the opener shows it.
    static Result<QString> WriteSheet(const QString& filename, const QList<QStringList>& rows);
    // A number as the file writes it, whatever the user's culture (1234.5, never 1234,5).
    static QString Number(double value);
    static QString QuoteCell(const QString& cell);
};
