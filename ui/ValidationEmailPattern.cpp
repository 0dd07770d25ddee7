#include "ui/ValidationEmailPattern.h"

namespace {
// \w of the rule: letters, non-spacing marks, decimal digits, connector punctuation.
const QString kWord = QStringLiteral("\\p{L}\\p{Mn}\\p{Nd}\\p{Pc}");
const QString kOctet = QStringLiteral("([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])");

QString Expand(QString pattern)
{
    pattern.replace(QStringLiteral("[\\w-]"), u'[' + kWord + QStringLiteral("-]"));
    return pattern;
}
}

QString ValidationEmailPattern::RuleText()
{
    return Expand(QStringLiteral("^(([\\w-]+\\.)+[\\w-]+|([a-zA-Z]{1}|[\\w-]{2,}))@((") + kOctet + "\\." + kOctet +
                  "\\." + kOctet + "\\." + kOctet + QStringLiteral("){1}|([a-zA-Z]+[\\w-]+\\.)+[a-zA-Z]{2,4})$"));
}

const QRegularExpression& ValidationEmailPattern::Linear()
{
    // [a-zA-Z]+[\w-]+ accepts what [a-zA-Z][\w-]+ does; '.' and '@' are outside [\w-],
    // so a possessive run never gives back a character a later part could use.
    static const QRegularExpression pattern(
        Expand(QStringLiteral("^(?>(?:(?:[\\w-]++\\.)+[\\w-]++|[a-zA-Z]|[\\w-]{2,}+)@)(?:") + kOctet + "\\." + kOctet +
               "\\." + kOctet + "\\." + kOctet + QStringLiteral("|(?:[a-zA-Z][\\w-]++\\.)+[a-zA-Z]{2,4})$")),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}
