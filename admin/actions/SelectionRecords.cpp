/*
 * Finds the record behind a table row by the row's dynamic type and returns a pointer into that
 * row, valid only while the row lives, beside small helpers for status, counts and errors.
 */
#include "admin/actions/SelectionRecords.h"

#include "core/edit/DataEditManager.h"
#include "ui/toasts/ShowToast.h"

namespace SelectionRecords {

const OrgUser* MemberOf(const Table::ItemPtr& item)
{
    if (const OrgAdmin* trainer = TrainerOf(item)) return trainer;
    if (auto* member = dynamic_cast<const TableItemUser*>(item.get())) return &member->UserData;
    return nullptr;
}

const OrgAdmin* TrainerOf(const Table::ItemPtr& item)
{
    auto* trainer = dynamic_cast<const TableItemAdmin*>(item.get());
    return trainer ? &trainer->AdminData : nullptr;
}

const OrgGroup* GroupOf(const Table::ItemPtr& item)
{
    auto* group = dynamic_cast<const TableItemGroup*>(item.get());
    return group ? &group->GroupData : nullptr;
}

bool IsActive(const OrgUser& member) { return member.CurStatus == QLatin1String("0"); }

int CountOf(const QString& text)
{
    bool ok = false;
    // " 3 " gives 3, while "3.5", an empty text or a number beyond the range of int gives 0.
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

void ShowError(const QString& message)
{
    Toasts::Show(NotificationType::ERROR,
                 message.trimmed().isEmpty() ? DataEditManager::SomethingWentWrongText : message, 8);
}
}
