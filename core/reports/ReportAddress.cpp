#include "core/reports/ReportAddress.h"

#include <QHostAddress>
#include <QUrl>

namespace {
bool IsLoopback(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

Result<QString> Checked(const QUrl& url, const QString& text)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https"))
        return Result<QString>::Fail("the report address \"" + text + "\" is not a web address");
    if (scheme == "http" && !IsLoopback(url.host()))
        return Result<QString>::Fail("the report address \"" + text + "\" is not https");
    QString out = url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
    while (out.endsWith('/')) out.chop(1);
    return out;
}
}

Result<QString> ReportAddress::From(const QString& setting, const QString& serviceUrl)
{
    const QString text = setting.trimmed();
    if (!text.isEmpty()) return Checked(QUrl(text, QUrl::StrictMode), text);
    const QUrl service(serviceUrl.trimmed(), QUrl::StrictMode);
    if (!service.isValid() || service.host().isEmpty())
        return Result<QString>::Fail("the service address \"" + serviceUrl + "\" names no host");
    QUrl host;
    host.setScheme(IsLoopback(service.host()) ? service.scheme() : QStringLiteral("https"));
    host.setHost(service.host());
    host.setPort(service.port());
    return Checked(host, host.toString());
}

Result<QString> ReportAddress::For(const QString& environment, const QString& serviceUrl)
{
    const QString setting = "VXO_" + environment.toUpper() + "_REPORT_URL";
    return From(qEnvironmentVariable(qPrintable(setting)), serviceUrl);
}
