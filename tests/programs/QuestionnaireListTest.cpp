// The designer's questionnaire page against the fake service's demo catalogue: the wait for
// the catalogue, search and sort, the rows by right, the programs menu, the preview's hand-over
// and the way back, the editor page, and deletion accepted, refused and lost; screenshots as
// programs-questionnaires-*.png.
#include "core/SceneNames.h"
#include "programs/designer/ProgramCreationManager.h"
#include "programs/designer/ProgramsStore.h"
#include "programs/editor/PhaseManager.h"
#include "programs/editor/PhaseStepView.h"
#include "programs/questionnaires/QuestionnaireList.h"
#include "programs/wizard/PhaseStructure.h"
#include "ui/dropdowns/DropdownAction.h"
#include "ui/popups/PopupConfirm.h"

#include "engine/core/SceneManager.h"
#include "tests/programs/ProgramPageFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {
// The route of the deletion request. Tests hand it to SetNextFault to delay or drop the next
// answer on it.
const RouteKey kDelete = RouteKey::Exact("DELETE", "/api/Programs/DeleteEAD");
// No program uses this demo questionnaire, so its row may be deleted and the service accepts the
// deletion. The next one is used in one program, so the service refuses to delete it.
const QString kUnused = QStringLiteral("ead-org-readiness");
const QString kUsed = QStringLiteral("ead-org-wellbeing");

// The store as the page sees it, telling the preview's hand-over in the order it came.
class HandOverStore : public ProgramsStore {
public:
    // The pointer is borrowed: the store neither checks nor frees it, so the DataManager has to
    // stay alive for as long as tasks run through this store.
    explicit HandOverStore(DataManager* data) : _data(data) {}
    bool IsAdvancedAdmin() const override { return advanced; }
    void RunTask(Task task) override { _data->RunTask(std::move(task)); }
    // This method and the two setters below store nothing for a later scene; each one appends a
    // line to handOver, so a test can compare the calls and their order in one go.
    void RememberQuestionnairePage() override { handOver << "page"; }
    void SetQuestionnairePreview(const GetOrgProgramsResponseEAD& ead, const QString& type) override
    {
        handOver << "questionnaire " + ead.Instance + " " + type;
    }
    void SetLaunchMode(TrainingSceneType type) override { handOver << "mode " + QString::number(int(type)); }
    // The answer is the test's choice. It has to be set before the page opens, because Open
    // already depends on it.
    bool ReturnsToQuestionnairePage() const override { return back; }

    bool advanced = true;
    bool back = false;
    // Nothing clears this list, so comparing it whole also catches a call made too early or made
    // twice.
    QStringList handOver;

private:
    DataManager* _data;
};

// The programs page's fixture with a store of its own, which tells the hand-over.
class QuestionnaireListTest : public ProgramPageTest {
protected:
    void SetUp() override
    {
        // The base goes first, because the store is built on the fixture's data. The install comes
        // before a test calls Open, so the page works with this store from its start.
        ProgramPageTest::SetUp();
        hand = std::make_shared<HandOverStore>(data);
        ProgramsStorePort::Install(hand);
    }

