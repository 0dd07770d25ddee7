#pragma once
// The comment popup of the post-session wizard: opens with the comment typed so far and hands
// the edited comment back, at most _maxCharacter UTF-16 units long. Made by
// PopupCommentView::Create, it holds the view it was made from.
#include "ui/popups/PopupCommentView.h"
#include "ui/popups/PopupManager.h"

#include <functional>

class PopupComment : public PopupManager {
public:
    explicit PopupComment(PopupCommentView built) : PopupManager(built.frame), view(std::move(built)) {}
    const PopupCommentView view;  // tests reach the field as popup->view._inputField

    int _maxCharacter = 600;
    std::function<void(const QString&)> _onSubmit;

    using PopupManager::ShowPopup;
    void ShowPopup(const QString& comment, std::function<void(const QString&)> onSubmit);
    void ResetFields() override;

    // The first `maxUnits` UTF-16 units of `text`, one fewer when the cut would split a
    // surrogate pair (an emoji is kept whole or left out, never halved).
    static QString Cut(const QString& text, int maxUnits);

protected:
    void Submit() override;
};
