// The session-mode page against the fake service's demo catalogue: the lists, the form of a
// preset, a used and an unused own mode for each kind of administrator, the type rules on
// the form, creating, changing and deleting modes (and the service refusing), a save answered
// after the form was filled again, and what the open program editor keeps afterwards.
#include "programs/editor/PhaseManager.h"
#include "programs/wizard/PhaseStructure.h"
#include "ui/dropdowns/DropdownAction.h"
#include "ui/inputs/InputFieldNumber.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/tooltips/TooltipHoverItem.h"

#include "engine/widgets/CanvasGroup.h"
#include "tests/programs/SessionModesFixture.h"

namespace {
using ProgramManager::VXePtr;

const RouteKey kCreate = RouteKey::Exact("PUT", "/api/Programs/VXe");

QStringList Titles(const std::vector<VXePtr>& modes)
{
    QStringList titles;
    for (const VXePtr& mode : modes) titles << mode->sTitle;
    return titles;
}

class SessionListTest : public SessionModesFixture {
protected:
    const ProgramManager::SessionListView& v() const { return list->view; }
    bool Shown(QWidget* w) const { return w->isVisibleTo(window); }
    bool IsOpen(QWidget* group) const { return CanvasGroup::On(group)->Interactable(); }
    // A new mode with a name, fixed, ready to save.
    void NewFixedMode(const QString& name, int type)
    {
        v()._createButton->Press();
        v()._name->SetText(name);
        v()._dropdownType->SetValue(type);
        v()._isFixed->SetIsOn(true);
    }
};

TEST_F(SessionListTest, TheListsShowLiveModesOfEachKindSearchedAndSorted)
{
    OpenModes();
    // Deleted and hidden modes are left out; presets apart from the organisation's own.
    EXPECT_EQ(Titles(list->CustomShown()), QStringList({"Sprint tracking", "Core tracking (team tuned)"}));
    EXPECT_EQ(Titles(list->DefaultShown()), QStringList({"Core tracking", "Baseline assessment", "Optic flow"}));
    ProgramManager::SessionRow* row = v()._customRows.At(0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->_targetDuration->Text(), "[4T8S]");
    EXPECT_FALSE(Shown(v()._form));
    EXPECT_TRUE(Shown(v()._noSelection));

    v()._search->SetText("TRA");
    EXPECT_EQ(Titles(list->CustomShown()), QStringList({"Sprint tracking", "Core tracking (team tuned)"}));
    EXPECT_EQ(Titles(list->DefaultShown()), QStringList({"Core tracking"}));
    v()._search->SetText("spr");
    EXPECT_EQ(Titles(list->CustomShown()), QStringList({"Sprint tracking"}));
    v()._search->SetText("");
    EXPECT_EQ(list->DefaultShown().size(), 3u);

    // An unreadable date counts as the oldest; equal dates keep the catalogue's order.
    Custom("vxe-core-4")->CreatedOn = "not a date";
    page->ChangeSelectionPage(0);
    page->ChangeSelectionPage(1);  // each showing renders the lists again
    struct Case {
        int sort;
        QStringList custom, presets;
    };
    for (const Case& c :
         {Case{0, {"Sprint tracking", "Core tracking (team tuned)"}, {"Core tracking", "Baseline assessment", "Optic flow"}},
          Case{1, {"Core tracking (team tuned)", "Sprint tracking"}, {"Core tracking", "Baseline assessment", "Optic flow"}},
          Case{2, {"Core tracking (team tuned)", "Sprint tracking"}, {"Baseline assessment", "Core tracking", "Optic flow"}},
          Case{3, {"Sprint tracking", "Core tracking (team tuned)"}, {"Optic flow", "Core tracking", "Baseline assessment"}}}) {
        v()._sortByDropdown->SetValue(c.sort);
        EXPECT_EQ(Titles(list->CustomShown()), c.custom) << c.sort;
        EXPECT_EQ(Titles(list->DefaultShown()), c.presets) << c.sort;
    }
}

// The form of each kind of mode for each kind of administrator. The unused own mode is the
// team's core mode with its programs taken away.
TEST_F(SessionListTest, TheFormFollowsTheModeAndTheRight)
{
    struct Case {
        const char* name;
        bool advanced;
        QString instance;
        bool preset, unused;
        bool editable, deletable;
        QString tooltip;
    };
    for (const Case& c : {Case{"preset, owner", true, "vxe-preset-optic", true, false, false, false,
                               "Cannot delete default session modes"},
                          Case{"used own mode, owner", true, "vxe-org-sprint", false, false, true, false,
                               "Cannot delete when assigned to programs"},
                          Case{"unused own mode, owner", true, "vxe-core-4", false, true, true, true, ""},
                          Case{"unused own mode, trainer", false, "vxe-core-4", false, true, false, false, ""},
                          Case{"preset, trainer", false, "vxe-preset-optic", true, false, false, false,
                               "Cannot delete default session modes"}}) {
        SCOPED_TRACE(c.name);
        OpenModes(c.advanced);
        const VXePtr mode = c.preset ? Preset(c.instance) : Custom(c.instance);
        ASSERT_TRUE(mode);
        if (c.unused) mode->UsedInVXp.clear();
        list->OnSessionToggle(mode);
        ASSERT_TRUE(Shown(v()._form));
        EXPECT_FALSE(Shown(v()._noSelection));
        EXPECT_EQ(list->IsEditable(), c.editable);
        EXPECT_EQ(v()._name->Text(), mode->sTitle);
        EXPECT_EQ(v()._saveButton->Interactable(), c.editable);
        EXPECT_TRUE(v()._closeButton->Interactable());
        EXPECT_EQ(v()._deleteButton->Interactable(), c.deletable);
        EXPECT_FLOAT_EQ(CanvasGroup::On(v()._deleteButton)->Alpha(),
                        c.deletable ? 1.0f : ProgramManager::SessionList::DisabledGroupAlpha);
        EXPECT_EQ(v()._deleteTooltip->Text, c.tooltip);
        EXPECT_EQ(v()._name->Interactable(), c.editable);
        // Every demo mode is an adaptive core mode: a read-only form shows only that choice.
        EXPECT_TRUE(Shown(v()._isAdaptive));
        EXPECT_EQ(Shown(v()._isFixed), c.editable);
        EXPECT_EQ(Shown(v()._nameEditIcon), c.editable);
        EXPECT_TRUE(Shown(v()._isOpticFlow));
        EXPECT_FALSE(IsOpen(v()._baseParams));
        // The advanced administrator's parts.
        EXPECT_EQ(Shown(v()._createButton), c.advanced);
        EXPECT_EQ(Shown(v()._advancedParams), c.advanced);
        // Pressing delete where it is not allowed asks nothing.
        v()._deleteButton->Press();
        list->Delete();
        EXPECT_EQ(v()._popupConfirm->IsOpen(), c.deletable);
        if (v()._popupConfirm->IsOpen()) v()._popupConfirm->CancelFlow(false);
        delete window;
        Settle();
    }
}

TEST_F(SessionListTest, TheUsedInLabelAndMenuOpenTheProgramsPreview)
{
    OpenModes();
    list->OnSessionToggle(Custom("vxe-org-sprint"));
    EXPECT_EQ(list->UsedInText(), "20 Trials - Used in <color=#FFFFFF>2</color> Programs");
    EXPECT_EQ(v()._usedInText->Text(), list->UsedInText());
    DropdownAction* menu = v()._usedInMenu;
    ASSERT_TRUE(v()._usedInButton->Interactable());
    v()._usedInButton->Press();
    ASSERT_TRUE(menu->IsOpen());
    QStringList entries;
    for (int i = 0; i < 2; ++i) entries << qobject_cast<Button*>(menu->Entry(i))->Text();
    EXPECT_EQ(entries, QStringList({"Foundations", "Sprint #2 (B)"}));
    ShootModes("menu");
    qobject_cast<Button*>(menu->Entry(1))->Press();
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(page->ShownTab(), ProgramsTabs::PreviewProgram);
    EXPECT_EQ(page->view.PreviewProgramTitle->Text(), "Sprint #2 (B)");

    // A new mode: no programs, the menu disabled.
    page->SetProgramTab(ProgramsTabs::ProgramsGrid);
    v()._createButton->Press();
    EXPECT_EQ(list->UsedInText(), "New Session Mode");
    EXPECT_FALSE(v()._usedInButton->Interactable());
}

TEST_F(SessionListTest, TheTypeRulesOnTheForm)
{
    OpenModes();
    v()._createButton->Press();
    EXPECT_EQ(v()._formHeading->Text(), "New session mode");
    EXPECT_TRUE(v()._isAdaptive->IsOn());
    EXPECT_EQ(v()._description->Text(), page->catalogue.OrgVXe.Find("core")->sLDesc);
    EXPECT_DOUBLE_EQ(v()._indexTime->GetValue(), 2.5);
    EXPECT_FALSE(v()._deleteButton->Interactable());

    v()._isFixed->SetIsOn(true);
    EXPECT_TRUE(IsOpen(v()._baseParams));
    struct Case {
        int from;
        double typed;
        int to;
        double shown;
    };
    // 9 on SUSTAIN, then OVERLOAD: 8; 3 on SUSTAIN: 4.
    for (const Case& c : {Case{1, 9, 2, 8}, Case{2, 3, 1, 4}, Case{1, 10, 1, 10}, Case{1, 10, 0, 8}}) {
        v()._dropdownType->SetValue(c.from);
        v()._seconds->SetValue(c.typed);
        v()._dropdownType->SetValue(c.to);
        EXPECT_DOUBLE_EQ(v()._seconds->GetValue(), c.shown) << c.from << " " << c.typed << " " << c.to;
    }

    // DYNAMIC adaptive, then OVERLOAD: fixed, the base fields open, adaptive hidden.
    v()._dropdownType->SetValue(5);
    v()._isAdaptive->SetIsOn(true);
    EXPECT_FALSE(IsOpen(v()._baseParams));
    v()._dropdownType->SetValue(2);
    EXPECT_TRUE(v()._isFixed->IsOn());
    EXPECT_FALSE(v()._isAdaptive->IsOn());
    EXPECT_FALSE(Shown(v()._isAdaptive));
    EXPECT_TRUE(IsOpen(v()._baseParams));
    EXPECT_EQ(v()._description->Text(), page->catalogue.OrgVXe.Find("overload")->sLDesc);
    EXPECT_EQ(list->UsedInText(), "16 Trials - Used in <color=#FFFFFF>0</color> Programs");
    v()._isAdvancedParams->SetIsOn(true);
    EXPECT_TRUE(IsOpen(v()._advancedParams));
    v()._isUserDefault->SetIsOn(true);
    EXPECT_FALSE(IsOpen(v()._advancedParams));
}

TEST_F(SessionListTest, AnOwnerCreatesChangesAndDeletesAMode)
{
    OpenModes();
    service.Log().Clear();
    NewFixedMode("Focus drill #1", 1);  // SUSTAIN
    v()._targets->SetValue(3);
    v()._seconds->SetValue(9);
    v()._isOpticFlow->SetIsOn(true);
    v()._isAdvancedParams->SetIsOn(true);
    v()._startingSpeed->SetValue(1.5);
    ShootModes("editable");
    v()._saveButton->Press();
    EXPECT_FALSE(v()._saveButton->Interactable());
    ASSERT_TRUE(Pump([&] { return Toasted("The session has been saved."); }));
    const auto created = service.Log().ForPath("/api/Programs/VXe");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].verb, "PUT");
    const auto body = FromJsonText<OrgProgramsVXe>(created[0].body);
    ASSERT_TRUE(body.Ok()) << created[0].body;
    EXPECT_EQ(body->VXeTemplate, "SUSTAIN");
    EXPECT_FALSE(body->IsGuided);
    EXPECT_TRUE(body->IsOpticFlow);
    EXPECT_EQ(body->name, "Focus drill #1");
    EXPECT_EQ(body->description, "Keep tracking over long trials to build sustained attention.");
    EXPECT_EQ(body->iTargets, 3);
    EXPECT_EQ(body->fTrialDuration, 9);
    EXPECT_DOUBLE_EQ(body->fIndexDuration, 2.5);
    EXPECT_DOUBLE_EQ(body->fAnswerDuration, 3);
    EXPECT_DOUBLE_EQ(body->fSpeedOverride, 1.5);
    // The list closes the form and shows the new mode first (newest).
    EXPECT_FALSE(Shown(v()._form));
    ASSERT_FALSE(list->CustomShown().empty());
    const VXePtr mine = list->CustomShown()[0];
    EXPECT_EQ(mine->sTitle, "Focus drill #1");
    EXPECT_EQ(mine->Instance, "vxe-new-1");
    EXPECT_TRUE(page->catalogue.OrgVXe.Find("vxe-new-1"));

    // Change it: a POST naming the mode; it opens fixed with its own values.
    list->OnSessionToggle(mine);
    EXPECT_TRUE(v()._isFixed->IsOn());
    EXPECT_TRUE(v()._isAdvancedParams->IsOn());
    EXPECT_DOUBLE_EQ(v()._seconds->GetValue(), 9);
    EXPECT_TRUE(v()._deleteButton->Interactable());
    v()._name->SetText("Focus drill #2");
    service.Log().Clear();
    v()._saveButton->Press();
    ASSERT_TRUE(Pump([&] { return service.Log().Count() > 0 && !Shown(v()._form); }));
    const auto updated = service.Log().ForPath("/api/Programs/VXe");
    ASSERT_EQ(updated.size(), 1u);
    EXPECT_EQ(updated[0].verb, "POST");
    EXPECT_EQ(updated[0].QueryValue("instance"), "vxe-new-1");
    EXPECT_EQ(Titles(list->CustomShown())[0], "Focus drill #2");

    // Delete it, after the question.
    list->OnSessionToggle(list->CustomShown()[0]);
    v()._deleteButton->Press();
    PopupConfirm* confirm = v()._popupConfirm;
    ASSERT_TRUE(confirm->IsOpen());
    EXPECT_EQ(confirm->view.InfoText->Text(), "ARE YOU SURE YOU WANT TO DELETE THIS SESSION MODE?");
    ShootModes("delete-dialog");
    confirm->SubmitFlow();
    ASSERT_TRUE(Pump([&] { return Toasted("The session mode has been deleted."); }));
    EXPECT_EQ(Titles(list->CustomShown()), QStringList({"Sprint tracking", "Core tracking (team tuned)"}));
    EXPECT_FALSE(Shown(v()._form));
    const VXePtr gone = page->catalogue.OrgVXe.Find("vxe-new-1");
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->bDeleted, "1");
}

