#pragma once
// Picks one choice (or several) for the people listed on its left: the member tables' move to
// a group or trainer, and program assignment with its category tabs. The caller listens to
// the dropdown's OnValueChange, which the submit button raises, and reads SelectedListIndex:
// an index into the caller's own list, -1 when nothing is ticked.
#include "ui/dropdowns/DropdownSelectItem.h"
#include "ui/popups/PopupDropdownSelectView.h"
#include "ui/popups/PopupManager.h"

#include <QString>
#include <QStringList>

#include <vector>

class PopupDropdownSelect : public PopupManager {
public:
    explicit PopupDropdownSelect(PopupDropdownSelectView built);
    PopupDropdownSelectView view;  // tests reach the widgets as popup->view.Dropdown

    using PopupManager::ShowPopup;
    // Plain form: the choices as texts; SelectedListIndex is a position in itemsDropdown.
    virtual void ShowPopup(const QString& title, const QString& titleLeftSection, const QString& titleRightSection,
                           const QStringList& itemLeftSection, const QStringList& itemsDropdown, bool multiple,
                           const QString& buttonText);
    // Category form: the tabs filter the choices; SelectedListIndex is the chosen ListIndex.
    virtual void ShowPopup(const QString& title, const QString& titleLeftSection, const QString& titleRightSection,
                           const QStringList& itemLeftSection, const std::vector<DropdownSelectItem>& itemsDropdown,
                           bool multiple, const QString& buttonText);

    int SelectedListIndex() const { return _selectedListIndex; }
    DropdownApply* Dropdown() const { return view.Dropdown; }
    void SetAPILoading(bool isLoading);
    bool IsAPILoading() const { return _loading; }
    void RefreshUpdateButtonState();
    void PopulateLeftSide(const QStringList& items);
    void RefreshList();
    void SelectIndex(int index);  // ticks choice row `index` as shown
    const std::vector<DropdownSelectItem>& FilteredList() const { return _filteredList; }

protected:
    void Submit() override;

private:
    void Open(const QString& title, const QString& titleLeftSection, const QString& titleRightSection,
              const QStringList& itemLeftSection, bool multiple, const QString& buttonText, bool hasCategory);
    void SetSubmitInteractable(bool on);
    void FillChoices(const QStringList& names);

    std::vector<DropdownSelectItem> _itemLeftList;
    std::vector<DropdownSelectItem> _filteredList;
    bool _hasCategory = false;
    bool _loading = false;
    int _selectedListIndex = -1;
};
