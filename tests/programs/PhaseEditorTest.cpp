// The phase editor: keys and the shared model, the phase and group panels, the slots' drop
// rule with its sound, the questionnaire for all groups, the naming popup, the read-only
// preview, a model replaced under a hidden editor, and the pointer and keyboard drags.
#include "tests/engine/widgets/MouseHelpers.h"
#include "tests/programs/PhaseEditorFixture.h"

#include "programs/editor/OptionSlotMini.h"
#include "programs/editor/Pill.h"
#include "programs/editor/PhaseStepView.h"
#include "ui/hover/CustomOutline.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpression>

using namespace ProgramManager;
using namespace EditorFixtureData;

namespace {
// The index is a panel's position in the list, not its phase key. Keys count on and are not reused
// within an editor, so after a reopen or a removal the panel at index 0 may hold key 2 or 3.
PhaseSlot* PanelOf(PhaseManager* editor, int index) { return editor->Panel(index); }

// Sends the press straight to the given widget, whoever holds the focus, so callers pass the
// focused widget themselves when focus matters. The event may live on the stack because sendEvent
// returns only after it has been handled. No release follows, so what the tests check has to
// happen on the press.
void Key(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(w, &press);
}

// Pills and slots are handlers attached to a widget rather than widgets themselves. Mouse events,
// key events and focus all need the widget behind them.
QWidget* WidgetOf(PointerHandler* handler) { return handler->Widget(); }
}  // namespace

// Adds to the base fixture a way to open the whole phase step, plus shortcuts into the model. That
// model, PhaseManager::Data, and the group counter are static, so an editor opened in a test
// replaces what an earlier one loaded, and group keys have to be compared with a counter value
// read beforehand.
class PhaseEditorTest : public PhaseEditorFixture {
protected:
    // The two-group phase comes first on purpose: phase key 1 then has two groups and key 2 has
    // one, which shows the group keys running on across the phase boundary.
    GetOrgProgramsResponseVXP twoPhases = Program("vxp-two", {"ph-two", "ph-one"});
    GetOrgProgramsResponseVXP onePhase = Program("vxp-one", {"ph-one"});

    // The wizard's phase step as the designer page holds it, opened on `program`.
    PhaseStepView& OpenStep(const GetOrgProgramsResponseVXP& program)
    {
        // Building the column comes first because it sets the step's slot and editor pointers,
        // which the lines after it read. The all-groups slot and the palettes are then connected
        // to the designer before the editor loads the program. The last argument, false, opens it
        // for editing; the preview passes true.
        steps.push_back(std::make_unique<PhaseStepView>());
        PhaseStepView& step = *steps.back();
        // Nothing here deletes the host: it is a child of the window, and Qt destroys children
        // with their parent.
        auto* host = new QWidget(window);
        host->setGeometry(0, 0, 1000, 900);
        Builder::Column{PhaseStepView::Item(step, layer)}.Fill(host);
        host->show();
        designer->AllGroupsSlot = step.QuestionnaireAllSlot;
        step.QuestionnaireAllSlot->Init(designer.get());
        RefreshSessionQuestionnaireLists(step, *designer, {});
        step.ProgramPhaseManager->Init(designer.get(), &program, false);
        Settle();
        return step;
    }
    // Each step sits behind its own pointer, so the reference OpenStep returns stays valid when a
    // later call makes the vector grow.
    std::vector<std::unique_ptr<PhaseStepView>> steps;

    // Uses at() so that a wrong key throws and fails the test, where operator[] would quietly
    // insert an empty phase or group. The result is a reference into the live model, so a test can
    // also write through it; the panels notice such a write only when they render again.
    VXPPhSG& GroupAt(int phaseKey, int groupKey) { return PhaseManager::Data->PhaseDict.at(phaseKey).SessionGroupDict.at(groupKey); }
    // Fills the shared drag state directly, as if a pill had been picked up, with no pointer
    // movement. A following DropCarried or OnDrop takes its pill from there. The record holds a
    // mode first and a questionnaire second, and callers set the one that fits the type and leave
    // the other null.
    void Drag(PillDataType type, const PillRecord& record, const QColor& color = Palette::DefaultSessionColor())
    {
        PillDragged::Instance()->Init(type, record, color, QStringLiteral("pill"));
    }
};

TEST_F(PhaseEditorTest, KeysCountOnAndGroupKeysAreSharedByEveryEditor)
{
    // The counter is static and may already have moved in earlier tests, so each group key below
    // is an offset from this value. With 10 here, phase 1 gets groups 11 and 12, and phase 2 gets
    // 13.
    const int before = PhaseManager::SessionGroupCounter;
    PhaseManager* wizard = Editor(&twoPhases);
    EXPECT_EQ(wizard->PhaseKeys(), std::vector<int>({1, 2}));
    ASSERT_EQ(PhaseManager::Data->PhaseDict.size(), 2u);
    std::vector<int> groupKeys;
    for (const auto& [key, group] : PhaseManager::Data->PhaseDict.at(1).SessionGroupDict) groupKeys.push_back(key);
    EXPECT_EQ(groupKeys, std::vector<int>({before + 1, before + 2}));
    EXPECT_EQ(PhaseManager::Data->PhaseDict.at(2).SessionGroupDict.begin()->first, before + 3);

    // The same editor opening another program counts on; the preview's keeps its own phase
    // keys but takes the next group keys.
    wizard->Init(designer.get(), &onePhase, false);
    // Two counters are at work. The phase counter belongs to one editor, so this one goes on from
    // 2 to 3, while a fresh preview starts again at 1. The group counter is common to both, so the
    // wizard takes the fourth key and the preview the fifth.
    EXPECT_EQ(wizard->PhaseKeys(), std::vector<int>({3}));
    EXPECT_EQ(PhaseManager::Data->PhaseDict.at(3).SessionGroupDict.begin()->first, before + 4);
    PhaseManager* preview = Editor(&onePhase, true);
    EXPECT_EQ(preview->PhaseKeys(), std::vector<int>({1}));
    EXPECT_EQ(PhaseManager::Data->PhaseDict.at(1).SessionGroupDict.begin()->first, before + 5);

    // Unknown options and questionnaires open as empty slots; unknown phases are skipped.
    const VXPPh formatted =
        wizard->FormatVXPPh(Phase("ph-x", "X", {Group("vxe-missing", "vxe-tempo", "", "ead-missing")}));
    // The missing mode leaves a null in slot 0 and Tempo stays in slot 1: options keep their
    // positions and are not moved up to close a gap. The questionnaire id that is not in the
    // catalogue becomes an empty string.
    const VXPPhSG& group = formatted.SessionGroupDict.begin()->second;
    EXPECT_EQ(group.Options[0], nullptr);
    EXPECT_EQ(group.Options[1]->sTitle, "Tempo");
    EXPECT_EQ(group.sEADId, "");
    GetOrgProgramsResponseVXP withGhostPhase = Program("vxp-g", {"ph-missing", "ph-one", "ph-one"});
    wizard->Init(designer.get(), &withGhostPhase, false);
    // The wizard's last phase key was 3. Neither the FormatVXPPh call above nor the skipped phase
    // uses one up, so the two real entries get 4 and 5.
    EXPECT_EQ(wizard->PhaseKeys(), std::vector<int>({4, 5})) << "the same phase twice opens as two editing phases";
}

