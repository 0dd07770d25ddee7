#include "core/edit/MemberPassword.h"

#include <QRandomGenerator>

#include <array>

namespace {
// No look-alikes (0/O, 1/l/I), so the password can be read out or copied by hand.
constexpr std::array<const char*, 4> kClasses = {
    "ABCDEFGHJKLMNPQRSTUVWXYZ",
    "abcdefghijkmnopqrstuvwxyz",
    "23456789",
    "#$%&*+-=?@",
};

QChar Pick(QRandomGenerator& random, const char* chars)
{
    const int size = static_cast<int>(qstrlen(chars));
    return QChar::fromLatin1(chars[random.bounded(size)]);
}
}

QString MemberPassword::Generate()
{
    QRandomGenerator& random = *QRandomGenerator::system();
    QString all;
    for (const char* chars : kClasses) all += QLatin1String(chars);
    const QByteArray pool = all.toLatin1();

    // One of each class makes the rule hold; the rest from all of them, then shuffled.
    QString password;
    for (const char* chars : kClasses) password += Pick(random, chars);
    while (password.size() < Length) password += Pick(random, pool.constData());
    for (qsizetype i = password.size() - 1; i > 0; --i) {
        const qsizetype j = random.bounded(static_cast<int>(i + 1));
        std::swap(password[i], password[j]);
    }
    return password;
}
