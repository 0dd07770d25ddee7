#pragma once
// A suggestion list under a text field: at most five entries, each with a choose button and
// an optional remove button. Tab, Return or keypad Enter close it. Sits on the list panel,
// which has its own canvas.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Blocker.h"
#include "engine/widgets/Event.h"
#include "engine/widgets/ListContainer.h"

#include <QPointer>
#include <QStringList>
#include <vector>

class AutocompleteDropdown : public Behaviour {
public:
    static constexpr int MaxEntries = 5;

    Event<QString, int> OnAutocompleteItemClicked;
    Event<QString> OnCloseItemClicked;
    ListContainer::RowFactory ItemTemplate;  // one entry: a label, a choose button, maybe a remove button
    QPointer<QWidget> itemsContent;          // the entries' container

    void FillWithItem(const QStringList& items);
    void Show();
    void Hide();

    bool IsOpen() const;
    Blocker* BlockerObject() const { return blocker; }
    int EntryCount() const;
    QWidget* Entry(int index) const;

protected:
    void Update() override;
    bool WantsFrames() const override { return false; }  // follows keys

private:
    QWidget* Panel() const;
    QPointer<Blocker> blocker;
    std::vector<QPointer<QWidget>> _entries;
};