TEST_F(PhaseEditorTest, PhasePanelsCountTheirGroupsAndOfferTheNextNumber)
{
    // Groups of zero, one and two cover the plural forms: only a count of exactly one reads
    // "Session". The add row shows the count plus one, so an empty phase offers "Session 1:".
    GetOrgProgramsResponseVXP program = Program("vxp", {"ph-empty", "ph-one", "ph-two"});
    PhaseManager* editor = Editor(&program);
    struct Row {
        int index;
        const char* detail;
        const char* next;
        bool groupsShown;
    };
    for (const Row& row : {Row{0, "[0 Sessions]", "Session 1:", false}, Row{1, "[1 Session]", "Session 2:", true},
                           Row{2, "[2 Sessions]", "Session 3:", true}}) {
        PhaseSlot* panel = PanelOf(editor, row.index);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->view._phaseDetail->Text(), row.detail) << row.index;
        EXPECT_EQ(panel->view._addSessionGroupSessionNumber->Text(), row.next) << row.index;
        // ActiveSelf is the container's own switch. Phases 1 and 2 are still collapsed here and
        // yet expect true, so the value tells whether the phase has groups, not whether they can
        // be seen.
        EXPECT_EQ(Engine::ActiveSelf(panel->view._sessionGroupsContainer), row.groupsShown) << row.index;
    }
    // Only the first phase starts expanded; the arrow turns with the state.
    EXPECT_FALSE(PanelOf(editor, 0)->IsCollapsed());
    EXPECT_TRUE(PanelOf(editor, 1)->IsCollapsed());
    EXPECT_EQ(PanelOf(editor, 1)->view._collapseArrow->Rotation(), 90);
    PanelOf(editor, 1)->view._collapseButton->Press();
    EXPECT_FALSE(PanelOf(editor, 1)->IsCollapsed());
    EXPECT_EQ(PanelOf(editor, 1)->view._collapseArrow->Rotation(), -90);
}

TEST_F(PhaseEditorTest, AGroupHeaderNamesItsSingleModeOnlyWhileCollapsed)
{
    GetOrgProgramsResponseVXP program = Program("vxp", {"ph-two"});
    PhaseManager* editor = Editor(&program);
    PhaseSlot* phase = PanelOf(editor, 0);
    SessionGroup* group = phase->Group(0);
    ASSERT_TRUE(group);
    // The only mode sits in the third slot.
    VXPPhSG& model = GroupAt(phase->Key(), group->Key());
    // A write to the model does not reach the panel by itself, hence the Render call after it.
    // With two nulls ahead of the mode, a header that looked only at the first slot would miss it.
    model.Options = {nullptr, nullptr, catalogue.OrgVXe.Find("vxe-tempo")};
    group->Render();
    EXPECT_TRUE(group->IsCollapsed());
    EXPECT_EQ(group->view._sessionNameText->Text(), "Tempo [5T 7S]");
    // Text colour and overlay change together: dark text on the mode's colour while a single mode
    // is named, light text on a transparent overlay for "Choice session". Expanding the group
    // switches both back even though it still has one mode.
    EXPECT_EQ(group->HeaderTextColor(), Palette::SessionHeaderDark());
    EXPECT_EQ(group->OverlayColor(), Palette::DefaultSessionColor());

    group->ExpandPanel();
    EXPECT_EQ(group->view._sessionNameText->Text(), "Choice session");
    EXPECT_EQ(group->HeaderTextColor(), Palette::SessionHeaderLight());
    EXPECT_EQ(group->OverlayColor(), Palette::Transparent());

    group->CollapsePanel();
    SessionGroup* choice = phase->Group(1);  // Core and Drill
    EXPECT_EQ(choice->view._sessionNameText->Text(), "Choice session");
    EXPECT_EQ(choice->HeaderTextColor(), Palette::SessionHeaderLight());
    EXPECT_EQ(choice->view._sessionIndexText->Text(), "Session 2:");

    // Collapsing the phase collapses its groups; expanding leaves them so.
    group->ExpandPanel();
    phase->CollapsePanel();
    EXPECT_TRUE(group->IsCollapsed());
    phase->ExpandPanel();
    EXPECT_TRUE(group->IsCollapsed());
}

TEST_F(PhaseEditorTest, RemovingAGroupRenumbersFromOneAndLeavesTheModel)
{
    GetOrgProgramsResponseVXP program = Program("vxp", {"ph-two", "ph-one"});
    PhaseManager* editor = Editor(&program);
    PhaseSlot* phase = PanelOf(editor, 0);
    // Adds a group without a drag, giving three. The third is expanded and the first removed, so
    // that numbering, keys and the collapsed state can each be seen to move with the right group.
    phase->AddSessionGroup(catalogue.OrgVXe.Find("vxe-drill"));
    ASSERT_EQ(phase->GroupCount(), 3);
    // The keys are read before the removal because afterwards the same groups sit one index lower:
    // the second becomes index 0 and the third index 1. Only the shown numbers are recounted; the
    // keys stay as they were.
    const int second = phase->Group(1)->Key(), third = phase->Group(2)->Key();
    phase->Group(2)->ExpandPanel();
    phase->Group(0)->view._removeButton->Press();
    ASSERT_EQ(phase->GroupCount(), 2);
    EXPECT_EQ(phase->Group(0)->Key(), second);
    EXPECT_EQ(phase->Group(0)->view._sessionIndexText->Text(), "Session 1:");
    EXPECT_EQ(phase->Group(1)->view._sessionIndexText->Text(), "Session 2:");
    EXPECT_FALSE(phase->Group(1)->IsCollapsed()) << "a group keeps its state when its row moves up";
    EXPECT_EQ(phase->Group(1)->Key(), third);
    EXPECT_EQ(phase->view._phaseDetail->Text(), "[2 Sessions]");
    EXPECT_EQ(PhaseManager::Data->PhaseDict.at(phase->Key()).SessionGroupDict.size(), 2u);

    // A phase goes at once, with its groups; the next phase's panel moves up.
    const int other = PanelOf(editor, 1)->Key();
    // The second phase's key had to be taken before this press, since its panel is at index 0
    // afterwards. Its key does not change; only the entry with key 1 leaves the model.
    phase->view._removeButton->Press();
    EXPECT_EQ(editor->PhaseKeys(), std::vector<int>({other}));
    EXPECT_FALSE(PhaseManager::Data->PhaseDict.count(1));
    EXPECT_EQ(PanelOf(editor, 0)->Key(), other);
}

