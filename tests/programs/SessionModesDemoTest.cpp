// Session modes on the demo service, as a new user meets them, signed in through the data
// store with its own right: olivia creates a fixed mode on the list page, changes and deletes
// it, then makes an adaptive mode from the wizard and puts it into a group by keyboard; sam
// sees every form read-only.
#include "programs/designer/DataManagerProgramsStore.h"
#include "programs/designer/ProgramCreationManager.h"
#include "programs/editor/OptionSlot.h"
#include "programs/editor/PhaseManager.h"
#include "programs/editor/PhaseSlot.h"
#include "programs/editor/PillDragged.h"
#include "programs/editor/SessionGroup.h"
#include "programs/sessionmodes/EditSessionType.h"
#include "programs/sessionmodes/SessionList.h"
#include "ui/inputs/InputFieldNumber.h"
#include "ui/popups/PopupConfirm.h"

#include "engine/core/EngineObject.h"
#include "engine/input/Input.h"
#include "engine/platform/AppFolders.h"
#include "engine/widgets/PointerHandler.h"
#include "tests/programs/SessionModesFixture.h"
#include "tools/fakeservice/DemoService.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>

namespace {
using ProgramManager::SessionList;

void Key(QWidget* w, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

class SessionModesDemoTest : public SessionModesFixture {
protected:
    void SetUp() override
    {
        SessionModesFixture::SetUp();
        AppFolders::SetDataFolderOverride(folder.path());
        ASSERT_TRUE(DemoService::Install(service, APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo").Ok());
        // The store's own reading of the signed-in user's right, not the test's.
        ProgramsStorePort::Install(std::make_shared<DataManagerProgramsStore>());
        Input::Install();
    }
    void TearDown() override
    {
        AppFolders::SetDataFolderOverride({});
        SessionModesFixture::TearDown();
    }
    void SignIn(const char* id, const char* role)
    {
        data->SetAuthUserData(Auth(id, role, QStringLiteral("demo-access-") + id));
        bool done = false;
        data->RunTask(data->FetchUserData(false, [&] { done = true; }));
        ASSERT_TRUE(Pump([&] { return done; }));
    }
    int RowOf(const QString& title) const
    {
        for (int i = 0; i < int(list->CustomShown().size()); ++i)
            if (list->CustomShown()[std::size_t(i)]->sTitle == title) return i;
        return -1;
    }
    void PressRow(const ListRows<ProgramManager::SessionRow>& rows, int i)
    {
        ASSERT_GE(i, 0);
        ProgramManager::SessionRow* row = rows.At(i);
        ASSERT_TRUE(row);
        row->_button->Press();
    }

    QTemporaryDir folder;
};

TEST_F(SessionModesDemoTest, OliviaMakesChangesAndDeletesModes)
{
    SignIn("usr-2001", "ORG_SUADMIN");
    OpenModes();
    const ProgramManager::SessionListView& v = list->view;
    ASSERT_TRUE(v._createButton->isVisibleTo(window));

    // A fixed sustain mode made on the list page.
    v._createButton->Press();
    v._name->SetText("Olivia's long focus");
    v._dropdownType->SetValue(1);
    EXPECT_TRUE(v._isFixed->IsOn());
    v._targets->SetValue(2);
    v._seconds->SetValue(10);
    v._saveButton->Press();
    ASSERT_TRUE(Pump([&] { return Toasted("The session has been saved."); }));
    ASSERT_GE(RowOf("Olivia's long focus"), 0);

    // Changed: the row opens it fixed with its figures, the rename is sent and listed.
    PressRow(v._customRows, RowOf("Olivia's long focus"));
    EXPECT_TRUE(v._isFixed->IsOn());
    EXPECT_DOUBLE_EQ(v._seconds->GetValue(), 10);
    EXPECT_DOUBLE_EQ(v._targets->GetValue(), 2);
    v._name->SetText("Olivia's long focus II");
    toasts.clear();
    v._saveButton->Press();
    ASSERT_TRUE(Pump([&] { return Toasted("The session has been saved."); }));
    ASSERT_GE(RowOf("Olivia's long focus II"), 0);
    EXPECT_LT(RowOf("Olivia's long focus"), 0);

    // Deleted, after the question: no program uses it.
    PressRow(v._customRows, RowOf("Olivia's long focus II"));
    ASSERT_TRUE(v._deleteButton->Interactable());
    v._deleteButton->Press();
    ASSERT_TRUE(v._popupConfirm->IsOpen());
    v._popupConfirm->SubmitFlow();
    ASSERT_TRUE(Pump([&] { return Toasted("The session mode has been deleted."); }));
    EXPECT_LT(RowOf("Olivia's long focus II"), 0);

    // An adaptive mode made from the wizard's phase step goes into a group by keyboard.
    page->view.SelectionTabButtons[0]->Press();
    page->view._createProgramButton->Press();
    StepFrames(5);
    page->view.wizard.ProgramName->SetText("Olivia's block");
    page->view.wizard.DetailsNextButton->Press();
    StepFrames(5);
    const ProgramManager::PhaseStepView& step = page->view.phaseStep;
    ASSERT_TRUE(step.CreateNewSessionButton->isVisibleTo(window));
    step.CreateNewSessionButton->Press();
    ProgramManager::EditSessionType* popup = page->view.EditSessionType;
    ASSERT_TRUE(popup->IsOpen());
    popup->view.fields.Name->SetText("Olivia adaptive");
    popup->view.NextButton->Press();
    ASSERT_TRUE(Pump([&] { return !popup->IsOpen(); }));
    QString madeId;
    for (const auto& mode : page->catalogue.Data.VXe)
        if (mode->sTitle == "Olivia adaptive") madeId = mode->Instance;
    ASSERT_FALSE(madeId.isEmpty());
    ProgramManager::Pill* made = nullptr;
    for (int i = 0; i < step.ProgramCustomSessionList.Count(); ++i)
        if (auto* row = step.ProgramCustomSessionList.At(i); row && row->pill->Id == madeId) made = row->pill;
    ASSERT_TRUE(made);

    ProgramManager::SessionGroup* group = step.ProgramPhaseManager->Panel(0)->Group(0);
    group->ExpandPanel();
    StepFrames(10);
    window->window()->activateWindow();
    QWidget* pill = made->Widget();
    pill->setFocus(Qt::TabFocusReason);
    Key(pill, Qt::Key_Space);
    QWidget* slot = group->view._optionSlots[1]->Widget();
    slot->setFocus(Qt::TabFocusReason);
    Key(slot, Qt::Key_Return);
    const auto& held = ProgramManager::PhaseManager::Data->PhaseDict.begin()->second.SessionGroupDict.begin()->second;
    ASSERT_TRUE(held.Options[1]);
    EXPECT_EQ(held.Options[1]->sTitle, "Olivia adaptive");
    EXPECT_EQ(held.Options[1]->sTrialMode, "adaptive");
}

TEST_F(SessionModesDemoTest, SamSeesReadOnlyForms)
{
    SignIn("usr-2002", "ORG_ADMIN");
    OpenModes();
    const ProgramManager::SessionListView& v = list->view;
    EXPECT_FALSE(v._createButton->isVisibleTo(window));
    for (const ListRows<ProgramManager::SessionRow>* rows : {&v._customRows, &v._defaultRows})
        for (int i = 0; i < rows->Count(); ++i) {
            PressRow(*rows, i);
            EXPECT_TRUE(v._form->isVisibleTo(window));
            EXPECT_FALSE(list->IsEditable()) << i;
            EXPECT_FALSE(v._saveButton->Interactable()) << i;
            EXPECT_FALSE(v._deleteButton->Interactable()) << i;
            EXPECT_FALSE(v._name->Interactable()) << i;
            EXPECT_FALSE(v._advancedParams->isVisibleTo(window)) << i;
        }
}

// Before the user record has come, nobody counts as an advanced administrator: the popup
// keeps the advanced values away.
TEST_F(SessionModesDemoTest, WithoutTheUserRecordThePopupHasNoAdvancedValues)
{
    OpenModes();
    page->ClickCreateNewSessionType();
    ProgramManager::EditSessionType* popup = page->view.EditSessionType;
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_FALSE(popup->IsAdvanced());
    popup->view.fields.Name->SetText("Plain");
    popup->view.fields.IsFixed->SetIsOn(true);
    popup->view.NextButton->Press();
    StepFrames(30);
    EXPECT_EQ(popup->Page(), 2);
    EXPECT_FALSE(popup->view.fields.AdvancedRows->isVisibleTo(popup->view.frame.card));
    EXPECT_FALSE(popup->view.fields.AdvancedChoice->isVisibleTo(popup->view.frame.card));
}

// The service taking three seconds over a change while olivia moves on to another mode and
// types: the rows follow the saved change, her newer form and its text stay.
TEST_F(SessionModesDemoTest, ASlowSaveLeavesTheNewerFormAlone)
{
    SignIn("usr-2001", "ORG_SUADMIN");
    OpenModes();
    const ProgramManager::SessionListView& v = list->view;
    service.SetFault(RouteKey::Exact("POST", "/api/Programs/VXe"), Fault::Delay(3000));
    PressRow(v._customRows, RowOf("Sprint tracking"));
    v._name->SetText("Sprint tracking (slow)");
    v._saveButton->Press();
    PressRow(v._customRows, RowOf("Core tracking (team tuned)"));
    v._description->SetText("Typed while the other saved");
    ASSERT_TRUE(Pump([&] { return Toasted("The session has been saved."); }, 8000));
    EXPECT_TRUE(v._form->isVisibleTo(window));
    EXPECT_EQ(v._name->Text(), "Core tracking (team tuned)");
    EXPECT_EQ(v._description->Text(), "Typed while the other saved");
    EXPECT_TRUE(v._saveButton->Interactable());
    EXPECT_GE(RowOf("Sprint tracking (slow)"), 0);
}
}  // namespace
