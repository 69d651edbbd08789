/*
 * Runs CommentService on a real engine with Comments inputs and checks what ends up in the
 * engine's state, in the store files and in the list of sources. Unlike a test that steps a source
 * by hand, these let the service poll on its own timer and wait with qWaitFor until the state
 * matches. FakeDataApi holds the current answers, and a test replaces them while the service runs
 * to play the next event of a broadcast. Consent and environment variables are global to the
 * process, so they are set before and taken back after each service test. The store file tests
 * need no network and never start the service.
 */
#include "common/enginerig.h"
#include "common/testmain.h"
#include "comments/fakeprovider.h"

#include "comments/commentservice.h"
#include "comments/youtubeauth.h"
#include "comments/youtubechatsource.h"
#include "media/youtubeconsent.h"
#include "platform/secrets.h"
#include "titles/commentsmodule.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using namespace kelm::comments;

namespace {

HttpsFixture::Response jsonAnswer(const QJsonObject &object)
{
    return jsonResponse(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

HttpsFixture::Response recordedAnswer(const QString &name)
{
    return jsonResponse(recordedDocument(name));
}

QString apiPath(const char *path)
{
    return youTubeEndpoints().apiBase.path() + QLatin1String(path);
}

// A page of super chats published just now, polled again at once.
QJsonObject superChatPage(const QStringList &ids)
{
    // Every item carries the time of the call, so the messages are fresh whenever the test runs.
    // Build a new page for each phase of a test instead of keeping an old one.
    QJsonArray items;
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    // The ids are what the tests follow through queue and file; an empty list gives a valid page
    // without messages.
    for (const QString &id : ids) {
        items.append(QJsonObject{
            {QStringLiteral("id"), id},
            {QStringLiteral("snippet"),
             QJsonObject{{QStringLiteral("type"), QStringLiteral("superChatEvent")},
                         {QStringLiteral("publishedAt"), now},
                         {QStringLiteral("superChatDetails"),
                          QJsonObject{{QStringLiteral("amountMicros"), QStringLiteral("5000000")},
                                      {QStringLiteral("currency"), QStringLiteral("KRW")},
                                      {QStringLiteral("amountDisplayString"), QStringLiteral("₩5,000")},
                                      {QStringLiteral("userComment"), QString(QStringLiteral("응원합니다 ") + id)},
                                      {QStringLiteral("tier"), 2}}}}},
            {QStringLiteral("authorDetails"),
             QJsonObject{{QStringLiteral("channelId"), QStringLiteral("UCdonor")},
                         {QStringLiteral("displayName"), QStringLiteral("후원자")}}}});
    }
    // An interval of 0 leaves the pace to the timing that service() sets.
    return {{QStringLiteral("items"), items}, {QStringLiteral("pollingIntervalMillis"), 0}};
}

// The fake Data API by path: the video's chat and a fixed page of messages.
struct FakeDataApi
{
    // Read anew for each request, so a test changes the course of the broadcast by assigning here.
    // The default is the recorded live video.
    HttpsFixture::Response video = recordedAnswer(QStringLiteral("video-live.json"));
    // The default is a chat without messages.
    HttpsFixture::Response messages = jsonAnswer(superChatPage({}));
    // Counts requests for messages only, not the lookups of the video; gate() uses it to show that
    // a chat was never read.
    int polls = 0;

    FakeDataApi()
    {
        // Captures this, so the fixture must let go of the handler before the object goes, which
        // the destructor sees to.
        fakeProvider().setHandler([this](const QByteArray &, const QString &path, const QByteArray &)
                                      -> std::optional<HttpsFixture::Response> {
            // The query is cut off first, so the page token and the key play no part in the choice
            // of an answer.
            const QString bare = path.section(QLatin1Char('?'), 0, 0);
            if (bare == apiPath("/videos"))
                return video;
            if (bare == apiPath("/liveChat/messages")) {
                ++polls;
                return messages;
            }
            return std::nullopt;
        });
    }
    ~FakeDataApi() { fakeProvider().setHandler({}); }
    FakeDataApi(const FakeDataApi &) = delete;
    FakeDataApi &operator=(const FakeDataApi &) = delete;
};

// The index counts from 0, while the engine functions called in the tests number inputs from 1:
// input "1" of CommentNext is index 0 here. The index must exist. Looked up afresh in every wait
// condition, as the engine's state changes between checks.
const InputCommentSettings &commentsOf(const testing::EngineRig &rig, int index)
{
    return rig.engine->state().inputs.at(index).comments;
}

} // namespace

// The comment service on an engine with Comments inputs, reading the fake Data API with the API
// key of the environment; its store files in a temporary folder.
class CommentServiceTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // Builds an engine with one Comments input per description, in the given order. Null as soon
    // as one AddInput is refused.
    std::unique_ptr<testing::EngineRig> production(const QStringList &descriptions)
    {
        auto rig = std::make_unique<testing::EngineRig>();
        // Added before the inputs, whose descriptions name the type that this module brings.
        rig->addModule<CommentsModule>();
        for (const QString &description : descriptions) {
            if (!rig->call(QStringLiteral("AddInput"), {}, description).ok)
                return {};
        }
        return rig;
    }

    // The service works on the rig's engine, so the rig has to outlive it; the tests declare the
    // rig first. Both folders lie in m_dir, which lets a second service in the same test find what
    // the first one stored.
    std::unique_ptr<CommentService> service(testing::EngineRig &rig)
    {
        auto made = std::make_unique<CommentService>(*rig.engine, m_dir->filePath(QStringLiteral("comments")),
                                                     m_dir->filePath(QStringLiteral("secrets")));
        // Small values, set before start(), because these tests wait for the polls to happen on
        // their own.
        made->setPollTiming({20, 200, 50, 1000});
        return made;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Has to come before anything that reads the endpoints, as the first call points them at
        // the fake.
        QVERIFY(fakeProvider().ready());
        platform::secrets::setBackend(platform::secrets::Backend::FilesOnly);
    }
    void init()
    {
        // A new folder for each test and each data row. Assigning it destroys the previous one,
        // which removes its files, so no stored queue reaches the next test.
        m_dir = std::make_unique<QTemporaryDir>();
        // Without consent the service attaches no source and every input would only show that it
        // needs consent.
        youtubeconsent::accept();
        qputenv("VASK_YOUTUBE_API_KEY", "AIzaTEST-service-key");
        qunsetenv("VASK_YOUTUBE_CLIENT_ID");
    }
    void cleanup()
    {
        // Other classes run in the same process, so key and consent must not stay behind.
        qunsetenv("VASK_YOUTUBE_API_KEY");
        qunsetenv("VASK_YOUTUBE_CLIENT_ID");
        youtubeconsent::withdraw();
    }

    // A video's chat is read, its super chats queue, the queue and what was shown come back
    // after a restart, and the end of the chat turns the input to waiting.
    void readsStoresAndRestores()
    {
        FakeDataApi fake;
        fake.messages = jsonAnswer(superChatPage({QStringLiteral("sc-1"), QStringLiteral("sc-2"), QStringLiteral("sc-3")}));
        QString storePath;
        {
            // The block ends the first run: the service goes first, then its engine, and only the
            // store file carries over to the second run.
            auto rig = production({QStringLiteral("Comments|Video=abcdefghijk")});
            QVERIFY(rig);
            auto comments = service(*rig);
            comments->start();
            // Reading, queueing and the state change all happen inside this wait, as it runs the
            // event loop.
            QVERIFY(QTest::qWaitFor([&] { return commentsOf(*rig, 0).queue.items().size() == 3; }, 10000));
            QCOMPARE(commentsOf(*rig, 0).status, int(CommentConnected));
            QCOMPARE(commentsOf(*rig, 0).liveChatId, QStringLiteral("Cg0KC2FiY2RlZmdoaWpr"));
            QCOMPARE(commentsOf(*rig, 0).channelTitle, QStringLiteral("VASK 뉴스"));
            // Moves the first super chat on. It is the one found as shown after the restart, with
            // the other two still waiting.
            QVERIFY(rig->call(QStringLiteral("CommentNext"), QStringLiteral("1")).ok);
            storePath = comments->storeFilePath(QStringLiteral("Cg0KC2FiY2RlZmdoaWpr"));
            // The file may already exist from the arrival of the messages, so its existence does
            // not prove that the later change was written; that is what the extra wait is for.
            QVERIFY(QTest::qWaitFor([&] { return QFile::exists(storePath); }, 5000));
            QTest::qWait(500); // the write after the card went on
        }
        // In Qt's permission bits 0x0070 is the group and 0x0007 everyone else, so the mask gives
        // zero only if neither has any right. The folder is checked here, the file on the next
        // line.
        QCOMPARE(QFileInfo(QFileInfo(storePath).absolutePath()).permissions() & 0x0077, QFileDevice::Permissions());
        QCOMPARE(QFileInfo(storePath).permissions() & 0x0077, QFileDevice::Permissions());
        bool ok = false;
        const QJsonObject stored = readJsonObjectFile(storePath, &ok);
        QVERIFY(ok);
        QCOMPARE(stored.value(QLatin1String("liveChatId")).toString(), QStringLiteral("Cg0KC2FiY2RlZmdoaWpr"));
        // The key of the environment starts with AIza and must not end up on disk.
        QVERIFY(!QJsonDocument(stored).toJson().contains("AIza"));

        // The next run finds no message in the chat: what it shows can only come from the file.
        fake.messages = jsonAnswer(superChatPage({}));
        // A new engine with the same description. Its queue starts empty, and the live chat id
        // that the lookup finds leads to the file of the first run.
        auto rig = production({QStringLiteral("Comments|Video=abcdefghijk")});
        auto comments = service(*rig);
        comments->start();
        // Waiting ones come back in full, the one shown already by its id and state.
        QVERIFY(QTest::qWaitFor([&] { return commentsOf(*rig, 0).queue.pendingCount() == 2; }, 10000));
        // No event loop runs while this reference is in use, so the state under it stays as it is.
        const CommentQueue &queue = commentsOf(*rig, 0).queue;
        QCOMPARE(queue.shownCount(), 1);
        // Of three messages one was shown and two wait. The shown one is kept as a retired entry,
        // so sc-1 would not be queued again as new.
        QCOMPARE(queue.retired().value(QStringLiteral("sc-1")).state, int(CommentShown));
        QVERIFY(queue.find(QStringLiteral("sc-2")));

        // The running service meets this page at its next poll; nothing has to be restarted.
        fake.messages = recordedAnswer(QStringLiteral("ended.json"));
        QVERIFY(QTest::qWaitFor([&] { return commentsOf(*rig, 0).status == CommentWaitingForLive; }, 10000));
        QCOMPARE(commentsOf(*rig, 0).statusMessage, QStringLiteral("라이브 방송이 끝났습니다. 다음 방송을 기다리는 중"));
    }

    // The end of a chat is written into its store file (waiting items leave it); the next
    // broadcast's chat empties the input and starts its own file.
    void chatEndsAndNextBegins()
    {
        FakeDataApi fake;
        fake.messages = jsonAnswer(superChatPage({QStringLiteral("a-1"), QStringLiteral("a-2")}));
        auto rig = production({QStringLiteral("Comments|Video=abcdefghijk")});
        auto comments = service(*rig);
        comments->start();
        const QString first = QStringLiteral("Cg0KC2FiY2RlZmdoaWpr");
        // The path follows from the chat id alone, so it is known before the file exists.
        const QString firstPath = comments->storeFilePath(first);
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(firstPath); }, 10000));
        fake.messages = recordedAnswer(QStringLiteral("ended.json"));
        QVERIFY(QTest::qWaitFor([&] { return commentsOf(*rig, 0).status == CommentWaitingForLive; }, 10000));
        // Differs from the source, whose own chat id is empty after the end: the input keeps it so
        // that its queue still belongs to a known chat.
        QCOMPARE(commentsOf(*rig, 0).liveChatId, first); // kept until the next chat
        bool ok = false;
        // Read without a further wait, so the end has to be on disk by the time the waiting status
        // is seen.
        QJsonObject stored = readJsonObjectFile(firstPath, &ok);
        QVERIFY(ok);
        // The time is stored as a string of milliseconds. A missing entry turns into 0 here and
        // fails the check.
        QVERIFY(stored.value(QLatin1String("endedAt")).toString().toLongLong() > 0);
        QVERIFY(CommentQueue::fromJson(stored.value(QLatin1String("queue")).toObject()).items().isEmpty());

        // Makes a second broadcast of the same video out of the recorded one. JSON values are
        // copies, so the changed item must be put back into the array and the array into the
        // document.
        QJsonObject next = QJsonDocument::fromJson(recordedDocument(QStringLiteral("video-live.json"))).object();
        QJsonArray items = next.value(QLatin1String("items")).toArray();
        QJsonObject item = items.first().toObject();
        item.insert(QStringLiteral("liveStreamingDetails"), QJsonObject{{QStringLiteral("activeLiveChatId"), QStringLiteral("next-chat")}});
        items.replace(0, item);
        next.insert(QStringLiteral("items"), items);
        fake.video = jsonAnswer(next);
        // Set together with the video, with no event loop in between, so the new chat cannot be
        // polled with the page of the old one.
        fake.messages = jsonAnswer(superChatPage({QStringLiteral("b-1")}));
        QVERIFY(QTest::qWaitFor([&] { return commentsOf(*rig, 0).liveChatId == QLatin1String("next-chat"); }, 10000));
        // One item, not three: a-1 and a-2 belong to the chat before and must be gone.
        QVERIFY(QTest::qWaitFor([&] { return commentsOf(*rig, 0).queue.items().size() == 1; }, 10000));
        QVERIFY(commentsOf(*rig, 0).queue.find(QStringLiteral("b-1")));
        QCOMPARE(commentsOf(*rig, 0).status, int(CommentConnected));
        // The new chat id leads to a path of its own, so the file of the first chat is not
        // overwritten.
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(comments->storeFilePath(QStringLiteral("next-chat"))); }, 5000));
    }

    // Inputs reading the same chat share one source, which lives while one of them does.
    void sharesSources()
    {
        FakeDataApi fake;
        // The first two name the same video, and the extra Chat option does not split them. The
        // third gives another video as a link, so three inputs make two sources.
        auto rig = production({QStringLiteral("Comments|Video=abcdefghijk"), QStringLiteral("Comments|Chat|Video=abcdefghijk"),
                               QStringLiteral("Comments|Video=https://youtu.be/zyxwvutsrqp")});
        auto comments = service(*rig);
        comments->start();
        // Checked right after start() without running the event loop: the inputs attach within the
        // call.
        QCOMPARE(comments->sourceCount(), 2);
        // The key of a source for a video is "v:" followed by the video id.
        QVERIFY(comments->sourceFor(QStringLiteral("v:abcdefghijk")));
        // The inputs behind a removed one move up. The second removal of "1" therefore takes the
        // other input of the same video, and only then does their source go.
        QVERIFY(rig->call(QStringLiteral("RemoveInput"), QStringLiteral("1")).ok);
        QCOMPARE(comments->sourceCount(), 2);
        QVERIFY(rig->call(QStringLiteral("RemoveInput"), QStringLiteral("1")).ok);
        QCOMPARE(comments->sourceCount(), 1);
        QVERIFY(!comments->sourceFor(QStringLiteral("v:abcdefghijk")));
        // Withdrawn consent stops every source; given again, the inputs attach anew.
        youtubeconsent::withdraw();
        // The signal of the withdrawal is handled at once, as no event loop runs before this
        // check.
        QCOMPARE(comments->sourceCount(), 0);
        QCOMPARE(commentsOf(*rig, 0).status, int(CommentNeedsConsent));
        QCOMPARE(commentsOf(*rig, 0).statusMessage,
                 QStringLiteral("YouTube 서비스 약관과 VASK 개인정보처리방침에 동의해야 댓글을 읽습니다."));
        youtubeconsent::accept();
        QCOMPARE(comments->sourceCount(), 1);
        // A second start() must not attach the same input again.
        comments->start();
        QCOMPARE(comments->sourceCount(), 1);
    }

    // What the gate tells an input that reads nothing, by its place and the configuration.
    void gate_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QByteArray>("clientId");
        QTest::addColumn<QByteArray>("apiKey");
        QTest::addColumn<QString>("linked"); // channel linked to destination 2
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // An API key alone does not serve a destination: reading a linked channel needs a client
        // to sign in with.
        QTest::addRow("destination, no client") << "Comments|Destination=2" << QByteArray() << QByteArray("k") << ""
                                                << int(CommentNotConfigured) << "YouTube 연결 준비 중";
        QTest::addRow("destination not linked") << "Comments|Destination=2" << QByteArray("id") << QByteArray() << ""
                                                << int(CommentNotConnected) << "송출 2에 연결한 YouTube 채널이 없습니다.";
        QTest::addRow("video, nothing configured") << "Comments|Video=abcdefghijk" << QByteArray() << QByteArray() << ""
                                                   << int(CommentNotConfigured) << "YouTube 연결 준비 중";
        // The only row in which a source exists. The gate lets a linked channel pass, and the
        // missing token is found out after that.
        QTest::addRow("linked, no token") << "Comments|Destination=2" << QByteArray("id") << QByteArray() << "UCnotoken"
                                          << int(CommentNotConnected) << "이 채널의 로그인 정보가 없습니다. 다시 로그인하세요.";
    }
    void gate()
    {
        QFETCH(QString, description);
        QFETCH(QByteArray, clientId);
        QFETCH(QByteArray, apiKey);
        QFETCH(QString, linked);
        QFETCH(int, status);
        QFETCH(QString, message);
        qputenv("VASK_YOUTUBE_CLIENT_ID", clientId);
        qputenv("VASK_YOUTUBE_API_KEY", apiKey);
        FakeDataApi fake;
        auto rig = production({description});
        auto comments = service(*rig);
        // Linked before start(), so the first pass over the inputs already sees the channel.
        comments->auth()->setDestinationAccount(2, linked);
        comments->start();
        // The result is not checked here, because the comparisons below show the actual text when
        // the wait runs out.
        QTest::qWaitFor([&] { return commentsOf(*rig, 0).statusMessage == message; }, 5000);
        QCOMPARE(commentsOf(*rig, 0).status, status);
        QCOMPARE(commentsOf(*rig, 0).statusMessage, message);
        // Only a linked channel gets as far as a source; in the other rows the gate answers by
        // itself.
        QCOMPARE(comments->sourceCount(), linked.isEmpty() ? 0 : 1);
        // Holds in every row, also with a source attached: without a token no chat is polled.
        QCOMPARE(fake.polls, 0);
        comments->auth()->setDestinationAccount(2, QString());
    }

    // The stream slots that go to YouTube, with their titles and linked channels.
    void destinations()
    {
        // The slots are filled in before the rig is made from these settings.
        Settings settings = testing::EngineRig::testSettings();
        auto &streamSlots = settings.outputs.streaming.streamSlots;
        // The name is matched without regard to case and with text after it.
        streamSlots[0].destination = QStringLiteral("youtube - RTMPS");
        streamSlots[1].destination = QStringLiteral("Custom");
        // A custom destination counts by the host of its address, again in any case.
        streamSlots[1].url = QStringLiteral("rtmp://a.rtmp.YouTube.com/live2");
        streamSlots[1].label = QStringLiteral("  보조  ");
        // Left out of the list without shifting the numbers: the slot after it is still 4, not 3.
        streamSlots[2].destination = QStringLiteral("Twitch");
        streamSlots[3].destination = QStringLiteral("YouTube");
        // A label of blanks counts as none, so the title is the bare number; the label of slot 2
        // appears without its outer blanks.
        streamSlots[3].label = QStringLiteral("   ");
        testing::EngineRig rig(settings);
        CommentService comments(*rig.engine, m_dir->path(), m_dir->path());
        // The channel title in the list comes from this account; the link below holds only the id.
        comments.auth()->rememberAccount({QStringLiteral("UCtwo"), QStringLiteral("둘째 채널")});
        comments.auth()->setDestinationAccount(2, QStringLiteral("UCtwo"));
        const QList<CommentDestination> expected = {
            {1, QStringLiteral("송출 1"), QStringLiteral("youtube - RTMPS"), QString(), QString()},
            {2, QStringLiteral("송출 2 · 보조"), QStringLiteral("Custom"), QStringLiteral("UCtwo"), QStringLiteral("둘째 채널")},
            {4, QStringLiteral("송출 4"), QStringLiteral("YouTube"), QString(), QString()},
        };
        QCOMPARE(comments.destinations(), expected);
        // Forgetting an account also removes its link from the destination.
        comments.auth()->forgetAccount(QStringLiteral("UCtwo"));
        QVERIFY(comments.auth()->destinationAccount(2).isEmpty());
    }

    // Deleting all data removes every store file and empties every Comments input.
    void deleteAllData()
    {
        FakeDataApi fake;
        fake.messages = jsonAnswer(superChatPage({QStringLiteral("sc-9")}));
        auto rig = production({QStringLiteral("Comments|Video=abcdefghijk")});
        auto comments = service(*rig);
        comments->start();
        const QString storePath = comments->storeFilePath(QStringLiteral("Cg0KC2FiY2RlZmdoaWpr"));
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(storePath); }, 10000));
        QSignalSpy cleared(comments.get(), &CommentService::dataCleared);
        // Emptied before the deletion, or the next poll could bring sc-9 back into the input and
        // its file.
        fake.messages = jsonAnswer(superChatPage({}));
        comments->deleteAllData();
        // Nothing runs the event loop here, so signal, file and queue must all be settled when the
        // call returns.
        QCOMPARE(cleared.count(), 1);
        QVERIFY(!QFile::exists(storePath));
        QCOMPARE(commentsOf(*rig, 0).queue.items().size(), 0);
    }
};

