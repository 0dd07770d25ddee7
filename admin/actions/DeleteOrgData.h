#pragma once
// What the member, trainer and group deletions share: the three tables they refetch, the
// confirmation dialog they reuse for every step, the count that words their texts, and the
// bulk placement's blocking (a selection holding an active member, or select-all, cannot be
// deleted). The bulk placement sits on its button; the edit popups' placement is reached
// through DeleteFromPopup of the subclasses.
#include "core/edit/DataEditManager.h"
#include "core/tables/Table.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"

#include <QPointer>
#include <QString>

#include <functional>

class PopupConfirm;
class PopupManager;
class TooltipHoverItem;

class DeleteOrgData : public Behaviour {
    Q_OBJECT
public:
    QPointer<::Table> TableUsers, TableGroups, TableAdmins;
    bool NeedsConfirmation = true;
    QPointer<::PopupConfirm> PopupConfirm;
    // Bulk placement: the table whose selection is deleted (the host button's click submits),
    // and whether the blocking rule applies (members and trainers).
    bool isFromMenu = false;
    QPointer<::Table> Table;
    QPointer<TooltipHoverItem> Tooltip;  // shown over the blocked button

    virtual void Submit() {}
    void TableItemsSelectedChanged(const Table::ItemPtr& item);
    void ToggleButton();
    int NbOfSelectedItems() const { return _nbOfSelectedItems; }

    // Blocked: select-all, or any selected row active.
    static bool IsBlocked(const std::vector<Table::ItemPtr>& items, bool areAllSelected);
    static inline const QString BlockedActiveText =
        QStringLiteral("Only deactivated members can be deleted: deactivate them first.");
    static inline const QString BlockedAllText =
        QStringLiteral("Select-all cannot delete: tick the deactivated members to delete one by one.");

protected:
    void Start() override;
    // The step before sending: no earlier answer of the dialog may run it again.
    void DeleteItems();
    void RefetchTables();
    // The red dialog of every step; the fade shows when the action sits in a popup.
    void Ask(const QString& text, const QString& submit, bool hideCancel, PopupManager* popup);
    // What a deletion does once the service took it: unselect its table, show its toast and
    // close the popup it was made from.
    struct Finish {
        QPointer<::Table> unselect;
        QString toast;
        QPointer<PopupManager> popup;
    };
    using Write = std::function<Task(Selection selection, DataEditManager::OutcomeTextCallback callback)>;
    // Sends `write`; on success the three tables refetch and `finish` runs. A refusal shows its
    // message and keeps tables, selection and popup; after a failed request the runner's toast
    // has said enough.
    Task SendDeletion(Selection selection, Write write, QString logText, Finish finish);
    int _nbOfSelectedItems = 0;
};
