// The fields of News Bar and Quote inputs in productions: every field the inputs hold comes
// back from the file, and a document the readers refuse leaves the input as it was.
#include "common/testmain.h"
#include "presetfixtures.h"

#include "core/quotesettings.h"
#include "news/inputnewsjson.h"
#include "preset/presetxml.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QTest>

using namespace kelm;
using namespace presettest;

namespace {

QByteArray smallJpeg()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 88);
    return bytes;
}

news::QuoteContent card(news::QuoteTemplate kind, const QString &text)
{
    news::QuoteContent c;
    c.quoteTemplate = kind;
    c.text = text;
    return c;
}

// A news bar with every field away from its fresh value; the run-time part stays fresh.
news::NewsBarSettings fullNewsBar()
{
    news::NewsBarSettings bar;
    bar.programBug = QStringLiteral("저녁 뉴스");
    bar.programBugWidth = 180;
    bar.topic = QStringLiteral("선거");
    bar.channelBug = QStringLiteral("VASK 1");
    bar.headlines = {QStringLiteral("첫 헤드라인"), QStringLiteral("둘째 줄\n두 줄로")};
    bar.headlineSeconds = 12;
    news::NewsTickerModule text;
    text.text = QStringLiteral("비가 옵니다 | 우산 챙기세요");
    news::NewsTickerModule clock;
    clock.kind = 1;
    clock.format = QStringLiteral("hh:mm AP");
    news::NewsTickerModule blank;
    bar.ticker = {text, clock, blank};
    bar.tickerSeconds = 9;
    bar.breaking = true;
    bar.clock = true;
    bar.clockFormat = QStringLiteral("HH:mm:ss");
    bar.clockTime = QStringLiteral("9:05");
    return bar;
}

// A quote of three articles, the second on air at its third step, with rows, speakers, a
// verdict, a picture and the row steps switched off.
news::QuoteSettings fullQuote()
{
    news::QuoteSettings quote;
    news::QuoteContent first = card(news::QuoteTemplate::Speech, QStringLiteral("\"말씀\" 그대로 % 인용"));
    first.speakers = {QStringLiteral("p1"), QStringLiteral("p2")};
    first.outlet = QStringLiteral("o1");
    news::QuoteContent second = card(news::QuoteTemplate::FactCheck, QStringLiteral("주장"));
    second.verdict = 3;
    second.rowSteps = 0;
    news::QuoteRow row;
    row.label = QStringLiteral("근거");
    row.text = QStringLiteral("통계청");
    row.side = 1;
    second.rows = {row, news::QuoteRow()};
    news::QuoteContent third = card(news::QuoteTemplate::Post, QString());
    third.postPicture = smallJpeg();
    third.rowSteps = 1;
    third.speakers = {QString(), QStringLiteral("p3")};
    quote.items = {first, second, third};
    quote.selected = 1;
    quote.current = second;
    quote.step = 2;
    quote.animations = false;
    return quote;
}

preset::PresetDocument newsDocument(const news::QuoteSettings &quote, const news::NewsBarSettings &bar)
{
    preset::PresetDocument document;
    document.productionId = fixedKey(90);
    InputItem q;
    q.key = fixedKey(91);
    q.type = InputKind::Quote;
    q.title = QStringLiteral("quote");
    q.quote = quote;
    InputItem b;
    b.key = fixedKey(92);
    b.type = InputKind::NewsBar;
    b.title = QStringLiteral("bar");
    b.newsBar = bar;
    document.inputs << q << b;
    return document;
}

// The inputs' newsGraphics elements of a written production, in order.
QList<QByteArray> newsElements(const QByteArray &written)
{
    QList<QByteArray> elements;
    for (qsizetype at = written.indexOf("<newsGraphics>"); at >= 0; at = written.indexOf("<newsGraphics>", at + 1))
        elements << written.mid(at, written.indexOf("</newsGraphics>", at) - at);
    return elements;
}

