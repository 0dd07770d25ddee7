/*
 * Turns a small tag markup into HTML or plain text. Convert does both in one walk: text between
 * tags is copied (escaped for HTML), known tags are tracked on a stack of open ones, and unknown
 * tags stay as written. ToHtml gives it the whole text, or pieces of lines when an indent tag asks
 * for columns; ToPlain runs the same walk without HTML output. Literal works ahead of them,
 * wrapping text so that the walk leaves its tags unread.
 */
#include "engine/widgets/RichText.h"

#include <QColor>
#include <QRegularExpression>
#include <algorithm>
#include <QStringList>
#include <cmath>
#include <vector>

namespace {
enum class Kind { Bold, Italic, Color, Size, Align };

struct Open {
    Kind kind;
    QString html;  // the opening HTML, to reopen after closing an outer tag
};

// Colour and size both open a span, so they share the closer after the switch.
QString Closer(Kind kind)
{
    switch (kind) {
    case Kind::Bold: return QStringLiteral("</b>");
    case Kind::Italic: return QStringLiteral("</i>");
    case Kind::Align: return QStringLiteral("</div>");
    case Kind::Color:
    case Kind::Size: break;
    }
    return QStringLiteral("</span>");
}

// Takes off one pair of matching quotes; the size test keeps a lone quote character from counting
// as both ends.
QString Unquote(QString v)
{
    v = v.trimmed();
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.mid(1, v.size() - 2);
    return v;
}

// Hex digits carry alpha last, where QColor's own eight-digit form has it first, so they are taken
// apart here. "#f008" widens to ff000088: red 255, alpha 136.
bool ParseColor(const QString& value, QColor* out)
{
    const QString v = Unquote(value);
    static const QRegularExpression hex(QStringLiteral("^#([0-9a-fA-F]{3,4}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"));
    if (hex.match(v).hasMatch()) {
        QString digits = v.mid(1);
        if (digits.size() <= 4) {  // #rgb(a): each digit doubled
            QString wide;
            for (QChar c : digits) wide += QString(2, c);
            digits = wide;
        }
        const uint rgb = digits.left(6).toUInt(nullptr, 16);
        const int alpha = digits.size() == 8 ? digits.mid(6).toInt(nullptr, 16) : 255;
        *out = QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, alpha);
        return true;
    }
    // A '#' value that missed the pattern stops here, so the other hex lengths QColor knows, such
    // as nine digits, are refused.
    if (v.isEmpty() || v.startsWith('#') || !QColor::isValidColorName(v)) return false;
    *out = QColor::fromString(v);
    return out->isValid();
}

// left, center, right or justified: the block's HTML alignment.
bool ParseAlign(const QString& value, QString* out)
{
    const QString v = Unquote(value).toLower();
    if (v != QLatin1String("left") && v != QLatin1String("center") && v != QLatin1String("right") &&
        v != QLatin1String("justified"))
        return false;
    *out = v == QLatin1String("justified") ? QStringLiteral("justify") : v;
    return true;
}

// A percentage is taken of `base`: "150%" with base 14 gives 21. A plain number, with or without
// "px", is in pixels. Zero, negative, non-finite and above 1000 are refused and leave `px`
// untouched; 0.3 passes and is raised to 1.
bool ParseSize(const QString& value, int base, int* px)
{
    QString v = Unquote(value);
    bool ok = false;
    double n = 0;
    if (v.endsWith('%')) {
        n = v.chopped(1).toDouble(&ok) * base / 100.0;
    } else {
        if (v.endsWith(QStringLiteral("px"))) v.chop(2);
        n = v.toDouble(&ok);
    }
    if (!ok || !std::isfinite(n) || n <= 0 || n > 1000) return false;
    *px = std::max(1, int(std::lround(n)));
    return true;
}

QString ColorCss(const QColor& c)
{
    if (c.alpha() == 255) return c.name(QColor::HexRgb);
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

QString Escape(const QString& text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // In a "\r\n" pair the '\r' is dropped and the '\n' makes the break, so the pair counts
        // once; a lone '\r' is a break of its own.
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') continue;
            out += QStringLiteral("<br>");
        } else if (c == '\n') {
            out += QStringLiteral("<br>");
        } else if (c == '&') {
            out += QStringLiteral("&amp;");
        } else if (c == '<') {
            out += QStringLiteral("&lt;");
        } else if (c == '>') {
            out += QStringLiteral("&gt;");
        } else if (c == '"') {
            out += QStringLiteral("&quot;");
        } else {
            out += c;
        }
    }
    return out;
}

