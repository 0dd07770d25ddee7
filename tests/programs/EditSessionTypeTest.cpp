// The program wizard's session-mode popup against the fake service's demo catalogue: creating
// an adaptive mode from page 1 and a fixed one through page 2, the type rules, editing one of
// the organisation's modes from its pill (and what the open program then shows and sends),
// the advanced values only for those who may see them, a failed save, and the keys.
#include "programs/editor/PhaseManager.h"
#include "programs/editor/PhaseStepView.h"
#include "programs/sessionmodes/EditSessionType.h"
#include "programs/wizard/PhaseStructure.h"
#include "ui/inputs/InputFieldNumber.h"

#include "engine/input/Input.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/CanvasGroup.h"
#include "tests/programs/SessionModesFixture.h"

namespace {
using ProgramManager::EditSessionType;

const RouteKey kCreate = RouteKey::Exact("PUT", "/api/Programs/VXe");

class EditSessionTypeTest : public SessionModesFixture {
protected:
    void OpenWizard(bool advanced = true)
    {
        Input::Install();  // the popups read Return and Escape per frame
        OpenModes(advanced);
        page->ChangeSelectionPage(0);
        StartNewProgram(page, 0);  // on to the phase step
        popup = page->view.EditSessionType;
        Settle();
    }
    const ProgramManager::SessionModeFieldsView& f() const { return popup->view.fields; }
    bool Shown(QWidget* w) const { return w->isVisibleTo(popup->view.frame.card); }
    // The first preset phase's first group holds the organisation's "vxe-core-4" in option 1.
    static ProgramManager::VXePtr FirstSlot()
    {
        return ProgramManager::PhaseManager::Data->PhaseDict.begin()->second.SessionGroupDict.begin()->second.Options[0];
    }
    std::vector<RecordedRequest> Saves() const { return service.Log().ForPath("/api/Programs/VXe"); }
    void Key(Qt::Key key)
    {
        Input::InjectKeyDown(key);
        Step();
        Input::InjectKeyUp(key);
        Step();
    }

    EditSessionType* popup = nullptr;
};

TEST_F(EditSessionTypeTest, AnAdaptiveModeIsSavedFromTheFirstPage)
{
    OpenWizard();
    ASSERT_TRUE(page->view.phaseStep.CreateNewSessionButton->isVisibleTo(window));
    page->view.phaseStep.CreateNewSessionButton->Press();
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->view.Title->Text(), "New Session");
    EXPECT_FALSE(popup->IsEditing());
    EXPECT_EQ(popup->view.NextButton->Text(), "SAVE");
    EXPECT_TRUE(f().IsGuided->IsOn());
    EXPECT_FALSE(Shown(popup->view.TrialsCount));
    EXPECT_EQ(f().Description->Text(), page->catalogue.OrgVXe.Find("core")->sLDesc);
    f().Name->SetText("Adaptive sprint");
    ShootModes("popup-page1");
    service.Log().Clear();
    toasts.clear();
    popup->view.NextButton->Press();
    EXPECT_TRUE(Shown(popup->view.LoaderBase));
    ASSERT_TRUE(Pump([&] { return !popup->IsOpen(); }));
    const auto sent = Saves();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].verb, "PUT");
    const auto body = FromJsonText<OrgProgramsVXe>(sent[0].body);
    ASSERT_TRUE(body.Ok());
    EXPECT_EQ(body->VXeTemplate, "CORE");
    EXPECT_TRUE(body->IsGuided);
    EXPECT_EQ(body->iTargets, 1);        // the reset 0, clamped to the field's least
    EXPECT_EQ(body->fTrialDuration, 4);  // the reset 0, clamped into 4 to 8
    EXPECT_EQ(body->fIndexDuration, 0);
    EXPECT_EQ(body->fAnswerDuration, 0);
    EXPECT_EQ(body->fSpeedOverride, 0);
    EXPECT_TRUE(toasts.empty());  // no success toast
    // The palette shows the new mode; the wizard goes on.
    QStringList own;
    const auto& palette = page->view.phaseStep.ProgramCustomSessionList;
    for (int i = 0; i < palette.Count(); ++i) own << palette.At(i)->pill->Id;
    EXPECT_TRUE(own.contains("vxe-new-1"));
    EXPECT_EQ(page->ShownTab(), ProgramsTabs::CreateProgram);
}

