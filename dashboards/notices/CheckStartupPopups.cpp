/*
 * Runs two start-up checks as a chain: the terms, then the forced password change. Each step
 * either shows its popup and leaves the next step to OnClose, or has nothing to show and calls the
 * next step at once. Start raises the canvas order before the first step, and ResetCanvasOrder
 * ends the chain by putting it back.
 */
#include "dashboards/notices/CheckStartupPopups.h"

#include "dashboards/DashboardStore.h"
#include "engine/core/WhileAlive.h"
#include "ui/popups/PopupManager.h"

namespace {
// The canvas the container is, or the nearest one above it.
Canvas* CanvasOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* canvas = qobject_cast<Canvas*>(w)) return canvas;
    return nullptr;
}

}

void CheckStartupPopups::Start()
{
    if (_popupContainer) _popupParentCanvas = CanvasOf(_popupContainer);
    if (_popupParentCanvas) {
        // Saved before raising: the other way round, ResetCanvasOrder would write back 2500.
        _canvasInitialSortingOrder = _popupParentCanvas->SortOrder();
        _popupParentCanvas->SetSortOrder(RaisedSortingOrder);
    }
    CheckTermsAndConditions();
}

void CheckStartupPopups::CheckTermsAndConditions()
{
    DashboardStore& store = DashboardStorePort::Get();
    const std::optional<UserInfo> profile = store.Profile();
    // A missing profile counts as terms not accepted, whereas the password check below skips its
    // popup without one.
    const bool applies = store.Api() && !store.IsOffline() &&
                         _checkTermsAndConditions && (!profile || !profile->bAcceptedTerms);
    PopupManager* popup =
        applies && _termsAndConditionsPopup && _popupContainer ? _termsAndConditionsPopup(_popupContainer) : nullptr;
    if (!popup) {
        CheckForceResetPassword();
        return;
    }
    // Set before ShowPopup, so that no close can come before its handler.
    popup->OnClose = WhileAlive(this, [this] { CheckForceResetPassword(); });
    popup->ShowPopup();
}

void CheckStartupPopups::CheckForceResetPassword()
{
    const std::optional<UserInfo> profile = DashboardStorePort::Get().Profile();
    const bool applies = profile && profile->ForceChangePassword && _checkForceReset;
    PopupManager* popup =
        applies && _resetPasswordPopup && _popupContainer ? _resetPasswordPopup(_popupContainer) : nullptr;
    if (!popup) {
        ResetCanvasOrder();
        return;
    }
    popup->OnClose = WhileAlive(this, [this] { ResetCanvasOrder(); });
    popup->ShowPopup();
}

void CheckStartupPopups::ResetCanvasOrder()
{
    if (_popupParentCanvas) _popupParentCanvas->SetSortOrder(_canvasInitialSortingOrder);
}
