#pragma once
// The program designer's questionnaire page: every questionnaire of the catalogue's lookup
// as a row, searched and sorted; a row previews its pages in the training scene, opens the
// editor page, or deletes a questionnaire no program uses. Made by QuestionnaireListView::Create.
#include "programs/questionnaires/QuestionnaireListView.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"

#include <QPointer>
#include <QSet>

#include <vector>

class ProgramCreationManager;

class QuestionnaireList : public Behaviour {
public:
    explicit QuestionnaireList(QuestionnaireListView built) : view(std::move(built)) {}
    const QuestionnaireListView view;  // tests reach the widgets as list->view._search

    // The designer whose catalogue the page lists; set once, before the page first shows.
    void SetProgramCreationManager(ProgramCreationManager* manager);

    void RenderList();
    void OnPreview(const QuestionnairePtr& ead, const QString& type);
    void OnEdit(const QuestionnairePtr& ead);
    void OnDelete(const QString& eadId);
    // Back from the editor page.
    void ShowList();

    bool HasRenderedOnce() const { return _hasRenderedOnce; }
    const std::vector<QuestionnairePtr>& Shown() const { return _shown; }
    // The row showing item `index`, when it is in sight.
    QuestionnaireRow* Row(int index) const { return view._container.At(index); }

protected:
    void OnEnable() override;
    void Start() override;

private:
    Task WaitForCatalogue();
    static Task Delete(QPointer<QuestionnaireList> self, QString eadId);
    bool MayChange() const { return _advancedAdmin; }

    QPointer<ProgramCreationManager> _programCreationManager;
    std::vector<QuestionnairePtr> _shown;
    bool _hasRenderedOnce = false;
    bool _waiting = false;
    bool _advancedAdmin = false;
    QSet<QString> _deleting;  // asked of the service, no answer yet
};
