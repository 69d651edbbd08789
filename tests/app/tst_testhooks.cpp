/*
 * Checks how command-line options and short texts become the settings of the load test, the
 * benchmark, the window grabs and the call test's guest page. Tests that need options go through
 * one helper, which registers the program's own options on a fresh parser, and then pass that
 * parser to the startup function. The others hand their text straight to the function. Nothing is
 * actually run or grabbed; only the resulting values are compared.
 */
#include "common/testmain.h"

#include "app/commandline.h"
#include "app/testhooks.h"

#include <QCommandLineParser>
#include <QTest>

namespace {

// QCommandLineParser::parse takes the first entry as the program name, so one is put in front;
// without it the first option would be skipped. Unlike process(), parse returns false on an
// unknown option instead of ending the program, and the callers check that result.
bool parseHookArgs(QCommandLineParser &parser, const QStringList &args)
{
    kelm::setUpCommandLine(parser);
    return parser.parse(QStringList{"vask"} + args);
}

} // namespace

// The configurations the development hooks build from the command line and the environment.
class TestHooksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stressStages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("stages");
        const QList<int> defaults{1, 2, 4, 6, 8, 10, 12, 16, 20, 24};
        // Entries that are zero, not a number or empty are dropped one by one, which leaves 3. The
        // defaults come back only when nothing usable remains, as with "0" or an empty text.
        QTest::addRow("mixed") << "0,abc,,3" << QList<int>{3};
        QTest::addRow("zero") << "0" << defaults;
        QTest::addRow("empty") << "" << defaults;
        QTest::addRow("list") << "1,2,4,8" << QList<int>{1, 2, 4, 8};
    }

    void stressStages()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, stages);
        QCOMPARE(kelm::startup::parseStressStages(text), stages);
    }

    void loadTestConfig()
    {
        QCommandLineParser parser;
        // Here --bench gives the stage length, but 3 comes out as 5 seconds. Repeating
        // --stress-stream adds a stream each time, so two are expected. No option sets the settle
        // time or the strain ratio checked below, so those are the defaults.
        QVERIFY(parseHookArgs(parser, {"--bench", "3", "--stress", "2", "--stress-stream", "rtmp://127.0.0.1/a/k1",
                                       "--stress-stream", "rtmp://127.0.0.1/a/k2", "--stress-no-record",
                                       "--stress-soak", "7", "--bench-out", "r.json", "--stress-video", "c.mp4"}));
        const kelm::media::StressRun::Options config = kelm::startup::loadTestConfig(parser);
        QCOMPARE(config.stageSeconds, 5);
        QCOMPARE(config.steps, QList<int>{2});
        QCOMPARE(config.streams.size(), 2);
        QVERIFY(!config.record);
        QCOMPARE(config.soakMinutes, 7);
        QCOMPARE(config.reportFile, QStringLiteral("r.json"));
        QCOMPARE(config.video, QStringLiteral("c.mp4"));
        QCOMPARE(config.settleSeconds, 8);
        QCOMPARE(config.strainRatio, 0.85);
    }

    void benchConfig()
    {
        QCommandLineParser parser;
        // A length of 0 is raised to 1 second, and a switch that was not given stays false.
        QVERIFY(parseHookArgs(parser, {"--bench", "0", "--bench-readback"}));
        const kelm::Bench::Options config = kelm::startup::benchConfig(parser);
        QCOMPARE(config.seconds, 1);
        QVERIFY(config.readback);
        QVERIFY(!config.uploadEveryFrame);
    }

    void mainGrab()
    {
        // An empty delay means 4 seconds, whereas the "0" further down is kept as 0.
        kelm::startup::MainGrabPlan plan = kelm::startup::mainGrabPlan("shot.png", "", "", false, "3");
        QCOMPARE(plan.delaySeconds, 4);
        QCOMPARE(plan.count, 3);
        QVERIFY(!plan.resize);
        QStringList shots;
        // Shots are numbered from 1, with the number put before the extension. With a count of 1
        // the path is returned unchanged.
        for (int i = 1; i <= plan.count; ++i)
            shots << kelm::startup::grabShotPath(plan.path, i, plan.count);
        QCOMPARE(shots, (QStringList{"shot_1.png", "shot_2.png", "shot_3.png"}));
        QCOMPARE(kelm::startup::grabShotPath("a.b/main.png", 1, 1), QStringLiteral("a.b/main.png"));

        // The "x" is what makes a size: "1280x" gives width 1280 and height 0, while a plain
        // "1280" asks for no resize. A count of "0" is raised to 1.
        plan = kelm::startup::mainGrabPlan("m.png", "1280x", "0", true, "0");
        QVERIFY(plan.resize);
        QCOMPARE(plan.size, QSize(1280, 0));
        QCOMPARE(plan.delaySeconds, 0);
        QCOMPARE(plan.count, 1);
        QVERIFY(!kelm::startup::mainGrabPlan("m.png", "1280", "", false, "").resize);
    }

    void callTestGuestAddress_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("relay");
        QTest::addColumn<QString>("address");
        // The parameters start with "?" when the link has no query and continue with "&" when it
        // has one. The blank in the guest's name is escaped as %20.
        QTest::addRow("plain") << "https://127.0.0.1/g" << "1" << false
                               << "https://127.0.0.1/g?name=Test%20Guest&autojoin=1&autostart=1";
        QTest::addRow("query, stamp, relay") << "https://127.0.0.1/g?r=1" << "stamp" << true
                                             << "https://127.0.0.1/g?r=1&name=Test%20Guest&autojoin=1&autostart=1&stamp=1&relay=1";
        // With a fragment the parameters go on at the end of the fragment, not before the "#". The
        // mode is case-sensitive, so "Stamp" adds no stamp=1.
        QTest::addRow("fragment") << "https://127.0.0.1/g#r=1" << "Stamp" << false
                                  << "https://127.0.0.1/g#r=1&name=Test%20Guest&autojoin=1&autostart=1";
    }

    void callTestGuestAddress()
    {
        QFETCH(QString, link);
        QFETCH(QString, mode);
        QFETCH(bool, relay);
        QFETCH(QString, address);
        QCOMPARE(kelm::startup::callTestGuestAddress(link, mode, relay), address);
    }

    void joinPasswordMasked()
    {
        // Only the value of p is replaced; the parameters on either side of it keep theirs.
        QCOMPARE(kelm::startup::maskJoinPassword("https://h/g#r=1&p=secret&name=x"),
                 QStringLiteral("https://h/g#r=1&p=***&name=x"));
    }

    void unavailableHooksNamed_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("missing"); // the start of each sentence
        QTest::addRow("quit-after") << QStringList{"--quit-after", "1"} << QStringList{};
        QTest::addRow("render benchmark runs") << QStringList{"--bench", "2"} << QStringList{};
        QTest::addRow("bench with grab-settings") << QStringList{"--bench", "2", "--grab-settings", "/tmp"}
                                                  << QStringList{};
        QTest::addRow("load test runs") << QStringList{"--bench", "2", "--stress", "1"} << QStringList{};
    }

    void unavailableHooksNamed()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, missing);
        QCommandLineParser parser;
        QVERIFY(parseHookArgs(parser, args));
        const QStringList sentences = kelm::startup::unavailableHooks(parser);
        // QCOMPARE leaves the test on a mismatch, so the loop below never indexes past the end of
        // the sentences.
        QCOMPARE(sentences.size(), missing.size());
        for (int i = 0; i < missing.size(); ++i)
            QVERIFY2(sentences.at(i).startsWith(missing.at(i)), qPrintable(sentences.at(i)));
    }
};

VASK_TEST_CLASS(TestHooksTest)
#include "tst_testhooks.moc"
