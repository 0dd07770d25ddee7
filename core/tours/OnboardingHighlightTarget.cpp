/*
 * Builds the marker on a control and decides when it shows. Place creates the ring and the pulse,
 * and Awake adds the transparent graphic and starts watching the control's events. SetActive
 * stores the armed state and hands it to the badge and to SetAlertCircle, which shows the
 * decorations only while no tour sequence is running. A resize of the control brings the geometry
 * back in line through PlaceDecorations.
 */
#include "core/tours/OnboardingHighlightTarget.h"

#include "core/tours/TourTriggers.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Palette.h"
#include "ui/steps/AlertChild.h"
#include "ui/steps/CornerPlacement.h"
#include "ui/steps/PulseCircle.h"
#include "ui/theme/TourStyles.h"

#include <QEvent>

#include <algorithm>

OnboardingHighlightTarget* OnboardingHighlightTarget::Place(QWidget* control, const QString& id,
                                                            AnchorPosition position)
{
    if (!control) return nullptr;
    auto* ring = new Image(control);
    ring->setObjectName(QStringLiteral("PurpleCircle"));
    ring->SetColor(Palette::Transparent());
    ring->SetBorder(TourStyles::PurpleCircle(), TourStyles::OutlineWidth());
    // The ring covers the whole control, so it has to let the mouse through or the control would
    // lose its clicks.
    ring->SetRaycastTarget(false);
    ring->setAttribute(Qt::WA_TransparentForMouseEvents);
    ring->hide();
    // Beside the control, on its corner: it leaves the control's caption free.
    auto* pulse = new PulseCircle(control);
    auto* placement = new CornerPlacement(control, pulse);

    auto* target = new OnboardingHighlightTarget();
    target->Id = id;
    target->Position = position;
    target->PulseButton = pulse;
    target->_pulsePlacement = placement;
    target->PurpleCircle = ring;
    // Attached only after the fields are filled, because Awake reads PurpleCircle and the
    // placement.
    Engine::AttachComponent(control, target);
    return target;
}

void OnboardingHighlightTarget::Awake()
{
    QWidget* control = RectTransform();
    if (!control) return;
    // The target's own graphic: fully transparent and never hit, so the control keeps its clicks.
    _transparent = new Image(control);
    _transparent->setObjectName(QStringLiteral("HighlightTargetGraphic"));
    _transparent->SetColor(Palette::Transparent());
    _transparent->SetRaycastTarget(false);
    _transparent->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Puts the graphic beneath the control's other children, whatever order they were created in.
    _transparent->lower();
    _transparent->show();
    if (Area) Engine::SetActive(Area, IsAreaClickable);
    // SetAlertCircle leaves the ring alone when there is a badge, so it has to be hidden here.
    if (Alert && PurpleCircle) Engine::SetActive(PurpleCircle, false);
    control->installEventFilter(this);
    PlaceDecorations();
}

bool OnboardingHighlightTarget::eventFilter(QObject* watched, QEvent* event)
{
    // Enter and Resize are only observed: the event still goes to the base, whose result decides
    // whether it travels on.
    if (watched == Host()) {
        if (event->type() == QEvent::Enter) OnMouseOver.Invoke();
        else if (event->type() == QEvent::Resize) PlaceDecorations();
    }
    return Behaviour::eventFilter(watched, event);
}

void OnboardingHighlightTarget::PlaceDecorations()
{
    QWidget* control = RectTransform();
    if (!control) return;
    // The decorations are children of the control, so its own rectangle, starting at (0, 0), is
    // already in their coordinates.
    const QRect all = control->rect();
    if (_transparent) _transparent->setGeometry(all);
    if (PurpleCircle) PurpleCircle->setGeometry(all);
    if (Area) Area->setGeometry(all);
    if (_pulsePlacement) _pulsePlacement->Place();
}

QWidget* OnboardingHighlightTarget::Window() const
{
    QWidget* control = RectTransform();
    return control ? control->window() : nullptr;
}

QPointF OnboardingHighlightTarget::WorldPosition() const
{
    QWidget* control = RectTransform();
    QWidget* window = Window();
    if (!control || !window) return {};
    const QPointF centre = QPointF(control->mapTo(window, QPoint(0, 0))) +
                           QPointF(control->width() / 2.0, control->height() / 2.0);
    // Moves the origin to the window's centre and turns y upwards. In an 800 by 600 window, a 100
    // by 40 control at (350, 180) has its centre at (400, 200), which gives (0, 100).
    return {centre.x() - window->width() / 2.0, window->height() / 2.0 - centre.y()};
}

double OnboardingHighlightTarget::ScreenX() const
{
    QWidget* control = RectTransform();
    QWidget* window = Window();
    if (!control || !window) return 0;
    // Measured from the window's left edge, unlike WorldPosition: a control 100 wide at x 350
    // gives 400.
    return control->mapTo(window, QPoint(0, 0)).x() + control->width() / 2.0;
}

void OnboardingHighlightTarget::SetActive(bool value)
{
    // Stored first because SetAlertCircle reads IsActive.
    IsActive = value;
    SetAlertCircle(value);
    if (Alert) Alert->SetState(value);
}

void OnboardingHighlightTarget::SetAlertCircle(bool value)
{
    // True is only a wish: the target must also be armed and no sequence running. Nothing here
    // watches for the end of a sequence, so a target armed during one stays hidden until this is
    // called again.
    const bool shown = value && IsActive && !TourTriggersPort::Get().IsSequenceActive();
    if (_pulsePlacement) _pulsePlacement->SetWanted(shown);
    if (PurpleCircle && !Alert) Engine::SetActive(PurpleCircle, shown);
}

void OnboardingHighlightTarget::SetPulseCircleOnClick(std::function<void()> action)
{
    if (!PulseButton) return;
    // Earlier listeners go first, so a target armed again runs only the latest action on a click.
    PulseButton->onClick.RemoveAllListeners();
    PulseButton->onClick.AddListener(this, std::move(action));
}
