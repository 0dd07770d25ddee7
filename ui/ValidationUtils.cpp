/*
 * Checks typed form values and a member-import file against fixed rules. The small validators
 * return a verdict, and those for dates also fill an output value. The import check reads and
 * decodes the whole file, splits it into lines, lets the header decide which columns matter and
 * walks the rows until one fails. Each of its paths ends in a single report, which carries a
 * file-level message, the masked row or the offending cell.
 */
#include "ui/ValidationUtils.h"

#include "ui/ValidationEmailPattern.h"
#include "ui/ValidationImportHeader.h"
#include "ui/toasts/ShowToast.h"

#include "engine/platform/CultureFormat.h"
#include "engine/platform/DateFormat.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>

namespace {
// Lines as a text reader sees them: CR, LF or CR LF end a line; a final line end adds no line.
QStringList SplitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            lines << text.mid(start, i - start);
            // Steps over the LF of a CR LF pair, so "a\r\nb" gives two lines and not an empty one
            // between them.
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            start = i + 1;
        }
    }
    if (start < text.size()) lines << text.mid(start);
    return lines;
}

// A row of bare separators such as ", ,," counts as blank and is skipped by the import. A tab
// between two commas is not removed and makes the row count as data.
bool IsBlankRow(const QString& line)
{
    QString rest = line.trimmed();
    rest.remove(u',');
    rest.remove(u' ');
    return rest.isEmpty();
}

// The row as the user wrote it, with the password cell hidden: failed rows reach dialogs and logs.
QString Masked(const QStringList& cells, int passwordColumn)
{
    // A row too short to reach the password column, or with that cell empty, has nothing to hide
    // and is returned as it is.
    if (passwordColumn < 0 || passwordColumn >= cells.size() || cells[passwordColumn].trimmed().isEmpty())
        return cells.join(u',');
    QStringList copy = cells;
    // The mask has a fixed length, so it does not give away how long the password was.
    copy[passwordColumn] = QStringLiteral("********");
    return copy.join(u',');
}
}  // namespace

const QString ValidationUtils::FileInUseMessage =
    QStringLiteral("The file is already in use by another application. Please close it and try again.");

bool ValidationUtils::ValidateEmail(const QString& email)
{
    if (email.isNull()) return false;
    return ValidationEmailPattern::Linear().match(email).hasMatch();
}

bool ValidationUtils::ValidatePassword(const QString& password)
{
    if (password.size() < 8) return false;
    bool upper = false, lower = false, digit = false, other = false;
    for (QChar c : password) {
        upper = upper || c.isUpper();
        lower = lower || c.isLower();
        digit = digit || c.isDigit();
        // Whatever is neither letter nor digit counts here, spaces included. "Abcdefg1" and
        // "Abcdefg!" pass, while "Abcdefgh" has the length and both cases but fails for lack of a
        // digit or other character.
        other = other || (!c.isLetter() && !c.isDigit());
    }
    return upper && lower && (digit || other);
}

bool ValidationUtils::ValidateDate(const QString& value, QDateTime& dateTime)
{
    // The month comes first in each pattern, so "03/04/2020" is the 4th of March. The first
    // pattern that fits wins.
    static const QStringList patterns = {"MM/dd/yyyy", "M/d/yyyy", "MM-dd-yyyy", "M-d-yyyy"};
    for (const QString& pattern : patterns) {
        if (auto parsed = DateFormat::ParseExact(value, pattern, CultureFormat::Invariant())) {
            dateTime = *parsed;
            return true;
        }
    }
    dateTime = QDateTime(QDate(1, 1, 1), QTime(0, 0));
    return false;
}

bool ValidationUtils::ValidateBirthYear(const QString& year)
{
    bool ok = false;
    const int value = year.trimmed().toInt(&ok);
    return ok && value >= 1901 && value <= 2015;
}

