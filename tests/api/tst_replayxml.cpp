/*
 * Checks the two replay XML documents in three ways: against literal text, through the xmllint
 * program, and as served by the TCP and HTTP servers. A fixture fills an engine with a known
 * replay session, and the direct tests compare what replayXml() and replayEventsXml() make of it
 * with text written out here. The server tests instead call the same builders on the engine behind
 * the server and compare the result with the bytes received, so they cover framing, routing and
 * encoding rather than content. Each test builds its own engine, so no order of tests matters.
 */
#include "common/testmain.h"
#include "api/apiserver.h"
#include "api/replayxml.h"
#include "api/tcpapiserver.h"
#include "core/engine.h"
#include "replay/replayformat.h"

#include <QDateTime>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTest>

using namespace kelm;

namespace {

// Gives the document to xmllint through a temporary file and passes the program's error output
// back, so that a failing check can print the parser's reason. If the file can't be created, the
// answer is false and output is left as it was.
bool replayXmlLintAccepts(const QString &document, QString *output)
{
    QTemporaryFile file;
    if (!file.open())
        return false;
    file.write(document.toUtf8());
    // xmllint opens the file by name from another process, so the bytes must have left this
    // object's buffer before it starts. Without the flush it could read an empty or cut document.
    file.flush();
    QProcess lint;
    // The noout option keeps xmllint from printing the parsed tree. No schema is given, so this
    // checks well-formedness and not the element names.
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file.fileName()});
    lint.waitForFinished(10000);
    *output = QString::fromUtf8(lint.readAllStandardError());
    return lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0;
}

// Milliseconds since the epoch for a wall-clock time on 6 May 2024 in the machine's own zone. The
// documents print local time, so starting from local time keeps the expected texts the same in
// different zones.
qint64 replayLocalMs(int h, int m, int s, int ms)
{
    return QDateTime(QDate(2024, 5, 6), QTime(h, m, s, ms), Qt::LocalTime).toMSecsSinceEpoch();
}

// One capture input, a replay session with four camera kinds and two events in list 1.
struct ReplayXmlFixture
{
    Engine engine{std::make_shared<ManualClock>()};

    ReplayXmlFixture()
    {
        InputItem camera;
        camera.key = QUuid::createUuid();
        camera.type = InputKind::Capture;
        // The angle brackets and the ampersand must come out escaped in the text of camera 1.
        camera.title = QStringLiteral("Cam <A&B>");
        engine.mutableState().inputs << camera;

        ReplayState &replay = engine.mutableState().replay;
        replay.hasInput = true;
        replay.session.folder = QStringLiteral("/srv/re&play");
        replay.session.cameras[0] = ReplayCameraSource{ReplayCameraSource::Input, camera.key, 1};
        // No input has this key, so camera 2 is named None, just like camera 5, which was never
        // set.
        replay.session.cameras[1] = ReplayCameraSource{ReplayCameraSource::Input, QUuid::createUuid(), 1};
        replay.session.cameras[2] = ReplayCameraSource{ReplayCameraSource::Output, {}, 3};
        replay.session.cameras[3] = ReplayCameraSource{ReplayCameraSource::Clips, {}, 1};
        replay.channels[0].positionMs = replayLocalMs(10, 0, 1, 500);
        replay.channels[0].playing = true;
        replay.channels[0].speed = 0.75;
        replay.channels[1].positionMs = replayLocalMs(10, 0, 2, 0);
        replay.channels[1].camera = 2;
        // List indexes count from zero here and from one in the document, so 3 is written as
        // events 4 for channel B.
        replay.channels[1].listIndex = 3;
        replay.channels[1].backward = true;
        // A clip list with a current clip index is what makes channel B report playingEvents as
        // True.
        replay.channels[1].clips = {ReplayClip{}};
        replay.channels[1].clipIndex = 0;
        replay.options.listNames[0] = QStringLiteral("Goals & <saves>");

        ReplayEvent closed;
        closed.id = 7;
        closed.inMs = replayLocalMs(9, 59, 0, 0);
        // The out point falls at 09:59:12.345, which gives the duration text 12.345.
        closed.outMs = closed.inMs + 12345;
        closed.speed = 0.5;
        // Bit 0 stands for camera 1, so binary 101 is written as the camera list 1,3.
        closed.cameras = 0b101;
        // XML 1.0 doesn't allow the character U+0001 even in escaped form, so the document has to
        // drop it while it keeps and escapes the brackets.
        closed.text = QStringLiteral("Shot \x01<1>");
        closed.tags = {QStringLiteral("a&b"), QStringLiteral("c")};
        closed.angleTexts[1] = QStringLiteral("wide");
        // This event gets no out point and no speed. It is written with an empty out text, a
        // duration of 0.000 and two dashes for the speed.
        ReplayEvent open;
        open.id = 8;
        open.inMs = replayLocalMs(9, 59, 30, 0);
        replay.lists[0].events = {closed, open};
        // Selection goes by event id and not by position: 8 selects the second event of the list.
        replay.lists[0].selectedIds = {8};
    }
};

} // namespace

class ReplayXmlTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formats()
    {
        // Zero means no time and is written as the first day of year 1, not as 1970.
        QCOMPARE(replay::formatEventTimestamp(0), QStringLiteral("0001-01-01T00:00:00"));
        // The fraction loses its trailing zeros but keeps its leading ones: 120 ms gives .12, 5 ms
        // gives .005, and a whole second has no fraction at all.
        QCOMPARE(replay::formatEventTimestamp(replayLocalMs(7, 8, 9, 120)), QStringLiteral("2024-05-06T07:08:09.12"));
        QCOMPARE(replay::formatEventTimestamp(replayLocalMs(7, 8, 9, 5)), QStringLiteral("2024-05-06T07:08:09.005"));
        QCOMPARE(replay::formatEventTimestamp(replayLocalMs(7, 8, 9, 0)), QStringLiteral("2024-05-06T07:08:09"));
        QCOMPARE(replay::formatEventId(7, 3), QStringLiteral("007"));
        // A negative id is raised to zero before it is padded to the requested width.
        QCOMPARE(replay::formatEventId(-2, 4), QStringLiteral("0000"));
        QCOMPARE(replay::formatSpeedPercent(-1), QStringLiteral("--"));
        // 0.255 is 25.5 percent and is rounded up to 26.
        QCOMPARE(replay::formatSpeedPercent(0.255), QStringLiteral("26%"));
    }

    // Without a replay input the replay document is an empty element, while the events document
    // still has its twenty lists, unnamed and without events.
    void inactiveReplay()
    {
        Engine engine(std::make_shared<ManualClock>());
        QCOMPARE(replayXml(engine), QStringLiteral("<replay></replay>"));
        const QString events = replayEventsXml(engine);
        QCOMPARE(events.count(QLatin1String("<list ")), 20);
        QVERIFY(events.startsWith(QLatin1String("<events><list index=\"0\" name=\"\"></list><list index=\"1\"")));
        QVERIFY(!events.contains(QLatin1String("<event ")));
    }

    void replayDocument()
    {
        ReplayXmlFixture fixture;
        const QString a = replay::formatEventTimestamp(replayLocalMs(10, 0, 1, 500));
        const QString b = replay::formatEventTimestamp(replayLocalMs(10, 0, 2, 0));
        const QString zero = QStringLiteral("0001-01-01T00:00:00");
        // In mode AB the head takes its common values from channel A. The element of channel B
        // also reports A's timecode and A's playing state, although the fixture leaves B stopped
        // at 10:00:02; camera, speed, direction and list stay B's own, and timecodeB in the head
        // still gives B's position.
        const QString expected =
            "<replay live=\"True\" recording=\"False\" channelMode=\"AB\" events=\"1\" eventsA=\"1\" eventsB=\"4\" "
            "cameraA=\"1\" cameraB=\"2\" speed=\"0.75\" speedA=\"0.75\" speedB=\"1\" quad=\"False\" audioSource=\"Camera1\">"
            "<timecode>" + a + "</timecode><timecodeA>" + a + "</timecodeA><timecodeB>" + b + "</timecodeB>"
            "<session folder=\"/srv/re&amp;play\" resolution=\"1920x1080\" frameRate=\"59.94p\" quality=\"HQ\" "
            "recordingStart=\"" + zero + "\" first=\"" + zero + "\" last=\"" + zero + "\" />"
            "<cameras><camera number=\"1\">Cam &lt;A&amp;B&gt;</camera><camera number=\"2\">None</camera>"
            "<camera number=\"3\">Output 3</camera><camera number=\"4\">Clips</camera><camera number=\"5\">None</camera>"
            "<camera number=\"6\">None</camera><camera number=\"7\">None</camera><camera number=\"8\">None</camera></cameras>"
            "<channels><channel name=\"A\" camera=\"1\" timecode=\"" + a + "\" speed=\"0.75\" playing=\"True\" "
            "reverse=\"False\" events=\"1\" playingEvents=\"False\" />"
            "<channel name=\"B\" camera=\"2\" timecode=\"" + a + "\" speed=\"1\" playing=\"True\" reverse=\"True\" "
            "events=\"4\" playingEvents=\"True\" /></channels></replay>";
        QCOMPARE(replayXml(fixture.engine), expected);
    }

    void channelModes()
    {
        ReplayXmlFixture fixture;
        ReplayState &replay = fixture.engine.mutableState().replay;
        // With B alone selected, the common events and timecode values follow channel B, and B's
        // element goes back to its own position and its stopped state.
        replay.channelMode = QStringLiteral("B");
        // Quad mode adds channels C and D to the list, which makes four channel elements.
        replay.quadMode = true;
        replay.audioSourceOverride = QStringLiteral("Master");
        const QString b = replay::formatEventTimestamp(replayLocalMs(10, 0, 2, 0));
        const QString xml = replayXml(fixture.engine);
        QCOMPARE(xml.count(QLatin1String("<channel ")), 4);
        QVERIFY(xml.contains(QLatin1String(" events=\"4\" eventsA=\"1\"")));
        QVERIFY(xml.contains(QStringLiteral("<timecode>%1</timecode>").arg(b)));
        QVERIFY(xml.contains(QStringLiteral("<channel name=\"B\" camera=\"2\" timecode=\"%1\" speed=\"1\" playing=\"False\"").arg(b)));
        QVERIFY(xml.contains(QLatin1String("<channel name=\"D\"")));
        QVERIFY(xml.contains(QLatin1String("quad=\"True\" audioSource=\"Master\"")));
    }

    void eventsDocument()
    {
        ReplayXmlFixture fixture;
        const QString in7 = replay::formatEventTimestamp(replayLocalMs(9, 59, 0, 0));
        const QString out7 = replay::formatEventTimestamp(replayLocalMs(9, 59, 12, 345));
        const QString in8 = replay::formatEventTimestamp(replayLocalMs(9, 59, 30, 0));
        const QString xml = replayEventsXml(fixture.engine);
        // Ids are padded to four digits, tags are joined with semicolons, and an angle text is
        // numbered from one, so angleTexts[1] becomes angle 2.
        const QString list0 = "<list index=\"0\" name=\"Goals &amp; &lt;saves&gt;\">"
                              "<event id=\"0007\" in=\"" + in7 + "\" out=\"" + out7 + "\" duration=\"12.345\" speed=\"50%\" "
                              "cameras=\"1,3\" selected=\"False\" tags=\"a&amp;b;c\">Shot &lt;1&gt;"
                              "<angle number=\"2\">wide</angle></event>"
                              "<event id=\"0008\" in=\"" + in8 + "\" out=\"\" duration=\"0.000\" speed=\"--\" "
                              "cameras=\"\" selected=\"True\" tags=\"\"></event></list>";
        QVERIFY2(xml.startsWith(QLatin1String("<events>") + list0), qPrintable(xml.left(900)));
        QCOMPARE(xml.count(QLatin1String("<list ")), 20);
        QVERIFY(xml.endsWith(QLatin1String("<list index=\"19\" name=\"\"></list></events>")));
    }

    void documentsAreWellFormed()
    {
        ReplayXmlFixture fixture;
        fixture.engine.mutableState().replay.options.tags = {QStringLiteral("x")};
        fixture.engine.mutableState().replay.lists[5].events << ReplayEvent{};
        // Besides both kinds of quotes, the text holds a vertical tab, which XML 1.0 forbids, so
        // xmllint would refuse the document if it got through.
        fixture.engine.mutableState().replay.lists[5].events.last().angleTexts[7] = QStringLiteral("\"q\" \x0b 'x'");
        // Written without escaping, this value would end its attribute and open an element of its
        // own.
        fixture.engine.mutableState().replay.channelMode = QStringLiteral("A\"><x y=\"&");
        for (const QString &xml : {replayXml(fixture.engine), replayEventsXml(fixture.engine)}) {
            QString lint;
            QVERIFY2(replayXmlLintAccepts(xml, &lint), qPrintable(lint + xml));
        }
    }

    void tcpCommands()
    {
        Engine engine(std::make_shared<ManualClock>());
        TcpApiServer server(engine);
        QVERIFY(server.listen(QStringLiteral("127.0.0.1"), 0, true));
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(socket.waitForConnected(5000));
        // Waits up to five seconds for a whole line. On a timeout it returns an empty array, so
        // the comparison fails instead of hanging.
        const auto line = [&socket] {
            return QTest::qWaitFor([&socket] { return socket.canReadLine(); }, 5000) ? socket.readLine() : QByteArray();
        };
        // The greeting has to be read first, or it would be taken for the answer to the first
        // command.
        QVERIFY(line().startsWith("VERSION OK"));
        socket.write("REPLAYXML\nREPLAYEVENTSXML\n");
        QCOMPARE(line(), QByteArray("REPLAYXML ER Unknown Command\r\n"));
        QCOMPARE(line(), QByteArray("REPLAYEVENTSXML ER Unknown Command\r\n"));

        // The state changes while the client is connected: the same two commands, unknown a moment
        // ago, now have to answer with documents.
        engine.mutableState().replay.hasInput = true;
        // The first letter takes two bytes in UTF-8, so a length counted in characters would be
        // one short for the events document.
        engine.mutableState().replay.options.listNames[2] = QStringLiteral("Über");
        for (const char *cmd : {"REPLAYXML", "REPLAYEVENTSXML"}) {
            socket.write(QByteArray(cmd) + "\n");
            const QByteArray header = line();
            QVERIFY2(header.startsWith(QByteArray(QByteArray(cmd) + ' ')), header.constData());
            // The header is the command name, a space and a byte count. The count includes the
            // line end after the document, as the comparison with the body shows.
            const int n = header.mid(qstrlen(cmd) + 1).trimmed().toInt();
            QVERIFY(QTest::qWaitFor([&] { return socket.bytesAvailable() >= n; }, 5000));
            // Reading exactly n bytes leaves the socket at the start of the next answer; one byte
            // more or less would spoil the next header.
            const QByteArray body = socket.read(n);
            const QByteArray document = (qstrcmp(cmd, "REPLAYXML") == 0 ? replayXml(engine) : replayEventsXml(engine)).toUtf8();
            QCOMPARE(body, document + "\r\n");
        }
        // Shortened forms of the two names must not be taken for the commands themselves.
        socket.write("REPLAYEVENTS\nREPLAY\n");
        QCOMPARE(line(), QByteArray("REPLAYEVENTS ER Unknown Command\r\n"));
        QCOMPARE(line(), QByteArray("REPLAY ER Unknown Command\r\n"));
    }

    void httpRoutes()
    {
        ReplayXmlFixture fixture;
        ApiServer server(fixture.engine);
        QString error;
        QVERIFY2(server.listen(QStringLiteral("127.0.0.1"), 0, &error), qPrintable(error));
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
        // The second path ends in a slash, which the route has to accept as well.
        for (const char *path : {"/ReplayAPI", "/ReplayEventsAPI/"}) {
            QProcess curl;
            // The w option prints a last line with the status and the content type after the body.
            // The noproxy option keeps a proxy set in the environment away from the loopback
            // request, and curl gives up after 10 seconds, before the wait of 15 seconds below
            // does.
            curl.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("--noproxy"), QStringLiteral("*"),
                                                QStringLiteral("--max-time"), QStringLiteral("10"), QStringLiteral("-w"),
                                                QStringLiteral("\n%{http_code} %{content_type}"), base + QLatin1String(path)});
            QVERIFY(curl.waitForStarted());
            // The server runs in this thread, so the wait must keep the event loop turning; a
            // blocking waitForFinished() would keep it from answering curl.
            QVERIFY(QTest::qWaitFor([&curl] { return curl.state() == QProcess::NotRunning; }, 15000));
            const QByteArray out = curl.readAllStandardOutput();
            // The status line is the last one, so the split is made at the last newline, whatever
            // newlines the document holds.
            const qsizetype split = out.lastIndexOf('\n');
            const QString expected = QByteArray(path).startsWith("/ReplayEvents") ? replayEventsXml(fixture.engine)
                                                                                 : replayXml(fixture.engine);
            QCOMPARE(QString::fromUtf8(out.left(split)), expected);
            QCOMPARE(out.mid(split + 1), QByteArray("200 text/xml; charset=utf-8"));
        }
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
VASK_TEST_CLASS(ReplayXmlTest)
#include "tst_replayxml.moc"