TEST_F(SessionListTest, RefusalsAndLostRepliesKeepTheInput)
{
    OpenModes();
    // The name rule: nothing sent.
    NewFixedMode("Dot.", 0);
    service.Log().Clear();
    v()._saveButton->Press();
    EXPECT_TRUE(Toasted("The name should not be empty and contain any symbol."));
    EXPECT_TRUE(v()._saveButton->Interactable());

    // The service's own message; then a transport error's text. The input stays.
    struct Case {
        const char* name;
        QString typed;
        std::optional<Fault> fault;
        QString toast;
    };
    for (const Case& c : {Case{"blank name refused", "   ", std::nullopt, "The session mode needs a name."},
                          Case{"server error", "Kept input", Fault::Status(500),
                               "Error saving the session type. Please try again later."},
                          Case{"cut reply", "Kept input", Fault::Malformed(),
                               "Error saving the session type. Please try again later."}}) {
        toasts.clear();
        service.ClearFaults();
        if (c.fault) service.SetFault(kCreate, *c.fault);
        v()._name->SetText(c.typed);
        v()._saveButton->Press();
        ASSERT_TRUE(Pump([&] { return Toasted(c.toast); })) << c.name;
        EXPECT_TRUE(Shown(v()._form)) << c.name;
        EXPECT_EQ(v()._name->Text(), c.typed) << c.name;
        EXPECT_TRUE(v()._saveButton->Interactable()) << c.name;
        EXPECT_FALSE(Shown(v()._loader)) << c.name;
    }
    service.ClearFaults();

    // A mode this page took for unused, which the service finds in use: refused, the buttons back.
    toasts.clear();
    const VXePtr sprint = Custom("vxe-org-sprint");
    sprint->UsedInVXp.clear();
    list->OnSessionToggle(sprint);
    v()._deleteButton->Press();
    v()._popupConfirm->SubmitFlow();
    ASSERT_TRUE(Pump([&] { return Toasted("Oops, something went wrong. Please try again later."); }));
    EXPECT_TRUE(Shown(v()._form));
    EXPECT_TRUE(v()._deleteButton->Interactable());
    EXPECT_TRUE(v()._closeButton->Interactable());
    EXPECT_TRUE(v()._saveButton->Interactable());
    EXPECT_TRUE(Custom("vxe-org-sprint"));
}

