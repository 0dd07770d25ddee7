#pragma once
// The marker on a control that a tour may point at: the service names it by `Id` in a step's
// HighlightId. Armed by a highlight sequence, it shows a pulsing circle whose click opens the
// highlight (or starts the sequence's tour); it carries no graphic of its own beyond a fully
// transparent one that lets the pointer through. `Place` puts one on a control.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Event.h"

#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <functional>

class AlertChild;
class CornerPlacement;
class Button;
class Image;

enum class AnchorPosition { Auto = 0, Vertical = 1, Horizontal = 2 };

class OnboardingHighlightTarget : public Behaviour {
    Q_OBJECT
public:
    // Tags `control` with `id` (unique within its scene): a pulse circle centred on its upper
    // right corner (beside the control, see CornerPlacement), hidden until armed, and a purple
    // ring around it.
    static OnboardingHighlightTarget* Place(QWidget* control, const QString& id,
                                            AnchorPosition position = AnchorPosition::Auto);

    // Set in the scene.
    QString Id;
    QPointer<Button> PulseButton;  // the pulsing circle
    QPointer<QWidget> Area;        // a clickable area over the control, shown when IsAreaClickable
    bool IsAreaClickable = false;
    QPointer<QWidget> PurpleCircle;  // hidden when the target has a badge
    QPointer<AlertChild> Alert;      // optional badge, on while armed
    AnchorPosition Position = AnchorPosition::Auto;

    // Run-time.
    bool IsActive = false;
    QString SequenceId;  // the sequence that armed the target last
    Event<> OnMouseOver;

    QWidget* RectTransform() const { return qobject_cast<QWidget*>(Host()); }
    // The control's centre from the window's centre, y up (the tours' "world" position).
    QPointF WorldPosition() const;
    // The control's centre along the window's width.
    double ScreenX() const;
    // The window the control shows in, for its width and height.
    QWidget* Window() const;

    void SetActive(bool value);
    void SetAlertCircle(bool value);
    void SetPulseCircleOnClick(std::function<void()> action);

protected:
    void Awake() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceDecorations();
    QPointer<Image> _transparent;
    QPointer<CornerPlacement> _pulsePlacement;
};
