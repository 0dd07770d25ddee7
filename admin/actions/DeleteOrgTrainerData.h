#pragma once
// Deletes trainers: the ticked rows of the trainers table, or the one trainer of the
// edit-trainer popup. After the first confirmation it counts the users and groups the
// trainers look after, which pass to the deleting administrator, and asks again when there
// are any. With select-all the count is the organisation's totals minus the administrator's
// own (two reads) and minus the excluded trainers'.
#include "admin/actions/DeleteOrgData.h"
#include "engine/core/Task.h"
#include "records/OrgRecords.h"

#include <optional>
#include <vector>

class DeleteOrgTrainerData : public DeleteOrgData {
    Q_OBJECT
public:
    std::optional<OrgAdmin> TrainerToDelete;     // set by the edit-trainer popup
    QPointer<PopupManager> PopupEditTrainer;     // set when the action sits in that popup

    void Submit() override;
    Task CheckDependencies(std::vector<OrgAdmin> list, bool areAllSelected, QString allSelectedFilters);
    void DeleteItems(const std::vector<OrgAdmin>& list, bool areAllSelected, const QString& allSelectedFilters);
    // The edit popup's delete button: `trainer` alone, in the singular; `popup` closes after.
    void DeleteFromPopup(const OrgAdmin& trainer, PopupManager* popup);

    struct Owned {
        int users = 0, groups = 0;
    };
    // What the listed trainers look after; with select-all (the list holds the exclusions) the
    // organisation's totals minus the administrator's own minus the listed trainers'.
    static Owned Count(const std::vector<OrgAdmin>& list, bool areAllSelected, const OrgInfoDetails& totals, Owned own);
    // The second confirmation's text; empty when nothing passes over.
    static QString TransferText(int trainers, Owned owned);
    static QString ConfirmText(bool plural);
    static inline const QString CountFailedText = QStringLiteral("Something went wrong. Could not delete trainer(s).");

private:
    bool _fromPopup = false;
};