TEST_F(EditSessionTypeTest, AFixedModeGoesOnToTheSecondPage)
{
    OpenWizard();
    page->ClickCreateNewSessionType();
    f().Name->SetText("Long focus");
    // SUSTAIN: no adaptive mode, fixed chosen, the button goes on, seconds within 4 to 10.
    f().DropdownType->SetValue(1);
    EXPECT_FALSE(Shown(f().IsGuided));
    EXPECT_TRUE(f().IsFixed->IsOn());
    EXPECT_EQ(popup->view.NextButton->Text(), "NEXT");
    EXPECT_EQ(popup->view.TrialsCount->Text(), "12 Trials");
    f().SecondsInput->SetValue(12);
    EXPECT_DOUBLE_EQ(f().SecondsInput->GetValue(), 10);
    // DYNAMIC adaptive, then OVERLOAD: fixed, adaptive hidden, "NEXT"; seconds into 4 to 8.
    f().DropdownType->SetValue(5);
    EXPECT_EQ(popup->view.TrialsCount->Text(), "1 Trial");
    f().IsGuided->SetIsOn(true);
    EXPECT_EQ(popup->view.NextButton->Text(), "SAVE");
    f().DropdownType->SetValue(2);
    EXPECT_TRUE(f().IsFixed->IsOn());
    EXPECT_FALSE(Shown(f().IsGuided));
    EXPECT_EQ(popup->view.NextButton->Text(), "NEXT");
    EXPECT_DOUBLE_EQ(f().SecondsInput->GetValue(), 8);

    popup->view.NextButton->Press();
    Settle();
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(popup->Page(), 2);
    EXPECT_TRUE(Shown(popup->view.Page2));
    EXPECT_FALSE(Shown(popup->view.Page1));
    EXPECT_TRUE(Shown(f().AdvancedRows));
    EXPECT_EQ(Saves().size(), 0u);
    f().IsAdvancedParams->SetIsOn(true);
    for (int i = 0; i < 30; ++i) Step();
    for (const auto& row : f().AdvancedRow) EXPECT_TRUE(CanvasGroup::On(row)->Interactable());
    f().StartingSpeed->SetValue(1.25);
    ShootModes("popup-page2");
    // Back and on again keep what was typed.
    popup->view.BackButton->Press();
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(popup->Page(), 1);
    EXPECT_TRUE(Shown(popup->view.Page1));
    EXPECT_EQ(f().Name->Text(), "Long focus");
    popup->view.NextButton->Press();
    for (int i = 0; i < 30; ++i) Step();
    service.Log().Clear();
    Key(Qt::Key_Return);  // the shown page's main button: save
    ASSERT_TRUE(Pump([&] { return !popup->IsOpen(); }));
    const auto sent = Saves();
    ASSERT_EQ(sent.size(), 1u);
    const auto body = FromJsonText<OrgProgramsVXe>(sent[0].body);
    ASSERT_TRUE(body.Ok());
    EXPECT_EQ(body->VXeTemplate, "OVERLOAD");
    EXPECT_FALSE(body->IsGuided);
    EXPECT_EQ(body->fTrialDuration, 8);
    EXPECT_DOUBLE_EQ(body->fSpeedOverride, 1.25);
    EXPECT_DOUBLE_EQ(body->fIndexDuration, 2.5);
}

