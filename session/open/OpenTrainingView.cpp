// The open-training page's widgets, made by the screen builder: the exercise, targets and
// duration choices, the dual task and the start; its popups in the scene's popup layer.
#include "session/open/OpenTraining.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Palette.h"
#include "session/open/PopupOpenTrainingAdvancedParams.h"
#include "ui/builder/Builder.h"
#include "ui/builder/Controls.h"
#include "ui/popups/PopupConfirmView.h"

namespace {
// The toolkit's default option is drawn for a dark surface; the page's cards are light.
RadioGroupShapeOption* LightOption(QWidget* container)
{
    // RadioGroupShape calls this through OptionTemplate for its options. The colours are set
    // before Unselect, so that call already works with the light-surface ones.
    RadioGroupShapeOption* option = RadioGroupShapeOption::CreateDefault(container);
    option->_colorTextSelected = Palette::Text();
    option->_colorShapeSelected = Palette::Accent();
    option->_colorTextUnselected = Palette::TextMuted();
    option->_colorShapeUnselected = Palette::Border();
    option->Unselect(false);
    return option;
}

RadioGroupShape* GroupOn(QWidget* container)
{
    // The container carries the group component and also holds its options. No option is made
    // here: OpenTraining::Start fills the exercise group, and picking an exercise fills the other
    // two.
    auto* group = Engine::AddComponent<RadioGroupShape>(container);
    group->_optionContainer = container;
    group->OptionTemplate = LightOption;
    return group;
}
}  // namespace

// Builds the page in a fixed order: widgets first, then the radio groups and popups that complete
// the view, then the controller, which is attached last. The controller keeps the view as a const
// member, so every pointer in it has to be set before the controller is made.
OpenTraining* OpenTrainingView::Create(QWidget* host, QWidget* popupLayer, DataManager* data)
{
    using namespace Builder;
    OpenTrainingView v;
    // These containers are needed only while building. Bind fills them along with the fields of v,
    // so none of them may be read before the layout has been put into the host.
    QPointer<QWidget> exercises, targets, durations;
    // Scrolled: seven exercises and the dual task outgrow a short window.
    Scroll{Column{
        Text(QStringLiteral("Open training"), TextStyles::Heading()),
        Text(QStringLiteral("Train outside your program: choose the exercise, the targets and the trial length."),
             TextStyles::BodyMuted().WithWrap()),
        Card(SurfaceStyles::Panel(),
             {Text(QStringLiteral("Exercise"), TextStyles::SectionTitle()),
              Column{}.Spacing(Space::XS).Name("ExerciseOptions").Bind(exercises)})
            .Margins(Insets::Section)
            .Spacing(Space::S),
        Row{Card(SurfaceStyles::Panel(),
                 {Text(QStringLiteral("Targets"), TextStyles::SectionTitle()),
                  Row{}.Spacing(Space::S).Name("TargetOptions").Bind(targets)})
                .Margins(Insets::Section)
                .Spacing(Space::S)
                .Stretch(1),
            Card(SurfaceStyles::Panel(),
                 {Text(QStringLiteral("Trial duration (seconds)"), TextStyles::SectionTitle()),
                  Row{}.Spacing(Space::S).Name("DurationOptions").Bind(durations)})
                .Margins(Insets::Section)
                .Spacing(Space::S)
                .Stretch(1)}
            .Spacing(Space::M),
        Card(SurfaceStyles::Panel(),
             {Switch(QStringLiteral("Dual task")).Name("DualTaskToggle").Bind(v._toggleDualTask),
              Column{Field(Styles::Field(), QStringLiteral("Describe the task done alongside the exercise"))
                         .Name("DualTaskDescription")
                         .Bind(v._descDualTask)}
                  .Visible(false)
                  .Bind(v._descDualTaskFadeGroup),
              Column{Switch(QStringLiteral("Moving background (optic flow)")).Name("OpticFlowToggle").Bind(v._toggleOpticFlow)}
                  .Visible(false)
                  .Bind(v._opticFlowDualTaskFadeGroup)})
            .Margins(Insets::Section)
            .Spacing(Space::S),
        Row{PushButton(QStringLiteral("Advanced parameters"), ButtonStyles::Ghost())
                .Name("AdvancedParamsButton")
                .Visible(false)
                .Bind(v._buttonAdvancedParams),
            Spacer(),
            PushButton(QStringLiteral("START"), ButtonStyles::Primary()).Name("OpenTrainingStartButton").Bind(v._buttonStart)},
        Spacer(1),
    }
        .Spacing(Space::M_L)}
        .Fill(host);
    // The groups are added to containers that exist only once Fill has run.
    v._radioExercise = GroupOn(exercises);
    v._radioTargets = GroupOn(targets);
    v._radioDuration = GroupOn(durations);
    // FadeDualTask starts from the alpha it finds. Setting 0 here matches the hidden state of both
    // groups and makes the first switch-on fade in from nothing.
    for (QWidget* group : {v._descDualTaskFadeGroup.data(), v._opticFlowDualTaskFadeGroup.data()})
        CanvasGroup::On(group)->SetAlpha(0);
    // Both popups go into the popup layer rather than the host, so they are not part of the
    // scrolled column.
    v._popupConfirm = PopupConfirmView::Create(popupLayer, QStringLiteral("OpenTrainingPopupConfirm"));
    v._popupAdvancedTrainers = PopupOpenTrainingAdvancedParamsView::Create(popupLayer);
    // v is moved from here on; the lines below go through page->view instead.
    auto* page = new OpenTraining(std::move(v), data);
    // The popup's submit reaches StartExercise through this link; while it is null, submitting
    // starts no run.
    page->view._popupAdvancedTrainers->_openTraining = page;
    // The popup layer serves as the mark of the scene. FireFirstVisitTour compares it with the
    // layer of the last visit, so a page rebuilt over the same layer does not fire the tour again.
    page->_scene = popupLayer;
    // Attached only after the link and the scene are set, because Start reads _scene for the tour.
    Engine::AttachComponent(host, page);
    return page;
}
