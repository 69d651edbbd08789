// The sources of Audio inputs against a private PulseAudio daemon with null sinks: other
// programs' sound (system, or one program found by id and name, followed when it ends and comes
// back) and audio devices with their channel picks. What reaches the input's ring is judged by
// its spectrum; the input's status text by its exact words.
#include "common/pulsefixture.h"
#include "common/testmain.h"
#include "platform/loopbackfixture.h"
#include "sourcefixture.h"

#include "audio/audioring.h"
#include "core/inputitem.h"
#include "media/loopbacksource.h"
#include "media/sourcekinds.h"
#include "sources/mediasource.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using mediatest::MediaRig;
using vasktest::PulseFixture;
using vasktest::Spectrum;

namespace {

const QString kSink = QStringLiteral("vask_apps");

QString describe(const Spectrum &s)
{
    return QStringLiteral("peak %1 Hz, 440 Hz at %2").arg(s.peakHz()).arg(s.amplitudeAt(440));
}

// Whether a second of the ring's sound is the 440 Hz tone.
QString toneFault(kelm::audio::AudioRing &ring)
{
    // On a loaded machine the player's sound may start late: a short take is tried again, longer.
    Spectrum spectrum(vasktest::drainRing(ring, 1200));
    for (int ms : {2000, 3000}) {
        if (spectrum.valid())
            break;
        spectrum = Spectrum(vasktest::drainRing(ring, ms));
    }
    if (!spectrum.valid())
        return QStringLiteral("too little sound");
    // A ring that ran over on a busy machine dropped frames, which smears the peak by a bin or two.
    if (qAbs(spectrum.peakHz() - 440) > 4 * Spectrum::binHz() || spectrum.amplitudeAt(440) < 0.2)
        return describe(spectrum);
    return QString();
}

} // namespace

class AudioSourcesTest : public QObject
{
    Q_OBJECT

    PulseFixture m_pulse;
    QString m_skip; // why the cases cannot run here; a skip in initTestCase would end later classes too
    QString m_tone;
    QString m_player; // a copy of pacat under a name of its own, which plays files like paplay
    std::unique_ptr<QTemporaryDir> m_bin;

    // An Audio input with the device id and its source, made as the media manager makes it.
    struct AudioInput
    {
        QUuid key;
        std::unique_ptr<kelm::media::MediaSource> source;
    };

    AudioInput addAudio(MediaRig &rig, const QString &deviceId)
    {
        AudioInput in;
        in.key = rig.add(QStringLiteral("Sound"), kelm::InputKind::Audio);
        rig.item(in.key).deviceId = deviceId;
        const kelm::media::SourceKinds kinds = kelm::media::deviceSourceKinds();
        const kelm::media::SourceSetup setup{rig.context()};
        in.source.reset(kinds.value(kelm::InputKind::Audio)(rig.item(in.key), setup, nullptr));
        return in;
    }

