/*
 * Extracts one article from a listing page's HTML by text search and regular expressions, without
 * building a document tree. ParseBlog sets the defaults, cuts out the first entry, decodes it and
 * lets GetContentFromSection overwrite a field where its pattern finds text. The class names and
 * attributes in the patterns are thus tied to the page's markup, and where they no longer match,
 * the defaults stay.
 */
#include "dashboards/news/NewsBlog.h"

#include <QHash>
#include <QUrl>

namespace {
// Has no closing bracket, so an entry with more attributes after the role still matches.
const QString kEntryMarker = QStringLiteral("<div role=\"listitem\"");

// Names are looked up in their exact letter case, so "amp" is found and "AMP" is not.
const QHash<QString, char32_t>& NamedEntities()
{
    static const QHash<QString, char32_t> names{
        {"amp", U'&'},      {"lt", U'<'},       {"gt", U'>'},       {"quot", U'"'},     {"apos", U'\''},
        {"nbsp", 0xA0},     {"rsquo", 0x2019},  {"lsquo", 0x2018},  {"rdquo", 0x201D},  {"ldquo", 0x201C},
        {"ndash", 0x2013},  {"mdash", 0x2014},  {"hellip", 0x2026}, {"copy", 0xA9},     {"reg", 0xAE},
        {"trade", 0x2122},  {"eacute", 0xE9},   {"egrave", 0xE8},   {"agrave", 0xE0},   {"ccedil", 0xE7},
        {"uuml", 0xFC},     {"ouml", 0xF6},     {"auml", 0xE4},     {"szlig", 0xDF},    {"bull", 0x2022},
        {"middot", 0xB7},   {"laquo", 0xAB},    {"raquo", 0xBB},    {"deg", 0xB0},      {"euro", 0x20AC},
    };
    return names;
}

// The cache is keyed by the pointer, not by the characters, so pass string literals, whose address
// and content never change. Each thread has its own cache and needs no lock. Use the returned
// reference at once, since a later insert may move the entries.
const QRegularExpression& Pattern(const char* pattern)
{
    // Built once per pattern; the dot also matches line breaks.
    thread_local QHash<const char*, QRegularExpression> cache;
    auto it = cache.find(pattern);
    if (it == cache.end())
        it = cache.insert(pattern, QRegularExpression(QString::fromUtf8(pattern), QRegularExpression::DotMatchesEverythingOption));
    return *it;
}
}

bool NewsBlog::IsBlog(const NewsArticleInfo& article)
{
    return article.Type.contains(QLatin1String("vexora blog"), Qt::CaseInsensitive);
}

QString NewsBlog::DecodeEntities(const QString& text)
{
    // The digit limits keep a number well within 32 bits, at most 9999999 or FFFFFF, so the range
    // check below sees the true value.
    static const QRegularExpression reference(QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[A-Za-z][A-Za-z0-9]{1,31});"));
    if (!text.contains(QLatin1Char('&'))) return text;
    QString out;
    out.reserve(text.size());
    qsizetype at = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Copies the text between two references. The scan runs over the input and never over the
        // output, so "&amp;lt;" becomes "&lt;" and is not decoded a second time.
        out += QStringView(text).mid(at, m.capturedStart() - at);
        at = m.capturedEnd();
        const QString name = m.captured(1);
        char32_t code = 0;
        bool ok = false;
        // The hexadecimal form is tested first because it also starts with "#": both "#x41" and
        // "#65" give "A".
        if (name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)) code = name.mid(2).toUInt(&ok, 16);
        else if (name.startsWith(QLatin1Char('#'))) code = name.mid(1).toUInt(&ok, 10);
        else if (auto found = NamedEntities().constFind(name); found != NamedEntities().constEnd()) {
            code = *found;
            ok = true;
        }
        // A code point that is not a character (0, surrogates, past U+10FFFF) stays as written.
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) out += m.captured(0);
        else out += QString::fromUcs4(&code, 1);
    }
    out += QStringView(text).mid(at);
    return out;
}

void NewsBlog::GetContentFromSection(const QRegularExpression& pattern, const QString& input, QString& output,
                                     int matchGroup)
{
    const QRegularExpressionMatch m = pattern.match(input);
    if (!m.hasMatch()) return;
    const QString found = m.captured(matchGroup).trimmed();
    if (!found.isEmpty()) output = found;
}

NewsArticleInfo NewsBlog::ParseBlog(const QString& articleUrl, const QString& content, bool isParseDescription)
{
    NewsArticleInfo article;
    article.Title = DefaultTitle;
    article.Description = DefaultDescription;
    article.URL = articleUrl;
    article.VisitText = QStringLiteral("Read more");
    // The first entry runs to the next entry's marker, or to the end of a page with one entry;
    // a page without entries keeps every default.
    const qsizetype first = content.indexOf(kEntryMarker);
    if (first < 0) return article;
    const qsizetype next = content.indexOf(kEntryMarker, first + kEntryMarker.size());
    // A length of -1 takes the rest of the page. Decoding comes before the matching so that a
    // picture address quoted with &quot; meets the plain quotes its pattern asks for.
    const QString block = DecodeEntities(content.mid(first, next < 0 ? -1 : next - first));

    // The title is group 2, as group 1 is the optional " small" of the class name.
    GetContentFromSection(Pattern(R"re(<div class="blog-tit.?le( small)?">(.*?)<\/div>)re"), block, article.Title, 2);
    // Starts as the listing's own address, so an entry without a link still leads somewhere.
    QString link = article.URL;
    GetContentFromSection(Pattern(R"re(href="(.*?)")re"), block, link, 1);
    GetContentFromSection(Pattern(R"re(image:url\("(.*?)")re"), block, article.MediaURL, 1);
    if (isParseDescription)
        GetContentFromSection(Pattern(R"re(<p class="features-paragraph.*?">(.*?)<\/p>)re"), block, article.Description, 1);
    // A relative link is read against the listing page's address.
    const QUrl target(link);
    // A link such as "/post/one" takes its scheme and host from the listing; an absolute link is
    // kept as found.
    article.URL = target.isRelative() ? QUrl(articleUrl).resolved(target).toString() : link;
    return article;
}
