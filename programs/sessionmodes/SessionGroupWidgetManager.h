#pragma once
// The list-based editor of one phase's session groups: groups are filled one after the other
// from a palette of session modes filtered by type tabs, each submitted with its number of
// sessions, and the editor hands back its groups as the phase service's group records. A
// component a screen may place; no screen of the program places it yet. Made by
// SessionGroupWidgetManagerView::Create.
#include "programs/sessionmodes/SessionGroupWidget.h"
#include "records/ProgramRequests.h"
#include "ui/tabs/SimpleTabs.h"

#include "engine/core/Behaviour.h"
#include "engine/widgets/ScrollView.h"

#include <QPointer>

#include <vector>

class PopupConfirm;
class ProgramCreationManager;

namespace ProgramManager {

class EditSessionType;
class SessionGroupWidgetManager;

struct SessionGroupWidgetManagerView {
    QPointer<SimpleTabs> SessionTypesTabs;
    QPointer<QWidget> SessionGroupWidgetsWrapper;  // the group widgets, in order
    QPointer<ActionButtonList> AvailableSessionTypes;
    QPointer<ScrollView> ScrollViewSessionGroups;
    QPointer<::PopupConfirm> PopupConfirm;
    QPointer<QWidget> PopupFade;
    QPointer<::ProgramManager::EditSessionType> EditSessionType;
    QPointer<Button> ClickCreateNewSessionTypeButton;

    static SessionGroupWidgetManager* Create(QWidget* host, QWidget* popupLayer);
};

class SessionGroupWidgetManager : public Behaviour {
public:
    explicit SessionGroupWidgetManager(SessionGroupWidgetManagerView built);
    const SessionGroupWidgetManagerView view;

    void SetSessionsGroups(std::vector<std::vector<ActionButtonItem>> groups, std::vector<int> sessionCounts,
                           const std::vector<GetOrgProgramsResponseVXe>& availableTypes, ProgramCreationManager* designer);
    void ClearSessionsGroups(const std::vector<GetOrgProgramsResponseVXe>& availableTypes, ProgramCreationManager* designer);
    void ClickTab(const SimpleTabs::Item& item);
    void SelectAvailableSessionType(const ActionButtonItem& sessionType, int idx);
    void ClickEditSessionType(const ActionButtonItem& sessionType, int idx);
    void ClickCreateNewSessionType();
    void CloseSessionType();
    void SubmitSessionGroup();
    void OnDeleteSessionGroup(SessionGroupWidget* widget);
    void OnDeleteSelectedSessionType(SessionGroupWidget* widget);
    void OnExpandSessionGroup(SessionGroupWidget* widget);
    void SetDeleteButtonEnabled(int idx);
    void ReassignSessionCountTitles();
    void ScrollBottomSessionGroup();
    // One record per group with at least one option, in order.
    std::vector<OrgProgramsVXPPhGroups> GetSessionGroups() const;
    void OnSaveVXe(const std::vector<GetOrgProgramsResponseVXe>& VXes);

    const std::vector<QPointer<SessionGroupWidget>>& Widgets() const { return sessionGroupWidgets; }
    int Current() const { return currentSessionGroupWidget; }
    const std::vector<int>& SessionCounts() const { return sessionCounts; }

protected:
    void Awake() override;

private:
    SessionGroupWidget* AddWidget();
    void InitWidget(SessionGroupWidget* widget, int start, int count, bool expanded);
    void FillPalette(const std::vector<GetOrgProgramsResponseVXe>& modes);
    int IndexOf(const SessionGroupWidget* widget) const;

    std::vector<QPointer<SessionGroupWidget>> sessionGroupWidgets;
    std::vector<std::vector<ActionButtonItem>> sessionGroups;
    std::vector<int> sessionCounts;
    int currentSessionGroupWidget = 0;
    QPointer<ProgramCreationManager> programCreationManager;
};

}  // namespace ProgramManager
