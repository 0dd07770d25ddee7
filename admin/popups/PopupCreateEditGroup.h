#pragma once
// Creates a group of the organisation, or renames and describes one; an edited group also
// shows its delete button. The name needs two characters once trimmed and is sent as typed.
// A refused or failed write keeps the popup open and filled.
#include "admin/popups/MemberTables.h"
#include "admin/popups/PopupCreateEditGroupView.h"
#include "engine/core/Task.h"
#include "records/OrgRecords.h"
#include "ui/popups/PopupManager.h"

#include <functional>
#include <optional>

class PopupCreateEditGroup : public PopupManager {
public:
    static inline const QString CreateText = QStringLiteral("CREATE GROUP");
    static inline const QString EditText = QStringLiteral("EDIT GROUP");
    static inline const QString UpdateText = QStringLiteral("UPDATE");
    static inline const QString InvalidNameText = QStringLiteral("Please enter a valid group name (min. 2 characters)");
    static inline const QString UpdatedText = QStringLiteral("Group information has been updated successfully");
    static inline const QString CreatedText = QStringLiteral("Group has been created successfully");

    explicit PopupCreateEditGroup(PopupCreateEditGroupView built);
    const PopupCreateEditGroupView view;
    MemberTablesRefetch RefetchTables;
    // The deletion of the group being edited; until one is set, the delete button stays hidden.
    std::function<void(const OrgGroup&)> DeleteGroup;

    void ShowPopup() override;             // create mode
    void ShowPopup(const OrgGroup& data);  // edit mode
    void ResetFields() override;
    const std::optional<OrgGroup>& EditingGroup() const { return _editingGroup; }
    static bool IsValidName(const QString& name);

protected:
    void Submit() override;

private:
    Task Save(std::optional<OrgGroup> group, QString name, QString description);
    void Open(const QString& name, const QString& description);
    std::optional<OrgGroup> _editingGroup;
};
