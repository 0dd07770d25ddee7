#pragma once
// Keeps secrets out of the "JSON [", "Response [" and "Request [" lines: the value of every JSON
// member whose name holds "password" or "token" (any letter case) becomes a run of asterisks,
// and so does the Data of the replies that carry a one-time password, a signed content
// address or a Base64 document. Works on the text as it is (member names, order and spacing
// stay), so a malformed body is masked as far as it can be read. Names written with escapes
// count by what they spell, and "name=value" pairs (form fields, query values) found in a text
// or a text member are masked by the same rule; so are pairs named "email" and values that
// hold an "@" (people's addresses). The import's request body hides its whole file text.
#include <QString>

class LogMasking {
public:
    static inline const QString Mask = QStringLiteral("\"********\"");

    static bool IsSecretName(QStringView memberName);
    // The replies of these paths carry their secret in the envelope's Data.
    static bool ReplyDataIsSecret(const QString& endPoint);

    static QString MaskJson(const QString& text, bool maskTopLevelData = false);
    static QString MaskReply(const QString& endPoint, const QString& text);
    // A request body: MaskJson, and the import's file text ("Content") as a whole.
    static QString MaskRequest(const QString& endPoint, const QString& text);
    // Query values whose names are secret or name an e-mail address, and values holding "@".
    static QString MaskUrl(const QString& url);

private:
    // Secret names anywhere, and the top-level member named topLevelSecret when one is given.
    static QString MaskMembers(const QString& text, QStringView topLevelSecret);
};
