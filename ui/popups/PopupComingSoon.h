#pragma once
// A notice that only closes.
#include "ui/popups/PopupManager.h"

class PopupComingSoon : public PopupManager {
protected:
    void Submit() override
    {
        HidePopup(true);
        PostSubmit();
    }
};
