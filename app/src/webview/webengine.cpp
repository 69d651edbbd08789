#include "webview/webengine.h"

#include "platform/webhost.h"
#include "webview/qtwebhost.h"
#include "web/virtualhost.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>
#include <algorithm>
#include <unistd.h>

namespace kelm::web {

namespace {

int g_pageMemoryMiB = 0;

} // namespace

int defaultPageProcessMemoryMiB()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    const qint64 machineMiB = pages > 0 && pageSize > 0 ? qint64(pages) * pageSize / (1024 * 1024) : 4096;
    return int(std::clamp<qint64>(machineMiB / 8, 512, 4096));
}

int pageProcessMemoryMiB()
{
    return g_pageMemoryMiB > 0 ? g_pageMemoryMiB : defaultPageProcessMemoryMiB();
}

QStringList pageEngineSwitches(int pageMemoryMiB)
{
    return {QStringLiteral("--disable-background-timer-throttling"), QStringLiteral("--disable-renderer-backgrounding"),
            QStringLiteral("--disable-backgrounding-occluded-windows"),
            QStringLiteral("--autoplay-policy=no-user-gesture-required"),
            // Call pages offer their real local addresses: a peer on the same network cannot
            // resolve the engine's mDNS names. The switch is read once for the whole process.
            QStringLiteral("--disable-features=WebRtcHideLocalIpsWithMdns"),
            QStringLiteral("--js-flags=--max-old-space-size=%1").arg(std::max(16, pageMemoryMiB / 2))};
}

void prepareWebEngine(int pageMemoryMiB)
{
    g_pageMemoryMiB = pageMemoryMiB;
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    for (const QString &flag : pageEngineSwitches(pageMemoryMiB)) {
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
