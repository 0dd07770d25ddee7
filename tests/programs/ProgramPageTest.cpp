// The programs page against the fake service's demo catalogue: loading (and failing to), the
// grid's tiles by right, archive, restore, rename, the preview, the tile overlay; screenshots
// of the page go to screenshots/programs-*.png in the build tree.
#include "tests/programs/ProgramPageFixture.h"

namespace {

TEST_F(ProgramPageTest, TheOwnerSeesLiveProgramsNewestFirstWithTheirActions)
{
    Open();
    // The archive choice starts on live programs; default programs sort among the oldest.
    QStringList titles;
    for (const ProgramPtr& p : page->ShownPrograms()) titles << p->sTitle;
    EXPECT_EQ(titles, QStringList({"Sprint #2 (B)", "Core lab", "Foundations", "Core Program", "Baseline Program",
                                   "Vision Program"}));
    EXPECT_FALSE(page->view.LoaderBlocker->isVisible());
    ProgramSquare* live = page->Tile(TileOf("vxp-sprint"));
    ProgramSquare* byDefault = page->Tile(TileOf("vxp-default-core"));
    // Tile gives null for a program out of sight, so both pointers are checked before use.
    ASSERT_TRUE(live && byDefault);
    EXPECT_EQ(live->_nameText->Text(), "Sprint #2 (B)");
    // The hover container is hidden until the pointer arrives, so isVisible would be false for its
    // buttons. isVisibleTo tells whether they would show once the container does.
    EXPECT_TRUE(live->_editButton->isVisibleTo(live->_hoverContainer));
    EXPECT_TRUE(live->_deleteRestoreButton->isVisibleTo(live->_hoverContainer));
    EXPECT_EQ(byDefault->_dateText->Text(), "Default Program");
    EXPECT_FALSE(byDefault->_editButton->isVisibleTo(byDefault->_hoverContainer));
    EXPECT_FALSE(byDefault->_deleteRestoreButton->isVisibleTo(byDefault->_hoverContainer));
    EXPECT_TRUE(page->view.FilterContainer->isVisibleTo(window));
    Shoot("grid-owner");

    // Choice 2 shows archived programs; the demo catalogue has one.
    page->view.FilterDropdown->SetValue(2);
    ASSERT_EQ(page->ShownPrograms().size(), 1u);
    ProgramSquare* archived = page->Tile(0);
    EXPECT_EQ(archived->_deleteRestoreText->Text(), "Restore");
    // The leading blank is part of the search, and choice 0 widens the list to live and archived
    // programs together. One program remains under both conditions.
    page->view.ProgramSearch->SetText(" lab");
    page->view.FilterDropdown->SetValue(0);
    ASSERT_EQ(page->ShownPrograms().size(), 1u);
    EXPECT_EQ(page->ShownPrograms()[0]->Instance, "vxp-lab");
}

TEST_F(ProgramPageTest, ATrainerBrowsesAndPreviewsOnly)
{
    Open(false);
    EXPECT_FALSE(page->view.FilterContainer->isVisibleTo(window));
    // Covers the whole grid, not a sample, since a single tile with an edit or archive button
    // would give a trainer an action they have no right to.
    for (int i = 0; i < int(page->ShownPrograms().size()); ++i) {
        ProgramSquare* tile = page->Tile(i);
        EXPECT_FALSE(tile->_editButton->isVisibleTo(tile->_hoverContainer)) << i;
        EXPECT_FALSE(tile->_deleteRestoreButton->isVisibleTo(tile->_hoverContainer)) << i;
        EXPECT_TRUE(tile->_detailsButton->isVisibleTo(tile->_hoverContainer)) << i;
    }
    Shoot("grid-trainer");
    page->Tile(TileOf("vxp-sprint"))->_detailsButton->Press();
    EXPECT_EQ(page->ShownTab(), ProgramsTabs::PreviewProgram);
    // The preview has its own edit button, so the right has to be applied there as well as on the
    // tiles.
    EXPECT_FALSE(page->view.PreviewProgramButtonEdit->isVisibleTo(window));
}

TEST_F(ProgramPageTest, TheOverlayFollowsThePointerAndTheKeyboardFocus)
{
    Open();
    ProgramSquare* tile = page->Tile(0);
    EXPECT_FALSE(tile->IsOverlayShown());
    PointerEventData e;
    // The hover handler is a child object of the tile without a named member, so it is found by
    // type and called directly in place of a real mouse move.
    for (QObject* c : tile->children())
        if (auto* hover = dynamic_cast<PointerHandler*>(c)) hover->OnPointerEnter(e);
    EXPECT_TRUE(tile->IsOverlayShown());
    Shoot("overlay");
    for (QObject* c : tile->children())
        if (auto* hover = dynamic_cast<PointerHandler*>(c)) hover->OnPointerExit(e);
    EXPECT_FALSE(tile->IsOverlayShown());

    // Tab lands on the tile, which opens its overlay; the next Tab reaches its first action.
    tile->setFocus(Qt::TabFocusReason);
    // Focus changes are handled through the event loop, so the overlay is looked at after the
    // events have run.
    QCoreApplication::processEvents();
    EXPECT_TRUE(tile->IsOverlayShown());
    // Focus moves from the tile to a button inside it. The overlay must not treat this as leaving,
    // or the button would vanish just as it is reached.
    tile->_detailsButton->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(tile->IsOverlayShown());
    // Focus now goes outside the tile altogether, which has to close the overlay.
    page->view.ProgramSearch->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_FALSE(tile->IsOverlayShown());

    // An action taken from the focused overlay closes it without opening the next tile's.
    tile->setFocus(Qt::TabFocusReason);
    tile->_deleteRestoreButton->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    tile->_deleteRestoreButton->Press();
    QCoreApplication::processEvents();
    EXPECT_TRUE(page->view.PopupConfirm->IsOpen());
    // Checking all tiles matters: when the overlay hides the focused button, focus could pass to a
    // neighbour and open that tile's overlay.
    for (int i = 0; i < int(page->ShownPrograms().size()); ++i) EXPECT_FALSE(page->Tile(i)->IsOverlayShown()) << i;
}

TEST_F(ProgramPageTest, ArchivingANobodyFollowsUpdatesCatalogueAndRecord)
{
    Open();
    const ProgramPtr lab = Shown("vxp-lab");
    ASSERT_TRUE(lab);
    page->Tile(TileOf("vxp-lab"))->_deleteRestoreButton->Press();
    EXPECT_EQ(page->view.PopupConfirm->view.InfoText->Text(),
              "Are you sure you want to archive Core lab? The program can be restored later if you change your mind.");
    Confirm();
    // The toast marks the end of the request. The checks below would run too early without this
    // wait.
    ASSERT_TRUE(Pump([&] { return Toasted("Program has been archived."); }));
    // An archived program stays in the catalogue with its flag set; the grid's filter is what
    // hides it.
    EXPECT_TRUE(page->catalogue.FindProgram("vxp-lab")->bDeleted);
    EXPECT_FALSE(Shown("vxp-lab"));  // the grid shows live programs
    // Archiving also removes the program from the UsedInVXp list of each mode, so no mode still
    // counts as used by it.
    for (const auto& mode : page->catalogue.OrgVXe.InOrder())
        EXPECT_FALSE(Uses(*mode, "vxp-lab")) << mode->Instance.toStdString();
    // The seeded "vxp-lab" was the single entry, so its removal leaves an empty list that still
    // exists.
    EXPECT_TRUE(store->org.OrgPrograms->empty());
}

TEST_F(ProgramPageTest, AnArchiveRefusedByMembersNamesThem)
{
    Open();
    page->DeleteProgram(Shown("vxp-foundations"));
    Confirm();
    PopupDeleteProgramError* refusal = page->view.PopupDeleteProgramError;
    // A refusal opens its own popup instead of a toast, so the wait watches the popup.
    ASSERT_TRUE(Pump([&] { return refusal->IsOpen(); }));
    EXPECT_EQ(refusal->view.Message->Text(),
              "Could not delete Foundations. Remove the program from these 3 users' queue first.");
    EXPECT_EQ(refusal->view.UsersText->Text(), "- Alex Martin (usr-1001)\n- Jonas Weber (usr-1003)\n- Olivia Chen (usr-2001)");
    // The flag may change only after the service agrees, so after a refusal it has to be as
    // before.
    EXPECT_FALSE(page->catalogue.FindProgram("vxp-foundations")->bDeleted);
    Shoot("refusal");
    refusal->SubmitFlow();
    EXPECT_FALSE(refusal->IsOpen());

    // The demo data refuses with three members. The wording for one member is checked straight on
    // the text function, given a count of 1.
    DeleteResultArchiveProgramUser one;
    one.Users.push_back({"usr-1002", "Priya Nair"});
    EXPECT_EQ(PopupDeleteProgramError::MessageText("Sprint #2 (B)", one.Users.size()),
              "Could not delete Sprint #2 (B). Remove the program from this user's queue first.");
}

TEST_F(ProgramPageTest, AnArchiveWithoutReplyChangesNothing)
{
    Open();
    // The request gets no answer at all, so the page has no reason to show and falls back on its
    // general message.
    service.SetFault(kArchive, Fault::Drop());
    page->DeleteProgram(Shown("vxp-lab"));
    Confirm();
    ASSERT_TRUE(Pump([&] { return Toasted("Oops, something went wrong. Please try again later."); }));
    // Catalogue, grid and organisation record are checked separately, as a successful archive
    // changes all three.
    EXPECT_FALSE(page->catalogue.FindProgram("vxp-lab")->bDeleted);
    EXPECT_TRUE(Shown("vxp-lab"));
    EXPECT_EQ(store->org.OrgPrograms->size(), 1u);
}

TEST_F(ProgramPageTest, RestoringBringsTheProgramBack)
{
    Open();
    page->view.FilterDropdown->SetValue(2);
    // Under the archived filter the first tile is the single archived program, and its button
    // restores instead of archiving.
    page->Tile(0)->_deleteRestoreButton->Press();
    EXPECT_EQ(page->view.PopupConfirm->view.InfoText->Text(), "Are you sure you want to restore Winter maintenance?");
    Confirm();
    ASSERT_TRUE(Pump([&] { return Toasted("Program has been restored."); }));
    EXPECT_FALSE(page->catalogue.FindProgram("vxp-winter")->bDeleted);
    // The filter still shows archived programs, so the restored one leaves the grid and the list
    // becomes empty.
    EXPECT_TRUE(page->ShownPrograms().empty());
    bool inUse = false;
    // Collected with |= because one mode that lists the program is enough; the test does not fix
    // which.
    for (const auto& mode : page->catalogue.OrgVXe.InOrder()) inUse |= Uses(*mode, "vxp-winter");
    EXPECT_TRUE(inUse);
    // The seeded entry plus the restored program, which is added at the end.
    ASSERT_EQ(store->org.OrgPrograms->size(), 2u);
    EXPECT_EQ(store->org.OrgPrograms->back().Instance, "vxp-winter");

    // A restore that fails changes nothing.
    toasts.clear();
    service.SetFault(RouteKey::Exact("PUT", "/api/programs/RestoreProgram"), Fault::Status(500));
    page->view.FilterDropdown->SetValue(0);
    const ProgramPtr lab = Shown("vxp-lab");
    // The grid and the catalogue share this record, so setting the flag by hand makes the
    // catalogue see an archived program too. After the failed restore it must still be true.
    lab->bDeleted = true;
    page->RestoreProgram(lab);
    Confirm();
    ASSERT_TRUE(Pump([&] { return Toasted("Oops, something went wrong. Please try again later."); }));
    EXPECT_TRUE(page->catalogue.FindProgram("vxp-lab")->bDeleted);
    // The count stays at 2, the entries left by the successful restore above.
    EXPECT_EQ(store->org.OrgPrograms->size(), 2u);
}

TEST_F(ProgramPageTest, RenamingKeepsThePopupOpenUntilTheServiceAccepts)
{
    Open();
    PopupEditProgram* popup = page->view.PopupEditProgram;
    page->ShowPreviewProgram(Shown("vxp-lab"));
    page->view.PreviewProgramButtonEdit->Press();
    ASSERT_TRUE(popup->IsOpen());
    // The popup opens with the program's present title, so a rename starts from it.
    EXPECT_EQ(popup->view._title->Text(), "Core lab");
    Shoot("rename");

    // A name another program has (the service refuses it too): the popup stays with the input.
    popup->view._title->SetText(" foundations ");
    popup->SubmitFlow();
    // This toast is checked straight after the submit without pumping, so the refusal comes from
    // the check on the page. The message quotes the name with its blanks as typed.
    EXPECT_TRUE(Toasted("The name ' foundations ' is already being used by another program."));
    EXPECT_TRUE(popup->IsOpen());
    // The button must work again after a refusal, or the user could not correct the name.
    EXPECT_TRUE(popup->SubmitButton->IsInteractable());

    popup->view._title->SetText("Core lab (autumn)");
    popup->view._description->SetText("Four weeks of <b>speed</b>");
    popup->SubmitFlow();
    ASSERT_TRUE(Pump([&] { return Toasted("Program has been saved."); }));
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(page->catalogue.FindProgram("vxp-lab")->sTitle, "Core lab (autumn)");
    // Names in use are kept in lower case. A rename has to add the new one and drop the old one,
    // otherwise "Core lab" would stay blocked for other programs.
    EXPECT_TRUE(page->catalogue.OrgVXpNames.contains("core lab (autumn)"));
    EXPECT_FALSE(page->catalogue.OrgVXpNames.contains("core lab"));
    // The organisation record is updated along with the catalogue, so both show the same title.
    EXPECT_EQ(store->org.OrgPrograms->back().sTitle, "Core lab (autumn)");
    // The preview shows the new texts as typed.
    EXPECT_EQ(page->view.PreviewProgramTitle->Text(), "Core lab (autumn)");
    EXPECT_EQ(page->view.PreviewProgramDescription->Text(), "Four weeks of <b>speed</b>");
    // Typed text is shown as plain text, so <b> appears as characters and is not read as markup by
    // the label.
    EXPECT_FALSE(page->view.PreviewProgramDescription->IsRichText());
    EXPECT_FALSE(page->Tile(0)->_nameText->IsRichText());
    Shoot("preview");

    // The service refuses a name it holds for another program: the popup keeps what was typed.
    page->ShowEditProgramPopup(page->catalogue.FindProgram("vxp-sprint"));
    toasts.clear();
    // A well-formed reply whose Result is "Fail" counts as a failure. Its "No" is not shown; the
    // user gets the general message.
    service.SetReply(RouteKey::Exact("PUT", "/api/Programs/EditVXpProperties"),
                     FakeReply::Json(R"({"Data":"","Result":"Fail","Message":"No"})"));
    popup->view._title->SetText("Sprint #3");
    popup->SubmitFlow();
    ASSERT_TRUE(Pump([&] { return Toasted("Oops, something went wrong. Please try again later."); }));
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->view._title->Text(), "Sprint #3");
    EXPECT_TRUE(popup->SubmitButton->IsInteractable());
    // The catalogue keeps the old title although the popup holds the new one: typed text is copied
    // over only after the service accepts it.
    EXPECT_EQ(page->catalogue.FindProgram("vxp-sprint")->sTitle, "Sprint #2 (B)");
}

