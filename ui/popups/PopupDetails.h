#pragma once
// A read-only text popup: header, title and description; submitting only closes it. Made by
// PopupDetailsView::Create, it holds the view it was made from.
#include "ui/popups/PopupDetailsView.h"
#include "ui/popups/PopupManager.h"

class PopupDetails : public PopupManager {
public:
    explicit PopupDetails(PopupDetailsView built) : PopupManager(built.frame), view(std::move(built)) {}
    const PopupDetailsView view;  // tests reach the labels as popup->view._bodyDescription

    using PopupManager::ShowPopup;
    void ShowPopup(const QString& headerTitle, const QString& bodyTitle, const QString& bodyDescription);

protected:
    void Submit() override { CancelFlow(true); }
};
