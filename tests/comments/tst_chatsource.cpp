/*
 * Drives YouTubeChatSource through its steps, one at a time, against a local HTTPS fake and checks
 * what it reports, what it asks for and how long it would wait. A test fills the queues of a
 * FakeApi by path, builds a source with a manual timer, calls start() and then step(), which runs
 * the waiting step and spins the event loop until the next one is scheduled. The first step looks
 * up the live chat, the later ones poll it. FakeApi has to be alive while a source sends requests,
 * since its handler is what answers them. Environment variables carry the API key, so they are set
 * anew before each test.
 */
#include "common/testmain.h"
#include "comments/fakeprovider.h"

#include "comments/youtubeapi.h"
#include "comments/youtubeauth.h"
#include "comments/youtubechatsource.h"
#include "core/inputcommentsettings.h"
#include "platform/secrets.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace kelm;
using namespace kelm::comments;

namespace {

HttpsFixture::Response jsonReply(const QByteArray &body, int status = 200)
{
    return jsonResponse(body, status);
}

HttpsFixture::Response jsonReply(const QJsonObject &object, int status = 200)
{
    return jsonResponse(QJsonDocument(object).toJson(QJsonDocument::Compact), status);
}

// Builds the error document of the Data API by hand. The HTTP status and the code inside usually
// match, and the reason is what tells apart failures of one status: 403 stands for a rate limit, a
// spent quota, an ended chat and more in the tables below. The message is fixed to "failed", which
// the "forbidden" row expects to find in its status text.
QByteArray apiError(int code, const char *reason)
{
    return QByteArray("{\"error\":{\"code\":") + QByteArray::number(code) + ",\"message\":\"failed\",\"errors\":[{\"reason\":\""
        + reason + "\"}]}}";
}

} // namespace

// Answers of the fake provider by path (without query), each queue played in order with its last
// answer repeated; records every request. Installed for its lifetime.
struct FakeApi
{
    // Keyed by the path without its query, so polls with different page tokens draw from the same
    // queue.
    QHash<QString, QList<HttpsFixture::Response>> queues;
    // Method and full path with the query, in order of arrival; last() needs the query to show
    // what a request carried.
    QList<QPair<QByteArray, QString>> seen;
    QHash<QString, QList<QByteArray>> bodies;
    std::function<void(const QString &path, const QByteArray &body)> onRequest;

    FakeApi()
    {
        // The handler captures this, so it must not outlive the object: the destructor takes it
        // off the fixture, which lives until the process ends. The fixture has one handler at a
        // time, so a second FakeApi would replace the first.
        fakeProvider().setHandler([this](const QByteArray &method, const QString &path, const QByteArray &body)
                                      -> std::optional<HttpsFixture::Response> {
            const QString bare = path.section(QLatin1Char('?'), 0, 0);
            // Recorded before an answer is looked up, so a request to a path without a queue is
            // counted too. noCredential relies on that when it expects no request at all.
            seen.append({method, path});
            bodies[bare].append(body);
            if (onRequest)
                onRequest(bare, body);
            const auto queue = queues.find(bare);
            if (queue == queues.end() || queue->isEmpty())
                return std::nullopt;
            // The last answer stays in the queue. With {500, 200} the first request gets 500 and
            // each later one 200, so a test that polls more often than it has answers still gets a
            // reply.
            return queue->size() > 1 ? queue->takeFirst() : queue->first();
        });
    }
    ~FakeApi() { fakeProvider().setHandler({}); }
    // A copy would clear the handler of the original when it is destroyed.
    FakeApi(const FakeApi &) = delete;
    FakeApi &operator=(const FakeApi &) = delete;

