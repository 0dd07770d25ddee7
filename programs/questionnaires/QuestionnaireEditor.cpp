/*
 * Lays out a static page with a heading and a notice; only the back button is bound into the view,
 * so the owner can attach its click handler once the page is built.
 */
#include "programs/questionnaires/QuestionnaireEditor.h"

#include "ui/builder/Builder.h"

Builder::Item QuestionnaireEditorView::Item(QuestionnaireEditorView& v)
{
    using namespace Builder;
    return Card(SurfaceStyles::Panel(),
                {Row{PushButton(QStringLiteral("Back to questionnaires"), ButtonStyles::Ghost())
                         .Name("QuestionnaireEditorBack")
                         .Bind(v.backButton),
                     Spacer()},
                 Text(QStringLiteral("Questionnaire editor"), TextStyles::Heading()),
                 Text(QStringLiteral("Writing and changing questionnaires is not available in this version yet."),
                      TextStyles::BodyMuted().WithWrap()),
                 Spacer()})
        .Margins(Insets::Card)
        .Spacing(Space::M);
}
