// A windowed List: only the rows in the scroll view's sight (and a few beyond) exist, each where
// its item would sit, showing that item; scrolling reuses them, and a fill shows its items anew.
#include "ui/builder/Builder.h"

#include "tests/ui/UiFixture.h"

#include <QApplication>
#include <QScrollBar>

namespace {
struct NameRow {
    QPointer<Label> name;
};

// Everything one test needs to drive its list. The scroll pointer stays null when the list is
// built without a scroll view.
struct Board {
    ListRows<NameRow> rows;
    QPointer<ScrollView> scroll;
    int shows = 0;  // show calls of the fills so far
};

// A row is 24 pixels high with a gap of 4, so each item takes a stride of 28 and item i starts at
// i * 28 within the list. The expected places and scroll positions below are worked out from this.
class ListWindowTest : public UiFixture {
protected:
    // A board of `viewport` pixels' sight over a windowed list, shown in a window of its own.
    QWidget* Build(Board& board, int viewport, bool inScroll = true)
    {
        using namespace Builder;
        window = std::make_unique<QWidget>();
        QWidget* host = window.get();
        // Windowing relies on knowing where an item sits before its row exists, so the rows here
        // get a fixed height.
        auto list = List<NameRow>(board.rows, [](NameRow& row) {
                        return Row{Text({}, TextStyles::Body()).Bind(row.name), Spacer()}.FixedHeight(RowHeight);
                    })
                        .Spacing(Spacing)
                        .Windowed();
        // The heading puts the list's top below the top of the scrolled content, so a list that
        // took the scroll value for its own offset would be wrong by the heading's height.
        if (inScroll) Scroll{Text("Heading", TextStyles::Heading()), list, Spacer()}.Bind(board.scroll).Fill(host);
        else Column{list}.Fill(host);
        host->setGeometry(0, 0, 400, viewport);
        host->show();
        Settle();
        return host;
    }
    void FillNames(Board& board, int count, const QString& prefix = QStringLiteral("name "))
    {
        // This vector ends with the function, yet later scrolling shows further items from it, so
        // the list has to hold the items itself after Fill.
        std::vector<QString> names;
        for (int i = 0; i < count; ++i) names.push_back(prefix + QString::number(i));
        // The callback runs again when scrolling brings new items into sight, after this function
        // has returned. It therefore captures a copy of a pointer to the board's counter, not a
        // reference to a local variable.
        int* shows = &board.shows;
        board.rows.Fill(names, [shows](NameRow& row, const QString& name) {
            ++*shows;
            row.name->SetText(name);
        });
        Settle();
    }
    static void Settle() { QApplication::processEvents(); }  // the layout pass of the next frame
    void ScrollTo(Board& board, int value)
    {
        board.scroll->verticalScrollBar()->setValue(value);
        Settle();
    }
    // Every item whose place meets the sight has its row there, showing its own text.
    static void ExpectSightCovered(const Board& board, const QString& prefix = QStringLiteral("name "))
    {
        QWidget* viewport = board.scroll->viewport();
        QWidget* container = board.rows.Container();
        // Gives how many pixels of the list lie above the sight. Scrolled down, the container's
        // top maps to a negative y, hence the minus sign. While the heading is in sight the result
        // is negative.
        const int top = -container->mapTo(viewport, QPoint(0, 0)).y();
        const int stride = RowHeight + Spacing;
        // With top 14000 and a sight of 300 pixels, first is 14000 / 28 = 500 and last is 14300 /
        // 28 = 510. The limits keep the heading's negative top and a short list within real items.
        const int first = std::max(0, top / stride), last = std::min(board.rows.Count() - 1, (top + viewport->height()) / stride);
        // Without this an empty range would skip the loop and pass unnoticed. A fatal failure in
        // this helper leaves the helper, not the calling test.
        ASSERT_LE(first, last);
        for (int i = first; i <= last; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(board.rows.At(i));
            EXPECT_EQ(board.rows.At(i)->name->Text(), prefix + QString::number(i));
            EXPECT_FALSE(board.rows.RowWidget(i)->isHidden());
            EXPECT_EQ(board.rows.RowWidget(i)->geometry(), QRect(0, i * stride, container->width(), RowHeight));
        }
    }
    void TearDown() override
    {
        // The window goes first, so its widgets are destroyed before the base fixture is taken
        // down.
        window.reset();
        UiFixture::TearDown();
    }
    std::unique_ptr<QWidget> window;
    static constexpr int RowHeight = 24;
    static constexpr int Spacing = 4;
};
}

TEST_F(ListWindowTest, ALongListMakesOnlyTheRowsInSight)
{
    Board board;
    Build(board, 300);
    FillNames(board, 1000);
    EXPECT_EQ(board.rows.Count(), 1000);
    // The gaps lie between rows, one fewer than the rows: 24000 + 3996 = 27996 pixels. The
    // container keeps this full height, which gives the scroll bar its range although few rows
    // exist.
    EXPECT_EQ(board.rows.Container()->height(), 1000 * RowHeight + 999 * Spacing) << "room for every row";
    EXPECT_LT(board.rows.Made(), 30) << "about 300 / 28 rows in sight, and a margin";
    EXPECT_LT(board.shows, 30);
    ExpectSightCovered(board);
    EXPECT_EQ(board.rows.At(999), nullptr) << "an item out of sight has no row";
}