// The store files: which are read, which expire, and what is never touched.
class StoreFileTest : public QObject
{
    Q_OBJECT

    static QString name(char digit) { return QStringLiteral("youtube-%1.json").arg(QString(32, QLatin1Char(digit))); }

private Q_SLOTS:
    void expiry_data()
    {
        // The rows keep a full day's distance from the limits of 7 and 30 days that they enclose,
        // so the time between building the table and running a row does not matter.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const qint64 day = 86400000;
        // Times are stored as strings of milliseconds. An end of 0 leaves endedAt out, as in the
        // file of a chat that is still running.
        const auto envelope = [](qint64 saved, qint64 ended) {
            QJsonObject object{{QStringLiteral("liveChatId"), QStringLiteral("chat")},
                               {QStringLiteral("savedAt"), QString::number(saved)},
                               {QStringLiteral("queue"), QJsonObject()}};
            if (ended > 0)
                object.insert(QStringLiteral("endedAt"), QString::number(ended));
            return QJsonDocument(object).toJson();
        };
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("deleted");
        // Saved just now, so only the end of the chat can make this file expire.
        QTest::addRow("ended 8 days ago") << name('1') << envelope(now, now - 8 * day) << true;
        QTest::addRow("ended 6 days ago") << name('2') << envelope(now, now - 6 * day) << false;
        QTest::addRow("saved 31 days ago") << name('3') << envelope(now - 31 * day, 0) << true;
        QTest::addRow("saved 29 days ago") << name('4') << envelope(now - 29 * day, 0) << false;
        // Taken as a time, 1 would lie in 1970 and the file would go. As it is not a string, the
        // time of the file counts, and that was written a moment ago.
        QTest::addRow("savedAt a number: the file's time")
            << name('5') << QByteArray("{\"liveChatId\":\"chat\",\"savedAt\":1}") << false;
        // Valid JSON, but not an object, so it cannot be a store file and is removed like the
        // unreadable one below.
        QTest::addRow("an array") << name('6') << QByteArray("[1,2]") << true;
        QTest::addRow("not JSON") << name('7') << QByteArray("youtube") << true;
        // One byte above the limit.
        QTest::addRow("over 8 MB") << name('8') << QByteArray(int(kMaxStoreFileBytes) + 1, ' ') << true;
        // The content would be removed under a store name. Here the name does not fit the pattern
        // of 32 lowercase hex digits, so the file is left alone, as is the one with capitals.
        QTest::addRow("another name") << QStringLiteral("youtube-abc.json") << QByteArray("[1]") << false;
        QTest::addRow("capital digits") << QStringLiteral("youtube-%1.json").arg(QString(32, QLatin1Char('A')))
                                        << QByteArray("[1]") << false;
    }
    void expiry()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(bool, deleted);
        QTemporaryDir dir;
        QFile file(dir.filePath(fileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closed first, so the whole content is on disk when the service looks at it.
        file.close();
        testing::EngineRig rig;
        // Never started: the expiry works on the folder alone. The expected count of 1 also shows
        // that construction did not remove the file already.
        CommentService comments(*rig.engine, dir.path(), dir.path());
        QCOMPARE(comments.expireStoreFiles(0), deleted ? 1 : 0);
        QCOMPARE(QFile::exists(file.fileName()), !deleted);
    }

    // A link under a store name is neither read, nor followed, nor deleted.
    void links()
    {
        QTemporaryDir dir;
        // A second folder, so that the target lies outside the one the service manages.
        QTemporaryDir outside;
        const QString target = outside.filePath(QStringLiteral("precious.json"));
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // An array, which under a store name would be deleted, so following the link would have a
        // visible effect.
        file.write("[\"not a store file\"]");
        file.close();
        const QString link = dir.filePath(name('9'));
        QVERIFY(QFile::link(target, link));
        // Starts as true, so the check proves that the call itself reported the failure.
        bool ok = true;
        readJsonObjectFile(link, &ok);
        QVERIFY(!ok);
        testing::EngineRig rig;
        CommentService comments(*rig.engine, dir.path(), dir.path());
        QCOMPARE(comments.expireStoreFiles(0), 0);
        comments.deleteAllData();
        // Asks about the link itself; QFile::exists() follows links and would only speak for the
        // target.
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(QFile::exists(target));
    }
};

// Both classes have Q_OBJECT in a .cpp file, so the one moc output included below serves both and
// must come after them.
VASK_TEST_CLASS(CommentServiceTest)
VASK_TEST_CLASS(StoreFileTest)

#include "tst_commentservice.moc"
