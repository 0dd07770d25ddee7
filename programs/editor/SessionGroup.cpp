/*
 * Builds the row of one session group and keeps its header, option slots and collapse state in
 * step with the model. SessionGroupItem lays out the widgets and attaches the components; Init
 * then ties them to a group through its keys, and can be called again to show another group in the
 * same row. Changes to index, collapse state or options lead to Render, which refills the option
 * slots from the model and derives the header from what it finds. Expanded groups are remembered
 * by key in the shared PanelStates, so the state belongs to the group and not to the row.
 */
#include "programs/editor/SessionGroup.h"

#include "ui/builder/Builder.h"
#include "ui/cursor/PointerCursor.h"

#include "engine/core/EngineObject.h"

namespace ProgramManager {


// The callbacks and bindings keep references into row, so it must stay alive and at the same
// address until the builder has run them.
Builder::Item SessionGroupItem(SessionGroupRow& row)
{
    using namespace Builder;
    SessionGroupView& v = row.view;
    std::vector<Item> body;
    for (std::size_t i = 0; i < row.options.size(); ++i)
        body.push_back(SlotItem(row.options[i], QStringLiteral("OptionSlot%1").arg(i), [&v, &row, i](QWidget* w) {
            v._optionSlots[i] = Engine::AddComponent<OptionSlot>(w, row.options[i]);
        }));
    body.push_back(SlotItem(row.questionnaire, QStringLiteral("QuestionnaireSlot"), [&v, &row](QWidget* w) {
        v._questionnaireSlot = Engine::AddComponent<QuestionnaireSlot>(w, row.questionnaire);
    }));
    // The layers are the base colour, then the overlay tint, then the texts and buttons; a
    // transparent overlay lets the base colour through. The SessionGroup component takes a copy of
    // row.view when it is attached, so the widgets and slot components must be in the view by
    // then.
    return Column{Stack{Picture().Color(Palette::SessionHeaderBase()).Radius(Radius::M),
                        Picture().Radius(Radius::M).Name("OverlayImage").Bind(v._overlayImage),
                        Row{Text({}, TextStyles::Label().WithColor(Palette::SessionHeaderLight()))
                                .Name("SessionIndexText")
                                .Bind(v._sessionIndexText),
                            Text({}, TextStyles::BodyStrong().WithColor(Palette::SessionHeaderLight()))
                                .Truncate()
                                .Name("SessionNameText")
                                .Bind(v._sessionNameText),
                            Spacer(),
                            PushButton(QStringLiteral("Remove"), ButtonStyles::Ghost())
                                .Name("RemoveSessionButton")
                                .Bind(v._removeButton),
                            CollapseArrow(v._collapseButton, v._collapseArrow, QStringLiteral("CollapseButton"))}
                            .Margins(Space::M, Space::XXS, Space::XS, Space::XXS)
                            .Spacing(Space::S)},
                  Column(std::move(body)).Spacing(Space::XS).Margins(Space::L, 0, 0, 0).Name("CollapseBody").Bind(v._collapseBody)}
        .Spacing(Space::XS)
        .Margins(Insets::None)
        .Name("SessionGroup")
        .With([&row](QWidget* w) { row.panel = Engine::AddComponent<SessionGroup>(w, row.view); });
}

void SessionGroup::Init(Designer* programManager, ModelRef model, int phaseCounterId, int sessionGroupCounterId,
                        int index, std::function<void(int)> callback, bool isPreview, std::shared_ptr<PanelStates> states)
{
    _programManager = programManager;
    // The parameter is moved from here, so the slots below are given _model, not model.
    _model = std::move(model);
    _phaseCounterId = phaseCounterId;
    _sessionGroupCounterId = sessionGroupCounterId;
    _sessionIndex = index;
    _callback = std::move(callback);
    _isPreview = isPreview;
    _states = std::move(states);
    // Handed to the option slots so that a change in one of them can update this header, which
    // depends on how many are filled.
    const auto changed = [this] { Render(); };
    // The slots need their keys and designer before SetCollapsed is called below, since that ends
    // in Render, which already assigns modes to them.
    for (std::size_t i = 0; i < view._optionSlots.size(); ++i)
        view._optionSlots[i]->Init(programManager, _model, phaseCounterId, sessionGroupCounterId, int(i), isPreview,
                                   changed);
    view._questionnaireSlot->Init(programManager, _model, phaseCounterId, sessionGroupCounterId, isPreview);
    // New groups start collapsed; a row showing a group again keeps that group's state.
    SetCollapsed(!(_states && _states->expandedGroups.count(sessionGroupCounterId)));
    view._collapseButton->onClick.RemoveAllListeners();
    view._collapseButton->onClick.AddListener(this, [this] { ToggleCollapse(); });
    view._removeButton->onClick.RemoveAllListeners();
    view._removeButton->onClick.AddListener(this, [this] { RemoveSession(); });
    view._removeButton->setVisible(!isPreview);
    if (PointerCursor* cursor = PointerCursor::Instance()) {
        cursor->AssignHoverEvent(view._collapseButton);
        cursor->AssignHoverEvent(view._removeButton);
    }
}

void SessionGroup::RemoveSession()
{
    // The group leaves the model before the callback runs, so the phase panel renumbers without
    // it. The callback gets the position, not the key: removing "Session 2" passes 1.
    if (VXPPh* phase = FindPhase(_model, _phaseCounterId)) phase->SessionGroupDict.erase(_sessionGroupCounterId);
    if (_states) _states->expandedGroups.erase(_sessionGroupCounterId);
    // The phase panel gives this row back (or to the next group) as it renumbers.
    if (_callback) _callback(_sessionIndex);
}

void SessionGroup::SetIndex(int index)
{
    // Only the shown position changes, the keys still point to the same group: index 2 reads
    // "Session 3:".
    _sessionIndex = index;
    Render();
}

// Fills one option slot from the model and adds to the totals Render keeps across its loop. Each
// filled slot overwrites overlayText and overlayColor, so they describe the group only when
// nbOfOptions ends at 1. With options {none, B, none} they carry B's title, target seconds and
// colour; with {A, B, none} the count is 2 and Render discards B's values. slotIndex must be a
// valid index into the option slots.
void SessionGroup::AssignOption(int slotIndex, QString& overlayText, QColor& overlayColor, int& nbOfOptions)
{
    OptionSlot* slot = view._optionSlots[std::size_t(slotIndex)];
    const VXPPhSG* group = FindGroup(_model, _phaseCounterId, _sessionGroupCounterId);
    const VXePtr mode = group ? group->Options[std::size_t(slotIndex)] : nullptr;
    if (!mode) {
        slot->ClearSlot();
        return;
    }
    slot->AssignSlot(mode);
    ++nbOfOptions;
    overlayText = mode->sTitle + " " + TargetSecondsText(*mode);
    if (_programManager) overlayColor = _programManager->SessionColor(*mode);
}

void SessionGroup::Render()
{
    view._sessionIndexText->SetText("Session " + QString::number(_sessionIndex + 1) + ":");
    QString overlayText = QStringLiteral("Choice session");
    QColor overlayColor = Palette::Transparent();
    int nbOfOptions = 0;
    for (int i = 0; i < int(view._optionSlots.size()); ++i) AssignOption(i, overlayText, overlayColor, nbOfOptions);
    // Only a collapsed group takes the name and colour of its single mode, as its slots are out of
    // sight. An expanded group, or one with no or several modes, gets the neutral header.
    if (_isCollapsed && nbOfOptions == 1) {
        view._collapseArrow->SetColor(_headerColorDark);
        view._sessionNameText->SetColor(_headerColorDark);
        view._sessionNameText->SetText(overlayText);
        view._overlayImage->SetColor(overlayColor);
        return;
    }
    view._collapseArrow->SetColor(_headerColorLight);
    view._sessionNameText->SetColor(_headerColorLight);
    view._sessionNameText->SetText(QStringLiteral("Choice session"));
    view._overlayImage->SetColor(Palette::Transparent());
}

// Both getters read the widgets, so they report what the last Render drew.
QColor SessionGroup::HeaderTextColor() const { return view._sessionNameText->Color(); }
QColor SessionGroup::OverlayColor() const { return view._overlayImage->Color(); }

void SessionGroup::SetCollapsed(bool collapsed)
{
    _isCollapsed = collapsed;
    // Absence from the set means collapsed, which is why a key never seen before starts collapsed.
    // Without shared states the panel still works but keeps its state only in _isCollapsed.
    if (_states) {
        if (collapsed) _states->expandedGroups.erase(_sessionGroupCounterId);
        else _states->expandedGroups.insert(_sessionGroupCounterId);
    }
    view._collapseArrow->SetRotation(collapsed ? CollapsedArrowDegrees : ExpandedArrowDegrees);
    // Hiding the body also disables the questionnaire slot, which then stops following the
    // designer until it is shown again. Render comes last because the header depends on
    // _isCollapsed.
    Engine::SetActive(view._collapseBody, !collapsed);
    Render();
}

void SessionGroup::ToggleCollapse() { SetCollapsed(!_isCollapsed); }
void SessionGroup::CollapsePanel() { SetCollapsed(true); }
void SessionGroup::ExpandPanel() { SetCollapsed(false); }

}  // namespace ProgramManager
