// YouTube inputs through the HTTP API, with curl on loopback: the exact refusals of their
// AddInput descriptions, and their attributes and list in the state document as xmllint reads it.
#include "api/apicall.h"
#include "api/apiserver.h"
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/inputitem.h"
#include "youtube/youtubemodule.h"

#include <QProcess>
#include <QTemporaryFile>
#include <QTest>
#include <QXmlStreamReader>
#include <memory>

using namespace kelm;

namespace {

// The order of the members matters: the server is built on the rig's engine, so the rig must be
// created first and, as members are destroyed in reverse, outlive the server.
struct YouTubeApiRig
{
    testing::EngineRig rig;
    ApiServer http{*rig.engine};

    YouTubeApiRig()
    {
        // The module is added before the server listens, so no request can arrive ahead of it.
        rig.addModule<youtube::YouTubeModule>();
        QString error;
        // Port 0 takes any free port, and the tests ask http.port() for it. A test macro here
        // would only leave the constructor, so a failure ends the whole run.
        if (!http.listen(QStringLiteral("127.0.0.1"), 0, &error))
            qFatal("%s", qPrintable(error));
    }
};

const QString kApiVideo = QStringLiteral("dQw4w9WgXcQ");

// xmllint's complaints about the document, empty when it reads it.
QString xmllintComplaints(const QByteArray &document)
{
    QTemporaryFile file;
    if (!file.open())
        return QStringLiteral("no temporary file");
    file.write(document);
    // Without the flush xmllint, a separate process, could read a file that is still partly in
    // this one's buffer.
    file.flush();
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file.fileName()});
    // Also the answer when xmllint could not be started at all.
    if (!lint.waitForFinished(10000))
        return QStringLiteral("xmllint did not finish");
    const QString complaints = QString::fromUtf8(lint.readAllStandardError());
    // The exit code decides: warnings alone pass as empty. The code is added to the text so that a
    // failure with no message is still not mistaken for success.
    return lint.exitCode() == 0 ? QString() : complaints + QStringLiteral(" (exit %1)").arg(lint.exitCode());
}

// The attributes of every "input" element and the items of its "list", by input title.
struct StateInput
{
    QXmlStreamAttributes attributes;
    QList<QPair<QXmlStreamAttributes, QString>> items;
};

// Walks the document once and remembers the input it is in, so that items can be filed under it.
// Titles must be distinct and not empty: a repeated title overwrites the attributes and mixes the
// items, and items under an empty title are left out.
QHash<QString, StateInput> stateInputs(const QByteArray &document)
{
    QHash<QString, StateInput> out;
    QXmlStreamReader xml(document);
    QString current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("input")) {
            current = xml.attributes().value(QLatin1String("shortTitle")).toString();
            out[current].attributes = xml.attributes();
        } else if (xml.name() == QLatin1String("item") && !current.isEmpty()) {
            // The attributes are copied first because readElementText() moves the reader on to the
            // end tag, where they are no longer available.
            const QXmlStreamAttributes attributes = xml.attributes();
            out[current].items.append({attributes, xml.readElementText()});
        }
    }
    // A malformed document ends the loop early and gives a partial result without a word, so
    // callers should check the document with xmllintComplaints first.
    return out;
}

} // namespace

class TestYouTubeApi : public QObject
{
    Q_OBJECT

    std::unique_ptr<YouTubeApiRig> m_rig;

private slots:
    // Qt Test calls this before every data row as well, so each refusal meets an engine without
    // inputs and its own server.
    void init() { m_rig = std::make_unique<YouTubeApiRig>(); }
    void cleanup() { m_rig.reset(); }

