#include "ui/popups/PopupConfirm.h"

#include "engine/core/EngineObject.h"
#include "engine/core/Time.h"
#include "ui/popups/PopupScrollScaler.h"

void PopupConfirm::ShowPopup(const QString& text, WarningColor warningColor, const QString& submitBtn, bool hideCancel,
                             bool showFadeBG, PopupManager* parentPopup, bool isHideParentAfterClose)
{
    if (BackgroundFade) Engine::SetActive(BackgroundFade, showFadeBG);
    timeOpen = Time::RealtimeSinceStartup();
    ++_openings;
    parentPopupManager = parentPopup;
    OnContinue.RemoveAllListeners();

    if (Icon) {
        const QColor color = warningColor == WarningColor::Red      ? iconColorRed
                             : warningColor == WarningColor::Hidden ? iconColorHidden
                                                                    : iconColorYellow;
        Icon->SetColor(color);
        Engine::SetActive(Icon, warningColor != WarningColor::Hidden);
    }
    PopupManager::ShowPopup();
    _isHideParentAfterClose = isHideParentAfterClose;

    if (SubmitButton) {
        if (auto* caption = SubmitButton->findChild<Label*>()) caption->SetText(submitBtn);
        else SubmitButton->SetText(submitBtn);
    }
    if (CancelBtn) Engine::SetActive(CancelBtn, !hideCancel);
    if (InfoText) InfoText->SetText(text);
    if (_popupScrollScaler) _popupScrollScaler->RefreshPopupScrollSize(true, -1, 1);
}

void PopupConfirm::ShowLoader(bool show)
{
    if (Loader) Engine::SetActive(Loader, show);
}

void PopupConfirm::SetText(const QString& text)
{
    if (InfoText) InfoText->SetText(text);
}

void PopupConfirm::Submit()
{
    const quint64 opening = _openings;
    if (!OnContinue.Invoke()) return;
    // A notice without a cancel choice hands the asking popup its buttons back. Both are read
    // after the listeners: a follow-up question opened by one of them brings its own.
    const bool cancelShown = CancelBtn && Engine::ActiveSelf(CancelBtn);
    if (QPointer<PopupManager> asking = parentPopupManager; !cancelShown && asking) asking->PostSubmit();
    // Closing runs the opener's close callback, which may destroy this popup.
    if (_openings == opening && !HidePopup(true)) return;
    PostSubmit();
}

void PopupConfirm::CancelFlow(bool isResetFields)
{
    if (parentPopupManager) parentPopupManager->PostSubmit();
    if (OnCancel.Invoke()) PopupManager::CancelFlow(isResetFields);
}

void PopupConfirm::ResetFields() { OnContinue.RemoveAllListeners(); }
