/*
 * Builds fault records: each function sets the kind and the values it needs and leaves the rest at
 * the struct's defaults, so Delay(5000) still carries status 500, unused.
 */
#include "tools/fakeservice/Fault.h"

Fault Fault::Status(int status, std::string body)
{
    Fault f;
    f.kind = FaultKind::HttpStatus;
    f.status = status;
    f.body = std::move(body);
    return f;
}

Fault Fault::Delay(int delayMs)
{
    Fault f;
    f.kind = FaultKind::Delay;
    f.delayMs = delayMs;
    return f;
}

Fault Fault::Malformed()
{
    Fault f;
    f.kind = FaultKind::Malformed;
    return f;
}
Fault Fault::Drop()
{
    Fault f;
    f.kind = FaultKind::Drop;
    return f;
}
Fault Fault::NoReply()
{
    Fault f;
    f.kind = FaultKind::NoReply;
    return f;
}
