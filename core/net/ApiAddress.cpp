/*
 * Turns a service path into the address to send; both steps leave absolute addresses untouched.
 */
#include "core/net/ApiAddress.h"

bool ApiAddress::IsAbsolute(const QString& endPoint)
{
    return endPoint.startsWith("http://", Qt::CaseInsensitive) || endPoint.startsWith("https://", Qt::CaseInsensitive);
}

QString ApiAddress::RewritePath(const QString& endPoint, const QString& baseRequest)
{
    if (IsAbsolute(endPoint) || endPoint.startsWith('/') || baseRequest.contains('?')) return endPoint;
    // A path that already opened its query keeps its "&"s: a second "?" would break it.
    if (endPoint.contains('?')) return endPoint;
    QString out = endPoint;
    const qsizetype amp = out.indexOf('&');
    // Only the first "&" changes: "A/B&a=1&b=2" becomes "A/B?a=1&b=2", while a path without "&"
    // stays as it is.
    if (amp >= 0) out[amp] = '?';
    return out;
}

QString ApiAddress::RequestUrl(const QString& webserviceURL, const QString& baseRequest, const QString& endPoint)
{
    if (IsAbsolute(endPoint)) return endPoint;
    return webserviceURL + (endPoint.startsWith('/') ? QString() : baseRequest) + endPoint;
}
