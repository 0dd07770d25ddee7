/*
 * Builds the programs page in one pass: a hidden tab bar, the selection pages, the wizard page and
 * the preview page, then the popups and the controllers. GridPage and PreviewPage only describe
 * widgets and name the view slot each is bound to; Create lays that description out in the host,
 * which fills the slots. The filled view is then moved into ProgramCreationManager, which is
 * attached to the host and handed to the questionnaire and session-mode lists. The order inside
 * Create matters, because later steps read slots that earlier ones filled.
 */
#include "programs/designer/ProgramCreationView.h"

#include "programs/designer/PopupDeleteProgramError.h"
#include "programs/designer/PopupEditProgram.h"
#include "programs/designer/ProgramCreationManager.h"
#include "programs/editor/PillDragged.h"
#include "programs/questionnaires/QuestionnaireList.h"
#include "programs/sessionmodes/EditSessionType.h"
#include "programs/sessionmodes/SessionListView.h"
#include "engine/core/EngineObject.h"
#include "ui/builder/Builder.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/popups/PopupConfirmView.h"

namespace {
using namespace Builder;

// `initial` is a zero-based position in `options`, so reordering a list means changing its number
// too. The result stays a Column, which lets the caller name and bind caption and dropdown as one
// block, as SHOW does with FilterContainer.
Column Choice(const QString& caption, const QStringList& options, int initial, QPointer<Dropdown>& slot,
              const QString& name)
{
    return Column{Text(caption, TextStyles::CaptionStrong()),
                  DropdownList(options).Value(initial).Name(name).FixedWidth(Sizes::GridChoiceWidth).Bind(slot)}
        .Spacing(Space::XS)
        .Margins(Insets::None);
}

// The opening choices follow from the positions passed in: 0 is "Newest first", 3 is "All types"
// and 1 is "Active", so archived programs are not the first choice shown. The problem notice and
// the create button start hidden, while the loading card starts visible on top of the grid because
// both sit in one Stack.
Item GridPage(ProgramCreationView& v)
{
    return Column{
        Row{Choice(QStringLiteral("SORT BY"),
                   {QStringLiteral("Newest first"), QStringLiteral("Oldest first"), QStringLiteral("Title A to Z"),
                    QStringLiteral("Title Z to A")},
                   0, v.SortByDropdown, QStringLiteral("SortByDropdown")),
            Choice(QStringLiteral("TYPE"),
                   {QStringLiteral("Core"), QStringLiteral("Baseline"), QStringLiteral("Other"),
                    QStringLiteral("All types")},
                   3, v.ProgramTypeDropdown, QStringLiteral("ProgramTypeDropdown")),
            Choice(QStringLiteral("SHOW"),
                   {QStringLiteral("All programs"), QStringLiteral("Active"), QStringLiteral("Archived")}, 1,
                   v.FilterDropdown, QStringLiteral("FilterDropdown"))
                .Name("FilterContainer")
                .Bind(v.FilterContainer),
            Spacer(),
            Column{Text(QStringLiteral("SEARCH"), TextStyles::CaptionStrong()),
                   Field(Styles::Field(), QStringLiteral("Program name"))
                       .Name("ProgramSearch")
                       .FixedWidth(Sizes::SidebarWidth)
                       .Bind(v.ProgramSearch)}
                .Spacing(Space::XS)}
            .Spacing(Space::M),
        Card(SurfaceStyles::Notice(),
             {Text({}, TextStyles::Body().WithWrap()).Name("LoadProblemText").Bind(v.LoadProblemText),
              PushButton(QStringLiteral("Try again"), ButtonStyles::Primary())
                  .Name("RetryButton")
                  .Align(Qt::AlignLeft)
                  .Bind(v.RetryButton)})
            .Margins(Insets::Band)
            .Spacing(Space::S)
            .Name("LoadProblem")
            .Visible(false)
            .Bind(v.LoadProblem),
        Stack{Scroll{Column{PushButton(QStringLiteral("+ New program"), ButtonStyles::Secondary())
                                .Name("CreateProgramButton")
                                .Visible(false)
                                .Align(Qt::AlignLeft)
                                .Bind(v._createProgramButton),
                            List<ProgramTileRow>(v.tileRows,
                                                 [](ProgramTileRow& row) {
                                                     // Runs for a line of the pool, not for a program: it
                                                     // makes one tile per slot of the row, four in all,
                                                     // however many programs will land on that line.
                                                     // Binding to `tile` by reference is what lets the
                                                     // row reach its tiles later.
                                                     std::vector<Item> tiles;
                                                     for (auto& tile : row.tiles)
                                                         tiles.push_back(Custom<ProgramSquare>([](QWidget* parent) {
                                                                             // The tile is made empty here and gets its program
                                                                             // and actions through ProgramSquare::Init.
                                                                             return new ProgramSquare(parent);
                                                                         }).Bind(tile));
                                                     // Tiles have a fixed size, so the spacer takes the
                                                     // leftover width and keeps them packed to the left.
                                                     tiles.push_back(Spacer());
                                                     return Row(std::move(tiles)).Spacing(Space::M).Margins(Insets::None);
                                                 })
                                .Spacing(Space::M)
                                .Windowed(),
                            Spacer()}
                         .Spacing(Space::M)
                         .Margins(Insets::None)
                         .Name("ProgramsGrid")
                         .Bind(v.ProgramsGrid)}
                  .Stretch(1),
              Card(SurfaceStyles::Panel(), {Text(QStringLiteral("Loading programs\u2026"), TextStyles::BodyMuted())})
                  .Margins(Insets::Band)
                  .Name("LoaderBlocker")
                  .Align(Qt::AlignCenter)
                  .Bind(v.LoaderBlocker)}
            .Stretch(1),
    }
        .Spacing(Space::M)
        .Margins(Insets::None);
}

// The labels start empty and are reached through their slots once a program is previewed. Only the
// phases sit in the Scroll, so the buttons, title and facts stay in place while a long phase list
// moves.
Item PreviewPage(ProgramCreationView& v)
{
    // A caption above a wrapping label. The label is bound through `slot`, so the argument has to
    // be a field of the view being built, not a temporary.
    const auto fact = [](const QString& caption, QPointer<Label>& slot, const QString& name) {
        return Column{Text(caption, TextStyles::CaptionStrong()),
                      Text({}, TextStyles::Body().WithWrap()).Name(name).Bind(slot)}
            .Spacing(Space::XS);
    };
    return Card(SurfaceStyles::Panel(),
                {Row{PushButton(QStringLiteral("Back"), ButtonStyles::Ghost())
                         .Name("PreviewProgramButtonBack")
                         .Bind(v.PreviewProgramButtonBack),
                     Spacer(),
                     PushButton(QStringLiteral("Edit"), ButtonStyles::Secondary())
                         .Name("PreviewProgramButtonEdit")
                         .Bind(v.PreviewProgramButtonEdit),
                     PushButton(QStringLiteral("Close"), ButtonStyles::Secondary())
                         .Name("PreviewProgramButtonClose")
                         .Bind(v.PreviewProgramButtonClose)}
                     .Spacing(Space::S),
                 Text({}, TextStyles::Heading().WithWrap()).Name("PreviewProgramTitle").Bind(v.PreviewProgramTitle),
                 fact(QStringLiteral("PURPOSE"), v.PreviewProgramPurpose, QStringLiteral("PreviewProgramPurpose")),
                 fact(QStringLiteral("DESCRIPTION"), v.PreviewProgramDescription,
                      QStringLiteral("PreviewProgramDescription")),
                 fact(QStringLiteral("CREATED BY"), v.PreviewProgramCreatedBy,
                      QStringLiteral("PreviewProgramCreatedBy")),
                 Text(QStringLiteral("PHASES"), TextStyles::CaptionStrong()),
                 Scroll{ProgramManager::PhaseManagerView::Item(v.previewPhases, v.PreviewPhaseManager, nullptr),
                        Spacer()}
                     .Name("PreviewPhases")
                     .Stretch(1)})
        .Margins(Insets::Card)
        .Spacing(Space::M);
}
}  // namespace

