/*
 * Checks how markup strings become HTML, plain text and label sizes. The table-driven tests pass
 * markup through the static RichText functions and compare whole strings, so a change in escaping,
 * nesting or line breaks shows up as an exact difference. The label tests build a real Label,
 * change its text or limits and read back its geometry. No state is shared between the tests.
 */
#include "engine/widgets/Label.h"
#include "engine/widgets/RichText.h"

#include <gtest/gtest.h>

TEST(RichTextTest, TagsToHtml)
{
    struct Row {
        const char* name;
        const char* markup;
        const char* html;
    };
    // Percent sizes count from the base of 14 passed below: 150% gives 21, and 120% gives 16.8,
    // rounded to 17. In the crossed case </b> first closes the inner <i>, then opens it again for
    // the 3. A block already ends its line, so the one \n after </align> adds no <br>, while two
    // add one.
    const Row rows[] = {
        {"plain text is escaped", "a < b & c > d", "a &lt; b &amp; c &gt; d"},
        {"bold and italic", "<b>B</b> <i>I</i>", "<b>B</b> <i>I</i>"},
        {"hex colour", "<color=#ff0000>red</color>", "<span style=\"color:#ff0000\">red</span>"},
        {"short hex colour", "<color=#0f0>g</color>", "<span style=\"color:#00ff00\">g</span>"},
        {"hex colour with alpha", "<color=#FF000080>r</color>", "<span style=\"color:rgba(255,0,0,128)\">r</span>"},
        {"named colour", "<color=red>r</color>", "<span style=\"color:#ff0000\">r</span>"},
        {"quoted colour", "<color=\"#112233\">x</color>", "<span style=\"color:#112233\">x</span>"},
        {"size in percent of the base", "<size=150%>big</size>", "<span style=\"font-size:21px\">big</span>"},
        {"size in pixels", "<size=20>x</size>", "<span style=\"font-size:20px\">x</span>"},
        {"br tag and line breaks", "a<br>b\nc\r\nd", "a<br>b<br>c<br>d"},
        {"unknown tag is shown as written", "<u>x</u>", "&lt;u&gt;x&lt;/u&gt;"},
        {"bad colour is shown as written", "<color=nocolour>x</color>", "&lt;color=nocolour&gt;x"},
        {"bad size is shown as written", "<size=abc>x", "&lt;size=abc&gt;x"},
        {"closing tag without opening is dropped", "x</b>y", "xy"},
        {"open tags close at the end", "<b><i>x", "<b><i>x</i></b>"},
        {"crossed tags stay well formed", "<b>1<i>2</b>3</i>", "<b>1<i>2</i></b><i>3</i>"},
        {"lone angle brackets", "1 < 2 <b>x", "1 &lt; 2 <b>x</b>"},
        {"unclosed angle bracket", "a <b", "a &lt;b"},
        {"empty text", "", ""},
        {"tags are case-insensitive", "<B>x</B>", "<b>x</b>"},
        {"centred block", "<align=center>T</align>\nx", "<div align=\"center\">T</div>x"},
        {"centred heading over two lines of text",
         "<align=center><size=120%>Did you?</size></align>\n\nDuring",
         "<div align=\"center\"><span style=\"font-size:17px\">Did you?</span></div><br>During"},
        {"right and justified blocks", "<align=right>r</align><align=justified>j</align>",
         "<div align=\"right\">r</div><div align=\"justify\">j</div>"},
        {"unclosed block closes at the end", "<align=left>x", "<div align=\"left\">x</div>"},
        {"bad alignment is shown as written", "<align=middle>x</align>", "&lt;align=middle&gt;x"},
    };
    // The row's name is printed on a failure, as many rows share this one check.
    for (const Row& row : rows) EXPECT_EQ(RichText::ToHtml(row.markup, 14), QString(row.html)) << row.name;
}

