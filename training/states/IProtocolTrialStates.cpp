/*
 * Counts and logs a refused transition, naming the concrete phase through the virtual Name().
 */
#include "training/states/IProtocolTrialStates.h"

#include <QtDebug>

void IProtocolTrialStates::NotImplemented(const char* operation)
{
    ++_notImplemented;
    qCritical("%s: transition %s is not implemented", Name(), operation);
}
