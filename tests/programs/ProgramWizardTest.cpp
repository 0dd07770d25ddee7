// The program wizard against the fake service's demo catalogue: a new program and copies
// (titles, texts, category and purpose as saved and sent back), the details step's checks and
// keys, the tour of the phase step, and the rename popup's way to a copy.
#include "tests/programs/ProgramPageFixture.h"
#include "tests/session/questions/KeyDriving.h"

#include "core/tours/TourTriggers.h"
#include "engine/input/Input.h"
#include "engine/widgets/FocusSystem.h"

namespace {

class CountingTours : public TourTriggers {
public:
    void TriggerEvent(EventSequence sequence) override
    {
        if (sequence.Trigger == SequenceTrigger::LoadPage && sequence.Parameters)
            pages << QString::fromStdString(sequence.Parameters->value("name", ""));
    }
    QStringList pages;
};

class ProgramWizardTest : public ProgramPageTest {
protected:
    void SetUp() override
    {
        ProgramPageTest::SetUp();
        Input::Install();  // the keys below go through the frame's key state
        Input::ResetForTests();
        tours = std::make_shared<CountingTours>();
        TourTriggersPort::Install(tours);
    }
    void TearDown() override
    {
        TourTriggersPort::Reset();
        Input::ResetForTests();
        ProgramPageTest::TearDown();
    }
    const ProgramManager::ProgramWizardView& Wizard() const { return page->view.wizard; }
    int ShownStep() const { return Wizard().ProgramWizard->SelectedTab; }
    // Saves what the wizard holds; the body the service received.
    OrgProgramsVXp SaveAndSent()
    {
        service.Log().Clear();
        page->SaveProgram();
        EXPECT_TRUE(Pump([&] { return !page->IsSaving(); }));
        const auto sent = service.Log().ForPath("/api/Programs/VXp");
        if (sent.size() != 1u) {
            ADD_FAILURE() << "sent " << sent.size() << " saves";
            return {};
        }
        return FromJsonText<OrgProgramsVXp>(sent[0].body).Value();
    }

    std::shared_ptr<CountingTours> tours;
};

constexpr int kPhasesStep = ProgramManager::ProgramWizardView::PhasesStep;

// A copy opens under the source's name with " (Copy)", its texts, category and purpose and
// its phases; saved, it sends them and the catalogue takes them back as sent. A category
// other than core and baseline stays the source's; a new program at the last choice has none.
TEST_F(ProgramWizardTest, CreateAndCopyOpenWithTheirDetailsAndSaveTheirCategoryAndPurpose)
{
    struct Case {
        const char* source;  // nullptr: a new program, made with the grid's type "Other"
        const char* category;  // given to the source first, when set
        QString title, name, description;
        int categoryChoice;
        QString sentCategory, purpose;
        bool otherPurpose;
        std::size_t phases;
    };
    const Case cases[] = {
        {nullptr, nullptr, "Creating a New Program", "", "", 2, "", "pur-focus", false, 2},
        {"vxp-lab", nullptr, "Copying a Program", "Core lab (Copy)", "Trying new session orders.", 0, "core", "pur-focus", false, 1},
        {"vxp-default-baseline", nullptr, "Copying a Program", "Baseline Program (Copy)",
         "Measures the starting level.", 1, "baseline",
         "pur-focus", false, 1},
        {"vxp-sprint", "assessment", "Copying a Program", "Sprint #2 (B) (Copy)", "A short block of fast sessions.", 2, "assessment",
         "Pre-season sharpening", true, 1},
    };
    Open();
    int saves = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source ? c.source : "new");
        if (c.source) {
            const ProgramPtr source = page->catalogue.FindProgram(c.source);
            ASSERT_TRUE(source);
            if (c.category) source->Category = c.category;
            page->DuplicateProgram(source);
        } else {
            page->view.ProgramTypeDropdown->SetValue(2);
            page->CreateProgram();
            Wizard().ProgramName->SetText("Made from scratch");
        }
        EXPECT_EQ(page->ShownTab(), ProgramsTabs::CreateProgram);
        EXPECT_EQ(ShownStep(), int(ProgramManager::ProgramWizardView::DetailsStep));
        EXPECT_EQ(Wizard().ProgramPageTitle->Text(), c.title);
        if (c.source) {
            EXPECT_EQ(Wizard().ProgramName->Text(), c.name);
        }
        EXPECT_EQ(Wizard().ProgramDescription->Text(), c.description);
        EXPECT_EQ(Wizard().CategoryDropdown->Value(), c.categoryChoice);
        const auto selected = Wizard().PurposesGrid->GetSelectedItems();
        ASSERT_EQ(selected.size(), 1u);
        EXPECT_EQ(selected[0].Title, c.otherPurpose ? "Other" : "Focus");
        EXPECT_EQ(Wizard().PurposesGrid->OtherField()->Text(), c.otherPurpose ? c.purpose : "");
        EXPECT_EQ(ProgramManager::PhaseManager::Data->PhaseDict.size(), c.phases);
        if (c.otherPurpose) {
            Shoot("details-step-copy");
        }

