#pragma once
// One group of the list-based phase editor: one to three session modes (options) and the
// number of consecutive sessions it covers, titled by its session range ("Session 3",
// "Session 4 - 6"). Its body collapses once submitted and opens again to be changed.
// Made by SessionGroupWidgetView::Create.
#include "programs/widgets/ActionButtonList.h"
#include "records/ProgramCatalogue.h"

#include "engine/core/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"

#include <QPointer>

#include <functional>
#include <vector>

class PlayUIAnimation;

namespace ProgramManager {

class SessionGroupWidget;

struct SessionGroupWidgetView {
    QPointer<QWidget> root, Body, CountHolder;
    QPointer<Button> DeleteButton, SubmitButton, ButtonCollapseGroup, ButtonRemoveGroup;
    QPointer<ActionButtonList> ButtonList;
    QPointer<Label> HeaderTitle, SessionsTitle;
    QPointer<InputField> SessionsCountInput;
    QPointer<PlayUIAnimation> anim;

    static SessionGroupWidget* Create(QWidget* parent);
};

class SessionGroupWidget : public Behaviour {
public:
    using Notify = std::function<void(SessionGroupWidget*)>;
    static constexpr int MaxOptions = 3;

    explicit SessionGroupWidget(SessionGroupWidgetView built);
    const SessionGroupWidgetView view;

    // An option made from a mode: its Instance, title and "4 Targets | 8 Seconds".
    static ActionButtonItem ItemOf(const GetOrgProgramsResponseVXe& mode);

    // Notifications left empty keep the buttons' listeners as they are.
    void Init(Notify onDeleteSessionGroup, Notify onSubmitSessionGroup, Notify onExpandSessionGroup,
              Notify onDeleteSessionType, int sessionsStart, int sessionsCount, bool expandable, bool expanded);
    // False (nothing added) once the group holds three options.
    bool AddItem(const ActionButtonItem& item);
    void RemoveActionButton(const ActionButtonItem& item, int idx);
    void ClearItems();
    // Options whose mode is among the modes take that mode's fresh title and figures.
    void RefreshItems(const std::vector<GetOrgProgramsResponseVXe>& modes);
    void RenderItems();

    void SetSessionsCount(int start, int count);
    int GetSessionsCount() const;  // the field as a whole number, 1 when it is not one
    void OnEditSessionsCount(const QString& value);
    int SessionsStart() const { return sessionsStart; }

    void SetExpanded(bool expanded);
    void PlayCollapseAnim(bool collapsed);
    bool IsCollapsed() const;

    void SetButtonsEnabled(bool enabled);
    void SetDeleteButtonEnabled(bool enabled);
    void SetSubmitButtonEnabled(bool enabled);

    const std::vector<ActionButtonItem>& Items() const { return _items; }

protected:
    void Awake() override;

private:
    QString CollapseClip() const;

    int sessionsStart = 0;
    int sessionsCount = 1;
    std::vector<ActionButtonItem> _items;
    Notify onDeleteSessionType;
};

}  // namespace ProgramManager