// N of "indent=N%" (0 to 100), -1 for any other tag.
int IndentPercent(const QString& tag)
{
    static const QRegularExpression indent(QStringLiteral("^indent=\\s*(\\d{1,3}(?:\\.\\d+)?)%$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = indent.match(tag.trimmed());
    if (!m.hasMatch()) return -1;
    const double percent = m.captured(1).toDouble();
    // Rounded to a whole percent, so 12.5 gives 13. The pattern lets three digits such as 150
    // through, and this test refuses them.
    return percent <= 100 ? int(std::lround(percent)) : -1;
}

// Walks the markup; emits HTML (html true) or plain text.
QString Convert(const QString& markup, int base, bool html)
{
    QString out;
    std::vector<Open> open;
    int i = 0;
    while (i < markup.size()) {
        const int lt = markup.indexOf('<', i);
        const int gt = lt < 0 ? -1 : markup.indexOf('>', lt + 1);
        // A '<' that starts another '<' before its '>' is text up to that point.
        const int nextLt = lt < 0 ? -1 : markup.indexOf('<', lt + 1);
        // With no complete tag ahead, the rest is text and the walk is over.
        if (lt < 0 || gt < 0) {
            const QString rest = markup.mid(i);
            out += html ? Escape(rest) : rest;
            break;
        }
        if (nextLt >= 0 && nextLt < gt) {
            const QString part = markup.mid(i, nextLt - i);
            out += html ? Escape(part) : part;
            // The walk resumes at the later '<', which may start a real tag: in "1 < 2 <b>" the
            // text "1 < 2 " goes out first, then the bold tag is read.
            i = nextLt;
            continue;
        }
        const QString before = markup.mid(i, lt - i);
        out += html ? Escape(before) : before;
        // Three forms of one tag: `raw` to show it unchanged when it is unknown, `tag` to read
        // values in their own case, `lower` to match names in any case.
        const QString raw = markup.mid(lt, gt - lt + 1);
        const QString tag = markup.mid(lt + 1, gt - lt - 1).trimmed();
        const QString lower = tag.toLower();
        i = gt + 1;

        // The stack is kept for plain text too; only the output is skipped.
        auto push = [&](Kind kind, const QString& opener) {
            open.push_back({kind, opener});
            if (html) out += opener;
        };
        // Closes the innermost open tag of this kind. The markup may overlap where HTML must nest,
        // so the tags opened inside it are closed first and reopened after it. For bold, italic,
        // end of bold, the output closes italic, closes bold and opens italic again, which then
        // stays on the stack.
        auto close = [&](Kind kind) {
            int at = int(open.size()) - 1;
            while (at >= 0 && open[at].kind != kind) --at;
            if (at < 0) return;  // nothing to close: dropped
            if (html) {
                for (int k = int(open.size()) - 1; k >= at; --k) out += Closer(open[k].kind);
                for (int k = at + 1; k < int(open.size()); ++k) out += open[k].html;
            }
            open.erase(open.begin() + at);
        };

        if (lower == "noparse") {
            // Up to the closing tag (or the end) everything is text.
            const int end = markup.indexOf(QLatin1String("</noparse>"), i, Qt::CaseInsensitive);
            const QString literal = end < 0 ? markup.mid(i) : markup.mid(i, end - i);
            out += html ? Escape(literal) : literal;
            // Ten is the length of the closing tag, so the walk goes on just past it.
            i = end < 0 ? int(markup.size()) : end + 10;
            continue;
        }
        QColor color;
        QString align;
        int px = 0;
        // A value that does not parse fails its whole condition and the tag reaches the last
        // branch, so "size=abc" appears as text.
        if (lower == "b") push(Kind::Bold, QStringLiteral("<b>"));
        else if (lower == "i") push(Kind::Italic, QStringLiteral("<i>"));
        else if (lower == "/b") close(Kind::Bold);
        else if (lower == "/i") close(Kind::Italic);
        else if (lower == "/color") close(Kind::Color);
        else if (lower == "/size") close(Kind::Size);
        else if (lower == "/align") {
            const bool wasOpen = std::any_of(open.begin(), open.end(), [](const Open& o) { return o.kind == Kind::Align; });
            close(Kind::Align);
            // The block ends its line itself: the line break written after it is not another one.
            if (wasOpen && html && i < markup.size() && markup[i] == '\n') ++i;
        }
        else if (lower == "/indent" || IndentPercent(tag) >= 0) {  // columns are laid out per line by ToHtml
            // In plain text a space stands for the column gap, so that caption and value do not
            // run together.
            if (!html && lower != "/indent") out += QLatin1Char(' ');
        }
        else if (lower == "br" || lower == "br/" || lower == "br /")
            out += html ? QStringLiteral("<br>") : QStringLiteral("\n");
        else if (lower.startsWith("color=") && ParseColor(tag.mid(6), &color))
            push(Kind::Color, QStringLiteral("<span style=\"color:%1\">").arg(ColorCss(color)));
        else if (lower.startsWith("align=") && ParseAlign(tag.mid(6), &align))
            push(Kind::Align, QStringLiteral("<div align=\"%1\">").arg(align));
        else if (lower.startsWith("size=") && ParseSize(tag.mid(5), base, &px))
            push(Kind::Size, QStringLiteral("<span style=\"font-size:%1px\">").arg(px));
        else out += html ? Escape(raw) : raw;  // not ours: shown as written
    }
    // Tags left open are closed innermost first, so each converted piece is balanced and can sit
    // inside a table cell.
    if (html)
        for (int k = int(open.size()) - 1; k >= 0; --k) out += Closer(open[k].kind);
    return out;
}
}

// Lines with "<indent=N%>" become rows of a table whose second column starts at N% of the
// width (captions and values in line); the other lines stay text between the tables.
QString RichText::ToHtml(const QString& markup, int basePixelSize)
{
    static const QRegularExpression tag(QStringLiteral("<\\s*indent\\s*=[^<>]*>"), QRegularExpression::CaseInsensitiveOption);
    // Most texts have no column tag: a plain search spares them the expression (and its
    // compiling on the first text at start).
    if (!markup.contains(QLatin1String("indent"), Qt::CaseInsensitive) || !markup.contains(tag))
        return Convert(markup, basePixelSize, true);
    // Each line, and each side of an indent tag, gets its own Convert with its own stack: a colour
    // opened in one piece ends there and does not reach the next.
    QStringList lines = markup.split('\n');
    if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();  // a final line break ends the last row
    QString out;
    bool inTable = false;
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = tag.match(line);
        // The match includes the angle brackets, which are cut off before the number is read. A
        // percentage out of range gives -1, and the line is handled as ordinary text that shows
        // the tag.
        const int percent = m.hasMatch() ? IndentPercent(m.captured(0).mid(1).chopped(1)) : -1;
        if (percent < 0) {
            if (inTable) out += QStringLiteral("</table>");
            inTable = false;
            out += Convert(line, basePixelSize, true) + QStringLiteral("<br>");
            continue;
        }
        // Consecutive indent lines share one table; an ordinary line between them ends it.
        if (!inTable) out += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">");
        inTable = true;
        // Both texts go in through a single arg call, so a "%3" written in the caption is not
        // mistaken for the place of the value.
        out += QStringLiteral("<tr><td width=\"%1%\">%2</td><td>%3</td></tr>")
                   .arg(percent)
                   .arg(Convert(line.left(m.capturedStart()), basePixelSize, true),
                        Convert(line.mid(m.capturedEnd()), basePixelSize, true));
    }
    // An ordinary last line has a break added behind it, and its four characters are removed so
    // that no empty line follows.
    if (inTable) out += QStringLiteral("</table>");
    else if (out.endsWith(QStringLiteral("<br>"))) out.chop(4);
    return out;
}

// The base of 14 only helps decide whether a percentage size is in range, and so dropped rather
// than shown; no size reaches the result.
QString RichText::ToPlain(const QString& markup) { return Convert(markup, 14, false); }

QString RichText::Literal(const QString& text)
{
    // Empty text stays empty instead of becoming a bare pair of tags.
    if (text.isEmpty()) return text;
    // A closing tag inside the text is split over two sections: "</" ends the first, and
    // "noparse>" starts the second, so neither section holds the whole closing tag.
    QString out = QStringLiteral("<noparse>");
    static const QLatin1String closing("</noparse>");
    int from = 0;
    for (int at = int(text.indexOf(closing, 0, Qt::CaseInsensitive)); at >= 0;
         at = int(text.indexOf(closing, from, Qt::CaseInsensitive))) {
        out += text.mid(from, at + 2 - from) + QStringLiteral("</noparse><noparse>");
        // Two characters on, the search starts past the "</" just written and cannot find the same
        // tag again.
        from = at + 2;
    }
    return out + text.mid(from) + closing;
}
