/*
 * Edits one program's title and description, or starts a copy of it. ShowPopup stores the program
 * and its manager, Submit checks the name, and Save sends the write and tells the manager once it
 * succeeded. Each way through Submit and Save reaches PostSubmit, and only success also hides the
 * popup.
 */
#include "programs/designer/PopupEditProgram.h"

#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "core/net/ApiFailureToasts.h"
#include "programs/catalogue/ProgramNameRule.h"
#include "programs/designer/ProgramCreationManager.h"
#include "ui/toasts/ShowToast.h"

PopupEditProgram::PopupEditProgram(PopupEditProgramView built) : PopupManager(built.frame), view(std::move(built)) {}

void PopupEditProgram::ShowPopup(ProgramCreationManager* programManager, ProgramPtr program)
{
    PopupManager::ShowPopup();
    _programManager = programManager;
    _program = std::move(program);
    view._title->SetText(_program ? _program->sTitle : QString());
    view._description->SetText(_program ? _program->sLDesc : QString());
    // The popup is reused, so listeners of earlier showings go first; otherwise one click would
    // run DuplicateProgram several times.
    view._duplicateButton->onClick.RemoveAllListeners();
    view._duplicateButton->onClick.AddListener(this, [this] {
        if (_programManager) _programManager->DuplicateProgram(_program);
        HidePopup(true);
    });
}

void PopupEditProgram::Submit()
{
    if (!_program || !_programManager) {
        PostSubmit();
        return;
    }
    const QString name = view._title->Text();
    // The program's present title is passed as its own name, so saving only a new description is
    // not refused as a clash.
    if (!CheckProgramNameWithToast(name, _program->sTitle, _programManager->catalogue.OrgVXpNames)) {
        PostSubmit();
        return;
    }
    StartTask(Save(name, view._description->Text()));
}

// The texts are taken by value, so they survive the wait for the service.
Task PopupEditProgram::Save(QString name, QString description)
{
    DataEditManager* hub = DataEditManager::Instance();
    std::optional<bool> saved;
    if (hub) {
        OrgProgramsVXp body;
        body.name = name;
        body.description = description;
        const QString instance = _program->Instance;
        saved = co_await AwaitWrite<bool>([&](auto done) { return hub->EditVXpProperties(body, instance, done); });
    }
    // No hub, no answer and a refusal all end here, before the program is touched.
    if (!saved || !*saved) {
        Toasts::Show(NotificationType::ERROR, ApiFailureToasts::GenericText, 8);
        PostSubmit();
        co_return;
    }
    Toasts::Show(NotificationType::SUCCESS, QStringLiteral("Program has been saved."), 8);
    if (_programManager) _programManager->OnProgramRenamed(_program, name, description);
    PostSubmit();
    HidePopup(true);
}