TEST_F(PhaseEditorTest, AModeDroppedOnTheAddSlotAppendsACollapsedGroupNumberedNext)
{
    GetOrgProgramsResponseVXP program = Program("vxp", {"ph-two"});
    PhaseManager* editor = Editor(&program);
    PhaseSlot* phase = PanelOf(editor, 0);
    // Read before the drop, because adding a group takes the next shared key. The two groups
    // already loaded have used theirs, so the new one must get exactly this value plus one.
    const int counter = PhaseManager::SessionGroupCounter;
    Drag(PillDataType::Exercise, {catalogue.OrgVXe.Find("vxe-drill"), nullptr}, Palette::CustomSessionColor());
    EXPECT_TRUE(phase->view._sessionGroupSlot->DropCarried());
    ASSERT_EQ(phase->GroupCount(), 3);
    SessionGroup* added = phase->Group(2);
    EXPECT_EQ(added->Key(), counter + 1);
    EXPECT_TRUE(added->IsCollapsed());
    EXPECT_EQ(added->view._sessionIndexText->Text(), "Session 3:");
    EXPECT_EQ(added->view._sessionNameText->Text(), "Drill [4T 8S]");
    EXPECT_EQ(added->OverlayColor(), Palette::CustomSessionColor());
    EXPECT_EQ(phase->view._addSessionGroupSessionNumber->Text(), "Session 4:");
    EXPECT_EQ(Sounds(), 1);
}

// Every slot kind against both kinds of pill, and against nothing dragged.
struct AcceptRow {
    // Becomes the last part of the test's name, so it has to be unique among the rows and made of
    // letters, digits and underscores only.
    const char* name;
    int slot;  // 0 option, 1 add-group, 2 questionnaire, 3 all groups
    // Without a value nothing is dragged, which is a case of its own: the slot must then refuse
    // just as it refuses the wrong type.
    std::optional<PillDataType> dragged;
    bool stored;
};

// Runs one test body for each AcceptRow. It derives from the editor fixture because the all-groups
// slot exists only in the full step that OpenStep builds.
class DropRule : public PhaseEditorTest, public ::testing::WithParamInterface<AcceptRow> {};

TEST_P(DropRule, OnlyTheSlotsTypeIsStoredWithItsHoverAndSound)
{
    const AcceptRow row = GetParam();
    GetOrgProgramsResponseVXP program = Program("vxp", {"ph-one"});
    PhaseStepView& step = OpenStep(program);
    PhaseManager* editor = step.ProgramPhaseManager;
    PhaseSlot* phase = PanelOf(editor, 0);
    SessionGroup* group = phase->Group(0);
    group->ExpandPanel();
    // The order here must match AcceptRow::slot and the switch below. Changing one alone would
    // send the drop to one slot and check the model of another.
    DropSlot* candidates[] = {group->view._optionSlots[1], phase->view._sessionGroupSlot, group->view._questionnaireSlot,
                         step.QuestionnaireAllSlot};
    DropSlot* slot = candidates[row.slot];
    // Comparing an optional with a value is false when the optional is empty, so for the "nothing"
    // rows both conditions fail and the drag state stays clear.
    if (row.dragged == PillDataType::Exercise) Drag(PillDataType::Exercise, {catalogue.OrgVXe.Find("vxe-tempo"), nullptr});
    if (row.dragged == PillDataType::Questionnaire)
        Drag(PillDataType::Questionnaire, {nullptr, catalogue.OrgEADs.Find("ead-q")});
    PointerEventData e;
    slot->OnDragEnter(e);
    // The hover has to tell the truth before the drop: it shows exactly when the drop that follows
    // would be stored. The drop then takes it away, whether it was accepted or refused.
    EXPECT_EQ(slot->IsHoverShown(), row.stored);
    slot->OnDrop(e);
    EXPECT_FALSE(slot->IsHoverShown());
    const VXPPhSG& model = GroupAt(phase->Key(), group->Key());
    bool stored = false;
    // Each case looks at a place that starts out empty. The only group of ph-one has its mode in
    // slot 0, so Options[1] is null at first, and a successful add takes the group count from one
    // to two.
    switch (row.slot) {
    case 0: stored = model.Options[1] != nullptr; break;
    case 1: stored = phase->GroupCount() == 2; break;
    case 2: stored = model.sEADId == "ead-q"; break;
    case 3: stored = designer->QuestionnaireOnAll != nullptr; break;
    }
    EXPECT_EQ(stored, row.stored);
    EXPECT_EQ(Sounds(), row.stored ? 1 : 0);
    // A refused drop leaves the drag as it was; the drag's end clears it.
    EXPECT_EQ(PillDragged::Instance()->Data.IsNull(), row.stored || !row.dragged);
}

