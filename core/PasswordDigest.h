#pragma once
// The digest the service keeps of a password: SHA-1 of its ASCII bytes (anything else counts
// as "?"), 40 upper-case hex digits. Sign-in and the account writes send it lower-cased.
#include <QString>

class PasswordDigest {
public:
    static QString Sha1(const QString& value);
};
