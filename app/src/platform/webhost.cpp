/*
 * Keeps the one installed page-host factory and holds the parts of a host that do not depend on
 * the page engine. The factory and its version text are replaced together, and both creation and
 * the version text depend on whether a factory is set. Frames go to the direct callback first and
 * then out as a signal.
 */
#include "platform/webhost.h"

#include <QCoreApplication>

namespace kelm::platform {

namespace {

struct Installed
{
    WebHostFactory factory;
    QString versionText;
};

Installed &installed()
{
    static Installed value;
    return value;
}

} // namespace

void WebHost::setFrameCallback(WebHostFrameCallback callback)
{
    m_frameCallback = std::move(callback);
}

void WebHost::deliverFrame(const QImage &frame)
{
    if (m_frameCallback)
        m_frameCallback(frame);
    emit frameReady(frame);
}

void setWebHostFactory(WebHostFactory factory, const QString &versionText)
{
    installed() = Installed{std::move(factory), versionText};
}

WebHost *createWebHost(QObject *parent)
{
    return installed().factory ? installed().factory(parent) : nullptr;
}

QString webView2VersionText()
{
    if (installed().factory)
        return installed().versionText;
    return QCoreApplication::translate("WebHost", "WebView2 런타임 없음 (%1)").arg(QStringLiteral("Qt WebEngine"));
}

LogRateLimit::LogRateLimit(int burst, qint64 windowMs) : m_burst(burst), m_windowMs(windowMs) {}

// With a burst of 2, calls 1 and 2 pass and 3 to 5 are refused; the first call after the window
// has run out passes and reports 3. A refused call leaves *dropped untouched. The window starts
// with the first call, not at fixed times.
bool LogRateLimit::take(int *dropped)
{
    if (!m_window.isValid() || m_window.elapsed() >= m_windowMs) {
        m_window.start();
        m_used = 0;
    }
    if (m_used >= m_burst) {
        ++m_dropped;
        return false;
    }
    ++m_used;
    if (dropped)
        *dropped = m_dropped;
    m_dropped = 0;
    return true;
}

} // namespace kelm::platform
