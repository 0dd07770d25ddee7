#pragma once
// The session-mode page of the programs page as its builder makes it: the organisation's
// modes and the presets in two searchable, sortable lists, and beside them the form of the
// selected (or a new) mode. None is null while the page lives.
#include "programs/sessionmodes/SessionRow.h"
#include "ui/builder/List.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"

#include <QPointer>

#include <vector>

class DropdownAction;
class InputFieldNumber;
class PopupConfirm;
class ProgramCreationManager;
class TooltipHoverItem;

namespace ProgramManager {

class SessionList;

struct SessionListView {
    // The lists.
    QPointer<Dropdown> _sortByDropdown;
    QPointer<InputField> _search;
    QPointer<Button> _createButton;
    mutable ListRows<SessionRow> _customRows, _defaultRows;
    QPointer<Label> _customEmpty;  // "No custom session modes yet"

    // The form and what stands in for it.
    QPointer<QWidget> _noSelection, _form, _loader;
    QPointer<Label> _formHeading;
    QPointer<Button> _closeButton, _saveButton, _deleteButton;
    QPointer<TooltipHoverItem> _deleteTooltip;
    QPointer<InputField> _name, _description;
    QPointer<Label> _nameEditIcon;
    QPointer<Dropdown> _dropdownType;
    QPointer<Label> _usedInText;
    QPointer<Button> _usedInButton;
    QPointer<DropdownAction> _usedInMenu;
    QPointer<Toggle> _isOpticFlow, _isAdaptive, _isFixed, _isUserDefault, _isAdvancedParams;
    QPointer<QWidget> _baseParams, _advancedParams;  // the groups the two pairs of toggles open
    QPointer<InputFieldNumber> _targets, _seconds, _indexTime, _feedbackTime, _startingSpeed;
    std::vector<QPointer<QWidget>> _advancedAdminParams;  // shown to advanced administrators only

    QPointer<::PopupConfirm> _popupConfirm;

    // Builds the page into `host` (its menu and dialog into `popupLayer`) and makes its
    // controller, which reads the designer's catalogue.
    static SessionList* Create(QWidget* host, QWidget* popupLayer, ProgramCreationManager* designer);
};

}  // namespace ProgramManager