TEST_F(ProgramPageTest, ThePreviewSaysWhoMadeTheProgram)
{
    Open();
    page->ShowPreviewProgram(Shown("vxp-default-core"));
    EXPECT_EQ(page->view.PreviewProgramCreatedBy->Text(), "Vexora");
    EXPECT_FALSE(page->view.PreviewProgramButtonEdit->isVisibleTo(window));
    page->ShowPreviewProgram(Shown("vxp-foundations"));
    // Only the first 15 characters are compared, which is the name followed by "on"; the rest of
    // the text is not checked.
    EXPECT_EQ(page->view.PreviewProgramCreatedBy->Text().left(15), "Olivia Owner on");
    // A catalogue purpose by its title, an own purpose as typed.
    EXPECT_EQ(page->view.PreviewProgramPurpose->Text(), "Focus");
    page->ShowPreviewProgram(Shown("vxp-sprint"));
    EXPECT_EQ(page->view.PreviewProgramPurpose->Text(), "Pre-season sharpening");
    page->ShowPreviewProgram(Shown("vxp-foundations"));
    // The default program hid this button earlier in the test, so showing another program has to
    // decide its visibility anew.
    EXPECT_TRUE(page->view.PreviewProgramButtonEdit->isVisibleTo(window));
    page->view.PreviewProgramButtonBack->Press();
    EXPECT_EQ(page->ShownTab(), ProgramsTabs::ProgramsGrid);
    EXPECT_TRUE(page->view.SelectionPage->isVisibleTo(window));
}

