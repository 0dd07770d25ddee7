/*
 * Gives the selected people a trainer picked from a list that holds only those with status "0".
 * Submit stores that list in listTrainers and shows the names in the same order, because the
 * picker reports nothing but an index. UpdateUser checks the index, turns it into the trainer's id
 * and starts Send; success refetches both tables.
 */
#include "admin/actions/UpdateOrgUserTrainer.h"

#include "admin/popups/MemberPopupsStore.h"
#include "ui/toasts/ShowToast.h"

#include <QDebug>


std::vector<OrgInfoAdmin> UpdateOrgUserTrainer::Choices(std::vector<OrgInfoAdmin> trainers)
{
    std::erase_if(trainers, [](const OrgInfoAdmin& t) { return t.CurStatus != QLatin1String("0"); });
    // Only first names are compared, so trainers who share one keep the order in which the
    // organisation lists them.
    SortBy(trainers, [](const OrgInfoAdmin& e) { return e.FirstName; });
    return trainers;
}

void UpdateOrgUserTrainer::Submit()
{
    const std::optional<OrgInfoData> org = MemberPopupsStorePort::Get().Organization();
    listTrainers = Choices(org ? org->OrgAdmins : std::vector<OrgInfoAdmin>());
    QStringList choices;
    for (const OrgInfoAdmin& t : listTrainers) choices << t.FirstName + " " + t.LastName;
    Open(QStringLiteral("ASSIGN TRAINER"), QStringLiteral("ASSIGN TO TRAINER"), choices,
         QStringLiteral("No trainer has been selected"),
         [this](const QStringList& ids, bool all, const QString& filters, int index) { UpdateUser(ids, all, filters, index); });
}

void UpdateOrgUserTrainer::UpdateUser(const QStringList& ids, bool areAllSelected, const QString& allSelectedFilters,
                                      int index)
{
    // With three trainers listed, 0 to 2 pass; other values end here with a log line and nothing
    // sent.
    if (index < 0 || index >= int(listTrainers.size())) {
        qWarning().noquote() << "Given index (" + QString::number(index) + ") is not valid for listTrainers";
        return;
    }
    const QString trainerId = listTrainers[std::size_t(index)].Instance;
    // One id means one user only when select-all is off; when it is on, that id is an exclusion.
    const QString text = !areAllSelected && ids.size() == 1 ? QStringLiteral("Trainer assigned to user successfully")
                                                            : QStringLiteral("Trainer assigned to users successfully");
    StartTask(Send(
        {ids, areAllSelected, allSelectedFilters},
        [trainerId](Selection selection, DataEditManager::OutcomeTextCallback callback) {
            return DataEditManager::Instance()->AssignUsersToTrainerOutcome(std::move(selection), trainerId,
                                                                            std::move(callback));
        },
        QStringLiteral("Error update users trainer"),
        [this, text] {
            Toasts::Show(NotificationType::SUCCESS, text, 8);
            if (TableUsers) TableUsers->FetchItems();
            if (TableAdmins) TableAdmins->FetchItems();
        }));
}
