// A label's size as the layout asks it: one line of plain text measures exactly as its laid
// out document does (the quick path a long list relies on), and the size follows every change
// of the text or its font.
#include "engine/widgets/Label.h"

#include <QFont>
#include <QTextDocument>
#include <QTextOption>
#include <gtest/gtest.h>

#include <cmath>

namespace {
// What the label's document gives for one unwrapped line.
QSize DocumentSize(const QString& text, const QFont& font)
{
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    doc.setDefaultTextOption(option);
    doc.setHtml(QStringLiteral("<div style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() + QStringLiteral("</div>"));
    doc.setTextWidth(-1);
    const int w = int(std::ceil(doc.idealWidth()));
    const int h = int(std::ceil(doc.size().height()));
    return QSize(std::max(w, 1), std::max(h, QFontMetrics(font).height()));
}
}

TEST(LabelSize, PlainLinesMeasureAsTheirDocument)
{
    const QStringList texts{"",          "name 12",          "KEEP AND SIGN OUT", "0.00",  "\u2014",
                            "a  b",      " leading space",   "trailing space ",   "Ünïcode façade — ok",
                            "Average of your recent sessions"};
    for (int px : {11, 13, 14, 18, 26, 30})
        for (bool bold : {false, true})
            for (const QString& text : texts) {
                Label label(text);
                label.SetFontPixelSize(px);
                label.SetBold(bold);
                EXPECT_EQ(label.sizeHint(), DocumentSize(text, label.font()))
                    << "'" << text.toStdString() << "' at " << px << (bold ? " bold" : "");
            }
}

TEST(LabelSize, TheSizeFollowsTextAndFont)
{
    Label label("ab");
    const QSize shortText = label.sizeHint();
    label.SetText("ab ab ab ab");
    const QSize longText = label.sizeHint();
    EXPECT_GT(longText.width(), shortText.width());
    label.SetFontPixelSize(label.FontPixelSize() * 2);
    EXPECT_GT(label.sizeHint().height(), longText.height());
    const QSize regular = label.sizeHint();
    label.SetBold(true);
    EXPECT_GT(label.sizeHint().width(), regular.width());
    label.SetText("<b>ab ab ab ab</b>");  // tags take the document's way
    EXPECT_EQ(label.sizeHint().height(), regular.height());
}