TEST_F(ListWindowTest, ScrollingReusesTheRowsAndShowsOnlyTheItemsThatComeIntoSight)
{
    Board board;
    Build(board, 300);
    FillNames(board, 1000);
    const int made = board.rows.Made();

    // A jump of 14000 pixels leaves no earlier item in sight, so every row has to move and take a
    // new item.
    ScrollTo(board, 500 * (RowHeight + Spacing));
    ExpectSightCovered(board);
    EXPECT_EQ(board.rows.Made(), made) << "the same rows, moved";
    EXPECT_EQ(board.rows.At(0), nullptr);

    const int shows = board.shows;
    // One stride further, one item enters and one leaves. The other rows keep their items and must
    // not be shown again, or each scroll would cost a full refill.
    ScrollTo(board, 501 * (RowHeight + Spacing));
    ExpectSightCovered(board);
    EXPECT_EQ(board.shows - shows, 1) << "a scroll by one row shows one item anew";

    ScrollTo(board, board.scroll->verticalScrollBar()->maximum());
    ExpectSightCovered(board);
    ASSERT_TRUE(board.rows.At(999));
    EXPECT_EQ(board.rows.At(999)->name->Text(), "name 999");
}

TEST_F(ListWindowTest, AFillShowsItsItemsAnewAndAShorterOneHidesTheRest)
{
    Board board;
    Build(board, 300);
    FillNames(board, 1000);
    ScrollTo(board, 200 * (RowHeight + Spacing));
    // The same indexes stay in sight, but their texts have changed, so rows cannot be skipped
    // because their index is the same.
    FillNames(board, 1000, QStringLiteral("again "));
    ExpectSightCovered(board, QStringLiteral("again "));

    // The list shrinks to 3 * 24 + 2 * 4 = 80 pixels while scrolled to 5600, so the view has to
    // come back to the top and show items 0 to 2.
    FillNames(board, 3);
    EXPECT_EQ(board.rows.Count(), 3);
    EXPECT_EQ(board.rows.Container()->height(), 3 * RowHeight + 2 * Spacing);
    ExpectSightCovered(board);
    int shown = 0;
    // Looks at direct children only, since each row holds a label of its own that would be counted
    // too.
    for (QWidget* row : board.rows.Container()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        shown += row->isHidden() ? 0 : 1;
    EXPECT_EQ(shown, 3);

    FillNames(board, 0);
    EXPECT_EQ(board.rows.Count(), 0);
    // With no items there is no gap to count either, so the height is 0 and never negative.
    EXPECT_EQ(board.rows.Container()->height(), 0);
    EXPECT_EQ(board.rows.At(0), nullptr);
}

TEST_F(ListWindowTest, AGrowingSightGetsMoreRows)
{
    Board board;
    QWidget* host = Build(board, 150);
    FillNames(board, 1000);
    const int made = board.rows.Made();
    // Growing from 150 to 700 pixels raises the rows in sight from about 5 to 25. No scroll or
    // fill happens here, so the list has to react to the resize itself.
    host->resize(400, 700);
    Settle();
    EXPECT_GT(board.rows.Made(), made);
    ExpectSightCovered(board);
}

TEST_F(ListWindowTest, ARowDestroyedUnderTheListIsMadeAgainWhenTheViewMoves)
{
    Board board;
    Build(board, 300);
    FillNames(board, 100);
    // At reports the loss at once, before any scroll or fill.
    delete board.rows.RowWidget(2);  // the screen cleared a row under the list
    EXPECT_EQ(board.rows.At(2), nullptr);
    // One pixel is enough to make the list check its rows again, and item 2 is still in sight, so
    // its row has to be rebuilt with its text.
    ScrollTo(board, 1);
    ExpectSightCovered(board);
}

TEST_F(ListWindowTest, WithoutAScrollViewEveryRowIsInSightAndFillCountWorks)
{
    Board board;
    // Without a scroll view there is no sight to limit the rows, so each of the 12 is made, though
    // together they need 12 * 24 + 11 * 4 = 332 pixels, more than the 300 asked for.
    Build(board, 300, false);
    board.rows.FillCount(12, [](NameRow& row, int i) { row.name->SetText("row " + QString::number(i)); });
    Settle();
    EXPECT_EQ(board.rows.Made(), 12);
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(board.rows.At(i));
        EXPECT_EQ(board.rows.At(i)->name->Text(), "row " + QString::number(i));
        // Rows keep the same places as in a scrolled list: 0, 28, 56 and so on, up to 308 for the
        // last.
        EXPECT_EQ(board.rows.RowWidget(i)->y(), i * (RowHeight + Spacing));
    }
}
