/*
 * Builds the widgets of the questionnaire page and then puts a controller on them. The tree holds
 * two sibling pages, the list and the editor, and the editor starts hidden. Binding writes the
 * widgets into the view struct, which is how the controller reaches them: the tree is made first,
 * then the filled struct is moved into the controller. The menu of programs is made at once on a
 * separate layer, because the rows are built with a pointer to it.
 */
#include "programs/questionnaires/QuestionnaireListView.h"

#include "programs/questionnaires/QuestionnaireList.h"
#include "ui/builder/Builder.h"
#include "ui/dropdowns/DropdownAction.h"
#include "ui/theme/QuestionnaireListMetrics.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Canvas.h"

namespace {
using namespace Builder;

constexpr int kMenuOrder = 70;  // over the page, under its popups

// One menu serves all the rows: a click on a row's usage button points the menu at that row and
// fills it with its programs. On a canvas of its own the panel is no child of the scrolled rows,
// so it is not cut off at their edge.
DropdownAction* MakeMenu(QWidget* over)
{
    auto* layer = new Canvas(over, kMenuOrder);
    layer->setObjectName(QStringLiteral("QuestionnaireProgramsMenuLayer"));
    QWidget* panel = Card(SurfaceStyles::Menu(), {})
                         .Margins(Insets::None)
                         .Spacing(Space::None)
                         .FixedWidth(Sizes::QuestionnaireMenuWidth)
                         .Name("QuestionnaireProgramsMenu")
                         .Make(layer);
    auto* menu = Engine::AddComponent<DropdownAction>(panel);
    menu->_container = panel;
    // Makes entries without text; the titles come from the pairs a row passes to Fill.
    menu->_entryTemplate = [](QWidget* parent) {
        return PushButton({}, ButtonStyles::Ghost())
            .FixedHeight(Sizes::QuestionnaireMenuEntry)
            .Name("QuestionnaireProgramsMenuEntry")
            .Make(parent);
    };
    // Closed from the start; a row opens it with TogglePanel(true).
    Engine::SetActive(panel, false);
    return menu;
}
}  // namespace

// The binds refer to `v`, so it must stay in place until the tree is made and may be moved into
// Create only then. The loading card starts shown and the no-match card hidden, both stacked over
// the rows.
Builder::Item QuestionnaireListView::Item(QuestionnaireListView& v, QWidget* menuOver)
{
    v._programsMenu = MakeMenu(menuOver);
    // The row factory below captures this copy of the pointer, not `v`, so it does not depend on
    // where the struct is moved later.
    DropdownAction* menu = v._programsMenu;
    const auto caption = [](const char* text) { return Text(QString::fromLatin1(text), TextStyles::CaptionStrong()); };
    // The sort texts stand in the order of SelectQuestionnaires' sort values, 0 for newest first
    // up to 3 for Z to A, so the two must change together. The captions over the rows use the same
    // width constants as QuestionnaireRow::Item, which keeps the columns in line.
    return Column{
        Column{Row{Column{caption("SORT BY"),
                          DropdownList({QStringLiteral("Newest first"), QStringLiteral("Oldest first"),
                                        QStringLiteral("Title A to Z"), QStringLiteral("Title Z to A")})
                              .Value(0)
                              .Name("QuestionnaireSortByDropdown")
                              .FixedWidth(Sizes::GridChoiceWidth)
                              .Bind(v._sortByDropdown)}
                       .Spacing(Space::XS)
                       .Margins(Insets::None),
                   Column{caption("SEARCH"), Field(Styles::Field(), QStringLiteral("Questionnaire title"))
                                                 .Name("QuestionnaireSearch")
                                                 .FixedWidth(Sizes::SidebarWidth)
                                                 .Bind(v._search)}
                       .Spacing(Space::XS)
                       .Margins(Insets::None),
                   Spacer(),
                   PushButton(QStringLiteral("+ New questionnaire"), ButtonStyles::Secondary())
                       .Name("CreateQuestionnaireButton")
                       .Align(Qt::AlignBottom)
                       .Bind(v._createButton)}
                   .Spacing(Space::M),
               // The rows' columns, named over them.
               Row{caption("QUESTIONNAIRE").Stretch(1), caption("CREATED").FixedWidth(Sizes::QuestionnaireDate),
                   caption("PROGRAMS").FixedWidth(Sizes::QuestionnaireUsage), caption("PREVIEW").FixedWidth(Sizes::QuestionnaireActions)}
                   .Spacing(Space::M)
                   .Margins(Insets::Chip.left(), 0, Insets::Chip.right(), 0),
               Stack{Scroll{List<QuestionnaireRow>(v._container,
                                                   [menu](QuestionnaireRow& row) { return QuestionnaireRow::Item(row, menu); })
                                .Spacing(Space::S)
                                .Windowed(),
                            Spacer()}
                         .Margins(Insets::None)
                         .Spacing(Space::None)
                         .Name("QuestionnaireRows")
                         .Stretch(1),
                     Card(SurfaceStyles::Panel(),
                          {Text(QStringLiteral("No questionnaire matches your search."), TextStyles::BodyMuted())})
                         .Margins(Insets::Band)
                         .Align(Qt::AlignHCenter | Qt::AlignTop)
                         .Name("NoQuestionnaires")
                         .Visible(false)
                         .Bind(v._noQuestionnaires),
                     Card(SurfaceStyles::Panel(),
                          {Text(QStringLiteral("Loading questionnaires\u2026"), TextStyles::BodyMuted())})
                         .Margins(Insets::Band)
                         .Align(Qt::AlignCenter)
                         .Name("QuestionnairesLoading")
                         .Bind(v._loading)}
                   .Stretch(1)}
            .Spacing(Space::M)
            .Margins(Insets::None)
            .Name("QuestionnaireListPage")
            .Stretch(1)
            .Bind(v._selectionPage),
        Column{QuestionnaireEditorView::Item(v.editor)}
            .Margins(Insets::None)
            .Name("QuestionnaireEditor")
            .Visible(false)
            .Stretch(1)
            .Bind(v._questionnaireEditor),
    }
        .Margins(Insets::None)
        .Spacing(Space::None);
}

// Call it once the tree is in `page`: the struct is moved on into the controller's const view, so
// widgets bound later would not reach it.
QuestionnaireList* QuestionnaireListView::Create(QWidget* page, QuestionnaireListView built)
{
    auto* list = new QuestionnaireList(std::move(built));
    Engine::AttachComponent(page, list);
    return list;
}
