// The meta data of news pages for link previews: recorded pages in UTF-8, in EUC-KR named only
// by the page, with single-quoted and unquoted attributes, and a hostile head; references in
// the values; and how the result fills a quote card's blank fields.
#include "common/testmain.h"

#include "news/opengraph.h"

#include <QFile>
#include <QStringDecoder>
#include <QTest>

using namespace kelm::news;

namespace {

// Ends the whole program when a page is missing, since QVERIFY cannot be used in a function that
// returns a value.
QByteArray page(const char *name)
{
    QFile file(QStringLiteral(VASK_TEST_DATA "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test page %s", name);
    return file.readAll();
}

} // namespace

class OpenGraphTest : public QObject
{
    Q_OBJECT

private slots:
    void utf8Page()
    {
        const OpenGraph og = parseOpenGraph(page("opengraph-utf8.html"), QString());
        QCOMPARE(og.siteName, QStringLiteral("한빛일보 & 방송")); // name= works like property=
        QCOMPARE(og.title, QStringLiteral("첫 번째 제목 가가"));   // content first; the first title wins
        QCOMPARE(og.image, QStringLiteral("https://news.example.invalid/a.jpg"));
        QCOMPARE(og.author, QStringLiteral("김 기자")); // the web address is skipped
        QCOMPARE(og.publishedTime, QStringLiteral("2024-03-05T14:30:00+09:00"));
        QCOMPARE(og.section, QStringLiteral("정치"));
    }

    // With an empty charset argument the encoding named inside the page decides.
    void pageNamesItsEncoding()
    {
        const QByteArray bytes = page("opengraph-euckr.html");
        // Decoders beyond the Unicode forms and Latin-1 depend on how Qt was built, so a missing
        // one skips the test.
        if (!QStringDecoder("EUC-KR").isValid())
            QSKIP("This Qt has no EUC-KR decoder.");
        const OpenGraph og = parseOpenGraph(bytes, QString());
        QCOMPARE(og.siteName, QStringLiteral("서울신문사"));
        QCOMPARE(og.title, QStringLiteral("국회, 예산안 처리"));
        QCOMPARE(og.publishedTime, QStringLiteral("2023-11-30"));
        // The response's charset is believed over the page's own.
        const OpenGraph hinted = parseOpenGraph(bytes, QStringLiteral(" utf-8 "));
        // The same bytes read as UTF-8 are malformed. The replacement characters show that the
        // hint was really used and did not quietly give way to the page's charset.
        QVERIFY(hinted.title != og.title);
        QVERIFY(hinted.title.contains(QChar::ReplacementCharacter));
        // A charset without a decoder reads as UTF-8.
        QCOMPARE(parseOpenGraph(page("opengraph-utf8.html"), QStringLiteral("no-such-charset")).section,
                 QStringLiteral("정치"));
    }

    void singleQuotedAndUnquoted()
    {
        const OpenGraph og = parseOpenGraph(page("opengraph-single-quoted.html"), QString());
        QCOMPARE(og.siteName, QStringLiteral("Daily"));
        QCOMPARE(og.title, QStringLiteral("A & B"));
        QCOMPARE(og.section, QStringLiteral("경제 <속보>"));
        QVERIFY(og.image.isEmpty()); // <metadata> is no meta element
        // A fresh card has every field blank, so the returned list names just what the page could
        // supply, by the card's keys and not the page's.
        QuoteContent card;
        QCOMPARE(applyOpenGraph(og, card), QStringList({"outlet", "headline", "section"})); // 05-03-2024 is no date
    }

    // 512 KiB of meta elements that never end: what comes after the cap is not read, and the
    // unterminated elements give nothing.
    void hostileHead()
    {
        QByteArray head = "<html><head><meta charset=\"utf-8\"><meta property=\"og:site_name\" content=\"Real\">";
        // Each repetition has no closing ">", and the loop ends at or past 512 KiB, so the section
        // element added afterwards starts beyond the cap.
        while (head.size() < 512 * 1024)
            head += "<meta property=\"og:title\" content=\"never ends <meta charset=x ";
        head += "<meta property=\"og:section\" content=\"after the cap\"></head>";
        const OpenGraph og = parseOpenGraph(head, QString());
        QCOMPARE(og.siteName, QStringLiteral("Real"));
        QVERIFY(og.title.isEmpty());
        QVERIFY(og.section.isEmpty());
        // A charset value that runs on past the cap must yield a wholly default result.
        QByteArray unclosed(512 * 1024, 'a');
        unclosed.prepend("<meta charset=");
        QCOMPARE(parseOpenGraph(unclosed, QString()), OpenGraph());
    }

