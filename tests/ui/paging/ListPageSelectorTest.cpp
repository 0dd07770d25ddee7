/*
 * Checks a page bar: which numbers and ellipses it lists for a total and a current page, and how
 * its buttons, chevrons and ellipsis choosers change the page. Most tests set TotalPages first and
 * then call SetPage, which clamps the page, redraws the buttons and raises OnPageChange. Pressing
 * an ellipsis opens a grid of page buttons, or a popup if one is assigned. Page buttons are found
 * by their label text, so they are looked up after the bar has been drawn.
 */
#include "ui/paging/ListPageSelector.h"

#include "tests/ui/UiFixture.h"
#include "ui/popups/PopupPageNavigation.h"
#include "ui/popups/PopupPageNavigationView.h"

#include <QHBoxLayout>

namespace {
class ListPageSelectorTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        overlay = new QWidget(screen);
        overlay->setGeometry(screen->rect());
        auto* bar = new QWidget(overlay);
        bar->setGeometry(100, 600, 600, 40);
        selector = Engine::AddComponent<ListPageSelector>(bar);
        selector->BuildDefault(overlay);
        screen->show();
        Step();
        // Added after the first Step, so changes starts from zero whatever was raised while
        // starting up.
        selector->OnPageChange.AddListener([this] { ++changes; });
    }
    // Sets both fields directly and asks for the entries without going through SetPage.
    // GetPagination also refills the two ellipsis lists, which the list test reads after calling
    // this.
    QString Bar(int total, int current)
    {
        selector->TotalPages = total;
        selector->CurrentPage = current;
        return selector->GetPagination().join(' ');
    }
    QStringList Shown() const
    {
        QStringList texts;
        for (QWidget* page : selector->PageButtons()) texts << page->findChild<Label*>()->Text();
        return texts;
    }
    // Returns the first button with this text, so with two ellipses it is the earlier one, and
    // null if none matches. Callers use the result without a check, so the text must be on the
    // bar.
    Button* PageButton(const QString& text) const
    {
        for (QWidget* page : selector->PageButtons())
            if (page->findChild<Label*>()->Text() == text) return qobject_cast<Button*>(page);
        return nullptr;
    }
    QWidget* overlay = nullptr;
    ListPageSelector* selector = nullptr;
    int changes = 0;
};

TEST_F(ListPageSelectorTest, PaginationForEveryCountUpToTwelve)
{
    struct Row {
        int total, current;
        const char* bar;
    };
    // Up to seven pages are all listed. From eight on there are seven entries: the first five
    // pages and the last one for page 4 or lower, the first page and the last five for total - 3
    // or higher, otherwise both ends and the page with its two neighbours. With 10 pages, 6 still
    // has the middle form and 7 = 10 - 3 takes the end form.
    const std::vector<Row> rows = {
        {0, 1, "1"},
        {1, 1, "1"},
        {2, 1, "1 2"},
        {3, 2, "1 2 3"},
        {4, 4, "1 2 3 4"},
        {5, 3, "1 2 3 4 5"},
        {6, 6, "1 2 3 4 5 6"},
        {7, 4, "1 2 3 4 5 6 7"},
        {8, 1, "1 2 3 4 5 ... 8"},
        {8, 5, "1 ... 4 5 6 7 8"},
        {9, 5, "1 ... 4 5 6 ... 9"},
        {10, 1, "1 2 3 4 5 ... 10"},
        {10, 5, "1 ... 4 5 6 ... 10"},
        {10, 6, "1 ... 5 6 7 ... 10"},
        {10, 7, "1 ... 6 7 8 9 10"},
        {10, 10, "1 ... 6 7 8 9 10"},
        {11, 4, "1 2 3 4 5 ... 11"},
        {12, 9, "1 ... 8 9 10 11 12"},
        {12, 12, "1 ... 8 9 10 11 12"},
    };
    for (const Row& r : rows) EXPECT_EQ(Bar(r.total, r.current), r.bar) << r.total << " pages at " << r.current;
}

