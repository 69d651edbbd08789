#include "common/testmain.h"
#include "api/apiserver.h"
#include "api/xmltext.h"
#include "core/engine.h"

#include <QProcess>
#include <QTemporaryFile>
#include <QTest>

using namespace kelm;

namespace {

InputItem stateTestInput(const QString &title, int type)
{
    InputItem item;
    item.key = QUuid::createUuid();
    item.type = type;
    item.title = title;
    return item;
}

bool xmllintAccepts(const QString &document, QString *output)
{
    QTemporaryFile file;
    if (!file.open())
        return false;
    file.write(document.toUtf8());
    file.flush();
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file.fileName()});
    lint.waitForFinished(10000);
    *output = QString::fromUtf8(lint.readAllStandardError());
    return lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0;
}

} // namespace

class StateXmlTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyProductionFrame()
    {
        Engine engine(std::make_shared<ManualClock>());
        const QString xml = ApiServer::buildStateXml(engine);
        QVERIFY(xml.startsWith(QStringLiteral("<zovo><version>0.1.29</version><edition>VASK</edition><inputs></inputs><outputs>")));
        QVERIFY(!xml.contains(QStringLiteral("<preset>")));
        QVERIFY(xml.endsWith(QStringLiteral("</dynamic></zovo>")));
        QVERIFY(xml.contains(QStringLiteral("<recording>False</recording>")));
        QVERIFY(xml.contains(QStringLiteral("<streaming>False</streaming>")));
        QString lint;
        QVERIFY2(xmllintAccepts(xml, &lint), qPrintable(lint));
    }

    void hostileValuesAreEscapedAndParse()
    {
        Engine engine(std::make_shared<ManualClock>());
        InputItem input = stateTestInput(QStringLiteral("'<\"&%1") + QChar(0x01) + QChar(0xD800), 1);
        engine.mutableState().inputs << input;
        engine.mutableState().dynamicValues[0] = QStringLiteral("</dynamic><x a=\"1\">");
        engine.mutableState().transitionButtons[0].effect = QStringLiteral("\"><evil/>");
        engine.mutableState().recordingFile = QStringLiteral("a&b<c>.mp4");
        engine.presetPath = QStringLiteral("/tmp/p'q.vask");
        const QString xml = ApiServer::buildStateXml(engine);
        QVERIFY(xml.contains(QStringLiteral("title=\"&apos;&lt;&quot;&amp;%1\" shortTitle=\"&apos;&lt;&quot;&amp;%1\"")));
        QVERIFY(xml.contains(QStringLiteral(">&apos;&lt;&quot;&amp;%1</input>")));
        QVERIFY(!xml.contains(QStringLiteral("<evil/>")));
        QString lint;
        QVERIFY2(xmllintAccepts(xml, &lint), qPrintable(lint));
    }

    void inputAttributes()
    {
        Engine engine(std::make_shared<ManualClock>());
        InputItem colour = stateTestInput(QStringLiteral("C"), 1);
        InputItem video = stateTestInput(QStringLiteral("V"), 3);
        video.completed = true;
        video.position = 1500;
        video.duration = 9000;
        video.loop = true;
        video.hasAudio = true;
        video.volume = 50;
        video.busMask = (1u << 1) | (1u << 3);
        InputItem list = stateTestInput(QStringLiteral("Clips"), 8);
        list.listItems = {QStringLiteral("/m/a.mp4"), QStringLiteral("/m/x.mp4"), QStringLiteral("/m/b.mp4")};
        list.selected = 2;
        list.playing = true;
        engine.mutableState().inputs << colour << video << list;
        engine.mutableState().output = video.key;
        const QString xml = ApiServer::buildStateXml(engine);
        QVERIFY(xml.contains(QStringLiteral("number=\"1\" type=\"Colour\" title=\"C\" shortTitle=\"C\" state=\"Paused\" position=\"0\" duration=\"0\" loop=\"False\">C</input>")));
        QVERIFY(xml.contains(QStringLiteral("state=\"Completed\" position=\"1500\" duration=\"9000\" loop=\"True\" muted=\"False\" volume=\"6.25\" balance=\"0\" solo=\"False\" soloPFL=\"False\" audiobusses=\"M,A,C\" meterF1=\"0\" meterF2=\"0\" gainDb=\"0\">V")));
        QVERIFY(xml.contains(QStringLiteral("title=\"Clips - b.mp4\" shortTitle=\"Clips\" state=\"Running\"")));
        QVERIFY(xml.contains(QStringLiteral("<active>2</active>")));
    }

    void levelForms_data()
    {
        QTest::addColumn<double>("volume");
        QTest::addColumn<QString>("text");
        QTest::addRow("half") << 50.0 << QStringLiteral("6.25");
        QTest::addRow("full") << 100.0 << QStringLiteral("100");
        QTest::addRow("above") << 130.0 << QStringLiteral("100");
        QTest::addRow("negative") << -5.0 << QStringLiteral("0");
    }
    void levelForms()
    {
        QFETCH(double, volume);
        QFETCH(QString, text);
        QCOMPARE(faderText(volume), text);
        QCOMPARE(meterText(0.00000005f), QStringLiteral("0"));
    }
};

class CallQueryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("fields"); // function, input, value, duration, selectedName, mix, selectedIndex, channel
        const auto f = [](QString fn, QString in, QString v, QString d = {}, QString sn = {}, QString m = {}, QString si = {}, QString c = {}) {
            return QStringList{fn, in, v, d, sn, m, si, c};
        };
        QTest::addRow("empty") << QString() << false << f({}, {}, {});
        QTest::addRow("no function") << QStringLiteral("Input=3&Value=50") << false << f({}, "3", "50");
        QTest::addRow("empty function") << QStringLiteral("function=") << true << f({}, {}, {});
        QTest::addRow("bare function") << QStringLiteral("Function") << true << f({}, {}, {});
        QTest::addRow("space") << QStringLiteral("Function=SetText&Input=1&SelectedName=Headline.Text&Value=Hello%20World") << true << f("SetText", "1", "Hello World", {}, "Headline.Text");
        QTest::addRow("plus") << QStringLiteral("Function=SetText&Value=Hello+World") << true << f("SetText", {}, "Hello+World");
        QTest::addRow("last wins") << QStringLiteral("FUNCTION=Cut&input=1&INPUT=2") << true << f("Cut", "2", {});
        QTest::addRow("all keys") << QStringLiteral("Function=Fade&Duration=500&Mix=1&Channel=B&SelectedIndex=2") << true << f("Fade", {}, {}, "500", {}, "1", "2", "B");
        QTest::addRow("utf8") << QStringLiteral("Value=%EA%B0%80") << false << f({}, {}, QString(QChar(0xAC00)));
        QTest::addRow("blanks kept") << QStringLiteral("Value=%205%20") << false << f({}, {}, " 5 ");
        QTest::addRow("equals in value") << QStringLiteral("Value=1=2&&fn=x&selected_name=y") << false << f({}, {}, "1=2");
        QTest::addRow("raw text") << QStringLiteral("Function=SetText&Value=a b 가") << true << f("SetText", {}, QStringLiteral("a b 가"));
    }
    void parse()
    {
        QFETCH(QString, query);
        QFETCH(bool, found);
        QFETCH(QStringList, fields);
        bool flag = !found;
        const FunctionCall call = ApiServer::parseCallQuery(query, &flag);
        QCOMPARE(flag, found);
        QCOMPARE(call.origin, 1);
        const QStringList got{call.function, call.input, call.value, call.duration, call.selectedName,
                              call.mix, call.selectedIndex, call.channel};
        QCOMPARE(got, fields);
    }
};

VASK_TEST_CLASS(StateXmlTest)
VASK_TEST_CLASS(CallQueryTest)
#include "tst_statexml.moc"