    static QString api(const char *path) { return youTubeEndpoints().apiBase.path() + QLatin1String(path); }
    int count(const QString &bare) const
    {
        int n = 0;
        for (const auto &request : seen)
            n += request.second.section(QLatin1Char('?'), 0, 0) == bare ? 1 : 0;
        return n;
    }
    // Searches from the newest request backwards and returns it with its query; empty when the
    // path was never asked for.
    QString last(const QString &bare) const
    {
        for (qsizetype i = seen.size() - 1; i >= 0; --i) {
            if (seen.at(i).second.section(QLatin1Char('?'), 0, 0) == bare)
                return seen.at(i).second;
        }
        return {};
    }
};

// The chat source on the fake Data API with a manual timer: every delay it asks for is read
// instead of waited for.
class ChatSourceTest : public QObject
{
    Q_OBJECT

    QNetworkAccessManager m_network;
    // Keeps a pointer to m_network, which is declared before it and so is destroyed after it.
    std::unique_ptr<YouTubeAuth> m_auth;
    const QString m_video = QStringLiteral("abcdefghijk");

    std::unique_ptr<YouTubeChatSource> videoSource()
    {
        auto source = std::make_unique<YouTubeChatSource>(&m_network, m_auth.get(), ChatTarget{QString(), m_video},
                                                          ChatSourceTiming{});
        // Set before any test calls start(), so even the first step waits to be run by hand.
        source->setManualTimer(true);
        // Given with an underscore on purpose: pollDelay checks that the request carries the form
        // zh-CN.
        source->setLanguage(QStringLiteral("zh_CN"));
        return source;
    }

    // Runs the waiting step; true once its reply was handled (the next step waits).
    static bool step(YouTubeChatSource &source)
    {
        // While a request is under way no step is scheduled, so a step other than None means that
        // the reply was handled. This fits steps that send a request and get an answer; a hanging
        // request would use up the ten seconds and give false, so stopInFlight calls
        // runScheduledStep() itself.
        source.runScheduledStep();
        return QTest::qWaitFor([&] { return source.scheduledStep() != YouTubeChatSource::None; }, 10000);
    }

    // Started and connected to the live chat of the recorded video.
    bool connectSource(YouTubeChatSource &source)
    {
        // Needs a live video queued under /videos. It runs the lookup only: on return the first
        // poll is scheduled but not sent, so the next step() is poll number one.
        source.start();
        return step(source) && source.status() == CommentConnected && source.scheduledStep() == YouTubeChatSource::Poll;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The first call to fakeProvider() also sets the test origin, so it has to come before
        // anything that reads the endpoints.
        QVERIFY(fakeProvider().ready());
        // Chosen before the auth object is made and before channelToken writes its secret.
        platform::secrets::setBackend(platform::secrets::Backend::FilesOnly);
        m_auth = std::make_unique<YouTubeAuth>(&m_network, QString());
    }
    void init()
    {
        // Runs before each test function and each data row, so the key that noCredential removes
        // is back for whatever runs next.
        qputenv("VASK_YOUTUBE_API_KEY", "AIzaTEST-source-key");
        qunsetenv("VASK_YOUTUBE_CLIENT_ID");
    }
    void cleanupTestCase()
    {
        m_auth.reset();
        qunsetenv("VASK_YOUTUBE_API_KEY");
    }