// A long catalogue makes tiles only for the lines in sight, and reuses them as it scrolls.
TEST_F(ProgramPageTest, ALongCatalogueMakesOnlyTheTilesInSight)
{
    Open();
    GetOrgProgramsResponseData many;
    for (int i = 0; i < 400; ++i) {
        GetOrgProgramsResponseVXP program;
        program.Instance = QString("vxp-%1").arg(i);
        program.sTitle = QString("Program %1").arg(i);
        // All dates are equal, so the stable sort keeps the order of this loop and "Program 0"
        // lands on the first tile.
        program.CreatedOn = "2025-03-01 09:00:00.000 +00:00";
        many.VXp.push_back(program);
    }
    // Replaces the loaded catalogue without a request. The grid does not follow by itself here, so
    // the refresh comes next.
    page->catalogue.Load(std::move(many));
    page->RefreshProgramList();
    Settle();
    // 400 programs make 100 rows of four tiles.
    EXPECT_EQ(page->view.tileRows.Count(), 100);
    // A loose bound: the number of rows made depends on the window's height, but must stay far
    // below 100.
    EXPECT_LT(page->view.tileRows.Made(), 20);
    ASSERT_TRUE(page->Tile(0));
    EXPECT_EQ(page->Tile(0)->_nameText->Text(), "Program 0");
    // Tile returns null for a program whose row has not been made, so callers have to check the
    // result.
    EXPECT_FALSE(page->Tile(399)) << "out of sight";
}

