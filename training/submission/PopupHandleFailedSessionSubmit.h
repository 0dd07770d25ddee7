#pragma once
// Opened when a finished session could not be sent: send it again, or keep it enciphered on
// the device and sign out (it goes up at the owner's next sign-in). Every showing rewires the
// keep button once, so a failed retry can show it again. Made by FailedSessionSubmitView::Create,
// it holds the view it was made from.
#include "training/submission/FailedSessionSubmitView.h"
#include "ui/popups/PopupManager.h"

#include <functional>

class PopupHandleFailedSessionSubmit : public PopupManager {
public:
    explicit PopupHandleFailedSessionSubmit(FailedSessionSubmitView built)
        : PopupManager(built.frame), view(std::move(built))
    {}
    const FailedSessionSubmitView view;  // tests reach the keep button as popup->view._cacheSessionBtn

    std::function<void()> ResubmitSession;  // set by the caller before each showing
    std::function<void()> CacheSession;

    using PopupManager::ShowPopup;
    void ShowPopup() override;

protected:
    void Submit() override;
};