    // What a poll reply asks for decides the next delay: the API's interval, never below the
    // shortest poll, bounded so that no reply can overflow the sum.
    void pollDelay_data()
    {
        QTest::addColumn<QJsonValue>("interval");
        QTest::addColumn<int>("delay");
        QTest::addRow("below the shortest") << QJsonValue(1000) << 3000;
        QTest::addRow("as asked") << QJsonValue(8000) << 8000;
        QTest::addRow("absent") << QJsonValue(QJsonValue::Undefined) << 5000;
        QTest::addRow("negative") << QJsonValue(-50000) << 3000;
        // 1.0e15 does not fit an int; the delay stops at 600000 ms, ten minutes.
        QTest::addRow("huge") << QJsonValue(1.0e15) << 600000;
        // A string is not converted: "9000" gives the same 5000 ms as an interval that is absent.
        QTest::addRow("not a number") << QJsonValue(QStringLiteral("9000")) << 5000;
    }
    void pollDelay()
    {
        QFETCH(QJsonValue, interval);
        QFETCH(int, delay);
        FakeApi fake;
        fake.queues[FakeApi::api("/videos")] = {jsonReply(recordedDocument(QStringLiteral("video-live.json")))};
        QJsonObject page{{QStringLiteral("items"), QJsonArray()}, {QStringLiteral("nextPageToken"), QStringLiteral("p2")}};
        // The "absent" row leaves the key out of the page altogether instead of storing a null.
        if (!interval.isUndefined())
            page.insert(QStringLiteral("pollingIntervalMillis"), interval);
        // One answer serves both polls of this test, as the last one in a queue is repeated.
        fake.queues[FakeApi::api("/liveChat/messages")] = {jsonReply(page)};
        const auto source = videoSource();
        QVERIFY(connectSource(*source));
        QCOMPARE(source->liveChatId(), QStringLiteral("Cg0KC2FiY2RlZmdoaWpr"));
        // The first poll follows the lookup without a delay; the interval of the page only matters
        // from the second poll on.
        QCOMPARE(source->scheduledDelayMs(), 0);
        QVERIFY(step(*source));
        QCOMPARE(source->scheduledStep(), YouTubeChatSource::Poll);
        QCOMPARE(source->scheduledDelayMs(), delay);
        // The second poll carries the page token, the language and the key, each encoded.
        QVERIFY(step(*source));
        // The fake records a path with a query and no host, which QUrl parses as a relative URL.
        const QUrlQuery query(QUrl(fake.last(FakeApi::api("/liveChat/messages"))));
        QCOMPARE(query.queryItemValue(QStringLiteral("pageToken")), QStringLiteral("p2"));
        QCOMPARE(query.queryItemValue(QStringLiteral("hl")), QStringLiteral("zh-CN"));
        QCOMPARE(query.queryItemValue(QStringLiteral("key")), QStringLiteral("AIzaTEST-source-key"));
    }

    // Failures in a row: the delays grow and a success resets them; rate limits double a
    // back-off that successful polls halve.
    void backOff_data()
    {
        QTest::addColumn<QList<int>>("statuses"); // of the polls in a row; 200 a success
        QTest::addColumn<QByteArray>("reason");
        QTest::addColumn<QList<int>>("delays");   // asked for after each poll
        // Each failure doubles the delay from 10000 ms up to a cap of 60000: 10000, 20000, 40000,
        // then 60000 instead of 80000. The success waits the shortest 3000, and the 500 after it
        // starts again at 10000.
        QTest::addRow("network failures")
            << QList<int>{500, 500, 500, 500, 500, 200, 500} << QByteArray("backendError")
            << QList<int>{10000, 20000, 40000, 60000, 60000, 3000, 10000};
        // The back-off is added to the shortest delay of 3000: 2000, 4000 and 8000 give 5000, 7000
        // and 11000. The two successes halve it to 4000 and 2000, so a good poll shortens the wait
        // in steps and does not drop it at once.
        QTest::addRow("rate limits") << QList<int>{403, 403, 403, 200, 200} << QByteArray("rateLimitExceeded")
                                     << QList<int>{5000, 7000, 11000, 4000 + 3000, 2000 + 3000};
        // The status is 403 as for a rate limit, but the reason picks a single long wait of
        // fifteen minutes.
        QTest::addRow("quota") << QList<int>{403} << QByteArray("quotaExceeded") << QList<int>{900000};
    }
    void backOff()
    {
        QFETCH(QList<int>, statuses);
        QFETCH(QByteArray, reason);
        QFETCH(QList<int>, delays);
        FakeApi fake;
        fake.queues[FakeApi::api("/videos")] = {jsonReply(recordedDocument(QStringLiteral("video-live.json")))};
        QList<HttpsFixture::Response> polls;
        // A success asks for 1000 ms, which the source raises to 3000; that is the base seen in
        // the expected delays.
        for (const int status : statuses)
            polls << (status == 200 ? jsonReply(QByteArray("{\"items\":[],\"pollingIntervalMillis\":1000}"))
                                    : jsonReply(apiError(status, reason.constData()), status));
        fake.queues[FakeApi::api("/liveChat/messages")] = polls;
        const auto source = videoSource();
        QVERIFY(connectSource(*source));
        QList<int> seen;
        for (qsizetype i = 0; i < statuses.size(); ++i) {
            QVERIFY(step(*source));
            seen << source->scheduledDelayMs();
        }
        QCOMPARE(seen, delays);
        // None of these failures gives up the chat: the source still means to poll and does not go
        // back to the lookup.
        QCOMPARE(source->scheduledStep(), YouTubeChatSource::Poll);
    }

