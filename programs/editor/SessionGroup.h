#pragma once
// One session group's panel: its number, a header naming its single mode (or "Choice
// session"), three option slots and the questionnaire slot. It keeps keys only and reads the
// group from the model at each use.
#include "programs/editor/Designer.h"
#include "programs/editor/OptionSlot.h"
#include "programs/editor/PanelStates.h"
#include "programs/editor/QuestionnaireSlot.h"
#include "programs/editor/SlotView.h"

#include "engine/core/Behaviour.h"

#include <array>
#include <functional>
#include <memory>

namespace ProgramManager {

struct SessionGroupView {
    QPointer<Label> _sessionIndexText, _sessionNameText;
    QPointer<Button> _collapseButton, _removeButton;
    QPointer<Image> _collapseArrow, _overlayImage;
    QPointer<QWidget> _collapseBody;
    std::array<QPointer<OptionSlot>, 3> _optionSlots;
    QPointer<QuestionnaireSlot> _questionnaireSlot;
};

class SessionGroup;

// A row of the phase panel's group list.
struct SessionGroupRow {
    SessionGroupView view;
    std::array<SlotView, 3> options;
    SlotView questionnaire;
    QPointer<SessionGroup> panel;
};

Builder::Item SessionGroupItem(SessionGroupRow& row);

class SessionGroup : public Behaviour {
    Q_OBJECT
public:
    explicit SessionGroup(SessionGroupView built) : view(std::move(built)) {}
    const SessionGroupView view;
    QColor _headerColorDark = Palette::SessionHeaderDark();
    QColor _headerColorLight = Palette::SessionHeaderLight();

    // callback receives the panel's position when the user removes the group.
    void Init(Designer* programManager, ModelRef model, int phaseCounterId, int sessionGroupCounterId, int index,
              std::function<void(int)> callback, bool isPreview, std::shared_ptr<PanelStates> states = nullptr);
    void RemoveSession();
    void SetIndex(int index);
    void Render();
    void AssignOption(int slotIndex, QString& overlayText, QColor& overlayColor, int& nbOfOptions);
    void ToggleCollapse();
    void CollapsePanel();
    void ExpandPanel();

    bool IsCollapsed() const { return _isCollapsed; }
    int Key() const { return _sessionGroupCounterId; }
    int Index() const { return _sessionIndex; }
    QColor HeaderTextColor() const;
    QColor OverlayColor() const;

private:
    void SetCollapsed(bool collapsed);

    QPointer<Designer> _programManager;
    ModelRef _model;
    std::shared_ptr<PanelStates> _states;
    std::function<void(int)> _callback;
    int _phaseCounterId = 0;
    int _sessionGroupCounterId = 0;
    int _sessionIndex = 0;
    bool _isPreview = false;
    bool _isCollapsed = true;
};

}  // namespace ProgramManager
