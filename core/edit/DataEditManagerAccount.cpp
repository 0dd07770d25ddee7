// The own profile and password, the terms, the pictures and the organisation's settings.
#include "core/edit/DataEditManager.h"

#include "core/data/DataManager.h"
#include "core/edit/WriteCall.h"
#include "core/edit/WriteReplies.h"
#include "core/PasswordDigest.h"

namespace {
constexpr ApiCallType PUT = ApiCallType::PUT;

QString Digest(const QString& password) { return PasswordDigest::Sha1(password).toLower(); }
}

Task DataEditManager::EditUser(UserInfo info, ReplyCallback<GenericResponse> callback)
{
    PutUserInfo body;
    body.Email = info.sEmail;
    body.Gender = info.Gender;
    body.DOB = info.DOB;
    body.Purpose = info.Purpose;
    body.FirstName = info.sFirstName;
    body.LastName = info.sLastName;
    // The profile form shows its own message instead of the generic toast.
    co_await WriteCall::Run<GenericResponse>(PUT, QStringLiteral("Account/PutUserInfo"), WriteCall::JsonOf(body),
                                             WriteReplies::Record(std::move(callback), ProfileErrorText),
                                             WriteOptions{true});
}

Task DataEditManager::EditPassword(QString currentPassword, QString newPassword, bool checkCurrentPassword,
                                   FlagTextCallback callback)
{
    // Both digests always go out, the empty current password's too.
    UpdatePassword body;
    body.Password = Digest(newPassword);
    body.OldPassword = Digest(currentPassword);
    body.CheckCurrentPassword = checkCurrentPassword;
    co_await WriteCall::Run<GenericResponse>(PUT, QStringLiteral("Account/updatepassword"), WriteCall::JsonOf(body),
                                             WriteReplies::FlagText(std::move(callback)));
}

Task DataEditManager::AcceptTermsAndConditions(FlagCallback callback)
{
    co_await WriteCall::Run<GenericResponse>(PUT, QStringLiteral("account/AcceptTerms&value=true"),
                                             QStringLiteral("{}"), WriteReplies::Flag(std::move(callback)));
}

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
    PutUpdateAddresses body;
    body.ShippingAddress = std::move(shippingAddress);
    body.BillingAddress = std::move(billingAddress);
    body.IsBillingSameAsShipping = isBillingSameAsShipping;
    co_await WriteCall::Run<GenericResponse>(PUT, QStringLiteral("admin/UpdateBillingShippingAddresses"),
                                             WriteCall::JsonOf(body),
                                             WriteReplies::Record(std::move(callback), SomethingWentWrongText));
}

Task DataEditManager::EditOrgInformation(QString orgName, QString defaultGroup, QString defaultProgram,
                                         int defaultTarget, float defaultThreshold, int defaultTrialDuration,
                                         bool isOptInLeaderboard, FlagCallback callback)
{
    PutOrgInfo body;
    body.OrgName = orgName;
    body.DefaultVXpInstance = defaultProgram;
    body.DefaultGroupId = defaultGroup;
    body.DefaultTarget = defaultTarget;
    body.DefaultThreshold = defaultThreshold;
    body.DefaultTrialDuration = defaultTrialDuration;
    body.IsOptInLeaderboard = isOptInLeaderboard;
    co_await WriteCall::Run<GenericResponse>(PUT, QStringLiteral("admin/UpdateOrgInfo"), WriteCall::JsonOf(body),
                                             WriteReplies::Flag(std::move(callback), true));
}
