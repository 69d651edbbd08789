/*
 * Feeds known input to the YouTube live-chat code and compares what comes out, in three test
 * classes. The first fetches recorded replies from an HTTPS fake on this machine, so that
 * endpoints, network and readers run together; a row registers its answer on the fake before
 * asking for it. The second hands made-up JSON, addresses and status codes straight to the
 * parsers, with no network. The third checks where the client configuration finds its values and
 * which origins may replace the provider's endpoints; its tests share environment variables and
 * one stored key, cleared after each test.
 */
#include "common/testmain.h"
#include "comments/fakeprovider.h"

#include "comments/imagehosts.h"
#include "comments/livechatreader.h"
#include "comments/youtubeapi.h"
#include "platform/secrets.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTest>
#include <QUrlQuery>
#include <memory>

using namespace kelm;
using namespace kelm::comments;

// Lets the enum be a column type in the data tables below. It has to stand outside any namespace
// and before the first addColumn that uses it.
Q_DECLARE_METATYPE(kelm::comments::YouTubeErrorKind)

namespace {

// Goes into every address the wire tests ask for, so that finding this text in an error message
// proves that the key leaked through.
constexpr char kApiKey[] = "AIzaTESTKEY-must-never-show";

// A file that cannot be opened gives an empty array instead of an error. The rows with an empty
// page name rely on it to send an empty body; pages() catches a missing recording with its check
// that the body is not empty.
QByteArray recorded(const QString &name)
{
    QFile file(QStringLiteral(VASK_TEST_DATA "/%1").arg(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The trailing Z in the texts makes them UTC, so the result does not depend on the machine's time
// zone.
qint64 at(const char *iso)
{
    return QDateTime::fromString(QLatin1String(iso), Qt::ISODateWithMs).toMSecsSinceEpoch();
}

// A message with the fields a row names; everything else at its default.
CommentMessage message(const char *id, int kind, const char *author, const char *channel, qint64 published,
                       const QString &text, const char *amount = "", qint64 micros = 0, const char *currency = "",
                       int tier = 0)
{
    CommentMessage m;
    m.id = QLatin1String(id);
    m.kind = kind;
    // Author and amount are decoded as UTF-8 because rows pass Korean names and currency signs
    // such as ₩ and €; id, channel and currency are plain ASCII.
    m.author = QString::fromUtf8(author);
    m.channel = QLatin1String(channel);
    m.published = published;
    m.text = text;
    m.amount = QString::fromUtf8(amount);
    m.micros = micros;
    m.currency = QLatin1String(currency);
    m.tier = tier;
    return m;
}

// Puts each message on one line of text, so that a failed QCOMPARE shows which field differs. The
// flags print as digits: the first message of text.json, a member and moderator, ends in
// "o0m1s1v0". Each arg() fills the lowest markers still left, so the calls must stay in marker
// order.
QString describe(const QList<CommentMessage> &messages)
{
    QStringList lines;
    for (const CommentMessage &m : messages)
        lines << QStringLiteral("%1 k%2 [%3|%4|%5] t=%6 '%7' %8/%9/%10/%11 o%12m%13s%14v%15")
                     .arg(m.id).arg(m.kind).arg(m.author, m.channel, m.avatar).arg(m.published).arg(m.text, m.amount)
                     .arg(m.micros).arg(m.currency).arg(m.tier).arg(m.owner).arg(m.moderator).arg(m.member).arg(m.verified);
    return lines.join(QLatin1Char('\n'));
}

// Gives path and query without a host. Tests use the same string to register the route and to
// fetch it, so the two cannot drift apart. pages() passes the file name as the chat id, which
// gives each recording its own route.
QString messagesPath(const QString &liveChatId)
{
    return youTubeEndpoints().apiBase.path() + QStringLiteral("/liveChat/messages?liveChatId=%1&part=snippet,authorDetails&key=%2")
                                                   .arg(liveChatId, QLatin1String(kApiKey));
}

} // namespace

// The reader and the error kinds against recorded Data API replies, fetched over HTTPS from a
// loopback fake that the test origin puts in place of the provider's hosts.
class YouTubeWireTest : public QObject
{
    Q_OBJECT

    HttpsFixture *m_server = nullptr;
    QNetworkAccessManager m_network;

    // Fetches the path from the fake and classifies the reply.
    YouTubeApiError fetch(const QString &path, QByteArray *body)
    {
        QUrl url = youTubeEndpoints().apiBase;
        // The path from messagesPath already begins with the base's /youtube/v3; keeping the
        // base's own path would put it in the address twice.
        url.setPath(QString());
        std::unique_ptr<QNetworkReply> reply(m_network.get(QNetworkRequest(QUrl(url.toString() + path))));
        // Waiting runs the event loop, which the reply needs to progress. After ten seconds the
        // body is left untouched, so pages() fails on its empty body.
        if (!QTest::qWaitFor([&] { return reply->isFinished(); }, 10000))
            return {};
        return readYouTubeReply(*reply, body);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_server = &fakeProvider();
        QVERIFY(m_server->ready());
        // Guards the other tests: if the endpoints did not point at the fake, the requests would
        // go elsewhere. port() is -1 for an address that names no port, so a provider address
        // without one fails here too.
        QCOMPARE(youTubeEndpoints().apiBase.port(), int(m_server->serverPort()));
        QCOMPARE(youTubeEndpoints().apiBase.path(), QStringLiteral("/youtube/v3"));
    }

    void pages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QList<CommentMessage>>("expected");
        QTest::addColumn<bool>("ended");

        CommentMessage first = message("LCC.text1", KindText, "시청자", "UCviewer1", at("2026-05-01T10:00:00.250Z"),
                                       QStringLiteral("안녕하세요 👋"));
        first.avatar = QStringLiteral("https://yt4.ggpht.com/abc=s88");
        first.member = true;
        first.moderator = true;
        CommentMessage second = message("LCC.text2", KindText, "Owner", "UCfallback", at("2026-05-01T10:00:02.000Z"),
                                        QStringLiteral("only the display text"));
        second.owner = true;
        second.verified = true; // and its plain-http picture is dropped
        // An ended chat does not cost the page its messages: both are expected along with the
        // flag.
        QTest::addRow("text, ended between") << "text.json" << QList<CommentMessage>{first, second} << true;

        // The micros are millionths of the currency unit, as in $2.50 and 2500000. The second
        // message is still expected with time 0, no text and tier 0, so such gaps do not drop it.
        QTest::addRow("super chat")
            << "superchat.json"
            << QList<CommentMessage>{message("LCC.super1", KindSuperChat, "후원자", "UCdonor", at("2026-05-01T10:01:00.000Z"),
                                             QStringLiteral("응원합니다"), "₩5,000", 5000000, "KRW", 2),
                                     message("LCC.super2", KindSuperChat, "Quiet", "UCquiet", 0, QString(), "$2.50", 2500000,
                                             "USD")}
            << false;
        // The shown amount and the micros are separate values: the second sticker keeps "€2"
        // although its micros are 0.
        QTest::addRow("sticker")
            << "sticker.json"
            << QList<CommentMessage>{message("LCC.sticker1", KindSuperSticker, "Sticker Fan", "UCsticker",
                                             at("2026-05-01T10:02:00.000Z"), QStringLiteral("Dancing cat"), "$1.99", 1990000,
                                             "USD", 1),
                                     message("LCC.sticker2", KindSuperSticker, "Sticker Fan", "UCsticker",
                                             at("2026-05-01T10:02:01.000Z"), QStringLiteral("sticker without alt text"), "€2",
                                             0, "EUR")}
            << false;
        // For memberships the amount field carries the level's name instead of money, here "Gold";
        // the micros and currency stay at their defaults.
        CommentMessage member = message("LCC.member1", KindMembership, "New Member", "UCnew", at("2026-05-01T10:03:00.000Z"),
                                        QStringLiteral("Welcome to Gold!"), "Gold");
        member.member = true;
        QTest::addRow("membership") << "membership.json" << QList<CommentMessage>{member} << false;
        // Here the amount holds a count written as text, and the second message expects "0", not
        // an empty string.
        QTest::addRow("milestone")
            << "milestone.json"
            << QList<CommentMessage>{message("LCC.milestone1", KindMilestone, "Loyal", "UCloyal",
                                             at("2026-05-01T10:04:00.000Z"), QStringLiteral("1년째"), "12"),
                                     message("LCC.milestone2", KindMilestone, "Loyal", "UCloyal",
                                             at("2026-05-01T10:04:01.000Z"), QString(), "0")}
            << false;
        // The amount is the number of gifted memberships, again as text: "5" for five, "1" for a
        // single one.
        QTest::addRow("gift")
            << "gift.json"
            << QList<CommentMessage>{message("LCC.gift1", KindGift, "Giver", "UCgiver", at("2026-05-01T10:05:00.000Z"),
                                             QStringLiteral("gifted 5 memberships"), "5"),
                                     message("LCC.gift2", KindGift, "Giver", "UCgiver", at("2026-05-01T10:05:01.000Z"),
                                             QStringLiteral("gifted a membership"), "1")}
            << false;
        QTest::addRow("chat ended") << "ended.json" << QList<CommentMessage>{} << true;
        // The one message expected keeps its id and kind while author, channel, time and text fall
        // back to empty or 0; bad fields must not bring down the page.
        QTest::addRow("malformed")
            << "malformed.json" << QList<CommentMessage>{message("LCC.types", KindText, "", "", 0, QString())} << false;
    }
    void pages()
    {
        QFETCH(QString, page);
        QFETCH(QList<CommentMessage>, expected);
        const QString path = messagesPath(page);
        m_server->route(path, {200, recorded(page), {{"Content-Type", "application/json"}}, -1, false});
        QByteArray body;
        const YouTubeApiError error = fetch(path, &body);
        QCOMPARE(error.kind, YouTubeErrorKind::None);
        QVERIFY(!body.isEmpty());
        // Starts opposite to the wanted result where that can be told from the list:
        // superchat.json starts at true and must end false, ended.json starts at false and must
        // end true.
        bool ended = !expected.isEmpty(); // the reader must set it either way
        const QList<CommentMessage> got =
            parseLiveChatMessages(QJsonDocument::fromJson(body).object().value(QLatin1String("items")).toArray(), &ended);
        // Compared as text first for a readable failure; the == after it also covers whatever the
        // operator compares and describe() does not print.
        QCOMPARE(describe(got), describe(expected));
        QVERIFY(got == expected);
        QTEST(ended, "ended");
    }

    void errors_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("page");
        QTest::addColumn<YouTubeErrorKind>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("message"); // empty: the transport's text, masked
        QTest::addRow("401") << 401 << "error-401.json" << YouTubeErrorKind::Unauthorized << "authError"
                             << "Request had invalid authentication credentials.";
        QTest::addRow("403 quota") << 403 << "error-quota.json" << YouTubeErrorKind::QuotaExceeded << "quotaExceeded"
                                   << "The request cannot be completed because you have exceeded your quota.";
        QTest::addRow("403 forbidden") << 403 << "error-forbidden.json" << YouTubeErrorKind::Forbidden << "forbidden"
                                       << "The caller does not have permission";
        QTest::addRow("404 chat") << 404 << "error-notfound.json" << YouTubeErrorKind::ChatNotFound << "liveChatNotFound"
                                  << "The live chat that you are trying to retrieve cannot be found.";
        // With no body to give a reason, the status alone decides, and a bare 404 counts as a
        // missing chat. The "404 other reason" row below shows that a different reason changes
        // this to Other.
        QTest::addRow("404 empty") << 404 << "" << YouTubeErrorKind::ChatNotFound << "" << "";
        QTest::addRow("429 empty") << 429 << "" << YouTubeErrorKind::RateLimited << "" << "";
        // The "!" at the end is a mark for errors(), which then sends a scrap of HTML instead of
        // reading a recording.
        QTest::addRow("500 not json") << 500 << "text.json!" << YouTubeErrorKind::Other << "" << "";
    }
    void errors()
    {
        QFETCH(int, status);
        QFETCH(QString, page);
        QFETCH(QString, message);
        // Each row gets its own route from its tag, with the spaces taken out because the string
        // goes into the address: "403 quota" becomes error403quota.
        const QString path = messagesPath(QStringLiteral("error%1").arg(QTest::currentDataTag()).remove(QLatin1Char(' ')));
        const QByteArray body = page.endsWith(QLatin1Char('!')) ? QByteArray("<html>oops</html>") : recorded(page);
        m_server->route(path, {status, body, {}, -1, false});
        const YouTubeApiError error = fetch(path, nullptr);
        QTEST(error.kind, "kind");
        QCOMPARE(error.httpStatus, status);
        QTEST(error.reason, "reason");
        // Rows whose body carries no usable message expect the transport's wording, which is
        // checked for its properties rather than word for word.
        if (!message.isEmpty()) {
            QCOMPARE(error.message, message);
        } else {
            // Qt's text names the address with its key: only the masked form may be shown.
            QVERIFY2(!error.message.isEmpty(), "no message");
            QVERIFY2(!error.message.contains(QLatin1String(kApiKey)), qPrintable(error.message));
            QVERIFY2(error.message.contains(QLatin1String("key=***")), qPrintable(error.message));
        }
    }

    // No HTTP answer at all: a port that refuses.
    void network()
    {
        // Listening on port 0 makes the system pick a free port. The number has to be read before
        // close(), after which the server no longer reports it; the connection then meets a port
        // nobody listens on.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        std::unique_ptr<QNetworkReply> reply(m_network.get(QNetworkRequest(
            QUrl(QStringLiteral("https://127.0.0.1:%1/youtube/v3/liveChat/messages?key=%2").arg(port).arg(QLatin1String(kApiKey))))));
        QVERIFY(QTest::qWaitFor([&] { return reply->isFinished(); }, 10000));
        const YouTubeApiError error = readYouTubeReply(*reply, nullptr);
        QCOMPARE(error.kind, YouTubeErrorKind::Network);
        // 0 stands for no HTTP status at all, which is how callers can tell this case from an
        // error the server answered with.
        QCOMPARE(error.httpStatus, 0);
        QVERIFY(!error.message.isEmpty());
        QVERIFY(!error.message.contains(QLatin1String(kApiKey)));
    }
};