    // The page on the questionnaire page once its list has drawn (unless told not to wait).
    QuestionnaireList* Open(bool advanced = true, bool waitRendered = true)
    {
        // The right is set in the store before the page opens, so that the store and the page's
        // own argument agree from the first drawing on.
        hand->advanced = advanced;
        ProgramPageTest::Open(advanced, false);
        list = page->view.QuestionnaireList;
        // When coming back from a preview the page has to choose the questionnaire tab itself.
        // Pressing it here would hide a page that failed to, so the press is left out in that
        // case.
        if (!hand->back) page->view.SelectionTabButtons[2]->Press();
        Settle();
        if (waitRendered) {
            // An EXPECT and not an ASSERT: gtest's fatal checks return without a value, which does
            // not compile in a function that returns a pointer.
            EXPECT_TRUE(Pump([&] { return list->HasRenderedOnce(); }));
        }
        Settle();
        return list;
    }
    QStringList ShownIds() const
    {
        QStringList ids;
        for (const QuestionnairePtr& ead : list->Shown()) ids << ead->Instance;
        return ids;
    }
    QuestionnaireRow* RowOf(const QString& instance) const
    {
        const QStringList ids = ShownIds();
        // An instance that is not shown has index -1 here, and a row scrolled out of sight is
        // null, so callers check the result before using it.
        return list->Row(int(ids.indexOf(instance)));
    }
    // Confirms the deletion of `instance` and waits for the service's answer.
    void Delete(const QString& instance)
    {
        // Toasts of an earlier deletion go first, since the wait below ends at the first toast it
        // finds. A test that deletes twice would otherwise read the old answer.
        toasts.clear();
        list->OnDelete(instance);
        PopupConfirm* confirm = page->view.PopupConfirm;
        // A failed ASSERT leaves only this helper, not the calling test, whose own checks still
        // run afterwards.
        ASSERT_TRUE(confirm->IsOpen());
        EXPECT_EQ(confirm->view.InfoText->Text(), "ARE YOU SURE YOU WANT TO DELETE THIS QUESTIONNAIRE?");
        EXPECT_EQ(confirm->SubmitButton->Text(), "YES, DELETE IT");
        confirm->SubmitFlow();
        // A toast is the sign that the answer has come, for success and failure alike; which of
        // the two it was is left to the caller.
        ASSERT_TRUE(Pump([&] { return !toasts.empty(); }));
        Settle();
    }

    std::shared_ptr<HandOverStore> hand;
    QuestionnaireList* list = nullptr;
};

