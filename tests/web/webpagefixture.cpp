/*
 * Serves test pages over loopback HTTP and runs a web host on them while recording its frames and
 * signals. The engine is prepared during static initialisation, ahead of main(). A HostRun
 * attaches its frame callback and spies on construction, before anything is loaded; its waiting
 * helpers then run the event loop and examine what was recorded. Profile folders share one
 * temporary root.
 */
#include "web/webpagefixture.h"

#include "webview/webengine.h"

#include <QHttpServerResponse>
#include <QTcpServer>
#include <QTemporaryDir>

namespace webtest {

namespace {

// The engine's switches and URL scheme have to be in place before QApplication exists. The fake
// camera and microphone let the permission tests ask for devices on a machine without any; the
// small memory budget lets a page that allocates without end reach it soon.
bool prepare()
{
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--use-fake-device-for-media-stream");
    kelm::web::prepareWebEngine(webtest::kPageMemoryMiB);
    return true;
}
// Exists for its initialiser, which runs prepare() before main(); nothing reads the value.
[[maybe_unused]] const bool prepared = prepare();

QTemporaryDir &profileRoot()
{
    // Created on first use and removed with its contents when the program exits.
    static QTemporaryDir root;
    return root;
}

} // namespace

PageServer::PageServer()
{
    // Pages are looked up per request, so they can be added or replaced while the server is
    // already listening.
    m_server.route("/<arg>", [this](const QString &name) {
        const auto page = m_pages.constFind(name);
        if (page == m_pages.constEnd())
            return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
        return QHttpServerResponse("text/html", *page);
    });
    // Without a port argument the system picks a free one.
    m_port = m_server.listen(QHostAddress::LocalHost);
}

void PageServer::add(const QString &name, const QByteArray &html)
{
    m_pages.insert(name, html);
}

QString PageServer::url(const QString &name) const
{
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(name);
}

QString PageServer::refusedUrl()
{
    // Binding briefly finds a free port; once the probe closes, connections to it are refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/missing").arg(port);
}

HostRun::HostRun(const kelm::platform::WebHostOptions &options)
{
    kelm::web::installWebHost();
    host.reset(kelm::platform::createWebHost(nullptr));
    host->setOptions(options);
    host->setFrameCallback([this](const QImage &frame) {
        lastFrame = frame;
        ++frames;
    });
    loads = std::make_unique<QSignalSpy>(host.get(), &kelm::platform::WebHost::loadFinished);
    failures = std::make_unique<QSignalSpy>(host.get(), &kelm::platform::WebHost::failed);
    messages = std::make_unique<QSignalSpy>(host.get(), &kelm::platform::WebHost::messageReceived);
    results = std::make_unique<QSignalSpy>(host.get(), &kelm::platform::WebHost::scriptResult);
}

bool HostRun::startAndLoad(QSize size, const QString &url, const QString &css)
{
    host->start(size, url, css);
    // wait() counts only a signal that arrives while it runs, not one already recorded.
    return loads->wait(20000);
}

QString HostRun::evaluate(const QString &script)
{
    static int nextId = 1;
    const int id = nextId++;
    host->executeScript(script, id);
    // Matching the id skips late answers: if script 7 timed out and answers while 8 is pending,
    // the wait goes on.
    if (!QTest::qWaitFor([&] { return !results->isEmpty() && results->last().at(0).toInt() == id; }, 10000))
        return QStringLiteral("<none>");
    return results->last().at(1).toString();
}

bool HostRun::waitForMessage(const QString &message, const std::function<void()> &probe, int timeoutMs)
{
    QElapsedTimer sinceProbe;
    return QTest::qWaitFor(
        [&] {
            // The timer starts out invalid, so the first probe goes out at once.
            if (probe && (!sinceProbe.isValid() || sinceProbe.elapsed() >= 200)) {
                sinceProbe.start();
                probe();
            }
            // Searches everything recorded since construction, so a message posted before this
            // call counts too.
            for (const QList<QVariant> &posted : *messages) {
                if (posted.at(0).toString() == message)
                    return true;
            }
            return false;
        },
        timeoutMs);
}

bool HostRun::waitForPixel(QPoint at, QRgb rgb, int timeoutMs)
{
    return QTest::qWaitFor(
        [&] {
            // The bounds check comes before pixel(), which needs a point inside the image. The
            // mask makes 0xff3050d0 and 0x003050d0 equal.
            return !lastFrame.isNull() && lastFrame.rect().contains(at)
                   && (lastFrame.pixel(at) & 0xffffff) == (rgb & 0xffffff);
        },
        timeoutMs);
}

kelm::platform::WebHostOptions isolatedOptions()
{
    static int next = 0;
    kelm::platform::WebHostOptions options;
    // The counter gives profile0, profile1 and so on, so no two calls share a folder.
    options.profileFolder = profileRoot().filePath(QStringLiteral("profile%1").arg(next++));
    return options;
}

} // namespace webtest