// Four slots times three drag states gives twelve rows. Of these only four store something: a mode
// on the option and add-group slots, and a questionnaire on the group's and the all-groups slot.
INSTANTIATE_TEST_SUITE_P(
    Matrix, DropRule,
    ::testing::Values(AcceptRow{"option_mode", 0, PillDataType::Exercise, true},
                      AcceptRow{"option_questionnaire", 0, PillDataType::Questionnaire, false},
                      AcceptRow{"option_nothing", 0, std::nullopt, false},
                      AcceptRow{"add_mode", 1, PillDataType::Exercise, true},
                      AcceptRow{"add_questionnaire", 1, PillDataType::Questionnaire, false},
                      AcceptRow{"add_nothing", 1, std::nullopt, false},
                      AcceptRow{"questionnaire_mode", 2, PillDataType::Exercise, false},
                      AcceptRow{"questionnaire_questionnaire", 2, PillDataType::Questionnaire, true},
                      AcceptRow{"questionnaire_nothing", 2, std::nullopt, false},
                      AcceptRow{"all_mode", 3, PillDataType::Exercise, false},
                      AcceptRow{"all_questionnaire", 3, PillDataType::Questionnaire, true},
                      AcceptRow{"all_nothing", 3, std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhaseEditorTest, ADropOnAFilledSlotReplacesItWithOneSound)
{
    GetOrgProgramsResponseVXP program = Program("vxp", {"ph-one"});
    PhaseManager* editor = Editor(&program);
    SessionGroup* group = PanelOf(editor, 0)->Group(0);
    OptionSlot* first = group->view._optionSlots[0];
    EXPECT_TRUE(first->view.ShowsFull());
    EXPECT_EQ(first->view._textUI->Text(), "Core");
    Drag(PillDataType::Exercise, {catalogue.OrgVXe.Find("vxe-drill"), nullptr});
    EXPECT_TRUE(first->DropCarried());
    EXPECT_EQ(GroupAt(PanelOf(editor, 0)->Key(), group->Key()).Options[0]->sTitle, "Drill");
    EXPECT_EQ(first->view._textUI->Text(), "Drill");
    // The drag was started with the default session colour, yet the slot turns to the custom one.
    // The slot's colour therefore comes from the mode it now holds, not from the colour of the
    // pill that brought it.
    EXPECT_EQ(first->view._slotImage->Color(), Palette::CustomSessionColor());
    EXPECT_EQ(Sounds(), 1);

    // The remove button leaves an empty element; the other slots keep theirs.
    group->ExpandPanel();
    first->view._removeButton->Press();
    const VXPPhSG& model = GroupAt(PanelOf(editor, 0)->Key(), group->Key());
    EXPECT_EQ(model.Options[0], nullptr);
    EXPECT_FALSE(first->view.ShowsFull());
    EXPECT_EQ(first->view._emptyText->Text(), "Drop session");
    // isVisibleTo asks whether the button would show if the window did. It takes in hidden parents
    // up to the window without depending on the window itself being on screen.
    EXPECT_FALSE(first->view._removeButton->isVisibleTo(window));
}

TEST_F(PhaseEditorTest, TheGhostOutlineIsAThirdOfThePillColourFullyOpaque)
{
    struct Row {
        QColor pill, outline;
    };
    // In the first row 0.9, 0.6 and 0.3 are divided by three to give 0.3, 0.2 and 0.1, while the
    // alpha of 0.4 is not carried over and becomes 1. White shows that a third also applies to
    // full channels.
    for (const Row& row : {Row{QColor::fromRgbF(0.9f, 0.6f, 0.3f, 0.4f), QColor::fromRgbF(0.3f, 0.2f, 0.1f, 1)},
                           Row{QColor::fromRgbF(1, 1, 1, 1), QColor::fromRgbF(1 / 3.f, 1 / 3.f, 1 / 3.f, 1)}}) {
        ghost->SetColor(row.pill);
        // QColor keeps its channels as integers, so a third rarely comes out exact and the
        // comparison needs a tolerance. Full alpha has an exact value and is compared directly.
        EXPECT_NEAR(ghost->OutlineColor().redF(), row.outline.redF(), 1e-3);
        EXPECT_NEAR(ghost->OutlineColor().greenF(), row.outline.greenF(), 1e-3);
        EXPECT_NEAR(ghost->OutlineColor().blueF(), row.outline.blueF(), 1e-3);
        EXPECT_EQ(ghost->OutlineColor().alphaF(), 1);
        EXPECT_EQ(ghost->FillColor(), row.pill);
    }
}

TEST_F(PhaseEditorTest, QuestionnaireForAllAsksAboutConflictsAndFollowsTheGroups)
{
    // Phase 1 "Warm-up" with R on group 2, phase 2 empty, phase 3 "Peak" with S on groups 1, 2.
    GetOrgProgramsResponseData data = DefaultCatalogue();
    data.VXPPh.push_back(Phase("ph-warm", "Warm-up", {Group("vxe-core"), Group("vxe-core", "", "", "ead-r")}));
    data.VXPPh.push_back(Phase("ph-peak", "Peak",
                               {Group("vxe-tempo", "", "", "ead-s"), Group("vxe-tempo", "", "", "ead-s"), Group("vxe-core")}));
    LoadCatalogue(data);
    GetOrgProgramsResponseVXP program = Program("vxp", {"ph-warm", "ph-empty", "ph-peak"});
    PhaseStepView& step = OpenStep(program);
    PhaseManager* editor = step.ProgramPhaseManager;
    QuestionnaireAllSlot* all = step.QuestionnaireAllSlot;
    EXPECT_TRUE(all->view._removeButton->isVisibleTo(window));
    // The button keeps its place but cannot be pressed while no questionnaire applies to all
    // groups. It becomes usable once the choice has been confirmed.
    EXPECT_FALSE(all->view._removeButton->IsInteractable());

    Drag(PillDataType::Questionnaire, {nullptr, catalogue.OrgEADs.Find("ead-q")});
    EXPECT_TRUE(all->DropCarried());
    PopupConfirm* confirm = designer->PopupConfirm;
    ASSERT_TRUE(confirm->IsOpen());
    // The leading number is the phase's position in the program, so Peak stays 3 although the
    // empty phase before it is not listed. The brackets hold group positions, also from one.
    // Groups without a questionnaire are no conflict, which is why Warm-up's first and Peak's
    // third are left out.
    EXPECT_EQ(confirm->view.InfoText->Text(),
              "You already have a questionnaire applied to the following session(s):\n\n"
              "1. Warm-up [2]\n3. Peak [1, 2]\n\nAre you sure you want to replace these questionnaires?");
    EXPECT_EQ(Sounds(), 1) << "the sound plays as the dialog opens";
    Shoot("conflict-dialog");

    // Cancelling changes nothing.
    confirm->CancelFlow(true);
    EXPECT_EQ(designer->QuestionnaireOnAll, nullptr);
    // The map is ordered by key and keys are handed out in ascending order, so rbegin is the
    // phase's last group, the one that carries R.
    EXPECT_EQ(GroupAt(1, PhaseManager::Data->PhaseDict.at(1).SessionGroupDict.rbegin()->first).sEADId, "ead-r");

    // Confirming sets Q everywhere, and the slot shows it.
    Drag(PillDataType::Questionnaire, {nullptr, catalogue.OrgEADs.Find("ead-q")});
    all->DropCarried();
    confirm->SubmitFlow();
    ASSERT_TRUE(designer->QuestionnaireOnAll);
    // Goes through every group, not just those named in the dialog: groups that had no
    // questionnaire must receive Q as well.
    for (const auto& [pk, phase] : PhaseManager::Data->PhaseDict)
        for (const auto& [gk, group] : phase.SessionGroupDict) EXPECT_EQ(group.sEADId, "ead-q") << pk << "/" << gk;
    EXPECT_EQ(all->view._textUI->Text(), "Q");
    EXPECT_TRUE(all->view._removeButton->IsInteractable());

    // A new group takes Q over.
    PhaseSlot* empty = editor->Panel(1);
    Drag(PillDataType::Exercise, {catalogue.OrgVXe.Find("vxe-core"), nullptr});
    // The phase is still collapsed, so the new group may have no panel yet. The model is therefore
    // read first through the map, and the group's own panel and slot only after the phase is
    // expanded.
    empty->view._sessionGroupSlot->DropCarried();
    EXPECT_EQ(PhaseManager::Data->PhaseDict.at(empty->Key()).SessionGroupDict.begin()->second.sEADId, "ead-q")
        << "before its panel is built";
    empty->ExpandPanel();
    EXPECT_EQ(GroupAt(empty->Key(), empty->Group(0)->Key()).sEADId, "ead-q");
    EXPECT_EQ(empty->Group(0)->view._questionnaireSlot->view._textUI->Text(), "Q");
    EXPECT_TRUE(designer->QuestionnaireOnAll);

    // Clearing one group's questionnaire forgets the uniform choice; the others keep Q.
    PhaseSlot* peak = editor->Panel(2);
    peak->ExpandPanel();
    peak->Group(0)->ExpandPanel();
    peak->Group(0)->view._questionnaireSlot->view._removeButton->Press();
    // The uniform choice holds only as long as all groups share it. Once one group differs,
    // keeping it would make the all-groups slot show Q for a group that has none, and a newly
    // added group would still take Q over.
    EXPECT_EQ(designer->QuestionnaireOnAll, nullptr);
    EXPECT_EQ(all->view._textUI->Text(), "");
    EXPECT_EQ(GroupAt(peak->Key(), peak->Group(0)->Key()).sEADId, "");
    EXPECT_EQ(GroupAt(peak->Key(), peak->Group(1)->Key()).sEADId, "ead-q");

    // Without conflicts (groups hold Q or nothing) it applies at once; remove clears all.
    Drag(PillDataType::Questionnaire, {nullptr, catalogue.OrgEADs.Find("ead-q")});
    // Makes sure the popup is closed before the drop, so that the later check can only fail if
    // this drop opened it. One group is empty and the others already hold Q, so nothing would be
    // replaced by something different.
    confirm->HidePopup(true);
    all->DropCarried();
    EXPECT_FALSE(confirm->IsOpen());
    EXPECT_EQ(GroupAt(peak->Key(), peak->Group(0)->Key()).sEADId, "ead-q");
    EXPECT_EQ(peak->Group(0)->view._questionnaireSlot->view._textUI->Text(), "Q") << "the group's slot follows";
    all->view._removeButton->Press();
    for (const auto& [pk, phase] : PhaseManager::Data->PhaseDict)
        for (const auto& [gk, group] : phase.SessionGroupDict) EXPECT_EQ(group.sEADId, "") << pk << "/" << gk;
}

TEST_F(PhaseEditorTest, ThePhasePopupNamesNewPhasesAndRenamesAsTyped)
{
    GetOrgProgramsResponseVXP program = Program("vxp", {"ph-one"});
    PhaseManager* editor = Editor(&program);
    PopupCreateEditPhase* popup = editor->view._createEditPhasePopup;
    editor->view._addPhaseButton->Press();
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->view.HeaderText->Text(), "Create Phase");
    EXPECT_EQ(popup->SubmitButton->Text(), "Add");
    EXPECT_TRUE(popup->view.NameInput->IsFocused());

    // Spaces alone count as no name. The popup stays open with the outline coloured and a message
    // shown, and the submit button must remain usable so that the user can correct the name and
    // try again.
    popup->view.NameInput->SetText("   ");
    popup->SubmitFlow();
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(toasts->texts.contains("Please enter a name"));
    EXPECT_TRUE(popup->view.NameOutline->IsColorOverriden());
    EXPECT_EQ(popup->view.NameOutline->Color(), Palette::Danger());
    EXPECT_TRUE(popup->SubmitButton->IsInteractable());

    popup->view.NameInput->SetText("  Ramp");
    popup->SubmitFlow();
    EXPECT_FALSE(popup->IsOpen());
    ASSERT_EQ(editor->PhaseKeys().size(), 2u);
    const VXPPh& created = PhaseManager::Data->PhaseDict.at(editor->PhaseKeys().back());
    // The leading spaces survive: blanks matter only to the check for an empty name, and the title
    // is stored as it was typed.
    EXPECT_EQ(created.Title, "  Ramp");
    EXPECT_EQ(created.Description, "");
    EXPECT_TRUE(created.SessionGroupDict.empty());
    // A new phase gets an id in the usual UUID form, in lower case and without braces.
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
                    .match(created.Instance)
                    .hasMatch())
        << created.Instance.toStdString();
    EXPECT_TRUE(PanelOf(editor, 1)->IsCollapsed());

    // Renaming: the outline is back to normal, the title changes in place, groups stay.
    PhaseSlot* first = PanelOf(editor, 0);
    first->view._editButton->Press();
    // Creating and renaming share one popup object, so whatever the last use left behind has to be
    // reset on opening: the header, the button text, the input and the coloured outline from the
    // refused name.
    EXPECT_EQ(popup->view.HeaderText->Text(), "Edit Phase");
    EXPECT_EQ(popup->SubmitButton->Text(), "Save");
    EXPECT_EQ(popup->view.NameInput->Text(), "One");
    EXPECT_FALSE(popup->view.NameOutline->IsColorOverriden());
    // Text that looks like markup must reach both the model and the label unchanged, character for
    // character.
    popup->view.NameInput->SetText("One <b>again</b>");
    popup->SubmitFlow();
    EXPECT_EQ(PhaseManager::Data->PhaseDict.at(first->Key()).Title, "One <b>again</b>");
    EXPECT_EQ(PhaseManager::Data->PhaseDict.at(first->Key()).SessionGroupDict.size(), 1u);
    EXPECT_EQ(first->view._phaseName->Text(), "One <b>again</b>");
    // Still two phases: saving an edit changes the entry under its existing key instead of adding
    // another.
    EXPECT_EQ(PhaseManager::Data->PhaseDict.size(), 2u);
}

