/*
 * Derives the button's whole look from two inputs, the disabled flag and the styling type, and
 * reapplies it in full on each change. Each setter stores its input and calls UpdateStyling, which
 * looks up the parts again before painting. The disabled look comes first and hides the styling
 * type; toggling while disabled changes only what appears once the button is enabled.
 */
#include "ui/hover/DashboardButtonStyling.h"

#include "ui/theme/TablePalette.h"
#include "ui/theme/UiIcons.h"

DashboardButtonStyling::DashboardButtonStyling() : DisabledColor(TablePalette::ButtonDisabled()) {}

void DashboardButtonStyling::Start()
{
    FindParts();
    UpdateStyling();
}

// Parts already set are kept, so an owner can assign its own. The search fills only the gaps, and
// a part that was deleted is looked up again on the next call.
void DashboardButtonStyling::FindParts()
{
    auto* host = qobject_cast<QWidget*>(Host());
    if (!host) return;
    if (!_image) _image = qobject_cast<Image*>(host);
    if (!_button) _button = qobject_cast<Selectable*>(host);
    if (!_button) _button = host->findChild<Selectable*>();
    if (!_text) _text = host->findChild<Label*>(QStringLiteral("Text"));
    if (!_icon) _icon = host->findChild<Image*>(QStringLiteral("Image"));
}

void DashboardButtonStyling::SetIsDisabled(bool disabled)
{
    isDisabled = disabled;
    UpdateStyling();
}

void DashboardButtonStyling::ShowFrame()
{
    if (_image) _image->SetSvg(FrameButtonSprite.isEmpty() ? UiIcons::Path(QStringLiteral("button-frame")) : FrameButtonSprite);
}

void DashboardButtonStyling::UpdateStyling()
{
    FindParts();
    if (_button) _button->SetInteractable(!isDisabled);
    if (isDisabled) {
        // Only the first disabled pass saves the colour; a second one would save the grey as the
        // colour to return to.
        if (_image && !_greyed) {
            _enabledColor = _image->Color();
            _greyed = true;
        }
        if (_image) _image->SetColor(DisabledColor);
        ShowFrame();
        if (_icon) _icon->SetColor(DisabledColor);
        if (_text) _text->SetColor(DisabledColor);
        return;
    }
    // This has to come before the styling below, because the frame-only look copies the image's
    // colour to the icon and label.
    if (_greyed) {
        if (_image) _image->SetColor(_enabledColor);
        _greyed = false;
    }
    switch (ButtonStyling) {
    case StylingType::FrameOnly: {
        ShowFrame();
        const QColor frame = _image ? _image->Color() : TablePalette::ButtonDisabled();
        if (_icon) _icon->SetColor(frame);
        if (_text) _text->SetColor(frame);
        break;
    }
    case StylingType::FillButton:
        if (_image) _image->ClearSprite();
        if (_icon) _icon->SetColor(TablePalette::FillButtonContent());
        if (_text) _text->SetColor(TablePalette::FillButtonContent());
        break;
    }
}

void DashboardButtonStyling::ToggleBetweenStyling()
{
    ButtonStyling = ButtonStyling == StylingType::FillButton ? StylingType::FrameOnly : StylingType::FillButton;
    UpdateStyling();
}
