#pragma once
// One read into the data store as a task: the reply goes into the store while the store
// lives, then the reads that the reply sets off run to their end before the task ends.
// Run it on the store (APIUtils::RunOnStore) when a scene change must not cut it off.
// A read that asks again for what the store holds passes `forget`: when it fails (an error or
// a reply that does not parse; not one a sign-out dropped) the old value goes, so a screen
// shows it unknown rather than out of date beside the fresh ones.
#include "core/data/DataManager.h"
#include "core/net/APIUtils.h"
#include "engine/core/WhenAll.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

template <class T>
Task StoreRead(QPointer<DataManager> store, QString path, std::function<void(DataManager&, T)> keep,
               std::function<std::vector<Task>(DataManager&)> followUps = {},
               std::function<void(DataManager&)> forget = {})
{
    if (!store) co_return;
    ApiResult<T> reply = co_await APIUtils::Get<T>(path, CallOptions().Store(store.data()));
    if (!store) co_return;
    if (!reply) {
        if (forget && !reply.IsDropped()) forget(*store);
        co_return;
    }
    keep(*store, std::move(reply).Value());
    if (!followUps) co_return;
    std::vector<Task> next = followUps(*store);
    co_await WhenAll(std::move(next));
}

// The same on the session's data store, started now: a scene change that ends the awaiting
// task does not cut it off, and its reply still fills the store. The task returned waits
// for its end.
template <class T>
Task ReadIntoStore(DataManager* store, const QString& path, std::function<void(DataManager&, T)> keep,
                   std::function<std::vector<Task>(DataManager&)> followUps = {},
                   std::function<void(DataManager&)> forget = {})
{
    return APIUtils::RunOnStore(StoreRead<T>(store, path, std::move(keep), std::move(followUps), std::move(forget)));
}

// The store's own reads are made once, in StoreReadsProfile.cpp and StoreReadsResults.cpp: each
// record type's read, call and parse cost about half a second of compile in every file that
// made it.
#define APP_STORE_READ(T)                                                                              \
    template Task ReadIntoStore<T>(DataManager*, const QString&, std::function<void(DataManager&, T)>, \
                                   std::function<std::vector<Task>(DataManager&)>,                   \
                                   std::function<void(DataManager&)>);
#define APP_STORE_PROFILE_READS(X) X(AllUserInfo) X(UserProgramInfo) X(OpenTrainingInfo) X(DynamicSequenceInfo)
#define APP_STORE_RESULTS_READS(X) \
    X(AllSessionsData) X(AllEadResultData) X(AllUserStats) X(NextSessionInfo) X(NextEADInfo)
#define APP_EXTERN_STORE_READ(T) extern APP_STORE_READ(T)
APP_STORE_PROFILE_READS(APP_EXTERN_STORE_READ)
APP_STORE_RESULTS_READS(APP_EXTERN_STORE_READ)
#undef APP_EXTERN_STORE_READ
