#pragma once
// The program wizard's session-mode popup as its builder makes it: page 1 (name, type,
// description, adaptive or fixed, optic flow) with the button that saves an adaptive mode or
// goes on, page 2 (what a fixed mode needs) with its save, a loader on each, and the page and
// row animations. None is null while the popup lives.
#include "programs/sessionmodes/SessionModeFields.h"
#include "ui/popups/PopupFrameView.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

#include <QPointer>

#include <array>

class PlayUIAnimation;

namespace ProgramManager {

class EditSessionType;

struct EditSessionTypeView {
    PopupFrameView frame;
    SessionModeFieldsView fields;
    QPointer<Label> Title, TrialsCount;
    QPointer<QWidget> Page1, Page2;
    QPointer<Button> NextButton, SaveButton, BackButton, CloseButton;  // the captions are the buttons' own
    QPointer<QWidget> LoaderBase, LoaderAdvanced;
    QPointer<::PlayUIAnimation> PlayUIAnimation;  // the page change
    std::array<QPointer<::PlayUIAnimation>, 3> RowAnimations;  // the advanced values' rows

    static EditSessionType* Create(QWidget* popupLayer);
};

}  // namespace ProgramManager
