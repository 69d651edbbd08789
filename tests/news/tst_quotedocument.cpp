// The quote document: reading over a base, the first refused key with its message, articles and
// the step, the writer's round trip, the caps on texts and pictures, picture files, and the
// stored form of productions saved by earlier builds.
#include "common/testmain.h"

#include "core/quoteranges.h"
#include "core/quotetemplates.h"
#include "news/inputnewsjson.h"
#include "news/newsmodule.h"
#include "news/newstheme.h"
#include "preset/elementtable.h"
#include "preset/presetxml.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace kelm;
using namespace kelm::news;

using QuoteCheck = std::function<void(const QuoteSettings &)>;
// Lets a std::function travel through a QTest data column. The macro has to stand outside any
// namespace and before the first addColumn or QFETCH of the type.
Q_DECLARE_METATYPE(QuoteCheck)

namespace {

// For JSON literals written in this file. A mistyped literal trips the assertion in a debug build,
// where it would otherwise pass for an empty document.
QJsonObject object(const char *json)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json));
    Q_ASSERT(document.isObject());
    return document.object();
}

// The format has to be named because a buffer has no file suffix from which QImage could choose
// one.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A half-transparent picture of 8 x 6 pixels. Tests compare its bytes with what comes back from a
// document, so they count on repeated calls encoding alike; pictureFiles also relies on the size.
QByteArray smallPng()
{
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30, 128));
    return encoded(image, "PNG");
}

// A PNG whose header claims a picture far beyond the allocation limit: the IHDR of a 40000 x
// 40000 picture with a correct checksum, and no image data.
QByteArray bombPng()
{
    // Starts from a real one-pixel PNG, so that the signature and the chunk layout are right and
    // only the two sides and the checksum need patching.
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes = encoded(image, "PNG");
    // PNG stores its integers with the highest byte first: i = 0 shifts by 24, i = 3 by 0.
    const auto put32 = [&bytes](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((v >> (24 - 8 * i)) & 0xff);
    };
    // The width sits at offset 16, after the 8-byte signature, the 4-byte chunk length and the
    // 4-byte chunk type; the height follows at 20.
    put32(16, 40000);
    put32(20, 40000);
    // The reader checks the CRC-32 of the IHDR chunk (type and data).
    quint32 crc = 0xffffffffu;
    // Bytes 12 to 28 are the 4 bytes of the type and the 13 bytes of IHDR data. The length field
    // before them is not part of the checksum, and the checksum itself starts at 29.
    for (int i = 12; i < 29; ++i) {
        crc ^= quint8(bytes.at(i));
        // One bit per round: 0u - (crc & 1u) is all ones when the lowest bit is set and zero
        // otherwise, so the polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    // The CRC is stored inverted. With a wrong value the picture would be refused for its
    // checksum, and the test would say nothing about its size.
    put32(29, ~crc);
    return bytes;
}

// The common starting point of the refusal and reading tests. Ranges are half-open: {4, 7} covers
// "cat" and {19, 22} covers "mat", which ends the text of 22 characters; the pull-out is anchored
// at 8, where "sat" starts. The flags and the step differ from a fresh quote so that a value lost
// on the way is noticed.
QuoteSettings baseQuote()
{
    QuoteSettings base;
    base.current.quoteTemplate = QuoteTemplate::Article;
    base.current.text = QStringLiteral("the cat sat on the mat");
    base.current.highlights = {{4, 7}, {19, 22}};
    base.current.pullouts = {{QStringLiteral("sat"), 8}};
    base.current.verified = true;
    base.current.autoSeconds = 30;
    base.stepAnchor = 2;
    base.stepStage = 1;
    return base;
}

QuoteContent card(QuoteTemplate kind, const QString &text)
{
    QuoteContent c;
    c.quoteTemplate = kind;
    c.text = text;
    return c;
}

} // namespace

