#pragma once
// One row of the family page: a member who joined (shown only), an open invitation (cancel or
// resend) or a free place (invite someone). A row's action shows the page's loader and
// blocker until the service has answered, whatever the answer; a refused or failed call
// leaves the row as it was.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "records/UserInfo.h"

#include <QColor>
#include <QPointer>

#include <optional>

struct SubAccountView {
    QPointer<QWidget> root;
    QPointer<Label> _label;
    QPointer<InputField> _email;
    QPointer<Image> _statusImage;
    QPointer<Label> _statusText;
    QPointer<Button> _buttonOne, _buttonTwo;
};

class SubAccount : public Behaviour {
public:
    explicit SubAccount(SubAccountView built);
    const SubAccountView view;

    QString _statusSpriteActive = QStringLiteral("success");
    QString _statusSpritePending = QStringLiteral("email");
    QString _statusSpriteAvailable = QStringLiteral("user");
    QColor _statusColorActive, _statusColorPending, _statusColorAvailable;

    void Init(int index, SubAccountStatus status, const std::optional<SubAccountData>& subAccount, QWidget* loader,
              QWidget* blocker);
    void RefreshData(SubAccountStatus status, const std::optional<SubAccountData>& subAccount);
    void SetStatusStyle(SubAccountStatus status);
    void InviteUser();
    void ResendInvitation();
    void CancelInvitation();
    void ToggleLoader(bool isLoading);

    SubAccountStatus Status() const { return _status; }
    bool IsBusy() const { return _busy; }

private:
    Task Invite(QString email);
    Task Resend(QString email);
    Task Cancel(QString email);

    SubAccountStatus _status = SubAccountStatus::Available;
    QPointer<QWidget> _loader, _blocker;
    bool _busy = false;  // one call at a time per row
};