// Fixed: a load that failed without a reply left the blocker up and the page dead.
TEST_F(ProgramPageTest, AFailedLoadSaysSoAndTryAgainLoads)
{
    const struct {
        const char* label;
        // A function rather than a value, because the rows set either a fault or a complete reply
        // on the service.
        std::function<void(FakeService&)> fault;
    } rows[] = {
        {"status 500", [](FakeService& s) { s.SetFault(kLoad, Fault::Status(500)); }},
        {"dropped", [](FakeService& s) { s.SetFault(kLoad, Fault::Drop()); }},
        {"Fail", [](FakeService& s) { s.SetReply(kLoad, FakeReply::Json(R"({"Data":null,"Result":"Fail","Message":"No"})")); }},
    };
    for (const auto& row : rows) {
        Reinstall();
        row.fault(service);
        // Does not wait for the catalogue, as it cannot load while the fault is in place; the next
        // line waits for the problem notice instead.
        Open(true, false);
        ASSERT_TRUE(Pump([&] { return page->view.LoadProblem->isVisibleTo(window); })) << row.label;
        // The blocker has to go when the load fails, otherwise it would cover the retry button.
        EXPECT_FALSE(page->view.LoaderBlocker->isVisibleTo(window)) << row.label;
        EXPECT_FALSE(page->view.ProgramSearch->IsInteractable()) << row.label;
        EXPECT_TRUE(page->ShownPrograms().empty()) << row.label;

        // The service is set up again so that the same request succeeds this time; the page itself
        // is kept and must recover through its button.
        Reinstall();
        page->view.RetryButton->Press();
        ASSERT_TRUE(Pump([&] { return page->catalogue.IsLoaded(); })) << row.label;
        EXPECT_FALSE(page->view.LoadProblem->isVisibleTo(window)) << row.label;
        EXPECT_TRUE(page->view.ProgramSearch->IsInteractable()) << row.label;
        EXPECT_FALSE(page->ShownPrograms().empty()) << row.label;
        // The next row opens a window of its own, so this one goes first. From here until the next
        // Open the page pointer must not be used.
        delete window;
    }
}

