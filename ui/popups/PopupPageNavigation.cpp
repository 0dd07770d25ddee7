/*
 * Turns the typed text into a page within the stored bounds and hands it to the opener's callback,
 * closing only if this popup survives the call.
 */
#include "ui/popups/PopupPageNavigation.h"

#include <QPointer>
#include <algorithm>

int PopupPageNavigation::Clamp(int value) const { return std::clamp(value, _min, std::max(_min, _max)); }

void PopupPageNavigation::ShowPopup(int min, int max, int current, std::function<void(int)> onSubmit)
{
    _onSubmit = std::move(onSubmit);
    _min = min;
    _max = std::max(min, max);
    if (view._input) view._input->SetTextWithoutNotify(QString::number(Clamp(current)));
    PopupManager::ShowPopup();
}

void PopupPageNavigation::Submit()
{
    bool ok = false;
    // A number out of range is accepted and clamped: with bounds 1 to 10, 15 submits 10.
    const int page = view._input ? view._input->Text().trimmed().toInt(&ok) : 0;
    if (!ok) {
        PostSubmit();
        return;
    }
    // The page's opener may close the screen that holds this popup.
    if (_onSubmit(Clamp(page))) CancelFlow(true);
}
