#pragma once
// The join-requests popup: one row per user who asks to join, with accept and decline, and a
// button that accepts them all. Each decision is sent at once, with the popup's input blocked
// until the reply; the header and the badge follow the pending count, and the popup closes
// itself once the last request is handled. Users accepted while it was open raise the
// organisation's member count when it closes.
#include "admin/requests/PopupB2B2CRequestItem.h"
#include "records/OrgHomeRecords.h"
#include "records/OrgRequests.h"

#include "engine/core/Task.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/popups/PopupFrameView.h"
#include "ui/popups/PopupManager.h"
#include "ui/steps/AlertChild.h"

#include <QPointer>

#include <functional>
#include <vector>

struct PopupB2B2CRequestView {
    PopupFrameView frame;
    QPointer<CanvasGroup> _canvasGroup;
    QPointer<Label> _description;
    QPointer<Button> _acceptAll, _return;
    QPointer<QWidget> _loader;
    QPointer<QWidget> _requestContainer;

    static class PopupB2B2CRequest* Create(QWidget* layer);
};

class PopupB2B2CRequest : public PopupManager {
public:
    explicit PopupB2B2CRequest(PopupB2B2CRequestView built);
    const PopupB2B2CRequestView view;
    QPointer<AlertChild> _alert;  // the badge on the control that opens the popup

    void SetUsers(std::vector<B2B2CRequestUser> users);
    void TransferUser(const QString& instance, bool isTransfer, std::function<void()> callback);
    void AcceptAll();
    void HandleUserCountChange();
    void RemoveUser(const QString& instance);

    void ShowPopup() override;
    void CancelFlow(bool isResetFields) override;

    const std::vector<B2B2CRequestUser>& Users() const { return _users; }
    int UsersAdded() const { return _usersAdded; }
    bool IsSending() const { return _sending; }

    static QString HeaderText(int pending);
    static inline const QString FailedText = QStringLiteral("Oops, something went wrong. Please try again later.");
    static inline const QString TransferredText = QStringLiteral("The user(s) have been transferred.");

protected:
    void Awake() override;

private:
    void SetSending(bool sending);
    void UpdateCount(bool closeWhenEmpty);
    Task Send(std::vector<PostTransferOrgUsersUser> users, std::function<void(bool)> done);

    std::vector<B2B2CRequestUser> _users;
    int _usersAdded = 0;
    bool _sending = false;
};
