#pragma once
// The family page's widgets: the rows' list, and the loader and blocker the rows share.
#include "admin/account/SubAccount.h"
#include "ui/builder/List.h"

#include <QPointer>

class SubAccountPage;

struct SubAccountPageView {
    ListRows<SubAccountView> _subAccountsContainer;
    QPointer<QWidget> _subAccountLoader, _subAccountBlocker;
    QPointer<Label> _summary;

    static SubAccountPage* Create(QWidget* host);
};