    // How the chat is found and lost: the status, its text and the next step.
    void states_data()
    {
        QTest::addColumn<QString>("videoPage");
        QTest::addColumn<QByteArray>("pollBody");
        // 0 marks a row that already ends at the lookup, so no poll is run for it.
        QTest::addColumn<int>("pollStatus");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("delay");
        // Whether the live chat id is still set afterwards.
        QTest::addColumn<bool>("keepsChat");
        QTest::addRow("no such video") << "video-none.json" << QByteArray() << 0 << int(CommentError)
                                       << "동영상을 찾을 수 없습니다: abcdefghijk" << 60000 << false;
        QTest::addRow("not live") << "video-offline.json" << QByteArray() << 0 << int(CommentWaitingForLive)
                                  << "라이브 방송을 기다리는 중" << 60000 << false;
        // Here the end arrives as an event in a good reply, and the text says that the broadcast
        // ended. In the next row it arrives as an error and the text is the plain waiting one,
        // though status and delay are the same.
        QTest::addRow("chat ended event") << "video-live.json" << recordedDocument(QStringLiteral("ended.json")) << 200
                                          << int(CommentWaitingForLive) << "라이브 방송이 끝났습니다. 다음 방송을 기다리는 중"
                                          << 60000 << false;
        QTest::addRow("chat ended error") << "video-live.json" << apiError(403, "liveChatEnded") << 403
                                          << int(CommentWaitingForLive) << "라이브 방송을 기다리는 중" << 60000 << false;
        QTest::addRow("chat disabled") << "video-live.json" << apiError(403, "liveChatDisabled") << 403
                                       << int(CommentWaitingForLive) << "이 방송은 채팅이 꺼져 있습니다." << 60000 << false;
        // The only row whose text takes in the message of the API, "failed" from apiError(). The
        // chat id is kept, as the refusal does not mean that the chat is over.
        QTest::addRow("forbidden") << "video-live.json" << apiError(403, "forbidden") << 403 << int(CommentError)
                                   << "이 채팅을 읽을 권한이 없습니다: failed" << 60000 << true;
        QTest::addRow("key refused") << "video-live.json" << apiError(401, "unauthorized") << 401
                                     << int(CommentNotConnected) << "YouTube 로그인이 만료되었습니다. 다시 로그인하세요."
                                     << 60000 << true;
    }
    void states()
    {
        QFETCH(QString, videoPage);
        QFETCH(QByteArray, pollBody);
        QFETCH(int, pollStatus);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(int, delay);
        QFETCH(bool, keepsChat);
        FakeApi fake;
        fake.queues[FakeApi::api("/videos")] = {jsonReply(recordedDocument(videoPage))};
        fake.queues[FakeApi::api("/liveChat/messages")] = {jsonReply(pollBody, pollStatus)};
        const auto source = videoSource();
        // The spies are in place before start(), so the report of connecting is caught as well.
        QSignalSpy reports(source.get(), &ChatSource::statusChanged);
        QSignalSpy messages(source.get(), &ChatSource::messagesArrived);
        source->start();
        QVERIFY(step(*source));
        // A row with a poll status needs two steps, the lookup and the poll. connectSource() does
        // not fit here, because some rows never connect.
        if (pollStatus != 0)
            QVERIFY(step(*source));
        QCOMPARE(source->status(), status);
        QCOMPARE(source->statusMessage(), message);
        QCOMPARE(source->scheduledDelayMs(), delay);
        QCOMPARE(source->liveChatId().isEmpty(), !keepsChat);
        // Also covers the page with the end event, which must not be handed on as a message.
        QCOMPARE(messages.count(), 0);
        QVERIFY(!reports.isEmpty());
        // A status line never carries the key of the request.
        for (const QList<QVariant> &report : reports)
            QVERIFY(!report.at(1).toString().contains(QLatin1String("AIza")));
        // These states look for a broadcast again instead of polling, even "key refused", which
        // still holds its chat id. Rows with CommentError leave the next step open.
        if (status == CommentWaitingForLive || status == CommentNotConnected)
            QCOMPARE(source->scheduledStep(), YouTubeChatSource::Resolve);
    }

