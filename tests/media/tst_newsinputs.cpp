/*
 * Sends descriptions to AddInput through an engine rig that has the news module added, and checks
 * either the News Bar it makes or the message it refuses with. The data rows pair a description
 * with the expected title and message, and the test function builds a new rig for each row, so
 * every row starts from an empty production.
 */
#include "common/enginerig.h"
#include "common/testmain.h"

#include "news/newsmodule.h"

#include <QTest>

using namespace kelm;

// News Bar inputs made by AddInput descriptions: the type words, the title options, and the
// descriptions refused with the production left as it was.
class NewsInputsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addInputMakesNewsBars_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("title"); // empty: refused
        QTest::addColumn<QString>("message");
        const QString standard = QStringLiteral("뉴스 바");
        QTest::addRow("NewsBar") << "NewsBar" << standard << "";
        QTest::addRow("HEADLINE with blanks") << "  HEADLINE  " << standard << "";
        QTest::addRow("News Bar") << "News Bar" << standard << "";
        QTest::addRow("Headlines, empty fields") << "Headlines||" << standard << "";
        QTest::addRow("Korean, a blank inside") << QStringLiteral("뉴 스바") << standard << "";
        // Name and Title set the same title and the later one counts: Title= discards A, and the
        // empty result falls back to the standard title.
        QTest::addRow("last title empty") << "NewsBar|Name=A|Title=" << standard << "";
        QTest::addRow("last title wins") << "NewsBar|Title=B|Name=C" << "C" << "";
        QTest::addRow("key without case") << "newsbar|name= Evening " << "Evening" << "";
        // Blanks inside the type word are ignored, a hyphen is not, so this matches no type.
        QTest::addRow("not a news word") << "News-Bar" << "" << "Input type not supported yet: News-Bar";
        QTest::addRow("quote option") << "NewsBar|Template=x" << "" << "Unknown NewsBar option: Template";
        QTest::addRow("other option") << "NewsBar|Colour=red" << "" << "Unknown NewsBar option: Colour";
        // An empty Json value is still parsed and refused, unlike the empty fields between bars
        // above, which are skipped.
        QTest::addRow("empty document") << "NewsBar|Json=" << ""
                                        << "Json must be a base64 JSON object: Value must be a JSON object (illegal value).";
        // [1] is valid JSON, so it gets past decoding and parsing and fails only on the check for
        // an object.
        QTest::addRow("not an object") << "NewsBar|Json=" + QString::fromLatin1(QByteArray("[1]").toBase64()) << ""
                                       << "Json must be a base64 JSON object: Value must be a JSON object (not an object).";
    }
    void addInputMakesNewsBars()
    {
        QFETCH(QString, value);
        QFETCH(QString, title);
        QFETCH(QString, message);
        testing::EngineRig rig;
        rig.addModule<news::NewsModule>();
        // Set before the call, because the new bar is expected to take this time as the start of
        // its ticker.
        rig.clock->setNowMs(5000);
        const FunctionResult result = rig.call(QStringLiteral("AddInput"), {}, value);
        if (title.isEmpty()) {
            QVERIFY(!result.ok);
            QCOMPARE(result.message, message);
            QVERIFY(rig.state().inputs.isEmpty());
            // The checks below read inputs.first(), which needs a list that is not empty.
            return;
        }
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(rig.state().inputs.size(), 1);
        const InputItem &bar = rig.state().inputs.first();
        QCOMPARE(bar.type, InputKind::NewsBar);
        QCOMPARE(bar.title, title);
        QCOMPARE(bar.newsBar.runtime.tickerChangedAt, 5000);
        // The first input of an empty production goes to program and preview.
        QCOMPARE(rig.state().output, bar.key);
        QCOMPARE(rig.state().preview, bar.key);
    }
};

VASK_TEST_CLASS(NewsInputsTest)
#include "tst_newsinputs.moc"