// A save answered after another row was chosen and typed into: the rows follow the saved
// mode; the newer form, its input and its buttons stay.
TEST_F(SessionListTest, ASaveAnsweredAfterARefillKeepsTheNewerForm)
{
    OpenModes();
    // Nothing is answered before the loop runs again, so the refill comes first.
    list->OnSessionToggle(Custom("vxe-org-sprint"));
    v()._name->SetText("Sprint tracking II");
    v()._saveButton->Press();
    list->OnSessionToggle(Preset("vxe-preset-optic"));
    ASSERT_EQ(list->Selected(), Preset("vxe-preset-optic"));
    ASSERT_TRUE(Pump([&] { return Toasted("The session has been saved."); }));
    EXPECT_TRUE(Shown(v()._form));
    EXPECT_EQ(v()._name->Text(), "Optic flow");
    EXPECT_FALSE(v()._saveButton->Interactable());  // the preset's fill, not the save's
    EXPECT_EQ(v()._deleteTooltip->Text, "Cannot delete default session modes");
    EXPECT_TRUE(Titles(list->CustomShown()).contains("Sprint tracking II"));
    ProgramManager::SessionRow* optic = v()._defaultRows.At(2);
    ASSERT_TRUE(optic);
    EXPECT_TRUE(optic->_outline->isVisibleTo(window));

    // The same with typed input on a new form.
    list->OnSessionToggle(Custom("vxe-org-sprint"));
    v()._saveButton->Press();
    v()._createButton->Press();
    v()._name->SetText("Half typed");
    ASSERT_TRUE(Pump([&] { return std::count_if(toasts.begin(), toasts.end(), [](const Toast& t) {
                                      return t.text == "The session has been saved.";
                                  }) == 2; }));
    EXPECT_EQ(v()._name->Text(), "Half typed");
    EXPECT_FALSE(list->IsEditing());
    EXPECT_TRUE(v()._saveButton->Interactable());
}

