#include "training/submission/PopupHandleFailedSessionSubmit.h"

void PopupHandleFailedSessionSubmit::ShowPopup()
{
    if (view._cacheSessionBtn) {
        view._cacheSessionBtn->onClick.RemoveAllListeners();
        view._cacheSessionBtn->onClick.AddListener(this, [this] {
            if (CacheSession) CacheSession();
        });
    }
    PopupManager::ShowPopup();
}

void PopupHandleFailedSessionSubmit::Submit()
{
    HidePopup(true);
    // The action may show this popup again on a new failure; take a copy first.
    if (std::function<void()> resubmit = ResubmitSession) resubmit();
}
