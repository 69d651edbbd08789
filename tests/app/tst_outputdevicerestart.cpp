// The master output device chosen in the settings outlives a restart: it is saved in the settings
// store, read back into a fresh record and opened the way the program opens it at start-up, and a
// private sound server's sink monitors show the tone on the chosen sink only.
#include "audio/audioengine.h"
#include "audio/audiotestsignals.h"
#include "audio/audioworker.h"
#include "audio/mixerfeed.h"
#include "common/enginerig.h"
#include "common/pulsefixture.h"
#include "common/testmain.h"
#include "core/settings.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <cmath>

using namespace kelm;
using vasktest::PulseFixture;

namespace {

// RMS of each channel of a raw 48 kHz float recording.
QList<double> channelRms(const QString &file, int channels)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    const auto *samples = reinterpret_cast<const float *>(bytes.constData());
    const qsizetype frames = bytes.size() / qsizetype(sizeof(float)) / channels;
    QList<double> rms(channels, 0.0);
    if (frames == 0)
        return rms;
    for (qsizetype i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c)
            rms[c] += double(samples[i * channels + c]) * samples[i * channels + c];
    }
    for (double &r : rms)
        r = std::sqrt(r / double(frames));
    return rms;
}

} // namespace

class OutputDeviceRestartTest : public QObject
{
    Q_OBJECT

    PulseFixture m_pulse;

    // Records `ms` of a stereo sink's monitor: until the file holds that much, 10 s at the most.
    QList<double> recordSink(const QString &sink, int ms)
    {
        const QString file = m_pulse.folder() + QStringLiteral("/%1.raw").arg(sink);
        auto parec = m_pulse.startRecording(sink, 2, file);
        if (!parec)
            return {};
        const qint64 bytes = qint64(ms) * 48 * 2 * qint64(sizeof(float));
        const QDeadlineTimer deadline(10000);
        while (QFileInfo(file).size() < bytes && !deadline.hasExpired())
            QTest::qWait(10);
        PulseFixture::stopRecording(*parec);
        return channelRms(file, 2);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        if (!m_pulse.start({{QStringLiteral("vask_desk"), 2, QStringLiteral("Desk")},
                            {QStringLiteral("vask_booth"), 2, QStringLiteral("Booth")}},
                           &why))
            QSKIP(qPrintable(QStringLiteral("no private PulseAudio daemon: %1").arg(why)));
        QTRY_VERIFY_WITH_TIMEOUT(!media::findAudioOutputDevice(QStringLiteral("vask_booth")).isNull(), 5000);
    }

    void cleanupTestCase() { m_pulse.stop(); }

    void chosenDeviceIsOpenedAfterRestart_data()
    {
        QTest::addColumn<QString>("chosen"); // as the outputs page stores it: the device id
        QTest::addColumn<QString>("heard");
        QTest::addColumn<QString>("silent");
        QTest::addRow("desk") << "vask_desk" << "vask_desk" << "vask_booth";
        QTest::addRow("booth") << "vask_booth" << "vask_booth" << "vask_desk";
    }

    void chosenDeviceIsOpenedAfterRestart()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, heard);
        QFETCH(QString, silent);
        Settings before = Settings::load();
        before.audioOutputDevice = chosen;
        QString error;
        QVERIFY2(before.save(&error), qPrintable(error));

        // The next start: a fresh record from the store, the engine started with its device and the
        // production's routing handed over on the first frame.
        const Settings loaded = Settings::load();
        QCOMPARE(loaded.audioOutputDevice, chosen);
        testing::EngineRig production(loaded);
        media::AudioEngine engine;
        const QUuid tone = QUuid::createUuid();
        vasktest::SineFeeder feeder(engine.mixer().addInputBuffered(tone, QStringLiteral("Tone"), 4800, 48000, false),
                                    440.0, 0.5f);
        engine.mixer().setInputParams({{tone, vasktest::sendTo(0)}}, audio::MasterMixParams());
        engine.mixer().setBusParams(vasktest::openBuses(), audio::MonitorMixParams());
        vasktest::FeederThread feeding({&feeder});
        engine.start(loaded.audioOutputDevice);
        audio::MixerFeed feed(*production.engine, engine);
        feed.applyRouting();
        QTRY_VERIFY_WITH_TIMEOUT(engine.outputStatus().masterFramesWritten > 19200, 10000); // 0.4 s played

        const QList<double> loud = recordSink(heard, 800);
        const QList<double> quiet = recordSink(silent, 500);
        QCOMPARE(loud.size(), 2);
        QCOMPARE(quiet.size(), 2);
        qInfo("tone on %s: rms %.3f / %.3f; %s: %.5f / %.5f", qPrintable(heard), loud[0], loud[1], qPrintable(silent),
              quiet[0], quiet[1]);
        for (int c = 0; c < 2; ++c) {
            // A 0.5 sine has an RMS of 0.354; a loaded sound server may drop a block or two.
            QVERIFY2(loud[c] > 0.2 && loud[c] < 0.37, qPrintable(QString::number(loud[c])));
            QVERIFY2(quiet[c] < 0.001, qPrintable(QString::number(quiet[c])));
        }
        QCOMPARE(engine.outputStatus().masterDevice, heard == QLatin1String("vask_desk") ? QStringLiteral("Desk")
                                                                                         : QStringLiteral("Booth"));
    }
};

VASK_TEST_CLASS(OutputDeviceRestartTest)
#include "tst_outputdevicerestart.moc"
