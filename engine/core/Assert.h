#pragma once
// Soft assertion: logs a programmer error with its place and recovers with the given action.
#include <QtGlobal>

#define APP_ASSERT(cond, action)                                             \
    do {                                                                     \
        if (Q_UNLIKELY(!(cond))) {                                           \
            qCritical("ASSERT: \"%s\" in %s:%d", #cond, __FILE__, __LINE__); \
            action;                                                          \
        }                                                                    \
    } while (false)
