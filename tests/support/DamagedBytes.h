#pragma once
// Seeded damage of a file's bytes, as a crash, a full disk, another program or a bad sector
// leaves them: bytes changed, inserted, removed, cut off or repeated, stray separators and
// broken UTF-8, now and then nothing but noise. The same seed gives the same damage.
#include <QByteArray>

#include <algorithm>
#include <random>

namespace DamagedBytes {
inline QByteArray Noise(std::mt19937& random, int most)
{
    QByteArray out(std::uniform_int_distribution<int>(0, most)(random), '\0');
    for (char& c : out) c = char(std::uniform_int_distribution<int>(0, 255)(random));
    return out;
}

inline QByteArray Of(const QByteArray& good, unsigned seed)
{
    std::mt19937 random(seed);
    const auto roll = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    if (roll(20) == 0) return Noise(random, 300);
    static const QByteArray tokens[] = {":", ",", "\n", "\r\n", QByteArray(1, '\0'), "\xff", "\xc3", "\xe2\x80\x8b",
                                        "\xef\xbf\xbd", "99999", "-1", "=", " "};
    QByteArray bytes = good;
    const int damages = 1 + roll(4);
    for (int i = 0; i < damages; ++i) {
        const int at = roll(int(bytes.size()) + 1);
        switch (roll(7)) {
        case 0:
            if (!bytes.isEmpty()) bytes[std::min<qsizetype>(at, bytes.size() - 1)] = char(roll(256));
            break;
        case 1: bytes.insert(at, Noise(random, 8)); break;
        case 2: bytes.remove(at, 1 + roll(12)); break;
        case 3: bytes.truncate(at); break;
        case 4: bytes.insert(at, bytes.mid(roll(int(bytes.size()) + 1), 1 + roll(24))); break;
        case 5: bytes.insert(at, tokens[roll(int(std::size(tokens)))]); break;
        default:
            if (!bytes.isEmpty()) bytes[std::min<qsizetype>(at, bytes.size() - 1)] ^= char(1 << roll(8));
            break;
        }
    }
    return bytes;
}
}
