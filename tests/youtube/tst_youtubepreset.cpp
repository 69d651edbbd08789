// YouTube inputs in a stored production: what the readers make of damaged values, and every
// setting through a save and an open.
#include "common/testmain.h"
#include "core/inputitem.h"
#include "core/listlimits.h"
#include "preset/elementtable.h"
#include "preset/presetxml.h"
#include "youtube/youtubepreset.h"

#include <QtTest>

using namespace kelm;

namespace {

// Eleven characters, like the aaaaaaaaaaa and bbbbbbbbbbb ids further down; shorter ones such as
// "bad" or "x" are what the tests use for invalid ids.
const QString kStoredVideo = QStringLiteral("dQw4w9WgXcQ");

// The table is filled once, on the first call, and every later call returns the same object.
// Reading and writing both go through it, so a save and an open are tested against one
// registration.
const preset::InputElements &elements()
{
    static const preset::InputElements table = [] {
        preset::InputElements t;
        registerYouTubeElements(t);
        return t;
    }();
    return table;
}

// Steps over the document start to the first element and returns its attributes by value, so they
// outlive the local reader. Malformed text ends the loop as well, because atEnd() also turns true
// on an error.
QXmlStreamAttributes attributesOf(const QString &element)
{
    QXmlStreamReader xml(element);
    while (!xml.atEnd() && !xml.isStartElement())
        xml.readNext();
    return xml.attributes();
}

// One YouTube input read from its stored children.
InputItem readInput(const QString &children)
{
    const QByteArray document =
        QStringLiteral("<vaskPreset version=\"1\"><inputs><input key=\"5b0c6a43-5b6e-4d6f-9f55-000000000001\" "
                       "type=\"YouTube\" title=\"Y\">%1</input></inputs></vaskPreset>")
            .arg(children)
            .toUtf8();
    preset::PresetDocument read;
    QString error;
    // Exactly one input must come back. Otherwise the reader's message is logged and a default
    // item returned, so that constFirst() is never called on an empty list and the caller's own
    // comparison reports the failure.
    if (!readPresetXml(elements(), document, &read, &error) || read.inputs.size() != 1) {
        qWarning("not read: %s", qPrintable(error));
        return InputItem();
    }
    return read.inputs.constFirst();
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. The element and entry readers are first called directly on attributes, then through
// whole preset documents.
class TestYouTubePreset : public QObject
{
    Q_OBJECT

private slots:
    // Each row holds the attributes of one youtube element, the name of the field to look at and
    // the text expected there. The field names must match the keys of the hash in element().
    void element_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        // The ids field joins video id and list id with a comma. Here both come out of the link,
        // as there is no videoId or list attribute; a lone comma in the next row means both are
        // empty.
        QTest::addRow("ids from the link") << "url=\"https://youtu.be/" + kStoredVideo + "?list=PLabc\"" << "ids" << kStoredVideo + ",PLabc";
        QTest::addRow("bad id, no link") << "videoId=\"bad\"" << "ids" << ",";
        QTest::addRow("bad id, link") << "videoId=\"bad\" url=\"" + kStoredVideo + "\"" << "ids" << kStoredVideo + ",";
        // An invalid list id is dropped on its own and leaves the valid video id in place.
        QTest::addRow("bad list kept video") << "videoId=\"" + kStoredVideo + "\" list=\"!\"" << "ids" << kStoredVideo + ",";
        QTest::addRow("start above") << "start=\"400000\"" << "start" << "360000";
        QTest::addRow("start negative") << "start=\"-5\"" << "start" << "0";
        // 99999999999 does not fit an int, so it counts as unreadable and gives 0, whereas the
        // readable 400000 above is limited to 360000.
        QTest::addRow("start beyond an int") << "start=\"99999999999\"" << "start" << "0";
        // The element reader keeps an end that lies before the start. The entry reader differs:
        // entries() expects an end of 5 with a start of 5 to become 0.
        QTest::addRow("end before start stays") << "start=\"50\" end=\"10\"" << "end" << "10";
        QTest::addRow("volume above") << "playerVolume=\"150\"" << "volume" << "100";
        QTest::addRow("volume unreadable") << "playerVolume=\"x\"" << "volume" << "100";
        // 900 lies between the heights 720 and 1080 and gives the lower one; 2160 is above both
        // and gives 1080.
        QTest::addRow("height 900") << "height=\"900\"" << "height" << "720";
        QTest::addRow("height 2160") << "height=\"2160\"" << "height" << "1080";
        QTest::addRow("height unreadable") << "height=\"x\"" << "height" << "720";
        // An unknown word falls back to the setting's own default, which is true for autoNext but
        // false for loop below.
        QTest::addRow("auto-next maybe") << "autoNext=\"maybe\"" << "autoNext" << "true";
        // The capital letter matters: truth words are matched without regard to case.
        QTest::addRow("auto-next off") << "autoNext=\"Off\"" << "autoNext" << "false";
        QTest::addRow("auto-next absent") << "" << "autoNext" << "true";
        QTest::addRow("loop maybe") << "loop=\"maybe\"" << "loop" << "false";
        QTest::addRow("loop 1") << "loop=\"1\"" << "loop" << "true";
        QTest::addRow("muted on") << "playerMuted=\"on\"" << "muted" << "true";
        QTest::addRow("captions bad") << "captions=\"english\"" << "captions" << "Off";
        // The underscore form is accepted and turned into the hyphen form, while a word such as
        // "english" switches captions to Off.
        QTest::addRow("captions code") << "captions=\"en_GB\"" << "captions" << "en-GB";
        QTest::addRow("index negative") << "index=\"-2\"" << "index" << "0";
        QTest::addRow("long title") << "videoTitle=\"" + QString(300, QLatin1Char('t')) + "\"" << "titleLength" << "256";
    }

    void element()
    {
        QFETCH(QString, attributes);
        QFETCH(QString, field);
        QFETCH(QString, value);
        InputItem input;
        input.type = InputKind::YouTube;
        // Damaged values must not make the reader fail: it returns true in every row and repairs
        // the value instead.
        QVERIFY(readYouTubePresetElement(attributesOf("<youtube " + attributes + "/>"), input));
        const YouTubeInputSettings &y = input.media.youTube;
        // All fields are turned into text so that one string column can check any of them. Loop is
        // taken from the input itself, the others from its YouTube settings.
        const QHash<QString, QString> got{
            {"ids", y.videoId + "," + y.list},
            {"start", QString::number(y.start)},
            {"end", QString::number(y.end)},
            {"volume", QString::number(y.playerVolume)},
            {"height", QString::number(y.height)},
            {"autoNext", y.autoNext ? "true" : "false"},
            {"loop", input.loop ? "true" : "false"},
            {"muted", y.playerMuted ? "true" : "false"},
            {"captions", youTubeCaptionsText(y)},
            {"index", QString::number(y.index)},
            {"titleLength", QString::number(y.videoTitle.size())},
        };
        // Without this check a misspelt field name would only yield an empty string from value()
        // and a misleading comparison.
        QVERIFY(got.contains(field));
        QCOMPARE(got.value(field), value);
        // Checked in every row: the reader must also bring the input's media size in line with the
        // player size, whatever height was stored.
        QCOMPARE(QSize(input.media.width, input.media.height), y.playerSize());
        QVERIFY(input.hasAudio);
    }

    // The current item follows the stored one only once it has arrived.
    void entries()
    {
        InputItem input;
        input.type = InputKind::YouTube;
        readYouTubePresetElement(attributesOf(QStringLiteral("<youtube entry=\"2\"/>")), input);
        // A reference, so the checks below see what each further entry changes in the input.
        const YouTubeInputSettings &y = input.media.youTube;
        // Entry 2 is wanted but only item 0 exists, so the first arrival becomes the current video
        // for now, while the stored position stays 2.
        QVERIFY(readYouTubePresetEntry(attributesOf("<youtubeEntry videoId=\"" + kStoredVideo + "\" start=\"5\" end=\"5\"/>"), input));
        QCOMPARE(y.videoId, kStoredVideo);
        QCOMPARE(y.entry, 2);
        QCOMPARE(y.items[0].end, 0); // not after its start
        QCOMPARE(y.items[0].url, QStringLiteral("https://www.youtube.com/watch?v=") + kStoredVideo);
        // The return value says that the element was recognised, not that an item was added; hence
        // true for an entry that is skipped.
        QVERIFY(readYouTubePresetEntry(attributesOf(QStringLiteral("<youtubeEntry videoId=\"x\" url=\"nothing\"/>")), input));
        QCOMPARE(y.items.size(), 1); // neither a valid id nor a usable link: skipped
        QVERIFY(readYouTubePresetEntry(
            attributesOf(QStringLiteral("<youtubeEntry url=\"https://youtu.be/aaaaaaaaaaa\" live=\"yes\"/>")), input));
        QVERIFY(!y.items[1].live); // "yes" is no truth word
        QCOMPARE(y.videoId, kStoredVideo);
        QVERIFY(readYouTubePresetEntry(
            attributesOf(QStringLiteral("<youtubeEntry videoId=\"bbbbbbbbbbb\" live=\"True\" title=\"Third\"/>")), input));
        // This is the third item kept, at index 2, since the skipped entry took no place. It
        // matches the stored position, so its id, title and live flag become the current ones.
        QCOMPARE(y.videoId, QStringLiteral("bbbbbbbbbbb"));
        QCOMPARE(y.videoTitle, QStringLiteral("Third"));
        QVERIFY(y.liveHint);
        // This item was never made a YouTube input, so the entry reader must refuse it and leave
        // its list empty.
        InputItem other;
        QVERIFY(!readYouTubePresetEntry(attributesOf("<youtubeEntry videoId=\"" + kStoredVideo + "\"/>"), other));
        QVERIFY(other.media.youTube.items.isEmpty());
    }

    // Every stored setting survives a save and an open; runtime state starts afresh.
    void saveAndOpen_data()
    {
        QTest::addColumn<bool>("list");
        QTest::addRow("single") << false;
        QTest::addRow("list") << true;
    }

    void saveAndOpen()
    {
        QFETCH(bool, list);
        preset::PresetDocument document;
        InputItem input;
        input.key = QUuid::createUuid();
        input.type = InputKind::YouTube;
        input.title = QStringLiteral("Y");
        input.loop = true;
        input.hasAudio = true;
        input.media.width = 1920;
        input.media.height = 1080;
        input.media.keyboard = false;
        YouTubeInputSettings &y = input.media.youTube;
        y.url = QStringLiteral("https://youtu.be/%1?t=3").arg(kStoredVideo);
        y.videoId = kStoredVideo;
        y.start = 3;
        y.end = 100;
        y.playerMuted = y.playOnPreview = y.liveHint = y.captionsOn = true;
        y.playerVolume = 55;
        y.height = 1080;
        y.captionsLanguage = QStringLiteral("pt-BR");
        // Quotes, angle brackets, an ampersand and a trailing space: all must survive the escaping
        // in an attribute.
        y.videoTitle = QStringLiteral("Title \"<&>\" ");
        y.author = QStringLiteral("Chan");
        // The list row uses false, the opposite of what a missing attribute reads as. The single
        // row keeps true, which comes back even though nothing is stored.
        y.autoNext = !list; // stored for list inputs only
        if (list) {
            y.items = {YouTubeListItem{y.url, kStoredVideo, 3, 100, true, y.videoTitle, QStringLiteral("Chan")},
                       YouTubeListItem{QStringLiteral("https://youtu.be/aaaaaaaaaaa"), QStringLiteral("aaaaaaaaaaa"), 0, 0,
                                       false, QString(), QString()},
                       YouTubeListItem{QStringLiteral("https://youtu.be/bbbbbbbbbbb"), QStringLiteral("bbbbbbbbbbb"), 7, 0,
                                       false, QStringLiteral("B"), QString()}};
            // The items must be in place before one is selected. Choosing the last shows that the
            // current position is restored too, not just the first entry.
            y.selectItem(2);
        } else {
            y.list = QStringLiteral("PLabc");
            y.index = 4;
        }
        // The copy has to be taken here. y refers into the input, so the runtime values set below
        // reach the saved document but not the expected settings.
        const YouTubeInputSettings expected = y;
        // Runtime state is not stored, and a character XML cannot carry is dropped.
        y.entrySerial = 9;
        y.directControl = true;
        y.status.state = 1;
        y.nextRequests = 2;
        y.author += QLatin1Char('\x01');
        document.inputs << input;
        preset::PresetDocument read;
        QString error;
        QVERIFY2(readPresetXml(elements(), writePresetXml(elements(), document), &read, &error), qPrintable(error));
        QCOMPARE(read.inputs.size(), 1);
        const InputItem &back = read.inputs.constFirst();
        QCOMPARE(back.media.youTube, expected);
        QVERIFY(back.loop);
        QCOMPARE(back.type, InputKind::YouTube);
    }

    void listLimit()
    {
        QString children = QStringLiteral("<youtube/>");
        // The bound is inclusive, so the loop adds one entry more than the limit. The entries
        // share one video id, which shows that duplicates count separately.
        for (int i = 0; i <= kMaxListItems; ++i)
            children += "<youtubeEntry videoId=\"" + kStoredVideo + "\"/>";
        preset::PresetDocument read;
        QString error;
        const QByteArray document =
            QStringLiteral("<vaskPreset version=\"1\"><inputs><input key=\"5b0c6a43-5b6e-4d6f-9f55-000000000001\" "
                       "type=\"YouTube\" title=\"Y\">%1</input></inputs></vaskPreset>")
                .arg(children)
                .toUtf8();
        // Going over the limit fails the whole read instead of cutting the list short, and the
        // message names both the count found and the limit.
        QVERIFY(!readPresetXml(elements(), document, &read, &error));
        QCOMPARE(error, listLimitError(QStringLiteral("A YouTube list"), kMaxListItems + 1, kMaxListItems));
    }

    // Stored under another kind, the elements are no YouTube record.
    void otherKind()
    {
        // The counterpart to the read below: the same element under a YouTube input does deliver
        // its video id.
        const InputItem input = readInput("<youtube videoId=\"" + kStoredVideo + "\"/>");
        QCOMPARE(input.media.youTube.videoId, kStoredVideo);
        preset::PresetDocument read;
        QString error;
        // The foreign elements are no error. The document still opens, and the Video input keeps
        // default YouTube settings.
        QVERIFY(readPresetXml(elements(),
                              QStringLiteral("<vaskPreset version=\"1\"><inputs><input key=\"5b0c6a43-5b6e-4d6f-9f55-000000000001\" "
                                             "type=\"Video\" title=\"V\"><youtube videoId=\"%1\"/><youtubeEntry "
                                             "videoId=\"%1\"/></input></inputs></vaskPreset>")
                                  .arg(kStoredVideo)
                                  .toUtf8(),
                              &read, &error));
        QCOMPARE(read.inputs.value(0).media.youTube, YouTubeInputSettings());
    }
};

VASK_TEST_CLASS(TestYouTubePreset)
#include "tst_youtubepreset.moc"