TEST_F(PhaseEditorTest, ThePreviewIsReadOnly)
{
    GetOrgProgramsResponseData data = DefaultCatalogue();
    // Two groups that differ only in their questionnaire: the id of the first is not in the
    // catalogue, that of the second is. The preview hides the slot for the first and shows it
    // without a remove button for the second.
    data.VXPPh.push_back(Phase("ph-gone", "Gone", {Group("vxe-core", "", "", "ead-deleted"), Group("vxe-core", "", "", "ead-q")}));
    LoadCatalogue(data);
    GetOrgProgramsResponseVXP program = Program("vxp", {"ph-gone"});
    PhaseManager* preview = Editor(&program, true);
    EXPECT_FALSE(preview->view._addPhaseButton->isVisibleTo(window));
    PhaseSlot* phase = PanelOf(preview, 0);
    EXPECT_FALSE(phase->view._editButton->isVisibleTo(window));
    EXPECT_FALSE(phase->view._removeButton->isVisibleTo(window));
    EXPECT_FALSE(Engine::ActiveSelf(phase->view._addSessionGroup));
    SessionGroup* group = phase->Group(0);
    group->ExpandPanel();
    EXPECT_FALSE(group->view._removeButton->isVisibleTo(window));
    // An empty option invites a drop in the editor with "Drop session". Here nothing can be
    // dropped, so the text just states that it is empty.
    EXPECT_EQ(group->view._optionSlots[1]->view._emptyText->Text(), "Empty");
    EXPECT_FALSE(group->view._optionSlots[0]->view._removeButton->isVisibleTo(window));
    EXPECT_FALSE(group->view._questionnaireSlot->Widget()->isVisibleTo(window)) << "a deleted questionnaire is hidden";
    phase->Group(1)->ExpandPanel();
    EXPECT_TRUE(phase->Group(1)->view._questionnaireSlot->Widget()->isVisibleTo(window));
    EXPECT_FALSE(phase->Group(1)->view._questionnaireSlot->view._removeButton->isVisibleTo(window));
    // Panels still collapse and expand.
    phase->ToggleCollapse();
    EXPECT_TRUE(phase->IsCollapsed());
    Shoot("preview");
}

