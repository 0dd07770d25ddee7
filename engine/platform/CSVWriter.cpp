/*
 * Builds CSV text in memory and writes it in one go under a plain file name in the data folder.
 * The public writers differ in how they form the text and in the file's mode, and all end in
 * WriteWhole, which checks the name, fills a temporary file and renames it on commit. They return
 * the full path or a failure text. WriteSheet also passes the path to SavedDocuments, but only
 * after a successful write.
 */
#include "engine/platform/CSVWriter.h"

#include "engine/platform/AppFolders.h"
#include "engine/platform/SavedDocuments.h"

#include <QFile>
#include <QSaveFile>

namespace {
Result<QString> WriteWhole(const QString& filename, const QByteArray& bytes, bool ownerOnly = false)
{
    const QString folder = AppFolders::DataFolder();
    if (!AppFolders::IsSafeRelativeName(folder, filename) || filename.contains('/'))
        return Result<QString>::Fail("the name \"" + filename + "\" is not a plain file name");
    const QString path = folder + "/" + filename;
    if (QFile::exists(path) && !QFile::remove(path)) return Result<QString>::Fail("cannot replace " + path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return Result<QString>::Fail("cannot write " + path + ": " + file.errorString());
    // Narrowed before the first byte goes in: the rename keeps the temporary file's mode.
    if (ownerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return Result<QString>::Fail("cannot make " + path + " owner-only");
    }
    // A short write counts as a failure too, and without the commit the new bytes do not appear
    // under the final name.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return Result<QString>::Fail("cannot write " + path + ": " + file.errorString());
    return path;
}

// Quoted cells joined by commas, each row ended, one more line end at the end.
QByteArray RowsText(const QList<QStringList>& rows, const QString& lineEnd)
{
    QString text;
    for (const QStringList& row : rows) {
        QStringList cells;
        for (const QString& cell : row) cells << CSVWriter::QuoteCell(cell);
        text += cells.join(',') + lineEnd;
    }
    text += lineEnd;
    return text.toUtf8();
}
}

Result<QString> CSVWriter::WriteCSV(const QString& filename, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines) text += line + '\n';
    text += '\n';
    return WriteWhole(filename, text.toUtf8());
}

Result<QString> CSVWriter::WriteCSV(const QString& filename, const QList<QStringList>& rows)
{
    return WriteWhole(filename, RowsText(rows, QStringLiteral("\r\n")));
}

Result<QString> CSVWriter::WriteSheet(const QString& filename, const QList<QStringList>& rows)
{
    Result<QString> written = WriteWhole(filename, RowsText(rows, QStringLiteral("\n")), true);
    if (written) SavedDocuments::RememberSavedThisRun(written.Value());
    return written;
}

// Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 is written as 0.3.
QString CSVWriter::Number(double value) { return QString::number(value, 'g', 15); }

QString CSVWriter::QuoteCell(const QString& cell)
{
    if (!cell.contains(',') && !cell.contains('"') && !cell.contains('\n') && !cell.contains('\r')) return cell;
    QString quoted = cell;
    // Doubling comes before wrapping, or the outer quotes would be doubled as well: a"b becomes
    // "a""b".
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}
