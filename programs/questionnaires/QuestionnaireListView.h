#pragma once
// The questionnaire page of the program designer as its builder makes it: the list page
// (sort, search, create, the rows, the placeholder) and the editor page, and the menu of the
// programs using a questionnaire on a layer of its own over the page. None is null while the
// page lives.
#include "programs/questionnaires/QuestionnaireEditor.h"
#include "programs/questionnaires/QuestionnaireRow.h"
#include "ui/builder/List.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"

#include <QPointer>

class DropdownAction;
class QuestionnaireList;

struct QuestionnaireListView {
    QPointer<QWidget> _selectionPage;  // the list page
    QPointer<QWidget> _questionnaireEditor;
    QuestionnaireEditorView editor;
    QPointer<Button> _createButton;
    mutable ListRows<QuestionnaireRow> _container;  // the pool refills; the view it belongs to stays
    QPointer<QWidget> _noQuestionnaires, _loading;
    QPointer<Dropdown> _sortByDropdown;
    QPointer<InputField> _search;
    QPointer<DropdownAction> _programsMenu;

    // The page's tree; the menu goes on its own layer over `menuOver` (the page's scene view).
    static Builder::Item Item(QuestionnaireListView& v, QWidget* menuOver);
    // Makes the list's controller on the page that holds the tree.
    static QuestionnaireList* Create(QWidget* page, QuestionnaireListView built);
};