TEST_F(PhaseEditorTest, AHiddenEditorWhoseModelWasReplacedTouchesNothing)
{
    GetOrgProgramsResponseVXP program = Program("vxp", {"ph-two"});
    PhaseManager* wizard = Editor(&program);
    PhaseSlot* phase = PanelOf(wizard, 0);
    SessionGroup* group = phase->Group(0);
    // The group is expanded and its slots are picked out while the wizard still owns the model,
    // since the drops below go through these old panels.
    group->ExpandPanel();
    QuestionnaireSlot* questionnaire = group->view._questionnaireSlot;
    OptionSlot* option = group->view._optionSlots[2];

    // The preview opens a program whose phase takes the same phase key 1.
    GetOrgProgramsResponseVXP other = Program("vxp-one", {"ph-one"});
    Editor(&other, true);
    // Phase key 1 now exists in the new model too, so finding the key is not enough to tell that
    // the phase is the wizard's own. Group keys cannot clash in this way, because both editors
    // draw them from one counter. Size and title are noted here to compare after the attempts.
    const auto before = PhaseManager::Data->PhaseDict.at(1).SessionGroupDict.size();
    const QString title = PhaseManager::Data->PhaseDict.at(1).Title;

    Drag(PillDataType::Exercise, {catalogue.OrgVXe.Find("vxe-drill"), nullptr});
    option->DropCarried();
    Drag(PillDataType::Questionnaire, {nullptr, catalogue.OrgEADs.Find("ead-q")});
    questionnaire->DropCarried();
    Drag(PillDataType::Exercise, {catalogue.OrgVXe.Find("vxe-drill"), nullptr});
    phase->view._sessionGroupSlot->DropCarried();
    // Rendering is tried as well as dropping and removing: a panel that looks up its group while
    // drawing must cope with a group that no longer exists.
    group->Render();
    questionnaire->Render();
    group->view._removeButton->Press();
    phase->view._removeButton->Press();
    // Passes key 1 explicitly, which the preview's phase also has. The popup is then cancelled
    // without a submit, and the title must still be the one noted above.
    wizard->ShowCreateEditPhasePopup(1, phase->view._phaseName);
    wizard->view._createEditPhasePopup->CancelFlow(true);

    // An assertion, because the lines after it read phase 1 with at(). Had the wizard's remove
    // button taken the preview's phase with it, they would throw.
    ASSERT_EQ(PhaseManager::Data->PhaseDict.size(), 1u);
    EXPECT_EQ(PhaseManager::Data->PhaseDict.at(1).SessionGroupDict.size(), before);
    EXPECT_EQ(PhaseManager::Data->PhaseDict.at(1).Title, title);
    for (const auto& [key, g] : PhaseManager::Data->PhaseDict.at(1).SessionGroupDict) {
        EXPECT_EQ(g.sEADId, "");
        EXPECT_EQ(g.Options[0]->Instance, "vxe-core");
    }
}

