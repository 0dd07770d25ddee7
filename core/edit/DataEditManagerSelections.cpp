// The selection writes that tell a refusal, with its Message, from a failed request.
#include "core/edit/DataEditManager.h"

#include "core/edit/WriteCall.h"
#include "core/edit/WriteReplies.h"

namespace {
constexpr ApiCallType PUT = ApiCallType::PUT;
constexpr ApiCallType DELETE = ApiCallType::DELETE;
}

// GetParameterListItems is joined straight onto the path, so any separator must come from its
// result. The ids travel in the path and the body stays empty.
Task DataEditManager::DeleteUsersOutcome(Selection selection, OutcomeTextCallback callback)
{
    co_await WriteCall::Run<GenericResponse>(DELETE, "admin/DeleteUsers" + GetParameterListItems(selection, "users"),
                                             {}, WriteReplies::OutcomeText(std::move(callback), true));
}

Task DataEditManager::DeleteAdminsOutcome(Selection selection, OutcomeTextCallback callback)
{
    co_await WriteCall::Run<GenericResponse>(DELETE, "admin/DeleteAdmins" + GetParameterListItems(selection, "users"),
                                             {}, WriteReplies::OutcomeText(std::move(callback), true));
}

// The list is named "ids" here, while the deletes of users and admins both use "users". The name
// is part of the request, so these calls cannot simply share one literal.
Task DataEditManager::DeleteGroupsOutcome(Selection selection, OutcomeTextCallback callback)
{
    co_await WriteCall::Run<GenericResponse>(DELETE, "admin/DeleteGroups" + GetParameterListItems(selection, "ids"), {},
                                             WriteReplies::OutcomeText(std::move(callback), true));
}

// The selection goes into the path and the target group into the body, so one request covers all
// selected users. EditMyTraining uses the same endpoint for a single user, with "&Users=" written
// out by hand.
Task DataEditManager::AssignUsersToGroupOutcome(Selection selection, QString groupId, OutcomeTextCallback callback)
{
    PutAssignUsersToGroup body;
    body.Group = groupId;
    co_await WriteCall::Run<GenericResponse>(PUT, "admin/AssignUsersToGroup" + GetParameterListItems(selection, "Users"),
                                             WriteCall::JsonOf(body), WriteReplies::OutcomeText(std::move(callback), false));
}

// Works like the group assignment, but the trainer's id goes into the body's Admin field. Both
// assignments pass false as the last argument of OutcomeText, where the three deletes pass true.
Task DataEditManager::AssignUsersToTrainerOutcome(Selection selection, QString trainerId, OutcomeTextCallback callback)
{
    PutAssignUsersToTrainer body;
    body.Admin = trainerId;
    co_await WriteCall::Run<GenericResponse>(PUT,
                                             "admin/AssignUsersToTrainer" + GetParameterListItems(selection, "Users"),
                                             WriteCall::JsonOf(body), WriteReplies::OutcomeText(std::move(callback), false));
}
