#pragma once
// Edits one member's program queue: opens with the member's name and the organisation's
// programs, loads the queue, and saves through UpdatePrograms, which its opener hands over
// after each opening. The skip button saves the edited queue first and then moves the
// member on to the next program. A queue that could not be loaded is never saved: the popup
// says so and offers another try.
#include "programs/assign/PopupAssignProgramsView.h"
#include "programs/assign/QueueEntry.h"
#include "programs/assign/QueueMatch.h"
#include "records/OrgRecords.h"
#include "records/ProgramRequests.h"
#include "ui/popups/PopupManager.h"

#include "engine/core/Task.h"

#include <functional>
#include <vector>

class PopupAssignPrograms : public PopupManager {
public:
    explicit PopupAssignPrograms(PopupAssignProgramsView built);
    PopupAssignProgramsView view;

    // (fromCode, callback(userHasPrograms)); fromCode is true when the save starts a skip.
    using SaveOperation = std::function<void(bool fromCode, std::function<void(bool userHasPrograms)> callback)>;
    SaveOperation UpdatePrograms;
    // Run after a successful skip: the member table fetches its current page again.
    std::function<void()> OnSkipped;

    using PopupManager::ShowPopup;
    virtual void ShowPopup(bool isForTrainer, const QStringList& itemLeftSection,
                           const std::vector<OrgInfoProgram>& itemLeftList, const OrgUser& user);
    void RefreshProgramList();
    void SkipProgram(Button* skipButton);
    void ShowSubmitLoader(bool show);

    const OrgUser& User() const { return user; }
    bool IsForTrainer() const { return isForTrainer; }
    bool IsLoading() const { return _loading; }

    static inline const QString SkippedText =
        QStringLiteral("The user's program has been skipped to the next one in their queue");
    static inline const QString LoadProblemText = QStringLiteral("The program queue could not be loaded.");

protected:
    void Awake() override;
    void Submit() override;

private:
    void LoadQueue();
    Task Load(QString memberId);
    void OnQueue(const OrgUserProgramsData& data);
    Task Skip(QString memberId, QPointer<Button> skipButton);
    void SetSubmitInteractable(bool on);

    OrgUser user;
    bool isForTrainer = false;
    std::vector<OrgInfoProgram> _itemLeftList;
    QueueMatch _match;
    bool _loading = false;
    TaskHandle _load;
};