// Editing the organisation's core mode from its pill: the slot of the program being built
// takes the saved record, and the program's save sends it.
TEST_F(EditSessionTypeTest, AnEditFromAPillReachesTheProgramBeingBuilt)
{
    OpenWizard();
    ASSERT_TRUE(FirstSlot());
    ProgramManager::VXePtr core4 = Custom("vxe-core-4");
    core4->fSpeedOverride = 1.5;  // all three values above 0: the advanced values
    core4->sTrialMode = "ramp then fixed";  // the popup reads "fixed" only at the start
    page->ClickEditExercise("vxe-core-4", 1);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_TRUE(popup->IsEditing());
    EXPECT_EQ(popup->view.Title->Text(), "Core tracking (team tuned)");
    EXPECT_EQ(f().Name->Text(), "Core tracking (team tuned)");
    EXPECT_TRUE(f().IsGuided->IsOn());
    EXPECT_EQ(popup->view.NextButton->Text(), "SAVE");
    EXPECT_TRUE(Shown(popup->view.TrialsCount));
    EXPECT_EQ(popup->view.TrialsCount->Text(), "20 Trials");  // the core preset's count
    EXPECT_EQ(f().Description->Text(), core4->sLDesc);
    EXPECT_TRUE(f().IsAdvancedParams->IsOn());
    EXPECT_DOUBLE_EQ(f().IndexTime->GetValue(), 2);
    EXPECT_DOUBLE_EQ(f().FeedbackTime->GetValue(), 10);
    EXPECT_DOUBLE_EQ(f().StartingSpeed->GetValue(), 1.5);

    f().Name->SetText("Core four");
    f().IsFixed->SetIsOn(true);
    f().TargetsInput->SetValue(3);
    popup->view.NextButton->Press();
    for (int i = 0; i < 30; ++i) Step();
    service.Log().Clear();
    popup->view.SaveButton->Press();
    ASSERT_TRUE(Pump([&] { return !popup->IsOpen(); }));
    const auto sent = Saves();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].verb, "POST");
    EXPECT_EQ(sent[0].QueryValue("instance"), "vxe-core-4");
    ASSERT_TRUE(FirstSlot());
    EXPECT_EQ(FirstSlot()->sTitle, "Core four");
    EXPECT_EQ(FirstSlot()->iTargets, "3");
    EXPECT_EQ(FirstSlot()->sTrialMode, "fixed");

    service.Log().Clear();
    page->SaveProgram();
    ASSERT_TRUE(Pump([&] { return !page->IsSaving(); }));
    const auto saved = service.Log().ForPath("/api/Programs/VXp");
    ASSERT_EQ(saved.size(), 1u);
    const auto structure = FromJsonText<ProgramManager::SavedPhaseStructure>(
        FromJsonText<OrgProgramsVXp>(saved[0].body)->VXPPh.toStdString());
    ASSERT_TRUE(structure.Ok());
    EXPECT_EQ(structure->Phases[0].SessionGroups[0].Options[0].sTitle, "Core four");
    EXPECT_EQ(structure->Phases[0].SessionGroups[0].Options[0].iTargets, "3");
}

// Who is not an advanced administrator (or not known yet) never sees the advanced values.
TEST_F(EditSessionTypeTest, TheAdvancedValuesOnlyForThoseWhoMaySeeThem)
{
    OpenWizard(false);
    page->ClickCreateNewSessionType();
    EXPECT_FALSE(popup->IsAdvanced());
    f().Name->SetText("Plain");
    f().IsFixed->SetIsOn(true);
    popup->view.NextButton->Press();
    Animator* pages = Engine::GetComponent<Animator>(popup->view.frame.card.data());
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->CurrentClip(), "EditSessionAdvancedParamsNonAdvanced");
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(popup->Page(), 2);
    EXPECT_FALSE(Shown(f().AdvancedRows));
    EXPECT_FALSE(Shown(f().AdvancedChoice));
    EXPECT_TRUE(Shown(f().BaseParams));
}

TEST_F(EditSessionTypeTest, AFailedSaveKeepsThePopupAndTheInput)
{
    OpenWizard();
    page->ClickCreateNewSessionType();
    // The name rule first: nothing sent, the popup stays usable.
    f().Name->SetText("Bad.name");
    service.Log().Clear();
    popup->view.NextButton->Press();
    EXPECT_TRUE(Toasted("The name should not be empty and contain any symbol."));
    EXPECT_TRUE(Saves().empty());
    EXPECT_TRUE(popup->view.NextButton->Interactable());

    service.SetFault(kCreate, Fault::Status(500));
    f().Name->SetText("Good name");
    popup->view.NextButton->Press();
    ASSERT_TRUE(Pump([&] { return Toasted("Error saving the session type. Please try again later."); }));
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(f().Name->Text(), "Good name");
    EXPECT_TRUE(popup->view.NextButton->Interactable());
    EXPECT_TRUE(popup->view.CloseButton->Interactable());
    EXPECT_FALSE(Shown(popup->view.LoaderBase));

    // Escape closes; the next opening starts afresh.
    Key(Qt::Key_Escape);
    EXPECT_FALSE(popup->IsOpen());
    page->ClickCreateNewSessionType();
    EXPECT_EQ(f().Name->Text(), "");
    popup->view.CloseButton->Press();
    EXPECT_FALSE(popup->IsOpen());
}
}  // namespace
