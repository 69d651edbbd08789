#include "web/webengine.h"

#include "platform/webhost.h"
#include "web/qtwebhost.h"
#include "web/virtualhost.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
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
    // The page views are never shown: only their pictures are taken. Drawn with the OpenGL scene
    // graph they stopped the main window's updates reaching the screen on an X server with
    // software GL; the software scene graph serves off-screen pages on every machine.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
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
