#include "core/reports/ReportAddress.h"

#include <QUrl>

#include <arpa/inet.h>

namespace {
// `host` as a URL gives it (an IPv6 address without brackets). An IPv4-mapped IPv6 address is
// this machine when its IPv4 address is.
bool IsLoopback(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QByteArray text = host.section('%', 0, 0).toLatin1();  // without an IPv6 zone
    in_addr v4{};
    if (::inet_pton(AF_INET, text.constData(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (::inet_pton(AF_INET6, text.constData(), &v6) != 1) return false;
    if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
    return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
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
