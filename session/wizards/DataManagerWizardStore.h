/*
 * Implements the wizards' store interface by forwarding to a data store owned elsewhere, with
 * empty results in its absence. The questionnaires and pages are returned by value, so a caller's
 * copy is unaffected by later changes in the store.
 */
#pragma once
// The session wizards' store over the persistent data store.
#include "session/wizards/WizardStore.h"

#include <QPointer>

class DataManager;

class DataManagerWizardStore final : public WizardStore {
public:
    explicit DataManagerWizardStore(DataManager* data);

    std::optional<std::vector<VXe>> FirstGroupModes() const override;
    bool IsAssessment() const override;
    void GetVXeTargetDurationSpeed(const VXe& mode, int& targets, float& duration, float& speed) const override;
    void SetUpcomingExercise(const VXe& mode) override;
    std::optional<EAD> ProgramEAD() const override;
    std::optional<EAD> PhaseEAD() const override;
    std::vector<std::optional<EAD>> ExerciseEADs() const override;
    void SetChosenExerciseEAD(const std::optional<EAD>& ead) override;
    QString SelectedVXeInstance() const override;
    void ClearSelectedVXeInstance() override;
    void SetCurrentSessionId(const QString& id) override;
    void SetDualTaskDescription(const QString& text) override;
    std::vector<EADItem> PreviewPages() const override;

private:
    // Not owned; it becomes null when the store is destroyed, so test it before each use.
    QPointer<DataManager> _data;
};
