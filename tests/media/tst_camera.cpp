// The camera source: its choice of format, its watchdog on a clock the test moves, and the
// source itself on a fake camera layer (frames, errors, restarts, a camera held by another
// process that really holds the fake device node open).
#include "common/testmain.h"
#include "sourcefixture.h"

#include "media/camerasource.h"
#include "platform/camerausage.h"
#include "platform/systemerrors.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using namespace kelm::media;
using namespace mediatest;

namespace {

struct FakeCameraLog
{
    int activations = 0;
    int deactivations = 0;
    QList<CameraFormat> set;
    class FakeCameraDevice *device = nullptr;
};

class FakeCameraDevice : public CameraDevice
{
public:
    FakeCameraDevice(QList<CameraFormat> formats, FakeCameraLog &log) : m_formats(std::move(formats)), m_log(log)
    {
        m_log.device = this;
    }
    ~FakeCameraDevice() override { m_log.device = nullptr; }

    QList<CameraFormat> formats() const override { return m_formats; }
    void setFormat(const CameraFormat &format) override { m_log.set << format; }
    void setActive(bool active) override
    {
        if (active != m_active)
            ++(active ? m_log.activations : m_log.deactivations);
        m_active = active;
    }
    void setFrameHandler(FrameHandler handler) override { m_handler = std::move(handler); }

    void frame(const QImage &picture)
    {
        if (m_active && m_handler)
            m_handler(picture);
    }
    void fail(const QString &text) { emit errorOccurred(text); }

private:
    QList<CameraFormat> m_formats;
    FakeCameraLog &m_log;
    FrameHandler m_handler;
    bool m_active = false;
};

class FakeCameraBackend : public CameraBackend
{
public:
    FakeCameraBackend(CameraInfo camera, QList<CameraFormat> formats, FakeCameraLog &log)
        : m_camera(std::move(camera)), m_formats(std::move(formats)), m_log(log)
    {
    }

    CameraInfo find(const QString &nameOrId) const override
    {
        const QString text = nameOrId.trimmed();
        if (text.isEmpty() || text == m_camera.id || text.compare(m_camera.description, Qt::CaseInsensitive) == 0)
            return m_camera;
        return CameraInfo();
    }
    std::unique_ptr<CameraDevice> open(const CameraInfo &) override
    {
        return std::make_unique<FakeCameraDevice>(m_formats, m_log);
    }

private:
    CameraInfo m_camera;
    QList<CameraFormat> m_formats;
    FakeCameraLog &m_log;
};

const QList<CameraFormat> kFormats{{QSize(1920, 1080), 30, 30}, {QSize(1920, 1080), 60, 60}, {QSize(3840, 2160), 30, 30}};

using Watchdog = CameraWatchdog;

// Runs the 250 ms watchdog from `from` to `to` (exclusive), with the frames given, and returns
// the times of the restarts it asked for.
QList<qint64> runTicks(Watchdog &dog, qint64 from, qint64 to, const Watchdog::Frames &frames, bool othersUse = false)
{
    QList<qint64> restarts;
    for (qint64 t = from; t < to; t += 250) {
        if (!dog.tick(t, frames, othersUse).restartReason.isEmpty())
            restarts << t;
    }
    return restarts;
}

} // namespace

Q_DECLARE_METATYPE(QList<kelm::media::CameraFormat>)

class CameraSourceTest : public QObject
{
    Q_OBJECT

    struct Setup
    {
        std::unique_ptr<MediaRig> rig = std::make_unique<MediaRig>(QSize(1920, 1080));
        FakeCameraLog log;
        QUuid key;
        std::unique_ptr<CameraSource> source;

