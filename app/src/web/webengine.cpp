#include "web/webengine.h"

#include "platform/webhost.h"
#include "web/qtwebhost.h"
#include "web/virtualhost.h"

#include <QtWebEngineCore/qtwebenginecoreglobal.h>
#include <unistd.h>

namespace kelm::web {

QStringList pageEngineSwitches()
{
    return {QStringLiteral("--disable-background-timer-throttling"), QStringLiteral("--disable-renderer-backgrounding"),
            QStringLiteral("--disable-backgrounding-occluded-windows"),
            QStringLiteral("--autoplay-policy=no-user-gesture-required")};
}

void prepareWebEngine()
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    for (const QString &flag : pageEngineSwitches()) {
        if (!flags.contains(flag.toLatin1()))
            flags += (flags.isEmpty() ? "" : " ") + flag.toLatin1();
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    registerVirtualHostScheme();
}

void installWebHost()
{
    platform::setWebHostFactory([](QObject *parent) -> platform::WebHost * { return new QtWebHost(parent); },
                                webEngineVersionText());
}

QString webEngineVersionText()
{
    return QStringLiteral("Qt WebEngine %1 (Chromium %2)")
        .arg(QString::fromLatin1(qWebEngineVersion()), QString::fromLatin1(qWebEngineChromiumVersion()));
}

} // namespace kelm::web