TEST_F(QuestionnaireListTest, TheListWaitsForTheCatalogueThenShowsEveryQuestionnaire)
{
    // The fault is set before the page opens, because opening sends the request. The 400 ms leave
    // time to see the list while it still waits.
    service.SetNextFault(kLoad, Fault::Delay(400));
    Open(true, false);
    EXPECT_FALSE(list->HasRenderedOnce());
    EXPECT_TRUE(list->view._loading->isVisibleTo(window));
    ASSERT_TRUE(Pump([&] { return list->HasRenderedOnce(); }));
    Settle();
    EXPECT_FALSE(list->view._loading->isVisibleTo(window));
    EXPECT_FALSE(list->view._noQuestionnaires->isVisibleTo(window));
    // Newest first; equal dates keep the lookup's order (the organisation's, then presets).
    EXPECT_EQ(ShownIds(), QStringList({kUnused, kUsed, "ead-preset-sleep", "ead-preset-focus"}));

    // What one row should say. The usage text is compared only where used is true, as the other
    // rows show a different widget in its place.
    struct Expected {
        QString instance, title, details;
        bool pre, post, used, deletable;
        QString usage;
    };
    // The two reasons against deleting appear separately: the wellbeing check is used by a
    // program, while the focus preset is used by none and still cannot be deleted. The focus
    // preset also has no post pages, so its post preview is off.
    for (const Expected& e : std::vector<Expected>{
             {kUnused, "Match-day readiness", "2 questions / 2 pages", true, true, false, true, {}},
             {kUsed, "Team wellbeing check", "15 questions / 4 pages", true, true, true, false, "Used in 1 program"},
             {"ead-preset-sleep", "Sleep and readiness", "2 questions / 2 pages", true, true, true, false,
              "Used in 1 program"},
             {"ead-preset-focus", "Focus self-rating", "2 questions / 2 pages", true, false, false, false, {}}}) {
        QuestionnaireRow* row = RowOf(e.instance);
        ASSERT_TRUE(row) << e.instance.toStdString();
        EXPECT_EQ(row->_previewText->Text(), e.title);
        EXPECT_FALSE(row->_previewText->IsRichText()) << "titles are shown as typed";
        EXPECT_FALSE(row->_programsAssignedText->IsRichText());
        EXPECT_EQ(row->_details->Text(), e.details) << e.instance.toStdString();
        EXPECT_EQ(row->_previewButtonPre->IsInteractable(), e.pre) << e.instance.toStdString();
        EXPECT_EQ(row->_previewButtonPost->IsInteractable(), e.post) << e.instance.toStdString();
        // Exactly one of the two usage widgets is visible, so both are checked against the same
        // flag, one of them negated.
        EXPECT_EQ(row->_programsAssigned->isVisibleTo(window), e.used) << e.instance.toStdString();
        EXPECT_EQ(row->_programsAssignedNone->isVisibleTo(window), !e.used) << e.instance.toStdString();
        if (e.used) {
            EXPECT_EQ(row->_programsAssignedText->Text(), e.usage);
        }
        // For an advanced admin the delete button stays visible on each row; a questionnaire that
        // may not be deleted only has it disabled.
        EXPECT_TRUE(row->_delete->isVisibleTo(window));
        EXPECT_EQ(row->_delete->IsInteractable(), e.deletable) << e.instance.toStdString();
    }
    // A preset shows this fixed text where the organisation's own questionnaires show their date.
    EXPECT_EQ(RowOf("ead-preset-sleep")->_date->Text(), "Default Questionnaire");
    Shoot("questionnaires-list");

    // Search and sort are applied together. Sort 0 is newest first, 1 oldest first, 2 by title and
    // 3 by title backwards.
    struct Choice {
        const char* search;
        int sort;
        QStringList shown;
    };
    // Sort 1 is not sort 0 reversed: the wellbeing check and the two presets share a date and keep
    // their lookup order both ways, so only the readiness questionnaire moves, from first to last.
    // The search "READI" finds "Match-day readiness" and "Sleep and readiness", whatever the case.
    for (const Choice& c : std::vector<Choice>{
             {"READI", 0, {kUnused, "ead-preset-sleep"}},
             {"", 2, {"ead-preset-focus", kUnused, "ead-preset-sleep", kUsed}},
             {"", 3, {kUsed, "ead-preset-sleep", kUnused, "ead-preset-focus"}},
             {"zzz", 3, {}},
             {"", 1, {kUsed, "ead-preset-sleep", "ead-preset-focus", kUnused}}}) {
        list->view._search->SetText(QString::fromLatin1(c.search));
        list->view._sortByDropdown->SetValue(c.sort);
        Settle();
        EXPECT_EQ(ShownIds(), c.shown) << c.search << " / " << c.sort;
        // The notice for an empty list has to go away again as well: "zzz" brings it up and the
        // choice after it must hide it.
        EXPECT_EQ(list->view._noQuestionnaires->isVisibleTo(window), c.shown.isEmpty()) << c.search;
        if (c.shown.isEmpty()) Shoot("questionnaires-no-match");
    }
}

