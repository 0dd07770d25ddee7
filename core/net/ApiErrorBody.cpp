/*
 * Extracts the exception text from an error body; a failed parse gives an empty string.
 */
#include "core/net/ApiErrorBody.h"

#include "records/Envelopes.h"

QString ApiErrorBody::ExceptionMessageOf(const QByteArray& body)
{
    const Result<HttpErrorHandler> parsed = FromJsonText<HttpErrorHandler>(body);
    return parsed ? parsed->ExceptionMessage : QString();
}
