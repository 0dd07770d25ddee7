#pragma once
// One row of the questionnaire list: the title, its size, its creation day, the programs that
// use it (a menu of their previews), the two preview buttons, edit and delete. The list pools
// its rows, so Init binds every button to the questionnaire shown now, replacing the last one.
#include "programs/questionnaires/QuestionnaireQuery.h"
#include "ui/builder/BuilderItem.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

#include <QPointer>

#include <functional>

class DropdownAction;
class ProgramCreationManager;

struct QuestionnaireRow {
    QPointer<Button> _previewButtonPre, _previewButtonPost;
    QPointer<Label> _previewText, _details, _date;
    QPointer<QWidget> _programsAssignedNone;  // shown while no program uses it
    QPointer<Button> _programsAssigned;       // opens the menu of the programs that do
    QPointer<Label> _programsAssignedText;
    QPointer<Image> _programsAssignedArrow;
    // The list's one menu, filled with this row's programs when this row opens it.
    QPointer<DropdownAction> _programsAssignedDropdown;
    QPointer<Button> _settings, _delete;
    std::vector<std::pair<QString, ProgramPtr>> programs;  // the menu's entries

    // onPreview takes "pre" or "post". Edit and delete show only with mayChange.
    void Init(ProgramCreationManager* programCreationManager, const QuestionnairePtr& ead,
              std::function<void(const QString&)> onPreview, std::function<void()> onEdit,
              std::function<void()> onDelete, bool mayChange);
    static int GetNumberOfQuestions(const std::vector<EADItem>& eadItems) { return ::GetNumberOfQuestions(eadItems); }

    // The row's look; `menu` is the list's menu.
    static Builder::Item Item(QuestionnaireRow& row, DropdownAction* menu);
};
