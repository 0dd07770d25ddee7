#include "core/net/ApiSession.h"

#include "engine/core/TaskScheduler.h"

#include <QDebug>

void ApiSession::RunTask(Task task) { TaskScheduler::Get().Start(std::move(task), nullptr); }

void ApiSession::SignOut() { qWarning("Sign-out requested, but no data store is installed"); }