// The create tile opens the wizard on its details step (empty texts, the grid's type as
// category, the first purpose) over every preset phase; Next leads to the phase step, whose
// palettes show the catalogue's live modes and its questionnaires.
TEST_F(ProgramPageTest, TheCreateTileOpensTheDetailsThenThePhaseStepWithThePresetPhases)
{
    Open();
    ASSERT_TRUE(page->view._createProgramButton->isVisibleTo(window));
    // Choice 1 of the grid's type filter is expected again as the category of the new program.
    page->view.ProgramTypeDropdown->SetValue(1);
    page->view._createProgramButton->Press();
    Settle();
    EXPECT_EQ(page->ShownTab(), ProgramsTabs::CreateProgram);
    const ProgramManager::ProgramWizardView& wizard = page->view.wizard;
    const ProgramManager::PhaseStepView& step = page->view.phaseStep;
    EXPECT_EQ(wizard.ProgramPageTitle->Text(), "Creating a New Program");
    EXPECT_TRUE(wizard.DetailsPage->isVisibleTo(window));
    EXPECT_FALSE(wizard.ProgramSaveButton->isVisibleTo(window));
    EXPECT_EQ(wizard.CategoryDropdown->Value(), 1);
    ASSERT_EQ(wizard.PurposesGrid->GetSelectedItems().size(), 1u);
    EXPECT_EQ(wizard.PurposesGrid->GetSelectedItems()[0].Instance, "pur-focus");
    // "Other" has to stay the last purpose, since TypeDetails picks it by position.
    EXPECT_EQ(wizard.PurposesGrid->Items().back().Title, "Other");
    Shoot("details-step");
    wizard.ProgramName->SetText("Autumn block");
    wizard.DetailsNextButton->Press();
    Settle();
    EXPECT_EQ(wizard.ProgramWizard->SelectedTab, int(ProgramManager::ProgramWizardView::PhasesStep));
    EXPECT_FALSE(wizard.DetailsPage->isVisibleTo(window));
    EXPECT_TRUE(wizard.ProgramSaveButton->isVisibleTo(window));
    EXPECT_TRUE(step.CreateNewSessionButton->isVisibleTo(window));  // the owner may make session modes
    ProgramManager::PhaseManager* editor = step.ProgramPhaseManager;
    ASSERT_EQ(editor->PhaseKeys().size(), 2u);
    QStringList titles;
    // PhaseManager::Data is a static pointer to the model being edited. Its map is walked in key
    // order, which is the order of the phases.
    for (const auto& [key, phase] : ProgramManager::PhaseManager::Data->PhaseDict) titles << phase.Title;
    EXPECT_EQ(titles, QStringList({"Getting started", "Baseline"}));
    // A new program opens its first phase and keeps the other one folded.
    EXPECT_FALSE(editor->Panel(0)->IsCollapsed());
    EXPECT_TRUE(editor->Panel(1)->IsCollapsed());
    // Preset modes apart from the organisation's own; deleted and hidden ones left out.
    QStringList presets, own;
    // The palettes are read back as ids in shown order, so the comparison covers which modes are
    // offered and also their order.
    for (int i = 0; i < step.ProgramDefaultSessionList.Count(); ++i) presets << step.ProgramDefaultSessionList.At(i)->pill->Id;
    for (int i = 0; i < step.ProgramCustomSessionList.Count(); ++i) own << step.ProgramCustomSessionList.At(i)->pill->Id;
    EXPECT_EQ(presets, QStringList({"vxe-preset-baseline", "vxe-preset-optic"}));
    EXPECT_EQ(own, QStringList({"vxe-org-sprint", "vxe-core-4"}));
    EXPECT_EQ(step.ProgramDefaultQuestionnaireList.Count(), 2);
    EXPECT_EQ(step.ProgramCustomQuestionnaireList.Count(), 2);
    EXPECT_TRUE(step.ProgramSessionQuestionnairePages[0]->isVisibleTo(window));
    // The two pages exclude each other: pressing one tab has to hide the other page as well.
    step.ProgramSessionQuestionnaireTabs[1]->Press();
    EXPECT_TRUE(step.ProgramSessionQuestionnairePages[1]->isVisibleTo(window));
    EXPECT_FALSE(step.ProgramSessionQuestionnairePages[0]->isVisibleTo(window));
    editor->Panel(0)->Group(0)->ExpandPanel();
    Shoot("phase-step-expanded");
    editor->Panel(0)->CollapsePanel();
    Shoot("phase-step-collapsed");
    wizard.PhasesBackButton->Press();
    EXPECT_TRUE(wizard.DetailsPage->isVisibleTo(window));
    EXPECT_EQ(wizard.ProgramName->Text(), "Autumn block");
    // The name is cleared so that Close leaves at once; with text in it a question would open
    // first.
    wizard.ProgramName->SetText("");
    wizard.ProgramCloseButton->Press();
    EXPECT_EQ(page->ShownTab(), ProgramsTabs::ProgramsGrid);
    // The type "All types" has no category of its own: the last choice stands for it.
    page->view.ProgramTypeDropdown->SetValue(3);
    page->CreateProgram();
    // The categories end at index 2 while the type filter goes up to 3, so the value is held to
    // the last category.
    EXPECT_EQ(wizard.CategoryDropdown->Value(), 2);
}

TEST_F(ProgramPageTest, ThePreviewShowsThePhasesReadOnly)
{
    // Opened without the right, and the create tile is hidden as well; the preview itself stays
    // open to this user.
    Open(false);
    EXPECT_FALSE(page->view._createProgramButton->isVisibleTo(window));
    page->ShowPreviewProgram(Shown("vxp-foundations"));
    Settle();
    // The preview has a phase manager of its own, separate from the wizard's editor, so its
    // buttons can be hidden without affecting editing.
    ProgramManager::PhaseManager* preview = page->view.PreviewPhaseManager;
    ASSERT_EQ(preview->PhaseKeys().size(), 2u);
    EXPECT_FALSE(preview->view._addPhaseButton->isVisibleTo(window));
    ProgramManager::PhaseSlot* first = preview->Panel(0);
    EXPECT_EQ(first->view._phaseName->Text(), "Getting started");
    EXPECT_FALSE(first->view._editButton->isVisibleTo(window));
    first->Group(0)->ExpandPanel();
    // The group's second option holds no mode and is labelled as such instead of being left out.
    EXPECT_EQ(first->Group(0)->view._optionSlots[1]->view._emptyText->Text(), "Empty");
    Shoot("preview-phases");
}