TEST_F(PhaseEditorTest, APillDraggedWithThePointerDropsThroughItsGhost)
{
    GetOrgProgramsResponseVXP program = Program("vxp", {"ph-one"});
    PhaseStepView& step = OpenStep(program);
    Settle();
    PhaseSlot* phase = step.ProgramPhaseManager->Panel(0);
    SessionGroup* group = phase->Group(0);
    group->ExpandPanel();
    Settle();

    Pill* tempo = step.ProgramDefaultSessionList.At(0)->pill;
    ASSERT_EQ(tempo->Id, "vxe-tempo");
    EXPECT_EQ(tempo->view._targetSecondsText->Text(), "[5T 7S]");
    EXPECT_FALSE(tempo->view._settingsButton->isVisibleTo(window));
    OptionSlot* target = group->view._optionSlots[1];
    QWidget* pillWidget = WidgetOf(tempo);
    QWidget* slotWidget = WidgetOf(target);
    // The drag needs the whole sequence: hover, press, then a move with the button held. The ghost
    // is checked only after that move of 30 by 20 pixels, since a press alone could just as well
    // be a click.
    Mouse::Move(pillWidget, QPoint(10, 10));
    Mouse::Press(pillWidget, QPoint(10, 10));
    Mouse::Move(pillWidget, QPoint(40, 30), Qt::LeftButton);
    ASSERT_FALSE(ghost->Data.IsNull());
    EXPECT_TRUE(ghost->View()._pill->isVisible());
    // Over the slot: the ghost sits beside the pointer, and the slot shows it takes the pill.
    Mouse::Move(slotWidget, QPoint(20, 10), Qt::LeftButton);
    EXPECT_TRUE(target->IsHoverShown());
    // The expected place is the pointer's global position plus the ghost's offset, mapped into the
    // canvas because a widget's position is relative to its parent.
    EXPECT_EQ(ghost->View()._pill->pos(),
              ghost->View()._canvas->mapFromGlobal(slotWidget->mapToGlobal(QPoint(20, 10)) + ghost->_imageOffset));
    Shoot("drag-over-slot");
    Mouse::Release(slotWidget, QPoint(20, 10));
    EXPECT_EQ(GroupAt(phase->Key(), group->Key()).Options[1]->Instance, "vxe-tempo");
    EXPECT_TRUE(ghost->Data.IsNull());
    EXPECT_FALSE(ghost->View()._pill->isVisible());
    EXPECT_EQ(Sounds(), 1);
    // The count shows that a sound was asked for once; this checks that the file it names is
    // really on disk.
    EXPECT_TRUE(QFileInfo::exists(ghost->_audioClip.file)) << ghost->_audioClip.file.toStdString();

    // A questionnaire pill released over an option slot stores nothing and only hides the ghost.
    step.ProgramSessionQuestionnairePages[0]->hide();
    // The questionnaire pills are on the second page. It has to be shown and laid out before the
    // pointer can take hold of one.
    step.ProgramSessionQuestionnairePages[1]->show();
    Settle();
    Pill* q = step.ProgramDefaultQuestionnaireList.At(0)->pill;
    Mouse::Move(WidgetOf(q), QPoint(10, 10));
    Mouse::Press(WidgetOf(q), QPoint(10, 10));
    Mouse::Move(WidgetOf(q), QPoint(40, 30), Qt::LeftButton);
    Mouse::Move(slotWidget, QPoint(20, 10), Qt::LeftButton);
    EXPECT_FALSE(target->IsHoverShown());
    Mouse::Release(slotWidget, QPoint(20, 10));
    EXPECT_EQ(GroupAt(phase->Key(), group->Key()).Options[1]->Instance, "vxe-tempo");
    EXPECT_FALSE(ghost->View()._pill->isVisible());
    // The count is still the one from the mode dropped earlier, so the refused questionnaire made
    // no sound.
    EXPECT_EQ(Sounds(), 1);
}

TEST_F(PhaseEditorTest, TheKeyboardPicksUpMovesDropsAndPutsBack)
{
    GetOrgProgramsResponseVXP program = Program("vxp", {"ph-one"});
    PhaseStepView& step = OpenStep(program);
    PhaseSlot* phase = step.ProgramPhaseManager->Panel(0);
    SessionGroup* group = phase->Group(0);
    group->ExpandPanel();
    Settle();
    // Qt reports a focus widget only for the active window. Without this, the checks on
    // QApplication::focusWidget could find none.
    window->window()->activateWindow();

    Pill* drill = step.ProgramCustomSessionList.At(0)->pill;
    QWidget* pill = WidgetOf(drill);
    // Without a pill picked up, Tab passes the slots by.
    EXPECT_EQ(WidgetOf(group->view._optionSlots[0])->focusPolicy(), Qt::NoFocus);
    // Tests the tab bit alone, since a policy that also accepts clicks would contain it together
    // with others.
    EXPECT_TRUE(pill->focusPolicy() & Qt::TabFocus);
    pill->setFocus(Qt::TabFocusReason);
    Key(pill, Qt::Key_Space);
    ASSERT_TRUE(ghost->IsCarriedByKeyboard());
    // Tab moves through the slots only.
    Key(pill, Qt::Key_Tab);
    // The focus has to be read again after each Tab, as the next key must go to the widget that
    // now holds it. Slots take part in tabbing only while a pill is carried.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused);
    EXPECT_TRUE(PointerHandler::DropTargetOf(focused));
    Key(focused, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), focused);
    EXPECT_TRUE(PointerHandler::DropTargetOf(QApplication::focusWidget()));

    // The all-groups slot refuses a mode: Return stores and plays nothing, the pill stays up.
    QWidget* all = WidgetOf(step.QuestionnaireAllSlot);
    // Focus is set directly instead of by counting Tabs, so the test does not depend on how many
    // slots come before this one.
    all->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(step.QuestionnaireAllSlot->IsHoverShown());
    Key(all, Qt::Key_Return);
    EXPECT_EQ(designer->QuestionnaireOnAll, nullptr);
    EXPECT_TRUE(ghost->IsCarriedByKeyboard()) << "a refused drop keeps the pill picked up";
    EXPECT_EQ(Sounds(), 0);

    // An option slot shows it takes the pill, and Return drops it there.
    OptionSlot* first = group->view._optionSlots[0];
    WidgetOf(first)->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(first->IsHoverShown());
    Key(WidgetOf(first), Qt::Key_Return);
    // The option slot held Core and now holds Drill: a keyboard drop replaces a filled slot just
    // as a pointer drop does, with the same single sound, and ends the carrying.
    EXPECT_EQ(GroupAt(phase->Key(), group->Key()).Options[0]->Instance, "vxe-drill");
    EXPECT_FALSE(ghost->IsCarriedByKeyboard());
    EXPECT_FALSE(first->IsHoverShown());
    EXPECT_EQ(Sounds(), 1);

    // Escape puts a picked-up pill back.
    pill->setFocus(Qt::TabFocusReason);
    Key(pill, Qt::Key_Space);
    Key(pill, Qt::Key_Tab);
    // Escape goes to the slot that received the focus, not to the pill, so putting back has to
    // work from wherever Tab has led. It plays no sound, and the count stays at one.
    Key(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(ghost->Data.IsNull());
    EXPECT_FALSE(ghost->View()._pill->isVisible());
    EXPECT_EQ(Sounds(), 1);
}

