#include "core/reports/ContentAddress.h"

#include <QUrl>

namespace {
bool IsWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == "http" || scheme == "https");
}
}

Result<QString> ContentAddress::From(const QString& setting, const QString& serviceUrl)
{
    const QString text = setting.trimmed();
    if (!text.isEmpty()) {
        const QUrl url(text, QUrl::StrictMode);
        if (!IsWebAddress(url)) return Result<QString>::Fail("the content address \"" + text + "\" is not a web address");
        QString out = url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
        if (!out.endsWith('/')) out += '/';
        return out;
    }
    const QUrl service(serviceUrl.trimmed(), QUrl::StrictMode);
    if (!IsWebAddress(service)) return Result<QString>::Fail("the service address \"" + serviceUrl + "\" names no host");
    QUrl host;
    host.setScheme(service.scheme());
    host.setHost(service.host());
    host.setPort(service.port());
    host.setPath(QStringLiteral("/content/"));
    return host.toString();
}

Result<QString> ContentAddress::For(const QString& environment, const QString& serviceUrl)
{
    const QString setting = "VXO_" + environment.toUpper() + "_CONTENT_URL";
    return From(qEnvironmentVariable(qPrintable(setting)), serviceUrl);
}
