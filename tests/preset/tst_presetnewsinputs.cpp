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

// Encodes the picture anew on each call. Tests compare documents built by separate calls, so they
// count on the same image and quality giving the same bytes.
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

// Fields other than the template and the text keep the defaults of a new card.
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
    // The text is partly Korean, so the round trip also covers characters outside ASCII.
    news::NewsBarSettings bar;
    bar.programBug = QStringLiteral("저녁 뉴스");
    bar.programBugFixedWidth = 180;
    bar.topic = QStringLiteral("선거");
    bar.channelBug = QStringLiteral("VASK 1");
    news::Headline first;
    first.id = QStringLiteral("h1");
    first.text = QStringLiteral("첫 헤드라인");
    news::Headline second;
    // Numbering by position would make this h2. With h7 the test notices a reader that hands out
    // new ids instead of keeping the stored ones.
    second.id = QStringLiteral("h7");
    // The line break inside the headline has to survive the file.
    second.text = QStringLiteral("둘째 줄\n두 줄로");
    bar.items = {first, second};
    bar.current = 1;
    bar.autoAdvance = true;
    bar.autoSeconds = 12;
    news::TickerItem text;
    text.section = QStringLiteral("날씨");
    text.text = QStringLiteral("비가 옵니다 | 우산 챙기세요");
    news::TickerItem clock;
    // Kind 1 is what the reader gives for the word "clock".
    clock.kind = 1;
    clock.format = QStringLiteral("hh:mm AP");
    // An item with nothing set must still come back, or the list would be shorter than the one
    // written.
    news::TickerItem blank;
    bar.tickerItems = {text, clock, blank};
    bar.tickerSeconds = 9;
    bar.breaking = true;
    bar.clock = true;
    bar.clockFormat = QStringLiteral("HH:mm:ss");
    bar.fixedClock = QStringLiteral("9:05");
    return bar;
}

// A quote of three articles, the second on air at its third step, with rows, speakers, a
// verdict, a picture and the row steps switched off.
news::QuoteSettings fullQuote()
{
    news::QuoteSettings quote;
    // The quotation marks need escaping in JSON, and the text must come back exactly as it stands
    // here.
    news::QuoteContent first = card(news::QuoteTemplate::Speech, QStringLiteral("\"말씀\" 그대로 % 인용"));
    first.speakers[0].person = QStringLiteral("p1");
    first.speakers[1].person = QStringLiteral("p2");
    first.speakers[1].name = QStringLiteral("둘째");
    first.backdrop.type = 2;
    first.backdrop.pattern = 11;
    first.backdrop.opacity = 0.25;
    first.outlet = QStringLiteral("o1");
    news::QuoteContent second = card(news::QuoteTemplate::FactCheck, QStringLiteral("주장"));
    second.verdict = 3;
    // The values are 0 for off, 1 for on and -1 for "auto", as the reading tests below show. The
    // second card uses 0 and the third uses 1, so both forms are written.
    second.itemSteps = 0;
    news::QuoteRow row;
    row.label = QStringLiteral("근거");
    row.text = QStringLiteral("통계청");
    row.side = 1;
    // The second row is blank on purpose: a reader or writer that drops empty rows would change
    // the count.
    second.items = {row, news::QuoteRow()};
    news::QuoteContent third = card(news::QuoteTemplate::Post, QString());
    third.imageData = smallJpeg();
    third.photoData = smallJpeg();
    third.itemSteps = 1;
    third.speakers[1].person = QStringLiteral("p3");
    // Must run before the cards are copied into the list and into current below; a later change
    // would not reach the copies.
    for (news::QuoteContent *c : {&first, &second, &third})
        c->animations = false;
    quote.articles = {first, second, third};
    quote.article = 1;
    // The card on air is a copy of the article at the index set above, so the two must be kept in
    // step: index 1 is the second card.
    quote.current = second;
    quote.stepStage = 2;
    // Steps count from 0, so 2 is the third step.
    quote.step = 2;
    return quote;
}

// The quote is input 0 and the news bar input 1, and the tests read them back by these positions.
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
    // Each slice starts at the opening tag and stops just before the closing one. The search goes
    // on one byte past the last hit, so the same element is not found twice.
    for (qsizetype at = written.indexOf("<newsGraphics>"); at >= 0; at = written.indexOf("<newsGraphics>", at + 1))
        elements << written.mid(at, written.indexOf("</newsGraphics>", at) - at);
    return elements;
}

