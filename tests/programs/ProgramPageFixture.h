/*
 * Builds the programs page in a real window against a fake service, and gives tests the helpers to
 * drive it. SetUp installs a store that the page reaches through ProgramsStorePort, and Open then
 * creates the page and by default waits until its catalogue is loaded. From there tests press
 * widgets or call the page, wait with Pump, and look at the shown programs, the toasts, the
 * catalogue and the store's organisation record. The free functions at the end fill in the wizard,
 * so they need a page that Open has returned.
 */
#pragma once
// The programs page in a window of the dashboard's size against the fake service's demo
// catalogue, with a store fake for the right and the organisation record, and what the
// wizard's tests type into its details step.
#include "programs/designer/PopupDeleteProgramError.h"
#include "programs/designer/PopupEditProgram.h"
#include "programs/designer/ProgramCreationManager.h"
#include "programs/designer/ProgramsStore.h"
#include "programs/editor/PhaseStepView.h"
#include "programs/widgets/CheckboxesGrid.h"
#include "programs/wizard/PhaseStructure.h"
#include "ui/popups/PopupConfirm.h"

#include "engine/widgets/PointerEventData.h"
#include "engine/widgets/PointerHandler.h"
#include "tests/programs/DemoCatalogueFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

inline const RouteKey kLoad = RouteKey::Exact("GET", "/api/Programs/GetOrgPrograms");
inline const RouteKey kArchive = RouteKey::Exact("DELETE", "/api/programs/ArchiveProgram");
inline const RouteKey kSave = RouteKey::Exact("PUT", "/api/Programs/VXp");

// The store as the page sees it: the right, tasks on the running data store, and the
// organisation record's program list.
class TestProgramsStore : public ProgramsStore {
public:
    explicit TestProgramsStore(DataManager* data) : _data(data) {}
    bool IsAdvancedAdmin() const override { return advanced; }
    // Tasks go to the fixture's own data manager, so they advance with the steps that the tests
    // pump.
    void RunTask(Task task) override { _data->RunTask(std::move(task)); }
    // Assigns an empty list, so the list exists and tests can dereference it; it is not left
    // unset.
    void ClearPrograms() override { org.OrgPrograms = std::vector<OrgInfoProgram>{}; }
    void AddOrEditProgram(const OrgInfoProgram& program) override { org.AddOrEditProgram(program); }
    void RemoveProgram(const QString& id) override { org.RemoveProgram(id); }

    bool advanced = true;
    OrgInfoData org;

private:
    // Borrowed, not owned: the fixture's data manager has to outlive this store.
    DataManager* _data;
};

inline bool Uses(const GetOrgProgramsResponseVXe& mode, const QString& program)
{
    return std::find(mode.UsedInVXp.begin(), mode.UsedInVXp.end(), program) != mode.UsedInVXp.end();
}

class ProgramPageTest : public DemoCatalogueFixture {
protected:
    void SetUp() override
    {
        DemoCatalogueFixture::SetUp();
        // The base set-up comes first because the store takes the data manager from the fixture.
        store = std::make_shared<TestProgramsStore>(data);
        // One seeded entry makes changes countable: archiving it leaves 0 entries, and restoring
        // another program gives 2.
        store->org.OrgPrograms = std::vector<OrgInfoProgram>{{"vxp-lab", "Core lab", "core"}};
        ProgramsStorePort::Install(store);
    }
    void TearDown() override
    {
        // The port lets go of the store before the base fixture is torn down, as the store holds a
        // raw pointer to the data manager.
        ProgramsStorePort::Reset();
        DataFixture::TearDown();
    }

