#pragma once
// One of the three session modes of a session group: a drop stores the mode into the group's
// option at this slot's index (replacing any), the remove button empties it.
#include "programs/editor/Designer.h"
#include "programs/editor/DropSlot.h"
#include "programs/editor/SlotView.h"

#include <functional>

namespace ProgramManager {

class OptionSlot : public DropSlot {
    Q_OBJECT
public:
    explicit OptionSlot(SlotView built) : DropSlot(PillDataType::Exercise, built._hoverImage), view(std::move(built)) {}
    const SlotView view;

    // onChanged: told after the user stored or removed a mode here (the group's header follows).
    void Init(Designer* programManager, ModelRef model, int phaseCounterId, int sessionGroupCounterId, int optionIndex,
              bool isPreview, std::function<void()> onChanged = {});
    void AssignSlot(VXePtr vxe);
    void ClearSlot() override;
    void Render() override;

    int OptionIndex() const { return _optionIndex; }

protected:
    void Accept(const PillRecord& record) override;

private:
    VXePtr* Element() const;

    QPointer<Designer> _programManager;
    ModelRef _model;
    bool _isPreview = false;
    int _phaseCounterId = 0;
    int _sessionGroupCounterId = 0;
    int _optionIndex = 0;
    std::function<void()> _onChanged;
};

}  // namespace ProgramManager
