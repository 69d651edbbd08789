// The page host on the page engine of Qt: a view per host that is never on screen (shown with
// "don't show on screen" so that the engine renders it), its own profile folder, pictures grabbed
// after every render, scripts at every document creation, and a web channel whose only object
// offers the page postMessage. GUI thread only.
#pragma once

#include "platform/webhost.h"

#include <QElapsedTimer>
#include <QPointer>
#include <memory>

class QWebChannel;
class QWebEnginePage;
class QWebEngineView;
class QWebEngineLoadingInfo;
class QTimer;
class QUrl;

namespace kelm::web {

class FrameGrabber;
class PageBridge;
class VirtualHostRedirect;
struct PageProfile;

class QtWebHost : public platform::WebHost
{
    Q_OBJECT
public:
    explicit QtWebHost(QObject *parent = nullptr);
    ~QtWebHost() override;

    void setOptions(const platform::WebHostOptions &options) override;
    void setVirtualHost(const QString &hostName, platform::WebHostResourceHandler handler) override;
    void *createSharedBuffer(qint64 size, const QString &additionalDataJson, bool writable) override;
    void releaseSharedBuffers() override;
    void releaseSharedBuffer(void *memory) override;
    void start(QSize size, const QString &url, const QString &css) override;
    void navigate(const QString &url) override;
    void goBack() override;
    void goForward() override;
    void reload() override;
    void resize(QSize size) override;
    void executeScript(const QString &script, int requestId) override;
    void postMessage(const QString &message) override;
    quint32 browserProcessId() override;
    double frameRate() override;
    void sendMouse(int kind, QPoint position, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                   int wheelDelta) override;
    void sendKey(bool pressed, int virtualKey, const QString &text, Qt::KeyboardModifiers modifiers,
                 bool autoRepeat) override;

    // The view, for tests and benchmarks; null before start.
    QWebEngineView *view() const { return m_view.get(); }
    const FrameGrabber *grabber() const { return m_grabber; }

private:
    bool makePage();
    void installScripts();
    void onLoadingChanged(const QWebEngineLoadingInfo &info);
    void armNoFramesWatchdog();
    void open(const QString &url);
    void watchPageMemory();
    void onPageProcessEnded(int status, int exitCode);
    void refuseLocalAddress(const QUrl &url);

    platform::WebHostOptions m_options;
    QString m_virtualHost;
    platform::WebHostResourceHandler m_resourceHandler;
    QString m_servedHost; // what the page was made with; later setVirtualHost calls do not change it
    QSize m_size;
    QString m_url;
    QString m_css;
    bool m_focused = false;
    bool m_watchdogArmed = false;
    bool m_closing = false;
    // The page process this host ended for passing its memory, 0 for none.
    qint64 m_endedForMemory = 0;
    int m_reloadDelayMs = 0; // grows while a reloaded page ends again soon
    QElapsedTimer m_sinceReload;
    QTimer *m_memoryWatch = nullptr;
    std::shared_ptr<PageProfile> m_profile;
    std::unique_ptr<QWebEngineView> m_view;
    std::unique_ptr<QWebEnginePage> m_page;
    QWebChannel *m_channel = nullptr;
    PageBridge *m_bridge = nullptr;
    VirtualHostRedirect *m_redirect = nullptr;
    FrameGrabber *m_grabber = nullptr;
};

} // namespace kelm::web