TEST_F(ProgramPageTest, ASavedProgramJoinsTheGridWithItsMarksAndTakesItsName)
{
    Open();
    StartNewProgram(page, 2);
    // Drops the requests made while loading, so the log can be checked for exactly one save.
    service.Log().Clear();
    page->SaveProgram();
    // SaveProgram returns before the reply arrives. The loader and the blocked buttons can be seen
    // only here, before the first pump, and they keep a second press from sending the program
    // twice.
    EXPECT_TRUE(page->IsSaving());
    EXPECT_TRUE(page->view.wizard.ProgramLoader->isVisibleTo(window));
    EXPECT_FALSE(SaveButtonsEnabled(page));
    ASSERT_TRUE(Pump([&] { return !page->IsSaving(); }));

    const auto sent = service.Log().ForPath("/api/Programs/VXp");
    ASSERT_EQ(sent.size(), 1u);
    const auto body = FromJsonText<OrgProgramsVXp>(sent[0].body);
    ASSERT_TRUE(body.Ok());
    EXPECT_EQ(body->name, "Autumn block");
    EXPECT_EQ(body->purpose, "Keep sharp");
    EXPECT_EQ(body->category, "");  // index 2 names no category
    // 12 characters reach just past the first opening brace of a phase, enough to show that the
    // list is not empty without fixing its content.
    EXPECT_EQ(body->VXPPh.left(12), R"({"Phases":[{)");

    EXPECT_EQ(page->ShownTab(), ProgramsTabs::ProgramsGrid);
    EXPECT_FALSE(page->view.wizard.ProgramLoader->isVisibleTo(window));
    EXPECT_TRUE(SaveButtonsEnabled(page));
    // The id comes from the service, so finding the program shows that the catalogue was taken
    // from the reply.
    const ProgramPtr saved = page->catalogue.FindProgram("vxp-new-1");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->VXPPh, std::vector<QString>({"ph-preset-start", "ph-preset-baseline"}));
    EXPECT_TRUE(Shown("vxp-new-1"));
    EXPECT_TRUE(page->catalogue.OrgVXpNames.contains("autumn block"));
    // Marked: what the program's own phases use, not what other programs' phases use.
    EXPECT_TRUE(Uses(*page->catalogue.OrgVXe.Find("vxe-core-4"), "vxp-new-1"));
    // A mode used by the preset phases also gets the mark, not just the organisation's own mode.
    EXPECT_TRUE(Uses(*page->catalogue.OrgVXe.Find("vxe-preset-baseline"), "vxp-new-1"));
    EXPECT_FALSE(Uses(*page->catalogue.OrgVXe.Find("vxe-org-sprint"), "vxp-new-1"));
    // Questionnaires carry the same mark, gathered from the groups of the program's phases.
    const auto& questionnaire = page->catalogue.OrgEADs.Find("ead-preset-sleep")->UsedInVXp;
    EXPECT_NE(std::find(questionnaire.begin(), questionnaire.end(), "vxp-new-1"), questionnaire.end());
    // The organisation's list is rebuilt from the live programs, the new one included.
    QStringList listed;
    for (const OrgInfoProgram& p : *store->org.OrgPrograms) listed << p.Instance;
    EXPECT_TRUE(listed.contains("vxp-new-1"));
    EXPECT_FALSE(listed.contains("vxp-winter"));
    // Six live programs of the demo catalogue plus the new one. The seeded single entry has been
    // replaced, not added to.
    EXPECT_EQ(listed.size(), 7);

    // The same name again: the details step refuses it.
    toasts.clear();
    StartNewProgram(page, 0);
    EXPECT_TRUE(Toasted("The name 'Autumn block' is already being used by another program."));
    EXPECT_EQ(page->view.wizard.ProgramWizard->SelectedTab, int(ProgramManager::ProgramWizardView::DetailsStep));
    // A name the step let through (taken elsewhere since the catalogue loaded): the service
    // refuses it with its message and the wizard stays as it was.
    page->catalogue.OrgVXpNames.removeAll("autumn block");
    // With the name gone from the local list the step lets it pass, so the duplicate is found by
    // the service instead.
    page->view.wizard.DetailsNextButton->Press();
    ASSERT_EQ(page->view.wizard.ProgramWizard->SelectedTab, int(ProgramManager::ProgramWizardView::PhasesStep));
    // Taken before the save, to show afterwards that a refusal leaves the edited phases alone.
    const std::size_t phases = ProgramManager::PhaseManager::Data->PhaseDict.size();
    toasts.clear();
    page->view.wizard.ProgramSaveButton->Press();
    ASSERT_TRUE(Pump([&] { return !page->IsSaving(); }));
    // A refusal shows the service's own message, unlike a lost reply, which gives the general text
    // for a failed save.
    EXPECT_TRUE(Toasted("A program with this name already exists."));
    EXPECT_EQ(page->ShownTab(), ProgramsTabs::CreateProgram);
    EXPECT_EQ(page->view.wizard.ProgramName->Text(), "Autumn block");
    EXPECT_EQ(ProgramManager::PhaseManager::Data->PhaseDict.size(), phases);
    EXPECT_TRUE(SaveButtonsEnabled(page));
    // The second attempt chose index 0, which is sent as "core"; the last logged request is the
    // one to read.
    EXPECT_EQ(FromJsonText<OrgProgramsVXp>(service.Log().ForPath("/api/Programs/VXp").back().body)->category, "core");
}

