/*
 * Runs one web page in a Qt WebEngine view that renders without appearing on screen, and hands its
 * pictures, messages and script results to the owner. Options and the virtual host come first;
 * start then builds profile, page, scripts, view and grabber in one pass and loads the address.
 * After that, navigate, executeScript, sendKey and the like act on that page, while engine signals
 * drive load reports and recovery. A timer measures the page process every second and kills it
 * once it passes its budget; the handler for ended processes reloads the page after a delay that
 * can grow.
 */
#include "webview/qtwebhost.h"

#include "web/pagebridge.h"
#include "web/virtualhost.h"
#include "webview/webframes.h"
#include "webview/webengine.h"
#include "web/webinput.h"
#include "web/webprofiles.h"
#include "web/webscripts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <QLoggingCategory>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace kelm::web {

namespace {

Q_LOGGING_CATEGORY(lcWebHost, "kelm.webhost")

constexpr int kDefaultWidth = 1920;
constexpr int kDefaultHeight = 1080;
constexpr int kNoFramesWatchdogMs = 3000;
constexpr int kMemoryWatchMs = 1000;
constexpr int kFirstReloadDelayMs = 1000;
constexpr int kLongestReloadDelayMs = 60000;

// Resident memory of a process in KiB from /proc, or -1.
qint64 residentKiB(qint64 pid)
{
    // Read in one go because files under /proc report a size of zero. A line such as "VmRSS:
    // 20480 kB" loses its six-character label, is trimmed, and its first field gives 20480.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Looks a message up in a fixed translation context. The QT_TRANSLATE_NOOP marks below must name
// the same context, or their texts would not be found at run time.
QString hostText(const char *text)
{
    return QCoreApplication::translate("kelm::platform::WebView2Host", text);
}

QWebEngineScript documentScript(const QString &name, const QString &source)
{
    QWebEngineScript script;
    script.setName(name);
    script.setSourceCode(source);
    // Injected before the document's own scripts run, and in the page's own world, so page code
    // can use what the script defines.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    return script;
}

// What a page from outside may open: addresses on the network, pages made in memory, and the
// virtual hosts the program serves; never a local file.
bool isOutsideAddress(const QUrl &url)
{
    // A URL without a scheme, such as a bare path or an empty string, matches nothing here and is
    // refused like a file address.
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("data")
           || scheme == QLatin1String("blob") || scheme == QLatin1String("about")
           || scheme == QLatin1String(kVirtualHostScheme);
}

// A page that refuses, in every frame, navigations to addresses a page from outside may not open.
class PageOfOutside : public QWebEnginePage
{
public:
    PageOfOutside(QWebEngineProfile *profile, std::function<void(const QUrl &)> refused)
        : QWebEnginePage(profile), m_refused(std::move(refused))
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool) override
    {
        if (isOutsideAddress(url))
            return true;
        m_refused(url);
        return false;
    }

private:
    std::function<void(const QUrl &)> m_refused;
};

// The features of a host's options that the process's switches (prepareWebEngine put them in
// the engine's variable) do not disable already: those cannot be disabled any more.
QStringList featuresNotDisabled(const QStringList &features)
{
    // The 19 characters cut off are the switch's own name and equals sign. With
    // "--disable-features=A,B" in the variable, the options A and C give just C. Names are
    // compared exactly, case included.
    QStringList disabled;
    const QList<QByteArray> switches = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").split(' ');
    for (const QByteArray &flag : switches) {
        if (flag.startsWith("--disable-features="))
            disabled += QString::fromLatin1(flag.mid(19)).split(QLatin1Char(','));
    }
    QStringList missing;
    for (const QString &feature : features) {
        if (!disabled.contains(feature))
            missing.append(feature);
    }
    return missing;
}

bool isMediaDeviceFeature(QWebEnginePage::Feature feature)
{
    return feature == QWebEnginePage::MediaAudioCapture || feature == QWebEnginePage::MediaVideoCapture
           || feature == QWebEnginePage::MediaAudioVideoCapture;
}

} // namespace

QtWebHost::QtWebHost(QObject *parent) : platform::WebHost(parent) {}