        Setup(const QString &cameraId, const QString &deviceText, QSize size = QSize(), double fps = 0,
              const QString &audioDevice = QString())
        {
            key = rig->add(QStringLiteral("Cam"), InputKind::Capture);
            InputItem &item = rig->item(key);
            item.deviceId = deviceText;
            item.size = size;
            item.fps = fps;
            item.audioDeviceId = audioDevice;
            const MediaContext context{rig->engine.get(), rig->cache.get(), rig->audio.get(), QSize(1920, 1080)};
            source = std::make_unique<CameraSource>(
                item, context, nullptr,
                std::make_unique<FakeCameraBackend>(CameraInfo{cameraId, QStringLiteral("Fake Cam")}, kFormats, log));
        }
        QString status() { return rig->item(key).statusText; }
        // Frames every 40 ms for ms.
        void deliver(int ms, QSize size = QSize(1280, 720))
        {
            QImage picture(size, QImage::Format_RGB32);
            picture.fill(Qt::red);
            for (int t = 0; t < ms; t += 40) {
                if (log.device)
                    log.device->frame(picture);
                QTest::qWait(40);
            }
        }
    };

private slots:
    void chooses_a_format_data()
    {
        QTest::addColumn<QList<CameraFormat>>("formats");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("fps");
        QTest::addColumn<int>("chosen");
        QTest::addRow("1080p60 without a request") << kFormats << QSize() << 0.0 << 1;
        QTest::addRow("the rate asked for") << kFormats << QSize() << 30.0 << 0;
        QTest::addRow("a requested size beats every rate") << kFormats << QSize(3840, 2160) << 60.0 << 2;
        QTest::addRow("nearest width when the size is missing")
            << kFormats << QSize(3000, 2000) << 30.0 << 2;
        const QList<CameraFormat> fast{{QSize(1280, 720), 120, 120}, {QSize(1920, 1080), 120, 120}};
        // Both lose 600 + 1000; the 1080p one has the exact size.
        QTest::addRow("120 fps only") << fast << QSize() << 0.0 << 1;
        QTest::addRow("no formats") << QList<CameraFormat>() << QSize() << 0.0 << -1;
        const QList<CameraFormat> equal{{QSize(1280, 720), 30, 30}, {QSize(1280, 720), 30, 30}};
        QTest::addRow("the first of equals") << equal << QSize() << 0.0 << 0;
    }

    void chooses_a_format()
    {
        QFETCH(QList<CameraFormat>, formats);
        QFETCH(QSize, size);
        QFETCH(double, fps);
        QFETCH(int, chosen);
        QCOMPARE(chooseCameraFormat(formats, size, fps), chosen);
    }

    void watchdog_judges_the_picture()
    {
        {
            // Frames until 1 s, then none: stopped after a little over 2 s, and never restarted.
            Watchdog dog;
            dog.activated(0);
            QVERIFY(runTicks(dog, 250, 3250, {1000, 25}).isEmpty());
            QCOMPARE(dog.state(), Watchdog::PictureOk); // exactly 2 s is not yet a stop
            QVERIFY(runTicks(dog, 3250, 3500, {1000, 25}).isEmpty());
            QCOMPARE(dog.state(), Watchdog::PictureStopped);
            QVERIFY(runTicks(dog, 3250, 20000, {1000, 25}).isEmpty());
            QCOMPARE(cameraStatusText(dog.state(), QString(), {}, dog.restartPlanned()), QStringLiteral("영상이 멈췄습니다"));
        }
        {
            Watchdog dog;
            dog.activated(500);
            runTicks(dog, 750, 2800, {-1, 0});
            QCOMPARE(dog.state(), Watchdog::NoPicture);
            // Frames again: back once the problem is a second old and frames are fresh.
            QVERIFY(runTicks(dog, 3000, 3250, {2900, 1}).isEmpty());
            QCOMPARE(dog.state(), Watchdog::NoPicture); // one frame is not enough
            dog.tick(3750, {3700, 3}, false);
            QCOMPARE(dog.state(), Watchdog::PictureOk);
        }
    }

    // An error that keeps coming back: restarts about 2 s and 6 s after the first, then none.
    void watchdog_backs_off()
    {
        Watchdog dog;
        dog.activated(0);
        QList<qint64> restarts;
        QStringList hints;
        for (qint64 t = 0; t < 20000; t += 250) {
            dog.cameraError(t, 0);
            hints << cameraStatusText(dog.state(), QStringLiteral("boom"), {}, dog.restartPlanned());
            if (!dog.tick(t + 1, {-1, 0}, false).restartReason.isEmpty())
                restarts << t;
        }
        QCOMPARE(restarts, (QList<qint64>{2000, 6000}));
        QCOMPARE(hints.first(), QStringLiteral("boom\n다시 연결하는 중…"));
        QCOMPARE(hints.last(), QStringLiteral("boom"));
        QCOMPARE(dog.restartCount(), 2);

        // A restart without a further error ends in "no picture" 2 s later.
        Watchdog quiet;
        quiet.activated(0);
        quiet.cameraError(100, 0);
        QCOMPARE(runTicks(quiet, 250, 2500, {-1, 0}), QList<qint64>{2250});
        QCOMPARE(quiet.state(), Watchdog::CameraError);
        runTicks(quiet, 2500, 4500, {-1, 0});
        QCOMPARE(quiet.state(), Watchdog::CameraError);
        quiet.tick(4500, {-1, 0}, false);
        QCOMPARE(quiet.state(), Watchdog::NoPicture);
        QVERIFY(!quiet.restartPlanned());
    }