// Caption and value columns: each indented line is a row whose value starts at N% of the width.
TEST(RichTextTest, IndentedLinesBecomeColumns)
{
    // Neighbouring indented lines share one table, and the \n between them becomes a row boundary
    // instead of a <br>.
    EXPECT_EQ(RichText::ToHtml("A:<indent=70%><b>1</b></indent>\nB:<indent=70%><b>2</b></indent>", 14),
              QString("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">"
                      "<tr><td width=\"70%\">A:</td><td><b>1</b></td></tr>"
                      "<tr><td width=\"70%\">B:</td><td><b>2</b></td></tr></table>"));
    // The title is no column line, so it stays outside the table and keeps its <br>. The \n after
    // the last row adds nothing.
    EXPECT_EQ(RichText::ToHtml("Title\nA:<indent=50%>x</indent>\n", 14),
              QString("Title<br><table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">"
                      "<tr><td width=\"50%\">A:</td><td>x</td></tr></table>"));
    EXPECT_EQ(RichText::ToHtml("<indent=150%>x", 14), QString("&lt;indent=150%&gt;x")) << "past the width: text";
    // Plain text has no columns, so the indent turns into one space between caption and value.
    EXPECT_EQ(RichText::ToPlain("A:<indent=70%><b>1</b></indent>"), QString("A: 1"));
}

TEST(RichTextTest, PlainTextDropsOnlyKnownTags)
{
    EXPECT_EQ(RichText::ToPlain("<b>Hi</b> <color=red>you</color><br><u>!</u>"), QString("Hi you\n<u>!</u>"));
    // Unlike in the HTML, both line breaks after the block stay, since plain text has no div to
    // end the line.
    EXPECT_EQ(RichText::ToPlain("<align=center>Title</align>\n\nText"), QString("Title\n\nText"));
}

TEST(RichTextTest, LabelTruncatesWithAnEllipsis)
{
    Label label("<b>A rather long caption</b> that cannot fit");
    label.SetTruncate(true);
    label.resize(80, 20);
    EXPECT_TRUE(label.IsTruncated());
    label.resize(2000, 20);
    EXPECT_FALSE(label.IsTruncated());
    label.SetText({});
    label.resize(0, 0);
    EXPECT_FALSE(label.IsTruncated());  // empty and zero-sized: nothing to cut, no crash
}

TEST(RichTextTest, AutoSizedLabelFollowsItsText)
{
    Label label("short");
    label.SetAutoSize(true);
    // Measured after auto-sizing is on, so that both widths come from the text and not from a
    // default geometry.
    const int narrow = label.width();
    label.SetText("a much longer text than before");
    EXPECT_GT(label.width(), narrow);
    label.SetAutoSize(true, 60);  // wraps at 60 px, so it grows in height instead
    EXPECT_LE(label.width(), 60);
    // Taller than one line of the font, which shows that the text wrapped and was not just cut at
    // 60 px.
    EXPECT_GT(label.height(), QFontMetrics(label.font()).height());
}

TEST(LabelLines, ALineHeightSetsTheLeastHeightOfEachLine)
{
    Label label("first<br>second");
    label.SetFontPixelSize(12);
    // Taken before any line height is set, as the value that 0 must bring back at the end.
    const int natural = label.sizeHint().height();
    label.SetLineHeight(40);
    EXPECT_GE(label.sizeHint().height(), 80) << "two lines of at least 40";
    EXPECT_GT(label.sizeHint().height(), natural);
    label.SetLineHeight(0);
    EXPECT_EQ(label.sizeHint().height(), natural) << "0: the font's own";
}

TEST(RichTextTest, LiteralTextShowsItsTagsAsWritten)
{
    struct Case {
        const char* name;
        QString text;
    };
    // The third text holds the closing tag of the literal itself: it must not end the literal
    // early, or the <b> after it would count as markup.
    const Case cases[] = {
        {"a tag of ours", "<b>x</b>"},
        {"an ampersand and a break tag", "a & b<br>c"},
        {"the closing tag of the literal itself", "x</noparse><b>y</b>"},
        {"its opening tag", "<noparse>z"},
        {"nothing special", "plain"},
    };
    for (const Case& c : cases) {
        // Real bold tags surround the literal, so the checks also show that markup outside it
        // still works.
        const QString markup = "Comment:  <b>" + RichText::Literal(c.text) + "</b>";
        // The outer <b> is dropped, but tags inside the literal come back character for character:
        // <br> stays <br> and does not become a line break.
        EXPECT_EQ(RichText::ToPlain(markup), "Comment:  " + c.text) << c.name;
        EXPECT_TRUE(RichText::ToHtml(markup, 14).startsWith("Comment:  <b>")) << c.name;
    }
    EXPECT_EQ(RichText::ToHtml(RichText::Literal("<b>x</b>"), 14), "&lt;b&gt;x&lt;/b&gt;");
    EXPECT_EQ(RichText::Literal(QString()), QString());
}
