// The "YouTube" and "YouTubeList" descriptions of AddInput, through the engine's call road with
// the YouTube module installed as in the program, and the builders that write them back. Their
// refusals are checked over HTTP (tests/api/tst_youtubeapi.cpp).
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/inputitem.h"
#include "core/listlimits.h"
#include "core/namelimits.h"
#include "media/youtubelink.h"
#include "sources/sourceidentity.h"
#include "youtube/youtubedescription.h"
#include "youtube/youtubemodule.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace kelm;

namespace {

// An engine with the YouTube module added before the first call, so AddInput knows the YouTube
// description types. Each test makes its own rig and so starts with no inputs left over from
// another.
struct AddRig
{
    testing::EngineRig rig;
    AddRig() { rig.addModule<youtube::YouTubeModule>(); }

    // Sends the description as the value of AddInput, with nothing in the argument between. A
    // refusal is not an exception but a result with ok false and a message, so tests check ok
    // before they read last().
    FunctionResult add(const QString &description) { return rig.call(QStringLiteral("AddInput"), {}, description); }
    // The input appended by the latest successful add. The list must not be empty, and the
    // reference points into the engine's own state, so it has to be fetched again after another
    // add.
    const InputItem &last() const { return rig.engine->state().inputs.constLast(); }
};

// A bare id of eleven characters. It stands alone as a link or is put into longer addresses, and
// listLimit() relies on its length when it cuts one entry off.
const QString kVideo = QStringLiteral("dQw4w9WgXcQ");

} // namespace

class TestYouTubeDescriptions : public QObject
{
    Q_OBJECT

private slots:
    // What an accepted single description puts into the new input.
    void single()
    {
        AddRig r;
        // Packs in what the parser has to tolerate: a lowercase type, blanks around parts, an
        // empty part, a part with no option name (=x), three spellings of true, a size with a
        // trailing P and a language with an underscore.
        const FunctionResult result = r.add(QStringLiteral(
            "youtube | https://youtu.be/%1?t=1m | |=x| Loop=on |Mute=1|PlayOnPreview=True|Size=1080P|Volume=40|"
            "Captions=en_GB|Author= Chan |End=2:00|AutoPause=Off|Title= My | title |Mute=False ").arg(kVideo));
        QVERIFY2(result.ok, qPrintable(result.message));
        const InputItem &item = r.last();
        const YouTubeInputSettings &y = item.media.youTube;
        QCOMPARE(item.type, InputKind::YouTube);
        // Title takes all the text after it, separators included, and only the outer blanks go. It
        // therefore has to be the last option of a description.
        QCOMPARE(item.title, QStringLiteral("My | title |Mute=False"));
        QVERIFY(item.hasAudio);
        QVERIFY(item.loop);
        // Size names only the height; the width follows from it at 16:9, so 1080P gives 1920 by
        // 1080.
        QCOMPARE(QSize(item.media.width, item.media.height), QSize(1920, 1080));
        QVERIFY(!item.media.keyboard);
        QVERIFY(item.media.mouse);
        // The address is kept as written, time query included, while the id is stored beside it.
        QCOMPARE(y.url, QStringLiteral("https://youtu.be/%1?t=1m").arg(kVideo));
        QCOMPARE(y.videoId, kVideo);
        // There is no Start option here, so the link's t=1m supplies the 60 seconds. End=2:00 is
        // read as minutes and seconds, 2 * 60 = 120.
        QCOMPARE(y.start, 60);
        QCOMPARE(y.end, 120);
        QVERIFY(y.playerMuted); // the Mute after the title belongs to the title
        QVERIFY(y.playOnPreview);
        QCOMPARE(y.height, 1080);
        QCOMPARE(y.playerVolume, 40);
        QVERIFY(y.captionsOn);
        // The underscore of en_GB is turned into a hyphen.
        QCOMPARE(y.captionsLanguage, QStringLiteral("en-GB"));
        QCOMPARE(y.author, QStringLiteral("Chan"));
        QCOMPARE(y.videoTitle, QStringLiteral("My | title |Mute=False"));
    }

