#pragma once
// What the move to a group and the trainer assignment share: the button that opens the
// two-pane picker over the bound table's selection (select-all with its exclusions and
// filters included), the left pane of names, the one call for the whole selection with the
// picker loading meanwhile, and its toasts. A refused or failed move keeps the picker open.
#include "core/edit/DataEditManager.h"
#include "core/tables/Table.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"

#include <QCollator>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <vector>

class PopupDropdownSelect;

class UpdateOrgUserBase : public Behaviour {
    Q_OBJECT
public:
    QPointer<Table> TableUsers;  // the bound table
    QPointer<PopupDropdownSelect> PopupDropdown;

    virtual void Submit() = 0;
    bool IsForTrainers() const;

    // The selected people's names sorted; with select-all a head line first: "All users" (or
    // "All trainers") when none is excluded, else "All users except:" above the excluded.
    static QStringList LeftPane(const std::vector<Table::ItemPtr>& items, bool areAllSelected, bool trainers);
    // "FirstName LastName" of each row, in the platform's text order, letter case aside.
    static QStringList SortedNames(const std::vector<Table::ItemPtr>& items);
    // Sorts by `name` of each entry in the same order (stable).
    template <class T, class Name>
    static void SortBy(std::vector<T>& entries, Name name);
    // The choice of the picker, with the selection as it was when the picker opened.
    using Chosen = std::function<void(const QStringList& ids, bool areAllSelected, const QString& filters, int index)>;

protected:
    void Start() override;
    void Open(const QString& title, const QString& rightTitle, const QStringList& choices, const QString& noChoiceText,
              Chosen chosen);
    using Write = std::function<Task(Selection selection, DataEditManager::OutcomeTextCallback callback)>;
    // Sends `write` with the picker loading; on success `done` (toast, refetches) and the picker
    // closes; a refusal or a failed request shows an error and leaves it open.
    Task Send(Selection selection, Write write, QString logText, std::function<void()> done);
};

template <class T, class Name>
void UpdateOrgUserBase::SortBy(std::vector<T>& entries, Name name)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const T& a, const T& b) { return collator.compare(name(a), name(b)) < 0; });
}
