#pragma once
// Renames a program and edits its description. A name that fails the rule, a refusal and a
// failed write keep the popup open with what was typed; Return submits.
#include "programs/designer/ProgramPopupViews.h"
#include "programs/grid/ProgramGridQuery.h"
#include "ui/popups/PopupManager.h"

#include <QPointer>

class ProgramCreationManager;

class PopupEditProgram : public PopupManager {
public:
    explicit PopupEditProgram(PopupEditProgramView built);
    const PopupEditProgramView view;

    using PopupManager::ShowPopup;
    void ShowPopup(ProgramCreationManager* programManager, ProgramPtr program);
    const ProgramPtr& Program() const { return _program; }

protected:
    void Submit() override;

private:
    Task Save(QString name, QString description);

    QPointer<ProgramCreationManager> _programManager;
    ProgramPtr _program;
};
