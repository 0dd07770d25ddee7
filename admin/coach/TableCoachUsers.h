#pragma once
// The coach's referred users: the whole network loaded once ("Coach/GetUsers"), then paged,
// searched on every keystroke and filtered by a shared milestone on the device. Beside the
// rows a milestone panel lists either the network's recent milestones (a shared one of
// several users filters the rows) or, with a row selected, that user's own milestones.
#include "admin/coach/TablePopulateItemCoachUsers.h"
#include "core/tables/Table.h"
#include "records/CoachRecords.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

class Button;
class CoachMilestoneItem;
class Label;

class TableCoachUsers : public Table {
    Q_OBJECT
public:
    // Set when the screen is put together.
    QPointer<QWidget> _milestonesContainer;
    ListContainer::RowFactory MilestoneTemplate;  // one entry, carrying a CoachMilestoneItem
    QPointer<Label> _milestoneTitle;
    QPointer<Button> _milestoneBackButton;
    QPointer<Button> _clearMilestoneFilterButton;
    QPointer<Label> _statusFilter;
    QPointer<QWidget> _noUsers;
    QPointer<Label> _noMilestones;

    // State.
    std::vector<CoachUser> _users;
    std::vector<CoachMilestone> _milestones;
    std::vector<QPointer<TablePopulateItemCoachUsers>> _tableCoachItems;
    std::shared_ptr<TableItemCoachUser> _previousSelectedUser;
    bool _hasFetchedOnce = false;
    std::optional<CoachMilestone> _selectedMilestoneData;

    TableCoachUsers();
    // Loads the network and starts the table.
    void Init() override;
    using Table::FetchItems;
    void FetchItems(int page, int oldPage, bool isForceFetch) override;

    void HandleOnItemSelectedChange();
    void HighlightUserRows(int userIndex);
    void RenderMilestones();
    void UpdateMilestoneFilter();
    void ClearMilestoneFilter();
    std::shared_ptr<TableItemCoachUser> GetSelectedUser(int& index) const;
    CoachMilestoneItem* GetSelectedCoachMilestoneItem(int& index) const;

    // A row's check changed: one row at a time is selected.
    void OnRowToggled(TablePopulateItemCoachUsers* row, bool on);
    // The panel's entries now shown, in order.
    std::vector<CoachMilestoneItem*> ShownMilestoneItems() const;

private:
    void ApplyNetwork(int loadId, CoachData data);
    void EndLoad(int loadId);
    void OnMilestoneToggled(CoachMilestoneItem* entry);
    std::unique_ptr<ListContainer> _entries;
    int _loadCount = 0;
    bool _bound = false;
    friend struct CoachNetworkLoad;
};
