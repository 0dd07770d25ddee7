/*
 * Runs the list-based phase editor: a palette of session modes on the left, a column of session
 * groups on the right. One group is current; a click in the palette adds an option to it, and
 * submitting it stores its options and count, folds it and opens the next. sessionGroups and
 * sessionCounts hold what was submitted or loaded and keep the same length, while
 * sessionGroupWidgets may have one more entry, the group still being filled. GetSessionGroups
 * reads the stored lists, not the widgets. SetSessionsGroups or ClearSessionsGroups must come
 * first, since they supply the palette and the designer that the mode buttons need.
 */
#include "programs/sessionmodes/SessionGroupWidgetManager.h"

#include "programs/designer/ProgramCreationManager.h"
#include "ui/builder/Builder.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/popups/PopupConfirmView.h"
#include "ui/toasts/ShowToast.h"

#include "engine/core/EngineObject.h"

#include <QLayout>

namespace ProgramManager {

namespace {
using namespace Builder;

constexpr float kToastSeconds = 8;

std::vector<ActionButtonItem> PaletteItems(const std::vector<GetOrgProgramsResponseVXe>& modes)
{
    std::vector<ActionButtonItem> items;
    // bDeleted is text, and just "1" takes a mode out; an empty value keeps it in the palette.
    for (const GetOrgProgramsResponseVXe& mode : modes)
        if (mode.bDeleted != QLatin1String("1")) items.push_back(SessionGroupWidget::ItemOf(mode));
    return items;
}
}  // namespace

SessionGroupWidgetManager* SessionGroupWidgetManagerView::Create(QWidget* host, QWidget* popupLayer)
{
    SessionGroupWidgetManagerView v;
    Row{Column{Tabs({}, {}).Bind(v.SessionTypesTabs),
               PushButton(QStringLiteral("+ New session mode"), ButtonStyles::Secondary())
                   .Name("ClickCreateNewSessionTypeButton")
                   .Align(Qt::AlignLeft)
                   .Bind(v.ClickCreateNewSessionTypeButton),
               Scroll{Custom<ActionButtonList>([](QWidget* p) { return new ActionButtonList(p, false, QStringLiteral("Edit")); })
                          .Bind(v.AvailableSessionTypes),
                      Spacer()}
                   .Stretch(1)}
            .Spacing(Space::M)
            .FixedWidth(Sizes::SidebarWidth + Space::XXL * 2),
        Scroll{Column{}.Spacing(Space::M).Margins(Insets::None).Name("SessionGroupWidgetsWrapper").Bind(v.SessionGroupWidgetsWrapper),
               Spacer()}
            .Name("ScrollViewSessionGroups")
            .Stretch(1)
            .Bind(v.ScrollViewSessionGroups)}
        .Spacing(Space::L)
        .Margins(Insets::None)
        .Fill(host);
    // Made before the confirm popup, as Qt stacks a later child of the same parent above the
    // earlier ones.
    auto* fade = new QWidget(popupLayer);
    Card(SurfaceStyles::TileOverlay(), {}).Fill(fade);
    fade->setGeometry(popupLayer->rect());
    fade->setVisible(false);
    v.PopupFade = fade;
    v.PopupConfirm = PopupConfirmView::Create(popupLayer, QStringLiteral("SessionGroupsPopupConfirm"));
    // The constructor already puts a group into the wrapper, so the view has to be fully bound by
    // now.
    auto* manager = new SessionGroupWidgetManager(std::move(v));
    Engine::AttachComponent(host, manager);
    return manager;
}

SessionGroupWidgetManager::SessionGroupWidgetManager(SessionGroupWidgetManagerView built) : view(std::move(built))
{
    // The first group, the one every later group is made like.
    sessionGroupWidgets.push_back(AddWidget());
}

void SessionGroupWidgetManager::Awake()
{
    view.ClickCreateNewSessionTypeButton->onClick.RemoveAllListeners();
    view.ClickCreateNewSessionTypeButton->onClick.AddListener(this, [this] { ClickCreateNewSessionType(); });
    // The titles double as filter keys: ClickTab compares them in lower case with a mode's
    // VXeTemplate, so a renamed tab would no longer find its modes.
    view.SessionTypesTabs->SetTabs({{{}, QStringLiteral("All")},
                                    {{}, QStringLiteral("Core")},
                                    {{}, QStringLiteral("Sustain")},
                                    {{}, QStringLiteral("Overload")},
                                    {{}, QStringLiteral("Fixed")}},
                                   [this](const SimpleTabs::Item& item) { ClickTab(item); });
}

// Makes the widget and puts it at the end of the column. The caller adds it to sessionGroupWidgets
// and calls InitWidget, except for the first group, which waits for SetSessionsGroups.
SessionGroupWidget* SessionGroupWidgetManager::AddWidget()
{
    SessionGroupWidget* widget = SessionGroupWidgetView::Create(view.SessionGroupWidgetsWrapper);
    view.SessionGroupWidgetsWrapper->layout()->addWidget(widget->view.root);
    Engine::SetActive(widget->view.root, true);  // a child made after its parent showed starts hidden
    return widget;
}

// Returns -1 for a widget that is not in the list. The callers take that as nothing to do, and
// SetDeleteButtonEnabled ignores it as well.
int SessionGroupWidgetManager::IndexOf(const SessionGroupWidget* widget) const
{
    for (std::size_t i = 0; i < sessionGroupWidgets.size(); ++i)
        if (sessionGroupWidgets[i] == widget) return int(i);
    return -1;
}

void SessionGroupWidgetManager::InitWidget(SessionGroupWidget* widget, int start, int count, bool expanded)
{
    // The callbacks carry the widget, not its index: removing a group shifts those after it, so
    // the index is looked up at the time of the click.
    widget->Init([this](SessionGroupWidget* w) { OnDeleteSessionGroup(w); }, [this](SessionGroupWidget*) { SubmitSessionGroup(); },
                 [this](SessionGroupWidget* w) { OnExpandSessionGroup(w); },
                 [this](SessionGroupWidget* w) { OnDeleteSelectedSessionType(w); }, start, count, true, expanded);
}

void SessionGroupWidgetManager::FillPalette(const std::vector<GetOrgProgramsResponseVXe>& modes)
{
    // The first callback belongs to a row's Edit button, the second to choosing the row itself.
    view.AvailableSessionTypes->SetItems(
        PaletteItems(modes), [this](const ActionButtonItem& item, int idx) { ClickEditSessionType(item, idx); },
        [this](const ActionButtonItem& item, int idx) { SelectAvailableSessionType(item, idx); });
}

void SessionGroupWidgetManager::SetSessionsGroups(std::vector<std::vector<ActionButtonItem>> groups,
                                                  std::vector<int> counts,
                                                  const std::vector<GetOrgProgramsResponseVXe>& availableTypes,
                                                  ProgramCreationManager* designer)
{
    programCreationManager = designer;
    FillPalette(availableTypes);
    // Every group widget but the first goes; the others are made again as needed.
    for (std::size_t i = 1; i < sessionGroupWidgets.size(); ++i)
        if (sessionGroupWidgets[i]) Engine::DestroyImmediate(sessionGroupWidgets[i]->view.root.data());
    // Drops the pointers to the widgets just destroyed. Entry 0 exists since the constructor, so
    // the list is not empty at this point.
    sessionGroupWidgets.resize(1);
    // Gives each group a count: missing ones become 1 and surplus ones are cut off. It has to run
    // before groups is moved from.
    counts.resize(groups.size(), 1);
    sessionGroups = std::move(groups);
    sessionCounts = std::move(counts);
    int start = 0;
    for (std::size_t i = 0; i < sessionGroups.size(); ++i) {
        if (i >= sessionGroupWidgets.size()) sessionGroupWidgets.push_back(AddWidget());
        SessionGroupWidget* widget = sessionGroupWidgets[i];
        // The first widget is reused and may still hold the options of the program shown before.
        widget->ClearItems();
        // Just the last group starts open. With counts of 2, 1 and 3 the starts are 0, 2 and 3,
        // and the titles read "Session 1 - 2", "Session 3" and "Session 4 - 6".
        InitWidget(widget, start, sessionCounts[i], i + 1 == sessionGroups.size());
        for (const ActionButtonItem& item : sessionGroups[i]) widget->AddItem(item);
        SetDeleteButtonEnabled(int(i));
        start += sessionCounts[i];
    }
    // The last group is the open one and so takes the palette's clicks. With no groups at all this
    // is 0, the widget that is always there.
    currentSessionGroupWidget = std::max(0, int(sessionGroups.size()) - 1);
    // Each group was judged while the later ones were still missing: a first group of
    // several would stay undeletable.
    for (std::size_t i = 0; i < sessionGroupWidgets.size(); ++i) SetDeleteButtonEnabled(int(i));
}

void SessionGroupWidgetManager::ClearSessionsGroups(const std::vector<GetOrgProgramsResponseVXe>& availableTypes,
                                                    ProgramCreationManager* designer)
{
    // The braces hold one group without options, not an empty list, so the loop runs once and
    // clears the first widget. GetSessionGroups leaves such a group out.
    SetSessionsGroups({{}}, {1}, availableTypes, designer);
}

void SessionGroupWidgetManager::ClickTab(const SimpleTabs::Item& item)
{
    const QString tab = item.Title.toLower();
    // Without a designer there is no catalogue to look types up in, so all modes are shown.
    if (tab == QLatin1String("all") || !programCreationManager) {
        view.AvailableSessionTypes->FilterItemsByPredicate([](const ActionButtonItem&) { return true; });
        return;
    }
    // The palette's items carry no type, so the matching Instances are collected from the
    // catalogue first. The predicate holds its own copy of them and does not depend on this call's
    // locals.
    QStringList ofType;
    for (const auto& mode : programCreationManager->catalogue.Data.VXe)
        if (mode->VXeTemplate.toLower() == tab) ofType << mode->Instance;
    view.AvailableSessionTypes->FilterItemsByPredicate(
        [ofType](const ActionButtonItem& option) { return ofType.contains(option.Instance); });
}

void SessionGroupWidgetManager::SelectAvailableSessionType(const ActionButtonItem& sessionType, int /*idx*/)
{
    if (currentSessionGroupWidget < int(sessionGroupWidgets.size()))
        if (SessionGroupWidget* current = sessionGroupWidgets[std::size_t(currentSessionGroupWidget)]) {
            // A full group refuses the option, and nothing else changes. An added one can make an
            // empty last group deletable, hence the call below.
            current->AddItem(sessionType);
            SetDeleteButtonEnabled(currentSessionGroupWidget);
        }
}

void SessionGroupWidgetManager::ClickEditSessionType(const ActionButtonItem& sessionType, int /*idx*/)
{
    if (!programCreationManager) return;
    view.PopupFade->setVisible(true);
    programCreationManager->ClickEditExercise(sessionType.Instance, 0);
}

void SessionGroupWidgetManager::ClickCreateNewSessionType()
{
    if (!programCreationManager) return;
    view.PopupFade->setVisible(true);
    programCreationManager->ClickCreateNewSessionType();
}

// Counterpart of the two methods above, which show the fade before they ask the designer for the
// popup. It is hidden here even when no designer is set.
void SessionGroupWidgetManager::CloseSessionType()
{
    view.PopupFade->setVisible(false);
    if (programCreationManager) programCreationManager->CloseSessionType();
}

void SessionGroupWidgetManager::SubmitSessionGroup()
{
    const std::size_t at = std::size_t(currentSessionGroupWidget);
    SessionGroupWidget* current = at < sessionGroupWidgets.size() ? sessionGroupWidgets[at].data() : nullptr;
    if (!current) return;
    if (current->Items().empty()) {
        Toasts::Show(NotificationType::ERROR, QStringLiteral("Please enter at least one session type"), kToastSeconds);
        return;
    }
    // A group submitted before is overwritten in place; the one still being filled is appended.
    // Both lists change together, which keeps them the same length.
    if (at < sessionCounts.size()) {
        sessionCounts[at] = current->GetSessionsCount();
        sessionGroups[at] = current->Items();
    } else {
        sessionCounts.push_back(current->GetSessionsCount());
        sessionGroups.push_back(current->Items());
    }
    // Folds the submitted group, after which the index moves on. Submitting an earlier group
    // therefore opens the one right after it, not the last.
    current->PlayCollapseAnim(true);
    ++currentSessionGroupWidget;
    const std::size_t next = std::size_t(currentSessionGroupWidget);
    if (next >= sessionGroupWidgets.size()) {
        SessionGroupWidget* made = AddWidget();
        sessionGroupWidgets.push_back(made);
        // The start of 1 is provisional: ReassignSessionCountTitles below works it out from the
        // groups before. With stored counts of 2, 3 and 1 the new group starts at 6 and reads
        // "Session 7".
        InitWidget(made, 1, 1, true);
        made->ClearItems();
    }
    SessionGroupWidget* opened = sessionGroupWidgets[next];
    // Sets the folded state first, so that the opening plays from there even for a new group,
    // which InitWidget has just shown open.
    opened->SetExpanded(false);
    opened->PlayCollapseAnim(false);
    // A group after the last submitted one starts at one session; an existing group keeps
    // the count it had.
    if (next >= sessionCounts.size()) opened->SetSessionsCount(opened->SessionsStart(), 1);
    ReassignSessionCountTitles();
    ScrollBottomSessionGroup();
}

void SessionGroupWidgetManager::ReassignSessionCountTitles()
{
    // Sessions before the group at hand. Each start depends on the counts of the earlier groups,
    // so one changed count or removed group moves the ranges of those after it.
    int sum = 0;
    for (std::size_t i = 0; i < sessionGroupWidgets.size(); ++i) {
        SetDeleteButtonEnabled(int(i));
        // A stored group takes its stored count, which also replaces a number typed into its field
        // but not submitted. The group still being filled has none and uses its field.
        const int count = i < sessionCounts.size() ? sessionCounts[i] : sessionGroupWidgets[i]->GetSessionsCount();
        sessionGroupWidgets[i]->SetSessionsCount(sum, count);
        sum += count;
    }
}

void SessionGroupWidgetManager::SetDeleteButtonEnabled(int idx)
{
    if (idx < 0 || idx >= int(sessionGroupWidgets.size())) return;
    SessionGroupWidget* widget = sessionGroupWidgets[std::size_t(idx)];
    // The empty group at the end is the place for the next options and cannot be removed. Others
    // can as long as there are at least two: with one filled and one empty group, the filled one
    // is deletable.
    const bool last = idx + 1 == int(sessionGroupWidgets.size());
    if (last && widget->Items().empty()) widget->SetDeleteButtonEnabled(false);
    else widget->SetDeleteButtonEnabled(sessionGroupWidgets.size() > 1);
}

void SessionGroupWidgetManager::OnDeleteSessionGroup(SessionGroupWidget* widget)
{
    // One group has to stay, as the rest of the class counts on entry 0.
    if (sessionGroupWidgets.size() <= 1) return;
    view.PopupConfirm->ShowPopup(QStringLiteral("Are you sure you want to remove this session group?"),
                                 WarningColor::Yellow, QStringLiteral("Remove"), false, true);
    // The popup is shared by all removals. A listener left from an earlier, cancelled question
    // would otherwise run along with this one.
    view.PopupConfirm->OnContinue.RemoveAllListeners();
    // The group may be gone by the time the user answers; the pointer is then null, IndexOf finds
    // nothing and the answer has no effect.
    const QPointer<SessionGroupWidget> target(widget);
    view.PopupConfirm->OnContinue.AddListener(this, [this, target] {
        const int at = IndexOf(target);
        if (at < 0) return;
        // Noted before the lists shrink, since the index means another group afterwards.
        const bool wasCurrent = at == currentSessionGroupWidget;
        Engine::DestroyImmediate(target->view.root.data());
        sessionGroupWidgets.erase(sessionGroupWidgets.begin() + at);
        // A group that was not yet submitted has no stored entry, so the stored lists are checked
        // on their own.
        if (at < int(sessionGroups.size())) sessionGroups.erase(sessionGroups.begin() + at);
        if (at < int(sessionCounts.size())) sessionCounts.erase(sessionCounts.begin() + at);
        // Keeps the index on the same group when an earlier one goes: removing 1 while 3 is
        // current gives 2. When the current group itself goes, the one before it takes over, or
        // the new first one if it was at 0.
        if (currentSessionGroupWidget >= at && currentSessionGroupWidget > 0) --currentSessionGroupWidget;
        if (wasCurrent) {
            SessionGroupWidget* opened = sessionGroupWidgets[std::size_t(currentSessionGroupWidget)];
            opened->PlayCollapseAnim(false);
            ScrollBottomSessionGroup();
        }
        SetDeleteButtonEnabled(currentSessionGroupWidget);
        ReassignSessionCountTitles();
    });
}

void SessionGroupWidgetManager::OnExpandSessionGroup(SessionGroupWidget* widget)
{
    const int at = IndexOf(widget);
    // The open group's own button does nothing, so there is no way to have no group current.
    if (at < 0 || at == currentSessionGroupWidget) return;
    // Folding does not submit: changes made in the group left behind stay in its widget, but reach
    // the stored lists only through SubmitSessionGroup.
    if (currentSessionGroupWidget < int(sessionGroupWidgets.size()))
        sessionGroupWidgets[std::size_t(currentSessionGroupWidget)]->PlayCollapseAnim(true);
    currentSessionGroupWidget = at;
    widget->PlayCollapseAnim(false);
    ScrollBottomSessionGroup();
}

void SessionGroupWidgetManager::OnDeleteSelectedSessionType(SessionGroupWidget* widget)
{
    // Taking the last option out of the group at the end makes it the empty one that cannot be
    // removed.
    SetDeleteButtonEnabled(IndexOf(widget));
}

void SessionGroupWidgetManager::ScrollBottomSessionGroup() { view.ScrollViewSessionGroups->SetNormalizedPosition(QPointF(0, 0)); }

std::vector<OrgProgramsVXPPhGroups> SessionGroupWidgetManager::GetSessionGroups() const
{
    std::vector<OrgProgramsVXPPhGroups> groups;
    for (std::size_t i = 0; i < sessionGroups.size(); ++i) {
        const std::vector<ActionButtonItem>& options = sessionGroups[i];
        // Groups without options are left out, so the result can be shorter than the stored list.
        if (options.empty()) continue;
        OrgProgramsVXPPhGroups group;
        group.NumSessions = i < sessionCounts.size() ? sessionCounts[i] : 1;
        // Unused options stay null strings: two modes and a count of 3 give NumSessions 3, Option1
        // and Option2 filled and Option3 null. Options beyond the third are not passed on.
        group.Option1 = options[0].Instance;
        group.Option2 = options.size() > 1 ? options[1].Instance : QString();
        group.Option3 = options.size() > 2 ? options[2].Instance : QString();
        groups.push_back(group);
    }
    return groups;
}

void SessionGroupWidgetManager::OnSaveVXe(const std::vector<GetOrgProgramsResponseVXe>& VXes)
{
    // The catalogue is replaced first, so a tab clicked afterwards filters by the new types.
    if (programCreationManager) programCreationManager->catalogue.ReplaceSessionModes(VXes);
    FillPalette(VXes);
    // The widgets take the fresh texts, while the stored sessionGroups keep the old ones until the
    // next submit. GetSessionGroups is unaffected, as it reads just the Instance of an option.
    for (const QPointer<SessionGroupWidget>& widget : sessionGroupWidgets)
        if (widget) widget->RefreshItems(VXes);
}

}  // namespace ProgramManager