// Test documents written with single quotes: raw strings whose braces do not balance line by
// line inside a class body lose the class to moc.
QByteArray json(QByteArray singleQuoted)
{
    // Every apostrophe becomes a double quote, so test text given to this function cannot contain
    // an apostrophe of its own.
    return singleQuoted.replace('\'', '"');
}

// Text that does not parse gives an empty object and no error, so a slip in a test document looks
// like a document without keys.
QJsonObject object(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// The news element of a fresh Quote input and a fresh News Bar input as a production keeps them.
QByteArray freshQuoteElement()
{
    // The tests find the element by these bytes and replace it, so they must equal what the writer
    // produces. QJsonObject orders its keys, which puts newsForm before quote whatever the order
    // here.
    return QJsonDocument(QJsonObject{{"newsForm", 3}, {"quote", news::writeQuote(news::QuoteSettings())}})
        .toJson(QJsonDocument::Compact);
}

QByteArray freshBarElement()
{
    // A fresh bar is written as an empty object, since none of its fields differs from the
    // default. The keys stand in sorted order, newsBar before newsForm, to match the written
    // bytes.
    return json("{'newsBar':{},'newsForm':3}");
}

} // namespace

// Tests the news settings at two levels: through a whole production file, and by calling readQuote
// and readNewsBar directly. Qt Test runs the function ending in _data first and then calls the
// test once for each row. Most file tests write a document with fresh inputs, swap the JSON of one
// element and read the result.
class PresetNewsInputsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fieldsComeBackFromTheFile_data()
    {
        QTest::addColumn<bool>("full");
        // The fresh row covers what is left out on writing: the reader has to fill in the same
        // defaults.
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
        // The sizes are compared first because the loop below indexes both lists with at(), which
        // does not allow an index past the end.
        QCOMPARE(gotQuote.articles.size(), quote.articles.size());
        for (qsizetype i = 0; i < quote.articles.size(); ++i)
            QVERIFY2(gotQuote.articles.at(i) == quote.articles.at(i), qPrintable(QString::number(i)));
        QVERIFY(gotQuote.current == quote.current);
        // The index and the step are compared by themselves, so a failure names the field that was
        // lost.
        QCOMPARE(gotQuote.article, quote.article);
        QCOMPARE(gotQuote.step, quote.step);
        QCOMPARE(gotQuote.current.animations, quote.current.animations);
        QVERIFY(read.inputs.at(1).newsBar == bar);
        // Writing what was read must give the same news elements again. Only these elements are
        // compared, not the rest of the file.
        QCOMPARE(newsElements(writePresetXml(storedElements(), read)), newsElements(written));
    }

    // A production saved before the records grew (no "newsForm") opens with every value in its
    // new place, and saves and opens again unchanged.
    void earlierProductionsKeepTheirFields()
    {
        const QByteArray picture = smallJpeg();
        // Written with single quotes, which json() turns into double ones.
        const QByteArray quote = json(
            "{'quote':{'template':'factcheck','text':'주장','items':[{'label':'근거','text':'통계청','side':1},{}],"
            "'verdict':'mostlyfalse','itemSteps':false,'animations':false,'step':{'anchor':0,'stage':2},"
            "'articles':[{'template':'speech','text':'말씀','outlet':'o1','speakers':[{'text':'','person':'p1'},"
            "{'text':'','person':'p2'}]},{'template':'factcheck','text':'주장','verdict':'mostlyfalse'},"
            "{'template':'number','text':'셋','imageData':'" + picture.toBase64() + "','speakers':[{'text':''},"
            "{'text':'','person':'p3'}]},{'template':'speech','text':'참'}],'article':1}}");
        // In this form the headlines are plain strings without ids, the width has another key, and
        // the clock settings sit inside "ticker".
        const QByteArray bar = json(
            "{'newsBar':{'programBug':'저녁','topic':'선거','programBugWidth':180,'breaking':true,"
            "'autoSeconds':0,'items':['첫','둘째'],'ticker':{'seconds':9,'items':[{'section':'','text':'비'},"
            "{'section':'','kind':'clock','format':'hh:mm'}],'clockFormat':'HH:mm:ss','clock':'9:05'}}}");
        const QByteArray written = writePresetXml(storedElements(), newsDocument({}, {}));
        QByteArray earlier = written;
        // Without this check a changed writer would make the replacements below do nothing, and
        // the test would read fresh inputs instead of the earlier form.
        QVERIFY(earlier.contains(freshQuoteElement()) && earlier.contains(freshBarElement()));
        earlier.replace(freshQuoteElement(), quote);
        earlier.replace(freshBarElement(), bar);
        preset::PresetDocument read;
        QString error;
        QVERIFY2(readPresetXml(storedElements(), earlier, &read, &error), qPrintable(error));

        const news::QuoteSettings &q = read.inputs.at(0).quote;
        QCOMPARE(q.articles.size(), 4);
        QCOMPARE(q.article, 1);
        // Taken from "stage":2 of the step object.
        QCOMPARE(q.step, 2);
        QCOMPARE(q.current.quoteTemplate, news::QuoteTemplate::FactCheck);
        // Entry 1 of the article list names no rows, so these two come from the outer object. The
        // second of them is the empty one.
        QCOMPARE(q.current.items.size(), 2);
        QCOMPARE(q.current.items.at(0).side, 1);
        // The words count from 0 in the order true, mostlytrue, half, mostlyfalse, so mostlyfalse
        // is 3.
        QCOMPARE(q.current.verdict, 3);
        // The earlier switch value false becomes 0.
        QCOMPARE(q.current.itemSteps, 0);
        const news::QuoteContent &first = q.articles.at(0);
        QCOMPARE(first.quoteTemplate, news::QuoteTemplate::Speech);
        QCOMPARE(first.speakers.at(0).person, QStringLiteral("p1"));
        QCOMPARE(first.speakers.at(1).person, QStringLiteral("p2"));
        QCOMPARE(first.outlet, QStringLiteral("o1"));
        // The picture is Base64 in the file and must decode to the original bytes.
        QCOMPARE(q.articles.at(2).imageData, picture);
        QCOMPARE(q.articles.at(2).speakers.at(1).person, QStringLiteral("p3"));
        QCOMPARE(q.articles.at(3).verdict, 0); // "true" was the verdict the earlier form left out
        // Only the outer object says that animations are off, so the reader has to carry that over
        // to each article.
        for (const news::QuoteContent &card : q.articles)
            QVERIFY(!card.animations);

        const news::NewsBarSettings &b = read.inputs.at(1).newsBar;
        QCOMPARE(b.items.size(), 2);
        QCOMPARE(b.items.at(1).text, QStringLiteral("둘째"));
        // Headlines without an id are numbered by position from h1.
        QCOMPARE(b.items.at(0).id, QStringLiteral("h1"));
        QCOMPARE(b.items.at(1).id, QStringLiteral("h2"));
        // The document has no key for this; the earlier form means that headlines advance, and the
        // 0 seconds below stay 0.
        QVERIFY(b.autoAdvance);
        QCOMPARE(b.autoSeconds, 0);
        QCOMPARE(b.programBugFixedWidth, 180);
        QCOMPARE(b.tickerSeconds, 9);
        QCOMPARE(b.tickerItems.size(), 2);
        QCOMPARE(b.tickerItems.at(1).kind, 1);
        QCOMPARE(b.clockFormat, QStringLiteral("HH:mm:ss"));
        // One key gives two fields: a time in "clock" turns the clock on and also becomes the
        // fixed time.
        QVERIFY(b.clock);
        QCOMPARE(b.fixedClock, QStringLiteral("9:05"));

        const QByteArray again = writePresetXml(storedElements(), read);
        preset::PresetDocument reread;
        QVERIFY2(readPresetXml(storedElements(), again, &reread, &error), qPrintable(error));
        // q and b refer to inputs inside the first document, so these comparisons must come before
        // it is read into again further down.
        QVERIFY(reread.inputs.at(0).quote == q);
        QVERIFY(reread.inputs.at(1).newsBar == b);

        // The earlier form's defaults: a speech card, verdict "true", headlines turning by
        // themselves every second, no clock.
        earlier = written;
        earlier.replace(freshQuoteElement(), json("{'quote':{'text':'x'}}"));
        earlier.replace(freshBarElement(), json("{'newsBar':{'items':['a']}}"));
        // This reads into a document that already holds inputs. The new ones have to take their
        // place, or the checks below would see the earlier quote with its verdict of 3.
        QVERIFY2(readPresetXml(storedElements(), earlier, &read, &error), qPrintable(error));
        QCOMPARE(read.inputs.at(0).quote.current.quoteTemplate, news::QuoteTemplate::Speech);
        QCOMPARE(read.inputs.at(0).quote.current.verdict, 0);
        QVERIFY(read.inputs.at(1).newsBar.autoAdvance);
        QCOMPARE(read.inputs.at(1).newsBar.autoSeconds, 0);
        QCOMPARE(read.inputs.at(1).newsBar.tickerSeconds, 0);
        QVERIFY(!read.inputs.at(1).newsBar.clock);
    }

    // A document the reader refuses gives the input fresh settings, never half of the document.
    void refusedDocumentsLeaveFreshSettings_data()
    {
        // Each row breaks one rule and gives the exact message for it. The message is compared in
        // full, so a change of wording in a reader has to be repeated here.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        QTest::addRow("unknown template") << QByteArray(R"({"quote":{"text":"x","template":"memo"}})")
                                          << "template must be speech, speech2, article, sns, tablet, phone, headline, "
                                             "portrait, document, post, photopost, comments, chat, number, bars, "
                                             "timeline, factcheck, versus or notice.";
        QTest::addRow("rows not a list") << QByteArray(R"({"quote":{"items":{"label":"a"}}})")
                                         << "items must be a list of objects (label, value, unit, text, note, side).";
        // The letters a to y make 25 rows, one more than the limit: 12 in the first string and 13
        // in the second.
        QTest::addRow("25 rows") << QByteArray(R"({"quote":{"items":["a","b","c","d","e","f","g","h","i","j","k","l",)"
                                               R"("m","n","o","p","q","r","s","t","u","v","w","x","y"]}})")
                                 << "At most 24 items.";
        QTest::addRow("unknown verdict") << QByteArray(R"({"quote":{"verdict":"maybe"}})")
                                         << "verdict must be true, mostlytrue, half, mostlyfalse, false or unproven.";
        QTest::addRow("picture that is none") << QByteArray(R"({"quote":{"imageData":"bm90IGEgcGljdHVyZQ=="}})")
                                              << "imageData is not a picture.";
        QTest::addRow("three speakers") << QByteArray(R"({"quote":{"speakers":[{},{},{}]}})")
                                        << "speakers must be a list of at most 2 objects.";
        // A number is refused although the setting is held as one in memory; the file form is a
        // switch or the word "auto".
        QTest::addRow("item steps as a number") << QByteArray(R"({"quote":{"itemSteps":1}})")
                                                << "itemSteps must be true, false or \"auto\".";
        QTest::addRow("articles not a list") << QByteArray(R"({"quote":{"articles":"x"}})")
                                             << "articles must be a list of quote objects.";
        // The topic is valid and only the list is wrong, so this row shows that a good field is
        // not kept from a refused document.
        QTest::addRow("headlines not a list") << QByteArray(R"({"newsBar":{"topic":"x","items":"one"}})")
                                              << "items must be a list.";
        QTest::addRow("headline seconds as text") << QByteArray(R"({"newsBar":{"autoSeconds":"10"}})")
                                                  << "autoSeconds must be 0-600.";
        // A string here may be a time, but hour 25 is out of range.
        QTest::addRow("clock neither switch nor time") << QByteArray(R"({"newsBar":{"ticker":{"clock":"25:00"}}})")
                                                       << "ticker clock must be true, false or HH:MM.";
        QTest::addRow("unknown ticker kind") << QByteArray(R"({"newsBar":{"ticker":{"items":[{"kind":"stock"}]}}})")
                                             << "ticker item kind must be text, clock, date, weather, feed or news.";
    }

    void refusedDocumentsLeaveFreshSettings()
    {
        // This variable hides the helper function of the same name, so the rows hold real double
        // quotes instead of the single-quoted form.
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        const QJsonObject document = object(json);
        QString error;
        if (document.contains("quote")) {
            // The target starts with every field set. Both a half-finished read and a reset to
            // fresh values would show as a difference.
            news::QuoteSettings quote = fullQuote();
            QVERIFY(!news::readQuote(document.value("quote").toObject(), quote, fullQuote(), &error));
            QVERIFY(quote == fullQuote());
        } else {
            news::NewsBarSettings bar = fullNewsBar();
            QVERIFY(!news::readNewsBar(document.value("newsBar").toObject(), bar, fullNewsBar(), &error));
            QVERIFY(bar == fullNewsBar());
        }
        // Compared before the file is read below, because that call is given the same string.
        QCOMPARE(error, message);

        // In a production file the input keeps fresh settings.
        const QByteArray written = writePresetXml(storedElements(), newsDocument({}, {}));
        QByteArray damaged = written;
        const QByteArray element = document.contains("quote") ? freshQuoteElement() : freshBarElement();
        QVERIFY(damaged.contains(element));
        damaged.replace(element, json);
        preset::PresetDocument read;
        // Bad news settings do not fail the file: the production still opens, and only the
        // settings of that input are given up.
        QVERIFY2(readPresetXml(storedElements(), damaged, &read, &error), qPrintable(error));
        QVERIFY(read.inputs.at(0).quote == news::QuoteSettings());
        // Both inputs are checked for every row, so damage to one must not reach the other.
        QVERIFY(read.inputs.at(1).newsBar == news::NewsBarSettings());
    }

    // Documents of other writers: words in other spellings, keys that are absent, rows of
    // numbers, and ticker kinds this bar does not show.
    void lenientReading()
    {
        news::QuoteSettings quote;
        QString error;
        // The template has spaces around it and lacks its final s, the side and the verdict are
        // Korean words, and AUTO is in capitals. All of these must be understood.
        QVERIFY2(news::readQuote(object(R"({"template":" Comment ","items":[{"value":1234567,"side":"나"},{"note":0.5}],)"
                                        R"("verdict":"대체로 거짓","itemSteps":" AUTO "})"),
                                 quote, news::QuoteSettings(), &error),
                 qPrintable(error));
        QCOMPARE(quote.current.quoteTemplate, news::QuoteTemplate::Comments);
        QCOMPARE(quote.current.items.size(), 2);
        // A number becomes text with six significant digits, so 1234567 turns into 1.23457e+06.
        QCOMPARE(quote.current.items.at(0).value, QString("1.23457e+06"));
        QCOMPARE(quote.current.items.at(0).side, 1);
        QCOMPARE(quote.current.items.at(1).note, QString("0.5"));
        QCOMPARE(quote.current.verdict, 3);
        QCOMPARE(quote.current.itemSteps, -1);

        // One article is the card itself; "article" beyond the list takes the last one.
        QVERIFY(news::readQuote(object(R"({"articles":[{"template":"speech","text":"only"}]})"), quote,
                                news::QuoteSettings(), &error));
        // A list of one is not kept as a list; its card becomes the current one.
        QVERIFY(quote.articles.isEmpty());
        QCOMPARE(quote.current.text, QString("only"));
        QVERIFY(news::readQuote(object(R"({"articles":[{"text":"a"},{"text":"b"},{"text":"c"}],"article":7})"), quote,
                                news::QuoteSettings(), &error));
        // Three articles have the indexes 0 to 2, so the requested 7 is brought down to 2.
        QCOMPARE(quote.article, 2);
        QCOMPARE(quote.current.text, QString("c"));

        news::NewsBarSettings bar;
        // Headlines may be strings or objects with a text. Both forms appear here, with a blank
        // headline between them that has to be dropped.
        QVERIFY2(news::readNewsBar(object(R"({"topic":"t","items":["one","  ",{"text":"two"}],)"
                                          R"("ticker":{"items":["line",{"kind":"weather"},{"kind":"CLOCK"}],"clock":" "}})"),
                                   bar, news::NewsBarSettings(), &error),
                 qPrintable(error));
        QCOMPARE(bar.items.size(), 2);
        QCOMPARE(bar.items.at(0).text, QString("one"));
        QCOMPARE(bar.items.at(1).text, QString("two"));
        // Of the three items the weather one is left out, so the clock item moves up to index 1.
        QCOMPARE(bar.tickerItems.size(), 2);
        QCOMPARE(bar.tickerItems.at(0).text, QString("line"));
        QCOMPARE(bar.tickerItems.at(1).kind, 1);
        // A blank string turns the clock on but gives no fixed time.
        QVERIFY(bar.clock);
        QVERIFY(bar.fixedClock.isEmpty());
    }
};

VASK_TEST_CLASS(PresetNewsInputsTest)
#include "tst_presetnewsinputs.moc"
