/*
 * Checks what parsed options do to a run: the overlay model they write into Settings, and whether
 * the run skips the single-instance guard or keeps its window interactive. Each test builds a
 * fresh parser and passes it through parse(), then hands it to the function under test or reads
 * its values directly. Nothing is launched, so paths and addresses in the arguments are only text.
 */
#include "common/testmain.h"

#include "app/commandline.h"
#include "core/settings.h"
#include "app/startup.h"

#include <QCommandLineParser>
#include <QTest>

// What the parsed command line changes for the run.
class CommandLineTest : public QObject
{
    Q_OBJECT

    static bool parse(QCommandLineParser &parser, const QStringList &args)
    {
        // The options must be registered before parsing, or the parser would reject them as
        // unknown.
        kelm::setUpCommandLine(parser);
        // The parser skips the first argument as the program name, so "vask" fills that place.
        // Unlike process(), parse() returns false on an error instead of ending the test program.
        return parser.parse(QStringList{"vask"} + args);
    }

private Q_SLOTS:
    void overlayModel_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("model");
        const int output = int(kelm::OverlayModel::Output), perScene = int(kelm::OverlayModel::PerScene);
        QTest::addRow("capitals") << QStringList{"--overlay-model", "PERSCENE"} << perScene;
        QTest::addRow("blanks") << QStringList{"--overlay-model", " perScene "} << perScene;
        // An unknown word does not keep the current setting: the test starts from PerScene here
        // and expects Output.
        QTest::addRow("other word") << QStringList{"--overlay-model", "foo"} << output;
        QTest::addRow("output") << QStringList{"--overlay-model", "output"} << output;
    }

    void overlayModel()
    {
        QFETCH(QStringList, args);
        QFETCH(int, model);
        QCommandLineParser parser;
        QVERIFY(parse(parser, args));
        kelm::Settings settings;
        // Starts from the opposite of the expected model, so the comparison passes only if the
        // override really wrote the value.
        settings.switcherOverlayModel = kelm::OverlayModel::PerScene == kelm::OverlayModel(model)
                                            ? kelm::OverlayModel::Output
                                            : kelm::OverlayModel::PerScene;
        kelm::applyCommandLineOverrides(parser, settings);
        QCOMPARE(int(settings.switcherOverlayModel), model);
    }

    void unsetOptionsChangeNothing()
    {
        QCommandLineParser parser;
        QVERIFY(parse(parser, {}));
        kelm::Settings settings;
        // PerScene is the telling start value: a missing option handled like an unknown word would
        // turn it into Output.
        settings.switcherOverlayModel = kelm::OverlayModel::PerScene;
        kelm::applyCommandLineOverrides(parser, settings);
        QCOMPARE(settings.switcherOverlayModel, kelm::OverlayModel::PerScene);
    }

    void automatedRuns_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("skipsGuard");
        QTest::addColumn<bool>("interactive");
        QTest::addRow("plain") << QStringList{"show.vask"} << false << true;
        QTest::addRow("quit-after") << QStringList{"--quit-after", "5"} << true << false;
        QTest::addRow("bench") << QStringList{"--bench", "3"} << true << false;
        QTest::addRow("grab-settings") << QStringList{"--grab-settings", "/tmp/x"} << true << false;
        // The two answers are not simply opposites: this option skips the guard yet leaves the
        // window interactive.
        QTest::addRow("new-instance") << QStringList{"--new-instance"} << true << true;
        QTest::addRow("updated") << QStringList{"--updated"} << false << true;
    }

    void automatedRuns()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, skipsGuard);
        QFETCH(bool, interactive);
        QCommandLineParser parser;
        QVERIFY2(parse(parser, args), qPrintable(parser.errorText()));
        QCOMPARE(kelm::startup::skipsSingleInstance(parser), skipsGuard);
        QCOMPARE(kelm::startup::keepsWindowInteractive(parser), interactive);
    }

    void streamAddressesRepeat()
    {
        QCommandLineParser parser;
        QVERIFY(parse(parser, {"--stress-stream", "rtmp://a", "--stress-stream", "rtmp://b", "x.vask"}));
        // A repeated option collects its values in the order given, one per use, so x.vask stays a
        // positional argument.
        QCOMPARE(parser.values("stress-stream"), (QStringList{"rtmp://a", "rtmp://b"}));
        QCOMPARE(parser.positionalArguments(), QStringList{"x.vask"});
    }
};

VASK_TEST_CLASS(CommandLineTest)
#include "tst_commandline.moc"