TEST_F(PhaseEditorTest, PalettesOfferLiveModesAndEveryQuestionnaireNumberedPerPalette)
{
    GetOrgProgramsResponseData data = DefaultCatalogue();
    GetOrgProgramsResponseVXe deleted = Mode("vxe-old", "Old", false);
    // The deleted mode goes in ahead of "Own 2" and the hidden one goes among the presets, so both
    // palettes have an entry to leave out.
    deleted.bDeleted = "1";
    GetOrgProgramsResponseVXe hidden = Mode("vxe-hidden", "Hidden", true);
    hidden.IsHiddenInBuilder = true;
    data.VXe.push_back(deleted);
    data.VXePreset.push_back(hidden);
    data.VXe.push_back(Mode("vxe-own2", "Own 2", false));
    LoadCatalogue(data);
    PhaseStepView step;
    auto* host = new QWidget(window);
    Builder::Column{PhaseStepView::Item(step, nullptr)}.Fill(host);
    std::vector<std::pair<QString, int>> edited;
    RefreshSessionQuestionnaireLists(step, *designer, [&](const QString& id, int idx) { edited.emplace_back(id, idx); });
    ASSERT_EQ(step.ProgramDefaultSessionList.Count(), 2);
    ASSERT_EQ(step.ProgramCustomSessionList.Count(), 2);
    EXPECT_EQ(step.ProgramCustomSessionList.At(1)->pill->Id, "vxe-own2");
    // The index counts the pills shown in this palette. Drill is 0 and the deleted mode takes no
    // number, so "Own 2" is 1 and not 2. The default palette starts its own count from zero.
    EXPECT_EQ(step.ProgramCustomSessionList.At(1)->pill->Index(), 1);
    EXPECT_EQ(step.ProgramDefaultSessionList.At(1)->pill->Index(), 1);
    EXPECT_EQ(step.ProgramCustomSessionList.At(1)->pill->Color, Palette::CustomSessionColor());
    step.ProgramCustomSessionList.At(1)->pill->view._settingsButton->Press();
    // The callback receives the id together with the index within its palette, exactly once for
    // one press.
    EXPECT_EQ(edited, (std::vector<std::pair<QString, int>>{{"vxe-own2", 1}}));
    EXPECT_EQ(step.ProgramDefaultQuestionnaireList.Count(), 3);
    EXPECT_EQ(step.ProgramCustomQuestionnaireList.Count(), 0);
    // The host is never shown in this test, so isVisible would be false for everything on it.
    // isHidden tells whether this widget was itself hidden.
    EXPECT_TRUE(step.CustomQuestionnaireExtras->isHidden());
    EXPECT_TRUE(step.ProgramDefaultQuestionnaireList.At(0)->pill->view._settingsButton->isHidden());
}

TEST_F(PhaseEditorTest, AGroupsQuestionnaireSlotStopsFollowingOnceItsPhaseIsGone)
{
    GetOrgProgramsResponseVXP program = Program("vxp", {"ph-two"});
    PhaseManager* editor = Editor(&program);
    PhaseSlot* phase = PanelOf(editor, 0);
    phase->Group(0)->ExpandPanel();
    QuestionnaireSlot* slot = phase->Group(0)->view._questionnaireSlot;
    EXPECT_TRUE(slot->FollowsAllGroups());
    const int listeners = designer->OnQuestionnaireAllApply.ListenerCount();
    phase->view._removeButton->Press();
    designer->OnQuestionnaireAllApply.Invoke();  // the slot renders, finds no phase and leaves
    // The slot takes itself off the event while the event is still calling its listeners, so
    // Invoke must cope with a list that shrinks during the call.
    EXPECT_FALSE(slot->FollowsAllGroups());
    // Only a drop in the count is required, not an exact number, so other slots of the same phase
    // may leave during the same call.
    EXPECT_LT(designer->OnQuestionnaireAllApply.ListenerCount(), listeners);
}

TEST_F(PhaseEditorTest, RefreshSessionRenderShowsAModeChangedInTheCatalogue)
{
    GetOrgProgramsResponseVXP program = Program("vxp", {"ph-one"});
    PhaseManager* editor = Editor(&program);
    SessionGroup* group = PanelOf(editor, 0)->Group(0);
    EXPECT_EQ(group->view._sessionNameText->Text(), "Core [4T 8S]");
    // The entry is changed in place, where the group's option points to it, so no model value has
    // to be replaced. The header is text made at the last render, though, and goes from 4T to 6T
    // only when RefreshSessionRender builds it again.
    catalogue.OrgVXe.Find("vxe-core")->iTargets = "6";
    editor->RefreshSessionRender();
    EXPECT_EQ(group->view._sessionNameText->Text(), "Core [6T 8S]");
}

TEST_F(PhaseEditorTest, TheCompactOptionShowsTheNameOnHalfTheModesColour)
{
    using namespace Builder;
    OptionSlotMiniView v;
    auto* host = new QWidget(window);
    Row{Picture().Bind(v._slotImage), Text({}, TextStyles::Body()).Bind(v._sessionText)}.Fill(host);
    auto* mini = Engine::AddComponent<OptionSlotMini>(host, v);
    // The name and kind given before Init are kept, not lost: Init alone, without a second
    // AssignSlot, then brings up "Tempo".
    mini->AssignSlot("Tempo", true);  // no designer yet: nothing shows
    EXPECT_EQ(v._sessionText->Text(), "");
    mini->Init(designer.get());
    EXPECT_EQ(v._sessionText->Text(), "Tempo");
    EXPECT_NEAR(v._slotImage->Color().alphaF(), 0.5, 0.01);
    // rgb() leaves the alpha out, so the half-transparent image can be compared with the opaque
    // palette colour. The transparency has its own check above.
    EXPECT_EQ(v._slotImage->Color().rgb(), Palette::DefaultSessionColor().rgb());
    mini->AssignSlot("Drill", false);
    EXPECT_EQ(v._slotImage->Color().rgb(), Palette::CustomSessionColor().rgb());
}
