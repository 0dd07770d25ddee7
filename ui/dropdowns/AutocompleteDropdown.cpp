/*
 * Fills a suggestion panel, which is the host widget, with entries made from a template, and
 * reports clicks on them through events. Filling also creates the blocker on first use; Show and
 * Hide then switch panel and blocker together, and a click on the blocker or a closing key leads
 * to Hide.
 */
#include "ui/dropdowns/AutocompleteDropdown.h"

#include "engine/core/EngineObject.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutUtility.h"
#include "ui/dropdowns/PanelBlocker.h"

#include <QBoxLayout>
#include <algorithm>

QWidget* AutocompleteDropdown::Panel() const { return qobject_cast<QWidget*>(Host()); }

bool AutocompleteDropdown::IsOpen() const { return Panel() && Engine::ActiveSelf(Panel()); }

int AutocompleteDropdown::EntryCount() const
{
    // An entry destroyed elsewhere leaves a null pointer in its slot, so it is not counted, yet
    // the other entries keep their indexes.
    return int(std::count_if(_entries.begin(), _entries.end(), [](const QPointer<QWidget>& e) { return !e.isNull(); }));
}

QWidget* AutocompleteDropdown::Entry(int index) const
{
    return index >= 0 && index < int(_entries.size()) ? _entries[index].data() : nullptr;
}

void AutocompleteDropdown::FillWithItem(const QStringList& items)
{
    for (auto& e : _entries) {
        if (!e) continue;
        Engine::SetActive(e, false);
        Engine::Destroy(e);
    }
    _entries.clear();
    QWidget* container = itemsContent;
    if (container && ItemTemplate) {
        // Items past MaxEntries are dropped, so the first ones in the list win.
        const int count = std::min(int(items.size()), MaxEntries);
        for (int i = 0; i < count; ++i) {
            QWidget* entry = ItemTemplate(container);
            // A template that yields nothing ends the filling; entries made so far stay.
            if (!entry) break;
            if (entry->parentWidget() != container) Engine::SetParent(entry, container);
            if (auto* box = qobject_cast<QBoxLayout*>(container->layout())) box->addWidget(entry);
            const QString text = items[i];
            if (auto* label = entry->findChild<Label*>()) label->SetText(text);
            const QList<Button*> buttons = entry->findChildren<Button*>();
            if (!buttons.isEmpty()) {
                // Button order in the template decides the roles: the first picks the item, the
                // second closes it. Text and index are captured by value, so a click reports the
                // item as it was when filled.
                buttons[0]->onClick.RemoveAllListeners();
                buttons[0]->onClick.AddListener(this, [this, text, i] { OnAutocompleteItemClicked.Invoke(text, i); });
            }
            if (buttons.size() > 1) {
                buttons[1]->onClick.RemoveAllListeners();
                buttons[1]->onClick.AddListener(this, [this, text] { OnCloseItemClicked.Invoke(text); });
            }
            Engine::SetActive(entry, true);
            _entries.push_back(entry);
        }
    }
    if (QWidget* panel = Panel()) LayoutUtility::ForceRebuildLayoutImmediate(panel);
    if (!blocker && Panel()) {
        blocker = PanelBlocker::Create(Panel(), this, [this] { Hide(); });
    }
    // An empty list switches the blocker off, so it does not stay up with nothing to choose.
    if (blocker) Engine::SetActive(blocker, !items.isEmpty());
}

void AutocompleteDropdown::Show()
{
    if (blocker) Engine::SetActive(blocker, true);
    if (QWidget* panel = Panel()) {
        Engine::SetActive(panel, true);
        // Raised after activation so that the panel lies above its sibling widgets.
        panel->raise();
    }
}

void AutocompleteDropdown::Hide()
{
    if (!IsOpen()) return;
    if (blocker) Engine::SetActive(blocker, false);
    Engine::SetActive(Panel(), false);
}

void AutocompleteDropdown::Update()
{
    // Return and Enter are separate Qt keys, the main one and the keypad's.
    if (Input::GetKeyDown(Qt::Key_Tab) || Input::GetKeyDown(Qt::Key_Return) || Input::GetKeyDown(Qt::Key_Enter)) Hide();
}
