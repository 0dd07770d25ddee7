#pragma once
// A notice that only closes. Made by PopupComingSoonView::Create, it holds the view it was made
// from.
#include "ui/popups/PopupComingSoonView.h"
#include "ui/popups/PopupManager.h"

class PopupComingSoon : public PopupManager {
public:
    explicit PopupComingSoon(PopupComingSoonView built) : PopupManager(built.frame), view(std::move(built)) {}
    const PopupComingSoonView view;

protected:
    void Submit() override
    {
        HidePopup(true);
        PostSubmit();
    }
};
