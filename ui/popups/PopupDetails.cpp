/*
 * Fills the three labels, opens the popup and then refits its scroll area.
 */
#include "ui/popups/PopupDetails.h"

#include "ui/popups/PopupScrollScaler.h"

void PopupDetails::ShowPopup(const QString& headerTitle, const QString& bodyTitle, const QString& bodyDescription)
{
    if (view._headerTitle) view._headerTitle->SetText(headerTitle);
    if (view._bodyTitle) view._bodyTitle->SetText(bodyTitle);
    if (view._bodyDescription) view._bodyDescription->SetText(bodyDescription);
    PopupManager::ShowPopup();
    // Last, so that the fit works with the new description and not the previous one.
    if (_popupScrollScaler) _popupScrollScaler->RefreshPopupScrollSize(false, -1, 1);
}
