#pragma once
// The e-mail rule as a regular expression. The rule's own text is kept for reference and
// for tests; matching uses an equivalent form whose runs cannot backtrack into each other.
#include <QRegularExpression>
#include <QString>

class ValidationEmailPattern {
public:
    // The rule as written, with \w spelled out as the Unicode classes it stands for.
    static QString RuleText();
    // The same language, linear: possessive runs, and the local part committed at its '@'.
    static const QRegularExpression& Linear();
};
