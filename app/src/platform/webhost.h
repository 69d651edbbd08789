// The off-screen web page host: one page that is never on screen, its pictures, scripts,
// messages, in-memory resources and input. Owners see only this interface; the implementation
// is installed by the program at start-up (createWebHost answers null without one). Every
// operation and every signal but frameReady runs on the GUI thread.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

namespace kelm::platform {

// What a host takes before it starts.
struct WebHostOptions
{
    // Empty: the default folder; relative: under the application's local data folder.
    QString profileFolder;
    // Further browser switches and disabled features. The page engine reads its switches once
    // per process, so a host can only honour those the program already started with.
    QStringList browserArguments;
    QStringList disabledFeatures;
    bool allowMediaDevices = false; // grant camera and microphone requests
    bool muted = false;             // the page plays nothing through the system
    // False for a page from outside (the API, a production an API call opened): it never opens
    // local files, neither as its address nor by navigating.
    bool readsLocalFiles = true;
    // Run at the creation of every document (sub-frames too), before the page's own scripts.
    QStringList documentScripts;
};

// Answers a request for `path` (decoded, no host, no query) under a virtual host: the body, and
// the content type through *contentType ("text/plain" on entry). An empty body means not found.
using WebHostResourceHandler = std::function<QByteArray(const QString &path, QString *contentType)>;
// Called with every picture on the thread that made it; must be quick and safe there.
using WebHostFrameCallback = std::function<void(const QImage &frame)>;

class WebHost : public QObject
{
    Q_OBJECT
public:
    // Mouse kinds of sendMouse; any other value is a move.
    enum MouseKind { MouseMove = 0, LeftDown, LeftUp, RightDown, RightUp, MiddleDown, MiddleUp, Wheel, Leave };

    using QObject::QObject;

    // Replaces any earlier callback; an empty one clears it. Called before every frameReady.
    void setFrameCallback(WebHostFrameCallback callback);

    // Effective only before start.
    virtual void setOptions(const WebHostOptions &options) = 0;
    // Serves https://hostName/... from handler; takes effect for a page started afterwards.
    virtual void setVirtualHost(const QString &hostName, WebHostResourceHandler handler) = 0;
    // Memory shared with the page's top document, or null when the page or the runtime offers
    // none (the page then keeps using messages). Valid until released or the host is destroyed.
    virtual void *createSharedBuffer(qint64 size, const QString &additionalDataJson, bool writable) = 0;
    virtual void releaseSharedBuffers() = 0;
    // An address that is not the start of a kept buffer does nothing.
    virtual void releaseSharedBuffer(void *memory) = 0;
    // Returns at once; the outcome arrives as loadFinished or failed. An invalid size is 1920x1080.
    virtual void start(QSize size, const QString &url, const QString &css) = 0;
    // Before the page exists navigate only replaces the start URL; the others do nothing.
    virtual void navigate(const QString &url) = 0;
    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual void reload() = 0;
    // An invalid size or the current size changes nothing.
    virtual void resize(QSize size) = 0;
    // Runs in the top document; answers scriptResult with the JSON of the last value. Without
    // the page it answers at once with (requestId, "", false).
    virtual void executeScript(const QString &script, int requestId) = 0;
    // Delivered to the page as a "message" event of window.chrome.webview with the text as data.
    virtual void postMessage(const QString &message) = 0;
    // The process that renders the page; 0 without the page.
    virtual quint32 browserProcessId() = 0;
    // Pictures per second over the last full window of at least one second; 0 before it.
    virtual double frameRate() = 0;
    // position in page pixels; wheelDelta counts only for Wheel (120 a notch).
    virtual void sendMouse(int kind, QPoint position, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                           int wheelDelta) = 0;
    // virtualKey is a Windows virtual-key code; text is what the key types (empty for keys that
    // type nothing). The first key event moves the keyboard focus into the page.
    virtual void sendKey(bool pressed, int virtualKey, const QString &text, Qt::KeyboardModifiers modifiers,
                         bool autoRepeat) = 0;

signals:
    void frameReady(QImage frame);
    // What the page posted with window.chrome.webview.postMessage: the text itself, or the
    // JSON text of anything else.
    void messageReceived(QString message);
    void scriptResult(int requestId, QString json, bool ok);
    void loadFinished(bool ok, QString url);
    // User-facing text of a failed start-up, capture or navigation step.
    void failed(QString error);

protected:
    // The frame callback, then frameReady.
    void deliverFrame(const QImage &frame);

private:
    WebHostFrameCallback m_frameCallback;
};

using WebHostFactory = std::function<WebHost *(QObject *parent)>;

// Installed once by the program before any host is made; versionText names the page runtime.
void setWebHostFactory(WebHostFactory factory, const QString &versionText);
// A new host, or null when no page runtime is installed in this program.
WebHost *createWebHost(QObject *parent);
// The page runtime and its version, or the translated runtime-missing text.
QString webView2VersionText();

// Keeps a flood of page lines out of the log: at most `burst` lines within any `windowMs`
// window; take() answers whether this line may be written and, on the first line after a
// suppressed run, how many were left out (*dropped). Used on one thread.
class LogRateLimit
{
public:
    LogRateLimit(int burst, qint64 windowMs);
    bool take(int *dropped);

private:
    int m_burst;
    qint64 m_windowMs;
    int m_used = 0;
    int m_dropped = 0;
    QElapsedTimer m_window;
};

} // namespace kelm::platform
