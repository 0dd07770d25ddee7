// Family sub-accounts: invitations of relatives who train under the user's account.
#include "core/edit/DataEditManager.h"

#include "core/edit/WriteCall.h"
#include "core/edit/WriteReplies.h"

namespace {
constexpr ApiCallType POST = ApiCallType::POST;
const QString kEmptyBody = QStringLiteral("{}");
}

// Wraps the address in a list of one, so single and multiple invitations share one request and one
// reading of the reply.
Task DataEditManager::InviteSubAccount(QString email, FlagCallback success, AddressesCallback failure)
{
    QStringList one;
    one << email;
    co_await WriteCall::WaitEnded(StartInviteSubAccounts(one, std::move(success), std::move(failure)));
}

Task DataEditManager::InviteSubAccounts(QStringList emails, FlagCallback success, AddressesCallback failure)
{
    co_await WriteCall::WaitEnded(StartInviteSubAccounts(emails, std::move(success), std::move(failure)));
}

// A plain function, not a coroutine: it reads the referenced list fully before it returns the
// handle. Callers may therefore let the list go while the call is still running.
TaskHandle DataEditManager::StartInviteSubAccounts(const QStringList& emails, FlagCallback success,
                                                   AddressesCallback failure)
{
    // Each address is escaped on its own and the commas are added afterwards, so the separators
    // stay bare: addresses a and b become "emails=a,b".
    QStringList escaped;
    for (const QString& email : emails) escaped << EscapeQueryValue(email);
    WriteHandlers<GenericResponse> handlers{[success, failure](GenericResponse reply) {
                                                // The flag given to success does not mean that the
                                                // call worked, which is already settled here. It is
                                                // true when an existing account was linked again and
                                                // false for an ordinary invitation.
                                                if (reply.IsSuccess()) {
                                                    // The service says "relink" when an existing account was linked again.
                                                    if (success) success(reply.Data.toLower().contains("relink"));
                                                    return;
                                                }
                                                if (!failure) return;
                                                // The search ignores case, but AddressesInUse gets
                                                // the message with its original spelling. Any other
                                                // refusal gives an empty optional, just as a failed
                                                // request does, so the caller cannot tell those two
                                                // apart.
                                                if (reply.Message.toLower().contains("already in use"))
                                                    failure(AddressesInUse(reply.Message));
                                                else failure(std::nullopt);
                                            },
                                            [failure](const HttpReply&) {
                                                if (failure) failure(std::nullopt);
                                            }};
    // All addresses go out in a single request, so there is one reply, and one callback at most,
    // for the whole list.
    return WriteCall::Start<GenericResponse>(POST, "Account/InviteSubAccounts&emails=" + escaped.join(','), kEmptyBody,
                                             std::move(handlers));
}

// Takes one address, escaped for the path, and reports only a flag. Unlike the invitations, it
// does not pass on which address was the trouble.
Task DataEditManager::ResendSubAccountInvitation(QString email, FlagCallback callback)
{
    co_await WriteCall::Run<GenericResponse>(POST,
                                             "Account/ResendSubAccountInvitation&email=" + EscapeQueryValue(email),
                                             kEmptyBody, WriteReplies::Flag(std::move(callback)));
}

// Removing an invitation is a POST to its own endpoint rather than a DELETE, and the address, not
// an id, says which one is meant.
Task DataEditManager::DeleteSubAccountInvitation(QString email, FlagCallback callback)
{
    co_await WriteCall::Run<GenericResponse>(POST,
                                             "Account/DeleteSubAccountInvitation&email=" + EscapeQueryValue(email),
                                             kEmptyBody, WriteReplies::Flag(std::move(callback)));
}

// The handlers are empty, so neither a refusal nor a failed request reaches the caller.
Task DataEditManager::SetSubAccountReminderAsSeen()
{
    co_await WriteCall::Run<GenericResponse>(POST, QStringLiteral("Account/SetSubAccountReminderAsSeen"), kEmptyBody,
                                             {});
}