TEST_F(ProgramPageTest, ASaveWithoutReplyKeepsTheWizardAndCanBeRepeated)
{
    Open();
    StartNewProgram(page, 1);
    // The save is sent and its answer lost, so the page cannot tell whether the service stored
    // anything. It has to act as if nothing was saved.
    service.SetNextFault(kSave, Fault::Drop());
    page->SaveProgram();
    ASSERT_TRUE(Pump([&] { return !page->IsSaving(); }));
    EXPECT_TRUE(Toasted("Error saving the program. Please try again later."));
    EXPECT_EQ(page->ShownTab(), ProgramsTabs::CreateProgram);
    // No program may appear in the catalogue on the strength of the request alone.
    EXPECT_FALSE(page->catalogue.FindProgram("vxp-new-1"));
    EXPECT_TRUE(SaveButtonsEnabled(page));
    EXPECT_FALSE(page->view.wizard.ProgramLoader->isVisibleTo(window));
    // Nothing typed or built is lost: the same save goes again.
    EXPECT_EQ(page->view.wizard.ProgramWizard->SelectedTab, int(ProgramManager::ProgramWizardView::PhasesStep));
    // The body is built anew from the wizard's fields, so equal texts show that the fields were
    // not reset.
    EXPECT_EQ(page->DetailsBody().name, "Autumn block");
    EXPECT_EQ(page->DetailsBody().purpose, "Keep sharp");
    EXPECT_EQ(ProgramManager::PhaseManager::Data->PhaseDict.size(), 2u);
    // A success that carries no catalogue is not followed either.
    service.SetReply(kSave, FakeReply::Json(R"({"Data":null,"Result":"Success","Message":""})"));
    // The same message is expected again, so the earlier toast has to go or the check would pass
    // on it.
    toasts.clear();
    page->SaveProgram();
    ASSERT_TRUE(Pump([&] { return !page->IsSaving(); }));
    EXPECT_TRUE(Toasted("Error saving the program. Please try again later."));
    EXPECT_EQ(page->ShownTab(), ProgramsTabs::CreateProgram);
}

TEST_F(ProgramPageTest, AProgramWithoutPhaseIsNotSent)
{
    Open();
    StartNewProgram(page, 0);
    // Empties the edited model directly, which leaves the wizard on its phase step with nothing to
    // save.
    ProgramManager::PhaseManager::Data->PhaseDict.clear();
    service.Log().Clear();
    page->SaveProgram();
    // The check comes before the saving state is entered, so the buttons need no unlocking
    // afterwards.
    EXPECT_FALSE(page->IsSaving());
    EXPECT_TRUE(Toasted("Please enter at least one phase for this program"));
    // Gives a request that was sent by mistake time to reach the log; an immediate look could miss
    // it.
    Settle();
    EXPECT_TRUE(service.Log().ForPath("/api/Programs/VXp").empty());
    EXPECT_TRUE(SaveButtonsEnabled(page));
}

TEST_F(ProgramPageTest, CancellingAsksOnlyWhenNameOrDescriptionHoldText)
{
    Open();
    page->CreateProgram();
    ProgramManager::PhaseManager::Data->PhaseDict.clear();  // phase changes alone do not ask
    page->view.wizard.ProgramCloseButton->Press();
    EXPECT_FALSE(page->view.PopupConfirm->IsOpen());
    EXPECT_EQ(page->ShownTab(), ProgramsTabs::ProgramsGrid);

    const ProgramManager::ProgramWizardView& wizard = page->view.wizard;
    // A name alone and a description alone must each raise the question. The second pair shows
    // that a single blank counts as text, so the fields are not trimmed here.
    for (const auto& [name, description] : {std::pair<QString, QString>{"A", ""}, {"", " "}}) {
        page->CreateProgram();
        // A new program starts without texts.
        EXPECT_TRUE(wizard.ProgramName->Text().isEmpty());
        EXPECT_TRUE(wizard.ProgramDescription->Text().isEmpty());
        wizard.ProgramName->SetText(name);
        wizard.ProgramDescription->SetText(description);
        wizard.ProgramCloseButton->Press();
        ASSERT_TRUE(page->view.PopupConfirm->IsOpen());
        if (!name.isEmpty()) Shoot("cancel-question");
        // The wizard stays open behind the question; it closes only once the question is
        // confirmed.
        EXPECT_EQ(page->ShownTab(), ProgramsTabs::CreateProgram);
        Confirm();
        EXPECT_EQ(page->ShownTab(), ProgramsTabs::ProgramsGrid);
    }
    // Leaving after a save never asks.
    page->CreateProgram();
    wizard.ProgramName->SetText("Typed");
    // With false the question is skipped although the name holds text.
    page->HideProgramCreation(false);
    EXPECT_FALSE(page->view.PopupConfirm->IsOpen());
    EXPECT_EQ(page->ShownTab(), ProgramsTabs::ProgramsGrid);
}

