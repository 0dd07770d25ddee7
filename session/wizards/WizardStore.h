#pragma once
// What the session wizards read and write of the data store, as plain records: the next
// session's offered modes and their resolved figures, the three questionnaire levels, the
// hand-over fields of the coming run, and the questionnaire a trainer previews. The scene
// makes it over the data store (DataManagerWizardStore); tests pass their own.
#include "records/EAD.h"
#include "records/ExerciseRecords.h"

#include <QString>

#include <optional>
#include <vector>

class WizardStore {
public:
    virtual ~WizardStore() = default;

    // The first session group's session modes; none when the group has no list (or there is
    // no group at all).
    virtual std::optional<std::vector<VXe>> FirstGroupModes() const = 0;
    virtual bool IsAssessment() const = 0;
    // The targets, trial seconds and starting speed the trainee's program gives the mode.
    virtual void GetVXeTargetDurationSpeed(const VXe& mode, int& targets, float& duration, float& speed) const = 0;
    virtual void SetUpcomingExercise(const VXe& mode) = 0;

    // The questionnaire of each level as fetched (none: not answered or absent).
    virtual std::optional<EAD> ProgramEAD() const = 0;
    virtual std::optional<EAD> PhaseEAD() const = 0;
    // One per session mode of the first group, in the group's order.
    virtual std::vector<std::optional<EAD>> ExerciseEADs() const = 0;
    virtual void SetChosenExerciseEAD(const std::optional<EAD>& ead) = 0;

    virtual QString SelectedVXeInstance() const = 0;
    virtual void ClearSelectedVXeInstance() = 0;
    virtual void SetCurrentSessionId(const QString& id) = 0;
    virtual void SetDualTaskDescription(const QString& text) = 0;

    // The preview's pages: the questionnaire's pre-session pages for "pre", else its
    // post-session pages; none without a questionnaire to preview.
    virtual std::vector<EADItem> PreviewPages() const = 0;
};
