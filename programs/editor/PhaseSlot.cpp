/*
 * Runs one phase's panel: a header with name and session count, and a body of group panels that
 * ends in a drop slot for the next group. The records live in the model; the panel keeps the group
 * keys in display order and refills its pooled rows from them. Changes to that list pass through
 * RefreshSessionNumbers, which fills the rows when the phase is expanded and otherwise marks them
 * stale for ExpandPanel to build. Init must come first, and it runs again whenever the row is
 * given another phase.
 */
#include "programs/editor/PhaseSlot.h"

#include "programs/editor/PhaseManager.h"
#include "ui/builder/Builder.h"
#include "ui/cursor/PointerCursor.h"

#include "engine/core/EngineObject.h"

namespace ProgramManager {


Builder::Item PhaseSlotItem(PhaseRow& row)
{
    using namespace Builder;
    PhaseSlotView& v = row.view;
    return Stack{
        Picture().Color(Palette::PhasePanelFill()).Radius(Radius::L),
        Picture()
            .Radius(Radius::L)
            .Name("Outline")
            .With([](Image* outline) {
                outline->SetColor(Palette::Transparent());
                outline->SetBorder(Palette::PhaseOutline(), Radius::S - 1);
                // The outline covers the whole panel but is only decoration, so it takes no part
                // in pointer hits.
                outline->SetRaycastTarget(false);
                outline->setAttribute(Qt::WA_TransparentForMouseEvents);
            })
            .Bind(v._outline),
        Column{Row{Text({}, TextStyles::SectionTitle()).Name("PhaseName").Bind(v._phaseName),
                   Text({}, TextStyles::BodyMuted()).Name("PhaseDetail").Bind(v._phaseDetail),
                   Spacer(),
                   PushButton(QStringLiteral("Rename"), ButtonStyles::Ghost()).Name("EditPhaseButton").Bind(v._editButton),
                   PushButton(QStringLiteral("Remove"), ButtonStyles::Ghost())
                       .Name("RemovePhaseButton")
                       .Bind(v._removeButton),
                   CollapseArrow(v._collapseButton, v._collapseArrow, QStringLiteral("CollapsePhaseButton"))}
                   .Spacing(Space::S),
               Column{List<SessionGroupRow>(v.groups, [](SessionGroupRow& group) { return SessionGroupItem(group); })
                          .Spacing(Space::S)
                          .Name("SessionGroups")
                          .Bind(v._sessionGroupsContainer),
                      Row{Text({}, TextStyles::Label()).Name("AddSessionGroupNumber").Bind(v._addSessionGroupSessionNumber),
                          Column{SlotItem(row.addSlot, QStringLiteral("AddSessionGroupSlot"),
                                          [&v, &row](QWidget* w) {
                                              v._sessionGroupSlot =
                                                  Engine::AddComponent<AddSessionGroupSlot>(w, row.addSlot._hoverImage);
                                          })}
                              .Margins(Insets::None)
                              .Stretch(1)}
                          .Spacing(Space::S)
                          .Name("AddSessionGroup")
                          .Bind(v._addSessionGroup)}
                   .Spacing(Space::S)
                   .Margins(Insets::None)
                   .Name("PanelBody")
                   .Bind(v._panelBody)}
            .Spacing(Space::S)
            .Margins(Insets::Tile)}
        .Name("PhaseSlot")
        .With([&row](QWidget* w) { row.panel = Engine::AddComponent<PhaseSlot>(w, row.view, row.addSlot); });
}

// Called again on a panel already in use, so it replaces the keys, callbacks and listeners of the
// phase shown before. A key with no record gives an empty title and no groups.
void PhaseSlot::Init(Designer* programManager, ModelRef model, int phaseCounterId, bool isPreview,
                     std::function<void(Label*)> onEditClick, std::function<void(int)> onRemoved,
                     std::shared_ptr<PanelStates> states)
{
    _programManager = programManager;
    _model = std::move(model);
    _phaseCounterId = phaseCounterId;
    _isPreview = isPreview;
    _onRemoved = std::move(onRemoved);
    _states = std::move(states);
    const VXPPh* phase = FindPhase(_model, phaseCounterId);
    view._phaseName->SetRichText(false);  // the user's own text
    view._phaseName->SetText(phase ? phase->Title : QString());
    _sessionGroups.clear();
    // The pooled rows may still show the previous phase's groups, so Group answers nothing until
    // they are refilled.
    _groupsStale = true;
    // Must come after _phaseCounterId and _states are set, since it writes this key's state back,
    // and before RefreshSessionNumbers, which reads the collapsed flag. Without shared states the
    // panel starts collapsed.
    SetCollapsed(!(_states && _states->expandedPhases.count(phaseCounterId)));
    view._collapseButton->onClick.RemoveAllListeners();
    view._collapseButton->onClick.AddListener(this, [this] { ToggleCollapse(); });
    if (phase)
        for (const auto& [key, group] : phase->SessionGroupDict) _sessionGroups.push_back(key);
    view._editButton->onClick.RemoveAllListeners();
    view._editButton->onClick.AddListener(this, [this, onEditClick = std::move(onEditClick)] {
        // The label goes along so that a rename can update the title in place.
        if (onEditClick) onEditClick(view._phaseName);
    });
    view._removeButton->onClick.RemoveAllListeners();
    view._removeButton->onClick.AddListener(this, [this] { RemovePhase(); });
    view._editButton->setVisible(!isPreview);
    view._removeButton->setVisible(!isPreview);
    Engine::SetActive(view._addSessionGroup, !isPreview);
    view._sessionGroupSlot->Init([this](const VXePtr& vxe) { AddSessionGroup(vxe); });
    // This slot never holds a mode: a drop becomes a new group, so it keeps the empty look and has
    // no remove button.
    _addSlot._emptyText->SetText(QStringLiteral("Drop a session mode to add a session"));
    _addSlot._removeButton->setVisible(false);
    if (_programManager) _addSlot.ShowLook(false, _programManager->EmptySessionSlotColor);
    if (PointerCursor* cursor = PointerCursor::Instance())
        cursor->AssignHoverEvent({view._collapseButton.data(), view._editButton.data(), view._removeButton.data()});
    RefreshSessionNumbers();
}

// Places a key in the display order; the record must already be in the model for the header count
// to include it. A negative or too large position appends: with three groups, -1 and 7 both give
// 3, while 1 puts the key before the second group.
void PhaseSlot::AddSessionGroup(int sessionGroupCounterId, int sessionIndex)
{
    const int at = sessionIndex < 0 ? int(_sessionGroups.size()) : std::min(sessionIndex, int(_sessionGroups.size()));
    _sessionGroups.insert(_sessionGroups.begin() + at, sessionGroupCounterId);
    RefreshSessionNumbers();
}

// Handles a drop on the end slot: makes a record with the mode as its first option, then shows it.
// If the phase can no longer be found, the drop adds nothing.
void PhaseSlot::AddSessionGroup(const VXePtr& vxe)
{
    VXPPh* phase = FindPhase(_model, _phaseCounterId);
    if (!phase) return;
    VXPPhSG group;
    group.Options[0] = vxe;
    // The questionnaire applied to all groups is taken over now, even before the group's
    // panel (whose slot does the same) is built.
    if (!_isPreview && _programManager && _programManager->QuestionnaireOnAll)
        group.sEADId = _programManager->QuestionnaireOnAll->Instance;
    // Incremented before use, so the key is higher than those handed out earlier by any editor.
    // Appending it below therefore keeps the list in the map's ascending order.
    const int key = ++PhaseManager::SessionGroupCounter;
    phase->SessionGroupDict.emplace(key, std::move(group));
    AddSessionGroup(key, int(_sessionGroups.size()));
}

// Takes a position, not a group key, and ignores one out of range. Only the display list changes
// here; the header counts the model's records, so the group's record must be gone already for the
// count to drop.
void PhaseSlot::OnSessionDelete(int index)
{
    if (index < 0 || index >= int(_sessionGroups.size())) return;
    _sessionGroups.erase(_sessionGroups.begin() + index);
    RefreshSessionNumbers();
}

void PhaseSlot::RefreshSessionNumbers()
{
    // A collapsed phase builds its group panels when it is first expanded: a program of many
    // phases opens at the cost of the one shown.
    if (_isCollapsed) {
        _groupsStale = true;
        // The header stays visible while collapsed, so its count is brought up to date even though
        // no rows are built.
        Render();
        return;
    }
    _groupsStale = false;
    // Rows are reused in order: each takes the group now at its position, numbered from 1.
    const auto onDelete = [this](int index) { OnSessionDelete(index); };
    // With keys 10, 11, 12 and the second deleted, row 1 is initialised again with key 12 and
    // index 1, so its later delete reports the right position.
    view.groups.FillCount(int(_sessionGroups.size()), [&](SessionGroupRow& row, int i) {
        row.panel->Init(_programManager, _model, _phaseCounterId, _sessionGroups[std::size_t(i)], i, onDelete,
                        _isPreview, _states);
    });
    Render();
}

void PhaseSlot::RemovePhase()
{
    // The erase happens only in the current shared model, so a panel of a replaced editor cannot
    // remove a phase with the same key from the newer program.
    if (const std::shared_ptr<Data> model = _model.lock(); model && model == PhaseManager::Data)
        model->PhaseDict.erase(_phaseCounterId);
    // Done before the callback, which refills the rows and can give this very panel another
    // phase's key.
    if (_states) _states->expandedPhases.erase(_phaseCounterId);
    if (_onRemoved) _onRemoved(_phaseCounterId);
}

// The count comes from the model and the next number from the key list: two groups give "[2
// Sessions]" and "Session 3:". A phase that cannot be found counts as 0.
void PhaseSlot::Render()
{
    const VXPPh* phase = FindPhase(_model, _phaseCounterId);
    const int n = phase ? int(phase->SessionGroupDict.size()) : 0;
    view._phaseDetail->SetText(n == 1 ? QStringLiteral("[1 Session]") : QStringLiteral("[%1 Sessions]").arg(n));
    view._addSessionGroupSessionNumber->SetText("Session " + QString::number(_sessionGroups.size() + 1) + ":");
    Engine::SetActive(view._sessionGroupsContainer, !_sessionGroups.empty());
}

SessionGroup* PhaseSlot::Group(int index) const
{
    if (_groupsStale) return nullptr;
    SessionGroupRow* row = view.groups.At(index);
    return row ? row->panel.data() : nullptr;
}

// Renders the group panels that exist; in a phase not yet expanded Group gives null and nothing
// happens.
void PhaseSlot::RenderGroups()
{
    for (int i = 0; i < int(_sessionGroups.size()); ++i)
        if (SessionGroup* group = Group(i)) group->Render();
}

// Records the state under the phase key, so whichever row shows this phase after a refill takes it
// up. It builds no rows itself; the callers see to that.
void PhaseSlot::SetCollapsed(bool collapsed)
{
    _isCollapsed = collapsed;
    if (_states) {
        if (collapsed) _states->expandedPhases.erase(_phaseCounterId);
        else _states->expandedPhases.insert(_phaseCounterId);
    }
    view._collapseArrow->SetColor(Palette::Text());
    view._collapseArrow->SetRotation(collapsed ? CollapsedArrowDegrees : ExpandedArrowDegrees);
    Engine::SetActive(view._panelBody, !collapsed);
    Engine::SetActive(view._outline, !collapsed);
}

void PhaseSlot::ToggleCollapse()
{
    if (_isCollapsed) ExpandPanel();
    else CollapsePanel();
}

void PhaseSlot::CollapsePanel()
{
    SetCollapsed(true);
    // Collapsing a phase collapses its groups too; expanding leaves them as they were.
    for (int i = 0; i < int(_sessionGroups.size()); ++i)
        if (SessionGroup* group = Group(i)) group->CollapsePanel();
}

void PhaseSlot::ExpandPanel()
{
    SetCollapsed(false);
    // The collapsed flag is already false here, otherwise RefreshSessionNumbers would return early
    // again. Rows are built on the first expansion or after a change made while collapsed;
    // otherwise the existing ones reappear as they are.
    if (_groupsStale) RefreshSessionNumbers();
}

}  // namespace ProgramManager
