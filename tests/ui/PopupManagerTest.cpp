/*
 * Drives form popups through opening, submitting and hiding, and checks who gets the Return key,
 * when buttons are locked and handed back, and when the shared overlay closes. A test makes an
 * overlay, puts one or more hidden forms on it and calls ShowPopup, which opens both. The form's
 * end value decides how a submission finishes, and its submits counter shows whether one took
 * place. A Pending submission keeps the buttons locked until PostSubmit is called or the popup is
 * closed or opened again.
 */
#include "tests/ui/PopupTestSupport.h"

#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"

#include <QPointer>

namespace {
using End = FormPopup::End;

class PopupManagerTest : public PopupFixture {};

TEST_F(PopupManagerTest, ShowOpensPopupAndOverlayAndWiresButtons)
{
    QWidget* overlay = Overlay();
    FormParts f = Form(overlay);
    // Both listeners have to be added before ShowPopup, because opening is what clears the
    // code-added ones and then wires the popup's own submit handler.
    f.submit->onClick.AddListener([] { FAIL() << "code-added listeners are removed"; });
    int persistent = 0;
    f.submit->onClick.AddPersistentListener([&] { ++persistent; });
    f.popup->ShowPopup();
    EXPECT_TRUE(f.popup->IsOpen());
    EXPECT_FALSE(overlay->isHidden());
    EXPECT_EQ(f.popup->PopupParent, overlay);
    f.submit->Press();
    EXPECT_EQ(f.popup->submits, 1);
    EXPECT_EQ(persistent, 1) << "layout bindings stay";
}

TEST_F(PopupManagerTest, ShownTwiceSubmitsOncePerClick)
{
    FormParts f = Form(Overlay());
    f.popup->ShowPopup();
    // The second opening wires the buttons again. If the first handler were not removed, a single
    // press would count two submissions.
    f.popup->ShowPopup();
    f.submit->Press();
    EXPECT_EQ(f.popup->submits, 1);
    f.cancel->Press();
    EXPECT_FALSE(f.popup->IsOpen());
}

TEST_F(PopupManagerTest, ReturnSubmitsOnlyTheTopmostOpenPopup)
{
    // Popups under different parents at sibling indices 2 and 1.
    QWidget* first = Overlay();
    QWidget* second = Overlay();
    new QWidget(first);  // index 1 taken, so the form below sits at index 2
    FormParts high = Form(first);
    // This form sits at index 1, behind the backdrop only, while the other is pushed to index 2 by
    // the filler widget.
    FormParts low = Form(second);
    high.popup->ShowPopup();
    // The lower popup is opened last, so choosing by order of opening would give the opposite
    // result. The sibling index decides, even across different parents.
    low.popup->ShowPopup();
    Step();
    PressReturn();
    EXPECT_EQ(high.popup->submits, 1);
    EXPECT_EQ(low.popup->submits, 0);
    // A submission ending in PostSubmit leaves the popup open, so the same form is still the
    // topmost one for this second key.
    PressReturn(Qt::Key_Enter);
    EXPECT_EQ(high.popup->submits, 2) << "keypad Enter too";
}

TEST_F(PopupManagerTest, ReturnRules)
{
    // Two forms are open in each row and arrange changes only the upper one. The lower count is 0
    // throughout: when the topmost popup can't or won't submit, the key is not passed down to the
    // next.
    struct Row {
        const char* name;
        std::function<void(FormParts& top)> arrange;
        int topSubmits;
        int belowSubmits;
    };
    const std::vector<Row> rows = {
        {"plain Return submits the topmost", [](FormParts&) {}, 1, 0},
        {"topmost with Return turned off: nobody submits", [](FormParts& t) { t.popup->DisableEnterToSubmit = true; },
         0, 0},
        {"topmost submit disabled: nobody submits", [](FormParts& t) { t.submit->SetInteractable(false); }, 0, 0},
        {"no submit button: nobody submits", [](FormParts& t) { t.popup->SubmitButton = nullptr; }, 0, 0},
        {"multi-line field focused: a line break, no submit",
         [this](FormParts& t) {
             auto* notes = new InputField(t.root, InputField::LineType::MultiLine);
             // The field and the screen are shown before Select, because Qt gives keyboard focus
             // to a widget only once it is visible.
             notes->show();
             screen->show();
             notes->Select();
         },
         0, 0},
        {"plain list dropdown focused: it takes the key, no submit",
         [this](FormParts& t) {
             auto* list = new Dropdown(t.root);
             list->show();
             screen->show();
             list->Select();
             // Had the list not taken the focus, the form would submit and only the count below
             // would be wrong. This check names the cause.
             EXPECT_EQ(FocusSystem::Get().CurrentSelected(), list);
         },
         0, 0},
        {"single-line field focused still submits",
         [this](FormParts& t) {
             auto* name = new InputField(t.root);
             name->show();
             screen->show();
             name->Select();
         },
         1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* overlay = Overlay();
        FormParts below = Form(overlay);
        FormParts top = Form(overlay);
        below.popup->ShowPopup();
        top.popup->ShowPopup();
        row.arrange(top);
        Step();
        PressReturn();
        EXPECT_EQ(top.popup->submits, row.topSubmits);
        EXPECT_EQ(below.popup->submits, row.belowSubmits);
        // The focused widget may belong to this row's overlay, so the selection is cleared before
        // the overlay is destroyed. Destroying it also removes the row's open popups, which would
        // otherwise compete for Return in the next row.
        FocusSystem::Get().ClearSelection();
        Engine::DestroyImmediate(overlay);
    }
}

TEST_F(PopupManagerTest, OneKeyPressNeverSubmitsAPopupThatASubmitOpened)
{
    QWidget* overlay = Overlay();
    FormParts form = Form(overlay);
    FormParts question = Form(overlay);  // later sibling: on top once open
    form.popup->end = End::Pending;
    // The question opens while the form's Submit is still running, in the middle of handling the
    // key. It is then the topmost popup, so looking for a receiver again would submit it with the
    // same press.
    form.popup->onSubmit = [&] { question.popup->ShowPopup(); };
    form.popup->ShowPopup();
    Step();
    PressReturn();
    // The extra frame gives a delayed second handling of the key the chance to show up before the
    // counts are checked.
    Step();
    EXPECT_EQ(form.popup->submits, 1);
    EXPECT_EQ(question.popup->submits, 0);
    PressReturn();
    EXPECT_EQ(question.popup->submits, 1) << "the next press is the question's";
}

TEST_F(PopupManagerTest, ButtonsAreRestoredOnEveryWayASubmitEnds)
{
    for (End end : {End::PostSubmit, End::Hide, End::Throw}) {
        SCOPED_TRACE(int(end));
        FormParts f = Form(Overlay());
        f.popup->end = end;
        f.popup->ShowPopup();
        // With End::Throw the exception must not leave Press, as nothing here catches it. The
        // popup has to absorb it and still give the buttons back.
        f.submit->Press();
        EXPECT_TRUE(f.submit->Interactable());
        EXPECT_TRUE(f.cancel->Interactable());
        EXPECT_TRUE(f.extra->Interactable());
        EXPECT_FALSE(f.popup->IsSubmitting());
    }
}

TEST_F(PopupManagerTest, ButtonsStayDisabledWhileASubmitRunsAndComeBackAfterAFailure)
{
    FormParts f = Form(Overlay());
    f.popup->end = End::Pending;
    f.popup->ShowPopup();
    f.submit->Press();
    EXPECT_FALSE(f.submit->Interactable());
    EXPECT_FALSE(f.cancel->Interactable());
    f.submit->Press();
    EXPECT_EQ(f.popup->submits, 1) << "no second submission while one runs";
    f.popup->PostSubmit();  // the service call failed
    EXPECT_TRUE(f.submit->Interactable());
    EXPECT_TRUE(f.cancel->Interactable());
}

TEST_F(PopupManagerTest, AButtonDisabledBeforeTheSubmitStaysDisabled)
{
    FormParts f = Form(Overlay());
    // Handing the buttons back means restoring what was recorded before the submit. Enabling every
    // button would wrongly turn this one on.
    f.extra->SetInteractable(false);
    f.popup->ShowPopup();
    f.submit->Press();
    EXPECT_TRUE(f.submit->Interactable());
    EXPECT_FALSE(f.extra->Interactable());
}

TEST_F(PopupManagerTest, HiddenButtonsAreNotTouched)
{
    FormParts f = Form(Overlay());
    f.extra->hide();
    f.popup->end = End::Pending;
    f.popup->ShowPopup();
    f.submit->Press();
    // Checked while the submission is still running, so the button was skipped by the disabling
    // and not merely restored afterwards.
    EXPECT_TRUE(f.extra->Interactable());
}

TEST_F(PopupManagerTest, NestedDisableKeepsWhatTheFirstRecorded)
{
    FormParts f = Form(Overlay());
    f.popup->ShowPopup();
    f.popup->ToggleButtons(false);
    // By now the buttons are already off. Recording their state again would store "off" for each,
    // and the enable below would bring nothing back. Calls are not counted either: one enable ends
    // both disables.
    f.popup->ToggleButtons(false);
    f.popup->ToggleButtons(true);
    EXPECT_TRUE(f.submit->Interactable());
    EXPECT_TRUE(f.extra->Interactable());
}

TEST_F(PopupManagerTest, EnableBeforeAnyDisableDoesNothing)
{
    FormParts f = Form(Overlay());
    f.extra->SetInteractable(false);
    f.popup->ShowPopup();
    // There is no recorded state to restore here, so the button that was off must stay off.
    f.popup->ToggleButtons(true);
    EXPECT_FALSE(f.extra->Interactable());
}

TEST_F(PopupManagerTest, HiddenWhileSubmittingThenTheLateReplyArrives)
{
    FormParts f = Form(Overlay());
    f.popup->end = End::Pending;
    f.popup->ShowPopup();
    f.submit->Press();
    // Hiding ends the submission from the popup's side, although the service call is still on its
    // way. The reply then meets a new opening with no submission of its own.
    f.popup->HidePopup(true);
    EXPECT_FALSE(f.popup->IsOpen());
    EXPECT_TRUE(f.submit->Interactable()) << "hiding hands the buttons back";

    f.popup->ShowPopup();
    f.extra->SetInteractable(false);  // disabled for another reason in the new opening
    f.popup->PostSubmit();            // the old call's reply
    EXPECT_FALSE(f.extra->Interactable()) << "a late reply enables nothing twice";
    EXPECT_TRUE(f.popup->IsOpen());
}

TEST_F(PopupManagerTest, ClosedFromOutsideWhileSubmittingReopensUsable)
{
    FormParts f = Form(Overlay());
    f.popup->end = End::Pending;
    f.popup->ShowPopup();
    Step();
    f.submit->Press();
    // The root is switched off directly, so HidePopup never runs and no reply comes. The next
    // opening must still offer working buttons.
    Engine::SetActive(f.root, false);
    f.popup->ShowPopup();
    EXPECT_TRUE(f.submit->Interactable());
}

TEST_F(PopupManagerTest, OverlayClosesWithTheLastPopupOnly)
{
    QWidget* overlay = Overlay();
    FormParts a = Form(overlay);
    FormParts b = Form(overlay);
    a.popup->ShowPopup();
    b.popup->ShowPopup();
    b.popup->HidePopup(false);
    EXPECT_FALSE(overlay->isHidden()) << "another popup is still open";
    // The backdrop is an active child of the overlay too. If it counted as an open popup, the
    // overlay would never close.
    a.popup->HidePopup(false);
    EXPECT_TRUE(overlay->isHidden()) << "only the backdrop was left";
}

TEST_F(PopupManagerTest, HideRunsOnCloseAndResetsWhenAsked)
{
    // Counts the resets, so the two ways of closing can be told apart: HidePopup(false) runs
    // OnClose alone, CancelFlow(true) runs OnClose and a reset. That makes two closes and one
    // reset. This popup has no buttons assigned and must open and close all the same.
    struct Resetting : FormPopup {
        int resets = 0;
        void ResetFields() override { ++resets; }
    };
    QWidget* overlay = Overlay();
    auto* root = Hidden(overlay);
    auto* popup = Engine::AddComponent<Resetting>(root);
    int closes = 0;
    popup->OnClose = [&] { ++closes; };
    popup->ShowPopup();
    popup->HidePopup(false);
    popup->ShowPopup();
    popup->CancelFlow(true);
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(popup->resets, 1);
}

TEST_F(PopupManagerTest, HideSaysWhetherThePopupOutlivedItsCloseCallback)
{
    auto* root = Hidden(Overlay());
    auto* popup = Engine::AddComponent<FormPopup>(root);
    // A QPointer turns null when its object is destroyed, so the end of the popup can be checked
    // without touching it.
    QPointer<FormPopup> watch(popup);
    popup->ShowPopup();
    EXPECT_TRUE(popup->HidePopup(true));
    popup->ShowPopup();
    popup->OnClose = [root] { Engine::DestroyImmediate(root); };  // the opener closes the screen holding it
    // False means the popup was destroyed during its own close callback, so a caller must not use
    // it after this result.
    EXPECT_FALSE(popup->HidePopup(true));
    EXPECT_TRUE(watch.isNull());
}
}