bool ValidationUtils::ValidateBirthDate(const QString& date, QDateTime& dateTime)
{
    dateTime = QDateTime::currentDateTime();
    const auto parsed = DateFormat::ParseExact(date, QStringLiteral("MM/dd/yyyy"), CultureFormat::Invariant());
    if (!parsed) return false;
    // Set before the range check, so a false result can still come with a parsed date:
    // "05/01/1890" fails but leaves that day in dateTime.
    dateTime = *parsed;
    return parsed->date().year() >= 1901 && parsed->date().year() <= 2015;
}

void ValidationUtils::ValidateImportUserCSV(const QString& path, const ImportReport& report)
{
    // Lets the checks below report freely even when the caller passed an empty callback.
    auto send = [&](bool ok, int lineNb, const QString& line, int count) {
        if (report) report(ok, lineNb, line, count);
    };
    QByteArray bytes;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            send(false, -1, QString(), 0);
            Toasts::Show(NotificationType::ERROR, FileInUseMessage, 8.0f);
            return;
        }
        bytes = file.readAll();
        // readAll returns whatever it got even when reading breaks off, so only the error state
        // reveals a partial file. It is taken before close, which can reset it.
        const bool failed = file.error() != QFileDevice::NoError;
        file.close();
        if (failed) {
            send(false, -1, QString(), 0);
            Toasts::Show(NotificationType::ERROR, FileInUseMessage, 8.0f);
            return;
        }
    }
    // Falls back to UTF-8 when the first bytes do not reveal an encoding.
    const auto encoding = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    const QString text = decoder.decode(bytes);  // a byte-order mark is dropped here
    const QStringList lines = SplitLines(text);

    if (lines.isEmpty()) return send(false, 0, QStringLiteral("No header found"), 0);
    const ValidationImportHeader header = ValidationImportHeader::Read(lines.first());
    if (!header.IsValid()) return send(false, 0, QStringLiteral("Invalid header format"), 0);

    int accepted = 0;
    // The header counts as row 1, so data starts at 2. Blank rows do not advance the counter:
    // after a header and one blank line, a bad row is reported as 2.
    int row = 2;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (IsBlankRow(line)) continue;
        const QStringList cells = line.split(u',');
        const QString whole = Masked(cells, header.password);
        // A row cut short before a column the checks read is reported whole.
        if (!header.FitsRow(static_cast<int>(cells.size()))) return send(false, row, whole, 0);
        // The index is in range because FitsRow has covered the columns read below. An absent
        // column (-1) reads as an empty value.
        auto cell = [&](int column) { return column >= 0 ? cells[column] : QString(); };

        const QString email = cell(header.email).trimmed();
        // The header picks the rule for all rows: with a password column, both names and the
        // password must be filled and the e-mail may be blank; without one, the e-mail is
        // required.
        const bool required = header.HasPassword() ? !cell(header.firstName).trimmed().isEmpty() &&
                                                         !cell(header.lastName).trimmed().isEmpty() &&
                                                         !cell(header.password).trimmed().isEmpty()
                                                   : !email.isEmpty();
        if (!required) return send(false, row, whole, 0);
        const QString status = cell(header.status);
        if (status.trimmed().isEmpty()) return send(false, row, whole, 0);
        // A blank e-mail gets past this only in a file with passwords; one that is filled in must
        // be valid in either kind of file.
        if ((!header.HasPassword() || !email.isEmpty()) && !ValidateEmail(email)) return send(false, row, email, 0);
        // Case is ignored but surrounding spaces are not: "ACTIVE" passes, "Active " fails.
        if (status.compare(u"Active", Qt::CaseInsensitive) != 0 &&
            status.compare(u"Inactive", Qt::CaseInsensitive) != 0)
            return send(false, row, status, 0);
        ++accepted;
        ++row;
    }
    // Reached when the header was valid but only blank rows, or none, followed it.
    if (accepted == 0) return send(false, 0, QStringLiteral("No entries"), 0);
    send(true, 0, QString(""), accepted);
}