// What the reader and the error reader do with input no recorded page holds.
class YouTubeReaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A page brings at most 2,000 messages; texts, names and addresses are cut; a picture
    // only from the allowed hosts over HTTPS.
    void bounds()
    {
        // Five items more than a page may bring, each with a text, name and picture address meant
        // to exceed its limit. The picture's host is an allowed one, so only the length can empty
        // the avatar. Texts and names are shortened, but an overlong address is dropped whole.
        QJsonArray items;
        for (int i = 0; i < kMaxPageItems + 5; ++i) {
            items.append(QJsonObject{
                {"id", QStringLiteral("m%1").arg(i)},
                {"snippet", QJsonObject{{"type", "textMessageEvent"},
                                        {"textMessageDetails", QJsonObject{{"messageText", QString(5000, QLatin1Char('x'))}}}}},
                {"authorDetails", QJsonObject{{"displayName", QString(300, QLatin1Char('n'))},
                                              {"profileImageUrl", QString(QStringLiteral("https://yt3.ggpht.com/") + QString(3000, QLatin1Char('a')))}}}});
        }
        const QList<CommentMessage> messages = parseLiveChatMessages(items);
        QCOMPARE(messages.size(), kMaxPageItems);
        QCOMPARE(messages.first().text.size(), kMaxMessageText);
        QCOMPARE(messages.first().author.size(), kMaxAuthorName);
        QVERIFY(messages.first().avatar.isEmpty()); // too long to keep
        // A cut never leaves half a surrogate pair.
        QString emoji;
        // Each emoji takes two UTF-16 units, so the text is twice the limit. The text sits in
        // displayMessage alone, which the reader falls back to when there are no message details.
        for (int i = 0; i < kMaxMessageText; ++i)
            emoji += QStringLiteral("😀");
        const QList<CommentMessage> cut = parseLiveChatMessages(QJsonArray{QJsonObject{
            {"id", "e"}, {"snippet", QJsonObject{{"type", "textMessageEvent"}, {"displayMessage", emoji}}}}});
        // Full length and a whole last pair can both hold only while kMaxMessageText is even. With
        // an odd limit, a cut that keeps pairs whole would end one unit short, and this size would
        // have to be expected instead.
        QCOMPARE(cut.first().text.size(), kMaxMessageText);
        QVERIFY(!cut.first().text.back().isHighSurrogate());
    }

    void imageHosts_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::addRow("profile") << "https://yt3.ggpht.com/a/b=s88-c-k" << true;
        // Host names do not depend on case, so this must match like the lower-case form.
        QTest::addRow("upper-case host") << "https://YT4.GGPHT.COM/x" << true;
        QTest::addRow("thumbnail") << "https://i.ytimg.com/vi/abcdefghijk/hq.jpg" << true;
        QTest::addRow("plain http") << "http://yt3.ggpht.com/a" << false;
        // The host begins with an allowed name but ends in another domain, so comparing only the
        // start of the host would wrongly accept it.
        QTest::addRow("lookalike") << "https://yt3.ggpht.com.evil.example/a" << false;
        // Refused for the part before the @, even though the host itself is on the list.
        QTest::addRow("user info") << "https://me@yt3.ggpht.com/a" << false;
        QTest::addRow("file") << "file:///etc/passwd" << false;
        QTest::addRow("empty") << "" << false;
    }
    void imageHosts()
    {
        QFETCH(QString, address);
        QTEST(isAllowedRemoteImageHost(address), "allowed");
    }

    void errorKinds_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        QTest::addColumn<YouTubeErrorKind>("kind");
        QTest::addColumn<QString>("message");
        // Builds the error body with one reason and the fixed message "m". It returns a QByteArray
        // because QTest stores a bare string literal as a QString, which would not fit the body
        // column.
        const auto reason = [](const char *r) -> QByteArray {
            return QByteArray("{\"error\":{\"message\":\"m\",\"errors\":[{\"reason\":\"") + r + "\"}]}}";
        };
        QTest::addRow("ok") << 200 << QByteArray("{}") << "" << YouTubeErrorKind::None << "";
        // A 200 alone is not success: the transfer broke off, so the result is Other with the
        // transport's text.
        QTest::addRow("200 cut short") << 200 << QByteArray() << "closed" << YouTubeErrorKind::Other << "closed";
        // The status 401 outranks the reason; the same kind of reason under 403 would lead to
        // QuotaExceeded.
        QTest::addRow("401 any reason") << 401 << reason("quotaExceeded") << "" << YouTubeErrorKind::Unauthorized << "m";
        QTest::addRow("daily limit") << 403 << reason("dailyLimitExceeded") << "" << YouTubeErrorKind::QuotaExceeded << "m";
        QTest::addRow("user rate") << 403 << reason("userRateLimitExceeded") << "" << YouTubeErrorKind::RateLimited << "m";
        // With neither a body nor a transport text, the message is made from the status, so it is
        // not left empty.
        QTest::addRow("429 bare") << 429 << QByteArray() << "" << YouTubeErrorKind::RateLimited << "HTTP 429";
        QTest::addRow("ended") << 403 << reason("liveChatEnded") << "" << YouTubeErrorKind::ChatEnded << "m";
        QTest::addRow("disabled") << 403 << reason("liveChatDisabled") << "" << YouTubeErrorKind::ChatDisabled << "m";
        QTest::addRow("permissions") << 403 << reason("insufficientLivePermissions") << "" << YouTubeErrorKind::Forbidden << "m";
        QTest::addRow("404 other reason") << 404 << reason("videoNotFound") << "" << YouTubeErrorKind::Other << "m";
        QTest::addRow("status 0") << 0 << QByteArray() << "Connection refused" << YouTubeErrorKind::Network
                                  << "Connection refused";
        // Every query value is masked, not just the key: part=x becomes part=*** as well. The
        // words around the address stay, so the cause can still be read.
        QTest::addRow("masked text") << 0 << QByteArray() << "Error transferring https://h/p?part=x&key=SECRET - closed"
                                     << YouTubeErrorKind::Network << "Error transferring https://h/p?part=***&key=*** - closed";
        // Masking applies to the server's own message too, not only to the transport's text.
        QTest::addRow("masked body message")
            << 400 << QByteArray("{\"error\":{\"message\":\"bad https://h/p?key=SECRET\"}}") << "" << YouTubeErrorKind::Other
            << "bad https://h/p?key=***";
    }
    void errorKinds()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        // The third argument is true just for the rows with status 0 and the one whose text is
        // "closed"; the others must be sorted with it false, from status and body.
        const YouTubeApiError error = parseYouTubeError(status, body, status == 0 || text == QLatin1String("closed"), text);
        QTEST(error.kind, "kind");
        QTEST(error.message, "message");
    }
};

