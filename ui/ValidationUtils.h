#pragma once
// The rules forms apply to typed values before anything goes to the service: e-mail,
// password strength, typed dates, birth year and date, and the member-import file check.
// All stateless; the file check reads the file and reports through its callback at once.
#include <QDateTime>
#include <QString>

#include <functional>

class ValidationUtils {
public:
    static bool ValidateEmail(const QString& email);  // a null text fails
    static bool ValidatePassword(const QString& password);
    // "MM/dd/yyyy", "M/d/yyyy", "MM-dd-yyyy", "M-d-yyyy"; on failure dateTime is 0001-01-01.
    static bool ValidateDate(const QString& value, QDateTime& dateTime);
    static bool ValidateBirthYear(const QString& year);  // 1901..2015
    // "MM/dd/yyyy" with a year 1901..2015; unreadable text leaves dateTime at now.
    static bool ValidateBirthDate(const QString& date, QDateTime& dateTime);

    // lineNb: 0 for file-level results, 2+ for the failed data row, -1 when unreadable.
    using ImportReport = std::function<void(bool isSuccess, int lineNb, const QString& line, int amtUsers)>;
    static void ValidateImportUserCSV(const QString& path, const ImportReport& report);

    static const QString FileInUseMessage;
};
