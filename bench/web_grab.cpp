// GUI-thread cost of taking the pictures of a 1920x1080 web page that changes 30 times a second:
// the GUI thread's CPU time over a run with a page host (render, grab after every render and
// delivery), against the same page in a bare view that is never grabbed, and how long a grab holds the
// GUI thread. Offscreen platform, Qt Quick's software renderer.
// Usage: bench_web_grab [seconds per run]   (default 10)
#include "benchcheck.h"
#include "web_bench.h"

#include "webview/qtwebhost.h"
#include "webview/webframes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWebEngineView>
#include <cstdio>
#include <ctime>

namespace {


// A full-frame colour and a moving block, changed every 33 ms.
const char kPage[] =
    "data:text/html,<html><body style='margin:0;overflow:hidden'><div id=b style='position:absolute;"
    "width:400px;height:300px;background:%23fff'></div><script>var n=0;setInterval(function(){n++;"
    "document.body.style.background='hsl('+(n*7%25360)+',70%25,40%25)';b.style.left=(n*13%251500)+'px';"
    "b.style.top=(n*7%25700)+'px';},33);</script></body></html>";

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

// GUI-thread CPU in ms per second of wall time while the event loop runs for `seconds`.
double guiCpuPerSecond(int seconds)
{
    const double cpu0 = threadCpuMs();
    QElapsedTimer wall;
    wall.start();
    webbench::runFor(seconds * 1000);
    return (threadCpuMs() - cpu0) * 1000.0 / double(wall.elapsed());
}

} // namespace

int main(int argc, char **argv)
{
    webbench::prepareOffscreenPages();
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    // The same page in a bare view: what rendering costs the GUI thread without any grabs.
    double bareCpu = 0;
    {
        QWebEngineView bare;
        bare.setAttribute(Qt::WA_DontShowOnScreen);
        bare.resize(1920, 1080);
        bare.show();
        bare.load(QUrl(QString::fromLatin1(kPage)));
        webbench::runFor(2000);
        bareCpu = guiCpuPerSecond(seconds);
    }

    kelm::web::QtWebHost host;
    int frames = 0;
    host.setFrameCallback([&frames](const QImage &) { ++frames; });
    host.start(QSize(1920, 1080), QString::fromLatin1(kPage), QString());
    webbench::runFor(2000);
    frames = 0;
    QElapsedTimer wall;
    wall.start();
    const double hostCpu = guiCpuPerSecond(seconds);
    const double fps = frames * 1000.0 / double(wall.elapsed());
    const double hostRate = host.frameRate();
    benchcheck::require(frames > 0, QStringLiteral("the page host delivered no picture"));

    const kelm::web::FrameGrabber *grabber = host.grabber();
    const double grabMean = grabber->grabs() > 0 ? grabber->grabNanoseconds() / 1e6 / double(grabber->grabs()) : 0.0;
    const double grabLongest = grabber->longestGrabNanoseconds() / 1e6;

    std::printf("page host 1920x1080, page changing at 30/s: %.1f pictures/s delivered (host's own count %.1f)\n", fps,
                hostRate);
    std::printf("GUI thread: %.0f ms/s with the host, %.0f ms/s for the bare view: grabbing costs %.0f ms/s "
                "(%.1f ms a picture)\n",
                hostCpu, bareCpu, hostCpu - bareCpu, fps > 0 ? (hostCpu - bareCpu) / fps : 0.0);
    std::printf("a grab holds the GUI thread %.2f ms on average, %.2f ms at most (%lld grabs since start)\n",
                grabMean, grabLongest, static_cast<long long>(grabber->grabs()));
    return 0;
}
