#include "records/JsonTextCursor.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace json_read::text {
namespace {
bool IsBlank(char ch) { return ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t'; }

void SkipBlanks(Cursor& c)
{
    while (c.p != c.end && IsBlank(*c.p)) ++c.p;
}

// Blanks, then `ch`, which is taken.
bool Expect(Cursor& c, char ch)
{
    SkipBlanks(c);
    if (c.p == c.end || *c.p != ch) return false;
    ++c.p;
    return true;
}

// "null", "true" or "fals(e)": four letters compared at once.
template <std::size_t N>
bool Word(Cursor& c, const char (&word)[N])
{
    constexpr std::size_t size = N - 1;
    static_assert(size == 4 || size == 5);
    if (static_cast<std::size_t>(c.end - c.p) < size) return false;
    std::uint32_t have, want;
    std::memcpy(&have, c.p, 4);
    std::memcpy(&want, word, 4);
    if (have != want || (size == 5 && c.p[4] != word[4])) return false;
    c.p += size;
    return true;
}

bool Null(Cursor& c)
{
    SkipBlanks(c);
    return c.p != c.end && *c.p == 'n' && Word(c, "null");
}

// The first byte from `p` that ends a run of plain string text: a quote, a backslash, a
// control character or a byte beyond ASCII.
inline const char* PlainRunEnd(const char* p, const char* end)
{
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\'), space = _mm_set1_epi8(' ');
    while (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // Signed, bytes beyond ASCII are negative and so below the space as well.
        const __m128i stops = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)),
                                           _mm_cmplt_epi8(bytes, space));
        if (const int mask = _mm_movemask_epi8(stops)) return p + __builtin_ctz(static_cast<unsigned>(mask));
        p += 16;
    }
#endif
    while (p != end) {
        const auto b = static_cast<unsigned char>(*p);
        if (b == '"' || b == '\\' || b < 0x20 || b >= 0x80) return p;
        ++p;
    }
    return p;
}

// One well-formed UTF-8 sequence at `p` (no overlong form, no surrogate, nothing past U+10FFFF);
// returns its end, or nullptr.
const char* Utf8SequenceEnd(const char* p, const char* end)
{
    const auto at = [&](std::ptrdiff_t i) { return static_cast<unsigned char>(p[i]); };
    const auto continues = [&](std::ptrdiff_t i) { return (at(i) & 0xC0) == 0x80; };
    const unsigned char lead = at(0);
    std::ptrdiff_t size = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) size = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else return nullptr;
    if (end - p < size || at(1) < low || at(1) > high) return nullptr;
    for (std::ptrdiff_t i = 2; i < size; ++i)
        if (!continues(i)) return nullptr;
    return p + size;
}