    // Another program holds the camera: planned restarts are held back; when it lets go, one
    // restart follows at once, but never within 2 s of the last.
    void watchdog_waits_for_other_programs()
    {
        Watchdog dog;
        dog.activated(0);
        dog.cameraError(0, 0);
        const Watchdog::Tick held = dog.tick(2000, {-1, 0}, true);
        QVERIFY(held.restartHeldBack);
        QVERIFY(held.restartReason.isEmpty());
        QCOMPARE(cameraStatusText(dog.state(), QStringLiteral("x"), {QStringLiteral("cheese"), QStringLiteral("obs")}, true),
                 QStringLiteral("다른 프로그램이 이 캡처 장치를 쓰고 있습니다: cheese, obs\n그 프로그램을 닫으면 다시 연결합니다"));
        dog.wantRestart();
        QCOMPARE(dog.tick(2250, {-1, 0}, false).restartReason, QStringLiteral("the device is free again"));
        dog.wantRestart();
        QVERIFY(dog.tick(2500, {-1, 0}, false).restartReason.isEmpty()); // too soon after the last
        QVERIFY(!runTicks(dog, 2750, 4500, {-1, 0}).isEmpty());
    }

    void publishes_frames_in_the_output_aspect()
    {
        Setup s(QStringLiteral("/dev/fake-video"), QString());
        QCOMPARE(s.source->chosenFormat(), 1);
        QCOMPARE(s.log.set.size(), 1);
        QCOMPARE(s.log.set.first().maxFps, 60.0);
        QCOMPARE(s.log.activations, 1);
        s.deliver(40, QSize(640, 480));
        s.rig->cache->update();
        const QImage shown = s.rig->cache->image(s.key);
        QCOMPARE(shown.size(), QSize(853, 480));
        QCOMPARE(shown.pixelColor(0, 240).alpha(), 0);
        QCOMPARE(shown.pixelColor(426, 240), QColor(Qt::red));
        s.deliver(40, QSize(1280, 720));
        s.rig->cache->update();
        QCOMPARE(s.rig->cache->image(s.key).size(), QSize(1280, 720));
        QCOMPARE(s.status(), QString());
    }

    void missing_devices_are_shown()
    {
        Setup s(QStringLiteral("/dev/fake-video"), QStringLiteral("Other Cam"));
        QVERIFY(!s.source->camera());
        QCOMPARE(s.status(), QStringLiteral("카메라를 찾을 수 없습니다"));
        Setup t(QStringLiteral("/dev/fake-video"), QStringLiteral("fake cam"), QSize(), 0,
                QStringLiteral("vask_no_such_microphone"));
        QVERIFY(t.source->camera());
        QVERIFY(!t.source->audioLease());
        QCOMPARE(t.status(), QStringLiteral("오디오 장치를 찾을 수 없습니다"));
    }

    // The system's own cameras: a name that matches none shows the message, with no watchdog.
    void system_cameras_by_name()
    {
        mediatest::MediaRig rig(QSize(1920, 1080));
        const QUuid key = rig.add(QStringLiteral("Cam"), InputKind::Capture);
        rig.item(key).deviceId = QStringLiteral("vask no such camera");
        CameraSource source(rig.item(key), rig.context(), nullptr);
        QVERIFY(!source.camera());
        QCOMPARE(rig.item(key).statusText, QStringLiteral("카메라를 찾을 수 없습니다"));
    }

