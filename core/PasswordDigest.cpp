/*
 * Hashes text by code point, so a character outside the BMP yields one "?", not two.
 */
#include "core/PasswordDigest.h"

#include <QCryptographicHash>
#include <QList>

QString PasswordDigest::Sha1(const QString& value)
{
    QByteArray ascii;
    for (char32_t c : value.toUcs4()) ascii.append(c < 0x80 ? char(c) : '?');
    return QString::fromLatin1(QCryptographicHash::hash(ascii, QCryptographicHash::Sha1).toHex().toUpper());
}
