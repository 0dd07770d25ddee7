/*
 * Builds the wizard's widget tree once and returns pointers to the parts TrainingPopup works on.
 * The Bind calls in the layout fill the view's members, and the components added afterwards (hover
 * styling, scroll scaler, Tab navigation) are wired from those members, so the layout has to come
 * first. Step circles are not built here: the view carries MakeCircle as a factory, which
 * RenderStepNavigator calls once per step. The result is hidden and its fading parts are
 * transparent, ready for the first fade-in.
 */
#include "session/wizards/TrainingPopupView.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/builder/Builder.h"
#include "ui/navigation/TabNavigation.h"
#include "ui/popups/ParentFill.h"
#include "ui/popups/PopupScrollScaler.h"
#include "ui/steps/StepCircle.h"

#include <QLayout>

namespace {
// The wizard's card: wide enough for the exercise choice beside the dual-task column.
constexpr int kCardWidth = PopupWidth::XXL;

StepCircle* MakeCircle(QWidget* container)
{
    using namespace Builder;
    // Bind fills this with the accent picture, the upper of the two, which the circle then gets as
    // its _dot. The border-coloured picture beneath stays as the look of a step that isn't active.
    QPointer<Image> dot;
    constexpr int size = Sizes::StepDot;
    QWidget* made = Stack{Picture().Color(Palette::Border()).Radius(size / 2).FixedSize(size, size),
                          Picture().Color(Palette::Accent()).Radius(size / 2).FixedSize(size, size).Bind(dot)}
                        .Make(container);
    // Having the container as parent doesn't place a widget in its layout; without this the
    // circles wouldn't line up in the row.
    if (container->layout()) container->layout()->addWidget(made);
    // The component sits on the stacked widget, so that widget is the host ClearStepNavigator
    // later removes and destroys.
    auto* circle = Engine::AddComponent<StepCircle>(made);
    circle->_dot = dot;
    // Made in a shown row the circle is enabled before it knows its dot: it starts empty here.
    circle->SetActive(false, 0);
    return circle;
}

// The wide call to action's styling: disabled, it keeps its disabled look whatever the
// pointer does (the button's own colours draw it).
void AddStyling(TrainingPopupView& v)
{
    v._nextPageButtonStyling = Engine::AddComponent<HoverStyling>(v._nextPageButton.data());
}
}

// The returned members are QPointers: the panel's widget tree owns the widgets, and a member turns
// null when its widget is destroyed.
TrainingPopupView TrainingPopupView::Build(QWidget* panel, const QString& name)
{
    using namespace Builder;
    TrainingPopupView v;
    auto* root = new QWidget(panel);
    root->setObjectName(name);
    ParentFill::Apply(root);
    // Spacers on all four sides keep the fixed-width card in the middle of the root. The title
    // column and the content column are bound as separate fade groups, so the close button, the
    // circles and the bottom row stay visible while a step changes.
    Column{Spacer(),
           Row{Spacer(),
               // A card without a shadow: the step fades' opacity would be drawn inside its effect.
               Card(SurfaceStyles::Panel(),
                    {Row{Column{Text(QString(), TextStyles::Heading().WithWrap()).Name("WizardTitle").Bind(v._headerText)}
                             .Stretch(1)
                             .Bind(v._canvasGroupTitle),
                         PushButton(QStringLiteral("\u00D7"), ButtonStyles::Secondary())
                             .Name("WizardClose")
                             .FixedWidth(Sizes::StepperButton)
                             .Align(Qt::AlignTop)
                             .Bind(v._closeButton)},
                     Column{Text(QString(), TextStyles::BodyMuted().WithWrap()).Name("WizardDescription").Bind(v._descriptionUI),
                            Scroll{Column{}.Spacing(Space::M).Name("WizardContent").Bind(v._eadQuestionContainer)}
                                .Name("WizardScroll")
                                .Bind(v._mainContentScrollView)}
                         .Spacing(Space::M)
                         .Stretch(1)
                         .Bind(v._canvasGroupContent),
                     Custom<QWidget>([](QWidget* parent) { return new QWidget(parent); }).Name("WizardFooter").Visible(false).Bind(v._footer),
                     Row{Spacer(), Row{}.Spacing(Space::S).Name("WizardSteps").Bind(v._stepCircleContainer), Spacer()},
                     Row{PushButton(QStringLiteral("\u2190"), ButtonStyles::Secondary())
                             .Name("WizardBack")
                             .FixedWidth(Sizes::StepperButton)
                             .Bind(v._previousPageArrowBtn),
                         PushButton(QStringLiteral("Skip"), ButtonStyles::Ghost()).Name("WizardSkip").Bind(v._skipButton),
                         Spacer(),
                         Custom<QWidget>([](QWidget* parent) { return new QWidget(parent); }).Name("WizardExtraButtons").Visible(false).Bind(v._extraButtons),
                         PushButton(QStringLiteral("\u2192"), ButtonStyles::Secondary())
                             .Name("WizardNextArrow")
                             .FixedWidth(Sizes::StepperButton)
                             .Bind(v._nextPageArrowBtn),
                         PushButton(QStringLiteral("Start"), ButtonStyles::Primary())
                             .Name("WizardNext")
                             .FixedWidth(Sizes::EndFlowButton)
                             .Bind(v._nextPageButton)}
                         .Spacing(Space::S)})
                   .Margins(Insets::Popup)
                   .Spacing(Space::L)
                   .FixedWidth(kCardWidth)
                   .Name("WizardCard")
                   .Bind(v.card),
               Spacer()},
           Spacer()}
        .Fill(root);
    v.root = root;
    // Both arrows start hidden. SetStep brings the back arrow out from the second step on, and
    // SetNextButtonCTAEnabled swaps the small next arrow with the wide button.
    v._previousPageArrowBtn->setVisible(false);
    v._nextPageArrowBtn->setVisible(false);
    // Fade starts from the content's present alpha, so with 0 here the first step fades in instead
    // of appearing at full strength.
    for (QWidget* group : {v._canvasGroupTitle.data(), v._canvasGroupContent.data()}) CanvasGroup::On(group)->SetAlpha(0);
    AddStyling(v);
    v.circleTemplate = MakeCircle;

    // Needs the card and the scroll view already bound, since it is handed both; LoadPostStep asks
    // it for a new size after each step is rendered.
    auto* scaler = Engine::AddComponent<PopupScrollScaler>(root);
    scaler->_popupTransform = v.card.data();
    scaler->_scrollRects = {v._mainContentScrollView};
    scaler->_popupMinPadding = Sizes::PopupMinPadding;
    scaler->_minScrollHeight = Sizes::ScrollMinimum;
    v._popupScrollScaler = scaler;
    // Its list of selectables is left empty here: the question renderers and
    // AppendButtonsToTabOrder fill it for each step.
    auto* navigation = Engine::AddComponent<TabNavigation>(root);
    navigation->CanEnterNavigate = false;  // Return presses the focused control; the focus stays
    navigation->ScrollToView = true;
    v._tabNavigation = navigation;
    root->setVisible(false);
    return v;
}
