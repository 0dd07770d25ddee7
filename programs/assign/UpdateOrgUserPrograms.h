#pragma once
// The program-assignment button of a member table. Enabled while the table's selection is
// explicit (not select-all), holds at least one member and every selected member's queue may
// be changed. With one member it opens the queue editor; with several, a chooser of one
// program that is appended to every selected member's queue. Sits on its button.
#include "core/tables/Table.h"
#include "records/OrgRecords.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/widgets/Button.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <vector>

class HoverStyling;
class PopupAssignPrograms;
class PopupConfirm;
class PopupDropdownSelect;

class UpdateOrgUserPrograms : public Behaviour {
public:
    QPointer<Table> TableUsers;  // a TableAdmins means the button serves trainers
    QPointer<PopupAssignPrograms> PopupPrograms;
    QPointer<PopupDropdownSelect> PopupDropdown;
    QPointer<::PopupConfirm> PopupConfirm;
    QPointer<HoverStyling> Hover;  // optional
    std::vector<OrgInfoProgram> allPrograms;

    void ToggleButton();
    void TableItemsSelectedChanged(const std::shared_ptr<TableItem>& item);
    void Submit();
    void UpdateProgram(const QStringList& items, bool areAllSelected, const QString& allSelectedFilters, int index);

    bool IsForTrainer() const;
    // The names of the selected members, sorted; the programs sorted by title (stable).
    static QStringList SortedNames(const std::vector<std::shared_ptr<TableItem>>& items);
    static std::vector<OrgInfoProgram> SortedPrograms(std::vector<OrgInfoProgram> programs);

    static inline const QString AddedText =
        QStringLiteral("Chosen program has been added to the end of the users' program list successfully");

protected:
    void Start() override;

private:
    Button* HostButton() const;
    void ApplyBulk();
    void UpdatePrograms(const OrgUser& member, bool fromCode, std::function<void(bool)> callback);
    Task Save(OrgUser member, std::vector<OrgInfoProgram> programs, bool fromCode, std::function<void(bool)> callback);
    Task Append(QStringList ids, bool areAllSelected, QString filters, OrgInfoProgram program);
};
