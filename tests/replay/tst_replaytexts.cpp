/*
 * Checks how replay settings, camera sources, frame rates, event ids and times pass between text
 * and values, and a few rules of the replay state. Session attributes go through readOver, which
 * parses a small XML text over a config that already holds values, so a field that is reset can be
 * told from one that is kept. Each _data slot fills the table that the slot of the same name runs
 * through row by row. The C locale is the default for the whole run, and expected times are built
 * from local time, so they hold in any time zone.
 */
#include "common/testmain.h"
#include "replay/replayformat.h"
#include "replay/replaystate.h"
#include "replay/sessionconfig.h"
#include "replay/sessionconfigxml.h"

#include <QDateTime>
#include <QLocale>
#include <QTest>
#include <QXmlStreamReader>

using namespace kelm;

namespace {

// Reads the first "session" element of the text over `config`.
ReplaySessionConfig readOver(const QByteArray &text, ReplaySessionConfig config)
{
    QXmlStreamReader xml(text);
    // atEnd() also turns true on a parse error, so malformed text ends the loop instead of hanging
    // it.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("session")) {
            // The reader must stand on the start tag here, because the attributes can only be read
            // from the current element.
            replay::readSessionConfigXml(xml, config);
            break;
        }
    }
    // Text without a session element gives the config back unchanged.
    return config;
}

} // namespace

class ReplayTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The decimal point of the texts is the default locale's.
    void initTestCase()
    {
        // QLocale() copies the current default, so it has to be taken before setDefault replaces
        // it for the whole process.
        m_locale = QLocale();
        QLocale::setDefault(QLocale::c());
    }
    void cleanupTestCase() { QLocale::setDefault(m_locale); }

    // A missing attribute has one of two effects: the folder, the flags and the buffer are reset,
    // while size, rate, quality, audio source and transition keep what the config held.
    void sessionElementWithoutAttributes()
    {
        // The fields start with values a reset would not give, such as a buffer of 6 where the
        // reset gives 1.
        ReplaySessionConfig config;
        config.folder = QStringLiteral("/old");
        config.resolution = QSize(1280, 720);
        config.frameRate = QStringLiteral("50p");
        config.quality = QStringLiteral("LQ");
        config.autoDelete = true;
        config.matchSpeed = true;
        config.bufferSec = 6;
        config.audioSource = QStringLiteral("Master");
        config.inTransition = ReplayTransition{QStringLiteral("Merge"), 100};
        // Camera numbers in the XML start at 1, so index 2 is the camera with number 3 and index 4
        // the one with number 5.
        config.cameras[2] = ReplayCameraSource{ReplayCameraSource::Output, {}, 3};
        config.storage[2] = QStringLiteral("/three");
        config.cameras[4] = ReplayCameraSource{ReplayCameraSource::Clips, {}, 1};
        // Camera 3 has an element without a source, camera 5 has none at all, and number 0 belongs
        // to no camera.
        const ReplaySessionConfig read =
            readOver("<session><camera number=\"3\"/><camera number=\"0\" source=\"Clips\"/></session>", config);
        QCOMPARE(read.folder, QString());
        QVERIFY(!read.autoDelete && !read.matchSpeed);
        QCOMPARE(read.bufferSec, 1);
        QCOMPARE(read.resolution, QSize(1280, 720));
        QCOMPARE(read.frameRate, QStringLiteral("50p"));
        QCOMPARE(read.quality, QStringLiteral("LQ"));
        QCOMPARE(read.audioSource, QStringLiteral("Master"));
        QCOMPARE(read.inTransition.effect, QStringLiteral("Merge"));
        // An element that is present but empty clears both the source and the storage of its
        // camera.
        QCOMPARE(read.cameras[2].kind, ReplayCameraSource::None);
        QCOMPARE(read.storage[2], QString());
        QCOMPARE(read.cameras[4].kind, ReplayCameraSource::Clips); // no element for camera 5
        // Number 0 is ignored rather than taken for the first camera, which would have become
        // Clips.
        QCOMPARE(read.cameras[0].kind, ReplayCameraSource::None);
    }

    void sessionAttributes_data()
    {
        QTest::addColumn<QByteArray>("attributes");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        // A size needs exactly two parts around a lower-case x, both above zero; the rows that
        // break this read as 1920x1080.
        QTest::addRow("upper-case X") << QByteArray("resolution=\"1280X720\"") << "resolution" << "1920x1080";
        QTest::addRow("three parts") << QByteArray("resolution=\"1x2x3\"") << "resolution" << "1920x1080";
        QTest::addRow("zero width") << QByteArray("resolution=\"0x1080\"") << "resolution" << "1920x1080";
        QTest::addRow("good size") << QByteArray("resolution=\"3840x2160\"") << "resolution" << "3840x2160";
        // The leading standard name is dropped and the scan letter is made lower case.
        QTest::addRow("frame rate pal") << QByteArray("frameRate=\"pal 50I\"") << "frameRate" << "50i";
        // A rate without a scan letter is read as progressive here, though canonicalFrameRate
        // gives an empty text for the same input.
        QTest::addRow("frame rate bare") << QByteArray("frameRate=\"59.94\"") << "frameRate" << "59.94p";
        QTest::addRow("quality case") << QByteArray("quality=\" sq \"") << "quality" << "SQ";
        // The buffer is held to 1 to 8 seconds, so 12 becomes 8 and 0 becomes 1.
        QTest::addRow("buffer 12") << QByteArray("buffer=\"12\"") << "buffer" << "8";
        QTest::addRow("buffer 0") << QByteArray("buffer=\"0\"") << "buffer" << "1";
        QTest::addRow("audio case") << QByteArray("audioSource=\"camera4\"") << "audioSource" << "Camera4";
        QTest::addRow("master case") << QByteArray("masterChannels=\"de\"") << "masterChannels" << "DE";
        // A transition needs an effect and one duration that is not negative; otherwise the
        // Merge,100 of the starting config remains.
        QTest::addRow("transition alone") << QByteArray("inTransition=\"Fade\"") << "inTransition" << "Merge,100";
        QTest::addRow("transition negative") << QByteArray("inTransition=\"Fade,-1\"") << "inTransition" << "Merge,100";
        QTest::addRow("transition three parts") << QByteArray("inTransition=\"Fade,1,2\"") << "inTransition" << "Merge,100";
        QTest::addRow("transition case") << QByteArray("inTransition=\"cubezoom,300\"") << "inTransition" << "CubeZoom,300";
        // A duration of 0 is valid, unlike -1 above.
        QTest::addRow("stinger") << QByteArray("inTransition=\"Stinger3,0\"") << "inTransition" << "Stinger3,0";
    }

    void sessionAttributes()
    {
        QFETCH(QByteArray, attributes);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        ReplaySessionConfig start;
        start.inTransition = ReplayTransition{QStringLiteral("Merge"), 100};
        const ReplaySessionConfig read = readOver("<session " + attributes + "/>", start);
        // Every field is turned into text so that a single string column can hold the expected
        // value of any of them.
        const QHash<QString, QString> values{
            {"resolution", QStringLiteral("%1x%2").arg(read.resolution.width()).arg(read.resolution.height())},
            {"frameRate", read.frameRate},
            {"quality", read.quality},
            {"buffer", QString::number(read.bufferSec)},
            {"audioSource", read.audioSource},
            {"masterChannels", read.masterChannels},
            {"inTransition", replay::transitionText(read.inTransition)},
        };
        // A field name that is not in the hash gives an empty string, which no row expects, so a
        // mistyped name fails.
        QCOMPARE(values.value(field), expected);
    }

    void cameraSources_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("output");
        // The key is random because the test only asks whether an input key was set, not which
        // one.
        const QUuid key = QUuid::createUuid();
        QTest::addRow("output spaced") << "output 2" << int(ReplayCameraSource::Output) << 2;
        // A number out of range gives no source at all, and the output stays at 1 as for the other
        // kinds.
        QTest::addRow("output 5") << "Output5" << int(ReplayCameraSource::None) << 1;
        QTest::addRow("clips") << "clips" << int(ReplayCameraSource::Clips) << 1;
        QTest::addRow("key in braces") << key.toString() << int(ReplayCameraSource::Input) << 1;
        QTest::addRow("key bare") << key.toString(QUuid::WithoutBraces) << int(ReplayCameraSource::Input) << 1;
        QTest::addRow("empty") << "" << int(ReplayCameraSource::None) << 1;
    }

    void cameraSources()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(int, output);
        const ReplayCameraSource source = replay::parseCameraSource(text);
        QCOMPARE(int(source.kind), kind);
        QCOMPARE(source.output, output);
        // The input key is set for the Input kind and null for all the others.
        QCOMPARE(source.input.isNull(), kind != ReplayCameraSource::Input);
    }

    void frameRates()
    {
        // A decimal comma is accepted and written as a point.
        QCOMPARE(replay::canonicalFrameRate(QStringLiteral("NTSC 59,94p")), QStringLiteral("59.94p"));
        QCOMPARE(replay::canonicalFrameRate(QStringLiteral("59.94")), QString());
        // Two interlaced fields make one frame, so 59.94i counts as 59.94 / 2 = 29.97 frames a
        // second.
        QCOMPARE(replay::frameRateValue(QStringLiteral("59.94i")), 29.97);
        QCOMPARE(replay::frameRateValue(QStringLiteral("60p")), 60.0);
        QCOMPARE(replay::frameRateValue(QStringLiteral("30")), 3.0); // the last character always goes
        QCOMPARE(replay::frameRateValue(QString()), 59.94);
        QVERIFY(replay::isInterlacedRate(QStringLiteral("50i")));
        // The check is case-sensitive, so a rate has to be in its canonical form before it is
        // asked about.
        QVERIFY(!replay::isInterlacedRate(QStringLiteral("50I")));
        QCOMPARE(replay::frameRateDisplayText(QStringLiteral("59.94p")), QStringLiteral("NTSC 59.94p"));
        // A rate without a known standard name is shown as it stands.
        QCOMPARE(replay::frameRateDisplayText(QStringLiteral("100p")), QStringLiteral("100p"));
        QCOMPARE(replay::rollChoices(), (QList<int>{0, 1, 2, 5, 10}));
        QCOMPARE(replay::transitionDurationChoices().size(), 9);
        QCOMPARE(replay::transitionChoiceNames().constLast(), QStringLiteral("Stinger8"));
        QCOMPARE(replay::matchChoice(replay::qualityNames(), QStringLiteral(" lq ")), QStringLiteral("LQ"));
    }

    void eventIdsAndSpeeds()
    {
        // The second argument is a minimum width: shorter ids are padded with zeros, longer ones
        // are not cut, and a negative id counts as 0.
        QCOMPARE(replay::formatEventId(7, 3), QStringLiteral("007"));
        QCOMPARE(replay::formatEventId(0, 4), QStringLiteral("0000"));
        QCOMPARE(replay::formatEventId(12345, 4), QStringLiteral("12345"));
        QCOMPARE(replay::formatEventId(-3, 4), QStringLiteral("0000"));
        // A negative speed stands for no speed, while 0 is a real one.
        QCOMPARE(replay::formatSpeedPercent(-1), QStringLiteral("--"));
        QCOMPARE(replay::formatSpeedPercent(0), QStringLiteral("0%"));
        QCOMPARE(replay::formatSpeedPercent(0.333), QStringLiteral("33%"));
        // Percentages are rounded, not cut: 0.005 is 0.5 percent and shows as 1%.
        QCOMPARE(replay::formatSpeedPercent(0.005), QStringLiteral("1%"));
    }

    void timestamps()
    {
        // Zero means no time and is written as the first day of year 1, not as 1970.
        QCOMPARE(replay::formatEventTimestamp(0), QStringLiteral("0001-01-01T00:00:00"));
        const qint64 whole = QDateTime(QDate(2024, 5, 6), QTime(10, 0, 1), Qt::LocalTime).toMSecsSinceEpoch();
        QCOMPARE(replay::formatEventTimestamp(whole), QStringLiteral("2024-05-06T10:00:01"));
        // The fraction loses its trailing zeros but keeps leading ones, so 500 gives .5 and 7
        // gives .007; each must read back to the same millisecond.
        for (const int ms : {500, 120, 7, 999}) {
            const QString text = replay::formatEventTimestamp(whole + ms);
            qint64 back = 0;
            QVERIFY2(replay::parseEventTimestamp(text, &back), qPrintable(text));
            QCOMPARE(back, whole + ms);
        }
        QCOMPARE(replay::formatEventTimestamp(whole + 500), QStringLiteral("2024-05-06T10:00:01.5"));
        QCOMPARE(replay::formatEventTimestamp(whole + 7), QStringLiteral("2024-05-06T10:00:01.007"));
        qint64 ms = -1;
        // Outer spaces are allowed and up to seven fraction digits are read, cut to milliseconds:
        // .1234567 gives 123.
        QVERIFY(replay::parseEventTimestamp(QStringLiteral(" 2024-05-06T10:00:01.1234567 "), &ms));
        QCOMPARE(ms, whole + 123);
        // The year 1 text reads back as 0 even with a fraction.
        QVERIFY(replay::parseEventTimestamp(QStringLiteral("0001-01-01T00:00:00.5"), &ms));
        QCOMPARE(ms, 0);
        // Refused are a point without digits, eight digits, a sign in the fraction, a space for
        // the T, month 13 and empty text.
        for (const char *bad : {"2024-05-06T10:00:01.", "2024-05-06T10:00:01.12345678", "2024-05-06T10:00:01.-5",
                                "2024-05-06 10:00:01", "2024-13-06T10:00:01", ""}) {
            ms = 42;
            QVERIFY2(!replay::parseEventTimestamp(QString::fromLatin1(bad), &ms), bad);
        }
    }

    void durationsAndTimesOfDay()
    {
        // 3,723,450 ms is 1 h, 2 min, 3 s and 450 ms, the last shown as 45 hundredths.
        QCOMPARE(replay::formatDuration(3'723'450), QStringLiteral("01:02:03.45"));
        QCOMPARE(replay::formatDuration(0), QStringLiteral("00:00:00.00"));
        QCOMPARE(replay::formatDuration(-1), QString());
        // Hours do not wrap at a day or at two digits: 360,000 s is 100 h.
        QCOMPARE(replay::formatDuration(360'000'000), QStringLiteral("100:00:00.00"));
        QCOMPARE(replay::formatTimeOfDay(0), QString());
        const qint64 at = QDateTime(QDate(2024, 5, 6), QTime(9, 8, 7, 654), Qt::LocalTime).toMSecsSinceEpoch();
        QCOMPARE(replay::formatTimeOfDay(at), QStringLiteral("09:08:07.65"));
    }

    void stateRules()
    {
        ReplayState state;
        QCOMPARE(state.nextEventId, 0);
        QCOMPARE(state.openEventId, -1);
        QCOMPARE(state.channels[3].clipIndex, -1);
        QCOMPARE(state.exportOptions.quality, QStringLiteral("MP4High"));
        QCOMPARE(replay::currentReplayChannel(state), 0);
        state.channelMode = QStringLiteral("B");
        QCOMPARE(replay::currentReplayChannel(state), 1);
        // A list index past the end is held to 19. Comparing addresses shows that the list inside
        // the state is returned, not a copy.
        state.channels[1].listIndex = 42;
        QCOMPARE(&replay::channelEventList(state, 1), &state.lists[19]);
        ReplayEvent event;
        // An event with no cameras of its own falls back to the number passed in.
        QCOMPARE(replay::eventCameras(event, 3), QList<int>{3});
        // Bit n stands for camera n + 1, so bits 0 and 2 give cameras 1 and 3.
        event.cameras = 0b101;
        QCOMPARE(replay::eventCameras(event, 3), (QList<int>{1, 3}));
        // Copies of a state are independent: adding and editing events in the copy leaves the
        // original list empty.
        ReplayState copy = state;
        copy.lists[0].events = {event};
        copy.lists[0].events[0].text = QStringLiteral("changed");
        QVERIFY(state.lists[0].events.isEmpty());
        // A null key never counts as a replay input.
        QVERIFY(!replay::isReplayInputKey(state, QUuid()));
    }

private:
    QLocale m_locale;
};

VASK_TEST_CLASS(ReplayTextsTest)
#include "tst_replaytexts.moc"