// The first preset phase's group holds the organisation's mode "vxe-core-4" in option 1.
TEST_F(ProgramPageTest, ASessionModeChangeReachesTheOpenEditorsSlots)
{
    Open();
    page->CreateProgram();
    // Reads the slot again on each call, because a change replaces the pointer in it; a pointer
    // kept from before would show the old record.
    const auto slotOf = [] {
        return ProgramManager::PhaseManager::Data->PhaseDict.begin()->second.SessionGroupDict.begin()->second.Options[0];
    };
    ASSERT_TRUE(slotOf());
    ASSERT_EQ(slotOf()->Instance, "vxe-core-4");
    std::vector<GetOrgProgramsResponseVXe> modes;
    // Copies of the records, so the edit below does not reach the catalogue before OnSaveVXe hands
    // it over.
    for (const auto& mode : page->catalogue.Data.VXe) modes.push_back(*mode);
    for (auto& mode : modes)
        if (mode.Instance == "vxe-core-4") mode.sTitle = "Core four (edited)";

    struct Case {
        bool keep, redraw;
    };
    // The slot must follow the change whether or not a redraw is asked for, as the save reads the
    // model and not the widgets.
    for (const Case c : {Case{true, true}, Case{true, false}}) {
        page->OnSaveVXe(modes, "vxe-core-4", c.keep, c.redraw);
        ASSERT_TRUE(slotOf());
        EXPECT_EQ(slotOf()->sTitle, "Core four (edited)");
        // Compares pointers, not contents. A slot with its own copy would have the right title now
        // but miss later edits.
        EXPECT_EQ(slotOf(), page->catalogue.OrgVXe.Find("vxe-core-4"));  // the lookup's own record
    }
    // Another mode's change leaves the slot alone; a deletion empties it.
    page->OnSaveVXe(modes, "vxe-org-sprint", false, false);
    // The last call named another mode, so this slot must not be emptied although keep was false.
    EXPECT_TRUE(slotOf());
    // A deletion is told by the mode's absence from the new list together with its id in the call.
    std::erase_if(modes, [](const auto& mode) { return mode.Instance == "vxe-core-4"; });
    page->OnSaveVXe(modes, "vxe-core-4", false, true);
    // Emptied rather than left pointing at the deleted record, which a save would otherwise write
    // out in full.
    EXPECT_FALSE(slotOf());
    QStringList own;
    const auto& palette = page->view.phaseStep.ProgramCustomSessionList;
    for (int i = 0; i < palette.Count(); ++i) own << palette.At(i)->pill->Id;
    // The palette must drop the mode too, or it could be placed into a slot again.
    EXPECT_FALSE(own.contains("vxe-core-4"));
    EXPECT_TRUE(own.contains("vxe-org-sprint"));
    // The saved structure writes the emptied slot at empty values.
    TypeDetails(page, "After delete", "", 0, "");
    service.Log().Clear();
    // Saves straight from the details step, without going through Next; the phases come from the
    // model in either case.
    page->SaveProgram();
    ASSERT_TRUE(Pump([&] { return !page->IsSaving(); }));
    const auto sent = service.Log().ForPath("/api/Programs/VXp");
    ASSERT_EQ(sent.size(), 1u);
    // Two parses are needed: the body carries the structure as a string, and that string is JSON
    // in its own right.
    const auto structure = FromJsonText<ProgramManager::SavedPhaseStructure>(
        FromJsonText<OrgProgramsVXp>(sent[0].body)->VXPPh.toStdString());
    ASSERT_TRUE(structure.Ok());
    // The slot keeps its place as an empty record, so the options after it do not move up.
    EXPECT_EQ(structure->Phases[0].SessionGroups[0].Options[0].Instance, "");
}
}  // namespace

namespace {
// The selection tabs switch their pages; the program assignment lives on the members page, so
// the programs page asks for no member lists.
TEST_F(ProgramPageTest, TheSelectionTabsSwitchTheirPages)
{
    Open();
    ASSERT_EQ(page->view.SelectionTabButtons.size(), 3u);
    EXPECT_TRUE(page->view.SelectionPageTabs->isVisibleTo(window));
    // Looked up by object name and expected to be null, so a tab of that name added here would
    // fail the test.
    EXPECT_EQ(page->view.SelectionPageTabs->findChild<QWidget*>(QStringLiteral("AssignProgramsTab")), nullptr);
    page->view.SelectionTabButtons[2]->Press();
    EXPECT_EQ(page->SelectedSelectionPage(), 2);
    EXPECT_TRUE(page->view.SelectionPages[2]->isVisibleTo(window));
    // The page left behind has to be hidden, not merely covered by the new one.
    EXPECT_FALSE(page->view.SelectionPage->isVisibleTo(window));
    page->view.SelectionTabButtons[0]->Press();
    EXPECT_EQ(page->SelectedSelectionPage(), 0);
    EXPECT_TRUE(page->view.SelectionPage->isVisibleTo(window));
    EXPECT_FALSE(page->view.SelectionPages[2]->isVisibleTo(window));
    // Counted after the tabs have been switched, so a request made on first showing a page would
    // be noticed as well.
    EXPECT_EQ(CountOf("admin/GetUsers"), 0u);
    EXPECT_EQ(CountOf("admin/GetAdmins"), 0u);
}
}  // namespace