        Wizard().DetailsNextButton->Press();
        ASSERT_EQ(ShownStep(), kPhasesStep);
        const OrgProgramsVXp body = SaveAndSent();
        EXPECT_EQ(body.category, c.sentCategory);
        EXPECT_EQ(body.purpose, c.purpose);
        EXPECT_EQ(page->ShownTab(), ProgramsTabs::ProgramsGrid);
        const ProgramPtr saved = page->catalogue.FindProgram("vxp-new-" + QString::number(++saves));
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->sTitle, body.name);
        EXPECT_EQ(saved->Category, c.sentCategory);
        EXPECT_EQ(saved->Purpose, c.purpose);  // sent back unchanged
    }
}

// A copy whose proposed name is taken too (the copy made before) is refused by the name
// check, which quotes it; the details step stays.
TEST_F(ProgramWizardTest, ACopyUnderATakenNameIsRefusedAndQuoted)
{
    Open();
    const ProgramPtr lab = page->catalogue.FindProgram("vxp-lab");
    page->DuplicateProgram(lab);
    Wizard().DetailsNextButton->Press();
    SaveAndSent();
    ASSERT_TRUE(page->catalogue.OrgVXpNames.contains("core lab (copy)"));

    page->DuplicateProgram(lab);
    service.Log().Clear();
    Wizard().DetailsNextButton->Press();
    EXPECT_TRUE(Toasted("The name 'Core lab (Copy)' is already being used by another program."));
    EXPECT_EQ(ShownStep(), int(ProgramManager::ProgramWizardView::DetailsStep));
    Settle();
    EXPECT_TRUE(service.Log().ForPath("/api/Programs/VXp").empty());
}

// Next checks the name, then the purpose; only a pass moves on, and the phase step's tour is
// asked for the first time only, across programs.
TEST_F(ProgramWizardTest, TheDetailsStepChecksNameThenPurposeAndThePhaseTourStartsOnce)
{
    Open();
    page->CreateProgram();
    EXPECT_EQ(tours->pages, QStringList({"program creation"}));
    const ProgramManager::ProgramWizardView& w = Wizard();
    struct Case {
        QString name;
        bool purpose;
        QString toast;
    };
    const Case refused[] = {
        {"   ", true, "Please enter the program's name"},
        {"Core lab", true, "The name 'Core lab' is already being used by another program."},
        {" winter MAINTENANCE ", true, "The name ' winter MAINTENANCE ' is already being used by another program."},
        {"Autumn/2", true, "The name contains forbidden symbol"},
        {"Autumn block", false, "Please select the program's purpose"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name.toStdString());
        toasts.clear();
        w.ProgramName->SetText(c.name);
        w.PurposesGrid->Row(0)->toggle->SetIsOn(c.purpose);
        w.DetailsNextButton->Press();
        EXPECT_TRUE(Toasted(c.toast));
        EXPECT_EQ(toasts.size(), 1u);
        EXPECT_EQ(ShownStep(), int(ProgramManager::ProgramWizardView::DetailsStep));
    }
    EXPECT_EQ(tours->pages.size(), 1);

    w.PurposesGrid->Row(0)->toggle->SetIsOn(true);
    w.DetailsNextButton->Press();
    EXPECT_EQ(ShownStep(), kPhasesStep);
    EXPECT_EQ(tours->pages, QStringList({"program creation", "program creation phase"}));
    w.PhasesBackButton->Press();
    w.DetailsNextButton->Press();
    page->DuplicateProgram(page->catalogue.FindProgram("vxp-lab"));
    w.DetailsNextButton->Press();
    EXPECT_EQ(ShownStep(), kPhasesStep);
    EXPECT_EQ(tours->pages, QStringList({"program creation", "program creation phase"}));
}

// Tab walks the details in their order; Return in a field is Next.
TEST_F(ProgramWizardTest, TabWalksTheDetailsAndReturnMovesOn)
{
    Open();
    page->CreateProgram();
    Settle();
    const ProgramManager::ProgramWizardView& w = Wizard();
    w.ProgramName->ActivateInputField();
    const auto step = [this] { Step(); };
    PressTab(step);
    EXPECT_EQ(FocusSystem::Get().CurrentSelected(), w.ProgramDescription.data());
    PressTab(step);
    EXPECT_EQ(FocusSystem::Get().CurrentSelected(), w.CategoryDropdown.data());
    PressTab(step);
    EXPECT_EQ(FocusSystem::Get().CurrentSelected(), w.PurposesGrid->Row(0)->toggle.data());

    w.ProgramName->SetText("Autumn block");
    w.ProgramDescription->ActivateInputField();
    Input::InjectKeyDown(Qt::Key_Return);
    Step();
    Input::InjectKeyUp(Qt::Key_Return);
    Step();
    EXPECT_EQ(ShownStep(), kPhasesStep);
}

// The rename popup offers a copy: the wizard opens on it and the popup closes.
TEST_F(ProgramWizardTest, TheRenamePopupOpensACopy)
{
    Open();
    const ProgramPtr lab = page->catalogue.FindProgram("vxp-lab");
    page->ShowEditProgramPopup(lab);
    PopupEditProgram* popup = page->view.PopupEditProgram;
    ASSERT_TRUE(popup->IsOpen());
    ASSERT_TRUE(popup->view._duplicateButton->isVisibleTo(window));
    popup->view._duplicateButton->Press();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(page->ShownTab(), ProgramsTabs::CreateProgram);
    EXPECT_EQ(Wizard().ProgramPageTitle->Text(), "Copying a Program");
    EXPECT_EQ(Wizard().ProgramName->Text(), "Core lab (Copy)");
}
}  // namespace
