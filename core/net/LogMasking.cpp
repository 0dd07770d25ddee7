#include "core/net/LogMasking.h"

#include <nlohmann/json.hpp>

#include <QRegularExpression>
#include <QUrl>

#include <optional>

namespace {
bool IsSpace(QChar c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

qsizetype SkipSpaces(const QString& t, qsizetype i)
{
    while (i < t.size() && IsSpace(t[i])) ++i;
    return i;
}

// t[i] is '"': the index just behind the closing quote (or the end of a cut text).
qsizetype StringEnd(const QString& t, qsizetype i)
{
    for (++i; i < t.size(); ++i) {
        if (t[i] == '\\') ++i;
        else if (t[i] == '"') return i + 1;
    }
    return t.size();
}

qsizetype ValueEnd(const QString& t, qsizetype i)
{
    if (i >= t.size()) return i;
    if (t[i] == '"') return StringEnd(t, i);
    if (t[i] == '{' || t[i] == '[') {
        int depth = 0;
        while (i < t.size()) {
            const QChar c = t[i];
            if (c == '"') {
                i = StringEnd(t, i);
                continue;
            }
            if (c == '{' || c == '[') ++depth;
            else if ((c == '}' || c == ']') && --depth == 0) return i + 1;
            ++i;
        }
        return i;
    }
    while (i < t.size() && t[i] != ',' && t[i] != '}' && t[i] != ']' && !IsSpace(t[i])) ++i;
    return i;
}

QStringView Bare(QStringView token) { return token.mid(1, qMax<qsizetype>(0, token.size() - 2)); }

QString Unquote(QStringView token)
{
    if (!token.contains('\\')) return Bare(token).toString();
    const nlohmann::json j = nlohmann::json::parse(token.toUtf8().toStdString(), nullptr, false);
    return j.is_string() ? QString::fromStdString(j.get<std::string>()) : token.toString();
}

bool MentionsSecret(QStringView text)
{
    return text.contains(u"password", Qt::CaseInsensitive) || text.contains(u"token", Qt::CaseInsensitive);
}

// A name can hide the word behind an escape ("pass\u0077ord", "pass%77ord"): such texts are
// read in full rather than let through by the quick check.
bool MayHideSecret(QStringView text)
{
    return MentionsSecret(text) || text.contains(u"\\u", Qt::CaseInsensitive) || text.contains('%');
}

// A pair that names an e-mail address, or a value that holds one: people's addresses stay
// out of the log like secrets do.
bool MayHidePersonal(QStringView text) { return text.contains('@') || text.contains(u"email", Qt::CaseInsensitive); }

bool IsMaskedPair(const QString& name, QStringView rawValue)
{
    if (MentionsSecret(name) || name.contains(u"email", Qt::CaseInsensitive)) return true;
    return rawValue.contains('@') ||
           (rawValue.contains('%') && QUrl::fromPercentEncoding(rawValue.toUtf8()).contains('@'));
}

// "name=value" pairs (form fields, query values) anywhere in a text, also inside a JSON text
// value: the value of every pair whose name, percent-decoded, holds a secret word or "email",
// and every value that holds an "@", becomes asterisks. A value ends at "&", "#", white space,
// a quote or an escape other than "\/".
QString MaskPairs(const QString& text)
{
    if (!text.contains('=') || !(MayHideSecret(text) || MayHidePersonal(text))) return text;
    static const QRegularExpression pair(R"((^|[?&\s"'])([^=&#?\s"'\\]+)=((?:[^&#\s"'\\]|\\/)*))");
    QString out;
    qsizetype copied = 0;
    for (auto it = pair.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = QUrl::fromPercentEncoding(m.captured(2).toUtf8());
        if (m.capturedLength(3) == 0 || !IsMaskedPair(name, m.capturedView(3))) continue;
        out += QStringView(text).mid(copied, m.capturedStart(3) - copied);
        out += QStringLiteral("********");
        copied = m.capturedEnd(3);
    }
    if (copied == 0) return text;
    out += QStringView(text).mid(copied);
    return out;
}

// A text value that itself holds JSON (an escaped object) gets the same treatment; nothing
// when it needs none, which is nearly always.
std::optional<QString> MaskStringValue(QStringView token)
{
    if (!MayHideSecret(token) && !(token.contains('=') && MayHidePersonal(token))) return std::nullopt;
    const QString inner = Unquote(token);
    const QString masked = MaskPairs(inner.contains('"') ? LogMasking::MaskJson(inner) : inner);
    if (masked == inner) return std::nullopt;
    return QString::fromStdString(nlohmann::json(masked.toStdString()).dump());
}
}

bool LogMasking::IsSecretName(QStringView memberName) { return MentionsSecret(memberName); }

bool LogMasking::ReplyDataIsSecret(const QString& endPoint)
{
    static const char* const paths[] = {
        "Admin/GenerateOTP",             // the one-time password
        "Admin/SendNewPasswordByEmail",  // may carry a new password
        "EndUser/GetS3File",             // a signed content address
        "admin/Export",                  // the spreadsheet in Base64
        "Admin/GeneratePDFInvoice",      // the invoice in Base64
        "Coach/PAPSSOLoginAsync",        // a single-sign-on address that signs its holder in
    };
    for (const char* path : paths)
        if (endPoint.startsWith(QLatin1String(path), Qt::CaseInsensitive)) return true;
    return false;
}

QString LogMasking::MaskJson(const QString& t, bool maskTopLevelData)
{
    return MaskMembers(t, maskTopLevelData ? QStringView(u"Data") : QStringView());
}

QString LogMasking::MaskRequest(const QString& endPoint, const QString& text)
{
    // The import sends the whole file, initial passwords and people's names included.
    const bool isImport = endPoint.startsWith(QLatin1String("admin/ImportUsers"), Qt::CaseInsensitive);
    return MaskMembers(text, isImport ? QStringView(u"Content") : QStringView());
}

QString LogMasking::MaskMembers(const QString& t, QStringView topLevelSecret)
{
    // Most replies (session lists, statistics) hold no secret at all.
    if (topLevelSecret.isEmpty() && !MayHideSecret(t)) return t;
    QString out;
    out.reserve(t.size());
    qsizetype copied = 0;  // t[copied, i) is still to be copied
    int depth = 0;
    qsizetype i = 0;
    while (i < t.size()) {
        const QChar c = t[i];
        if (c == '{' || c == '[') ++depth;
        else if (c == '}' || c == ']') --depth;
        if (c != '"') {
            ++i;
            continue;
        }

        const qsizetype end = StringEnd(t, i);
        const qsizetype colon = SkipSpaces(t, end);
        const QStringView token = QStringView(t).mid(i, end - i);
        if (colon < t.size() && t[colon] == ':') {
            // Member names rarely hold escapes; read them in place.
            const bool escaped = token.contains('\\');
            const QString unescaped = escaped ? Unquote(token) : QString();
            const QStringView name = escaped ? QStringView(unescaped) : Bare(token);
            const qsizetype value = SkipSpaces(t, colon + 1);
            const qsizetype valueEnd = ValueEnd(t, value);
            const bool isNull = QStringView(t).mid(value, valueEnd - value) == u"null";
            if (!isNull && valueEnd > value &&
                (IsSecretName(name) || (!topLevelSecret.isEmpty() && depth == 1 && name == topLevelSecret))) {
                out += QStringView(t).mid(copied, value - copied);
                out += Mask;
                copied = i = valueEnd;
            } else {
                i = value;  // the value is scanned like any other text
            }
            continue;
        }
        if (const std::optional<QString> masked = MaskStringValue(token)) {
            out += QStringView(t).mid(copied, i - copied);
            out += *masked;
            copied = end;
        }
        i = end;
    }
    out += QStringView(t).mid(copied);
    // A body that is not JSON at all (a form, a query) is read as pairs.
    if (depth == 0 && copied == 0 && !t.contains('"')) return MaskPairs(out);
    return out;
}

QString LogMasking::MaskReply(const QString& endPoint, const QString& text)
{
    return MaskJson(text, ReplyDataIsSecret(endPoint));
}

QString LogMasking::MaskUrl(const QString& url)
{
    // The password of a user-info part ("https://user:secret@host/").
    static const QRegularExpression userInfo(R"(([A-Za-z][A-Za-z0-9+.-]*://[^/?#@:\s]*:)[^/?#@\s]+@)");
    QString out = url;
    out.replace(userInfo, "\\1********@");
    return MaskPairs(out);
}
