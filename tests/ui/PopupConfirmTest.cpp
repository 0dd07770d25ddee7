/*
 * Presses the buttons of the confirm dialog and three small popups and checks what is answered,
 * what closes and who gets usable buttons back. The confirm dialog is a single reused object:
 * ShowPopup overwrites its options and drops the listeners of the previous question, so listeners
 * are added after it. A listener may open the dialog again while the press that raised it is still
 * being handled. A form that asked through the dialog keeps its buttons disabled until the dialog
 * or PostSubmit releases them.
 */
#include "ui/popups/PopupComingSoon.h"
#include "ui/popups/PopupComingSoonView.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/popups/PopupConfirmView.h"
#include "ui/popups/PopupDetails.h"
#include "ui/popups/PopupDetailsView.h"
#include "ui/popups/PopupPageNavigation.h"
#include "ui/popups/PopupPageNavigationView.h"

#include "tests/ui/PopupTestSupport.h"

namespace {
using End = FormPopup::End;

// Holds one dialog on one overlay for the whole test, so reopening acts on the same object, as the
// tests about leftover listeners and parents need.
class PopupConfirmTest : public PopupFixture {
protected:
    void SetUp() override
    {
        PopupFixture::SetUp();
        overlay = Overlay();
        confirm = PopupConfirmView::Create(overlay);
    }
    Button* Submit() const { return confirm->SubmitButton; }
    Button* Cancel() const { return confirm->CancelButton; }
    QWidget* overlay = nullptr;
    PopupConfirm* confirm = nullptr;
};

TEST_F(PopupConfirmTest, ShowSetsTextIconButtonsAndBackdrop)
{
    confirm->ShowPopup("Delete <b>3</b> users?", WarningColor::Red, "DELETE", false, true, nullptr, true);
    EXPECT_TRUE(confirm->IsOpen());
    EXPECT_EQ(confirm->view.InfoText->Text(), "Delete <b>3</b> users?");
    EXPECT_EQ(confirm->view.Icon->Color(), confirm->iconColorRed);
    EXPECT_EQ(Submit()->Text(), "DELETE");
    EXPECT_FALSE(confirm->view.CancelBtn->isHidden());
    EXPECT_FALSE(confirm->view.BackgroundFade->isHidden());

    // Shown again without closing first, so each option must be set anew: the cancel button and
    // backdrop left visible by the first call have to disappear.
    confirm->ShowPopup("Saved.", WarningColor::Hidden, "OK", true, false, nullptr, true);
    EXPECT_TRUE(confirm->view.Icon->isHidden());
    EXPECT_TRUE(confirm->view.CancelBtn->isHidden());
    EXPECT_TRUE(confirm->view.BackgroundFade->isHidden());
    confirm->ShowPopup("Sure?", WarningColor::Yellow);
    EXPECT_EQ(confirm->view.Icon->Color(), confirm->iconColorYellow);
}

TEST_F(PopupConfirmTest, ContinueRaisesListenersAndCloses)
{
    confirm->ShowPopup("Sure?");
    int continued = 0;
    // Added after ShowPopup, since opening a question discards the listeners registered before it.
    confirm->OnContinue.AddListener([&] { ++continued; });
    Submit()->Press();
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(confirm->IsOpen());
    // No other popup is open on the overlay, so closing the dialog hides it too.
    EXPECT_TRUE(overlay->isHidden());
}

TEST_F(PopupConfirmTest, ReopenedFromItsOwnListenerStaysOpenWithButtonsEnabled)
{
    confirm->ShowPopup("Remove the group?");
    int firstAnswers = 0, secondAnswers = 0;
    // The second question opens in the middle of the first press. Its own listener is added during
    // that same raise and must wait for the next press.
    confirm->OnContinue.AddListener([&] {
        ++firstAnswers;
        confirm->ShowPopup("Also remove its members?");
        confirm->OnContinue.AddListener([&] { ++secondAnswers; });
    });
    Submit()->Press();
    // The close that follows the listeners has to notice the reopening, or it would shut the
    // second question at once.
    EXPECT_TRUE(confirm->IsOpen());
    EXPECT_EQ(confirm->view.InfoText->Text(), "Also remove its members?");
    EXPECT_TRUE(Submit()->Interactable());
    EXPECT_TRUE(Cancel()->Interactable());

    Submit()->Press();
    EXPECT_EQ(firstAnswers, 1) << "the first question's listener must not answer the second";
    EXPECT_EQ(secondAnswers, 1);
    EXPECT_FALSE(confirm->IsOpen());
}

TEST_F(PopupConfirmTest, ReopenedWithinTheSameClockTickIsStillTold)
{
    // The clock does not move between the two openings; the opening count does.
    confirm->ShowPopup("First");
    const double opened = confirm->TimeOpen();
    confirm->OnContinue.AddListener([&] { confirm->ShowPopup("Second"); });
    Submit()->Press();
    // Equal times prove the point of the test: comparing opening times could not have detected the
    // second opening.
    EXPECT_EQ(confirm->TimeOpen(), opened);
    EXPECT_TRUE(confirm->IsOpen());
}

TEST_F(PopupConfirmTest, ListenersOfOneQuestionNeverFireForTheNext)
{
    confirm->ShowPopup("One?");
    int one = 0;
    confirm->OnContinue.AddListener([&] { ++one; });
    // Cancelling leaves the continue listener of "One?" unfired, so it would still be there for
    // "Two?" if opening did not remove it.
    Cancel()->Press();
    confirm->ShowPopup("Two?");
    Submit()->Press();
    EXPECT_EQ(one, 0);
}

TEST_F(PopupConfirmTest, NoticeWithoutCancelHandsTheAskingPopupItsButtons)
{
    FormParts form = Form(overlay);
    // A pending end leaves the submission unfinished, so the form's buttons stay disabled until
    // something releases them.
    form.popup->end = End::Pending;
    form.popup->onSubmit = [&] {
        // The first true hides the cancel button, form.popup is the popup that asked, and the
        // final false keeps the overlay on show after closing.
        confirm->ShowPopup("Saved.", WarningColor::Hidden, "OK", true, true, form.popup, false);
    };
    form.popup->ShowPopup();
    form.submit->Press();
    ASSERT_FALSE(form.submit->Interactable());
    Submit()->Press();
    EXPECT_TRUE(form.submit->Interactable());
    EXPECT_FALSE(overlay->isHidden()) << "closing the notice may not hide the overlay";
}

TEST_F(PopupConfirmTest, WithCancelOnlyCancellingHandsButtonsBack)
{
    FormParts form = Form(overlay);
    form.popup->end = End::Pending;
    form.popup->onSubmit = [&] {
        confirm->ShowPopup("Send it?", WarningColor::Yellow, "SEND", false, true, form.popup, false);
    };
    form.popup->ShowPopup();
    form.submit->Press();
    Submit()->Press();
    EXPECT_FALSE(form.submit->Interactable()) << "continuing: the form's own work goes on";

    // Ends the submission that continuing left running. Without it the submit button would stay
    // disabled and could not ask a second time.
    form.popup->PostSubmit();
    form.submit->Press();
    int cancelled = 0;
    // The form's press has just reopened the dialog, so a listener added any earlier would have
    // been dropped.
    confirm->OnCancel.AddListener([&] { ++cancelled; });
    Cancel()->Press();
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(form.submit->Interactable());
}

TEST_F(PopupConfirmTest, AFollowUpNoticeHandsButtonsToItsOwnAskingPopup)
{
    struct Row {
        const char* name;
        bool followUpHasParent;
        bool formButtonsBack;
    };
    const std::vector<Row> rows = {
        {"follow-up notice asked by the form", true, true},
        {"follow-up notice asked by nobody", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FormParts form = Form(overlay);
        form.popup->end = End::Pending;
        form.popup->onSubmit = [&] {
            confirm->ShowPopup("Send it?", WarningColor::Yellow, "SEND", false, true, form.popup, false);
            confirm->OnContinue.AddListener([&] {
                // The follow-up names its own asking popup, and this replaces the form named by
                // the first question.
                confirm->ShowPopup("Sent.", WarningColor::Hidden, "OK", true, true,
                                   row.followUpHasParent ? form.popup : nullptr, false);
            });
        };
        form.popup->ShowPopup();
        form.submit->Press();
        ASSERT_FALSE(form.submit->Interactable());
        Submit()->Press();
        EXPECT_TRUE(confirm->IsOpen()) << "the follow-up stays open";
        // The follow-up has not been answered yet, so the buttons return during the press that
        // opened it, and only if the follow-up names the form.
        EXPECT_EQ(form.submit->Interactable(), row.formButtonsBack);
        // The dialog and overlay are shared by the rows. Both popups are closed and the form is
        // destroyed at once, so the next row does not meet leftovers.
        confirm->HidePopup(true);
        form.popup->HidePopup(true);
        Engine::DestroyImmediate(form.root);
    }
}

TEST_F(PopupConfirmTest, KeepingTheOverlayWhenAskedEvenWithNoOtherPopup)
{
    confirm->ShowPopup("Quit?", WarningColor::Yellow, "YES", false, true, nullptr, false);
    Cancel()->Press();
    EXPECT_FALSE(confirm->IsOpen());
    // Nothing else is open, so by default the overlay would be hidden; the last argument of
    // ShowPopup prevents that.
    EXPECT_FALSE(overlay->isHidden());
}

TEST_F(PopupConfirmTest, ReturnAnswersTheConfirmationNotTheFormBelow)
{
    FormParts form = Form(overlay);  // created after the dialog: a higher sibling index
    form.root->lower();              // ...so put it below, as a screen layout would
    form.popup->end = End::Pending;
    form.popup->ShowPopup();
    confirm->ShowPopup("Sure?");
    int continued = 0;
    confirm->OnContinue.AddListener([&] { ++continued; });
    // Both popups are open when the frame passes, so the key press has to choose between them by
    // their stacking order.
    Step();
    PressReturn();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(form.popup->submits, 0);
}

TEST_F(PopupConfirmTest, LoaderAndTextWhileOpen)
{
    confirm->ShowPopup("Working on it");
    confirm->ShowLoader(true);
    EXPECT_FALSE(confirm->view.Loader->isHidden());
    // The text and the loader can be changed on the open dialog, without another ShowPopup that
    // would discard its listeners.
    confirm->SetText("Almost there");
    EXPECT_EQ(confirm->view.InfoText->Text(), "Almost there");
    confirm->ShowLoader(false);
    EXPECT_TRUE(confirm->view.Loader->isHidden());
}

TEST_F(PopupConfirmTest, EmptyAndUnknownMarkupNeverBreakTheDialog)
{
    confirm->ShowPopup("", WarningColor::Yellow, "");
    // The frames give the dialog time to lay out an empty text and, below, tags it may not know.
    StepFrames(5);
    confirm->ShowPopup("<blink>odd</blink> <size=300%>big</size>");
    StepFrames(5);
    Submit()->Press();
    EXPECT_FALSE(confirm->IsOpen());
}

// These tests create their popups themselves, so no confirm dialog shares the overlay.
class SmallPopupsTest : public PopupFixture {};

TEST_F(SmallPopupsTest, ComingSoonCloses)
{
    auto* popup = PopupComingSoonView::Create(Overlay());
    Button* ok = popup->SubmitButton;
    ASSERT_TRUE(ok);
    popup->ShowPopup();
    ok->Press();
    EXPECT_FALSE(popup->IsOpen());
    // The button is released after closing, so the popup can be used again when it is next opened.
    EXPECT_TRUE(ok->Interactable());
}

TEST_F(SmallPopupsTest, DetailsFillsItsLabelsAndClosesOnSubmit)
{
    auto* popup = PopupDetailsView::Create(Overlay());
    Button* ok = popup->SubmitButton;
    ASSERT_TRUE(ok);
    popup->ShowPopup("Session", "Adaptive", "Ten trials.");
    // Only the third text is checked here; the first two are passed but not compared.
    EXPECT_EQ(popup->view._bodyDescription->Text(), "Ten trials.");
    ok->Press();
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(SmallPopupsTest, PageNavigationTable)
{
    struct Row {
        const char* name;
        QString typed;
        std::optional<int> page;  // none: no jump, popup stays open
    };
    const std::vector<Row> rows = {
        {"a page in range", "3", 3},
        {"above the last page is clamped", "99", 7},
        {"below the first page is clamped", "-4", 1},
        {"not a number keeps the popup open", "three", std::nullopt},
        {"empty keeps the popup open", "", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* overlay = Overlay();
        auto* popup = PopupPageNavigationView::Create(overlay);
        Button* go = popup->SubmitButton;
        ASSERT_TRUE(go);
        // Starts empty, so for the rows without a page the comparison proves that the callback did
        // not run at all.
        std::optional<int> jumped;
        // The arguments are first page, last page and current page. So "99" is limited to 7 and
        // "-4" to 1, and the field starts with "2".
        popup->ShowPopup(1, 7, 2, [&](int page) { jumped = page; });
        EXPECT_EQ(popup->view._input->Text(), "2");
        popup->view._input->SetText(row.typed);
        go->Press();
        EXPECT_EQ(jumped, row.page);
        // A jump closes the popup; input that is no number leaves it open for another try, with
        // the button usable in both cases.
        EXPECT_EQ(popup->IsOpen(), !row.page.has_value());
        EXPECT_TRUE(go->Interactable());
        // Each row has its own overlay, removed at once so that the popups do not pile up.
        Engine::DestroyImmediate(overlay);
    }
}
}
