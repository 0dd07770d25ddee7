#pragma once
// Service paths are "Controller/Action&a=1&b=2": the first "&" opens the query unless the
// base path already holds a "?". Paths beginning with "/" go right behind the base address;
// absolute addresses ("http://", "https://") are used as they are.
#include <QString>

class ApiAddress {
public:
    static bool IsAbsolute(const QString& endPoint);
    // The path as it is sent (and shown in the log lines after the "JSON [" one).
    static QString RewritePath(const QString& endPoint, const QString& baseRequest);
    // webserviceURL + (baseRequest unless endPoint begins with "/") + endPoint.
    static QString RequestUrl(const QString& webserviceURL, const QString& baseRequest, const QString& endPoint);
};
