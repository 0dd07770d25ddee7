// The own profile and password, the terms, the pictures and the organisation's settings.
#include "core/edit/DataEditManager.h"

#include "core/data/DataManager.h"
#include "core/edit/WriteCall.h"
#include "core/edit/WriteReplies.h"
#include "core/PasswordDigest.h"

namespace {
// Turns edits of the account and the organisation into request records and sends them as JSON
// through WriteCall::Run. The WriteReplies handler given with a request decides what the caller
// hears, so paired operations such as EditPassword and EditPasswordOutcome share path and body and
// differ only in that handler. The picture operations send no request and go to Unavailable.
constexpr ApiCallType PUT = ApiCallType::PUT;

// Lowers the digest in one place, so the new and the current password go out in the same form.
QString Digest(const QString& password) { return PasswordDigest::Sha1(password).toLower(); }

// Both digests always go out, the empty current password's too.
QString PasswordBody(const QString& current, const QString& next, bool checkCurrentPassword)
{
    // The parameters come as current then next, while the record's Password takes the new one and
    // OldPassword the current one. Both are plain texts, so a swap would still compile.
    UpdatePassword body;
    body.Password = Digest(next);
    body.OldPassword = Digest(current);
    body.CheckCurrentPassword = checkCurrentPassword;
    return WriteCall::JsonOf(body);
}

// The one place that builds the address request, for EditAddressInfo and EditAddressInfoOutcome.
// It is a plain function that returns the awaiter, and the caller brings the handlers.
WaitAwaiter SendAddresses(InvoiceAddress shipping, InvoiceAddress billing, bool isBillingSameAsShipping,
                          WriteHandlers<GenericResponse> handlers)
{
    PutUpdateAddresses body;
    body.ShippingAddress = std::move(shipping);
    body.BillingAddress = std::move(billing);
    // The billing address goes out as given even when this flag is set; nothing is copied over
    // from the shipping address here.
    body.IsBillingSameAsShipping = isBillingSameAsShipping;
    return WriteCall::Run<GenericResponse>(PUT, QStringLiteral("admin/UpdateBillingShippingAddresses"),
                                           WriteCall::JsonOf(body), std::move(handlers));
}
}

// Only the six fields copied below leave the record; a change to another field of info is not sent
// by this call.
Task DataEditManager::EditUser(UserInfo info, ReplyCallback<GenericResponse> callback)
{
    // An absent text goes out empty (the service keeps the stored value), never as null.
    const auto text = [](const QString& value) { return value.isNull() ? QStringLiteral("") : value; };
    PutUserInfo body;
    body.Email = text(info.sEmail);
    body.Gender = text(info.Gender);
    body.DOB = text(info.DOB);
    body.Purpose = text(info.Purpose);
    body.FirstName = text(info.sFirstName);
    body.LastName = text(info.sLastName);
    // The profile form shows its own message instead of the generic toast.
    co_await WriteCall::Run<GenericResponse>(PUT, QStringLiteral("Account/PutUserInfo"), WriteCall::JsonOf(body),
                                             WriteReplies::Record(std::move(callback), ProfileErrorText),
                                             WriteOptions{true});
}

// Takes both passwords as typed. PasswordBody makes the digests, so a caller that hashed them
// first would have them hashed twice.
Task DataEditManager::EditPassword(QString currentPassword, QString newPassword, bool checkCurrentPassword,
                                   FlagTextCallback callback)
{
    co_await WriteCall::Run<GenericResponse>(PUT, QStringLiteral("Account/updatepassword"),
                                             PasswordBody(currentPassword, newPassword, checkCurrentPassword),
                                             WriteReplies::FlagText(std::move(callback)));
}

// The callback gets only the kind of ending and no text, so the screen has to bring its own words
// for a refusal.
Task DataEditManager::EditPasswordOutcome(QString currentPassword, QString newPassword, bool checkCurrentPassword,
                                          OutcomeCallback callback)
{
    co_await WriteCall::Run<GenericResponse>(PUT, QStringLiteral("Account/updatepassword"),
                                             PasswordBody(currentPassword, newPassword, checkCurrentPassword),
                                             WriteReplies::Outcome(std::move(callback)));
}

Task DataEditManager::AcceptTermsAndConditions(FlagCallback callback)
{
    // The accepted value travels in the path, joined with "&" like the parameters of the other
    // operations, and the body is just an empty JSON object.
    co_await WriteCall::Run<GenericResponse>(PUT, QStringLiteral("account/AcceptTerms&value=true"),
                                             QStringLiteral("{}"), WriteReplies::Flag(std::move(callback)));
}

// The picture's bytes are unnamed because nothing reads them; only the callback is passed on.
Task DataEditManager::EditUserPicture(QByteArray, FlagCallback callback)
{
    co_await Unavailable(UserPictureUnavailableText, std::move(callback));
}

Task DataEditManager::EditOrgPicture(QByteArray, FlagCallback callback)
{
    co_await Unavailable(OrgPictureUnavailableText, std::move(callback));
}

Task DataEditManager::EditAddressInfo(InvoiceAddress shippingAddress, InvoiceAddress billingAddress,
                                      bool isBillingSameAsShipping, ReplyCallback<GenericResponse> callback)
{
    co_await SendAddresses(std::move(shippingAddress), std::move(billingAddress), isBillingSameAsShipping,
                           WriteReplies::Record(std::move(callback), SomethingWentWrongText));
}

Task DataEditManager::EditAddressInfoOutcome(InvoiceAddress shippingAddress, InvoiceAddress billingAddress,
                                             bool isBillingSameAsShipping, OutcomeTextCallback callback)
{
    co_await SendAddresses(std::move(shippingAddress), std::move(billingAddress), isBillingSameAsShipping,
                           WriteReplies::OutcomeText(std::move(callback)));
}

Task DataEditManager::EditOrgInformation(QString orgName, QString defaultGroup, QString defaultProgram,
                                         int defaultTarget, float defaultThreshold, int defaultTrialDuration,
                                         bool isOptInLeaderboard, FlagCallback callback)
{
    // Values go out just as the caller passed them: unlike the member operations, nothing here is
    // defaulted from the cached organisation record.
    PutOrgInfo body;
    body.OrgName = orgName;
    // The parameters list the group before the program and both are texts, so check the order at
    // the call when touching these two lines.
    body.DefaultVXpInstance = defaultProgram;
    body.DefaultGroupId = defaultGroup;
    body.DefaultTarget = defaultTarget;
    body.DefaultThreshold = defaultThreshold;
    body.DefaultTrialDuration = defaultTrialDuration;
    body.IsOptInLeaderboard = isOptInLeaderboard;
    co_await WriteCall::Run<GenericResponse>(PUT, QStringLiteral("admin/UpdateOrgInfo"), WriteCall::JsonOf(body),
                                             WriteReplies::Flag(std::move(callback), true));
}
