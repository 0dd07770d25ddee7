#include "ui/popups/PopupDetails.h"

#include "ui/popups/PopupScrollScaler.h"

void PopupDetails::ShowPopup(const QString& headerTitle, const QString& bodyTitle, const QString& bodyDescription)
{
    if (_headerTitle) _headerTitle->SetText(headerTitle);
    if (_bodyTitle) _bodyTitle->SetText(bodyTitle);
    if (_bodyDescription) _bodyDescription->SetText(bodyDescription);
    PopupManager::ShowPopup();
    if (_popupScrollScaler) _popupScrollScaler->RefreshPopupScrollSize(false, -1, 1);
}