// The client configuration's sources and the endpoint override.
class YouTubeConfigTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before the first test, so the keys saved below all go through the backend chosen here.
    void initTestCase() { platform::secrets::setBackend(platform::secrets::Backend::FilesOnly); }
    // Runs after each test function and data row, failed ones included, so no key or id reaches
    // the next. Saving an empty key clears the stored one.
    void cleanup()
    {
        qunsetenv("VASK_YOUTUBE_API_KEY");
        qunsetenv("VASK_YOUTUBE_CLIENT_ID");
        saveYouTubeApiKey(QString());
    }

    // The key saved in the store wins over the environment; a blank save gives it back.
    void apiKeySources()
    {
        // Holds only with an empty store and no VASK_YOUTUBE_API_KEY set, so a variable set in the
        // shell that starts the tests makes it fail.
        QCOMPARE(youTubeClientConfig().apiKey, QString());
        // The spaces around the values check the trimming: "  from-env  " must come back as
        // "from-env".
        qputenv("VASK_YOUTUBE_API_KEY", "  from-env  ");
        qputenv("VASK_YOUTUBE_CLIENT_ID", " 123-id ");
        QCOMPARE(youTubeClientConfig().apiKey, QStringLiteral("from-env"));
        QCOMPARE(youTubeClientConfig().clientId, QStringLiteral("123-id"));
        QString error;
        QVERIFY2(saveYouTubeApiKey(QStringLiteral(" saved-key "), &error), qPrintable(error));
        QCOMPARE(storedYouTubeApiKey(), QStringLiteral("saved-key"));
        QCOMPARE(youTubeClientConfig().apiKey, QStringLiteral("saved-key"));
        // Three spaces trim to nothing, which counts as clearing the key. The variable set above
        // is still there, so the configuration returns to it.
        QVERIFY(saveYouTubeApiKey(QStringLiteral("   ")));
        QCOMPARE(storedYouTubeApiKey(), QString());
        QCOMPARE(youTubeClientConfig().apiKey, QStringLiteral("from-env"));
    }

    void languages_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("language");
        QTest::addRow("simplified chinese") << "zh_CN" << "zh-CN";
        QTest::addRow("plain") << "ko" << "ko";
        // Underscores are not replaced in general: pt_BR passes through as it is, while zh_CN
        // becomes zh-CN.
        QTest::addRow("other region") << "pt_BR" << "pt_BR";
        QTest::addRow("empty") << "" << "en";
    }
    void languages()
    {
        QFETCH(QString, code);
        QTEST(youTubeLanguage(code), "language");
    }

    void testOrigins_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("token"); // empty: refused
        QTest::addRow("loopback http") << "http://127.0.0.1:55401" << "http://127.0.0.1:55401/token";
        // Only scheme, host and port are taken from the origin; the path /x and the query y=1 do
        // not reach the token address.
        QTest::addRow("loopback https, path dropped") << "https://localhost:55402/x?y=1" << "https://localhost:55402/token";
        QTest::addRow("ipv6 loopback") << "http://[::1]:55403" << "http://[::1]:55403/token";
        QTest::addRow("other host") << "http://192.168.1.2:80" << "";
        // HTTPS does not make up for a host that is not loopback.
        QTest::addRow("public https") << "https://example.com" << "";
        QTest::addRow("other scheme") << "ftp://127.0.0.1" << "";
        // A user name and password cause a refusal even on a loopback host.
        QTest::addRow("user info") << "http://u:p@127.0.0.1:1" << "";
    }
    void testOrigins()
    {
        QFETCH(QString, origin);
        QFETCH(QString, token);
        const std::optional<YouTubeEndpoints> endpoints = loopbackEndpoints(origin);
        // Accepted and refused rows share this check: an empty token column means that no
        // endpoints may be returned. A mismatch ends the test here, and the condition below keeps
        // refused rows from reading an empty optional.
        QCOMPARE(endpoints.has_value(), !token.isEmpty());
        if (endpoints)
            QCOMPARE(endpoints->token.toString(), token);
    }
};

// The classes are defined in a .cpp file with Q_OBJECT, so their generated moc code is included at
// the end, where the full definitions are already known.
VASK_TEST_CLASS(YouTubeWireTest)
VASK_TEST_CLASS(YouTubeReaderTest)
VASK_TEST_CLASS(YouTubeConfigTest)
#include "tst_youtubechat.moc"
