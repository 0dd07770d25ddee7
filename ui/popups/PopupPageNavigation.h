#pragma once
// The page-jump popup of the paged tables: a whole number between a minimum and a maximum.
// A text that is no whole number keeps the popup open with its buttons back. Made by
// PopupPageNavigationView::Create, it holds the view it was made from.
#include "engine/core/Callback.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupPageNavigationView.h"

#include <functional>

class PopupPageNavigation : public PopupManager {
public:
    explicit PopupPageNavigation(PopupPageNavigationView built) : PopupManager(built.frame), view(std::move(built)) {}
    const PopupPageNavigationView view;  // tests reach the field as popup->view._input

    using PopupManager::ShowPopup;
    void ShowPopup(int min, int max, int current, std::function<void(int)> onSubmit);
    int Minimum() const { return _min; }
    int Maximum() const { return _max; }

protected:
    void Submit() override;

private:
    int Clamp(int value) const;
    Callback<int> _onSubmit;
    int _min = 1;
    int _max = 1;
};
