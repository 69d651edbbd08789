#include "common/testmain.h"
#include "vision/analyzer.h"
#include "vision/visionservice.h"

#include <QMutex>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>
#include <cmath>

using namespace kelm::vision;

namespace {

// Sleeps for each picture and reports one person whose box's left edge carries the picture's
// width, so that the order of service shows in what it saw.
struct FakeLog
{
    QMutex mutex;
    QList<int> widths;
    QList<QThread *> threads;
};

class SleepingAnalyzer : public Analyzer
{
public:
    SleepingAnalyzer(FakeLog &log, int sleepMs, bool fail = false) : m_log(log), m_sleepMs(sleepMs), m_fail(fail) {}
    bool analyse(const QImage &picture, Detections *out, QString *error) override
    {
        QThread::msleep(m_sleepMs);
        {
            QMutexLocker lock(&m_log.mutex);
            m_log.widths << picture.width();
            m_log.threads << QThread::currentThread();
        }
        if (m_fail) {
            *error = QStringLiteral("fake failure");
            return false;
        }
        out->persons = {Person{QRectF(0.1, 0.1, 0.3, 0.6), 0.9f}};
        return true;
    }
    QString backend() const override { return QStringLiteral("fake"); }
    QString description() const override { return QStringLiteral("sleeps"); }

private:
    FakeLog &m_log;
    int m_sleepMs;
    bool m_fail;
};

// A service whose inputs show pictures of their own width, with serials the test advances.
struct ServiceRig
{
    FakeLog log;
    VisionService service;
    QHash<QUuid, int> widths;
    QHash<QUuid, qint64> serials;
    qint64 nextSerial = 1;

    explicit ServiceRig(int sleepMs = 0, bool fail = false)
    {
        service.setAnalyzerFactory([this, sleepMs, fail](bool, QString *) -> std::unique_ptr<Analyzer> {
            return std::make_unique<SleepingAnalyzer>(log, sleepMs, fail);
        });
        service.setFrameSource(
            [this](const QUuid &key) {
                QImage picture(widths.value(key, 8), 4, QImage::Format_RGB32);
                picture.fill(Qt::black);
                return picture;
            },
            [this](const QUuid &key) { return serials.value(key, 0); });
    }
    QUuid add(int width, double fps)
    {
        const QUuid key = QUuid::createUuid();
        widths.insert(key, width);
        service.setInputRate(key, fps);
        return key;
    }
    // Every input shows a new picture, then one submission pass.
    void newPictures()
    {
        for (auto it = serials.begin(); it != serials.end(); ++it)
            it.value() = nextSerial++;
        service.submitFrames();
    }
    QList<int> seen()
    {
        QMutexLocker lock(&log.mutex);
        return log.widths;
    }
};

} // namespace

class VisionServiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rates_data()
    {
        QTest::addColumn<double>("fps");
        QTest::addColumn<double>("rate");
        QTest::addRow("below the least") << 0.2 << 0.5;
        QTest::addRow("above the most") << 100.0 << 60.0;
        QTest::addRow("within") << 12.5 << 12.5;
        QTest::addRow("zero removes") << 0.0 << -1.0;
        QTest::addRow("negative removes") << -3.0 << -1.0;
    }
    void rates()
    {
        QFETCH(double, fps);
        QFETCH(double, rate);
        ServiceRig rig;
        const QUuid key = rig.add(8, 10);
        rig.service.setInputRate(key, fps);
        QCOMPARE(rig.service.inputKeys().contains(key), rate > 0);
        if (rate > 0)
            QCOMPARE(rig.service.inputSlot(key).rate, rate);
        QCOMPARE(rig.service.state(), int(VisionService::Idle));
    }

    // Three inputs that always have a new picture are served in turn, least recently served
    // first, on the worker thread, one analysis at a time.
    void fairness()
    {
        ServiceRig rig(20);
        const QList<QUuid> keys{rig.add(11, 60), rig.add(22, 60), rig.add(33, 60)};
        for (const QUuid &key : keys)
            rig.serials.insert(key, 0);
        QSignalSpy states(&rig.service, &VisionService::stateChanged);
        QElapsedTimer clock;
        clock.start();
        while (rig.seen().size() < 12 && clock.elapsed() < 10000) {
            rig.newPictures();
            QTest::qWait(5);
        }
        const QList<int> seen = rig.seen();
        QVERIFY(seen.size() >= 12);
        // After the first round every window of three holds all three inputs.
        for (int i = 3; i + 3 <= seen.size(); ++i) {
            QList<int> window = seen.mid(i, 3);
            std::sort(window.begin(), window.end());
            QVERIFY2(window == (QList<int>{11, 22, 33}), qPrintable(QStringLiteral("at %1").arg(i)));
        }
        QVERIFY(!rig.log.threads.contains(QThread::currentThread()));
        QCOMPARE(rig.service.state(), int(VisionService::Ready));
        QCOMPARE(rig.service.status().backend, QStringLiteral("fake"));
        QCOMPARE(rig.service.status().detail, QStringLiteral("sleeps"));
        QTRY_VERIFY(states.size() >= 2); // Starting, then Ready
    }

    // While the worker is busy with another input, pictures that overwrite one another raise
    // the backoff by 1.25 each (five: 1.25^5) and count as drops; at rate 1 it stays 1.
    void backoff_data()
    {
        QTest::addColumn<double>("fps");
        QTest::addColumn<int>("drops");
        QTest::addColumn<double>("backoff");
        QTest::addRow("rate 10") << 10.0 << 5 << std::pow(1.25, 5);
        QTest::addRow("rate 1") << 1.0 << 1 << 1.0;
    }
    void backoff()
    {
        QFETCH(double, fps);
        QFETCH(int, drops);
        QFETCH(double, backoff);
        ServiceRig rig(2500);
        const QUuid busy = rig.add(5, 60);
        rig.service.submitFrames();
        QTRY_VERIFY(rig.service.inputSlot(busy).busy);
        const QUuid key = rig.add(7, fps);
        rig.serials.insert(key, 0);
        QElapsedTimer clock;
        clock.start();
        while (rig.service.inputSlot(key).dropped < drops && clock.elapsed() < 2000) {
            rig.newPictures();
            QTest::qWait(5);
        }
        const VisionService::InputSlot slot = rig.service.inputSlot(key);
        QCOMPARE(slot.dropped, drops);
        QVERIFY(slot.pending);
        QVERIFY2(qAbs(slot.backoff - backoff) < 1e-9, qPrintable(QString::number(slot.backoff)));
        QVERIFY(rig.service.status().dropped >= drops); // the busy input drops its own pictures too
    }

    // An unchanged picture (same serial) is stored again only after a second; serial 0 never blocks.
    void unchangedPictures()
    {
        ServiceRig rig(0);
        const QUuid key = rig.add(9, 60);
        rig.serials.insert(key, 42);
        rig.service.submitFrames();
        QTRY_COMPARE(rig.service.latestResult(key).sequence, 1);
        const qint64 first = rig.service.inputSlot(key).lastSubmitMs;
        for (int i = 0; i < 20; ++i) {
            rig.service.submitFrames();
            QTest::qWait(20);
        }
        QCOMPARE(rig.service.inputSlot(key).lastSubmitMs, first);
        QTRY_VERIFY_WITH_TIMEOUT((rig.service.submitFrames(), rig.service.inputSlot(key).lastSubmitMs != first), 3000);
        QVERIFY(rig.service.inputSlot(key).lastSubmitMs - first >= 1000);

        rig.serials.insert(key, 0);
        const qint64 before = rig.service.inputSlot(key).lastSubmitMs;
        QTRY_VERIFY_WITH_TIMEOUT((rig.service.submitFrames(), rig.service.inputSlot(key).lastSubmitMs != before), 500);
    }

    // The first tracked picture steps the tracker by 0.1 s, later ones by the time between the
    // pictures; the results carry increasing sequences and subjects with stable ids.
    void results()
    {
        ServiceRig rig(30);
        const QUuid key = rig.add(9, 60);
        rig.serials.insert(key, 0);
        QSignalSpy ready(&rig.service, &VisionService::resultReady);
        for (int i = 0; i < 3; ++i) {
            rig.newPictures();
            QTRY_COMPARE(rig.service.latestResult(key).sequence, qint64(i + 1));
        }
        const VisionResult result = rig.service.latestResult(key);
        QVERIFY(result.ok);
        QCOMPARE(result.key, key);
        QCOMPARE(result.pictureSize, QSize(9, 4));
        QCOMPARE(result.subjects.size(), 1);
        QCOMPARE(result.subjects.first().id, 1);
        QCOMPARE(result.subjects.first().hits, 3);
        QVERIFY(result.inferenceMs >= 29);
        QTRY_COMPARE(ready.size(), 3);
        QCOMPARE(ready.first().first().value<QUuid>(), key);
        const VisionStatus status = rig.service.status();
        QCOMPARE(status.inputs, 1);
        QCOMPARE(status.rows.first().analyses, 3);
        QVERIFY(status.rows.first().resultsPerSecond >= 1);
        QCOMPARE(status.rows.first().subjects, 1);
        QVERIFY(qAbs(status.rows.first().avgInferenceMs - 30) < 15);
    }

    // An input removed while its picture is analysed never receives that result; registered
    // again, its tracks start from 1.
    void generationDiscards()
    {
        ServiceRig rig(300);
        const QUuid key = rig.add(9, 60);
        rig.serials.insert(key, 0);
        rig.newPictures();
        QTRY_COMPARE(rig.service.latestResult(key).sequence, 1);
        rig.newPictures();
        QTRY_VERIFY(rig.service.inputSlot(key).busy);
        rig.service.setInputRate(key, 0);
        rig.service.setInputRate(key, 60);
        QTest::qWait(450);
        QCOMPARE(rig.service.latestResult(key).sequence, 0);
        QVERIFY(rig.service.inputSlot(key).generation > 1);
        rig.newPictures();
        QTRY_COMPARE_WITH_TIMEOUT(rig.service.latestResult(key).sequence, 1, 3000);
        QCOMPARE(rig.service.latestResult(key).subjects.first().id, 1);
        QCOMPARE(rig.service.latestResult(key).subjects.first().hits, 1);
    }

    // Failing analyses replace the latest result by one with ok false; nothing is announced.
    void failedAnalysis()
    {
        ServiceRig rig(0, true);
        const QUuid key = rig.add(9, 60);
        QSignalSpy ready(&rig.service, &VisionService::resultReady);
        QTest::ignoreMessage(QtWarningMsg, "AI vision: analysis failed: fake failure");
        rig.service.submitFrames();
        QTRY_COMPARE(rig.service.latestResult(key).sequence, 1);
        QVERIFY(!rig.service.latestResult(key).ok);
        QVERIFY(rig.service.latestResult(key).subjects.isEmpty());
        QCOMPARE(ready.size(), 0);
    }

    // No analyser at all: Unavailable for good, the reason in the status, pictures discarded.
    void unavailable()
    {
        VisionService service;
        service.setAnalyzerFactory([](bool preferGpu, QString *error) -> std::unique_ptr<Analyzer> {
            *error = preferGpu ? QStringLiteral("gpu preferred") : QStringLiteral("cpu");
            return nullptr;
        });
        service.setPreferGpu(false);
        service.setFrameSource([](const QUuid &) { return QImage(4, 4, QImage::Format_RGB32); }, {});
        const QUuid key = QUuid::createUuid();
        service.setInputRate(key, 30);
        QTest::ignoreMessage(QtWarningMsg, "AI vision unavailable: cpu");
        service.submitFrames();
        QTRY_COMPARE(service.state(), int(VisionService::Unavailable));
        QCOMPARE(service.status().error, QStringLiteral("cpu"));
        QCOMPARE(service.status().backend, QString());
        QTRY_VERIFY(!service.inputSlot(key).pending);
        QTest::qWait(60);
        service.submitFrames();
        QTRY_VERIFY(!service.inputSlot(key).pending);
        QCOMPARE(service.state(), int(VisionService::Unavailable));
        QCOMPARE(service.latestResult(key).sequence, 0);
    }

    void instanceAndClock()
    {
        QVERIFY(!VisionService::instance());
        {
            VisionService first;
            VisionService second;
            QCOMPARE(VisionService::instance(), &first);
        }
        QVERIFY(!VisionService::instance());
        const qint64 a = monotonicMs();
        QThread::msleep(5);
        QVERIFY(monotonicMs() >= a + 5);
        double spin = 0;
        const double cpu = threadCpuMs();
        for (int i = 0; i < 20000000; ++i)
            spin += std::sqrt(double(i));
        QVERIFY(spin > 0);
        QVERIFY(threadCpuMs() > cpu);
    }
};

VASK_TEST_CLASS(VisionServiceTest)
#include "tst_visionservice.moc"
