// One unwrapped line of plain text draws through its line layout rather than a document: the
// pixels, the ellipsis where the line is cut and what IsTruncated says must stay those of the
// document, which a label with a colour tag (same colour) still draws through.
#include "engine/widgets/Label.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {
QImage Drawn(Label& label)
{
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    label.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The same label twice: `text` as it is, and wrapped in a tag that keeps its colour.
struct Pair {
    Label plain, tagged;
    Pair(const QString& text, int px, bool bold, Qt::Alignment alignment, QSize size, bool truncate)
        : plain(text), tagged(QStringLiteral("<color=#203040>") + text + QStringLiteral("</color>"))
    {
        for (Label* l : {&plain, &tagged}) {
            QFont f = l->font();
            f.setPixelSize(px);
            f.setBold(bold);
            l->setFont(f);
            l->SetColor(QColor(0x20, 0x30, 0x40));
            l->SetAlignment(alignment);
            l->SetTruncate(truncate);
            l->resize(size);
        }
    }
};
}

TEST(LabelLine, DrawsAsItsDocument)
{
    const QStringList texts{"name 12", "Maximiliana Alexandrina Featherstonehaugh-Cholmondeley", " leading and trailing ",
                            "Ünïcode façade — ok", "Awaiting Registration"};
    const Qt::Alignment alignments[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignTop,
                                        Qt::AlignRight | Qt::AlignBottom};
    for (const QString& text : texts)
        for (int px : {11, 14, 20})
            for (bool bold : {false, true})
                for (Qt::Alignment alignment : alignments)
                    for (int width : {40, 120, 400})
                        for (bool truncate : {false, true}) {
                            Pair pair(text, px, bold, alignment, QSize(width, 32), truncate);
                            const std::string what = text.toStdString() + " aligned " + std::to_string(int(alignment)) + "," + " at " + std::to_string(px) +
                                                     (bold ? " bold" : "") + ", " + std::to_string(width) +
                                                     (truncate ? " px, cut" : " px");
                            EXPECT_EQ(pair.plain.IsTruncated(), pair.tagged.IsTruncated()) << what;
                            EXPECT_TRUE(Drawn(pair.plain) == Drawn(pair.tagged)) << what;
                        }
}

TEST(LabelLine, FollowsTextWidthAndLook)
{
    Pair pair("short", 14, false, Qt::AlignLeft | Qt::AlignVCenter, QSize(60, 24), true);
    EXPECT_FALSE(pair.plain.IsTruncated());
    const QImage before = Drawn(pair.plain);
    // A longer text, then a narrower width, then another alignment: each redraws from scratch.
    pair.plain.SetText("a much longer member name");
    pair.tagged.SetText("<color=#203040>a much longer member name</color>");
    EXPECT_TRUE(pair.plain.IsTruncated());
    EXPECT_NE(Drawn(pair.plain), before);
    EXPECT_TRUE(Drawn(pair.plain) == Drawn(pair.tagged));
    for (Label* l : {&pair.plain, &pair.tagged}) l->resize(400, 24);
    EXPECT_FALSE(pair.plain.IsTruncated());
    EXPECT_TRUE(Drawn(pair.plain) == Drawn(pair.tagged));
    for (Label* l : {&pair.plain, &pair.tagged}) l->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_TRUE(Drawn(pair.plain) == Drawn(pair.tagged));
    // Markup again: the document takes over (bold, so no longer the tagged label's pixels).
    pair.plain.SetText("<b>bold</b>");
    EXPECT_FALSE(Drawn(pair.plain) == Drawn(pair.tagged));
}

namespace {
// Counts the layout requests its widget receives.
class LayoutRequests : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::LayoutRequest) ++count;
        return false;
    }
};
}

TEST(LabelLine, ANewTextInAFixedWidthCellAsksNoRelayout)
{
    QWidget row;
    auto* box = new QHBoxLayout(&row);
    auto* fixed = new Label("Alex Kowalski");
    auto* free = new Label("Awaiting Registration");
    fixed->SetTruncate(true);
    fixed->setFixedWidth(90);
    box->addWidget(fixed);
    box->addWidget(free);
    row.show();
    QApplication::processEvents();
    LayoutRequests requests;
    row.installEventFilter(&requests);
    fixed->SetText("Maximiliana Featherstonehaugh");
    QApplication::processEvents();
    EXPECT_EQ(requests.count, 0);
    EXPECT_TRUE(fixed->IsTruncated());
    // A cell that takes its text's width, or a new font, lays the row out again.
    free->SetText("Active");
    QApplication::processEvents();
    EXPECT_EQ(requests.count, 1);
    fixed->SetFontPixelSize(fixed->FontPixelSize() + 6);
    QApplication::processEvents();
    EXPECT_EQ(requests.count, 2);
}
