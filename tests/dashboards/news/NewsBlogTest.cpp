// Reading a news article out of a blog listing page.
#include "dashboards/news/NewsBlog.h"

#include <gtest/gtest.h>

namespace {
// The address handed to each ParseBlog call. A root-relative link such as /posts/a-b is joined to
// its host, and it is itself the URL expected back when an entry holds no link.
const QString kListing = QStringLiteral("https://news.example.net/posts");

// The div is left open on purpose of the markup under test: an entry ends where the next one
// begins or where the page ends, not at a closing tag of its own.
QString Entry(const QString& inner) { return QStringLiteral("<div role=\"listitem\" class=\"w-dyn-item\">") + inner; }

TEST(NewsBlogTest, TheFirstEntryGivesTitleLinkPictureAndTeaser)
{
    // The first entry carries what real markup adds: the picture's address stands between &quot;
    // references inside a style attribute, the title has line breaks and blanks around it, and
    // both classes sit beside a second class name. In the title &#8211; is the en dash and &#x20;
    // a blank, so the text ends in "part 2".
    const QString page =
        "<html><body>" +
        Entry("<a href=\"/posts/a-b\"><div style=\"background-image:url(&quot;https://cdn.example.net/a.jpg&quot;)\"></div>"
              "<div class=\"blog-title small\">\n  Focus &amp; flow &#8211; part&#x20;2\n</div>"
              "<p class=\"features-paragraph is-small\">Why attention\ntraining works.</p></a>") +
        Entry("<a href=\"/posts/older\"><div class=\"blog-title\">Older</div></a>") + "</body></html>";
    const NewsArticleInfo a = NewsBlog::ParseBlog(kListing, page, true);
    EXPECT_EQ(a.Title, QString::fromUtf8("Focus & flow \u2013 part 2")) << "the small title, named and numeric references";
    EXPECT_EQ(a.URL, "https://news.example.net/posts/a-b") << "relative to the listing's host";
    EXPECT_EQ(a.MediaURL, "https://cdn.example.net/a.jpg");
    EXPECT_EQ(a.Description, "Why attention\ntraining works.");
    EXPECT_EQ(a.VisitText, "Read more");
    EXPECT_EQ(NewsBlog::ParseBlog(kListing, page, false).Description, NewsBlog::DefaultDescription)
        << "the home's cards keep the default teaser";
}

// A page with one entry reads to its end; without any, or with pieces missing, the defaults
// stay; nothing a page holds makes the parse fail.
TEST(NewsBlogTest, MissingPiecesKeepTheDefaults)
{
    struct Case {
        const char* name;
        QString page;
        QString title, url, media;
    };
    // An absolute link to another host is kept as it is. The blank and unclosed title cases have
    // no link either, so their URL stays the listing's.
    const Case cases[] = {
        {"no entry", "<div class=\"blog-title\">Not in an entry</div>", NewsBlog::DefaultTitle, kListing, ""},
        {"one entry", Entry("<a href=\"https://elsewhere.example.org/x\"><div class=\"blog-title\">Only</div>"),
         "Only", "https://elsewhere.example.org/x", ""},
        {"blank title", Entry("<div class=\"blog-title\">   </div>"), NewsBlog::DefaultTitle, kListing, ""},
        {"unclosed title", Entry("<div class=\"blog-title\">Cut off"), NewsBlog::DefaultTitle, kListing, ""},
        {"empty page", "", NewsBlog::DefaultTitle, kListing, ""},
    };
    for (const Case& c : cases) {
        const NewsArticleInfo a = NewsBlog::ParseBlog(kListing, c.page, true);
        EXPECT_EQ(a.Title, c.title) << c.name;
        EXPECT_EQ(a.URL, c.url) << c.name;
        EXPECT_EQ(a.MediaURL, c.media) << c.name;
        // The teaser is asked for, but no case has a features-paragraph, so the default is
        // expected throughout.
        EXPECT_EQ(a.Description, NewsBlog::DefaultDescription) << c.name;
    }
}

TEST(NewsBlogTest, ReferencesDecodeOnlyWhenTheyAreCharacters)
{
    // Decimal 233 and hexadecimal E9 are the same code point, so both give é.
    EXPECT_EQ(NewsBlog::DecodeEntities("a &lt;b&gt; &#233;&#xE9; &rsquo;"), QString::fromUtf8("a <b> \u00e9\u00e9 \u2019"));
    // Text that names no character stays as written: an unknown name, zero, the surrogate D800,
    // and 99999999, which is above the last code point 10FFFF. A blank after the ampersand also
    // keeps "& amp;" from being a reference.
    EXPECT_EQ(NewsBlog::DecodeEntities("&nosuch; &#0; &#xD800; &#99999999; & amp;"), "&nosuch; &#0; &#xD800; &#99999999; & amp;");
}

TEST(NewsBlogTest, TheBlogTypeIsFoundInAnyLetterCase)
{
    NewsArticleInfo a;
    a.Type = "Vexora Blog listing";
    EXPECT_TRUE(NewsBlog::IsBlog(a));
    a.Type = "news";
    EXPECT_FALSE(NewsBlog::IsBlog(a));
}
}