    // Every refusal of either grammar, with its exact message; nothing is added.
    void refusals_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("message");
        const QString id = kApiVideo;
        QTest::addRow("bare type") << "YouTube" << "Paste a YouTube link.";
        QTest::addRow("blank link") << "YouTube|  |Mute=True" << "Paste a YouTube link.";
        QTest::addRow("other site") << "YouTube|https://example.com/watch?v=" + id << "Not a YouTube link: example.com";
        QTest::addRow("channel") << "YouTube|https://www.youtube.com/@someone"
                                 << "Channel, search and feed pages are not videos: paste a video, live or playlist link.";
        QTest::addRow("end before start") << "YouTube|" + id + "|Start=90|End=60" << "End must be after Start.";
        // 1:00 and 60 are the same moment, and an end equal to the start is refused too.
        QTest::addRow("end equals start") << "YouTube|" + id + "|Start=1:00|End=60" << "End must be after Start.";
        // The link's t=90 serves as the start, and 1m is only 60 seconds.
        QTest::addRow("start from the link") << "YouTube|https://youtu.be/" + id + "?t=90|End=1m" << "End must be after Start.";
        QTest::addRow("bad time") << "YouTube|" + id + "|Start=1:60" << "Start must be a time (90, 1m30s or 1:30).";
        // Keys match in any letter case, and the message repeats the key as the caller wrote it.
        QTest::addRow("key as written") << "YouTube|" + id + "|eND=soon" << "eND must be a time (90, 1m30s or 1:30).";
        QTest::addRow("volume 101") << "YouTube|" + id + "|Volume=101" << "Volume must be 0-100.";
        QTest::addRow("volume -1") << "YouTube|" + id + "|Volume=-1" << "Volume must be 0-100.";
        QTest::addRow("volume 1.5") << "YouTube|" + id + "|Volume=1.5" << "Volume must be 0-100.";
        QTest::addRow("size 480") << "YouTube|" + id + "|Size=480" << "Size must be 720 or 1080.";
        // A known key without "=" is refused like a bad value; it is not taken to mean True.
        QTest::addRow("bare loop") << "YouTube|" + id + "|Loop" << "Loop must be True or False.";
        QTest::addRow("lower-case loop") << "YouTube|" + id + "|loop=maybe" << "loop must be True or False.";
        QTest::addRow("mute") << "YouTube|" + id + "|Mute=2" << "Mute must be True or False.";
        QTest::addRow("preview play") << "YouTube|" + id + "|PlayOnPreview=yes" << "PlayOnPreview must be True or False.";
        QTest::addRow("auto play") << "YouTube|" + id + "|AutoPlay=x" << "AutoPlay must be True or False.";
        QTest::addRow("captions") << "YouTube|" + id + "|Captions=english"
                                  << "Captions must be Off, On or a language code (ko, en, ja...).";
        QTest::addRow("unknown key") << "YouTube|" + id + "|Speed=2" << "Unknown YouTube option: Speed";
        QTest::addRow("auto-next is a list option") << "YouTube|" + id + "|AutoNext=False"
                                                    << "Unknown YouTube option: AutoNext";
        // The link grammar's own refusals reach the caller unchanged.
        QTest::addRow("twelve characters") << "YouTube|dQw4w9WgXcQx" << "Not a YouTube link: dqw4w9wgxcqx";
        QTest::addRow("ftp link") << "YouTube|ftp://youtube.com/watch?v=" + id << "Not a web link: ftp://youtube.com/watch?v=" + id;
        QTest::addRow("playlist path without list") << "YouTube|https://www.youtube.com/playlist"
                                                    << "The link has no video: https://www.youtube.com/playlist";
        QTest::addRow("origin with list") << "YouTube|https://www.youtube.com/?list=PLabc"
                                          << "The link has no video: https://www.youtube.com/?list=PLabc";
        QTest::addRow("about page") << "YouTube|https://www.youtube.com/about"
                                    << "Not a YouTube video, live or playlist link: https://www.youtube.com/about";
        QTest::addRow("search page") << "YouTube|https://www.youtube.com/results?search_query=x"
                                     << "Channel, search and feed pages are not videos: paste a video, live or playlist link.";
        QTest::addRow("bad video id") << "YouTube|https://youtu.be/short" << "Not a valid YouTube video id: short";
        // %21 is decoded to "!" before the id is checked, so the message shows the decoded form.
        QTest::addRow("bad list id") << "YouTube|https://www.youtube.com/watch?v=" + id + "&list=P%21"
                                     << "Not a valid YouTube playlist id: P!";
        QTest::addRow("list of blanks") << "YouTubeList| | || " << "A YouTube list needs at least one video link.";
        QTest::addRow("list without videos") << "YouTubeList" << "A YouTube list needs at least one video link.";
        // Options and blank parts do not count as videos, so this list is as empty as the one
        // above.
        QTest::addRow("list of options") << "YouTubeList|Loop=True| |Mute=True" << "A YouTube list needs at least one video link.";
        QTest::addRow("list with a playlist") << "YouTubeList|" + id + "|https://www.youtube.com/playlist?list=PLabc"
                                              << "A YouTube list takes videos; this is a playlist link (add it as a YouTube "
                                                 "input of its own): https://www.youtube.com/playlist?list=PLabc";
        // In a list, a part that is not a known list option is read as a link, so a mistyped key
        // gets the link message and not "Unknown YouTube option". The next row shows the same for
        // Start, which only the single input knows.
        QTest::addRow("list unknown key is a link") << "YouTubeList|" + id + "|Speed=2" << "Not a web link: Speed=2";
        QTest::addRow("start is no list option") << "YouTubeList|" + id + "|Start=5" << "Not a web link: Start=5";
        QTest::addRow("list bad volume") << "YouTubeList|" + id + "|Volume=x" << "Volume must be 0-100.";
        QTest::addRow("list bad auto-next") << "YouTubeList|" + id + "|AutoNext=x" << "AutoNext must be True or False.";
    }

    void refusals()
    {
        QFETCH(QString, description);
        QFETCH(QString, message);
        const HttpAnswer answer = callApi(m_rig->http.port(), {{"Function", "AddInput"}, {"Value", description}});
        // A refused call answers with status 500 and the bare message as its body.
        QCOMPARE(answer.status, 500);
        QCOMPARE(QString::fromUtf8(answer.body), message);
        QVERIFY(m_rig->rig.engine->state().inputs.isEmpty());
    }

    // The inputs an API call added, as the state document shows them to every client.
    void stateDocument()
    {
        const auto add = [this](const QString &description) {
            const HttpAnswer answer = callApi(m_rig->http.port(), {{"Function", "AddInput"}, {"Value", description}});
            QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
        };
        add(QStringLiteral("YouTube|https://www.youtube.com/watch?v=%1&list=PL_a-b&index=2|Captions=ko|Title=Single").arg(kApiVideo));
        // arg() fills only the lowest-numbered marker, %1. The %22 and %3C of the link look like
        // markers as well and stay as typed because there is just one call; a second arg() would
        // replace the %3.
        add(QStringLiteral("YouTubeList|%1|https://youtu.be/aaaaaaaaaaa?x=%22%3C&amp|bbbbbbbbbbb|AutoNext=False").arg(kApiVideo));
        // A reference into the engine's own state, so the changes below appear in the next
        // document. It is taken after both calls, since adding an input can move the items of the
        // list.
        InputItem &list = m_rig->rig.engine->mutableState().inputs.last();
        list.title = QStringLiteral("List");
        YouTubeInputSettings &y = list.media.youTube;
        y.items[0].title = QStringLiteral("A \"quoted\" <title> & \x01\x1f bell\x07");
        y.entry = 7; // beyond the last item
        // The status is written by hand, with no player involved. The document is expected to show
        // state 2 as the word "paused" and the error as its plain number.
        y.status.state = 2;
        y.status.errorCode = 150;
        y.status.buffering = true;
        y.directControl = true;
        // A call without parameters returns the state document.
        const HttpAnswer state = callApi(m_rig->http.port(), {});
        QCOMPARE(state.status, 200);
        // This check comes before the parsing, because stateInputs would not report a broken
        // document.
        const QString complaints = xmllintComplaints(state.body);
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints));

        const QHash<QString, StateInput> inputs = stateInputs(state.body);
        const QXmlStreamAttributes single = inputs.value(QStringLiteral("Single")).attributes;
        // The link names a video and a playlist, and the document reports both. Nothing has played
        // yet, so the state is "unstarted".
        const QList<QPair<const char *, const char *>> singleValues{
            {"youtubeVideoId", "dQw4w9WgXcQ"}, {"youtubeList", "PL_a-b"}, {"youtubeState", "unstarted"},
            {"youtubeLive", "False"}, {"youtubeBuffering", "False"}, {"youtubeCaptions", "ko"}};
        for (const auto &[name, value] : singleValues)
            QCOMPARE(single.value(QLatin1String(name)).toString(), QString::fromLatin1(value));
        // What does not apply is left out altogether, not written as an empty value, so a client
        // can test for the attribute itself.
        for (const char *absent : {"youtubeError", "youtubeListCount", "youtubeDirectControl", "selectedIndex"})
            QVERIFY2(!single.hasAttribute(QLatin1String(absent)), absent);
        QVERIFY(inputs.value(QStringLiteral("Single")).items.isEmpty());

        const StateInput &listed = inputs.value(QStringLiteral("List"));
        // Entry 7 lies past the three items, so the document falls back to the last one:
        // selectedIndex is 3, and the third item carries the selected mark checked below.
        const QList<QPair<const char *, const char *>> listValues{
            {"youtubeVideoId", "dQw4w9WgXcQ"}, {"youtubeState", "paused"}, {"youtubeBuffering", "True"},
            {"youtubeCaptions", "Off"}, {"youtubeError", "150"}, {"youtubeListCount", "3"}, {"selectedIndex", "3"},
            {"youtubeAutoNext", "False"}, {"youtubeDirectControl", "True"}};
        for (const auto &[name, value] : listValues)
            QCOMPARE(listed.attributes.value(QLatin1String(name)).toString(), QString::fromLatin1(value));
        // This input was built from single videos, so it has a count but no playlist id.
        QVERIFY(!listed.attributes.hasAttribute(QLatin1String("youtubeList")));
        // Must stay ahead of the indexing below: on a mismatch it leaves the test before items
        // that do not exist are read.
        QCOMPARE(listed.items.size(), 3);
        // The blanks on either side of the two dropped characters both stay, which is why two
        // follow the ampersand.
        QCOMPARE(listed.items[0].first.value(QLatin1String("title")).toString(),
                 QStringLiteral("A \"quoted\" <title> &  bell")); // the characters XML cannot carry are dropped
        // The link comes back exactly as sent. Its "&amp" is plain text without a semicolon, so
        // the document must escape the ampersand and the reader undo that just once.
        QCOMPARE(listed.items[1].second, QStringLiteral("https://youtu.be/aaaaaaaaaaa?x=%22%3C&amp"));
        // An item without a title of its own is shown as "YouTube" and its video id, here taken
        // from the link without the query.
        QCOMPARE(listed.items[1].first.value(QLatin1String("title")).toString(), QStringLiteral("YouTube aaaaaaaaaaa"));
        QVERIFY(!listed.items[1].first.hasAttribute(QLatin1String("selected")));
        QCOMPARE(listed.items[2].first.value(QLatin1String("selected")).toString(), QStringLiteral("true"));
    }
};

VASK_TEST_CLASS(TestYouTubeApi)
#include "tst_youtubeapi.moc"
