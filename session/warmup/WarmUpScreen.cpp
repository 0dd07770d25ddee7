/*
 * Relays calls from the screen's holder to a popup widget, and the popup's submit and close back
 * to the callbacks set on the screen. Until Attach has run, and again once the popup is destroyed,
 * the calls do nothing and IsShowing answers false.
 */
#include "session/warmup/WarmUpScreen.h"

#include "session/warmup/WarmUp.h"

void WarmUpScreen::Attach(WarmUp* popup)
{
    _popup = popup;
    if (!popup) return;
    // A weak reference, because the popup's callbacks must neither keep this screen alive nor call
    // into it once it is gone.
    std::weak_ptr<WarmUpScreen> weak = weak_from_this();
    popup->OnSubmit = [weak](int targets, int duration, float speed) {
        const std::shared_ptr<WarmUpScreen> self = weak.lock();
        if (!self || !self->OnSubmit) return;
        const auto submit = self->OnSubmit;  // it may replace itself
        submit(targets, float(duration), speed);
    };
    popup->OnClose = [weak] {
        const std::shared_ptr<WarmUpScreen> self = weak.lock();
        if (!self || !self->OnClose) return;
        const auto close = self->OnClose;
        close();
    };
}

void WarmUpScreen::ShowPopup()
{
    if (!_popup) return;
    _popup->PrepareToShowPopup(true);
    _popup->ShowPopup();
}

bool WarmUpScreen::IsShowing() const { return _popup && _popup->IsShowingThisFrame(); }

void WarmUpScreen::SetSettingsActive(bool visible)
{
    if (_popup) _popup->SetSettingsActive(visible);
}
