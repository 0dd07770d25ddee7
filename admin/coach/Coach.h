#pragma once
// The coach page: the referral link copied or e-mailed, the referral portal's sign-on, and
// the referred users' table. A partner organisation (id beginning with "bexalo", any case)
// gets the partner form instead of the plain link: the coach's business-site address, once
// accepted by the service, builds the partner link.
#include "engine/core/Behaviour.h"

#include <QPointer>
#include <QString>

class Button;
class InputField;
class Label;
class TableCoachUsers;

struct CoachView {
    QPointer<Button> _referralCopy;
    QPointer<InputField> _referralEmail;
    QPointer<Button> _referralEmailSend;
    QPointer<Button> _papSignOn;
    QPointer<QWidget> _formRegular;
    QPointer<Label> _regularLink;
    QPointer<QWidget> _formBexalo;
    QPointer<Button> _bxfBack;
    QPointer<Label> _bxfLink;
    QPointer<QWidget> _bxfLinkField;
    QPointer<InputField> _bxfBusinessAddress;
    QPointer<Button> _bxfChange;
    QPointer<Button> _bxfSubmit;
    QPointer<Button> _bxfCopyLink;
    QPointer<TableCoachUsers> _tableCoachUsers;
};

class Coach : public Behaviour {
    Q_OBJECT
public:
    CoachView view;
    QString bexaloBusinessAddress;  // the address the partner link was last built from

    static bool IsPartnerOrganisation(const QString& orgId);
    // Letters, digits and inner "-", 1 to 50: the address becomes a link's host.
    static bool IsValidBusinessAddress(const QString& address);
    static QString PartnerLink(const QString& address, const QString& domain);

    void SetupNetwork();
    void SetupReferralLink();
    void SetBexaloRefLink(const QString& businessAddress);
    void SetBexaloReferralState(int step);
    void SubmitBexaloBusinessAddress();
    void CopyReferralLink();
    void SendReferralEmail();
    void PAPSignOn();
    int BexaloStep() const { return _step; }
    bool IsUpdatingAddress() const { return _updating; }

protected:
    void OnEnable() override;

private:
    void EndAddressUpdate(bool accepted, const QString& address);
    bool _activated = false;
    bool _bound = false;
    bool _partner = false;
    bool _updating = false;
    int _step = 0;
    friend struct CoachCalls;
};
