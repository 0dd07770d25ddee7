#pragma once
// The warm-up popup as the training engine and the scene's entry see it: they set the submit
// and close callbacks on this and open it through this; it lives as long as the scene holds it,
// the popup as long as the scene's widgets.
#include "training/controller/SessionPopups.h"

#include <QPointer>
#include <memory>

class WarmUp;

class WarmUpScreen final : public WarmUpPopup, public std::enable_shared_from_this<WarmUpScreen> {
public:
    // The popup comes with the scene's widgets, after the engine has taken this screen (held
    // by a shared pointer by then).
    void Attach(WarmUp* popup);

    void ShowPopup() override;
    bool IsShowing() const override;
    void SetSettingsActive(bool visible) override;
    WarmUp* Popup() const { return _popup; }

private:
    QPointer<WarmUp> _popup;
};