QtWebHost::~QtWebHost()
{
    // Pages before their profile; nothing reaches the owner once destruction has begun (a page
    // answers its pending scripts as it goes).
    m_closing = true;
    if (m_page)
        m_page->disconnect(this);
    // The grabber keeps a plain pointer to the view and was made without a parent, so it is
    // deleted by hand while the view still exists.
    delete m_grabber;
    m_view.reset();
    m_page.reset();
    // The profile is held through a shared pointer and may outlive this host, so the handler is
    // taken out by name. The name is the one registered in makePage, since setVirtualHost may have
    // changed m_virtualHost afterwards.
    if (m_profile && !m_servedHost.isEmpty())
        m_profile->virtualHosts->removeHost(m_servedHost, this);
    m_profile.reset();
}

void QtWebHost::setOptions(const platform::WebHostOptions &options)
{
    // The page is built from these options once, so changes after a successful start are ignored.
    if (!m_page)
        m_options = options;
}

void QtWebHost::setVirtualHost(const QString &hostName, platform::WebHostResourceHandler handler)
{
    m_virtualHost = hostName;
    m_resourceHandler = std::move(handler);
}

void *QtWebHost::createSharedBuffer(qint64, const QString &, bool)
{
    // The page engine offers pages no memory shared with the program.
    return nullptr;
}

// Both releases do nothing, because createSharedBuffer never hands out memory.
void QtWebHost::releaseSharedBuffers() {}

void QtWebHost::releaseSharedBuffer(void *) {}

void QtWebHost::start(QSize size, const QString &url, const QString &css)
{
    // A second start is ignored. After a failed one m_page is still null, so start may be called
    // again.
    if (m_page)
        return;
    // Both sides must be positive: 0x600 falls back to 1920x1080 as a whole, not just in its
    // width.
    m_size = size.isValid() && !size.isEmpty() ? size : QSize(kDefaultWidth, kDefaultHeight);
    m_url = url;
    m_css = css;
    if (!makePage())
        return;
    if (!m_url.isEmpty())
        open(m_url);
}

