#pragma once
// Page tabs whose headers are coloured panels: the children of its own widget, in tab order.
// A header may hold "Shadow", "Graphics/Label" (its text) and "Graphics/Image" or else
// "Graphics/Label/Image" (its icon); missing parts are skipped.
#include "ui/popups/PopupScrollScaler.h"
#include "ui/tabs/TabSelector.h"
#include "ui/theme/PickerColors.h"

class TabSelectorSection : public TabSelector {
public:
    QColor SelectedPanelColor = PickerColors::TabPanelSelected();
    QColor HiddenPanelColor = PickerColors::TabPanelHidden();
    QColor SelectedLabelColor = PickerColors::TabLabelSelected();
    QColor HiddenLabelColor = PickerColors::TabLabelHidden();
    QPointer<::PopupScrollScaler> PopupScrollScaler;

    void HideTab(QWidget* tab, int tabID) override;
    void ShowTab(QWidget* tab, int tabID) override;
    void DisableTab(int tabID);

    QWidget* Header(int tabID) const;

private:
    void Style(int tabID, bool selected);
};