QJsonObject object(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

class PresetNewsInputsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fieldsComeBackFromTheFile_data()
    {
        QTest::addColumn<bool>("full");
        QTest::addRow("fresh inputs") << false;
        QTest::addRow("every field set") << true;
    }

    void fieldsComeBackFromTheFile()
    {
        QFETCH(bool, full);
        const news::QuoteSettings quote = full ? fullQuote() : news::QuoteSettings();
        const news::NewsBarSettings bar = full ? fullNewsBar() : news::NewsBarSettings();
        const QByteArray written = writePresetXml(storedElements(), newsDocument(quote, bar));
        preset::PresetDocument read;
        QString error;
        QVERIFY2(readPresetXml(storedElements(), written, &read, &error), qPrintable(error));
        QCOMPARE(read.inputs.size(), 2);
        const news::QuoteSettings &gotQuote = read.inputs.at(0).quote;
        QCOMPARE(gotQuote.items.size(), quote.items.size());
        for (qsizetype i = 0; i < quote.items.size(); ++i)
            QVERIFY2(gotQuote.items.at(i) == quote.items.at(i), qPrintable(QString::number(i)));
        QVERIFY(gotQuote.current == quote.current);
        QCOMPARE(gotQuote.selected, quote.selected);
        QCOMPARE(gotQuote.step, quote.step);
        QCOMPARE(gotQuote.animations, quote.animations);
        QVERIFY(read.inputs.at(1).newsBar == bar);
        QCOMPARE(newsElements(writePresetXml(storedElements(), read)), newsElements(written));
    }

    // A document the reader refuses gives the input fresh settings, never half of the document.
    void refusedDocumentsLeaveFreshSettings_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        QTest::addRow("unknown template") << QByteArray(R"({"quote":{"text":"x","template":"sns"}})")
                                          << "template must be speech, number, bars, timeline, chat, comments, notice, "
                                             "factcheck or post.";
        QTest::addRow("rows not a list") << QByteArray(R"({"quote":{"items":{"label":"a"}}})")
                                         << "items must be a list of objects (label, value, unit, text, note, side).";
        QTest::addRow("25 rows") << QByteArray(R"({"quote":{"items":["a","b","c","d","e","f","g","h","i","j","k","l",)"
                                               R"("m","n","o","p","q","r","s","t","u","v","w","x","y"]}})")
                                 << "At most 24 items.";
        QTest::addRow("unknown verdict") << QByteArray(R"({"quote":{"verdict":"maybe"}})")
                                         << "verdict must be true, mostlytrue, half, mostlyfalse, false or unproven.";
        QTest::addRow("picture that is none") << QByteArray(R"({"quote":{"imageData":"bm90IGEgcGljdHVyZQ=="}})")
                                              << "imageData is not a picture.";
        QTest::addRow("three speakers") << QByteArray(R"({"quote":{"speakers":[{},{},{}]}})")
                                        << "speakers must be a list of at most 2 objects.";
        QTest::addRow("item steps as a number") << QByteArray(R"({"quote":{"itemSteps":1}})")
                                                << "itemSteps must be true, false or \"auto\".";
        QTest::addRow("articles not a list") << QByteArray(R"({"quote":{"articles":"x"}})")
                                             << "articles must be a list of quote objects.";
        QTest::addRow("headlines not a list") << QByteArray(R"({"newsBar":{"topic":"x","items":"one"}})")
                                              << "items must be a list.";
        QTest::addRow("headline seconds as text") << QByteArray(R"({"newsBar":{"autoSeconds":"10"}})")
                                                  << "autoSeconds must be 0-600.";
        QTest::addRow("clock neither switch nor time") << QByteArray(R"({"newsBar":{"ticker":{"clock":"25:00"}}})")
                                                       << "ticker clock must be true, false or HH:MM.";
        QTest::addRow("unknown ticker kind") << QByteArray(R"({"newsBar":{"ticker":{"items":[{"kind":"stock"}]}}})")
                                             << "ticker item kind must be text, clock, date, weather, feed or news.";
    }

    void refusedDocumentsLeaveFreshSettings()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        const QJsonObject document = object(json);
        QString error;
        if (document.contains("quote")) {
            news::QuoteSettings quote = fullQuote();
            QVERIFY(!news::readQuote(document.value("quote").toObject(), quote, fullQuote(), &error));
            QVERIFY(quote == fullQuote());
        } else {
            news::NewsBarSettings bar = fullNewsBar();
            QVERIFY(!news::readNewsBar(document.value("newsBar").toObject(), bar, fullNewsBar(), &error));
            QVERIFY(bar == fullNewsBar());
        }
        QCOMPARE(error, message);

        // In a production file the input keeps fresh settings.
        const QByteArray written = writePresetXml(storedElements(), newsDocument({}, {}));
        QByteArray damaged = written;
        const QByteArray element = document.contains("quote") ? R"({"quote":{}})" : R"({"newsBar":{}})";
        QVERIFY(damaged.contains(element));
        damaged.replace(element, json);
        preset::PresetDocument read;
        QVERIFY2(readPresetXml(storedElements(), damaged, &read, &error), qPrintable(error));
        QVERIFY(read.inputs.at(0).quote == news::QuoteSettings());
        QVERIFY(read.inputs.at(1).newsBar == news::NewsBarSettings());
    }

    // Documents of other writers: words in other spellings, keys that are absent, rows of
    // numbers, and ticker kinds this bar does not show.
    void lenientReading()
    {
        news::QuoteSettings quote;
        QString error;
        QVERIFY2(news::readQuote(object(R"({"template":" Comment ","items":[{"value":1234567,"side":"나"},{"note":0.5}],)"
                                        R"("verdict":"대체로 거짓","itemSteps":" AUTO "})"),
                                 quote, news::QuoteSettings(), &error),
                 qPrintable(error));
        QCOMPARE(quote.current.quoteTemplate, news::QuoteTemplate::Comments);
        QCOMPARE(quote.current.rows.size(), 2);
        QCOMPARE(quote.current.rows.at(0).value, QString("1.23457e+06"));
        QCOMPARE(quote.current.rows.at(0).side, 1);
        QCOMPARE(quote.current.rows.at(1).note, QString("0.5"));
        QCOMPARE(quote.current.verdict, 3);
        QCOMPARE(quote.current.rowSteps, -1);

        // One article is the card itself; "article" beyond the list takes the last one.
        QVERIFY(news::readQuote(object(R"({"articles":[{"template":"speech","text":"only"}]})"), quote,
                                news::QuoteSettings(), &error));
        QVERIFY(quote.items.isEmpty());
        QCOMPARE(quote.current.text, QString("only"));
        QVERIFY(news::readQuote(object(R"({"articles":[{"text":"a"},{"text":"b"},{"text":"c"}],"article":7})"), quote,
                                news::QuoteSettings(), &error));
        QCOMPARE(quote.selected, 2);
        QCOMPARE(quote.current.text, QString("c"));

        news::NewsBarSettings bar;
        QVERIFY2(news::readNewsBar(object(R"({"topic":"t","items":["one","  ",{"text":"two"}],)"
                                          R"("ticker":{"items":["line",{"kind":"weather"},{"kind":"CLOCK"}],"clock":" "}})"),
                                   bar, news::NewsBarSettings(), &error),
                 qPrintable(error));
        QCOMPARE(bar.headlines, (QStringList{"one", "two"}));
        QCOMPARE(bar.ticker.size(), 2);
        QCOMPARE(bar.ticker.at(0).text, QString("line"));
        QCOMPARE(bar.ticker.at(1).kind, 1);
        QVERIFY(bar.clock);
        QVERIFY(bar.clockTime.isEmpty());
    }
};

VASK_TEST_CLASS(PresetNewsInputsTest)
#include "tst_presetnewsinputs.moc"
