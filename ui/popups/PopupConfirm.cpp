/*
 * Runs a reusable question dialog. An opening counts itself, remembers the popup that asked, drops
 * the earlier OnContinue listeners and then sets icon, captions and message. Submitting raises
 * OnContinue and closes the dialog unless a listener has opened it again for a follow-up question.
 * Cancelling gives the asking popup its buttons back before OnCancel is raised.
 */
#include "ui/popups/PopupConfirm.h"

#include "engine/core/EngineObject.h"
#include "engine/core/Time.h"
#include "ui/popups/PopupScrollScaler.h"

PopupConfirm::PopupConfirm(PopupConfirmView built) : PopupManager(built.frame), view(std::move(built)) {}

void PopupConfirm::ShowPopup(const QString& text, WarningColor warningColor, const QString& submitBtn, bool hideCancel,
                             bool showFadeBG, PopupManager* parentPopup, bool isHideParentAfterClose)
{
    if (view.BackgroundFade) Engine::SetActive(view.BackgroundFade, showFadeBG);
    timeOpen = Time::RealtimeSinceStartup();
    ++_openings;
    parentPopupManager = parentPopup;
    // Callers must add their OnContinue listeners after ShowPopup returns; one added before is
    // removed here.
    OnContinue.RemoveAllListeners();

    if (view.Icon) {
        const QColor color = warningColor == WarningColor::Red      ? iconColorRed
                             : warningColor == WarningColor::Hidden ? iconColorHidden
                                                                    : iconColorYellow;
        view.Icon->SetColor(color);
        Engine::SetActive(view.Icon, warningColor != WarningColor::Hidden);
    }
    PopupManager::ShowPopup();
    // Assigned after the base opening, so this argument has the last word over any value set
    // there.
    _isHideParentAfterClose = isHideParentAfterClose;

    if (SubmitButton) {
        // A button with a Label inside shows its caption there; otherwise the button's own text is
        // used.
        if (auto* caption = SubmitButton->findChild<Label*>()) caption->SetText(submitBtn);
        else SubmitButton->SetText(submitBtn);
    }
    if (view.CancelBtn) Engine::SetActive(view.CancelBtn, !hideCancel);
    if (view.InfoText) view.InfoText->SetText(text);
    // Comes after the message is set, because the fit depends on the height of the new text.
    if (_popupScrollScaler) _popupScrollScaler->RefreshPopupScrollSize(true, -1, 1);
}

void PopupConfirm::ShowLoader(bool show)
{
    if (view.Loader) Engine::SetActive(view.Loader, show);
}

void PopupConfirm::SetText(const QString& text)
{
    if (view.InfoText) view.InfoText->SetText(text);
}

void PopupConfirm::Submit()
{
    // If this is opening 4 and a listener asks a follow-up question, _openings becomes 5. The
    // numbers then differ and HidePopup is skipped, so the new question stays on screen.
    const quint64 opening = _openings;
    // False means a listener destroyed the popup, so no member may be touched after it.
    if (!OnContinue.Invoke()) return;
    // A notice without a cancel choice hands the asking popup its buttons back. Both are read
    // after the listeners: a follow-up question opened by one of them brings its own.
    const bool cancelShown = view.CancelBtn && Engine::ActiveSelf(view.CancelBtn);
    if (QPointer<PopupManager> asking = parentPopupManager; !cancelShown && asking) asking->PostSubmit();
    // Closing runs the opener's close callback, which may destroy this popup.
    if (_openings == opening && !HidePopup(true)) return;
    PostSubmit();
}

void PopupConfirm::CancelFlow(bool isResetFields)
{
    // Done before the listeners run, while this popup and its pointer to the asking one still
    // exist.
    if (parentPopupManager) parentPopupManager->PostSubmit();
    // The base cancel runs only if the popup outlived its OnCancel listeners.
    if (OnCancel.Invoke()) PopupManager::CancelFlow(isResetFields);
}

void PopupConfirm::ResetFields() { OnContinue.RemoveAllListeners(); }