// Builds everything the first load depends on, without loading anything itself. It returns false
// when there is no profile, after telling the owner; in that case neither page nor view has been
// made.
bool QtWebHost::makePage()
{
    const QString localData = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString folder = resolveProfileFolder(m_options.profileFolder, localData);
    QString error;
    m_profile = pageProfile(folder, &error);
    if (!m_profile) {
        emit failed(hostText(QT_TRANSLATE_NOOP("kelm::platform::WebView2Host", "WebView2 환경을 만들 수 없습니다 (%1)")).arg(error));
        return false;
    }
    // Switches and features asked for by a single host cannot take effect any more, so they are
    // logged and the page is made regardless.
    const QStringList ignoredFeatures = featuresNotDisabled(m_options.disabledFeatures);
    if (!m_options.browserArguments.isEmpty() || !ignoredFeatures.isEmpty())
        qCInfo(lcWebHost) << "page switches apply to the whole process and are set at start-up; ignored:"
                          << m_options.browserArguments << ignoredFeatures;

    if (m_options.readsLocalFiles) {
        m_page = std::make_unique<QWebEnginePage>(m_profile->profile);
    } else {
        // Capturing the host is sound because the host owns the page and destroys it in its own
        // destructor.
        m_page = std::make_unique<PageOfOutside>(m_profile->profile, [this](const QUrl &url) { refuseLocalAddress(url); });
        m_page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    }
    m_page->setBackgroundColor(Qt::transparent);
    m_page->setAudioMuted(m_options.muted);
    m_page->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    // Serving needs both a name and a handler. Otherwise m_servedHost stays empty, and open passes
    // that empty name on to virtualHostUrl.
    if (!m_virtualHost.isEmpty() && m_resourceHandler) {
        m_servedHost = m_virtualHost;
        m_profile->virtualHosts->setHost(m_servedHost, this, m_resourceHandler);
        m_redirect = new VirtualHostRedirect(m_servedHost, m_page.get());
        m_page->setUrlRequestInterceptor(m_redirect);
    }

    // Bridge and channel are children of the page and go with it, so the plain member pointers
    // must not be deleted. The channel sits in the main world, the same one the injected scripts
    // run in.
    m_bridge = new PageBridge([this](const QString &message) { emit messageReceived(message); }, m_page.get());
    m_channel = new QWebChannel(m_page.get());
    m_channel->registerObject(QStringLiteral("kelmBridge"), m_bridge);
    m_page->setWebChannel(m_channel, QWebEngineScript::MainWorld);
    installScripts();

    const bool allowMedia = m_options.allowMediaDevices;
    QWebEnginePage *page = m_page.get();
    connect(page, &QWebEnginePage::featurePermissionRequested, this,
            [page, allowMedia](const QUrl &origin, QWebEnginePage::Feature feature) {
                // Every request is answered at once: camera and microphone are granted if the
                // options allow media devices, and any other feature is denied even then.
                const bool grant = allowMedia && isMediaDeviceFeature(feature);
                page->setFeaturePermission(origin, feature,
                                           grant ? QWebEnginePage::PermissionGrantedByUser
                                                 : QWebEnginePage::PermissionDeniedByUser);
            });
    connect(page, &QWebEnginePage::loadingChanged, this, &QtWebHost::onLoadingChanged);
    connect(page, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
                onPageProcessEnded(int(status), exitCode);
            });
    m_memoryWatch = new QTimer(this);
    m_memoryWatch->setInterval(kMemoryWatchMs);
    connect(m_memoryWatch, &QTimer::timeout, this, &QtWebHost::watchPageMemory);
    m_memoryWatch->start();

    m_view = std::make_unique<QWebEngineView>();
    m_view->setPage(page);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    // Visible to Qt and the page engine (so the page renders and runs unthrottled), never on screen.
    m_view->setAttribute(Qt::WA_DontShowOnScreen);
    // Nor does it keep the program running once the operator has closed the last real window.
    m_view->setAttribute(Qt::WA_QuitOnClose, false);
    m_view->resize(m_size);
    m_view->show();
    // The first attach may find no drawing surface yet; onLoadingChanged tries again on each
    // change of loading state.
    m_grabber = new FrameGrabber(m_view.get(), [this](const QImage &frame) { deliverFrame(frame); }, nullptr);
    m_grabber->attach();
    return true;
}

// Must run before the first load: a script inserted later would miss the document already created.
// The index in the name keeps the owner's scripts apart, and the style script is left out when
// styleScript returns nothing.
void QtWebHost::installScripts()
{
    QWebEngineScriptCollection &scripts = m_page->scripts();
    scripts.insert(documentScript(QStringLiteral("kelm-bridge"), pageBridgeScript()));
    for (int i = 0; i < m_options.documentScripts.size(); ++i)
        scripts.insert(documentScript(QStringLiteral("kelm-document-%1").arg(i), m_options.documentScripts.at(i)));
    const QString style = styleScript(m_css);
    if (!style.isEmpty())
        scripts.insert(documentScript(QStringLiteral("kelm-style"), style));
}

void QtWebHost::open(const QString &url)
{
    const QUrl address(url);
    // Checked before the engine sees the address, so a refused one leaves the current page in
    // place and emits failed.
    if (!m_options.readsLocalFiles && !isOutsideAddress(address)) {
        refuseLocalAddress(address);
        return;
    }
    m_page->load(virtualHostUrl(address, m_servedHost));
}

void QtWebHost::refuseLocalAddress(const QUrl &url)
{
    // User name and password are dropped from the URL, as the text goes to both the log and the
    // owner.
    const QString shown = url.toString(QUrl::RemoveUserInfo);
    qCWarning(lcWebHost) << "page opened from outside: local address refused:" << shown;
    emit failed(hostText(QT_TRANSLATE_NOOP("kelm::platform::WebView2Host",
                                           "외부에서 연 웹 페이지는 로컬 파일을 열 수 없습니다: %1"))
                    .arg(shown));
}