    bool startPlayer(vasktest::DetachedPlayer &player, const QString &program)
    {
        return player.startAndWait(program, kSink, m_tone, m_pulse);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("pacat")).isEmpty()) {
            m_skip = QStringLiteral("sox or pacat is not installed");
            return;
        }
        QString why;
        if (!m_pulse.start({{kSink, 2, {}}}, &why)) {
            m_skip = QStringLiteral("no private PulseAudio daemon: %1").arg(why);
            return;
        }
        m_tone = vasktest::makeToneFile(m_pulse.folder(), 440);
        QVERIFY(!m_tone.isEmpty());
        m_bin = std::make_unique<QTemporaryDir>();
        m_player = m_bin->filePath(QStringLiteral("vaskplay"));
        QVERIFY(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("pacat")), m_player));
        QVERIFY(QFile::setPermissions(m_player, QFile::permissions(m_player) | QFileDevice::ExeOwner));
    }

    void cleanupTestCase()
    {
        m_pulse.stop();
        m_bin.reset();
    }

    void loopback_ids_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("processId");
        QTest::addColumn<QString>("name");
        QTest::addRow("id and name") << "loopback:app:1234:firefox" << true << qint64(1234) << "firefox";
        QTest::addRow("id alone") << "loopback:app:77" << true << qint64(77) << "";
        QTest::addRow("zero") << "loopback:app:0:obs.exe" << true << qint64(0) << "obs.exe";
        QTest::addRow("name keeps its colons") << "loopback:app:5:a:b" << true << qint64(5) << "a:b";
        QTest::addRow("empty name") << "loopback:app:5:" << true << qint64(5) << "";
        QTest::addRow("not a number") << "loopback:app:abc" << false << qint64(0) << "";
        QTest::addRow("negative") << "loopback:app:-1:x" << false << qint64(0) << "";
        QTest::addRow("no number") << "loopback:app::x" << false << qint64(0) << "";
        QTest::addRow("blank") << "loopback:app: 5" << false << qint64(0) << "";
        QTest::addRow("system") << "loopback:system" << false << qint64(0) << "";
        QTest::addRow("other prefix") << "loopback:apps:5" << false << qint64(0) << "";
    }

    void loopback_ids()
    {
        QFETCH(QString, id);
        QFETCH(bool, valid);
        QFETCH(qint64, processId);
        QFETCH(QString, name);
        qint64 pid = -1;
        QString parsedName = QStringLiteral("unset");
        QCOMPARE(kelm::parseAppLoopbackId(id, &pid, &parsedName), valid);
        if (valid) {
            QCOMPARE(pid, processId);
            QCOMPARE(parsedName, name);
        }
        QCOMPARE(kelm::isSystemLoopbackId(id), id == QLatin1String("loopback:system"));
    }

    void unknown_loopback_id_is_reported()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(m_skip));
        MediaRig rig;
        const AudioInput in = addAudio(rig, QStringLiteral("loopback:app:abc"));
        QCOMPARE(rig.item(in.key).statusText, QStringLiteral("알 수 없는 오디오 장치: loopback:app:abc"));
        QVERIFY(in.source->ring() != nullptr);
    }

    void system_sound_reaches_the_ring()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(m_skip));
        vasktest::DetachedPlayer player;
        QVERIFY(startPlayer(player, QStringLiteral("paplay")));
        MediaRig rig;
        const AudioInput in = addAudio(rig, QStringLiteral("loopback:system"));
        QCOMPARE(rig.item(in.key).statusText, QString());
        QVERIFY(in.source->ring());
        const QString fault = toneFault(*in.source->ring());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A remembered id that now belongs to no process (or another program) is found by name.
    void application_found_by_name()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(m_skip));
        vasktest::DetachedPlayer player;
        QVERIFY(startPlayer(player, m_player));
        MediaRig rig;
        const AudioInput in = addAudio(rig, QStringLiteral("loopback:app:%1:VASKPLAY").arg(currentProcessIdOfTest()));
        QCOMPARE(rig.item(in.key).statusText, QString());
        const QString fault = toneFault(*in.source->ring());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void application_leaves_and_returns_data()
    {
        QTest::addColumn<bool>("withName");
        QTest::addRow("id with the name") << true;
        QTest::addRow("id alone: the name seen at the start") << false;
    }

    void application_leaves_and_returns()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(m_skip));
        QFETCH(bool, withName);
        vasktest::DetachedPlayer player;
        QVERIFY(startPlayer(player, m_player));
        MediaRig rig;
        const QString id = QStringLiteral("loopback:app:%1").arg(player.pid())
                           + (withName ? QStringLiteral(":vaskplay") : QString());
        const AudioInput in = addAudio(rig, id);
        QCOMPARE(rig.item(in.key).statusText, QString());
        QString fault = toneFault(*in.source->ring());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        player.stop();
        QTRY_COMPARE_WITH_TIMEOUT(rig.item(in.key).statusText, QStringLiteral("응용 프로그램이 실행 중이 아닙니다: vaskplay"),
                                  4000);
        // Back under a new process id: taken up at the next retry.
        QVERIFY(startPlayer(player, m_player));
        QTRY_COMPARE_WITH_TIMEOUT(rig.item(in.key).statusText, QString(), 5000);
        fault = toneFault(*in.source->ring());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Added before the program runs: it waits, then takes the program up when it starts.
    void application_started_later()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(m_skip));
        MediaRig rig;
        const AudioInput in = addAudio(rig, QStringLiteral("loopback:app:0:vaskplay"));
        QCOMPARE(rig.item(in.key).statusText, QStringLiteral("응용 프로그램이 실행 중이 아닙니다: vaskplay"));
        vasktest::DetachedPlayer player;
        QVERIFY(startPlayer(player, m_player));
        QTRY_COMPARE_WITH_TIMEOUT(rig.item(in.key).statusText, QString(), 5000);
        const QString fault = toneFault(*in.source->ring());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

private:
    static qint64 currentProcessIdOfTest()
    {
        // An id that no process has: beyond the kernel's largest.
        return 4194304 + 17;
    }
};

VASK_TEST_CLASS(AudioSourcesTest)

#include "tst_audiosources.moc"
