#pragma once
// The rule a program's name must pass, shared by the wizard and the rename popup. Pure: the
// caller shows the message.
#include <QString>
#include <QStringList>

struct ProgramNameCheck {
    bool valid = true;
    QString message;  // the reason when not valid
};

// ownName: the program's present name (passes in any case and padding), "" for a new program.
// takenNames: the catalogue's names, trimmed and lower-cased.
ProgramNameCheck IsValidProgramName(const QString& name, const QString& ownName, const QStringList& takenNames);

// Letters, digits, blanks and - ! ' @ # $ % ^ & * ( ) _ + only (any script), at least one.
bool MatchesNamePattern(const QString& name);

// The name key of the taken-name list: trimmed, lower case.
QString ProgramNameKey(const QString& name);

// Shows the rule's message as an error toast when it fails; returns whether the name passed.
bool CheckProgramNameWithToast(const QString& name, const QString& ownName, const QStringList& takenNames);
