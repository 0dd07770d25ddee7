/*
 * Fills the picker with groups and sends the selection to the one picked. Submit reads
 * organisation, role and user from the store, keeps the filtered and sorted groups in listGroups
 * and hands their texts to Open. The picker answers with an index, which UpdateUser resolves
 * against that same list before starting Send. List and texts must therefore keep one order.
 */
#include "admin/actions/UpdateOrgUserGroup.h"

#include "admin/popups/MemberPopupsStore.h"
#include "ui/toasts/ShowToast.h"

#include <QDebug>


std::vector<OrgInfoGroup> UpdateOrgUserGroup::Choices(std::vector<OrgInfoGroup> groups, const QString& role,
                                                      const QString& displayName)
{
    // The match is exact, letter case and spacing included, against the first and last name joined
    // by one space.
    if (role == QLatin1String("ORG_ADMIN"))
        std::erase_if(groups, [&](const OrgInfoGroup& g) { return g.Owner != displayName; });
    SortBy(groups, [](const OrgInfoGroup& e) { return e.GroupName; });
    return groups;
}

void UpdateOrgUserGroup::Submit()
{
    const MemberPopupsStore& store = MemberPopupsStorePort::Get();
    const std::optional<OrgInfoData> org = store.Organization();
    const UserInfo me = store.SignedInUser();
    // Without an organisation the list is empty and the picker opens with no choices.
    listGroups = Choices(org ? org->OrgGroups : std::vector<OrgInfoGroup>(), store.Role(),
                         me.sFirstName + " " + me.sLastName);
    QStringList choices;
    for (const OrgInfoGroup& g : listGroups) choices << ChoiceText(g);
    Open(QStringLiteral("MOVE TO GROUP"), QStringLiteral("MOVE TO GROUP"), choices,
         QStringLiteral("No group has been selected"),
         [this](const QStringList& ids, bool all, const QString& filters, int index) { UpdateUser(ids, all, filters, index); });
}

void UpdateOrgUserGroup::UpdateUser(const QStringList& ids, bool areAllSelected, const QString& allSelectedFilters,
                                    int index)
{
    if (index < 0 || index >= int(listGroups.size())) {
        qWarning().noquote() << "Given index (" + QString::number(index) + ") is not valid for listGroups";
        return;
    }
    // The id is copied out, so a later Submit that replaces listGroups cannot change the target of
    // a write under way.
    const QString groupId = listGroups[std::size_t(index)].Instance;
    const bool trainers = IsForTrainers();
    // A single id is singular only without select-all; with it that id is an exclusion, and all
    // but one person is still plural.
    const bool plural = areAllSelected || ids.size() != 1;
    const QString text = trainers ? (plural ? QStringLiteral("Trainers have been added to the chosen group successfully")
                                            : QStringLiteral("Trainer has been added to the chosen group successfully"))
                                  : (plural ? QStringLiteral("Users have been added to the chosen group successfully")
                                            : QStringLiteral("User has been added to the chosen group successfully"));
    StartTask(Send(
        {ids, areAllSelected, allSelectedFilters},
        [groupId](Selection selection, DataEditManager::OutcomeTextCallback callback) {
            return DataEditManager::Instance()->AssignUsersToGroupOutcome(std::move(selection), groupId,
                                                                          std::move(callback));
        },
        QStringLiteral("Error update users group"),
        [this, text] {
            Toasts::Show(NotificationType::SUCCESS, text, 8);
            if (TableUsers) TableUsers->FetchItems();
            if (TableGroups) TableGroups->FetchItems();
        }));
}
