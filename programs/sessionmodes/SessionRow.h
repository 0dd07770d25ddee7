#pragma once
// One row of the session-mode lists: the mode's title and "[targets T seconds S]", with an
// outline and a mark while it is the selected one. Rows are pooled (and windowed), so a row
// shows whichever mode it is given; the selection belongs to the list, not to the row.
#include "programs/editor/EditingModel.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

#include <QPointer>

#include <functional>

namespace ProgramManager {

struct SessionRow {
    QPointer<Label> _title, _targetDuration, _icon;
    QPointer<QWidget> _outline;
    QPointer<Button> _button;
    VXePtr VXe;

    // Shows the mode and makes a click call onSelect with it; starts unselected.
    void Init(const VXePtr& mode, std::function<void(const VXePtr&)> onSelect);
    void Select(bool selected);
};

}  // namespace ProgramManager
