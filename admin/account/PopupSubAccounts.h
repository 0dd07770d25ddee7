#pragma once
// The family invitation that the trainee home opens after sign-in: one address per free
// place, invited at once. A success adds the addresses to the cached invitations; every close
// (after sending, or postponed and confirmed) tells the service the reminder was seen.
#include "admin/account/PopupSubAccountsView.h"
#include "engine/core/Task.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/popups/PopupManager.h"

#include <QPointer>

#include <vector>

class TabNavigation;

class PopupSubAccounts : public PopupManager {
public:
    explicit PopupSubAccounts(PopupSubAccountsView built);
    PopupSubAccountsView view;
    QPointer<PopupConfirm> _popupConfirm;

    void ShowPopup(int unassignedAccounts, bool isFirstSetup);
    void CancelFlow(bool isResetFields) override;
    bool HidePopup(bool isResetFields) override;
    const std::vector<SubAccountField>& Fields() const { return _subAccountFields; }

    static QString Description(int unassignedAccounts);
    static inline const QString FirstSetupTitle = QStringLiteral("Get Your Family Set-Up");
    static inline const QString ReminderTitle = QStringLiteral("Your Family Pack Still Has Free Places");

protected:
    void Start() override;
    void Submit() override;

private:
    using PopupManager::ShowPopup;
    Task Send(QStringList emails);
    std::vector<SubAccountField> _subAccountFields;
    QPointer<TabNavigation> _tabNavigation;
};