// `host` receives the page and the returned manager is attached to it. `popupLayer` receives the
// popups; its parent, when it has one, carries what has to float over the page, and otherwise
// `host` does.
ProgramCreationManager* ProgramCreationView::Create(QWidget* host, QWidget* popupLayer)
{
    // A local that collects the slots during the build and is moved into the manager near the end.
    // Anything the manager is to find in its view must be set before that move.
    ProgramCreationView v;
    // The view has no named field for these two pages. The locals hold them until they are listed
    // in SelectionPages and until the questionnaire and session-mode lists are created in them.
    QPointer<QWidget> questionnairePage, sessionModePage;
    QPointer<Button> programsTab, sessionModesTab, questionnairesTab;
    // The ghost of a dragged pill and the questionnaire rows' menu move over the page, beside
    // its popups.
    QWidget* over = popupLayer && popupLayer->parentWidget() ? popupLayer->parentWidget() : host;
    // Collects the questionnaire page's own slots while the column below is built, then is moved
    // into that list's controller.
    QuestionnaireListView questionnaires;
    // The pages share one column and each stretches, so two visible at once would split the height
    // between them. At the start only the program grid's page is visible; whoever shows another
    // page has to hide the current one.
    Column{
        Row{PushButton(QStringLiteral("Programs"), ButtonStyles::Secondary()).Name("ProgramsTab").Bind(programsTab),
            PushButton(QStringLiteral("Session modes"), ButtonStyles::Secondary())
                .Name("SessionModesTab")
                .Bind(sessionModesTab),
            PushButton(QStringLiteral("Questionnaires"), ButtonStyles::Secondary())
                .Name("QuestionnairesTab")
                .Bind(questionnairesTab),
            Spacer()}
            .Spacing(Space::S)
            .Name("SelectionPageTabs")
            .Visible(false)
            .Bind(v.SelectionPageTabs),
        Column{GridPage(v)}.Margins(Insets::None).Name("SelectionPage").Stretch(1).Bind(v.SelectionPage),
        // The session-mode list fills this page itself.
        Custom<QWidget>([](QWidget* parent) { return new QWidget(parent); })
            .Name("SessionModePage")
            .Visible(false)
            .Stretch(1)
            .Bind(sessionModePage),
        Column{QuestionnaireListView::Item(questionnaires, over)}
            .Margins(Insets::None)
            .Name("QuestionnairePage")
            .Visible(false)
            .Stretch(1)
            .Bind(questionnairePage),
        Column{ProgramManager::ProgramWizardView::Item(v.wizard, v.phaseStep, popupLayer)}
            .Name("CreateProgramWrapper")
            .Visible(false)
            .Stretch(1)
            .Bind(v.CreateProgramWrapper),
        Column{PreviewPage(v)}.Name("PreviewProgramWrapper").Visible(false).Stretch(1).Bind(v.PreviewProgramWrapper),
    }
        .Spacing(Space::M)
        .Fill(host);
    // Filled only after the layout above, because the vectors copy the pointers and the locals are
    // null until their widgets exist. Both vectors use the same positions: 0 programs, 1 session
    // modes, 2 questionnaires. A new page has to be added at the same place in each.
    v.SelectionTabButtons = {programsTab, sessionModesTab, questionnairesTab};
    v.SelectionPages = {v.SelectionPage, sessionModePage, questionnairePage};
    v.PopupConfirm = PopupConfirmView::Create(popupLayer, QStringLiteral("ProgramsPopupConfirm"));
    v.PopupEditProgram = PopupEditProgramView::Create(popupLayer);
    v.PopupDeleteProgramError = PopupDeleteProgramErrorView::Create(popupLayer);
    v.EditSessionType = ProgramManager::EditSessionTypeView::Create(popupLayer);
    // Goes on the same widget as the questionnaire rows' menu, not into the popup layer.
    ProgramManager::PillDragged::Create(over);
    // The controller pointer is copied into `list` straight afterwards, because the view holding
    // it is given away on the next step.
    v.QuestionnaireList = QuestionnaireListView::Create(questionnairePage, std::move(questionnaires));
    ::QuestionnaireList* list = v.QuestionnaireList;
    // From here on `v` has been moved from, so the code below uses only locals.
    auto* manager = new ProgramCreationManager(std::move(v));
    // The list and the manager need each other: the manager receives the list inside its view, so
    // the list can only learn of the manager once that exists.
    list->SetProgramCreationManager(manager);
    Engine::AttachComponent(host, manager);
    // Comes last because it needs both the built page and the finished manager.
    ProgramManager::SessionListView::Create(sessionModePage, popupLayer, manager);
    return manager;
}