    void decodedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("decoded");
        QTest::addRow("decimal") << "&#44032;" << "가";
        QTest::addRow("hex") << "&#xAC00;" << "가";
        // Only a small x introduces a hexadecimal reference; the capital form stays as text.
        QTest::addRow("capital X") << "&#X41;" << "&#X41;";
        QTest::addRow("zero") << "a&#0;b" << "ab";
        // 1114112 is 0x110000, one past the last code point 0x10FFFF. Such a reference is dropped,
        // as zero is, and not kept as text.
        QTest::addRow("past Unicode") << "a&#1114112;b" << "ab";
        // This code point lies above 0xFFFF and takes a surrogate pair, two QChars, in a QString.
        QTest::addRow("astral") << "&#x1F600;" << QString::fromUcs4(U"\U0001F600", 1);
        QTest::addRow("unclosed") << "&#65" << "&#65";
        QTest::addRow("white space") << " a  \n b " << "a b";
        QTest::addRow("named") << "&quot;&apos;&lt;&gt;&nbsp;&amp;" << "\"'<> &";
        // Decoding &amp; before the others would turn this into "<", decoding the text twice.
        QTest::addRow("amp last") << "&amp;lt;" << "&lt;";
        QTest::addRow("other named") << "&copy;" << "&copy;";
    }

    void decodedText()
    {
        QFETCH(QString, text);
        QFETCH(QString, decoded);
        QCOMPARE(decodeHtmlText(text), decoded);
    }

    void fillsBlankFields_data()
    {
        QTest::addColumn<QString>("published");
        QTest::addColumn<bool>("hasDate");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QStringList>("filled");
        QTest::addColumn<QString>("time");
        // The time is taken as written, 14:30; the offset of +09:00 is not applied.
        QTest::addRow("date and time") << "2024-03-05T14:30:00+09:00" << false << "" 
                                       << QStringList({"outlet", "headline", "section", "reporter", "date", "time"}) << "14:30";
        // A headline of blanks counts as empty and is filled.
        QTest::addRow("date only") << "2024-03-05" << false << "   "
                                   << QStringList({"outlet", "headline", "section", "reporter", "date"}) << "";
        QTest::addRow("not a date") << "05-03-2024" << false << "kept"
                                    << QStringList({"outlet", "section", "reporter"}) << "";
        // Date and time are judged apart: 30 February gives no date, yet 09:15 is still used.
        QTest::addRow("impossible date") << "2024-02-30 09:15" << false << "kept"
                                         << QStringList({"outlet", "section", "reporter", "time"}) << "09:15";
        // The card's own date stays while the blank time is filled; the blank before the value
        // does no harm.
        QTest::addRow("date already set") << " 2024-03-05 08:00" << true << "kept"
                                          << QStringList({"outlet", "section", "reporter", "time"}) << "08:00";
    }

    void fillsBlankFields()
    {
        QFETCH(QString, published);
        QFETCH(bool, hasDate);
        QFETCH(QString, headline);
        QFETCH(QStringList, filled);
        QFETCH(QString, time);
        OpenGraph og;
        // Twenty characters, of which the card's provider takes the first sixteen.
        og.siteName = QStringLiteral("12345678901234567890");
        og.title = QStringLiteral("Title");
        og.section = QStringLiteral("Section");
        og.author = QStringLiteral("Reporter");
        og.publishedTime = published;
        // Set as well, though no expected list has a key for it: the picture is not among the
        // fields reported as filled.
        og.image = QStringLiteral("https://example.invalid/i.jpg");
        QuoteContent card;
        card.headline = headline;
        if (hasDate)
            card.source.date = {2020, 1, 1};
        QCOMPARE(applyOpenGraph(og, card), filled);
        QCOMPARE(card.source.provider, QStringLiteral("1234567890123456"));
        QCOMPARE(card.headline, headline.trimmed().isEmpty() ? QStringLiteral("Title") : headline);
        QCOMPARE(card.time, time);
        if (filled.contains(QLatin1String("date")))
            QCOMPARE(card.source.date, (PartialDate{2024, 3, 5}));
        else
            QCOMPARE(card.source.date.year, hasDate ? 2020 : 0);
        // Filled fields are never overwritten.
        OpenGraph other = og;
        other.siteName = other.title = other.section = other.author = QStringLiteral("other");
        other.publishedTime = QStringLiteral("2019-01-01T01:01");
        const QuoteContent before = card;
        const QStringList again = applyOpenGraph(other, card);
        // Only outlet and headline are checked here, because the second page has a valid date and
        // time and may rightly fill those where a row left them blank.
        QVERIFY(!again.contains(QLatin1String("outlet")));
        QVERIFY(!again.contains(QLatin1String("headline")));
        QCOMPARE(card.source.provider, before.source.provider);
    }
};

VASK_TEST_CLASS(OpenGraphTest)
#include "tst_opengraph.moc"