void QtWebHost::onLoadingChanged(const QWebEngineLoadingInfo &info)
{
    // Done for every loading change, since the view's drawing surface can appear or be replaced
    // with a document. It costs little when the surface is the same.
    m_grabber->attach();
    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
        return;
    // A stopped load counts as not ok, just like a failed one. The owner gets loadFinished in
    // either case, before any error text.
    const bool ok = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
    const QString url = info.url().toString();
    emit loadFinished(ok, url);
    // A refused local address has said why already.
    if (!ok && !m_options.readsLocalFiles && !isOutsideAddress(info.url()))
        return;
    if (!ok) {
        emit failed(hostText(QT_TRANSLATE_NOOP("kelm::platform::WebView2Host", "페이지를 열 수 없습니다: %1")).arg(url));
        return;
    }
    // The fallback to snapshots is armed only when the environment variable is exactly 1.
    if (!m_grabber->snapshotMode() && qEnvironmentVariableIntValue("KELM_WEBVIEW_PREVIEW") == 1)
        armNoFramesWatchdog();
}

// The script heap is bounded by the engine's own switch; what a page holds beside it (buffers,
// pictures, canvases) is bounded here by ending the process that passes the budget.
void QtWebHost::watchPageMemory()
{
    const qint64 pid = m_page ? m_page->renderProcessPid() : 0;
    // Skips a page without a process, the program's own process, which must not be killed, and a
    // process already sent its kill signal whose end has not been reported yet.
    if (pid <= 0 || pid == ::getpid() || pid == m_endedForMemory)
        return;
    // Converted to KiB to match /proc: 512 MiB becomes 524288. A failed reading is -1, which is
    // below the budget and so ends nothing.
    const qint64 budgetKiB = qint64(pageProcessMemoryMiB()) * 1024;
    const qint64 used = residentKiB(pid);
    if (used <= budgetKiB)
        return;
    qCWarning(lcWebHost, "page process %lld holds %lld MiB, over its %d MiB: ending it", pid, used / 1024,
              pageProcessMemoryMiB());
    // Noted before the kill so that onPageProcessEnded can tell this ending from a crash, and so
    // the next tick does not signal the same process again.
    m_endedForMemory = pid;
    ::kill(pid_t(pid), SIGKILL);
}

void QtWebHost::onPageProcessEnded(int status, int exitCode)
{
    if (m_closing)
        return;
    // Read and cleared together, so a later crash is not blamed on memory.
    const bool forMemory = m_endedForMemory != 0;
    m_endedForMemory = 0;
    // A page that ends again soon after its reload waits longer each time.
    const bool soonAgain = m_sinceReload.isValid() && m_sinceReload.elapsed() < kLongestReloadDelayMs;
    // The first ending waits 1000 ms. Each further one within 60 seconds of the last reload
    // doubles that: 2000, 4000, up to 32000, then 60000 instead of 64000. A page that lasted 60
    // seconds or more starts again at 1000.
    m_reloadDelayMs = soonAgain ? std::min(std::max(m_reloadDelayMs * 2, kFirstReloadDelayMs), kLongestReloadDelayMs)
                                : kFirstReloadDelayMs;
    qCWarning(lcWebHost, "page process ended (status %d, exit code %d%s); reloading in %d ms", status, exitCode,
              forMemory ? ", over its memory" : "", m_reloadDelayMs);
    const QString text = forMemory
        ? hostText(QT_TRANSLATE_NOOP("kelm::platform::WebView2Host",
                                     "웹 페이지 프로세스가 메모리 한도(%1 MiB)를 넘어 끝났습니다. 페이지를 다시 불러옵니다."))
              .arg(pageProcessMemoryMiB())
        : hostText(QT_TRANSLATE_NOOP("kelm::platform::WebView2Host",
                                     "웹 페이지 프로세스가 끝났습니다 (종료 코드 %1). 페이지를 다시 불러옵니다."))
              .arg(exitCode);
    emit failed(text);
    // With the host as context, the timer's call is dropped if the host is destroyed while
    // waiting.
    QTimer::singleShot(m_reloadDelayMs, this, [this] {
        if (!m_page || m_closing)
            return;
        // Started at the reload, not at the ending, so the waiting time does not count towards how
        // long the page lasted.
        m_sinceReload.start();
        m_page->triggerAction(QWebEnginePage::Reload);
    });
}

