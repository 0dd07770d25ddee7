#include "engine/platform/CSVWriter.h"

#include "engine/platform/AppFolders.h"

#include <QFile>
#include <QSaveFile>

namespace {
Result<QString> WriteWhole(const QString& filename, const QByteArray& bytes)
{
    const QString folder = AppFolders::DataFolder();
    if (!AppFolders::IsSafeRelativeName(folder, filename) || filename.contains('/'))
        return Result<QString>::Fail("the name \"" + filename + "\" is not a plain file name");
    const QString path = folder + "/" + filename;
    if (QFile::exists(path) && !QFile::remove(path)) return Result<QString>::Fail("cannot replace " + path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Result<QString>::Fail("cannot write " + path + ": " + file.errorString());
    return path;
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
    QString text;
    for (const QStringList& row : rows) {
        QStringList cells;
        for (const QString& cell : row) cells << QuoteCell(cell);
        text += cells.join(',') + "\r\n";
    }
    text += "\r\n";
    return WriteWhole(filename, text.toUtf8());
}

QString CSVWriter::Number(double value) { return QString::number(value, 'g', 15); }

QString CSVWriter::QuoteCell(const QString& cell)
{
    if (!cell.contains(',') && !cell.contains('"') && !cell.contains('\n') && !cell.contains('\r')) return cell;
    QString quoted = cell;
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}