// A long list makes only the rows in sight; scrolled to its end, the pooled rows show the last
// questionnaires, each row's buttons on its own questionnaire.
TEST_F(QuestionnaireListTest, ALongListMakesOnlyTheRowsInSight)
{
    // An empty scene is enough: the preview pressed at the end needs something registered under
    // this name to load.
    SceneManager::Get().Register(SceneNames::Training, [](Scene&) {});
    Open();
    GetOrgProgramsResponseData many;
    EADItem page1;
    // One page with one section holding one question. Without a question the pre preview would be
    // disabled and the press at the end would do nothing.
    page1.Items.resize(1);
    page1.Items[0].Items.resize(1);
    // All dates are equal, so the default newest-first order leaves the questionnaires as built,
    // and row i shows number i. The padded titles make each row easy to tell.
    for (int i = 0; i < 1000; ++i) {
        GetOrgProgramsResponseEAD ead;
        ead.Instance = QString("ead-%1").arg(i);
        ead.Title = MultiLanguageText(QString("Questionnaire %1").arg(i, 4, 10, QChar('0')), {}, {});
        ead.CreatedOn = "2025-03-01 09:00:00.000 +00:00";
        ead.Preitems = {page1};
        many.EAD.push_back(ead);
    }
    page->catalogue.Load(std::move(many));
    // The catalogue was replaced directly, without a request, so the list is told to draw again.
    list->RenderList();
    Settle();
    EXPECT_EQ(list->view._container.Count(), 1000);
    // Count is the length of the whole list, Made the number of row widgets really built. The
    // limit of 30 leaves room for the rows in sight and a few spare ones.
    EXPECT_LT(list->view._container.Made(), 30);
    ASSERT_TRUE(list->Row(0));
    EXPECT_EQ(list->Row(0)->_previewText->Text(), "Questionnaire 0000");
    EXPECT_FALSE(list->Row(999)) << "out of sight";
    auto* scroll = list->view._selectionPage->findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    Settle();
    QuestionnaireRow* last = list->Row(999);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->_previewText->Text(), "Questionnaire 0999");
    // Still below 30 after the jump to the end: the rows were taken from the pool and filled anew,
    // not added to those made before.
    EXPECT_LT(list->view._container.Made(), 30);
    // A reused row must have dropped its former questionnaire. If its button still held the old
    // one, the hand-over would name another instance than ead-999.
    last->_previewButtonPre->Press();
    EXPECT_EQ(hand->handOver, QStringList({"page", "questionnaire ead-999 pre", "mode 6"}));
}

TEST_F(QuestionnaireListTest, ATrainerListsAndPreviewsOnly)
{
    Open(false);
    EXPECT_FALSE(list->view._createButton->isVisibleTo(window));
    ASSERT_EQ(list->Shown().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        QuestionnaireRow* row = list->Row(i);
        ASSERT_TRUE(row);
        EXPECT_FALSE(row->_settings->isVisibleTo(window)) << i;
        EXPECT_FALSE(row->_delete->isVisibleTo(window)) << i;
        EXPECT_TRUE(row->_previewButtonPre->isVisibleTo(window)) << i;
    }
    // Called directly, past the hidden button: the list itself has to turn a trainer away, so no
    // question may open.
    list->OnDelete(kUnused);
    EXPECT_FALSE(page->view.PopupConfirm->IsOpen());
    Shoot("questionnaires-trainer");
}

// Many redraws later a row's button acts once, on the questionnaire the row shows; the
// hand-over comes in order and the training scene loads at once.
TEST_F(QuestionnaireListTest, APreviewHandsOverInOrderAndLoadsTheTrainingScene)
{
    SceneManager::Get().Register(SceneNames::Training, [](Scene&) {});
    Open();
    // Each change of text draws the rows again. If a redraw added a handler without removing the
    // one before, the single press below would record its hand-over several times. The last search
    // leaves one row.
    for (const char* search : {"a", "", "check", "Team", "", "wellbeing"}) {
        list->view._search->SetText(QString::fromLatin1(search));
        Settle();
    }
    ASSERT_EQ(ShownIds(), QStringList({kUsed}));
    list->Row(0)->_previewButtonPost->Press();
    EXPECT_EQ(hand->handOver, QStringList({"page", "questionnaire ead-org-wellbeing post", "mode 6"}));
    // One step must be enough for the scene to become active; a preview that waited for something
    // else first would fail here.
    Step();
    EXPECT_EQ(SceneManager::Get().ActiveSceneName(), SceneNames::Training);
}