    // The page in a window of the dashboard's size, its catalogue loaded.
    ProgramCreationManager* Open(bool advanced = true, bool waitLoaded = true)
    {
        // Set before the page is created, so that the page is built with the right under test.
        store->advanced = advanced;
        window = new QWidget(CurrentScene().View());
        window->resize(1100, 760);
        auto* host = new QWidget(window);
        host->resize(1100, 760);
        auto* layer = new QWidget(window);
        layer->resize(1100, 760);
        page = ProgramCreationView::Create(host, layer);
        window->show();
        QWidget* top = window->window();
        top->resize(1100, 760);
        top->show();
        // Qt gives keyboard focus to a widget only in the active window, which the overlay test
        // depends on.
        top->activateWindow();
        QCoreApplication::processEvents();
        Step();
        // Tests of a failing load pass false, since their catalogue does not become loaded. EXPECT
        // is used because ASSERT cannot return from a function that has a result.
        if (waitLoaded) {
            EXPECT_TRUE(Pump([&] { return page->catalogue.IsLoaded(); }));
        }
        return page;
    }
    void Settle()
    {
        // Handling one event can post another, such as a layout after a text change, so a single
        // round may not be enough.
        for (int i = 0; i < 5; ++i) {
            Step();
            QCoreApplication::processEvents();
        }
    }
    ProgramPtr Shown(const QString& instance) const
    {
        // Searches what the grid shows under its present filters. A null result means filtered out
        // or absent, so use the catalogue's FindProgram to tell these apart.
        for (const ProgramPtr& p : page->ShownPrograms())
            if (p->Instance == instance) return p;
        return nullptr;
    }
    int TileOf(const QString& instance) const
    {
        const auto& shown = page->ShownPrograms();
        // The index is a place in the shown order and goes stale once a filter, a sort or the
        // catalogue changes.
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i]->Instance == instance) return int(i);
        return -1;
    }
    void Confirm()
    {
        // A failed ASSERT leaves this helper but not the calling test, which goes on to its next
        // line.
        ASSERT_TRUE(page->view.PopupConfirm->IsOpen());
        page->view.PopupConfirm->SubmitFlow();
    }
    bool Toasted(const QString& text) const
    {
        // Looks through all collected toasts, so a test that expects the same text twice must
        // clear them in between.
        for (const Toast& t : toasts)
            if (t.text == text) return true;
        return false;
    }
    void Shoot(const QString& name)
    {
        Settle();
        // Two levels above the test program's directory; the folder is created when it is missing.
        const QString dir = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../../screenshots");
        QDir().mkpath(dir);
        EXPECT_TRUE(window->grab().toImage().save(dir + "/programs-" + name + ".png"));
    }

    std::shared_ptr<TestProgramsStore> store;
    // Becomes null by itself when a test deletes the window, unlike the raw page pointer below.
    QPointer<QWidget> window;
    ProgramCreationManager* page = nullptr;
};

// Typed into the details step: the texts, the category, and "Other" with its text.
inline void TypeDetails(ProgramCreationManager* page, const QString& name, const QString& description, int category,
                 const QString& otherPurpose)
{
    const ProgramManager::ProgramWizardView& wizard = page->view.wizard;
    wizard.ProgramName->SetText(name);
    wizard.ProgramDescription->SetText(description);
    wizard.CategoryDropdown->SetValue(category);
    CheckboxesGrid* purposes = wizard.PurposesGrid;
    // Relies on "Other" being the last row. It is switched on before its text field is filled.
    purposes->Row(int(purposes->Items().size()) - 1)->toggle->SetIsOn(true);
    purposes->OtherField()->SetText(otherPurpose);
}

// A new program of every preset phase, its details typed, on the phase step.
inline void StartNewProgram(ProgramCreationManager* page, int category)
{
    page->CreateProgram();
    TypeDetails(page, "Autumn block", "Four weeks", category, "Keep sharp");
    // Next runs the name check. With a name already taken the wizard stays on the details step,
    // which one test uses on purpose.
    page->view.wizard.DetailsNextButton->Press();
}

inline bool SaveButtonsEnabled(const ProgramCreationManager* page)
{
    // True when both buttons can be used. A false result does not tell which one is blocked, or
    // whether both are.
    return page->view.wizard.ProgramSaveButton->IsInteractable() &&
           page->view.wizard.ProgramCloseButton->IsInteractable();
}