class QuoteDocumentTest : public QObject
{
    Q_OBJECT

private slots:
    // Each document is refused with its message, and the result keeps its old value.
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        // Built from the template table, so that a new template does not make these rows fail.
        const QString templates = QStringLiteral("template must be %1.").arg(quoteTemplateChoices());
        QTest::addRow("template") << QByteArray(R"({"template":"poster"})") << templates;
        QTest::addRow("template number") << QByteArray(R"({"template":3})") << templates;
        QTest::addRow("size") << QByteArray(R"({"size":"huge"})") << "size must be auto, basic or full.";
        QTest::addRow("width") << QByteArray(R"({"headlineWidth":"narrow"})") << "headlineWidth must be auto, safe or wide.";
        QTest::addRow("align") << QByteArray(R"({"headlineVAlign":"left"})") << "headlineVAlign must be top, middle or bottom.";
        // Two values outside the range, a fraction, and two values that are no JSON numbers; the
        // text "5" is not converted.
        for (const char *seconds : {"121", "-1", "2.5", "true", "\"5\""})
            QTest::addRow("autoSeconds %s", seconds) << QByteArray(R"({"autoSeconds":)") + seconds + "}"
                                                     << "autoSeconds must be 0 (by length) to 120.";
        // The blank is not trimmed for this key, unlike for itemSteps, where " AUTO " is accepted.
        QTest::addRow("background blank") << QByteArray(R"({"background":" none"})") << "background must be graphic or none.";
        QTest::addRow("rows object") << QByteArray(R"({"items":{}})")
                                     << "items must be a list of objects (label, value, unit, text, note, side).";
        QTest::addRow("row number") << QByteArray(R"({"items":[3]})")
                                    << "items must be a list of objects (label, value, unit, text, note, side).";
        // 24 repeated entries and the last one make 25, one above the limit.
        QTest::addRow("rows 25") << "{\"items\":[" + QByteArray("\"r\",").repeated(24) + "\"r\"]}" << "At most 24 items.";
        QTest::addRow("verdict") << QByteArray(R"({"verdict":"maybe"})")
                                 << "verdict must be true, mostlytrue, half, mostlyfalse, false or unproven.";
        QTest::addRow("imageData") << QByteArray(R"({"imageData":"aGVsbG8="})") << "imageData is not a picture.";
        // The number 1 does not stand in for true.
        QTest::addRow("itemSteps 1") << QByteArray(R"({"itemSteps":1})") << "itemSteps must be true, false or \"auto\".";
        QTest::addRow("highlights") << QByteArray(R"({"highlights":[[1,2,3]]})") << "highlights must be a list of [start, end] pairs.";
        // The message of a nested key is the same as at the top level and does not say which
        // speaker it came from.
        QTest::addRow("speaker highlights") << QByteArray(R"({"speakers":[{"highlights":5}]})")
                                            << "highlights must be a list of [start, end] pairs.";
        QTest::addRow("pullouts") << QByteArray(R"({"pullouts":"x"})") << "pullouts must be a list.";
        QTest::addRow("pullouts 4") << QByteArray(R"({"pullouts":["a","b","c","d"]})") << "At most 3 pull-out boxes.";
        QTest::addRow("speakers 3") << QByteArray(R"({"speakers":[{},{},{}]})") << "speakers must be a list of at most 2 objects.";
        QTest::addRow("speakers object") << QByteArray(R"({"speakers":{}})") << "speakers must be a list of at most 2 objects.";
        QTest::addRow("source") << QByteArray(R"({"source":{"kind":"rumour"}})") << "Unknown source kind: rumour";
        QTest::addRow("articles object") << QByteArray(R"({"articles":{}})") << "articles must be a list of quote objects.";
        // Fifty entries with a comma and one without make 51.
        QTest::addRow("articles 51") << "{\"articles\":[" + QByteArray("{},").repeated(50) + "{}]}" << "At most 50 items.";
        // One bad article refuses the whole document, even though the article before it is good.
        QTest::addRow("article refused") << QByteArray(R"({"articles":[{"template":"sns"},{"template":"x"}]})") << templates;
        QTest::addRow("first refusal wins") << QByteArray(R"({"size":"x","verdict":"y"})") << "size must be auto, basic or full.";
        // Both keys are wrong, and the list of articles is the one reported: it is read before the
        // quote's own card keys.
        QTest::addRow("articles before cards") << QByteArray(R"({"size":"x","articles":5})")
                                               << "articles must be a list of quote objects.";
    }

    void refusals()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        const QuoteSettings base = baseQuote();
        QuoteSettings read = base;
        // Makes the result differ from the base. Without this a reader that copied the base into
        // the result before failing would go unnoticed.
        read.current.note = QStringLiteral("untouched");
        const QuoteSettings before = read;
        QString error;
        QVERIFY(!readQuote(object(json.constData()), read, base, &error));
        QCOMPARE(error, message);
        QVERIFY(read == before);
        // A caller that does not want the message may pass null.
        QVERIFY(!readQuote(object(json.constData()), read, base, nullptr));
    }

    void readsOverTheBase_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Each row brings its own check as a function. A failing QVERIFY inside it returns from
        // the function only, but the failure is still recorded for the row.
        QTest::addColumn<QuoteCheck>("check");
        QTest::addRow("empty document") << QByteArray("{}") << QuoteCheck([](const QuoteSettings &q) {
            QVERIFY(q == baseQuote());
            QCOMPARE(q.current.speakers.size(), 2);
        });
        // Replacing "the cat" by "a dog" takes two characters off everything behind it: "mat"
        // starts at 17 instead of 19, and the anchor goes from 8 to 6. The highlight on the
        // replaced word is dropped rather than stretched over the new one.
        QTest::addRow("text moves highlights") << QByteArray(R"({"text":"a dog sat on the mat"})")
                                               << QuoteCheck([](const QuoteSettings &q) {
            // "cat" is gone; "mat" moved three places left; the pull-out's "sat on t" too.
            QCOMPARE(q.current.highlights, (QList<HighlightRange>{{17, 20}}));
            QCOMPARE(q.current.pullouts.value(0).anchor, 6);
        });
        // A value that is not text reads as empty text instead of being refused. Nothing is left
        // to highlight, and the anchor falls back to 0, the end of the text.
        QTest::addRow("non-text text") << QByteArray(R"({"text":5})") << QuoteCheck([](const QuoteSettings &q) {
            QVERIFY(q.current.text.isEmpty());
            QVERIFY(q.current.highlights.isEmpty());
            QCOMPARE(q.current.pullouts.value(0).anchor, 0);
        });
        // Flags listen to JSON booleans only. Text and numbers are passed over without a refusal,
        // so verified keeps the base's true and hideAccount its false.
        QTest::addRow("flag as text keeps") << QByteArray(R"({"verified":"false","hideAccount":1})")
                                            << QuoteCheck([](const QuoteSettings &q) {
            QVERIFY(q.current.verified);
            QVERIFY(!q.current.hideAccount);
        });
        QTest::addRow("autoSeconds 120") << QByteArray(R"({"autoSeconds":120})")
                                         << QuoteCheck([](const QuoteSettings &q) { QCOMPARE(q.current.autoSeconds, 120); });
        // Upper case is accepted, and so is this word, although the refusal message offers only
        // graphic and none.
        QTest::addRow("TRANSPARENT") << QByteArray(R"({"background":"TRANSPARENT"})")
                                     << QuoteCheck([](const QuoteSettings &q) { QCOMPARE(q.current.background, 1); });
        // Null means automatic, stored as -1; true is stored as 1.
        QTest::addRow("itemSteps null") << QByteArray(R"({"itemSteps":null})")
                                        << QuoteCheck([](const QuoteSettings &q) { QCOMPARE(q.current.itemSteps, -1); });
        QTest::addRow("itemSteps AUTO") << QByteArray(R"({"itemSteps":" AUTO "})")
                                        << QuoteCheck([](const QuoteSettings &q) { QCOMPARE(q.current.itemSteps, -1); });
        QTest::addRow("itemSteps true") << QByteArray(R"({"itemSteps":true})")
                                        << QuoteCheck([](const QuoteSettings &q) { QCOMPARE(q.current.itemSteps, 1); });
        // The blank entry is dropped, plain text gets the anchor -1, and the anchor 99 is pulled
        // back to the text's end at 22. The blanks around "second" are kept.
        QTest::addRow("pullouts") << QByteArray(R"({"pullouts":["first","   ",{"text":" second ","anchor":99}]})")
                                  << QuoteCheck([](const QuoteSettings &q) {
            QCOMPARE(q.current.pullouts.size(), 2);
            QCOMPARE(q.current.pullouts.at(0), (PullOut{QStringLiteral("first"), -1}));
            QCOMPARE(q.current.pullouts.at(1), (PullOut{QStringLiteral(" second "), int(q.current.text.size())}));
        });
        // A quote keeps two speaker slots even when the list is empty, so code may index both
        // without asking for the size.
        QTest::addRow("speakers []") << QByteArray(R"({"speakers":[]})") << QuoteCheck([](const QuoteSettings &q) {
            QCOMPARE(q.current.speakers.size(), 2);
        });
        // An entry that is no object resets its slot to a default speaker and still counts, so "B"
        // stays in the second slot. The range [1, 9] is cut to the length of "hi", giving {1, 2}.
        QTest::addRow("speaker number") << QByteArray(R"({"speakers":[5,{"name":"B","text":"hi","highlights":[[1,9]]}]})")
                                        << QuoteCheck([](const QuoteSettings &q) {
            QCOMPARE(q.current.speakers.at(0), QuoteSpeaker());
            QCOMPARE(q.current.speakers.at(1).name, QStringLiteral("B"));
            QCOMPARE(q.current.speakers.at(1).highlights, (QList<HighlightRange>{{1, 2}}));
        });
        // Choices have synonyms: poll selects the bars, fill gives the same size as full would be
        // expected to hold here, 2, and the two headline keys take Korean words. "Half" shows that
        // case does not matter for the verdict.
        QTest::addRow("words") << QByteArray(R"({"template":"poll","size":"fill","headlineWidth":"넓게","headlineVAlign":"위","verdict":"Half"})")
                               << QuoteCheck([](const QuoteSettings &q) {
            QCOMPARE(q.current.quoteTemplate, QuoteTemplate::Bars);
            QCOMPARE(q.current.size, 2);
            QCOMPARE(q.current.headlineWidth, 2);
            QCOMPARE(q.current.headlineVAlign, 1);
            QCOMPARE(q.current.verdict, 2);
        });
        // Plain text becomes the row's text. Numbers are turned into text with six significant
        // digits, so 1234567 loses its last digits; a value that must stay exact has to be sent as
        // text. The number 2 and "나" both select side 1, "left" side 0.
        QTest::addRow("rows") << QByteArray(R"({"items":["plain",{"value":1234567,"note":0.5,"side":"나"},{"side":2},{"side":"left"}]})")
                              << QuoteCheck([](const QuoteSettings &q) {
            QCOMPARE(q.current.items.size(), 4);
            QCOMPARE(q.current.items.at(0).text, QStringLiteral("plain"));
            QCOMPARE(q.current.items.at(1).value, QStringLiteral("1.23457e+06"));
            QCOMPARE(q.current.items.at(1).note, QStringLiteral("0.5"));
            QCOMPARE(q.current.items.at(1).side, 1);
            QCOMPARE(q.current.items.at(2).side, 1);
            QCOMPARE(q.current.items.at(3).side, 0);
        });
        // Null puts the backdrop back to its default, which is different from leaving the key out.
        QTest::addRow("backdrop null") << QByteArray(R"({"backdrop":null})") << QuoteCheck([](const QuoteSettings &q) {
            QVERIFY(q.current.backdrop == Backdrop());
        });
        // A negative anchor is raised to 0, while the stage is taken as given.
        QTest::addRow("step") << QByteArray(R"({"step":{"anchor":-3,"stage":4}})") << QuoteCheck([](const QuoteSettings &q) {
            QCOMPARE(q.stepAnchor, 0);
            QCOMPARE(q.stepStage, 4);
        });
        // The kind is also known by its Korean label, and the provider is trimmed.
        QTest::addRow("source") << QByteArray(R"({"source":{"kind":"자료화면","provider":" a "}})")
                                << QuoteCheck([](const QuoteSettings &q) {
            QCOMPARE(q.current.source.kind, 1);
            QCOMPARE(q.current.source.provider, QStringLiteral("a"));
        });
    }

    void readsOverTheBase()
    {
        QFETCH(QByteArray, json);
        QFETCH(QuoteCheck, check);
        // Left at its defaults on purpose: values that match the base in the checks can have come
        // only from the base argument.
        QuoteSettings read;
        QString error;
        QVERIFY2(readQuote(object(json.constData()), read, baseQuote(), &error), qPrintable(error));
        check(read);
    }

    void articlesAndTheStep()
    {
        // The selected article exists twice, in its slot of the list and as current. Both have to
        // agree, so current is copied from slot 1.
        QuoteSettings three;
        three.articles = {card(QuoteTemplate::Speech, "a"), card(QuoteTemplate::Sns, "b"), card(QuoteTemplate::Bars, "c")};
        three.article = 1;
        three.current = three.articles.at(1);
        three.stepAnchor = 1;
        three.stepStage = 2;
        QuoteSettings read;
        QString error;

        // Index 7 is pulled back to the last article, 2. The selection has changed, and the step
        // of the article shown before does not carry over: anchor and stage start again at 0.
        QVERIFY2(readQuote(object(R"({"article":7})"), read, three, &error), qPrintable(error));
        QCOMPARE(read.article, 2);
        QCOMPARE(read.current.text, QStringLiteral("c"));
        QCOMPARE(read.stepAnchor + read.stepStage, 0);

        // Naming the article already selected is no change, so the step stays at 1 and 2 while the
        // text is edited.
        QVERIFY(readQuote(object(R"({"article":1,"text":"B"})"), read, three, &error));
        QCOMPARE(read.stepAnchor, 1);
        QCOMPARE(read.stepStage, 2);
        // Quote-level keys beside "article" land on the selected article, in its slot.
        QCOMPARE(read.articles.at(1).text, QStringLiteral("B"));

        // An empty list takes away the articles of the base; leaving the key out, as in the first
        // document, keeps them.
        QVERIFY(readQuote(object(R"({"articles":[]})"), read, three, &error));
        QVERIFY(read.articles.isEmpty());

        // A list of one is not kept as a list. Its only article becomes the current card, and the
        // quote is a plain one again.
        QVERIFY(readQuote(object(R"({"articles":[{"template":"number","text":"only"}]})"), read, three, &error));
        QVERIFY(read.articles.isEmpty());
        QCOMPARE(read.current.quoteTemplate, QuoteTemplate::Number);
        QCOMPARE(read.current.text, QStringLiteral("only"));
    }

    void articlesWithoutATemplate_data()
    {
        // The same document is read over two templates: the fact check takes the name from the
        // article's speaker, the other keeps the name in the base.
        QTest::addColumn<int>("quoteTemplate");
        QTest::addColumn<QString>("firstName");
        QTest::addRow("factcheck takes the speaker") << int(QuoteTemplate::FactCheck) << "Kim";
        QTest::addRow("article ignores it") << int(QuoteTemplate::Article) << "Lee";
    }

    void articlesWithoutATemplate()
    {
        QFETCH(int, quoteTemplate);
        QFETCH(QString, firstName);
        QuoteSettings base;
        base.current.quoteTemplate = QuoteTemplate(quoteTemplate);
        base.current.size = 2;
        base.current.speakers[0].name = QStringLiteral("Lee");
        base.current.speakers[0].text = QStringLiteral("said");
        // Content that the article does not mention must not leak in from the base, so the outlet
        // has to come back empty, whereas the template and the size are inherited.
        base.current.outlet = QStringLiteral("old");
        base.current.backdrop.type = 3;
        // With this flag in the base's backdrop, the article's photo data and photo address are
        // expected in its backdrop.
        base.current.backdrop.articlePhoto = true;
        QuoteSettings read;
        QString error;
        // The article has no template key, since "template_" is not one, and the size it asks for
        // is not taken either. The second article brings no photo and must not receive that of the
        // first.
        const QJsonObject document{
            {"articles", QJsonArray{QJsonObject{{"text", "claim"}, {"speaker", QJsonObject{{"name", "Kim"}}},
                                                {"size", "basic"}, {"template_", "x"},
                                                {"photoData", QString::fromLatin1(smallPng().toBase64())},
                                                {"photoUrl", "https://example.invalid/p.png"}},
                                    QJsonObject{{"headline", "second"}}}}};
        QVERIFY2(readQuote(document, read, base, &error), qPrintable(error));
        QCOMPARE(read.articles.size(), 2);
        const QuoteContent &first = read.articles.at(0);
        QCOMPARE(first.quoteTemplate, QuoteTemplate(quoteTemplate));
        QCOMPARE(first.size, 2); // the quote's look, not the article's
        QCOMPARE(first.text, QStringLiteral("claim"));
        QVERIFY(first.outlet.isEmpty());
        QCOMPARE(first.speakers.at(0).name, firstName);
        QCOMPARE(first.speakers.at(0).text, QStringLiteral("said"));
        QCOMPARE(first.backdrop.imageData, smallPng());
        QCOMPARE(first.backdrop.imageUrl, QStringLiteral("https://example.invalid/p.png"));
        QCOMPARE(read.articles.at(1).headline, QStringLiteral("second"));
        QVERIFY(read.articles.at(1).backdrop.imageData.isEmpty());
    }

    void twoArticlesComeBack()
    {
        // The values are chosen away from the defaults, so that a key which the writer omits or
        // the reader skips shows up as a difference. A new field of the card should get a value
        // here too.
        QuoteSettings quote;
        QuoteContent first = card(QuoteTemplate::FactCheck, QStringLiteral("주장 \"인용\""));
        first.verdict = 3;
        first.highlights = {{0, 2}};
        first.pullouts = {{QStringLiteral("인용"), 4}};
        // Positional, in the order in which QuoteSpeaker declares its members; reordering them
        // would change what this sets.
        first.speakers[0] = {QStringLiteral("p1"), QStringLiteral("김"), QStringLiteral("의원"), QStringLiteral("말"),
                             {{0, 1}}, QStringLiteral("회견")};
        first.source.kind = 2;
        first.source.provider = QStringLiteral("연합");
        first.source.date = {2024, 3, 5};
        first.items = {{QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("%"), QString(), QStringLiteral("n"), 1}};
        first.itemSteps = 0;
        first.headlineVAlign = 2;
        first.headlineWidth = 1;
        first.outletMark = false;
        first.background = 1;
        first.autoAdvance = true;
        first.autoSeconds = 12;
        QuoteContent second = card(QuoteTemplate::PhotoPost, QStringLiteral("사진"));
        second.photoData = smallPng();
        second.imageData = smallPng();
        second.backdrop.type = 1;
        second.account = QStringLiteral("@a");
        second.verified = true;
        second.size = 1;
        quote.articles = {first, second};
        quote.article = 1;
        // Has to equal the article at the selected index, because reading restores current from
        // that slot and the comparison below would fail otherwise.
        quote.current = second;
        quote.stepAnchor = 1;
        quote.stepStage = 3;
        const QJsonObject written = writeQuote(quote);
        QuoteSettings read;
        QString error;
        QVERIFY2(readQuote(written, read, QuoteSettings(), &error), qPrintable(error));
        QCOMPARE(read.articles.size(), 2);
        QVERIFY(read.articles.at(0) == first);
        QVERIFY(read.articles.at(1) == second);
        QVERIFY(read.current == second);
        QCOMPARE(read.article, 1);
        QCOMPARE(read.stepAnchor, 1);
        QCOMPARE(read.stepStage, 3);
        // Equal settings are not the whole promise: writing what was read must also give the same
        // JSON, key for key.
        QCOMPARE(writeQuote(read), written);
        // Each article alone, through the quote list's form.
        for (const QuoteContent &c : {first, second}) {
            // The item is read over an empty card, so whatever the item form leaves out would be
            // lost here.
            QuoteContent item;
            QVERIFY2(readQuoteItem(writeQuoteItem(c), item, QuoteContent(), &error), qPrintable(error));
            QVERIFY(item == c);
        }
    }

    void writerForm()
    {
        // The first list holds keys that are written even at their defaults, the second those that
        // a fresh quote leaves out.
        const QJsonObject fresh = writeQuote(QuoteSettings());
        for (const char *key : {"template", "text", "highlights", "source", "highlightStep", "auto", "animations",
                                "continuation", "autoSeconds", "background", "step", "pullouts", "speakers", "size",
                                "headlineWidth"})
            QVERIFY2(fresh.contains(QLatin1String(key)), key);
        for (const char *key : {"headlineVAlign", "outletMark", "verdict", "itemSteps", "backdrop", "articles", "headline"})
            QVERIFY2(!fresh.contains(QLatin1String(key)), key);
        QCOMPARE(fresh.value("template").toString(), QStringLiteral("sns"));
        // Values outside their tables must neither index past them nor write a number: the first
        // word of each choice is written instead, as in "auto" for the size 9.
        QuoteSettings odd;
        odd.current.quoteTemplate = QuoteTemplate(42);
        odd.current.verdict = 17;
        odd.current.size = 9;
        const QJsonObject written = writeQuote(odd);
        QCOMPARE(written.value("template").toString(), QStringLiteral("sns"));
        QCOMPARE(written.value("verdict").toString(), QStringLiteral("true"));
        QCOMPARE(written.value("size").toString(), QStringLiteral("auto"));
        const QJsonObject item = writeQuoteItem(QuoteContent());
        // Tells a written null from a missing key, for which QJsonValue would answer undefined and
        // not null. The item form spells out defaults that the quote form omits, but has no step.
        QVERIFY(item.value("backdrop").isNull());
        QCOMPARE(item.value("headlineVAlign").toString(), QStringLiteral("middle"));
        QCOMPARE(item.value("outletMark").toBool(false), true);
        QCOMPARE(item.value("itemSteps").toString(), QStringLiteral("auto"));
        QVERIFY(!item.contains("step"));
    }

    // Texts and pictures past their caps are refused by the key that carries them.
    void caps_data()
    {
        QTest::addColumn<QJsonObject>("document");
        QTest::addColumn<QString>("message");
        // One character above the cap; justRight below sits exactly on it and must be accepted.
        const QString tooLong(maxQuoteTextLength + 1, QLatin1Char('x'));
        const QString justRight(maxQuoteTextLength, QLatin1Char('x'));
        for (const char *key : {"text", "headline", "note", "account", "posted"})
            QTest::addRow("%s", key) << QJsonObject{{key, tooLong}}
                                     << QStringLiteral("%1 is longer than 10000 characters.").arg(QLatin1String(key));
        // The message names the innermost key, text, without the list around it.
        QTest::addRow("speaker text") << QJsonObject{{"speakers", QJsonArray{QJsonObject{{"text", tooLong}}}}}
                                      << "text is longer than 10000 characters.";
        QTest::addRow("row label") << QJsonObject{{"items", QJsonArray{QJsonObject{{"label", tooLong}}}}}
                                   << "label is longer than 10000 characters.";
        // Plain text in a list has no key of its own, so the list's key is named.
        QTest::addRow("row text") << QJsonObject{{"items", QJsonArray{tooLong}}} << "items is longer than 10000 characters.";
        QTest::addRow("pull-out") << QJsonObject{{"pullouts", QJsonArray{tooLong}}}
                                  << "pullouts is longer than 10000 characters.";
        QTest::addRow("source url") << QJsonObject{{"source", QJsonObject{{"url", tooLong}}}}
                                    << "url is longer than 10000 characters.";
        // 16777216 / 3 x 4 + 8 is 22369628 characters, which decode to 16777221 bytes, five above
        // 16 MiB. The content is no picture either, so the message also shows that the size is
        // checked first.
        const QString bigPicture(16 * 1024 * 1024 / 3 * 4 + 8, QLatin1Char('A'));
        QTest::addRow("photoData") << QJsonObject{{"photoData", bigPicture}} << "photoData is larger than 16 MiB.";
        QTest::addRow("imageData") << QJsonObject{{"imageData", bigPicture}} << "imageData is larger than 16 MiB.";
        QTest::addRow("at the cap") << QJsonObject{{"text", justRight}} << QString();
    }

    void caps()
    {
        QFETCH(QJsonObject, document);
        QFETCH(QString, message);
        QuoteSettings read;
        QString error;
        // An empty message in the row stands for a document that is accepted, and the error text
        // must then stay empty as well.
        QCOMPARE(readQuote(document, read, QuoteSettings(), &error), message.isEmpty());
        QCOMPARE(error, message);
    }

    void picturesAreCheckedWithoutDecoding()
    {
        QuoteSettings read;
        QString error;
        // The header is well formed, so what is refused here is the claimed size: 40000 x 40000
        // pixels at four bytes each would take 6.4 GB.
        const QString bomb = QString::fromLatin1(bombPng().toBase64());
        QVERIFY(!readQuote(QJsonObject{{"imageData", bomb}}, read, QuoteSettings(), &error));
        QCOMPARE(error, QStringLiteral("imageData is not a picture."));
        QVERIFY(compressQuotePhoto(bombPng()).isEmpty());
        QVERIFY(!isPictureData(bombPng()));
        QVERIFY(isPictureData(smallPng()));
        QVERIFY(!isPictureData(QByteArray()));
    }

    // Base64 with line breaks, blanks, stray "=" and other characters reads as Qt's reader reads it.
    void inlinePicturesReadLikeBase64_data()
    {
        QTest::addColumn<QString>("text");
        const QString plain = QString::fromLatin1(smallPng().toBase64());
        QString broken;
        // Pieces of seven characters put the breaks inside the groups of four that Base64 decodes
        // together. Where i is a multiple of 3, a blank and a tab separate the pieces, elsewhere a
        // line break.
        for (qsizetype i = 0; i < plain.size(); i += 7)
            broken += plain.mid(i, 7) + (i % 3 ? QStringLiteral("\n") : QStringLiteral(" \t"));
        QString stray = plain;
        // The insertions hit the start, a "=" far from the end, and characters inside and outside
        // Latin-1; a reader that stops at the first "=" would lose the rest.
        stray.insert(13, QStringLiteral("=é*")).insert(40, QChar(0x3042)).insert(3, QLatin1Char('-'));
        QString unpadded = plain;
        while (unpadded.endsWith(QLatin1Char('=')))
            unpadded.chop(1);
        QTest::addRow("plain") << plain;
        QTest::addRow("line breaks and blanks") << broken;
        QTest::addRow("stray characters") << stray;
        QTest::addRow("unpadded") << unpadded;
        // The default decoding of Qt does not know the URL alphabet and skips "-", so where a "+"
        // was replaced the bytes come out different.
        QTest::addRow("url alphabet") << QString(plain).replace(QLatin1Char('+'), QLatin1Char('-'));
    }

    void inlinePicturesReadLikeBase64()
    {
        QFETCH(QString, text);
        // Qt's own decoder supplies the expected bytes, which spares the rows a result of their
        // own.
        const QByteArray expected = QByteArray::fromBase64(text.toLatin1());
        QuoteSettings read;
        QString error;
        const bool ok = readQuote(QJsonObject{{"photoData", text}}, read, QuoteSettings(), &error);
        // A refusal is right exactly when Qt's bytes are no picture, so a row may pass without
        // being accepted.
        QCOMPARE(ok, isPictureData(expected));
        if (ok)
            QCOMPARE(read.current.photoData, expected);
    }

    void compressedPhotos_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("stored");
        // The longer side is brought down to 1600 and the other follows in proportion: 3200 x 1000
        // is halved, and 900 x 2400 shrinks by a third to 600 x 1600. A picture below that is not
        // enlarged.
        QTest::addRow("large") << QSize(3200, 1000) << QSize(1600, 500);
        QTest::addRow("tall") << QSize(900, 2400) << QSize(600, 1600);
        QTest::addRow("small") << QSize(40, 30) << QSize(40, 30);
    }

    void compressedPhotos()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, stored);
        QImage picture(size, QImage::Format_ARGB32);
        // JPEG has no alpha channel, so the transparent part needs a colour to be laid on.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), QColor(200, 0, 0));
        // Painting has to be finished before the image is encoded.
        painter.end();
        const QByteArray jpeg = compressQuotePhoto(encoded(picture, "PNG"));
        // FF D8 opens every JPEG stream.
        QVERIFY(jpeg.startsWith("\xff\xd8"));
        const QImage back = QImage::fromData(jpeg, "JPEG");
        QCOMPARE(back.size(), stored);
        QVERIFY(!back.hasAlphaChannel());
        // The transparent half became white, the painted half stays red.
        const QColor right = back.pixelColor(back.width() - 2, back.height() / 2);
        const QColor left = back.pixelColor(1, back.height() / 2);
        // JPEG is lossy, so the colours are held to limits and not to exact values, and both
        // points lie well away from the edge between the halves.
        QVERIFY2(right.red() > 240 && right.green() > 240 && right.blue() > 240, qPrintable(right.name()));
        QVERIFY2(left.red() > 180 && left.green() < 40, qPrintable(left.name()));
        QVERIFY(compressQuotePhoto(QByteArray("not a picture")).isEmpty());
    }

    void pictureFiles()
    {
        QTemporaryDir dir;
        const QString photo = dir.filePath(QStringLiteral("photo.png"));
        QFile file(photo);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(smallPng());
        file.close();
        const QString fifo = dir.filePath(QStringLiteral("fifo.png"));
        // Opening a pipe for reading normally waits for a writer, and none ever comes here.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString missing = dir.filePath(QStringLiteral("missing.png"));
        QuoteSettings base;
        base.current.imageData = smallPng();
        QuoteSettings read;
        QString error;

        // Blanks around the path are trimmed. The file is a PNG, but what the quote stores is the
        // JPEG made from it, at the same 8 x 6 pixels.
        QVERIFY2(readQuote(QJsonObject{{"imageFile", QString(QLatin1Char(' ') + photo + QLatin1Char(' '))}}, read, QuoteSettings(), &error), qPrintable(error));
        QVERIFY(QImage::fromData(read.current.imageData, "JPEG").size() == QSize(8, 6));
        // An empty path removes the base's picture and is not an unreadable file.
        QVERIFY(readQuote(QJsonObject{{"imageFile", ""}}, read, base, &error));
        QVERIFY(read.current.imageData.isEmpty());
        // Nothing there, a pipe without a writer, a folder, and a device that never reaches an
        // end: all four give the same message and must give it quickly.
        for (const QString &path : {missing, fifo, dir.path(), QStringLiteral("/dev/zero")}) {
            QElapsedTimer clock;
            clock.start();
            QVERIFY(!readQuote(QJsonObject{{"imageFile", path}}, read, QuoteSettings(), &error));
            QCOMPARE(error, QStringLiteral("imageFile could not be read as a picture: %1").arg(path));
            QVERIFY2(clock.elapsed() < 5000, qPrintable(path)); // a pipe is never waited on
        }
        // A caller from the API keeps to its folders; the file is not opened.
        const QuoteFileRule onlyOthers = [](const QString &path) { return !path.endsWith(QLatin1String("photo.png")); };
        // The same photo was read without trouble above, so only the rule can be the reason for
        // this refusal. The rule answers true for a path that may be read.
        QVERIFY(!readQuote(QJsonObject{{"imageFile", photo}}, read, QuoteSettings(), onlyOthers, &error));
        QCOMPARE(error, QStringLiteral("imageFile %1 is outside the media folders (the recording folder or the "
                                       "production's folder).").arg(photo));
        // A production names no file to open: the picture key is ignored there.
        QVERIFY(readStoredQuote(QJsonObject{{"imageFile", photo}, {"template", "post"}}, read, 3));
        QVERIFY(read.current.imageData.isEmpty());
        QCOMPARE(read.current.quoteTemplate, QuoteTemplate::Post);
    }

    // A stored quote reads over the card its form's writer left out.
    void storedForms_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("cardTemplate");
        QTest::addColumn<int>("verdict");
        // The form number chooses the card that fills in for missing keys: form 0 gives Speech
        // with verdict 0, form 2 Sns with verdict 5, and form 3 Speech with verdict 5. These
        // values must not follow later changes of the defaults, or saved productions would open
        // differently.
        QTest::addRow("before the full records") << 0 << int(QuoteTemplate::Speech) << 0;
        QTest::addRow("full records") << 2 << int(QuoteTemplate::Sns) << 5;
        QTest::addRow("every template written") << 3 << int(QuoteTemplate::Speech) << 5;
    }

    void storedForms()
    {
        QFETCH(int, form);
        QFETCH(int, cardTemplate);
        QFETCH(int, verdict);
        QuoteSettings read;
        // The articles name a template but no verdict, so the verdict read shows the card beneath
        // them. The second document leaves out the template too.
        QVERIFY(readStoredQuote(object(R"({"text":"x","articles":[{"template":"bars"},{"template":"chat"}]})"), read, form));
        QCOMPARE(read.articles.at(0).verdict, verdict);
        QVERIFY(readStoredQuote(object(R"({"text":"x"})"), read, form));
        QCOMPARE(int(read.current.quoteTemplate), cardTemplate);
        QCOMPARE(read.current.verdict, verdict);
    }

    // A production saved by the build before cards named every template: each card opens as it
    // was, and once saved again its quote documents stay the same from save to save.
    void earlierProductionKeepsItsCards()
    {
        preset::InputElements elements;
        // The news elements have to be registered before reading, since the reader gets its
        // knowledge of them through this table.
        registerNewsElements(elements);
        QFile file(QStringLiteral(VASK_TEST_DATA "/quotes-saved-earlier.vask"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        preset::PresetDocument first;
        QString error;
        QVERIFY2(readPresetXml(elements, file.readAll(), &first, &error), qPrintable(error));
        QCOMPARE(first.inputs.size(), 20);
        // The input at index i holds template number i, and its title and text are derived from
        // that number. Inserting a template in the middle or reordering them would therefore fail
        // here, as it would alter the saved cards' meaning.
        for (int i = 0; i < quoteTemplateCount; ++i) {
            const InputItem &input = first.inputs.at(i);
            const QString key = quoteTemplateKey(i);
            QCOMPARE(input.title, QStringLiteral("quote ") + key);
            QCOMPARE(int(input.quote.current.quoteTemplate), i);
            QCOMPARE(input.quote.current.text, QStringLiteral("%1 카드의 글 %2").arg(key).arg(i));
            // Templates without rows must open with none, rather than with rows left over from a
            // default.
            const bool rows = quoteTemplateHasRows(i);
            QCOMPARE(input.quote.current.items.size(), rows ? 2 : 0);
            if (rows)
                QCOMPARE(input.quote.current.items.at(0),
                         (QuoteRow{"가", "42.5", "%", "첫째", "1시간 전", 1}));
        }
        QCOMPARE(first.inputs.at(16).quote.current.verdict, 3);
        QCOMPARE(first.inputs.at(0).quote.current.speakers.at(0).name, QStringLiteral("김기자"));
        QVERIFY(!first.inputs.at(3).quote.current.photoData.isEmpty());
        QCOMPARE(first.inputs.at(2).quote.current.backdrop.type, 1);
        QVERIFY(!first.inputs.at(6).quote.current.animations);
        // The last input is the one with several articles; its current card has to be the one in
        // the selected slot, 1.
        const QuoteSettings &multi = first.inputs.at(19).quote;
        QCOMPARE(multi.articles.size(), 3);
        QCOMPARE(multi.article, 1);
        QCOMPARE(multi.current.quoteTemplate, QuoteTemplate::Sns);
        QCOMPARE(multi.articles.at(0).quoteTemplate, QuoteTemplate::Speech);
        QCOMPARE(multi.articles.at(2).items.value(0).label, QStringLiteral("찬성"));
        QCOMPARE(multi.stepStage, 1);

        // Compared with the next save and not with the file on disk, because the first save
        // already moves the production to the present form.
        const QByteArray saved = writePresetXml(elements, first);
        preset::PresetDocument second;
        QVERIFY2(readPresetXml(elements, saved, &second, &error), qPrintable(error));
        for (int i = 0; i < first.inputs.size(); ++i) {
            QVERIFY2(second.inputs.at(i).quote == first.inputs.at(i).quote, qPrintable(first.inputs.at(i).title));
            // Equal settings could still be written differently, so the documents are compared as
            // well.
            QCOMPARE(writeQuote(second.inputs.at(i).quote), writeQuote(first.inputs.at(i).quote));
        }
        QCOMPARE(writePresetXml(elements, second), saved);
    }
};

// The include below is needed because the Q_OBJECT class is defined in a source file: its
// generated code must be compiled here, after the class.
VASK_TEST_CLASS(QuoteDocumentTest)
#include "tst_quotedocument.moc"