TEST_F(QuestionnaireListTest, BackFromAPreviewTheQuestionnaireListShows)
{
    // Set before Open, which then presses no tab, so the checks below see the page's own choice.
    hand->back = true;
    Open();
    EXPECT_EQ(page->SelectedSelectionPage(), 2);
    EXPECT_TRUE(list->view._selectionPage->isVisibleTo(window));
    EXPECT_FALSE(page->view.SelectionPages[0]->isVisibleTo(window));
    EXPECT_EQ(list->Shown().size(), 4u);
}

TEST_F(QuestionnaireListTest, TheUsageMenuOpensTheProgramsPreviewAndBackComesToTheList)
{
    Open();
    QuestionnaireRow* row = RowOf(kUsed);
    ASSERT_TRUE(row);
    row->_programsAssigned->Press();
    DropdownAction* menu = list->view._programsMenu;
    ASSERT_TRUE(menu->IsOpen());
    auto* entry = qobject_cast<Button*>(menu->Entry(0));
    ASSERT_TRUE(entry);
    // The wellbeing check is used in one program, so the menu ends after its first entry.
    EXPECT_EQ(menu->Entry(1), nullptr);
    Shoot("questionnaires-menu");
    entry->Press();
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(page->ShownTab(), ProgramsTabs::PreviewProgram);
    EXPECT_EQ(page->view.PreviewProgramTitle->Text(), "Foundations");
    // Back from the program's preview has to bring up the grid tab with the questionnaire page
    // still chosen, not the first selection page.
    page->view.PreviewProgramButtonBack->Press();
    Settle();
    EXPECT_EQ(page->ShownTab(), ProgramsTabs::ProgramsGrid);
    EXPECT_TRUE(list->view._selectionPage->isVisibleTo(window));
}

TEST_F(QuestionnaireListTest, CreateAndEditOpenTheEditorPageAndItsBackReturns)
{
    Open();
    // Both button pointers are taken once, before the first round. The row's settings button
    // therefore has to outlive the redraw that follows the first return, which holds as long as
    // rows are reused and not destroyed.
    for (Button* open : {list->view._createButton.data(), RowOf(kUnused)->_settings.data()}) {
        open->Press();
        Settle();
        EXPECT_TRUE(list->view._questionnaireEditor->isVisibleTo(window));
        EXPECT_FALSE(list->view._selectionPage->isVisibleTo(window));
        if (open == list->view._createButton) Shoot("questionnaires-editor");
        list->view.editor.backButton->Press();
        Settle();
        EXPECT_TRUE(list->view._selectionPage->isVisibleTo(window));
        EXPECT_EQ(list->Shown().size(), 4u);
    }
}

