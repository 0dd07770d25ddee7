/*
 * Turns a header line into column numbers and tells which rows are long enough to be read with
 * them. Read leaves -1 for a role it does not find, and IsValid has to pass before FitsRow says
 * anything useful.
 */
#include "ui/ValidationImportHeader.h"

#include <QStringList>

#include <algorithm>

ValidationImportHeader ValidationImportHeader::Read(const QString& line)
{
    ValidationImportHeader h;
    const QStringList cells = line.split(u',');
    for (int i = 0; i < cells.size(); ++i) {
        // Invariant case mapping: a Turkish culture would turn "EMAIL" into "emaıl".
        const QString cell = cells[i].toLower();
        // The order of the tests settles cells with two role words: "Email status" becomes the
        // e-mail column, not the status column.
        if (cell.contains(u"first name")) h.firstName = i;
        else if (cell.contains(u"last name")) h.lastName = i;
        else if (cell.contains(u"password")) h.password = i;
        else if (cell.contains(u"email")) h.email = i;
        else if (cell.contains(u"status")) h.status = i;
    }
    return h;
}

bool ValidationImportHeader::IsValid() const
{
    if (status < 0) return false;
    if (password >= 0) return firstName >= 0 && lastName >= 0;
    return email >= 0;
}

bool ValidationImportHeader::FitsRow(int cells) const
{
    // An absent e-mail column is -1 and drops out of the maximum. With status in column 4 as the
    // highest, a row needs at least 5 cells.
    int needed = std::max(status, email);
    if (password >= 0) needed = std::max({needed, firstName, lastName, password});
    return needed < cells;
}