    // Messages of a page reach the service before the end of the chat is reported.
    void messagesThenEnd()
    {
        FakeApi fake;
        fake.queues[FakeApi::api("/videos")] = {jsonReply(recordedDocument(QStringLiteral("video-live.json")))};
        QJsonObject page = QJsonDocument::fromJson(recordedDocument(QStringLiteral("superchat.json"))).object();
        // Marks the chat as over in the same page that brings the messages, so one reply has to
        // lead to both signals.
        page.insert(QStringLiteral("offlineAt"), QStringLiteral("2026-05-01T11:00:00Z"));
        fake.queues[FakeApi::api("/liveChat/messages")] = {jsonReply(page)};
        const auto source = videoSource();
        QList<QString> order;
        connect(source.get(), &ChatSource::messagesArrived, this,
                [&order](const QList<CommentMessage> &list) { order << QStringLiteral("messages %1").arg(list.size()); });
        connect(source.get(), &ChatSource::statusChanged, this,
                [&order](int status, const QString &, const QString &chat, const QString &title) {
                    // Chat and title go in with one arg() call, so a percent sign in either is not
                    // taken for a place marker.
                    order << QStringLiteral("status %1 %2 %3").arg(status).arg(chat, title);
                });
        QVERIFY(connectSource(*source));
        QVERIFY(step(*source));
        // Status 4 is reported on start with chat and title still empty, hence the two trailing
        // spaces. Status 5 brings both, then come the two messages, and status 3 has lost the chat
        // id but keeps the title.
        QCOMPARE(order, (QList<QString>{QStringLiteral("status 4  "),
                                        QStringLiteral("status 5 Cg0KC2FiY2RlZmdoaWpr VASK 뉴스"),
                                        QStringLiteral("messages 2"), QStringLiteral("status 3  VASK 뉴스")}));
    }

    // The same state reported twice with the same chat is announced once.
    void repeatedReportOnce()
    {
        FakeApi fake;
        fake.queues[FakeApi::api("/videos")] = {jsonReply(recordedDocument(QStringLiteral("video-offline.json")))};
        const auto source = videoSource();
        QSignalSpy reports(source.get(), &ChatSource::statusChanged);
        source->start();
        QVERIFY(step(*source));
        QVERIFY(step(*source));
        QVERIFY(step(*source));
        QCOMPARE(fake.count(FakeApi::api("/videos")), 3);
        QCOMPARE(reports.count(), 2); // Connecting, then WaitingForLive once
    }

    // Stopped while a request hangs: its end changes nothing.
    void stopInFlight()
    {
        FakeApi fake;
        HttpsFixture::Response hang;
        hang.hang = true;
        fake.queues[FakeApi::api("/videos")] = {hang};
        const auto source = videoSource();
        source->start();
        source->runScheduledStep();
        // Waits until the request has reached the fake; otherwise stop() could run before anything
        // was in flight.
        QVERIFY(QTest::qWaitFor([&] { return fake.count(FakeApi::api("/videos")) == 1; }, 10000));
        // Set up only now, so the report of connecting from start() is not counted.
        QSignalSpy reports(source.get(), &ChatSource::statusChanged);
        source->stop();
        // Gives the events of the abandoned request time to arrive before the counts are checked.
        QTest::qWait(50);
        QCOMPARE(reports.count(), 0);
        QCOMPARE(source->scheduledStep(), YouTubeChatSource::None);
    }