// A deletion takes the questionnaire out of the list, the catalogue, the palettes and the open
// editor, whose group and applied-to-all choice held it: the save sends "" for that group.
TEST_F(QuestionnaireListTest, AnAcceptedDeletionLeavesNothingThatStillOffersIt)
{
    Open();
    StartNewProgram(page, 0);
    const QuestionnairePtr readiness = page->catalogue.OrgEADs.Find(kUnused);
    ASSERT_TRUE(readiness);
    // A reference into the open editor's own data, so the check after the deletion reads the very
    // group the save will use. It needs the phase and its group to stay in their dictionaries
    // meanwhile.
    ProgramManager::VXPPhSG& held = ProgramManager::PhaseManager::Data->PhaseDict.begin()->second.SessionGroupDict.begin()->second;
    held.sEADId = kUnused;
    page->designer.QuestionnaireOnAll = readiness;
    const ProgramManager::PhaseStepView& step = page->view.phaseStep;
    // The editor's palette starts with two questionnaires; after the deletion only the wellbeing
    // check is left.
    ASSERT_EQ(step.ProgramCustomQuestionnaireList.Count(), 2);

    Delete(kUnused);
    EXPECT_TRUE(Toasted("The questionnaire has been deleted."));
    EXPECT_FALSE(ShownIds().contains(kUnused));
    EXPECT_EQ(list->Shown().size(), 3u);
    EXPECT_FALSE(page->catalogue.OrgEADs.Contains(kUnused));
    // The catalogue keeps the questionnaires in its data as well as in the OrgEADs lookup, and the
    // deletion has to reach both.
    for (const auto& ead : page->catalogue.Data.EAD) EXPECT_NE(ead->Instance, kUnused);
    EXPECT_EQ(step.ProgramCustomQuestionnaireList.Count(), 1);
    EXPECT_EQ(step.ProgramCustomQuestionnaireList.At(0)->pill->Id, kUsed);
    EXPECT_EQ(page->designer.QuestionnaireOnAll, nullptr);
    EXPECT_EQ(held.sEADId, "");

    // The log is emptied so that the one request counted below is the save.
    service.Log().Clear();
    page->SaveProgram();
    ASSERT_TRUE(Pump([&] { return !page->IsSaving(); }));
    const auto sent = service.Log().ForPath("/api/Programs/VXp");
    ASSERT_EQ(sent.size(), 1u);
    const auto body = FromJsonText<OrgProgramsVXp>(sent[0].body);
    ASSERT_TRUE(body.Ok());
    // VXPPh is JSON text inside the JSON body. The search through the raw text covers all phases
    // and groups; the parse after it shows that the first group is still there, with an empty id.
    EXPECT_FALSE(body->VXPPh.contains(kUnused));
    const auto structure = FromJsonText<ProgramManager::SavedPhaseStructure>(body->VXPPh);
    ASSERT_TRUE(structure.Ok());
    ASSERT_FALSE(structure->Phases.empty());
    ASSERT_FALSE(structure->Phases[0].SessionGroups.empty());
    EXPECT_EQ(structure->Phases[0].SessionGroups[0].sEADId, "");
}

TEST_F(QuestionnaireListTest, ADeletionOnItsWayIsNotAskedForAgain)
{
    Open();
    // The delay keeps the first deletion unanswered while the second is asked for.
    service.SetNextFault(kDelete, Fault::Delay(300));
    list->OnDelete(kUnused);
    page->view.PopupConfirm->SubmitFlow();
    Settle();
    // The questionnaire is still listed at this point, so it is the pending deletion that must
    // stop the question from opening.
    list->OnDelete(kUnused);
    EXPECT_FALSE(page->view.PopupConfirm->IsOpen());
    ASSERT_TRUE(Pump([&] { return !toasts.empty(); }));
    EXPECT_TRUE(Toasted("The questionnaire has been deleted."));
    // The count is taken after the answer has come, so a second request sent in the meantime would
    // show.
    EXPECT_EQ(service.Log().ForPath("/api/Programs/DeleteEAD").size(), 1u);
}

TEST_F(QuestionnaireListTest, ARefusedOrLostDeletionChangesNothing)
{
    struct Case {
        const char* label;
        QString instance;
        std::function<void()> arrange;
    };
    Open();
    // The used questionnaire needs no fault, since the service refuses it by itself, and OnDelete
    // gets past its disabled button. The dropped one would be accepted if its answer came.
    const std::vector<Case> cases = {
        {"refused: in use", kUsed, [] {}},
        {"dropped", kUnused, [this] { service.SetNextFault(kDelete, Fault::Drop()); }},
    };
    for (const Case& c : cases) {
        // Arranged just before the deletion, because the fault applies to the next request on the
        // route. Both cases share one page, so the second also relies on the first having changed
        // nothing.
        c.arrange();
        Delete(c.instance);
        EXPECT_TRUE(Toasted("Oops, something went wrong. Please try again later.")) << c.label;
        EXPECT_FALSE(Toasted("The questionnaire has been deleted.")) << c.label;
        EXPECT_EQ(ShownIds(), QStringList({kUnused, kUsed, "ead-preset-sleep", "ead-preset-focus"})) << c.label;
        EXPECT_TRUE(page->catalogue.OrgEADs.Contains(c.instance)) << c.label;
    }
}
}  // namespace
