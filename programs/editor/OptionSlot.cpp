/*
 * Shows and edits one option of a session group without keeping the mode itself. Storing, clearing
 * and rendering look the option up afresh by phase key, group key and index, so once the group or
 * model is gone a store changes nothing and the slot looks empty. Accept and the remove button
 * also report through onChanged, while direct calls to AssignSlot and ClearSlot do not.
 */
#include "programs/editor/OptionSlot.h"

#include "ui/cursor/PointerCursor.h"

namespace ProgramManager {

void OptionSlot::Init(Designer* programManager, ModelRef model, int phaseCounterId, int sessionGroupCounterId,
                      int optionIndex, bool isPreview, std::function<void()> onChanged)
{
    _programManager = programManager;
    _model = std::move(model);
    _phaseCounterId = phaseCounterId;
    _sessionGroupCounterId = sessionGroupCounterId;
    // The index goes unchecked into a three-element array later, so 5 becomes 2 and -1 becomes 0.
    _optionIndex = std::clamp(optionIndex, 0, 2);
    _isPreview = isPreview;
    _onChanged = std::move(onChanged);
    // Init can run again on the same slot; a leftover listener would make one click clear and
    // report twice.
    view._removeButton->onClick.RemoveAllListeners();
    view._removeButton->onClick.AddListener(this, [this] {
        ClearSlot();
        if (_onChanged) _onChanged();
    });
    if (PointerCursor* cursor = PointerCursor::Instance()) cursor->AssignHoverEvent(view._removeButton);
    Render();
}

VXePtr* OptionSlot::Element() const
{
    VXPPhSG* group = FindGroup(_model, _phaseCounterId, _sessionGroupCounterId);
    return group ? &group->Options[std::size_t(_optionIndex)] : nullptr;
}

void OptionSlot::AssignSlot(VXePtr vxe)
{
    if (VXePtr* element = Element()) *element = std::move(vxe);
    Render();
}

void OptionSlot::ClearSlot()
{
    if (VXePtr* element = Element()) *element = nullptr;
    Render();
}

void OptionSlot::Accept(const PillRecord& record)
{
    AssignSlot(record.mode);
    if (_onChanged) _onChanged();
}

void OptionSlot::Render()
{
    if (!_programManager) return;
    VXePtr* element = Element();
    const VXePtr mode = element ? *element : nullptr;
    view._emptyText->SetText(_isPreview ? QStringLiteral("Empty") : QStringLiteral("Drop session"));
    // A mode with a blank Instance looks empty too, although the option still points to it.
    if (!Holds(mode)) {
        view._textUI->SetText({});
        view._removeButton->setVisible(false);
        view._emptyText->setVisible(true);
        view.ShowLook(false, _programManager->EmptySessionSlotColor);
        return;
    }
    view._textUI->SetText(mode->sTitle);
    view._removeButton->setVisible(!_isPreview);
    view._emptyText->setVisible(false);
    view.ShowLook(true, _programManager->SessionColor(*mode));
}

}  // namespace ProgramManager
