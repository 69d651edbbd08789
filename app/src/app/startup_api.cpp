// Starting the HTTP and TCP APIs from the settings, after the blank production exists.
#include "api/apiserver.h"
#include "api/apilog.h"
#include "api/tcpapiserver.h"
#include "core/settings.h"
#include "app/startup.h"

#include <QCoreApplication>

namespace kelm::startup {
namespace {

// The default ports move aside when another switcher already holds them.
constexpr quint16 kHttpDefaultPort = 8088, kHttpSecondPort = 8188;
constexpr quint16 kTcpDefaultPort = 8099, kTcpSecondPort = 8199;

ApiServer::AccessSettings accessOf(const Settings &settings)
{
    ApiServer::AccessSettings access;
    access.lanOnly = settings.apiLanOnly;
    access.username = settings.apiUsername;
    access.password = settings.apiPassword;
    access.localWithoutLogin = settings.apiLocalWithoutLogin;
    access.noLoginPages = settings.apiNoLoginPages.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    return access;
}

QString cannotOpen(quint16 port, const QString &error)
{
    return QCoreApplication::translate("main", "API 포트 %1을 열 수 없습니다: %2").arg(port).arg(error);
}

} // namespace

QString startApis(ApiServer &http, TcpApiServer &tcp, const Settings &settings)
{
    http.setAccess(accessOf(settings));
    QStringList status;
    if (settings.apiEnabled) {
        QString error;
        const quint16 port = quint16(settings.apiPort);
        bool ok = http.listen(settings.apiBindAddress, port, &error);
        if (!ok && port == kHttpDefaultPort)
            ok = http.listen(settings.apiBindAddress, kHttpSecondPort, &error);
        status << (ok ? QStringLiteral("API: http://127.0.0.1:%1/api").arg(http.port()) : cannotOpen(port, error));
    }
    if (settings.apiTcpEnabled) {
        QString error;
        const quint16 port = quint16(settings.apiTcpPort);
        bool ok = tcp.listen(settings.apiBindAddress, port, settings.apiTcpLanOnly, &error);
        if (!ok && port == kTcpDefaultPort)
            ok = tcp.listen(settings.apiBindAddress, kTcpSecondPort, settings.apiTcpLanOnly, &error);
        status << (ok ? QStringLiteral("TCP API: %1").arg(tcp.serverPort()) : cannotOpen(port, error));
    }
    const QString text = status.join(QStringLiteral("  "));
    if (!text.isEmpty())
        qCInfo(lcApi, "%s", qUtf8Printable(text));
    return text;
}

void applyChangedApiSettings(ApiServer &http, TcpApiServer &tcp, const Settings &settings)
{
    http.setAccess(accessOf(settings));
    // The HTTP server keeps its port and bind address until the next start; the TCP server
    // drops its clients and listens again with the new values, or stays closed when disabled.
    tcp.stop();
    if (!settings.apiTcpEnabled)
        return;
    QString error;
    if (!tcp.listen(settings.apiBindAddress, quint16(settings.apiTcpPort), settings.apiTcpLanOnly, &error))
        qCWarning(lcApi, "%s", qUtf8Printable(cannotOpen(quint16(settings.apiTcpPort), error)));
}

} // namespace kelm::startup
