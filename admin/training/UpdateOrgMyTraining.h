#pragma once
// The signed-in administrator's own training: the group dropdown and the program queue (the
// queue editor in its own-queue mode: entries up to the current one locked, the current one
// carrying the skip button). A save sends the queue and the group; a skip saves the queue as
// shown and then moves the user on by one program. The page redraws from the data store each
// time it is shown; every save or skip ends with the page usable again.
#include "admin/training/MyTrainingView.h"
#include "programs/assign/QueueEntry.h"
#include "records/OrgRecords.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"

#include <QPointer>

#include <functional>
#include <vector>

class UpdateOrgMyTraining : public Behaviour {
public:
    explicit UpdateOrgMyTraining(MyTrainingView built);
    const MyTrainingView view;

    void Init();
    void GetInfo();
    void ChangeUpdateBtnStatus();
    void Submit();
    void Submit(bool onlyPrograms, std::function<void()> callback);
    void SkipProgram();
    void SetLoading(bool isLoading);
    void ToggleButtons(bool isInteractable);

    bool IsLoading() const { return _loading; }
    const std::vector<OrgInfoGroup>& OrderedGroups() const { return _orderedGroupList; }

    // The queue as the save sends it: each entry with its own Instance and title, trimmed.
    static std::vector<OrgInfoProgram> ProgramsOf(const std::vector<QueueEntry>& entries);

    static inline const QString SaveFailedText = QStringLiteral("Something went wrong. Could not update your training.");
    static inline const QString UpdatedText = QStringLiteral("Your training information has been updated");
    static inline const QString SkippedText = QStringLiteral("Program has been skipped successfully");
    static inline const QString SkipQuestion = QStringLiteral(
        "THIS ACTION WILL TERMINATE YOUR CURRENT PROGRAM AND THE PROGRAM WILL BE REPLACED BY THE NEXT ONE IN THE LIST.");

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Task Save(std::optional<QString> group, std::vector<OrgInfoProgram> programs, bool onlyPrograms,
              std::function<void()> callback);
    Task Skip();

    std::vector<OrgInfoGroup> _orderedGroupList;
    std::vector<QPointer<Button>> _buttons;
    bool _buttonsRecorded = false;
    bool _hasRunOnce = false;
    bool _initialised = false;
    bool _loading = false;
};
