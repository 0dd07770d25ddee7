#pragma once
// Opened when a finished session could not be sent: send it again, or keep it enciphered on
// the device and sign out (it goes up at the owner's next sign-in). Every showing rewires the
// keep button once, so a failed retry can show it again.
#include "engine/widgets/Button.h"
#include "ui/popups/PopupManager.h"

#include <QPointer>

#include <functional>

class PopupHandleFailedSessionSubmit : public PopupManager {
public:
    using PopupManager::PopupManager;
    QPointer<Button> _cacheSessionBtn;
    std::function<void()> ResubmitSession;  // set by the caller before each showing
    std::function<void()> CacheSession;

    using PopupManager::ShowPopup;
    void ShowPopup() override;

protected:
    void Submit() override;
};