TEST_F(ListPageSelectorTest, EllipsisListsHoldTheHiddenPages)
{
    Bar(10, 10);
    EXPECT_EQ(selector->ellipsisPrevious, (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(selector->ellipsisNext.empty());
    // The bar reads 1 ... 4 5 6 ... 9, so the gaps are 2 to 3 and 7 to 8.
    Bar(9, 5);
    EXPECT_EQ(selector->ellipsisPrevious, (std::vector<int>{2, 3}));
    EXPECT_EQ(selector->ellipsisNext, (std::vector<int>{7, 8}));
    Bar(10, 1);
    EXPECT_TRUE(selector->ellipsisPrevious.empty()) << "cleared first";
    EXPECT_EQ(selector->ellipsisNext, (std::vector<int>{6, 7, 8, 9}));
}

TEST_F(ListPageSelectorTest, SetPageClampsRedrawsAndAlwaysRaises)
{
    selector->TotalPages = 10;
    selector->SetPage(0);
    EXPECT_EQ(selector->CurrentPage, 1);
    selector->SetPage(15);
    EXPECT_EQ(selector->CurrentPage, 10);
    selector->SetPage(10);
    EXPECT_EQ(changes, 3) << "also when the page did not change";
    EXPECT_EQ(Shown(), (QStringList{"1", "...", "6", "7", "8", "9", "10"}));
    PageButton("7")->Press();
    EXPECT_EQ(selector->CurrentPage, 7);
    // CreatePages() clamps as well: page 7 lies beyond the new total of 3, so it becomes 3.
    selector->TotalPages = 3;
    selector->CreatePages();
    EXPECT_EQ(selector->CurrentPage, 3);
    EXPECT_EQ(Shown(), (QStringList{"1", "2", "3"})) << "the unused buttons are hidden";
}

// Mended: with no pages the clamp used to leave page 0.
TEST_F(ListPageSelectorTest, NoPagesKeepsPageOne)
{
    // The lower bound wins: with a total of 0 the page still ends at 1, and one button remains.
    selector->TotalPages = 0;
    selector->SetPage(3);
    EXPECT_EQ(selector->CurrentPage, 1);
    EXPECT_EQ(Shown(), QStringList{"1"});
}

TEST_F(ListPageSelectorTest, ChevronsAtTheEnds)
{
    auto chevronColor = [](Button* b) { return b->findChild<Image*>()->Color(); };
    selector->TotalPages = 5;
    selector->SetPage(1);
    EXPECT_FALSE(selector->PagePrevious->Interactable());
    EXPECT_EQ(chevronColor(selector->PagePrevious), selector->ChevronColorUnselected);
    EXPECT_TRUE(selector->PageNext->Interactable());
    EXPECT_EQ(chevronColor(selector->PageNext), selector->ChevronColorSelected);
    selector->PageNext->Press();
    EXPECT_EQ(selector->CurrentPage, 2);
    EXPECT_EQ(chevronColor(selector->PagePrevious), selector->ChevronColorSelected);
    // Mended: the next chevron takes the end colour on the last page.
    selector->SetPage(5);
    EXPECT_FALSE(selector->PageNext->Interactable());
    EXPECT_EQ(chevronColor(selector->PageNext), selector->ChevronColorUnselected);
    selector->PagePrevious->Press();
    EXPECT_EQ(selector->CurrentPage, 4);
}

TEST_F(ListPageSelectorTest, CurrentPageStyle)
{
    selector->TotalPages = 4;
    selector->SetPage(2);
    Button* current = PageButton("2");
    Button* other = PageButton("3");
    EXPECT_EQ(current->findChild<Image*>()->Color(), selector->SelectedColor);
    EXPECT_EQ(current->findChild<Label*>()->Color(), selector->TextColorSelected);
    EXPECT_EQ(other->findChild<Image*>()->Color(), selector->UnselectedColor);
    EXPECT_EQ(other->findChild<Label*>()->Color(), selector->TextColorUnselected);
}

TEST_F(ListPageSelectorTest, TheEllipsisGridLaysOutRowsOfFive)
{
    selector->TotalPages = 20;
    selector->SetPage(1);  // 1 2 3 4 5 ... 20: fourteen pages hidden, 6 to 19
    PageButton("...")->Press();
    ASSERT_TRUE(Engine::ActiveSelf(selector->EllipsisPagesPanel));
    EXPECT_TRUE(Engine::ActiveSelf(selector->EllipsisPanelBlocker));
    auto rows = selector->EllipsisRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].size(), 5u);
    EXPECT_EQ(rows[1].size(), 5u);
    EXPECT_EQ(rows[2].size(), 4u);
    // Row 1, place 2 is entry 1 * 5 + 2 = 7 counted from 0, and the grid starts at 6, so 6 + 7 =
    // 13.
    rows[1][2]->Press();  // page 13
    EXPECT_EQ(selector->CurrentPage, 13);
    EXPECT_FALSE(Engine::ActiveSelf(selector->EllipsisPagesPanel)) << "choosing closes the grid";
    EXPECT_FALSE(Engine::ActiveSelf(selector->EllipsisPanelBlocker));

    selector->CreateEllipsisPageChooser({2, 3, 4, 5, 6, 7}, 1);
    // Fetched again after each rebuild, because the pointers in the earlier copy belong to rows
    // that are gone.
    rows = selector->EllipsisRows();
    ASSERT_EQ(rows.size(), 2u) << "the old rows are gone at once";
    EXPECT_EQ(rows[0].size(), 5u);
    EXPECT_EQ(rows[1].size(), 1u);
    // The count must hold after a frame too, not just right after the rebuild.
    Step();
    EXPECT_EQ(selector->EllipsisRows().size(), 2u);
    selector->ToggleEllipsisChooserOff();
    EXPECT_FALSE(Engine::ActiveSelf(selector->EllipsisPagesPanel));

    selector->CreateEllipsisPageChooser({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 1);
    rows = selector->EllipsisRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].size(), 2u) << "12 pages: 5, 5 and 2";
}

TEST_F(ListPageSelectorTest, WithAPageJumpPopupTheEllipsisOpensIt)
{
    auto* popup = PopupPageNavigationView::Create(overlay);
    InputField* input = popup->view._input;
    Button* submit = popup->SubmitButton;
    ASSERT_TRUE(input && submit);
    // With a popup assigned, the ellipsis opens it and the grid stays closed. The popup takes its
    // limit from TotalPages, and submitting 17 sets the page on the selector.
    selector->PopupPageNavigationPopup = popup;
    selector->TotalPages = 30;
    selector->SetPage(1);
    PageButton("...")->Press();
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_FALSE(Engine::ActiveSelf(selector->EllipsisPagesPanel));
    EXPECT_EQ(popup->Maximum(), 30);
    input->SetText("17");
    submit->Press();
    EXPECT_EQ(selector->CurrentPage, 17);
}
}
