// The program queue editor's two sides: the row states by queue length and current program,
// one ticked queue row at a time, adding, removing and moving with the confirmations by mode.
#include "programs/assign/ListReordering.h"
#include "ui/builder/Builder.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/popups/PopupConfirmView.h"

#include "tests/support/QStringPrinter.h"
#include "tests/ui/PopupTestSupport.h"

#include <QApplication>
#include <QKeyEvent>

namespace {
// Numbers start at 1 while rows start at 0, so "p4" begins in Row(3).
std::vector<QueueEntry> Queue(int n)
{
    std::vector<QueueEntry> entries;
    for (int i = 1; i <= n; ++i) entries.push_back({QStringLiteral("p%1").arg(i), QStringLiteral("Program %1").arg(i)});
    return entries;
}

// Holds one editor with its confirmation popup. Tests press the real buttons, answer the popup
// through confirm, and compare either the visible row states or the queue data behind them.
class ListReorderingTest : public PopupFixture {
protected:
    void SetUp() override
    {
        PopupFixture::SetUp();
        host = new QWidget(screen);
        host->resize(900, 600);
        ListReorderingView v;
        Builder::Column{v.Item("AVAILABLE PROGRAMS", "PROGRAM QUEUE")}.Fill(host);
        list = v.Make();
        confirm = PopupConfirmView::Create(Overlay());
        // The tests read the question and answer it through this same popup, so it must be
        // attached before a button that asks is pressed.
        list->PopupConfirm = confirm;
        host->show();
        Step();
        // Two programs share the title "Alpha" on purpose: only the Instance shows which of them
        // was added.
        list->FillLeftSide(std::vector<QueueEntry>{{"a1", "Alpha"}, {"b1", "Beta"}, {"a2", "Alpha"}}, false);
    }
    // The current program is counted from 1 here and 0 means none, while Init counts from 0: 3 is
    // passed on as 2, and 0 as -1.
    void Fill(int n, int current, bool self = false, bool trainer = false)
    {
        list->Init(self, trainer, current - 1);
        // The counters are not reset by a refill, so a test that fills twice compares running
        // totals.
        list->FillRightSide(Queue(n), [this] { ++moves; }, ListReordering::SkipButtonCallback([this](Button*) { ++skips; }));
    }
    // Looks the row up by position each time, so after a move Row(3) stands for whichever entry is
    // now fourth.
    ListReorderingItem& Row(int k) { return *list->view.ContentRightSide.At(k); }
    Toggle* Left(int i) { return list->view.ContentLeftSide->Row(i)->findChild<Toggle*>(); }
    static bool Shown(QWidget* w) { return Engine::ActiveSelf(w); }
    // Packs what a row shows into a short code, in a fixed order: tick box, lock, skip, down, up,
    // empty. A locked row with a working skip button reads "-LS>", a free row in the middle "cv^".
    QString State(int k)
    {
        ListReorderingItem& r = Row(k);
        QString s = r.Checkbox->Interactable() ? "c" : "-";
        if (!r.IsEmptyRow() && Shown(r.Lock)) s += "L";
        // "S>" needs both an enabled button and its arrow; a skip button shown in another state
        // reads "C". Empty rows are checked too, so a skip button on one would show up in the
        // code.
        if (Shown(r.SkipProgramBtn)) s += r.SkipProgramBtn->Interactable() && Shown(r.SkipArrow) ? "S>" : "C";
        if (!r.IsEmptyRow() && Shown(r.OrderDownBtn)) s += "v";
        if (!r.IsEmptyRow() && Shown(r.OrderUpBtn)) s += "^";
        if (r.IsEmptyRow()) s += "e";
        return s;
    }
    QStringList States()
    {
        QStringList states;
        for (int k = 0; k < list->view.ContentRightSide.Count(); ++k) states << State(k);
        return states;
    }
    // Reads the queue data and not the rows, so empty filler rows never count.
    QStringList Ids() const
    {
        QStringList ids;
        for (const QueueEntry& e : list->Entries()) ids << e.Instance;
        return ids;
    }

