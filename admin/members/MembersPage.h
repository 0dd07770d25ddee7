#pragma once
// The organisation dashboard's members page: the users, groups and (owners only) trainers
// sections behind their tabs, each a server-paged table with its filters, search, sort,
// pager, selection and actions, and the member search box that opens a trainee's dashboard.
// The dashboard reaches it through app/: InitTables at its start, SelectOrgTable from the
// home's cards. The edit popups of later screens are reached through the callbacks below.
#include "admin/members/LoadOrgUserDashboardInput.h"
#include "admin/members/MembersSectionView.h"
#include "admin/members/OrgTableSelector.h"
#include "core/export/ExportData.h"
#include "core/tables/TableAdmins.h"
#include "core/tables/TableColumnFilter.h"
#include "core/tables/TableGroups.h"
#include "core/tables/TableUsers.h"
#include "engine/core/Behaviour.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/tabs/TabActionManager.h"

#include <QPointer>

class DeleteOrgGroupData;
class DeleteOrgTrainerData;
class DeleteOrgUserData;
class PopupAssignPrograms;

class PopupDropdownSelect;

#include <functional>
#include <vector>

struct MembersPageView {
    QPointer<QWidget> root;
    struct Tab {
        QPointer<QWidget> tab;
        QPointer<Label> text;
        QPointer<Button> button;
    };
    Tab usersTab, groupsTab, trainersTab;
    QPointer<QWidget> tabStrip;
    MembersSectionView users, groups, trainers;
    QPointer<InputField> memberSearch;
    QPointer<QWidget> suggestions, suggestionsContent, searchZoom, searchLoader;
    QPointer<QWidget> popups;            // the page's popup layer
    QPointer<QWidget> dashboardBlocker;  // covers the page while a dashboard opens
};

class MembersPage : public Behaviour {
    Q_OBJECT
public:
    // Built into `parent`; its popups and panels float over `over` (the scene's view).
    static MembersPage* Build(QWidget* parent, QWidget* over);
    explicit MembersPage(MembersPageView built) : view(std::move(built)) {}

    const MembersPageView view;
    QPointer<TableUsers> users;
    QPointer<TableGroups> groups;
    QPointer<TableAdmins> trainers;
    QPointer<OrgTableSelector> selector;
    QPointer<LoadOrgUserDashboardInput> search;
    QPointer<PopupConfirm> confirm;
    QPointer<TableColumnFilter> userColumns;    // the users section's column chooser
    std::vector<QPointer<ExportData>> exports;  // users, groups, trainers

    // The edit popups, set by the screens that build them.
    std::function<void(const OrgUser&)> ShowEditUser;
    std::function<void(const OrgAdmin&)> ShowEditTrainer;
    std::function<void(const OrgGroup&)> ShowEditGroup;
    // The add-trainer popup on its form (0) or its import page (1).
    std::function<void(int page)> ShowCreateTrainer;
    void OpenCreateTrainer(int page);
    // The program assignment's chooser (several members) and queue editor (one member).
    QPointer<PopupDropdownSelect> assignChooser;
    QPointer<PopupAssignPrograms> assignQueue;
    // The sections' move to a group and trainer assignment share one picker.
    QPointer<PopupDropdownSelect> moveChooser;
    // The deletions the edit popups' delete buttons call (DeleteFromPopup).
    QPointer<DeleteOrgUserData> userDeleter;
    QPointer<DeleteOrgTrainerData> trainerDeleter;
    QPointer<DeleteOrgGroupData> groupDeleter;
    // The groups section's create button, set by the screen that builds the group popup.
    std::function<void()> ShowCreateGroup;

    // The first fetch of users and groups, and of trainers for owners (trainers get no trainers
    // section). The page opens on the users section with everything cleared.
    void InitTables(bool isOwner);
    void SelectOrgTable(OrgDashboardOrgSectionPage section, const std::optional<TablePreset>& filters,
                        bool isClearOtherFilters, bool isClearSearch, bool isResetOtherTables);
    bool IsOwner() const { return _isOwner; }

private:
    friend struct MembersPageWiring;
    bool _isOwner = true;
};
