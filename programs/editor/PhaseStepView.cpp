/*
 * Builds the widget tree of the phase step and refills its pill lists. Item lays out the two
 * palettes on the left and the all-groups slot above the phase editor on the right, binding each
 * widget into the PhaseStepView it is given. PillItem is the row factory behind the four lists,
 * and attaches a Pill component to the widget it builds. RefreshSessionQuestionnaireLists later
 * sorts the catalogue's records into those lists and calls Init on the row's pill, so it needs a
 * view that Item has already filled.
 */
#include "programs/editor/PhaseStepView.h"

#include "ui/builder/Builder.h"

#include "engine/core/EngineObject.h"

namespace ProgramManager {

namespace {
// A label that took the press itself would keep it from the pill underneath, and a drag could not
// start on the text.
void PassPresses(Label* text) { text->SetRaycastTarget(false); }
}  // namespace

// The row is captured by reference and written to while the widgets are built, so it has to stay
// at the same address until then; the caller's ListRows holds it.
Builder::Item PillItem(PillRow& row)
{
    using namespace Builder;
    // The binds below write into the row's own view, which the Pill then receives.
    PillView& v = row.view;
    // The background lets presses through to the pill, which drags.
    return Stack{Picture()
                     .Radius(Radius::L)
                     .Name("Background")
                     .With([](Image* background) { background->SetRaycastTarget(false); })
                     .Bind(v._backgroundColor),
                 Row{Text({}, TextStyles::BodyStrong()).Truncate().Name("Title").With(PassPresses).Bind(v._text),
                     Text({}, TextStyles::Caption()).Name("TargetSeconds").With(PassPresses).Bind(v._targetSecondsText),
                     Spacer(),
                     PushButton(QStringLiteral("Edit"), ButtonStyles::Ghost())
                         .Name("SettingsButton")
                         .FixedHeight(Sizes::ToggleHeight - Space::S)
                         .Visible(false)
                         .Bind(v._settingsButton)}
                     .Margins(Space::M, Space::XS, Space::XS, Space::XS)
                     .Spacing(Space::S)}
        .Name("Pill")
        .MinimumHeight(Sizes::ToggleHeight + Space::S)
        .With([&row](QWidget* w) {
            // Pill takes its view by value and keeps it const, so a pointer set after the
            // component is added would never reach it. That is why _hoverButton is stored first.
            row.view._hoverButton = w;
            row.pill = Engine::AddComponent<Pill>(w, row.view);
        });
}

namespace {
// Only describes the list; the rows come from the Fill calls in RefreshSessionQuestionnaireLists,
// which use the same ListRows object.
Builder::Item PillList(ListRows<PillRow>& rows, const QString& name)
{
    using namespace Builder;
    // Each row goes through PillItem, so the four lists share one look and one drag behaviour, and
    // differ only in what Init is given.
    return List<PillRow>(rows, [](PillRow& row) { return PillItem(row); }).Spacing(Space::XS).Name(name);
}
}  // namespace

// The view is captured by reference in the slot's callback and bound throughout, so it must
// outlive the building of the tree. The popup layer is only handed on to the phase editor.
Builder::Item PhaseStepView::Item(PhaseStepView& v, QWidget* popupLayer)
{
    using namespace Builder;
    // Tab and page are paired by index: 0 is sessions, 1 is questionnaires. The tabs get no click
    // handler here, so whoever switches pages has to keep to that order.
    const auto tab = [](const QString& text, QPointer<Button>& slot, const QString& name) {
        return PushButton(text, ButtonStyles::Secondary()).Name(name).Bind(slot);
    };
    // Page 0 starts visible while page 1 is built hidden, so the step opens on the session modes.
    // Both sit in the same scroll area.
    Builder::Item sessions = Column{Text(QStringLiteral("PRESET SESSION MODES"), TextStyles::CaptionStrong()),
                           PillList(v.ProgramDefaultSessionList, QStringLiteral("ProgramDefaultSessionList")),
                           Text(QStringLiteral("YOUR SESSION MODES"), TextStyles::CaptionStrong()),
                           PushButton(QStringLiteral("+ New session mode"), ButtonStyles::Ghost())
                               .Name("CreateNewSessionButton")
                               .Visible(false)
                               .Bind(v.CreateNewSessionButton),
                           PillList(v.ProgramCustomSessionList, QStringLiteral("ProgramCustomSessionList")),
                           Spacer()}
                        .Spacing(Space::S)
                        .Margins(Insets::None)
                        .Name("SessionPalette")
                        .Bind(v.ProgramSessionQuestionnairePages[0]);
    // The organisation's own heading and list share one inner column, so a single setVisible hides
    // both when there is nothing to list.
    Builder::Item questionnaires =
        Column{Text(QStringLiteral("PRESET QUESTIONNAIRES"), TextStyles::CaptionStrong()),
               PillList(v.ProgramDefaultQuestionnaireList, QStringLiteral("ProgramDefaultQuestionnaireList")),
               Column{Text(QStringLiteral("YOUR QUESTIONNAIRES"), TextStyles::CaptionStrong()),
                      PillList(v.ProgramCustomQuestionnaireList, QStringLiteral("ProgramCustomQuestionnaireList"))}
                   .Spacing(Space::S)
                   .Margins(Insets::None)
                   .Name("CustomQuestionnaireExtras")
                   .Bind(v.CustomQuestionnaireExtras),
               Spacer()}
            .Spacing(Space::S)
            .Margins(Insets::None)
            .Name("QuestionnairePalette")
            .Visible(false)
            .Bind(v.ProgramSessionQuestionnairePages[1]);
    return Column{
        Row{Card(SurfaceStyles::Panel(),
                 {Row{tab(QStringLiteral("Sessions"), v.ProgramSessionQuestionnaireTabs[0], QStringLiteral("SessionsTab")),
                      tab(QStringLiteral("Questionnaires"), v.ProgramSessionQuestionnaireTabs[1],
                          QStringLiteral("QuestionnairesTab"))}
                      .Spacing(Space::S),
                  Scroll{sessions, questionnaires}.Stretch(1)})
                .Margins(Insets::Tile)
                .Spacing(Space::M)
                .FixedWidth(Sizes::SidebarWidth + Sizes::ActionWidthWide),
            Column{Text(QStringLiteral("QUESTIONNAIRE FOR ALL SESSIONS"), TextStyles::CaptionStrong()),
                   SlotItem(v.allGroupsView, QStringLiteral("QuestionnaireAllSlot"),
                            [&v](QWidget* w) {
                                // The namespace is spelled out because the view has a member of
                                // the same name, which would otherwise be found before the type.
                                v.QuestionnaireAllSlot = Engine::AddComponent<ProgramManager::QuestionnaireAllSlot>(w, v.allGroupsView);
                            }),
                   Scroll{PhaseManagerView::Item(v.phaseEditorView, v.ProgramPhaseManager, popupLayer), Spacer()}.Stretch(1)}
                .Spacing(Space::S)
                .Margins(Insets::None)
                .Stretch(1)}
            .Spacing(Space::L)
            .Stretch(1)}
        .Spacing(Space::M)
        .Margins(Insets::None)
        .Name("PhaseStep");
}

// Takes the view as const because the lists are mutable: the pointers stay as bound while the rows
// are refilled.
void RefreshSessionQuestionnaireLists(const PhaseStepView& v, const Designer& designer, Pill::ButtonAction editMode)
{
    // Without a catalogue the vectors stay empty and the lists are still filled from them, so
    // pills of an earlier catalogue don't linger.
    std::vector<VXePtr> presetModes, ownModes;
    if (const CatalogueModel* catalogue = designer.Catalogue())
        for (const VXePtr& mode : catalogue->OrgVXe.InOrder()) {
            // The deleted flag is text: only exactly "1" drops the mode, so an empty string or "0"
            // counts as live.
            if (mode->bDeleted == QStringLiteral("1") || mode->IsHiddenInBuilder) continue;
            (mode->IsDefault ? presetModes : ownModes).push_back(mode);
        }
    // Presets and own modes are numbered apart. With preset A, own B and preset C in catalogue
    // order, this list gets A and C as neighbours, and B opens the custom list.
    v.ProgramDefaultSessionList.Fill(presetModes, [&](PillRow& row, const VXePtr& mode, int i) {
        row.pill->Init(PillType::Default, PillDataType::Exercise, i, mode, designer.DefaultSessionColor);
    });
    // The only list given an action. An empty editMode leaves the settings button hidden here too,
    // as SetUp tests it.
    v.ProgramCustomSessionList.Fill(ownModes, [&](PillRow& row, const VXePtr& mode, int i) {
        row.pill->Init(PillType::Custom, PillDataType::Exercise, i, mode, designer.CustomSessionColor, editMode);
    });
    // Same split as for the modes, again keeping the order of InOrder within each half.
    std::vector<EADPtr> presetQuestionnaires, ownQuestionnaires;
    if (const CatalogueModel* catalogue = designer.Catalogue())
        for (const EADPtr& ead : catalogue->OrgEADs.InOrder())
            (ead->IsDefault ? presetQuestionnaires : ownQuestionnaires).push_back(ead);
    v.ProgramDefaultQuestionnaireList.Fill(presetQuestionnaires, [&](PillRow& row, const EADPtr& ead, int i) {
        // No action is passed, so the default empty one hides the settings button.
        row.pill->Init(PillType::Default, PillDataType::Questionnaire, i, ead, designer.DefaultQuestionnaireColor);
    });
    v.ProgramCustomQuestionnaireList.Fill(ownQuestionnaires, [&](PillRow& row, const EADPtr& ead, int i) {
        row.pill->Init(PillType::Custom, PillDataType::Questionnaire, i, ead, designer.CustomQuestionnaireColor);
    });
    // Set on every refresh, so the column returns as soon as the first own questionnaire appears
    // and goes with the last one.
    v.CustomQuestionnaireExtras->setVisible(!ownQuestionnaires.empty());
}

}  // namespace ProgramManager