    // A linked channel: its active broadcast's chat is read with the channel's access token; an
    // expired token is renewed once without a report, a second refusal asks for a new sign-in.
    void channelToken()
    {
        QTemporaryDir secrets;
        const QString channel = QStringLiteral("UClinked");
        // Written to the folder that the auth object below is given, under the name it derives
        // from the channel.
        QVERIFY(platform::secrets::write(secrets.path(), youTubeSecretName(channel), "rt-linked"));
        YouTubeAuth auth(&m_network, secrets.path());
        FakeApi fake;
        const QString token = youTubeEndpoints().token.path();
        // One token for the start and one for the renewal; count(token) below shows that no third
        // was asked for.
        fake.queues[token] = {jsonReply(QByteArray(R"({"access_token":"at-one"})")),
                              jsonReply(QByteArray(R"({"access_token":"at-two"})"))};
        fake.queues[FakeApi::api("/liveBroadcasts")] = {jsonReply(recordedDocument(QStringLiteral("broadcasts.json")))};
        // The only answer, so it also meets the poll that uses the renewed token.
        fake.queues[FakeApi::api("/liveChat/messages")] = {jsonReply(apiError(401, "authError"), 401)};
        YouTubeChatSource source(&m_network, &auth, ChatTarget{channel, QString()}, ChatSourceTiming{});
        source.setManualTimer(true);
        source.start();
        QVERIFY(step(source));
        QCOMPARE(source.liveChatId(), QStringLiteral("Cg0KC2NoYW5uZWxsaXZl"));
        QCOMPARE(source.tokenChannel(), channel);
        // The API key is set in the environment, yet a request made with the channel's token must
        // not carry it.
        QVERIFY(!fake.last(FakeApi::api("/liveBroadcasts")).contains(QLatin1String("key=")));
        // Starts after the connection, so it counts only what the refusals cause.
        QSignalSpy reports(&source, &ChatSource::statusChanged);
        // The first refusal is handled silently: the source stays on Poll with no delay, ready to
        // try again with a new token.
        QVERIFY(step(source));
        QCOMPARE(reports.count(), 0);
        QCOMPARE(source.scheduledStep(), YouTubeChatSource::Poll);
        QCOMPARE(source.scheduledDelayMs(), 0);
        // The second refusal in a row ends the attempts: two token requests in all, then a report
        // and a new lookup after a minute.
        QVERIFY(step(source));
        QCOMPARE(fake.count(token), 2);
        QCOMPARE(source.status(), CommentNotConnected);
        QCOMPARE(source.statusMessage(), QStringLiteral("YouTube 로그인이 만료되었습니다. 다시 로그인하세요."));
        QCOMPARE(source.scheduledStep(), YouTubeChatSource::Resolve);
        QCOMPARE(source.scheduledDelayMs(), 60000);
    }

    // A video without a key and without a linked channel reads nothing.
    void noCredential()
    {
        qunsetenv("VASK_YOUTUBE_API_KEY");
        FakeApi fake;
        const auto source = videoSource();
        source->start();
        // No step() here: the answer is expected at once, without a request and without the event
        // loop.
        source->runScheduledStep();
        QCOMPARE(source->status(), CommentNotConfigured);
        QCOMPARE(source->statusMessage(), QStringLiteral("YouTube 연결 준비 중"));
        QCOMPARE(source->scheduledDelayMs(), 60000);
        QCOMPARE(fake.seen.size(), 0);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output included below must follow
// it.
VASK_TEST_CLASS(ChatSourceTest)

#include "tst_chatsource.moc"