    QWidget* host = nullptr;
    ListReordering* list = nullptr;
    PopupConfirm* confirm = nullptr;
    int moves = 0, skips = 0;
};

TEST_F(ListReorderingTest, RowStatesFollowTheQueueAndItsCurrentProgram)
{
    struct Case {
        int n, current;
        QStringList states;  // c tickable, L locked, S> skip with arrow, C current (disabled), v down, ^ up, e empty
    };
    const QStringList e3{"ce", "ce", "ce"};
    // Short queues are filled up to eight rows with empty ones, while nine entries get none. With
    // 5 entries and the third current, rows 1 to 3 are locked, the fourth has no up arrow because
    // it would pass a locked row, and the fifth has no down arrow because it is last. With 3 of 3
    // current there is no next program, so the skip button turns into a disabled "C".
    const std::vector<Case> cases{
        {5, 3, QStringList{"-L", "-L", "-LS>", "cv", "c^"} + e3},
        {9, 1, {"-LS>", "cv", "cv^", "cv^", "cv^", "cv^", "cv^", "cv^", "c^"}},
        {3, 3, QStringList{"-L", "-L", "-LC"} + e3 + QStringList{"ce", "ce"}},
        {2, 0, QStringList{"cv", "c^"} + e3 + e3},
    };
    for (const Case& c : cases) {
        // The same list is refilled for each case, so locks and arrows left over from the case
        // before would fail the comparison.
        Fill(c.n, c.current);
        EXPECT_EQ(States(), c.states) << c.n << " entries, current " << c.current;
        for (int k = 0; k < list->view.ContentRightSide.Count(); ++k) EXPECT_EQ(Row(k).ID->Text(), QString::number(k + 1));
        EXPECT_EQ(Row(0).Label->Text(), "Program 1");
    }
    // The skip button runs the callback; a CURRENT one takes no press.
    Fill(5, 3);
    Row(2).SkipProgramBtn->Press();
    EXPECT_EQ(skips, 1);
    Fill(3, 3);
    Row(2).SkipProgramBtn->Press();
    // Still 1 from the press above: the disabled button added nothing.
    EXPECT_EQ(skips, 1);
}

TEST_F(ListReorderingTest, RemovingOrMovingTheCurrentProgramAsksByMode)
{
    struct Mode {
        bool self, trainer;
        QString longText, shortText, atLeastOne;
    };
    // The wording depends on whose queue it is: a trainer's, one's own, or another user's when
    // both flags are false. The long text applies while another program can take over, the short
    // one when the last entry goes.
    const std::vector<Mode> modes{
        {false, true,
         "THIS ACTION WILL TERMINATE THE TRAINER'S CURRENT PROGRAM AND THE PROGRAM WILL BE REPLACED WITH THE NEXT ONE IN "
         "THE LIST.",
         "THIS ACTION WILL TERMINATE THE TRAINER'S CURRENT PROGRAM.",
         "A TRAINER MUST HAVE AT LEAST ONE PROGRAM ASSIGNED TO THEM."},
        {true, false,
         "THIS ACTION WILL TERMINATE YOUR CURRENT PROGRAM AND THE PROGRAM WILL BE REPLACED BY THE NEXT ONE IN THE LIST.",
         "THIS ACTION WILL TERMINATE YOUR CURRENT PROGRAM.", "A USER MUST HAVE AT LEAST ONE PROGRAM ASSIGNED TO THEM."},
        {false, false,
         "THIS ACTION WILL TERMINATE THE USER'S CURRENT PROGRAM AND THE PROGRAM WILL BE REPLACED WITH THE NEXT ONE IN THE "
         "LIST.",
         "THIS ACTION WILL TERMINATE THE USER'S CURRENT PROGRAM.",
         "A USER MUST HAVE AT LEAST ONE PROGRAM ASSIGNED TO THEM."},
    };
    for (const Mode& m : modes) {
        // Long: the rest of the queue follows the removed first entry.
        Fill(2, 0, m.self, m.trainer);
        // With current 0 no row is locked, yet the first entry is still treated as the running
        // program, so removing it asks first.
        Row(0).Checkbox->SetIsOn(true);
        list->view.MoveLeftBtn->Press();
        ASSERT_TRUE(confirm->IsOpen());
        EXPECT_EQ(confirm->view.InfoText->Text(), m.longText);
        EXPECT_EQ(confirm->SubmitButton->Text(), "CONTINUE");
        EXPECT_EQ(Ids(), QStringList({"p1", "p2"}));  // nothing before the answer
        confirm->SubmitFlow();
        EXPECT_EQ(Ids(), QStringList({"p2"}));
        // Short: the only entry goes, which leaves an empty queue.
        Row(0).Checkbox->SetIsOn(true);
        list->view.MoveLeftBtn->Press();
        EXPECT_EQ(confirm->view.InfoText->Text(), m.shortText);
        confirm->SubmitFlow();
        EXPECT_TRUE(list->Entries().empty());
        // An empty queue with nothing ticked.
        list->view.MoveLeftBtn->Press();
        EXPECT_EQ(confirm->view.InfoText->Text(), m.atLeastOne);
        // Answers the popup so that it does not stay open into the next step.
        confirm->SubmitFlow();
        // Moving the first entry down, or the second up, asks with the long text.
        Fill(3, 0, m.self, m.trainer);
        Row(0).OrderDownBtn->Press();
        EXPECT_EQ(confirm->view.InfoText->Text(), m.longText);
        EXPECT_EQ(Ids(), QStringList({"p1", "p2", "p3"}));
        confirm->SubmitFlow();
        // Only the two neighbours swap: p1, p2, p3 becomes p2, p1, p3.
        EXPECT_EQ(Ids(), QStringList({"p2", "p1", "p3"}));
        Row(1).OrderUpBtn->Press();
        EXPECT_TRUE(confirm->IsOpen());
        confirm->CancelFlow(true);
        // Cancelling leaves the order as it was.
        EXPECT_EQ(Ids(), QStringList({"p2", "p1", "p3"}));
    }
}

TEST_F(ListReorderingTest, MovesPastTheLockedEntriesGoAtOnceWithoutTheMoveCallback)
{
    // The second program is current, so p1 and p2 are locked and p3 to p5 can move freely.
    Fill(5, 2);
    Row(3).Checkbox->SetIsOn(true);
    Row(3).OrderDownBtn->Press();
    EXPECT_FALSE(confirm->IsOpen());
    EXPECT_EQ(Ids(), QStringList({"p1", "p2", "p3", "p5", "p4"}));
    EXPECT_FALSE(Row(3).Checkbox->IsOn());  // every queue row goes off
    // Row(3) now holds p5, which changes places with p3 above it.
    Row(3).OrderUpBtn->Press();
    EXPECT_EQ(Ids(), QStringList({"p1", "p2", "p5", "p3", "p4"}));
    EXPECT_EQ(moves, 0);
    // A ticked row past the current one goes at once.
    Row(4).Checkbox->SetIsOn(true);
    list->view.MoveLeftBtn->Press();
    EXPECT_FALSE(confirm->IsOpen());
    EXPECT_EQ(Ids(), QStringList({"p1", "p2", "p5", "p3"}));
    // Removing an entry runs the move callback, unlike the order arrows, which left the count at
    // 0.
    EXPECT_EQ(moves, 1);
}

TEST_F(ListReorderingTest, OneQueueRowIsTickedAtATimeAndNeverWithALeftItem)
{
    Fill(4, 0);
    Row(1).Checkbox->SetIsOn(true);
    Row(2).Checkbox->SetIsOn(true);
    EXPECT_FALSE(Row(1).Checkbox->IsOn());
    Left(1)->SetIsOn(true);
    EXPECT_FALSE(Row(2).Checkbox->IsOn());
    // The left side's index follows the tick, and goes back to -1 once a queue row takes the tick
    // over.
    EXPECT_EQ(list->view.ContentLeftSide->SelectedIndex, 1);
    Row(3).Checkbox->SetIsOn(true);
    EXPECT_FALSE(Left(1)->IsOn());
    EXPECT_EQ(list->view.ContentLeftSide->SelectedIndex, -1);
    // A ticked empty row is unticked and not counted.
    Row(3).Checkbox->SetIsOn(false);
    // Four entries are shown as eight rows, so Row(6) is a filler with no program behind it. The
    // tick on Row(3) was taken off first, so that nothing real is left to remove.
    Row(6).Checkbox->SetIsOn(true);
    list->view.MoveLeftBtn->Press();
    EXPECT_FALSE(Row(6).Checkbox->IsOn());
    EXPECT_EQ(list->Entries().size(), 4u);
}

TEST_F(ListReorderingTest, AddingKeepsEachProgramsInstanceAndMayRepeatIt)
{
    Fill(1, 1);
    // The second "Alpha" of the left side is its own program.
    Left(2)->SetIsOn(true);
    list->view.MoveRightBtn->Press();
    // Adding clears the tick, so the same program has to be ticked again before it can be added
    // twice.
    Left(2)->SetIsOn(true);
    list->view.MoveRightBtn->Press();
    EXPECT_EQ(Ids(), QStringList({"p1", "a2", "a2"}));
    // The titles alone cannot tell the two "Alpha" programs apart; the Instances above can.
    EXPECT_EQ(list->SelectedItems(), QStringList({"Program 1", "Alpha", "Alpha"}));
    EXPECT_EQ(moves, 2);
    EXPECT_FALSE(Left(2)->IsOn());
    // Nothing ticked on the left adds nothing.
    list->view.MoveRightBtn->Press();
    EXPECT_EQ(list->Entries().size(), 3u);

    // Multiple mode: every ticked title, in the order ticked.
    list->FillLeftSide(std::vector<QueueEntry>{{"a1", "Alpha"}, {"b1", "Beta"}, {"a2", "Alpha"}}, true);
    Left(1)->SetIsOn(true);
    Left(0)->SetIsOn(true);
    list->view.MoveRightBtn->Press();
    // Beta was ticked before Alpha, so b1 comes first although a1 stands above it on the left.
    EXPECT_EQ(Ids(), QStringList({"p1", "a2", "a2", "b1", "a1"}));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Left(i)->IsOn()) << i;
}

TEST_F(ListReorderingTest, SpaceTicksAQueueRowReachedByTab)
{
    Fill(3, 0);
    Toggle* box = Row(1).Checkbox;
    EXPECT_TRUE(box->focusPolicy() & Qt::TabFocus);
    for (Button* b : {Row(1).OrderDownBtn.data(), Row(1).OrderUpBtn.data(), list->view.MoveLeftBtn.data()})
        EXPECT_TRUE(b->focusPolicy() & Qt::TabFocus);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    // The event is delivered at once, straight to the box. No key release follows, so the press
    // alone must do the ticking.
    QApplication::sendEvent(box, &space);
    EXPECT_TRUE(box->IsOn());
}

TEST_F(ListReorderingTest, ClearingTheRightSideEmptiesTheQueue)
{
    Fill(4, 2);
    list->ClearRightSide();
    EXPECT_TRUE(list->Entries().empty());
    // The filler rows go as well: four entries had been shown as eight rows, and none remain.
    EXPECT_EQ(list->view.ContentRightSide.Count(), 0);
}
}  // namespace
