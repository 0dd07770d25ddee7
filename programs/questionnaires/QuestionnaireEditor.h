#pragma once
// The questionnaire editor's page. Questionnaires are still written outside the designer:
// create and edit only bring this page up, with its way back to the list.
#include "records/ProgramCatalogue.h"
#include "ui/builder/BuilderItem.h"

#include "engine/widgets/Button.h"

#include <QPointer>

struct QuestionnaireEditorView {
    QPointer<Button> backButton;
    static Builder::Item Item(QuestionnaireEditorView& v);
};

class QuestionnaireEditor {
public:
    // Nothing is passed to the page yet.
    static void Init(const GetOrgProgramsResponseEAD*) {}
};
