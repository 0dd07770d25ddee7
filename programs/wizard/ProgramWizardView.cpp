/*
 * Builds the wizard's page as a tree: a title row, two step marks, the details page and the phases
 * page. Controls are bound to fields of the view, which can be used once the tree has been made.
 * The callback at the end then joins marks and pages into a Wizard and adds navigation and
 * submission to the details page. RefreshDetailsKeys fills the lists of those two and has to run
 * again when the purpose rows change.
 */
#include "programs/wizard/ProgramWizardView.h"

#include "ui/builder/Builder.h"
#include "ui/theme/ThemePalette.h"

#include "engine/core/EngineObject.h"

namespace ProgramManager {

namespace {
using namespace Builder;

// Side of the square mark; half of it as the corner radius, 14 for 28, makes it a circle.
constexpr int kStepCircle = 28;
// Used both for the first drawing of a mark and for the wizard's UnselectedColor, so a step looks
// the same before and after the wizard takes over.
QColor UnselectedStep() { return Palette::TextMuted(); }

// One step of the header: its number on a round mark, and its title.
Builder::Item StepMark(int number, const QString& title, std::vector<QPointer<Image>>& circles,
                       std::vector<QPointer<Label>>& titles)
{
    // Adds the slots that the Bind calls below refer to through back(). The caller must have
    // reserved room in both vectors: a later call that made them grow would move the slots already
    // bound.
    circles.emplace_back();
    titles.emplace_back();
    // Drawn as a step not reached until the wizard shows one.
    return Row{Stack{Picture()
                         .Radius(kStepCircle / 2)
                         .Color(UnselectedStep())
                         .FixedSize(kStepCircle, kStepCircle)
                         .Bind(circles.back()),
                     Text(QString::number(number), TextStyles::BodyStrong().WithColor(Palette::OnAccent()))
                         .TextAlign(Qt::AlignCenter)
                         .FixedSize(kStepCircle, kStepCircle)
                         .With([](Label* mark) { mark->SetRaycastTarget(false); })},
               Text(title, TextStyles::BodyStrong().WithColor(UnselectedStep())).Bind(titles.back())}
        .Spacing(Space::S)
        .Margins(Insets::None);
}

// Puts a caption above a control. The control is moved into the column, so it has to be fully set
// up, name and binding included, when it is passed in.
Builder::Item Labelled(const QString& caption, Builder::Item control)
{
    return Column{Text(caption, TextStyles::CaptionStrong()), std::move(control)}.Spacing(Space::XS).Margins(Insets::None);
}

// The left column has a fixed width and the purposes take the rest. They scroll, so a long list
// does not push the Next button off the page. The category entries must keep their order, because
// the code that fills and reads the dropdown uses 0 for core, 1 for baseline and 2 for other. The
// purpose grid is a group that may be empty, so whether one is chosen is checked when the user
// moves on.
Card DetailsStepItem(ProgramWizardView& v)
{
    return Card(SurfaceStyles::Panel(),
                {Row{Column{Labelled(QStringLiteral("NAME"), Field(Styles::Field(), QStringLiteral("The program's name"))
                                                                  .Name("ProgramName")
                                                                  .Bind(v.ProgramName)),
                            Labelled(QStringLiteral("DESCRIPTION"),
                                     Field(Styles::Field(), QStringLiteral("What the program is for"))
                                         .Name("ProgramDescription")
                                         .Bind(v.ProgramDescription)),
                            Labelled(QStringLiteral("CATEGORY"),
                                     DropdownList({QStringLiteral("Core"), QStringLiteral("Baseline"),
                                                   QStringLiteral("Other")})
                                         .Name("CategoryDropdown")
                                         .Bind(v.CategoryDropdown)),
                            Spacer()}
                         .Spacing(Space::L)
                         .Margins(Insets::None)
                         .FixedWidth(Sizes::SettingsPanelWidth),
                     Column{Text(QStringLiteral("PURPOSE"), TextStyles::CaptionStrong()),
                            Scroll{Custom<CheckboxesGrid>([](QWidget* parent) {
                                       // One purpose per program.
                                       return new CheckboxesGrid(parent, CheckboxesGrid::Options{true, false});
                                   })
                                       .Name("PurposesGrid")
                                       .Bind(v.PurposesGrid),
                                   Spacer()}
                                .Stretch(1)}
                         .Spacing(Space::XS)
                         .Margins(Insets::None)
                         .Stretch(1)}
                     .Spacing(Space::XXL)
                     .Stretch(1),
                 Row{Spacer(), PushButton(QStringLiteral("Next"), ButtonStyles::Primary())
                                   .Name("DetailsNextButton")
                                   .FixedWidth(Sizes::ActionWidth)
                                   .Bind(v.DetailsNextButton)}})
        .Margins(Insets::Card)
        .Spacing(Space::L)
        .Name("DetailsPage")
        .Bind(v.DetailsPage);
}

// The phase view stretches and the button row stays below it. ProgramLoader starts hidden; it is
// shown while a save runs, when the Save and Close buttons are disabled. The popup layer is only
// passed through to the phase view.
Column PhasesStepItem(ProgramWizardView& v, PhaseStepView& phases, QWidget* popupLayer)
{
    return Column{Column{PhaseStepView::Item(phases, popupLayer)}.Margins(Insets::None).Stretch(1),
                  Row{PushButton(QStringLiteral("Back"), ButtonStyles::Secondary())
                          .Name("PhasesBackButton")
                          .FixedWidth(Sizes::ActionWidth)
                          .Bind(v.PhasesBackButton),
                      Spacer(),
                      Text(QStringLiteral("Saving\u2026"), TextStyles::BodyMuted())
                          .Name("ProgramLoader")
                          .Visible(false)
                          .Bind(v.ProgramLoader),
                      PushButton(QStringLiteral("Save program"), ButtonStyles::Primary())
                          .Name("ProgramSaveButton")
                          .FixedWidth(Sizes::ActionWidthWide)
                          .Bind(v.ProgramSaveButton)}
                      .Spacing(Space::M)}
        .Spacing(Space::M)
        .Margins(Insets::None)
        .Name("PhasesPage")
        .Bind(v.PhasesPage);
}
}  // namespace

// The callback holds v by reference and writes to it when the page is made, so the view must still
// exist then.
Builder::Item ProgramWizardView::Item(ProgramWizardView& v, PhaseStepView& phases, QWidget* popupLayer)
{
    // The step marks are bound while the tree is built (their slots stay put: room for both is
    // kept first); the wizard takes them once the page is made.
    auto header = std::make_shared<std::pair<std::vector<QPointer<Image>>, std::vector<QPointer<Label>>>>();
    // One slot per step mark: another step needs more room here and a further page in Tabs. The
    // callback shares ownership of the pair, which keeps the slots alive after this function
    // returns.
    header->first.reserve(2);
    header->second.reserve(2);
    return Column{Row{Text(QStringLiteral("Creating a New Program"), TextStyles::Heading())
                          .Name("ProgramPageTitle")
                          .Bind(v.ProgramPageTitle),
                      Spacer(),
                      PushButton(QStringLiteral("Close"), ButtonStyles::Secondary())
                          .Name("ProgramCloseButton")
                          .Bind(v.ProgramCloseButton)}
                      .Spacing(Space::S),
                  Row{StepMark(1, QStringLiteral("Name and purpose"), header->first, header->second),
                      Divider().FixedSize(Sizes::ListRow, Sizes::Rule).Align(Qt::AlignVCenter),
                      StepMark(2, QStringLiteral("Phases and sessions"), header->first, header->second), Spacer()}
                      .Spacing(Space::M)
                      .Name("ProgramWizardSteps"),
                  DetailsStepItem(v).Stretch(1),
                  PhasesStepItem(v, phases, popupLayer).Stretch(1)}
        .Spacing(Space::M)
        .Margins(Insets::None)
        .Name("ProgramWizard")
        .With([&v, header](QWidget* page) {
            auto* wizard = Engine::AddComponent<::Wizard>(page);
            // Circles, titles and tabs match by position. A braced list is evaluated left to
            // right, so StepMark(1) added its slots first and index 0 is the details step in all
            // three.
            wizard->Circles = header->first;
            wizard->Titles = header->second;
            // The pages can be read here because their Bind calls have been carried out by the
            // time the callback runs.
            wizard->Tabs = {v.DetailsPage, v.PhasesPage};
            wizard->SelectedColor = Palette::Accent();
            wizard->UnselectedColor = UnselectedStep();
            v.ProgramWizard = wizard;
            v.DetailsNavigation = Engine::AddComponent<TabNavigation>(v.DetailsPage.data());
            v.DetailsReturn = Engine::AddComponent<FormSubmission>(v.DetailsPage.data());
            v.DetailsReturn->SubmitButton = v.DetailsNextButton;
            // Comes last, since it returns at once until both components above are set.
            v.RefreshDetailsKeys();
        });
}

void ProgramWizardView::RefreshDetailsKeys() const
{
    // Before the page is made there are no lists to fill, so an early call does nothing.
    if (!DetailsNavigation || !DetailsReturn) return;
    // Emptied before filling; otherwise each refresh would list the same controls once more.
    DetailsNavigation->selectables.clear();
    // The search goes through the page at any depth and ignores visibility, so selectable controls
    // inside the purpose rows are listed too, hidden ones included.
    for (Selectable* control : DetailsPage->findChildren<Selectable*>()) DetailsNavigation->selectables.emplace_back(control);
    DetailsReturn->FormFields.clear();
    // OtherField is null while no purpose carries a free text; that entry is then skipped and the
    // form has just the name and the description.
    for (InputField* field : {ProgramName.data(), ProgramDescription.data(), PurposesGrid->OtherField()})
        if (field) DetailsReturn->FormFields.emplace_back(field);
}

}  // namespace ProgramManager
