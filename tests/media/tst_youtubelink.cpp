// The grammar of YouTube links and start times, on the forms people paste, and the consent
// store that every YouTube feature asks first.
#include "common/settingssandbox.h"
#include "common/testmain.h"
#include "media/youtubeconsent.h"
#include "media/youtubelink.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QtTest>

using namespace kelm;

// Checks the link, time and caption parsers, the text they are turned back into, and the stored
// consent. Qt Test pairs the slots by name: a slot ending in _data fills a table, and its partner
// runs once per row and fetches the columns by their names, so a renamed column must change in
// both. The parser tests carry nothing from one row to the next. The consent tests do share state,
// the settings and the one notifier, so each sets up a sandbox and a signal spy before its first
// change.
class TestYouTubeLink : public QObject
{
    Q_OBJECT

private slots:
    // Each row holds the whole outcome. A refused link expects empty ids, start 0 and no canonical
    // address, so an error never comes with a half-filled result.
    void links_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error"); // empty: accepted
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("canonical");
        // Accepted rows with a video expect this form whatever host or path was pasted. The start
        // time is not part of it; it comes back only as a number.
        const QString watch = "https://www.youtube.com/watch?v=";
        QTest::addRow("bare id with blanks") << "  dQw4w9WgXcQ " << "" << "dQw4w9WgXcQ" << "" << 0 << watch + "dQw4w9WgXcQ";
        // One character too many for an id, so the text is read as an address without a scheme. It
        // then fails as a host name, which is why the message shows it in small letters.
        QTest::addRow("twelve characters") << "dQw4w9WgXcQx" << "Not a YouTube link: dqw4w9wgxcqx" << "" << "" << 0 << "";
        QTest::addRow("no scheme, m. label") << "m.youtube.com/watch?v=dQw4w9WgXcQ" << "" << "dQw4w9WgXcQ" << "" << 0
                                             << watch + "dQw4w9WgXcQ";
        // Both t and si are gone from the canonical address; t survives as the start of 90
        // seconds.
        QTest::addRow("short link with t") << "https://youtu.be/dQw4w9WgXcQ?t=90&si=x" << "" << "dQw4w9WgXcQ" << "" << 90
                                           << watch + "dQw4w9WgXcQ";
        QTest::addRow("watch with list") << "https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PL12345&index=3" << ""
                                         << "dQw4w9WgXcQ" << "PL12345" << 0 << watch + "dQw4w9WgXcQ&list=PL12345";
        // The time may also stand after the #: 1m5s is 60 + 5 = 65.
        QTest::addRow("fragment start") << "https://www.youtube.com/watch?v=dQw4w9WgXcQ#t=1m5s" << "" << "dQw4w9WgXcQ"
                                        << "" << 65 << watch + "dQw4w9WgXcQ";
        // "videoseries" has eleven characters, as many as a video id, so it must be recognised
        // before the id check or it would pass as a video. The result is a plain playlist link on
        // the main host.
        QTest::addRow("embed series") << "https://www.youtube-nocookie.com/embed/videoseries?list=PLabc" << "" << ""
                                      << "PLabc" << 0 << "https://www.youtube.com/playlist?list=PLabc";
        QTest::addRow("playlist without list") << "https://www.youtube.com/playlist" << "The link has no video: https://www.youtube.com/playlist"
                                               << "" << "" << 0 << "";
        // A list id alone is not enough: on the bare origin the link is still refused, while the
        // same list under /playlist is accepted below.
        QTest::addRow("bare origin with list") << "https://www.youtube.com/?list=PLabc"
                                               << "The link has no video: https://www.youtube.com/?list=PLabc" << "" << "" << 0 << "";
        // Known pages without a video get a message of their own; the channel and search rows
        // below expect the same one.
        QTest::addRow("handle page") << "https://www.youtube.com/@someone"
                                     << "Channel, search and feed pages are not videos: paste a video, live or playlist link."
                                     << "" << "" << 0 << "";
        // A YouTube host with a path of no known kind gets a third message, different from both
        // the missing video and the channel page.
        QTest::addRow("about page") << "https://www.youtube.com/about"
                                    << "Not a YouTube video, live or playlist link: https://www.youtube.com/about" << "" << ""
                                    << 0 << "";
        // The scheme is judged before the host and the id, both of which would pass here.
        QTest::addRow("other scheme") << "ftp://youtube.com/watch?v=dQw4w9WgXcQ"
                                      << "Not a web link: ftp://youtube.com/watch?v=dQw4w9WgXcQ" << "" << "" << 0 << "";
        QTest::addRow("javascript") << "javascript:alert(1)" << "Not a web link: javascript:alert(1)" << "" << "" << 0 << "";
        // For a bad id the message quotes only the id, not the whole link.
        QTest::addRow("bad id") << "https://youtu.be/short" << "Not a valid YouTube video id: short" << "" << "" << 0 << "";
        QTest::addRow("empty") << "  " << "Paste a YouTube link." << "" << "" << 0 << "";
        QTest::addRow("live path") << "https://www.youtube.com/live/dQw4w9WgXcQ" << "" << "dQw4w9WgXcQ" << "" << 0
                                   << watch + "dQw4w9WgXcQ";
        QTest::addRow("playlist with list") << "https://www.youtube.com/playlist?list=PLabc" << "" << "" << "PLabc" << 0
                                            << "https://www.youtube.com/playlist?list=PLabc";
        QTest::addRow("channel page") << "https://www.youtube.com/channel/UC123"
                                      << "Channel, search and feed pages are not videos: paste a video, live or playlist link."
                                      << "" << "" << 0 << "";
        QTest::addRow("search results") << "https://www.youtube.com/results?search_query=x"
                                        << "Channel, search and feed pages are not videos: paste a video, live or playlist link."
                                        << "" << "" << 0 << "";
        QTest::addRow("bare origin") << "https://www.youtube.com" << "The link has no video: https://www.youtube.com" << ""
                                     << "" << 0 << "";
        // The id is checked after percent-decoding, so %21 shows up as "!" in the message. A bad
        // list refuses the whole link, even though its video id is good.
        QTest::addRow("bad list id") << "https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=P%21"
                                     << "Not a valid YouTube playlist id: P!" << "" << "" << 0 << "";
        QTest::addRow("watch without v") << "https://www.youtube.com/watch?x=1"
                                         << "The link has no video: https://www.youtube.com/watch?x=1" << "" << "" << 0 << "";
        // The start key works like t and takes the clock form: 1 * 3600 + 2 * 60 + 3 = 3723.
        QTest::addRow("gaming label, start key") << "https://gaming.youtube.com/watch?v=dQw4w9WgXcQ&start=1:02:03" << ""
                                                 << "dQw4w9WgXcQ" << "" << 3723 << watch + "dQw4w9WgXcQ";
        QTest::addRow("two labels") << "https://www.m.youtube.com/watch?v=dQw4w9WgXcQ"
                                    << "Not a YouTube link: www.m.youtube.com" << "" << "" << 0 << "";
    }

    // The flags and the index that the table above leaves out.
    void linkFlags_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("live");
        QTest::addColumn<bool>("shorts");
        QTest::addRow("index 3") << "https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PL12345&index=3" << 3 << false << false;
        QTest::addRow("index 0") << "https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PL12345&index=0" << 0 << false << false;
        // An unreadable index is no error; it falls back to 0, the same value as for a link
        // without one.
        QTest::addRow("index not a number") << "https://www.youtube.com/watch?v=dQw4w9WgXcQ&index=x" << 0 << false << false;
        QTest::addRow("live") << "https://youtube.com/live/dQw4w9WgXcQ" << 0 << true << false;
        QTest::addRow("shorts") << "https://youtube.com/shorts/dQw4w9WgXcQ" << 0 << false << true;
    }

    void linkFlags()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(bool, live);
        QFETCH(bool, shorts);
        const YouTubeLink link = parseYouTubeLink(text);
        // Stops the row here if the link was refused, with the parser's own message in the test
        // output, before the flags are compared.
        QVERIFY2(link.ok, qPrintable(link.error));
        QCOMPARE(link.index, index);
        QCOMPARE(link.live, live);
        QCOMPARE(link.shorts, shorts);
    }

    // Covers the off and on words in any case and with blanks around them, then language codes.
    // Refused values expect the outputs just as the caller left them.
    void captions_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("understood");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("language");
        QTest::addRow("off") << "off" << true << false << "";
        QTest::addRow("FALSE") << "FALSE" << true << false << "";
        QTest::addRow("0") << "0" << true << false << "";
        QTest::addRow("on") << " on " << true << true << "";
        QTest::addRow("True") << "True" << true << true << "";
        // An underscore becomes a dash. Only the language part is put in small letters: the region
        // keeps its case, so EN_us in the next row gives en-us and not en-US.
        QTest::addRow("en_GB") << "en_GB" << true << true << "en-GB";
        QTest::addRow("EN_us") << "EN_us" << true << true << "en-us";
        QTest::addRow("pt-BR") << "pt-BR" << true << true << "pt-BR";
        QTest::addRow("KO") << "KO" << true << true << "ko";
        QTest::addRow("whole name") << "english" << false << false << "unchanged";
        QTest::addRow("empty") << "" << false << false << "unchanged";
        QTest::addRow("two dashes") << "en-GB-x" << false << false << "unchanged";
    }

    void captions()
    {
        QFETCH(QString, value);
        QFETCH(bool, understood);
        QFETCH(bool, on);
        QFETCH(QString, language);
        bool gotOn = false;
        // No accepted row yields this word, so finding it afterwards proves that a refused value
        // did not write to the output.
        QString gotLanguage = QStringLiteral("unchanged");
        QCOMPARE(parseYouTubeCaptions(value, &gotOn, &gotLanguage), understood);
        QCOMPARE(gotOn, on);
        QCOMPARE(gotLanguage, language);
        // Off comes first, then On when no language is set, otherwise the code itself. The text is
        // the tidied form: en_GB comes back as en-GB.
        if (understood) // the text form reads back as the same captions
            QCOMPARE(youTubeCaptionsText(gotOn, gotLanguage),
                     !on ? QStringLiteral("Off") : language.isEmpty() ? QStringLiteral("On") : language);
    }

    // Negative times show as zero and milliseconds are cut, not rounded: 3599999 ms is 3599 whole
    // seconds, so 59:59. The hours part appears from 3600000 ms on and may grow past two digits.
    void clockText_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::addRow("negative") << qint64(-5000) << "0:00";
        QTest::addRow("65 s") << qint64(65000) << "1:05";
        QTest::addRow("59:59.999") << qint64(3599999) << "59:59";
        QTest::addRow("one hour") << qint64(3600000) << "1:00:00";
        QTest::addRow("1:02:03") << qint64(3723000) << "1:02:03";
        QTest::addRow("100 hours") << qint64(360000000) << "100:00:00";
    }

    void clockText()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(formatYouTubeTime(ms), text);
    }

    // An accepted piece keeps its address as typed, apart from outer blanks, and is not made
    // canonical. A bare id is the exception and becomes a watch link.
    void listItems_data()
    {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("live");
        const QString watch = "https://www.youtube.com/watch?v=";
        QTest::addRow("bare id") << " dQw4w9WgXcQ " << "" << watch + "dQw4w9WgXcQ" << 0 << false;
        // The time stays in the address and is also read into the start, so both hold 5.
        QTest::addRow("watch with list") << "https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PLabc&t=5" << ""
                                         << "https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PLabc&t=5" << 5 << false;
        QTest::addRow("short link") << "youtu.be/dQw4w9WgXcQ" << "" << "youtu.be/dQw4w9WgXcQ" << 0 << false;
        QTest::addRow("live path") << "https://youtube.com/live/dQw4w9WgXcQ" << ""
                                   << "https://youtube.com/live/dQw4w9WgXcQ" << 0 << true;
        // This is a valid link for parseYouTubeLink, but it names no video, so the list parser
        // refuses it with its own message.
        QTest::addRow("playlist") << "https://www.youtube.com/playlist?list=PLabc"
                                  << "A YouTube list takes videos; this is a playlist link (add it as a YouTube input of its "
                                     "own): https://www.youtube.com/playlist?list=PLabc"
                                  << "" << 0 << false;
        // An error from reading the link itself is handed on unchanged.
        QTest::addRow("not a link") << "ftp://x" << "Not a web link: ftp://x" << "" << 0 << false;
    }

    void listItems()
    {
        QFETCH(QString, piece);
        QFETCH(QString, error);
        QFETCH(QString, url);
        QFETCH(int, start);
        QFETCH(bool, live);
        YouTubeListItem item;
        QString got;
        QCOMPARE(parseYouTubeListItem(piece, &item, &got), error.isEmpty());
        QCOMPARE(got, error);
        // For a refused piece only the return value and the message are checked; the item's
        // content is not.
        if (!error.isEmpty())
            return;
        QCOMPARE(item.url, url);
        QCOMPARE(item.videoId, QStringLiteral("dQw4w9WgXcQ"));
        QCOMPARE(item.start, start);
        // None of the pieces sets an end, and 0 stands for that.
        QCOMPARE(item.end, 0);
        QCOMPARE(item.live, live);
    }

    void linkLists()
    {
        // Starts with one default item, so that a list cleared or added to by a failed parse would
        // show in its size.
        QList<YouTubeListItem> items{YouTubeListItem()};
        QString error;
        // Blank parts between the bars are skipped, which leaves nothing here; that is an error
        // and not an empty list.
        QVERIFY(!parseYouTubeLinkList(QStringLiteral(" | |  ||"), &items, &error));
        QCOMPARE(error, QStringLiteral("A YouTube list needs at least one video link."));
        QCOMPARE(items.size(), 1); // a failed parse leaves the list alone
        QVERIFY(!parseYouTubeLinkList(QStringLiteral("dQw4w9WgXcQ|https://example.com/x|ftp://y"), &items, &error));
        QCOMPARE(error, QStringLiteral("Not a YouTube link: example.com")); // the first failing part
        // Success replaces the old content: two links give size 2, where appending to the default
        // item would give 3. The blank part and the trailing bar add nothing.
        QVERIFY(parseYouTubeLinkList(QStringLiteral("dQw4w9WgXcQ| |youtu.be/aaaaaaaaaaa?t=7|"), &items, &error));
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[1].videoId, QStringLiteral("aaaaaaaaaaa"));
        QCOMPARE(items[1].start, 7);
    }

    // The endpoint gets the canonical watch address, not the short link. It is encoded as a whole:
    // its own & must become %26, or the list would be read as a parameter of the endpoint instead
    // of as part of url.
    void oEmbedAddress()
    {
        const YouTubeLink link = parseYouTubeLink(QStringLiteral("https://youtu.be/dQw4w9WgXcQ?list=PL_a-b"));
        QCOMPARE(youTubeOEmbedUrl(QStringLiteral("https://example.test/oembed"), link),
                 QStringLiteral("https://example.test/oembed?url=https%3A%2F%2Fwww.youtube.com%2Fwatch%3Fv%3DdQw4w9WgXcQ"
                                "%26list%3DPL_a-b&format=json"));
    }

    void links()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QFETCH(QString, video);
        QFETCH(QString, list);
        QFETCH(int, start);
        QFETCH(QString, canonical);
        const YouTubeLink link = parseYouTubeLink(text);
        QCOMPARE(link.error, error);
        // ok and the message must agree: an accepted link has no error text, and a refused one
        // always has some.
        QCOMPARE(link.ok, error.isEmpty());
        QCOMPARE(link.videoId, video);
        QCOMPARE(link.listId, list);
        QCOMPARE(link.startSeconds, start);
        QCOMPARE(link.canonicalUrl, canonical);
    }

    // The upper limit is 360000 seconds, or 100 hours, and is itself allowed; 100h1s is one second
    // over. Fractions are cut. In clock form only the leading part may reach 60: 60:00 is 3600,
    // while 1:60 and 1:60:00 are refused. The last entry is too large even for a 64-bit integer
    // and must be refused, not wrap round to some valid time.
    void times_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("seconds"); // -1 rejected
        for (const auto &[text, seconds] : std::initializer_list<std::pair<const char *, int>>{
                 {"90", 90}, {"90s", 90}, {"90.9", 90}, {"1m30s", 90}, {"1:30", 90}, {"1:02:03", 3723},
                 {"60:00", 3600}, {"360000", 360000}, {"100h", 360000}, {"1H30M", 5400}, {"1:60", -1},
                 {"1:60:00", -1}, {"360001", -1}, {"100h1s", -1}, {"", -1}, {"h", -1},
                 {"99999999999999999999", -1}})
            QTest::addRow("%s", text) << QString::fromLatin1(text) << seconds;
    }

    void times()
    {
        QFETCH(QString, text);
        QFETCH(int, seconds);
        // Starts as true, so a refusal passes only if the parser really writes false.
        bool ok = true;
        QCOMPARE(parseYouTubeTime(text, &ok), seconds);
        QCOMPARE(ok, seconds >= 0);
    }

    // Only the current version counts; every change is announced.
    void consent()
    {
        // Must come before the first read of the settings: the check below expects that no
        // agreement is stored yet.
        SettingsSandbox sandbox;
        QSignalSpy changed(youtubeconsent::Notifier::instance(), &youtubeconsent::Notifier::changed);
        QVERIFY(!youtubeconsent::isAccepted());
        youtubeconsent::accept();
        QVERIFY(youtubeconsent::isAccepted());
        QVERIFY(!QSettings().value(youtubeconsent::consentAtKey).toString().isEmpty());
        // The version is compared exactly, so a single leading blank voids the agreement. Writing
        // the key directly goes round accept() and sends no signal.
        QSettings().setValue(youtubeconsent::consentVersionKey, QString(" " + youtubeconsent::policyVersion));
        QVERIFY(!youtubeconsent::isAccepted());
        QSettings().setValue(youtubeconsent::consentVersionKey, "2020-01-01");
        QVERIFY(!youtubeconsent::isAccepted());
        // Withdrawing works and is announced even though the stored version no longer counts. It
        // also removes the time of the agreement.
        youtubeconsent::withdraw();
        QVERIFY(!youtubeconsent::isAccepted());
        QVERIFY(!QSettings().contains(youtubeconsent::consentAtKey));
        // One signal from accept() and one from withdraw(); the two direct writes to the settings
        // add none.
        QCOMPARE(changed.count(), 2);
    }

    // A second agreement is announced again and moves the stored time on.
    void consentTwice()
    {
        SettingsSandbox sandbox;
        QSignalSpy changed(youtubeconsent::Notifier::instance(), &youtubeconsent::Notifier::changed);
        youtubeconsent::accept();
        // An old time is planted because two agreements within the same second could store equal
        // text, and the test could not tell whether the second one wrote anything.
        QSettings().setValue(youtubeconsent::consentAtKey, QStringLiteral("2000-01-01T00:00:00Z"));
        youtubeconsent::accept();
        QCOMPARE(changed.count(), 2);
        const QDateTime at = QDateTime::fromString(QSettings().value(youtubeconsent::consentAtKey).toString(), Qt::ISODate);
        QVERIFY(at.isValid());
        // The stored text must carry its UTC mark; without it Qt would read the time as local, and
        // the age check below would be off by the zone's offset.
        QCOMPARE(at.timeSpec(), Qt::UTC);
        QVERIFY(at.secsTo(QDateTime::currentDateTimeUtc()) < 60);
    }

    // The language code is matched exactly, so KO gets the same treatment as any other language,
    // unlike in the captions, where it is read as ko.
    void privacyLink_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("korean");
        QTest::addRow("ko") << "ko" << true;
        QTest::addRow("en") << "en" << false;
        QTest::addRow("ja") << "ja" << false;
        QTest::addRow("KO is no code") << "KO" << false;
    }

    void privacyLink()
    {
        QFETCH(QString, language);
        QFETCH(bool, korean);
        // Compares with the address for ko instead of a literal, so the test holds if the
        // addresses change, as long as Korean keeps one of its own.
        QCOMPARE(youtubeconsent::privacyUrl(language) == youtubeconsent::privacyUrl(QStringLiteral("ko")), korean);
        QVERIFY(youtubeconsent::privacyUrl(language).startsWith(QLatin1String("https://")));
    }
};

// The Q_OBJECT class stands in a .cpp file, so moc's output has to be included after it; Qt Test
// finds the slots through that generated data.
VASK_TEST_CLASS(TestYouTubeLink)
#include "tst_youtubelink.moc"
