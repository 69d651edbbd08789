/*
 * Checks the windows that show a compositor's buses by grabbing their pixels back from the screen.
 * A test starts a GPU compositor, gets a window from it, then calls render() and present(), in
 * that order, and looks at the window or at the swap chain and overlay texture it holds. Since a
 * presented picture may reach the screen late, pixel checks first go through presentUntil(). The
 * remaining tests cover lifetimes: a window that was never shown, one the compositor did not
 * create, and a window or compositor destroyed before the other.
 */
#include "common/testmain.h"
#include "gpufixture.h"
#include "render/gpu/rhimonitorwindow.h"

#include <QGuiApplication>
#include <QScreen>

using namespace kelm;
using namespace gputest;

namespace {

constexpr QSize kOut(320, 180);

// What the X server shows of the window: the swap chain's last presented picture.
QImage windowPixels(QWindow *window)
{
    // RGB32 has no alpha, so whatever the grab holds there, pixels read back as opaque.
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Presents until the window shows what predicate wants; presentation may take a frame or two.
template<typename Predicate>
bool presentUntil(RhiCompositor &gpu, QWindow *window, const Scene &program, const Scene &preview, Predicate ok)
{
    // Up to 20 attempts with 50 ms between them, so a picture that never arrives fails after a
    // little over a second. Frame numbers start again at 0 on each call.
    for (int i = 0; i < 20; ++i) {
        gpu.render(program, preview, quint64(i), 0);
        gpu.present();
        QCoreApplication::processEvents();
        if (ok(windowPixels(window)))
            return true;
        QTest::qWait(50);
    }
    return false;
}

// Windows side by side: without a compositing manager a covered window has no pixels to grab.
std::unique_ptr<QWindow> shownMonitor(RhiCompositor &gpu, int bus, QSize size)
{
    // The caller owns the window. The result is null when none could be created or when it was not
    // exposed in time, so callers must check it.
    std::unique_ptr<QWindow> window(gpu.createMonitorWindow(bus));
    if (!window)
        return window;
    // Bus 0 lies at x = 0 and bus 1 at x = 400; windows up to 400 wide do not overlap.
    window->setGeometry(QRect(QPoint(bus * 400, 0), size));
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        window.reset();
    return window;
}

} // namespace

Q_DECLARE_METATYPE(QRhi::Implementation)

class RhiMonitorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void monitorsShowTheirBusLetterboxed_data()
    {
        QTest::addColumn<QRhi::Implementation>("backend");
        QTest::addRow("Vulkan") << QRhi::Vulkan;
        QTest::addRow("OpenGL") << QRhi::OpenGLES2;
    }

    // 320 x 180 in a 200 x 200 window: 200 x 112 with black bands of 44 above and below; the
    // program's lower quarter is green, so a picture upside down shows.
    void monitorsShowTheirBusLetterboxed()
    {
        QFETCH(QRhi::Implementation, backend);
        PictureSource source;
        QImage redOverGreen = solidPicture(kOut, Qt::red);
        QPainter(&redOverGreen).fillRect(QRect(0, 135, 320, 45), Qt::green);
        const QUuid red = source.add(redOverGreen);
        const QUuid blue = source.add(solidPicture(kOut, Qt::blue));
        auto gpu = startGpu(&source, kOut, {backend});
        QVERIFY(gpu);
        auto program = shownMonitor(*gpu, 0, QSize(200, 200));
        auto preview = shownMonitor(*gpu, 1, QSize(200, 200));
        QVERIFY(program && preview);
        Scene p, v;
        p.input = red;
        v.input = blue;
        QVERIFY(presentUntil(*gpu, program.get(), p, v, [](const QImage &img) {
            return channelsNear(img.pixel(100, 100), Qt::red, 0);
        }));
        const QImage shown = windowPixels(program.get());
        // The picture fills window rows 44 to 155, and green starts three quarters down, at 44 +
        // 84 = 128. So rows 45 and 50 are red, 150 is green, 40 and 160 are black. Upside down,
        // green would end at row 72 and row 50 would fail.
        QVERIFY(channelsNear(shown.pixel(100, 40), Qt::black, 0));
        QVERIFY(channelsNear(shown.pixel(100, 45), Qt::red, 0));
        QVERIFY(channelsNear(shown.pixel(100, 50), Qt::red, 0));
        QVERIFY(channelsNear(shown.pixel(100, 150), Qt::green, 0));
        QVERIFY(channelsNear(shown.pixel(100, 160), Qt::black, 0));
        // Column 1 is already red: the picture reaches the sides, and bands exist only above and
        // below.
        QVERIFY(channelsNear(shown.pixel(1, 100), Qt::red, 0));
        QVERIFY(channelsNear(windowPixels(preview.get()).pixel(100, 100), Qt::blue, 0));
    }

