#pragma once
// Reading of the service's error body (HttpErrorHandler): a body that does not parse counts
// as an empty record.
#include <QByteArray>
#include <QString>

class ApiErrorBody {
public:
    static QString ExceptionMessageOf(const QByteArray& body);
};
