#pragma once
// The activate/deactivate action of the users or the trainers table: it offers activation
// while the selection holds an inactive member (always with select-all) and deactivation
// otherwise, asks for confirmation, changes the whole selection with one call and refetches
// the table. Sits on its button, beside the button's TableActionButton.
#include "core/tables/Table.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class PopupConfirm;
class TableActionButton;

class ActivateOrgUserData : public Behaviour {
    Q_OBJECT
public:
    QPointer<::Table> Table;
    QPointer<::PopupConfirm> PopupConfirm;
    QString TextSingularActivate = QStringLiteral("Activate user");
    QString TextPluralActivate = QStringLiteral("Activate users");
    QString TextSingularDeactivate = QStringLiteral("Deactivate user");
    QString TextPluralDeactivate = QStringLiteral("Deactivate users");

    void TableItemsSelectedChanged(const Table::ItemPtr& item);
    void UpdateActiveText();
    void Submit();
    void ActivateItem(const QStringList& items, bool areAllSelected, const QString& allSelectedFilters);
    void DeactivateItem(const QStringList& items, bool areAllSelected, const QString& allSelectedFilters);
    bool IsActivateMode() const { return isActivateMode; }

    // Activation while any row is inactive ("1"), and always with select-all.
    static bool ActivationMode(const std::vector<Table::ItemPtr>& items, bool areAllSelected);
    static QString ConfirmText(bool trainers, bool activate, bool plural);
    static QString DoneText(bool trainers, bool activate, bool plural);

protected:
    void Start() override;

private:
    Task Send(QStringList items, bool areAllSelected, QString allSelectedFilters, bool activate);
    void SetCaptions(bool activate);
    QPointer<TableActionButton> tableActionButton;
    bool _isAdminTable = false;
    bool isActivateMode = true;
};