// Leaving the page while a save runs: the reply still reaches the catalogue and the palettes.
TEST_F(SessionListTest, ASaveAnsweredAfterThePageWasLeftStillCounts)
{
    OpenModes();
    NewFixedMode("Left behind", 1);
    v()._saveButton->Press();
    page->ChangeSelectionPage(0);
    ASSERT_TRUE(Pump([&] { return Toasted("The session has been saved."); }));
    const auto made = std::find_if(page->catalogue.Data.VXe.begin(), page->catalogue.Data.VXe.end(),
                                   [](const VXePtr& mode) { return mode->sTitle == "Left behind"; });
    ASSERT_NE(made, page->catalogue.Data.VXe.end());
    QStringList own;
    const auto& palette = page->view.phaseStep.ProgramCustomSessionList;
    for (int i = 0; i < palette.Count(); ++i) own << palette.At(i)->pill->Id;
    EXPECT_TRUE(own.contains((*made)->Instance));
    page->ChangeSelectionPage(1);
    EXPECT_TRUE(Titles(list->CustomShown()).contains("Left behind"));
}

// The open program editor: a slot holding a mode deleted on the list page is emptied.
TEST_F(SessionListTest, ADeleteEmptiesTheEditorsSlotsThatHeldTheMode)
{
    OpenModes();
    NewFixedMode("Slot filler", 0);
    v()._saveButton->Press();
    ASSERT_TRUE(Pump([&] { return Toasted("The session has been saved."); }));
    page->CreateProgram();
    auto& group = ProgramManager::PhaseManager::Data->PhaseDict.begin()->second.SessionGroupDict.begin()->second;
    group.Options[1] = page->catalogue.OrgVXe.Find("vxe-new-1");
    page->SetProgramTab(ProgramsTabs::ProgramsGrid);
    page->ChangeSelectionPage(1);
    list->OnSessionToggle(list->CustomShown()[0]);
    ASSERT_EQ(list->Selected()->Instance, "vxe-new-1");
    v()._deleteButton->Press();
    v()._popupConfirm->SubmitFlow();
    ASSERT_TRUE(Pump([&] { return Toasted("The session mode has been deleted."); }));
    EXPECT_FALSE(group.Options[1]);
    ASSERT_TRUE(group.Options[0]);
    EXPECT_EQ(group.Options[0]->Instance, "vxe-core-4");
}

TEST_F(SessionListTest, ATrainerSeesReadOnlyForms)
{
    OpenModes(false);
    list->OnSessionToggle(Custom("vxe-org-sprint"));
    ShootModes("read-only");
    EXPECT_FALSE(v()._saveButton->Interactable());
    EXPECT_FALSE(Shown(v()._createButton));
    EXPECT_FALSE(v()._dropdownType->Interactable());
    service.Log().Clear();
    list->Save();
    EXPECT_EQ(service.Log().Count(), 0u);
}
}  // namespace
