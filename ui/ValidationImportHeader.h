#pragma once
// The header line of a member-import file: which column holds which value.
#include <QString>

struct ValidationImportHeader {
    int firstName = -1;
    int lastName = -1;
    int password = -1;
    int email = -1;
    int status = -1;

    // Cells split at every ','; a cell takes the first role whose word it contains
    // (invariant lower case); a later cell with the same role wins.
    static ValidationImportHeader Read(const QString& line);

    bool HasPassword() const { return password >= 0; }
    // A status column, and either a password with both names or no password and an e-mail.
    bool IsValid() const;
    // Whether a row of `cells` cells reaches every column the row checks read.
    bool FitsRow(int cells) const;
};