    void error_texts_and_codes()
    {
        QCOMPARE(platform::systemErrorText(EBUSY), QStringLiteral("Device or resource busy"));
        QCOMPARE(platform::systemErrorText(0), QString());
        QCOMPARE(platform::systemErrorText(99999), QString());
        QCOMPARE(platform::errorCodeForText(QStringLiteral("No such device"), {EBUSY, ENODEV}), ENODEV);
        QCOMPARE(platform::errorCodeForText(QStringLiteral("No such device"), {EBUSY}), 0);
        QCOMPARE(platform::errorCodeForText(QString(), {EBUSY}), 0);
        QCOMPARE(platform::searchErrorCodeForText(QStringLiteral("Permission denied")), EACCES);
        QCOMPARE(platform::searchErrorCodeForText(QStringLiteral("Permission denied")), EACCES); // cached
        QCOMPARE(platform::searchErrorCodeForText(QStringLiteral("not a system text")), 0);

        // An error in unreadable text: a general text at once, the code looked up in the background.
        Setup s(QStringLiteral("/dev/fake-video"), QString());
        s.log.device->fail(QStringLiteral("caf\uFFFD error"));
        s.log.device->fail(QString::fromUtf8("\xEF\xBF\xBD\xEF\xBF\xBD"));
        QCOMPARE(s.status(), QStringLiteral("카메라 오류\n다시 연결하는 중…"));
    }

    // A device error read from its system text, a planned restart 2 s later, and the text
    // cleared when frames flow again.
    void restarts_after_an_error()
    {
        Setup s(QStringLiteral("/dev/fake-video"), QString());
        s.deliver(200);
        s.log.device->fail(QStringLiteral("Could not open device: Device or resource busy"));
        QCOMPARE(s.status(), QStringLiteral("다른 프로그램이 이 캡처 장치를 쓰고 있습니다\n다시 연결하는 중…"));
        QCOMPARE(s.source->watchdog().state(), Watchdog::CameraError);
        QTRY_COMPARE_WITH_TIMEOUT(s.log.activations, 2, 3500);
        s.deliver(1400);
        QCOMPARE(s.source->watchdog().state(), Watchdog::PictureOk);
        QCOMPARE(s.status(), QString());

        // An unknown error is shown as the camera wrote it; a text somebody else set stays.
        s.log.device->fail(QStringLiteral("  strange failure "));
        QCOMPARE(s.status(), QStringLiteral("strange failure\n다시 연결하는 중…"));
        s.rig->engine->setInputErrorText(s.key, QStringLiteral("someone else's"));
        QTRY_COMPARE_WITH_TIMEOUT(s.log.activations, 3, 3500);
        s.deliver(1400);
        QCOMPARE(s.source->watchdog().state(), Watchdog::PictureOk);
        QCOMPARE(s.status(), QStringLiteral("someone else's"));
    }

    // A process that really holds the device node open: named on the input, no planned restart
    // while it does, and a restart as soon as it lets go.
    void waits_for_the_program_holding_the_camera()
    {
        QTemporaryDir dir;
        const QString node = dir.filePath(QStringLiteral("video7"));
        QFile file(node);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QProcess holder;
        holder.setStandardInputFile(node);
        holder.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(holder.waitForStarted());

        // The monitor itself: this process counts only when asked for.
        QFile own(node);
        QVERIFY(own.open(QIODevice::ReadOnly));
        platform::camerausage::start();
        bool reported = false;
        QTRY_VERIFY(!platform::camerausage::processesUsing(node, false, &reported).isEmpty() && reported);
        QCOMPARE(platform::camerausage::processesUsing(node, false, &reported), QStringList{QStringLiteral("sleep")});
        QCOMPARE(platform::camerausage::processesUsing(node, true, &reported).size(), 2);
        platform::camerausage::stop();
        QVERIFY(platform::camerausage::processesUsing(node, false, &reported).isEmpty());
        QVERIFY(!reported);
        own.close();

        Setup s(node, QString());
        s.log.device->fail(QStringLiteral("Device or resource busy"));
        QTRY_COMPARE_WITH_TIMEOUT(s.status(),
                                  QStringLiteral("다른 프로그램이 이 캡처 장치를 쓰고 있습니다: sleep\n"
                                                 "그 프로그램을 닫으면 다시 연결합니다"),
                                  3000);
        QTest::qWait(2500); // past the planned restart
        QCOMPARE(s.log.activations, 1);

        holder.kill();
        holder.waitForFinished();
        QTRY_COMPARE_WITH_TIMEOUT(s.log.activations, 2, 3000);
    }
};

VASK_TEST_CLASS(CameraSourceTest)

#include "tst_camera.moc"