    // Covers the fallback of the shown title: the Title option if it holds any text, otherwise
    // "YouTube " with the video id, or with the list id when the link names only a playlist.
    void displayTitles_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("title");
        QTest::addRow("video") << "YouTube|" + kVideo << "YouTube " + kVideo;
        QTest::addRow("playlist") << "YouTube|https://www.youtube.com/playlist?list=PLabc" << "YouTube PLabc";
        // Three blanks trim down to nothing, which counts the same as no title at all.
        QTest::addRow("blank title") << "YouTube|" + kVideo + "|Title=   " << "YouTube " + kVideo;
        // The title is cut, not refused. The row needs kMaxNameLength to be no more than 1000,
        // since otherwise there would be nothing to cut.
        QTest::addRow("long title") << "YouTube|" + kVideo + "|Title=" + QString(1000, QLatin1Char('x'))
                                    << QString(kMaxNameLength, QLatin1Char('x'));
    }

    void displayTitles()
    {
        QFETCH(QString, description);
        QFETCH(QString, title);
        AddRig r;
        QVERIFY(r.add(description).ok);
        QCOMPARE(r.last().title, title);
        // The title kept in the YouTube settings obeys the same limit as the input's own title, so
        // both copies have to be bounded.
        QVERIFY(r.last().media.youTube.videoTitle.size() <= kMaxNameLength);
    }

    // The first item becomes current with its own times and live flag; options in any place.
    void list()
    {
        AddRig r;
        // Options stand before, between and after the links, and one part is blank. The parser has
        // to sort the parts by their form and not by their position.
        const FunctionResult result = r.add(QStringLiteral(
            "YouTubeList| https://youtube.com/live/%1?t=5 | |Loop=True|https://www.youtube.com/watch?v=aaaaaaaaaaa&list=PLx"
            "|AutoNext=False|bbbbbbbbbbb|Volume=0").arg(kVideo));
        QVERIFY2(result.ok, qPrintable(result.message));
        const InputItem &item = r.last();
        const YouTubeInputSettings &y = item.media.youTube;
        QVERIFY(item.loop);
        QVERIFY(!y.autoNext);
        QCOMPARE(y.playerVolume, 0);
        // Only the three links count as entries: the live link, the watch link and the bare id.
        // The blank part and the options add none.
        QCOMPARE(y.items.size(), 3);
        QCOMPARE(y.items[1].videoId, QStringLiteral("aaaaaaaaaaa"));
        // A bare id is stored as a full watch address, so an entry has a usable url whichever way
        // it was given.
        QCOMPARE(y.items[2].url, QStringLiteral("https://www.youtube.com/watch?v=bbbbbbbbbbb"));
        QCOMPARE(y.entry, 0);
        QCOMPARE(y.videoId, kVideo);
        // Start and live flag are those of the first link, from its t=5 and its /live/ path,
        // copied up from the entry to the input's current fields.
        QCOMPARE(y.start, 5);
        QVERIFY(y.liveHint);
        QVERIFY(y.list.isEmpty()); // the list id of an entry's link is dropped
        QCOMPARE(y.index, 0);
        QCOMPARE(item.title, QStringLiteral("YouTube ") + kVideo);
    }

    void listLimit()
    {
        AddRig r;
        QString description = QStringLiteral("YouTubeList");
        // The loop includes its upper bound, so the description holds kMaxListItems + 1 links, the
        // smallest number that must be refused.
        for (int i = 0; i <= kMaxListItems; ++i)
            description += QLatin1Char('|') + kVideo;
        const FunctionResult result = r.add(description);
        QVERIFY(!result.ok);
        // The message gives the full number of links found as well as the limit, so the count has
        // to include the links beyond the limit.
        QCOMPARE(result.message, listLimitError(QStringLiteral("A YouTube list"), kMaxListItems + 1, kMaxListItems));
        // Cuts the last separator and id, 1 + 11 characters, which leaves exactly kMaxListItems
        // links. Together the two adds pin the limit from both sides.
        description.chop(kVideo.size() + 1);
        QVERIFY(r.add(description).ok);
        QCOMPARE(r.last().media.youTube.items.size(), kMaxListItems);
    }

    // Descriptions built from random settings parse back to the same settings.
    void singleRoundTrip()
    {
        // The fixed seed gives the same 300 rounds on every run, so a failing description can be
        // reproduced. Adding or reordering a draw below changes all the values drawn after it.
        QRandomGenerator random(84);
        // One link of each form: bare id, short address, video within a list, playlist alone and
        // live. The playlist link holds a raw separator, which the builder must escape or the
        // parser would split the link there.
        const QStringList links{kVideo, QStringLiteral("https://youtu.be/%1").arg(kVideo),
                                QStringLiteral("https://www.youtube.com/watch?v=%1&list=PL_list-1&index=4").arg(kVideo),
                                QStringLiteral("https://www.youtube.com/playlist?list=PLabc&x=a|b"),
                                QStringLiteral("https://youtube.com/live/%1").arg(kVideo)};
        // Texts that could upset the format: empty, padded, holding a separator and an equals
        // sign, not Latin, and looking like an option themselves.
        const QStringList texts{QString(), QStringLiteral(" padded "), QStringLiteral("a|b=c"), QStringLiteral("한국어 제목"),
                                QStringLiteral("Title=again")};
        for (int round = 0; round < 300; ++round) {
            YouTubeInputSettings y;
            const QString link = links.at(random.bounded(links.size()));
            // About a third of the rounds keep 0, which means no start of its own; the others draw
            // from 0 to 359999 seconds.
            y.start = random.bounded(3) == 0 ? 0 : random.bounded(360000);
            // The end is either 0 for none or later than the start. With start 359999 the draw is
            // bounded(1), which is 0, so the end is 360000; the bound can never fall to zero.
            y.end = random.bounded(2) == 0 ? 0 : y.start + 1 + random.bounded(360000 - y.start);
            y.playerMuted = random.bounded(2);
            y.playOnPreview = random.bounded(2);
            y.height = random.bounded(2) ? 720 : 1080;
            // The bound is exclusive, so the volumes run from 0 to 100.
            y.playerVolume = random.bounded(101);
            y.captionsOn = random.bounded(2);
            // A language is set only together with captions, because both travel in the one
            // Captions option.
            y.captionsLanguage = y.captionsOn && random.bounded(2) ? QStringLiteral("pt-BR") : QString();
            y.author = texts.at(random.bounded(texts.size()));
            y.videoTitle = texts.at(random.bounded(texts.size()));
            const bool loop = random.bounded(2);
            const QString description = youTubeDescription(link, y, loop);
            InputItem item;
            QString error;
            // The parser takes the text behind the type name, so the part before the first
            // separator is dropped. The description goes into the failure message, since the
            // random round is hard to picture without it.
            QVERIFY2(parseYouTubeDescription(description.section(QLatin1Char('|'), 1), item, &error),
                     qPrintable(description + QStringLiteral(": ") + error));
            const YouTubeInputSettings &back = item.media.youTube;
            // A separator inside the link comes back as %7C, so the address is decoded before
            // comparing. For a bare id the canonical address is expected, not the id itself.
            QCOMPARE(QUrl::fromPercentEncoding(back.url.toUtf8()),
                     isYouTubeVideoId(link) ? youTubeCanonicalUrl(link, {}) : link);
            const YouTubeLink parsed = parseYouTubeLink(link);
            // A start of 0 leaves the choice to the link, so the expected value then comes from
            // parsing the link directly.
            QCOMPARE(back.start, y.start > 0 ? y.start : parsed.startSeconds);
            QCOMPARE(back.end, y.end);
            QCOMPARE(item.loop, loop);
            QCOMPARE(back.playerMuted, y.playerMuted);
            QCOMPARE(back.playOnPreview, y.playOnPreview);
            QCOMPARE(back.height, y.height);
            QCOMPARE(back.playerVolume, y.playerVolume);
            QCOMPARE(back.captionsOn, y.captionsOn);
            QCOMPARE(back.captionsLanguage, y.captionsLanguage);
            // Another option may follow Author, so a separator cannot stay in it and becomes a
            // slash: "a|b=c" returns as "a/b=c".
            QCOMPARE(back.author, QString(y.author).replace(QLatin1Char('|'), QLatin1Char('/')).trimmed());
            // The title is written last and keeps its separators; only the outer blanks are lost.
            // "Title=again" must come back whole and not be read as a second option.
            QCOMPARE(back.videoTitle, y.videoTitle.trimmed());
            // List id and index have no option of their own here; they survive only inside the
            // link.
            QCOMPARE(back.list, parsed.listId);
            QCOMPARE(back.index, parsed.index);
        }
    }

    // The same check for lists. Start, end, author and title are left unset because the list
    // builder does not write them, as builders() shows.
    void listRoundTrip()
    {
        QRandomGenerator random(85);
        const QStringList pool{kVideo, QStringLiteral("https://youtu.be/aaaaaaaaaaa?t=9"),
                               QStringLiteral("https://www.youtube.com/watch?v=bbbbbbbbbbb&x=a|b"),
                               QStringLiteral("https://youtube.com/live/ccccccccccc")};
        for (int round = 0; round < 100; ++round) {
            QStringList links;
            // Draws one to six links, repeats allowed. Repeated links must stay separate entries
            // in the same order, which the size and the comparison by index check.
            for (int n = 1 + random.bounded(6); n > 0; --n)
                links << pool.at(random.bounded(pool.size()));
            YouTubeInputSettings y;
            y.autoNext = random.bounded(2);
            y.playerMuted = random.bounded(2);
            y.height = random.bounded(2) ? 720 : 1080;
            y.playerVolume = random.bounded(101);
            y.captionsOn = random.bounded(2);
            const bool loop = random.bounded(2);
            const QString description = youTubeListDescription(links, y, loop);
            InputItem item;
            QString error;
            QVERIFY2(parseYouTubeListDescription(description.section(QLatin1Char('|'), 1), item, &error),
                     qPrintable(description + QStringLiteral(": ") + error));
            const YouTubeInputSettings &back = item.media.youTube;
            QCOMPARE(back.items.size(), links.size());
            for (int i = 0; i < links.size(); ++i) {
                const QString expected = isYouTubeVideoId(links[i]) ? youTubeCanonicalUrl(links[i], {}) : links[i];
                QCOMPARE(QUrl::fromPercentEncoding(back.items[i].url.toUtf8()), expected);
            }
            QCOMPARE(item.loop, loop);
            QCOMPARE(back.autoNext, y.autoNext);
            QCOMPARE(back.playerMuted, y.playerMuted);
            QCOMPARE(back.height, y.height);
            QCOMPARE(back.playerVolume, y.playerVolume);
            QCOMPARE(back.captionsOn, y.captionsOn);
        }
    }

    // Pins the exact text, which the round trips cannot do: they would still pass if builder and
    // parser changed a spelling together.
    void builders()
    {
        YouTubeInputSettings y;
        // Default settings write no options at all, so the result is just the type and the link,
        // trimmed and with its separator escaped.
        QCOMPARE(youTubeDescription(QStringLiteral(" x|y "), y, false), QStringLiteral("YouTube|x%7Cy"));
        y.start = 5;
        y.end = 10;
        y.playerMuted = y.playOnPreview = y.captionsOn = true;
        y.height = 1080;
        y.playerVolume = 7;
        y.captionsLanguage = QStringLiteral("ko");
        y.author = QStringLiteral(" a|b ");
        y.videoTitle = QStringLiteral(" T ");
        // The option order is fixed, with Title at the end because it swallows whatever follows.
        QCOMPARE(youTubeDescription(kVideo, y, true),
                 QStringLiteral("YouTube|%1|Start=5|End=10|Loop=True|Mute=True|PlayOnPreview=True|Size=1080|Volume=7|"
                                "Captions=ko|Author=a/b|Title=T").arg(kVideo));
        y.autoNext = false;
        // The same settings as before, yet Start, End, Author and Title are missing: they belong
        // to single entries and not to the list. Each link is escaped by itself, so the separators
        // between links stay real ones.
        QCOMPARE(youTubeListDescription({kVideo, QStringLiteral("a|b")}, y, true),
                 QStringLiteral("YouTubeList|%1|a%7Cb|Loop=True|AutoNext=False|Mute=True|PlayOnPreview=True|Size=1080|"
                                "Volume=7|Captions=ko").arg(kVideo));
    }

    // What reloads the player page: every field the page is made with, but not the entry of a
    // list, which the page changes itself.
    void playerKey_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("reloads");
        // Each name has to be a key of the table in playerKey(). An unknown name would yield an
        // empty function there, and calling it throws.
        for (const char *field : {"videoId", "list", "index", "height", "start", "end", "captions", "language", "controls"})
            QTest::addRow("%s", field) << QString::fromLatin1(field) << true;
        QTest::addRow("list entry") << "entry" << false;
        QTest::addRow("volume") << "volume" << false;
        QTest::addRow("title") << "title" << false;
    }

    void playerKey()
    {
        QFETCH(QString, field);
        QFETCH(bool, reloads);
        InputItem item;
        item.type = InputKind::YouTube;
        YouTubeInputSettings &y = item.media.youTube;
        y.videoId = kVideo;
        // Captions start switched on so that the captions row has something to turn off and the
        // language row changes a language in use.
        y.captionsOn = true;
        // Only this row gets a list; the other rows change a field of a plain single video.
        if (field == QLatin1String("entry")) {
            y.items = {YouTubeListItem{QString(), kVideo, 0, 0, false, QString(), QString()},
                       YouTubeListItem{QString(), QStringLiteral("aaaaaaaaaaa"), 30, 40, false, QString(), QString()}};
            y.selectItem(0);
        }
        const QString before = sourceIdentity(item);
        // The player key is the tail of the source identity from its sixth field on. A field added
        // or removed in front of it shifts the count and breaks this line.
        QCOMPARE(youTubePlayerKey(y), sourceIdentity(item).section(QLatin1Char('|'), 5));
        const QHash<QString, std::function<void()>> change{
            {"videoId", [&] { y.videoId = QStringLiteral("aaaaaaaaaaa"); }},
            {"list", [&] { y.list = QStringLiteral("PLabc"); }},
            {"index", [&] { y.index = 2; }},
            {"height", [&] { y.height = 1080; }},
            {"start", [&] { y.start = 1; }},
            {"end", [&] { y.end = 9; }},
            {"captions", [&] { y.captionsOn = false; }},
            {"language", [&] { y.captionsLanguage = QStringLiteral("ko"); }},
            {"controls", [&] { y.directControl = true; }},
            {"entry", [&] { y.selectItem(1); ++y.entrySerial; }},
            {"volume", [&] { y.playerVolume = 3; }},
            {"title", [&] { y.videoTitle = QStringLiteral("new"); }},
        };
        // The changes reach the item through the reference y, so the identity taken next sees
        // them.
        change.value(field)();
        // The entry row changes the video id, start and end as well, each of which reloads in its
        // own row. Here the identity must stay equal all the same, or moving through a list would
        // reload the page.
        QCOMPARE(sourceIdentity(item) != before, reloads);
    }

    void items()
    {
        YouTubeInputSettings y;
        y.selectItem(3); // nothing without items
        QCOMPARE(y.entry, 0);
        y.items = {YouTubeListItem{QStringLiteral("u0"), kVideo, 1, 2, false, QStringLiteral("t0"), QStringLiteral("a0")},
                   YouTubeListItem{QStringLiteral("u1"), QStringLiteral("aaaaaaaaaaa"), 3, 4, true, QString(), QString()}};
        // Left over from a playlist link; selecting an entry has to clear both, as checked below.
        y.list = QStringLiteral("PLx");
        y.index = 2;
        // An index past the end is pulled back to the last entry, so 9 becomes 1.
        y.selectItem(9);
        QCOMPARE(y.entry, 1);
        QCOMPARE(y.url, QStringLiteral("u1"));
        QCOMPARE(y.start, 3);
        QCOMPARE(y.end, 4);
        QVERIFY(y.liveHint);
        QVERIFY(y.list.isEmpty());
        QCOMPARE(y.index, 0);
        // An entry with no title of its own is shown by its video id.
        QCOMPARE(youTubeListItemTitle(y.items[1]), QStringLiteral("YouTube aaaaaaaaaaa"));
        y.videoTitle = QStringLiteral("looked up");
        // An entry number outside the list must not make the store write past the items: it is
        // first pulled back to 1, and only that item receives the new title.
        y.entry = 7;
        y.storeCurrentItem();
        QCOMPARE(y.entry, 1);
        QCOMPARE(y.items[1].title, QStringLiteral("looked up"));
        QCOMPARE(y.items[0].title, QStringLiteral("t0"));
        // The size comes from the default height of 720, which selecting and storing entries leave
        // alone.
        QCOMPARE(y.playerSize(), QSize(1280, 720));
    }
};

// The class with Q_OBJECT lives in this source file, so its moc output has to be included here,
// after the class, for the test to link.
VASK_TEST_CLASS(TestYouTubeDescriptions)
#include "tst_youtubedescriptions.moc"