void QtWebHost::armNoFramesWatchdog()
{
    if (m_watchdogArmed)
        return;
    // Never cleared, so the check runs once per host, counted from the first successful load that
    // arms it.
    m_watchdogArmed = true;
    QTimer::singleShot(kNoFramesWatchdogMs, this, [this] {
        // A single delivered frame is enough to prove that renders reach the grabber. Without one
        // after three seconds, snapshots take over for good.
        if (m_grabber->framesDelivered() > 0 || m_grabber->snapshotMode())
            return;
        qCWarning(lcWebHost) << "page view: no frames from its renders, using snapshots";
        m_grabber->startSnapshots();
    });
}

void QtWebHost::navigate(const QString &url)
{
    if (!m_page) {
        m_url = url;
        return;
    }
    open(url);
}

void QtWebHost::goBack()
{
    if (m_page)
        m_page->triggerAction(QWebEnginePage::Back);
}

void QtWebHost::goForward()
{
    if (m_page)
        m_page->triggerAction(QWebEnginePage::Forward);
}

void QtWebHost::reload()
{
    if (m_page)
        m_page->triggerAction(QWebEnginePage::Reload);
}

void QtWebHost::resize(QSize size)
{
    // An unchanged size returns early too, so the frame rate is not reset for nothing.
    if (!size.isValid() || size.isEmpty() || size == m_size)
        return;
    m_size = size;
    if (!m_view)
        return;
    m_view->resize(size);
    // Frames counted before the new size are forgotten and a new measuring window begins.
    m_grabber->resetRate();
}

void QtWebHost::executeScript(const QString &script, int requestId)
{
    // Without a page the request is still answered, with the success flag false, so the owner is
    // not left waiting for its id.
    if (!m_page) {
        emit scriptResult(requestId, QString(), false);
        return;
    }
    // The result arrives later, possibly while the page is being destroyed. The pointer covers a
    // host already gone; m_closing covers one inside its destructor, where the pointer is not null
    // yet.
    QPointer<QtWebHost> self(this);
    m_page->runJavaScript(script, QWebEngineScript::MainWorld, [self, requestId](const QVariant &value) {
        if (self && !self->m_closing)
            emit self->scriptResult(requestId, scriptResultJson(value), true);
    });
}

void QtWebHost::postMessage(const QString &message)
{
    if (m_page)
        m_page->runJavaScript(deliverMessageScript(message), QWebEngineScript::MainWorld);
}

quint32 QtWebHost::browserProcessId()
{
    // This is the process that renders the page, the same one watchPageMemory measures; 0 before
    // start.
    return m_page ? quint32(m_page->renderProcessPid()) : 0;
}

double QtWebHost::frameRate()
{
    return m_grabber ? m_grabber->frameRate() : 0.0;
}

void QtWebHost::sendMouse(int kind, QPoint position, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                          int wheelDelta)
{
    // Input goes to the view's inner widget, the one the engine listens on, not to the view. Until
    // that widget exists, events are dropped.
    QWidget *target = m_view ? m_view->focusProxy() : nullptr;
    if (!target)
        return;
    std::unique_ptr<QEvent> event =
        mouseEvent(kind, position, target->mapToGlobal(position), buttons, modifiers, wheelDelta);
    // sendEvent delivers at once and does not take ownership, so the event is freed when this
    // function returns.
    QCoreApplication::sendEvent(target, event.get());
}

void QtWebHost::sendKey(bool pressed, int virtualKey, const QString &text, Qt::KeyboardModifiers modifiers,
                        bool autoRepeat)
{
    QWidget *target = m_view ? m_view->focusProxy() : nullptr;
    if (!target)
        return;
    // An off-screen view gets no focus from the window system, so a focus event is sent once,
    // ahead of the first key.
    if (!m_focused) {
        m_focused = true;
        QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(target, &focusIn);
    }
    std::unique_ptr<QEvent> event = keyEvent(pressed, virtualKey, text, modifiers, autoRepeat);
    QCoreApplication::sendEvent(target, event.get());
}

} // namespace kelm::web
