#pragma once
// The looks of the dashboard's action buttons: filled (a plain block, black label and icon),
// frame only (an outline, label and icon in the frame's colour) and disabled (a grey outline
// and grey label and icon, no interaction). The button is a composite: the styled image
// under it, the clickable control, a child label "Text" and a child icon "Image". The
// enabled looks leave the image's own colour to its hover styling.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Selectable.h"

#include <QColor>
#include <QPointer>
#include <QString>

class DashboardButtonStyling : public Behaviour {
    Q_OBJECT
public:
    enum class StylingType { FillButton = 0, FrameOnly = 1 };

    QPointer<Image> _image;        // the frame or fill
    QPointer<Selectable> _button;  // what takes the clicks
    QPointer<Label> _text;         // the child "Text"
    QPointer<Image> _icon;         // the child "Image"
    QString FrameButtonSprite;     // the outline; the toolkit's frame when empty
    StylingType ButtonStyling = StylingType::FillButton;
    QColor DisabledColor;

    DashboardButtonStyling();

    bool IsDisabled() const { return isDisabled; }
    void SetIsDisabled(bool disabled);
    void UpdateStyling();
    void ToggleBetweenStyling();

protected:
    void Start() override;

private:
    void FindParts();
    void ShowFrame();
    bool isDisabled = false;
    // The image's colour before the grey, given back when enabled again (else an enabled
    // frame would keep the grey until the pointer passed over it).
    QColor _enabledColor;
    bool _greyed = false;
};