    void overlayDrawnOverBusAndRemoved()
    {
        PictureSource source;
        const QUuid red = source.add(solidPicture(kOut, Qt::red));
        auto gpu = startGpu(&source, kOut);
        QVERIFY(gpu);
        auto window = shownMonitor(*gpu, 0, QSize(160, 90));
        QVERIFY(window);
        auto *monitor = static_cast<RhiMonitorWindow *>(window.get());
        Scene p;
        p.input = red;
        QImage overlay(160, 90, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents, so it is cleared before the left 40 columns are
        // painted. Column 10 then tests the overlay and column 120 the bus showing through.
        overlay.fill(Qt::transparent);
        QPainter(&overlay).fillRect(QRect(0, 0, 40, 90), Qt::green);
        gpu->setWindowImage(window.get(), overlay);
        QVERIFY(presentUntil(*gpu, window.get(), p, Scene(), [](const QImage &img) {
            return channelsNear(img.pixel(10, 45), Qt::green, 0) && channelsNear(img.pixel(120, 45), Qt::red, 0);
        }));
        QRhiTexture *first = monitor->overlayTexture();
        gpu->setWindowImage(window.get(), overlay); // same size: the texture stays
        gpu->render(p, Scene(), 30, 0);
        gpu->present();
        QCOMPARE(monitor->overlayTexture(), first);
        gpu->setWindowImage(window.get(), overlay.scaled(80, 45)); // another size: a new texture
        gpu->render(p, Scene(), 31, 0);
        gpu->present();
        // Compares the size instead of the pointer, since a new texture may get the address of the
        // old one.
        QCOMPARE(monitor->overlayTexture()->pixelSize(), QSize(80, 45));

        // A null image takes the overlay away: column 10 turns from green back to red and the
        // texture is released.
        gpu->setWindowImage(window.get(), QImage());
        QVERIFY(presentUntil(*gpu, window.get(), p, Scene(), [](const QImage &img) {
            return channelsNear(img.pixel(10, 45), Qt::red, 0);
        }));
        QVERIFY(!monitor->hasOverlayTexture());
    }

    void hiddenWindowDrawsNothing()
    {
        PictureSource source;
        auto gpu = startGpu(&source, kOut);
        QVERIFY(gpu);
        std::unique_ptr<QWindow> window(gpu->createMonitorWindow(0));
        QVERIFY(window);
        // The window was never shown, so rendering and presenting must not give it a swap chain.
        gpu->render(Scene(), Scene(), 0, 0);
        gpu->present();
        QVERIFY(!static_cast<RhiMonitorWindow *>(window.get())->hasSwapChain());
    }

    void foreignWindowIgnored()
    {
        PictureSource source;
        auto gpu = startGpu(&source, kOut);
        QVERIFY(gpu);
        std::unique_ptr<QWindow> mine(gpu->createMonitorWindow(0));
        QWindow foreign;
        gpu->setWindowImage(&foreign, solidPicture(QSize(8, 8), Qt::white)); // no effect, no crash
        mine.reset(); // the compositor forgets a destroyed window
        gpu->present();
    }

    // The compositor goes first: its windows stay harmless.
    void windowOutlivesCompositor()
    {
        PictureSource source;
        auto gpu = startGpu(&source, kOut);
        QVERIFY(gpu);
        auto window = shownMonitor(*gpu, 0, QSize(64, 36));
        QVERIFY(window);
        gpu->render(Scene(), Scene(), 0, 0);
        gpu->present();
        // Makes sure there is a swap chain to lose; otherwise the last check would pass without
        // proving anything.
        QVERIFY(static_cast<RhiMonitorWindow *>(window.get())->hasSwapChain());
        gpu.reset();
        // Called with the compositor already gone: it must return without using it.
        static_cast<RhiMonitorWindow *>(window.get())->renderFrame();
        QVERIFY(!static_cast<RhiMonitorWindow *>(window.get())->hasSwapChain());
    }
};

VASK_TEST_CLASS(RhiMonitorTest)
#include "tst_rhimonitor.moc"