int HexDigit(char ch)
{
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

void AppendUtf8(std::string& out, unsigned code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The rest of a string whose plain run ended at a backslash: unescaped into `scratch`.
// Surrogate escapes are left to the full reader.
bool UnescapeRest(Cursor& c, const char* start, std::string& scratch, bool& ascii)
{
    scratch.assign(start, c.p);
    for (;;) {
        const char* run = PlainRunEnd(c.p, c.end);
        scratch.append(c.p, run);
        c.p = run;
        if (c.p == c.end) return false;
        const auto b = static_cast<unsigned char>(*c.p);
        if (b == '"') {
            ++c.p;
            return true;
        }
        if (b >= 0x80) {
            const char* after = Utf8SequenceEnd(c.p, c.end);
            if (!after) return false;
            ascii = false;
            scratch.append(c.p, after);
            c.p = after;
            continue;
        }
        if (b != '\\' || c.end - c.p < 2) return false;  // a control character
        const char kind = c.p[1];
        c.p += 2;
        switch (kind) {
        case '"': scratch += '"'; break;
        case '\\': scratch += '\\'; break;
        case '/': scratch += '/'; break;
        case 'b': scratch += '\b'; break;
        case 'f': scratch += '\f'; break;
        case 'n': scratch += '\n'; break;
        case 'r': scratch += '\r'; break;
        case 't': scratch += '\t'; break;
        case 'u': {
            if (c.end - c.p < 4) return false;
            unsigned code = 0;
            for (int i = 0; i < 4; ++i) {
                const int digit = HexDigit(c.p[i]);
                if (digit < 0) return false;
                code = code << 4 | static_cast<unsigned>(digit);
            }
            if (code >= 0xD800 && code <= 0xDFFF) return false;
            if (code >= 0x80) ascii = false;
            AppendUtf8(scratch, code);
            c.p += 4;
            break;
        }
        default: return false;
        }
    }
}

// A string value (after its opening quote is found at the cursor): `out` views the text itself
// where it has no escapes, else `scratch`. `ascii` tells whether it is all ASCII.
bool String(Cursor& c, std::string_view& out, std::string& scratch, bool& ascii)
{
    SkipBlanks(c);
    if (c.p == c.end || *c.p != '"') return false;
    const char* const start = ++c.p;
    ascii = true;
    for (;;) {
        c.p = PlainRunEnd(c.p, c.end);
        if (c.p == c.end) return false;
        const auto b = static_cast<unsigned char>(*c.p);
        if (b == '"') {
            out = std::string_view(start, static_cast<std::size_t>(c.p - start));
            ++c.p;
            return true;
        }
        if (b == '\\') {
            if (!UnescapeRest(c, start, scratch, ascii)) return false;
            out = scratch;
            return true;
        }
        if (b < 0x80) return false;  // a control character
        c.p = Utf8SequenceEnd(c.p, c.end);
        if (!c.p) return false;
        ascii = false;
    }
}

std::string& Scratch()
{
    thread_local std::string scratch;
    return scratch;
}

QString TextOf(std::string_view text, bool ascii)
{
    const auto size = static_cast<qsizetype>(text.size());
    return ascii ? QString::fromLatin1(text.data(), size) : QString::fromUtf8(text.data(), size);
}

constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A number as written: `whole` for an integer of up to 18 digits (exact in 64 bits), else
// `value`, exactly rounded.
struct Number {
    bool whole = false;
    bool longInteger = false;  // 19 digits or more: `value` only, rounded
    bool negative = false;
    std::int64_t integer = 0;
    double value = 0;
};

bool TakeNumber(Cursor& c, Number& n)
{
    SkipBlanks(c);
    const char* const start = c.p;
    const char* p = c.p;
    const char* const end = c.end;
    const auto digit = [&] { return p != end && *p >= '0' && *p <= '9'; };
    const bool negative = p != end && *p == '-';
    if (negative) ++p;
    n.negative = negative;
    std::uint64_t mantissa = 0;
    int digits = 0, exponent = 0;
    bool exact = true;  // every digit is in the mantissa
    const auto add = [&](bool fraction) {
        if (digits < 19) {
            mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
            ++digits;
            if (fraction) --exponent;
        } else {
            exact = false;
        }
        ++p;
    };
    if (!digit()) return false;
    if (*p == '0') ++p;
    else
        while (digit()) add(false);
    bool integer = true;
    if (p != end && *p == '.') {
        integer = false;
        ++p;
        if (!digit()) return false;
        while (digit()) add(true);
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
        integer = false;
        ++p;
        bool down = false;
        if (p != end && (*p == '+' || *p == '-')) down = *p++ == '-';
        if (!digit()) return false;
        int written = 0;
        while (digit()) {
            if (written < 100000) written = written * 10 + (*p - '0');
            ++p;
        }
        exponent += down ? -written : written;
    }
    c.p = p;
    if (integer && exact && digits <= 18) {
        n.whole = true;
        n.integer = negative ? -static_cast<std::int64_t>(mantissa) : static_cast<std::int64_t>(mantissa);
        return true;
    }
    n.longInteger = integer;
    // Both the mantissa and the power of ten are exact doubles, so one division or product
    // rounds exactly; anything else goes through the library's exactly rounded conversion.
    if (exact && mantissa <= (std::uint64_t{1} << 53) && exponent >= -22 && exponent <= 22) {
        const double m = static_cast<double>(mantissa);
        const double d = exponent < 0 ? m / kTens[-exponent] : m * kTens[exponent];
        n.value = negative ? -d : d;
        return true;
    }
    double d = 0;
    const auto [rest, error] = std::from_chars(start, p, d);
    if (error != std::errc() || rest != p || !std::isfinite(d)) return false;
    if (d == 0 && mantissa != 0) return false;  // underflow: left to the full reader
    n.value = d;
    return true;
}

// A number as a double; "-0" is negative zero, as in the full reader.
double Fraction(const Number& n)
{
    if (!n.whole) return n.value;
    return n.integer == 0 && n.negative ? -0.0 : static_cast<double>(n.integer);
}

// An object or array: its opening bracket is taken, and its closing one when it is empty.
enum class Opened { Empty, Items, Refused };
Opened Open(Cursor& c, char open, char close)
{
    if (!Expect(c, open) || c.depth >= kDeepest) return Opened::Refused;
    SkipBlanks(c);
    if (c.p != c.end && *c.p == close) {
        ++c.p;
        return Opened::Empty;
    }
    ++c.depth;
    return Opened::Items;
}

// After an item: a comma (more to come) or the closing bracket (taken).
enum class Then { More, Closed, Refused };
Then Next(Cursor& c, char close)
{
    SkipBlanks(c);
    if (c.p == c.end) return Then::Refused;
    const char next = *c.p++;
    if (next == ',') return Then::More;
    if (next != close) return Then::Refused;
    --c.depth;
    return Then::Closed;
}

bool Skip(Cursor& c);

bool SkipArray(Cursor& c)
{
    return TakeArray(c, nullptr, [](Cursor& inner, void*) { return Skip(inner); });
}

bool SkipObject(Cursor& c)
{
    return TakeObject(c, nullptr, [](Cursor& inner, std::string_view, void*) { return Skip(inner); });
}

// Any value, read to its end and checked, and dropped.
bool Skip(Cursor& c)
{
    SkipBlanks(c);
    if (c.p == c.end) return false;
    switch (*c.p) {
    case '"': {
        std::string_view text;
        bool ascii = true;
        return String(c, text, Scratch(), ascii);
    }
    case '{': return SkipObject(c);
    case '[': return SkipArray(c);
    case 't': return Word(c, "true");
    case 'f': return Word(c, "false");
    case 'n': return Word(c, "null");
    default: {
        Number n;
        return TakeNumber(c, n);
    }
    }
}


// A plain field's value; a null keeps the default, as in Read (JsonRead.h).
bool TakePlain(Cursor& c, const FieldEntry& field, char* place)
{
    if (Null(c)) return true;
    switch (field.kind) {
    case FieldKind::Text: {
        std::string_view text;
        bool ascii = true;
        if (!String(c, text, Scratch(), ascii)) return false;
        *reinterpret_cast<QString*>(place) = FieldText(field, text, ascii);
        return true;
    }
    case FieldKind::Int: {
        constexpr int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
        Number n;
        if (!TakeNumber(c, n) || n.longInteger) return false;
        if (n.whole) {
            if (n.integer < lowest || n.integer > highest) return false;
            *reinterpret_cast<int*>(place) = static_cast<int>(n.integer);
            return true;
        }
        long double whole = 0;
        if (!WholeWithin(n.value, lowest, highest, whole)) return false;
        *reinterpret_cast<int*>(place) = static_cast<int>(whole);
        return true;
    }
    case FieldKind::Float:
    case FieldKind::Double: {
        Number n;
        if (!TakeNumber(c, n)) return false;
        const double d = Fraction(n);
        if (field.kind == FieldKind::Float) *reinterpret_cast<float*>(place) = static_cast<float>(d);
        else *reinterpret_cast<double*>(place) = d;
        return true;
    }
    case FieldKind::Bool: return TakeBool(c, *reinterpret_cast<bool*>(place));
    case FieldKind::Other: break;
    }
    return false;
}
inline bool SameKey(const char* raw, std::size_t readable, const std::string& quoted)
{
    const std::size_t size = quoted.size();
    if (readable < size) return false;
    const auto word = [](const char* at) {
        std::uint64_t w;
        std::memcpy(&w, at, 8);
        return w;
    };
    const char* const want = quoted.data();
    if (size >= 8) {
        for (std::size_t i = 0; i + 8 < size; i += 8)
            if (word(raw + i) != word(want + i)) return false;
        return word(raw + size - 8) == word(want + size - 8);  // the last word, overlapping
    }
    if (readable < 8) return std::memcmp(raw, want, size) == 0;
    // The name is padded to a whole word (RecordLayout::Finish); only its own bytes count.
    static_assert(std::endian::native == std::endian::little);
    const std::uint64_t own = ~std::uint64_t{0} >> (64 - 8 * size);
    return ((word(raw) ^ word(want)) & own) == 0;
}

inline bool IsDigit(char ch) { return static_cast<unsigned char>(ch - '0') <= 9; }

inline const char* Blanks(const char* p, const char* end)
{
    while (p != end && IsBlank(*p)) ++p;
    return p;
}

// The commonest forms of the plain values, read where they lie: a string without escapes or
// text beyond ASCII, an integer of up to nine digits, a fraction of up to 19 digits that
// converts exactly, true, false, null. Each returns the end of the value, or nullptr for any
// other form, which the caller then reads the general way.
inline const char* QuickString(const char* p, const char* end, std::string_view& out)
{
    if (*p != '"') return nullptr;
    const char* const stop = PlainRunEnd(p + 1, end);
    if (stop == end || *stop != '"') return nullptr;
    out = std::string_view(p + 1, static_cast<std::size_t>(stop - p - 1));
    return stop + 1;
}

// The end of a number when what follows cannot continue it.
inline const char* NumberEnd(const char* q, const char* end)
{
    if (q == end || IsDigit(*q) || *q == '.' || *q == 'e' || *q == 'E') return nullptr;
    return q;
}

inline const char* QuickInt(const char* p, const char* end, int& out)
{
    const bool negative = *p == '-';
    const char* const first = p + negative;
    const char* q = first;
    std::int64_t value = 0;
    while (q != end && IsDigit(*q) && q - first < 9) value = value * 10 + (*q++ - '0');
    if (q == first || (*first == '0' && q - first > 1) || !NumberEnd(q, end)) return nullptr;
    out = static_cast<int>(negative ? -value : value);
    return q;
}

inline const char* QuickDouble(const char* p, const char* end, double& out)
{
    const bool negative = *p == '-';
    const char* const first = p + negative;
    const char* q = first;
    std::uint64_t mantissa = 0;
    int digits = 0;
    while (q != end && IsDigit(*q) && digits < 19) {
        mantissa = mantissa * 10 + static_cast<unsigned>(*q++ - '0');
        ++digits;
    }
    if (digits == 0 || (*first == '0' && digits > 1)) return nullptr;
    int fraction = 0;
    if (q != end && *q == '.') {
        ++q;
        while (q != end && IsDigit(*q) && digits < 19) {
            mantissa = mantissa * 10 + static_cast<unsigned>(*q++ - '0');
            ++digits;
            ++fraction;
        }
        if (fraction == 0) return nullptr;
    }
    if (!NumberEnd(q, end) || mantissa > (std::uint64_t{1} << 53) || fraction > 22) return nullptr;
    // Both are exact doubles, so the one division rounds exactly.
    const double m = static_cast<double>(mantissa);
    const double d = fraction && mantissa ? m / kTens[fraction] : m;
    out = negative ? -d : d;
    return q;
}

inline const char* QuickWord(const char* p, const char* end, const char (&word)[5])
{
    if (end - p < 4) return nullptr;
    std::uint32_t have, want;
    std::memcpy(&have, p, 4);
    std::memcpy(&want, word, 4);
    return have == want ? p + 4 : nullptr;
}

inline const char* QuickPlain(const char* p, const char* end, const FieldEntry& field, char* place)
{
    if (p == end) return nullptr;
    if (*p == 'n') return QuickWord(p, end, "null");  // keeps the default
    switch (field.kind) {
    case FieldKind::Text: {
        std::string_view text;
        const char* const after = QuickString(p, end, text);
        if (after) *reinterpret_cast<QString*>(place) = FieldText(field, text, true);
        return after;
    }
    case FieldKind::Int: return QuickInt(p, end, *reinterpret_cast<int*>(place));
    case FieldKind::Float: {
        double d = 0;
        const char* const after = QuickDouble(p, end, d);
        if (after) *reinterpret_cast<float*>(place) = static_cast<float>(d);
        return after;
    }
    case FieldKind::Double: return QuickDouble(p, end, *reinterpret_cast<double*>(place));
    case FieldKind::Bool: {
        const bool yes = *p == 't';
        const char* const after = yes ? QuickWord(p, end, "true")
                                      : (end - p >= 5 && p[4] == 'e' && QuickWord(p, end, "fals") ? p + 5 : nullptr);
        if (after) *reinterpret_cast<bool*>(place) = yes;
        return after;
    }
    case FieldKind::Other: break;
    }
    return nullptr;
}

}  // namespace

bool TakeNull(Cursor& c) { return Null(c); }

bool TakeString(Cursor& c, QString& out)
{
    std::string_view text;
    bool ascii = true;
    if (!String(c, text, Scratch(), ascii)) return false;
    out = TextOf(text, ascii);
    return true;
}

bool TakeString(Cursor& c, std::string& out)
{
    std::string_view text;
    bool ascii = true;
    if (!String(c, text, Scratch(), ascii)) return false;
    out.assign(text);
    return true;
}

bool TakeBool(Cursor& c, bool& out)
{
    SkipBlanks(c);
    if (Word(c, "true")) out = true;
    else if (Word(c, "false")) out = false;
    else return false;
    return true;
}

bool TakeDouble(Cursor& c, double& out)
{
    Number n;
    if (!TakeNumber(c, n)) return false;
    out = Fraction(n);
    return true;
}

bool TakeWhole(Cursor& c, long double lowest, long double highest, long double& out)
{
    Number n;
    if (!TakeNumber(c, n) || n.longInteger) return false;
    if (!n.whole) return WholeWithin(n.value, lowest, highest, out);
    out = static_cast<long double>(n.integer);
    return out >= lowest && out <= highest;
}

bool TakeRaw(Cursor& c, std::string_view& out)
{
    SkipBlanks(c);
    const char* const start = c.p;
    if (!Skip(c)) return false;
    out = std::string_view(start, static_cast<std::size_t>(c.p - start));
    return true;
}

bool TakeArray(Cursor& c, void* context, bool (*item)(Cursor& c, void* context))
{
    const Opened opened = Open(c, '[', ']');
    if (opened != Opened::Items) return opened == Opened::Empty;
    for (;;) {
        if (!item(c, context)) return false;
        const Then then = Next(c, ']');
        if (then != Then::More) return then == Then::Closed;
    }
}

bool TakeObject(Cursor& c, void* context, bool (*entry)(Cursor& c, std::string_view key, void* context))
{
    const Opened opened = Open(c, '{', '}');
    if (opened != Opened::Items) return opened == Opened::Empty;
    std::string unescaped;  // a key of its own: the entry may read strings as well
    for (;;) {
        std::string_view key;
        bool ascii = true;
        if (!String(c, key, unescaped, ascii) || !Expect(c, ':') || !entry(c, key, context)) return false;
        const Then then = Next(c, '}');
        if (then != Then::More) return then == Then::Closed;
    }
}

bool TakeRecord(Cursor& c, const RecordLayout& layout, char* base,
                bool (*other)(Cursor& c, const FieldEntry& field, char* place))
{
    const Opened opened = Open(c, '{', '}');
    if (opened != Opened::Items) return opened == Opened::Empty;
    const std::size_t count = layout.fields.size();
    std::size_t next = 0;  // replies list the members in the record's order
    // The position is kept here and handed back to the cursor only around the general reads.
    const char* p = c.p;
    const char* const end = c.end;
    for (;;) {
        p = Blanks(p, end);
        if (p == end || *p != '"') return false;
        const FieldEntry* field = nullptr;
        // Field names are plain identifiers, so the expected key as written is compared
        // directly; any other key (an escaped one included) is read and looked up by name.
        if (next < count && SameKey(p + 1, static_cast<std::size_t>(end - p - 1), layout.quoted[next])) {
            field = &layout.fields[next];
            p += 1 + layout.quoted[next].size();
        } else {
            std::string_view key;
            bool ascii = true;
            c.p = p;
            if (!String(c, key, Scratch(), ascii)) return false;
            p = c.p;
            field = FieldNamed(layout, key);
        }
        p = Blanks(p, end);
        if (p == end || *p != ':') return false;
        p = Blanks(p + 1, end);
        if (!field) {
            c.p = p;
            if (!Skip(c)) return false;  // unknown key
            p = c.p;
        } else {
            next = static_cast<std::size_t>(field - layout.fields.data()) + 1;
            char* const place = base + field->offset;
            const char* const quick = field->kind == FieldKind::Other ? nullptr : QuickPlain(p, end, *field, place);
            if (quick) {
                p = quick;
            } else {
                c.p = p;
                if (!(field->kind == FieldKind::Other ? other(c, *field, place) : TakePlain(c, *field, place)))
                    return false;
                p = c.p;
            }
        }
        p = Blanks(p, end);
        if (p == end) return false;
        const char after = *p++;
        if (after == ',') continue;
        if (after != '}') return false;
        c.p = p;
        --c.depth;
        return true;
    }
}

bool KeyIs(const char* raw, std::size_t readable, const std::string& quoted) { return SameKey(raw, readable, quoted); }

const FieldEntry* FieldNamed(const RecordLayout& layout, std::string_view key)
{
    const auto it = std::lower_bound(layout.byName.begin(), layout.byName.end(), key,
                                     [&](std::uint32_t i, std::string_view k) { return layout.fields[i].name < k; });
    if (it != layout.byName.end() && layout.fields[*it].name == key) return &layout.fields[*it];
    return nullptr;
}

bool WholeWithin(double d, long double lowest, long double highest, long double& out)
{
    if (!std::isfinite(d)) return false;
    const long double wide = d;
    if (wide < lowest || wide > highest || std::trunc(wide) != wide) return false;
    out = wide;
    return true;
}

bool AtEnd(Cursor& c)
{
    SkipBlanks(c);
    return c.p == c.end;
}

QString FieldText(const FieldEntry& field, std::string_view text, bool ascii)
{
    if (text.empty()) {
        static const QString empty = QString::fromLatin1("", 0);  // empty, not null, as the text says
        return empty;
    }
    constexpr std::size_t kSlots = 128, kLongest = 64;
    if (text.size() > kLongest) return TextOf(text, ascii);
    struct Last {
        const FieldEntry* field = nullptr;
        std::string bytes;
        QString text;
        unsigned changes = 0;  // how many reads in a row found another text
    };
    thread_local std::vector<Last> last(kSlots);
    Last& slot = last[reinterpret_cast<std::uintptr_t>(&field) / sizeof(FieldEntry) % kSlots];
    if (slot.field == &field && slot.bytes == text) {
        slot.changes = 0;
        return slot.text;
    }
    // A field whose text differs every time (an id) is not kept: keeping costs a copy each
    // time. Every 16th read still keeps one, in case the texts start to repeat.
    if (slot.field == &field && ++slot.changes > 4 && slot.changes % 16 != 0) return TextOf(text, ascii);
    if (slot.field != &field) slot.changes = 0;
    slot.field = &field;
    slot.bytes.assign(text);
    slot.text = TextOf(text, ascii);
    return slot.text;
}
}  // namespace json_read::text
