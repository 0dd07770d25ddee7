#pragma once
// Names the members whose program queue still holds a program that could not be archived.
#include "programs/designer/ProgramPopupViews.h"
#include "records/ProgramRequests.h"
#include "ui/popups/PopupManager.h"

class PopupDeleteProgramError : public PopupManager {
public:
    explicit PopupDeleteProgramError(PopupDeleteProgramErrorView built);
    const PopupDeleteProgramErrorView view;

    using PopupManager::ShowPopup;
    void ShowPopup(const DeleteResultArchiveProgramUser& result, const QString& programName);

    // The texts shown for a refusal.
    static QString UsersText(const DeleteResultArchiveProgramUser& result);
    static QString MessageText(const QString& programName, std::size_t users);

protected:
    void Submit() override;
};
