#pragma once
// The slot at the end of a phase: a dropped session mode becomes a new group's first option.
#include "programs/editor/DropSlot.h"

#include <functional>

namespace ProgramManager {

class AddSessionGroupSlot : public DropSlot {
    Q_OBJECT
public:
    explicit AddSessionGroupSlot(QWidget* hoverImage) : DropSlot(PillDataType::Exercise, hoverImage) {}
    void Init(std::function<void(const VXePtr&)> callback) { _callback = std::move(callback); }

protected:
    void Accept(const PillRecord& record) override
    {
        if (_callback) _callback(record.mode);
    }

private:
    std::function<void(const VXePtr&)> _callback;
};

}  // namespace ProgramManager
