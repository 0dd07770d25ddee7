/*
 * Drives the two-pane pick popup in a plain form and a form with category tabs. Both openings go
 * through Open, fill the choices, clear the loading state, show the popup and finally set the
 * submit button from the ticks. The selected index is not stored by the row clicked:
 * RefreshUpdateButtonState works it out from the toggles. In the category form, _filteredList
 * translates a row on screen into the caller's index.
 */
#include "ui/popups/PopupDropdownSelect.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Toggle.h"

// The base is initialised before the member, so built.frame is read before built is moved. The
// labels and the tab bar are used without a null check and must already be bound in the view.
PopupDropdownSelect::PopupDropdownSelect(PopupDropdownSelectView built) : PopupManager(built.frame), view(std::move(built))
{
    // Names and choices are people's and programs' own texts: shown as typed.
    for (Label* label : {view.HeaderTitle.data(), view.TitleLeftSection.data(), view.TitleRightSection.data()})
        label->SetRichText(false);
    // Set now, not when the popup first wakes: the opening selects the first tab before that.
    view.tabs.bar->OnSelectEvent = [this] { RefreshList(); };
}

// The part both openings share. It sets texts and modes and forgets the earlier selection, but
// neither fills the choices nor shows the popup.
void PopupDropdownSelect::Open(const QString& title, const QString& titleLeftSection, const QString& titleRightSection,
                               const QStringList& itemLeftSection, bool multiple, const QString& buttonText,
                               bool hasCategory)
{
    view.HeaderTitle->SetText(title.toUpper());
    view.TitleLeftSection->SetText(titleLeftSection);
    view.TitleRightSection->SetText(titleRightSection);
    if (SubmitButton) SubmitButton->SetText(buttonText);
    view.Dropdown->Multiple = multiple;
    view.Dropdown->DefaultValue = false;
    _hasCategory = hasCategory;
    _selectedListIndex = -1;
    Engine::SetActive(view.tabs.strip, hasCategory);
    PopulateLeftSide(itemLeftSection);
}

void PopupDropdownSelect::ShowPopup(const QString& title, const QString& titleLeftSection,
                                    const QString& titleRightSection, const QStringList& itemLeftSection,
                                    const QStringList& itemsDropdown, bool multiple, const QString& buttonText)
{
    Open(title, titleLeftSection, titleRightSection, itemLeftSection, multiple, buttonText, false);
    // Drops what an earlier category opening left behind, so FilteredList is empty in the plain
    // form.
    _itemLeftList.clear();
    _filteredList.clear();
    FillChoices(itemsDropdown);
    SetAPILoading(false);
    PopupManager::ShowPopup();
    // SetAPILoading(false) has just enabled the button regardless of ticks; this turns it off
    // again while nothing is ticked.
    RefreshUpdateButtonState();
}

void PopupDropdownSelect::ShowPopup(const QString& title, const QString& titleLeftSection,
                                    const QString& titleRightSection, const QStringList& itemLeftSection,
                                    const std::vector<DropdownSelectItem>& itemsDropdown, bool multiple,
                                    const QString& buttonText)
{
    Open(title, titleLeftSection, titleRightSection, itemLeftSection, multiple, buttonText, true);
    // Must be stored before the tab is selected, because RefreshList reads it.
    _itemLeftList = itemsDropdown;
    // The first tab's choices from this list, whether or not that tab was already selected.
    const bool firstSelected = view.tabs.bar->GetSelectedIndex() == 0;
    // Coming from another tab, the bar's OnSelectEvent runs RefreshList; if the first tab was
    // already selected, the next line does it.
    view.tabs.bar->SetSelectedIndex(0);
    if (firstSelected) RefreshList();
    SetAPILoading(false);
    PopupManager::ShowPopup();
    RefreshUpdateButtonState();
}

void PopupDropdownSelect::FillChoices(const QStringList& names)
{
    // The callback is not told which row changed; it reads the ticks afresh.
    view.Dropdown->FillItems(names, std::nullopt, [this] { RefreshUpdateButtonState(); });
}

void PopupDropdownSelect::RefreshList()
{
    const int tab = view.tabs.bar->GetSelectedIndex();
    _filteredList.clear();
    QStringList names;
    for (const DropdownSelectItem& item : _itemLeftList)
        if (InCategoryTab(item.Category, tab)) {
            // Both lists grow together, so row i on screen is _filteredList[i]. If the choices
            // have ListIndex 10, 11 and 12 and the tab leaves out the first, rows 0 and 1 stand
            // for 11 and 12.
            _filteredList.push_back(item);
            names << item.Name;
        }
    FillChoices(names);
    _selectedListIndex = -1;
    // Nothing is ticked after a refill; the callers refuse a submit without a choice.
    SetSubmitInteractable(!_filteredList.empty() && !_loading);
}

// Takes the first active row whose toggle is on. With several ticked, SelectedListIndex therefore
// reports only the topmost.
void PopupDropdownSelect::RefreshUpdateButtonState()
{
    int found = -1;
    const int shown = view.Dropdown->ListItems ? int(view.Dropdown->ListItems->size()) : 0;
    for (int i = 0; i < shown; ++i) {
        QWidget* row = view.Dropdown->Row(i);
        auto* toggle = row ? row->findChild<::Toggle*>() : nullptr;
        if (!toggle || !Engine::ActiveSelf(row) || !toggle->IsOn()) continue;
        found = i;
        break;
    }
    // In the category form the row is translated to its ListIndex, and a row beyond the filtered
    // list gives -1. In the plain form the row position is itself the index.
    if (found < 0) _selectedListIndex = -1;
    else if (_hasCategory) _selectedListIndex = found < int(_filteredList.size()) ? _filteredList[std::size_t(found)].ListIndex : -1;
    else _selectedListIndex = found;
    SetSubmitInteractable(_selectedListIndex >= 0 && !_loading);
}

void PopupDropdownSelect::PopulateLeftSide(const QStringList& items)
{
    FillPickNames(view.leftRows, items);
}

// Only flips the toggle; the selected index follows when RefreshUpdateButtonState reads it. A
// missing row or toggle is ignored.
void PopupDropdownSelect::SelectIndex(int index)
{
    QWidget* row = view.Dropdown->Row(index);
    if (auto* toggle = row ? row->findChild<::Toggle*>() : nullptr) toggle->SetIsOn(true);
}

void PopupDropdownSelect::SetAPILoading(bool isLoading)
{
    _loading = isLoading;
    // Looks at the loading state alone, which is why both openings call RefreshUpdateButtonState
    // afterwards.
    SetSubmitInteractable(!isLoading);
    if (view.Loader) Engine::SetActive(view.Loader, isLoading);
}

void PopupDropdownSelect::SetSubmitInteractable(bool on)
{
    if (SubmitButton) SubmitButton->SetInteractable(on);
}

// The choice is delivered by raising the dropdown's event, and the listeners read
// SelectedListIndex from here. Unlike the comment popup, this makes no HidePopup call of its own.
void PopupDropdownSelect::Submit()
{
    // False when a listener destroyed the dropdown, and with it this popup.
    if (!view.Dropdown->OnValueChange.Invoke()) return;
    PostSubmit();
    // A handler that started its call keeps the button off until the reply, so one choice
    // is never sent twice.
    if (_loading) SetSubmitInteractable(false);
}
