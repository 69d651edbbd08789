/*
 * Runs the sign-in and token code of YouTubeAuth end to end against a local HTTPS fake, with no
 * contact with the real service. Each FakeGoogle installs itself as the handler of the shared
 * fakeProvider() and removes itself on destruction, so a test configures it first and then drives
 * YouTubeAuth. In a sign-in the test's opener receives the consent address, passes its challenge
 * to the fake, and has the code delivered to the loopback listener; YouTubeAuth then exchanges the
 * code and looks up the channel. Client, socket and listener share the test's thread, so progress
 * depends on waits that run the event loop. Settings, environment variables and consent outlive a
 * single test, which is why they are set and cleared around the tests.
 */
#include "common/testmain.h"
#include "comments/fakeprovider.h"

#include "comments/youtubeapi.h"
#include "comments/youtubeauth.h"
#include "media/youtubeconsent.h"
#include "platform/secrets.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QStandardPaths>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <unistd.h>

using namespace kelm;
using namespace kelm::comments;

namespace {

HttpsFixture::Response jsonAnswer(const QByteArray &body, int status = 200)
{
    return jsonResponse(body, status);
}

// Must equal the channel id in the recorded channels.json, because the fake serves that document
// and the tests look up the stored secret under this id.
const QString kChannel = QStringLiteral("UCvaskchannel0000000000");

// The provider's side of the sign-in and the token operations: it checks the PKCE verifier of the
// code exchange against the challenge of the consent address, and counts what it was sent.
struct FakeGoogle
{
    // Filled by the test's opener from the consent address. While it is empty no verifier matches,
    // so a code exchange is answered with invalid_grant.
    QString challenge;
    bool verifierMatched = false;
    // Keys have the query cut off, so they can be compared with the endpoint paths directly.
    QHash<QString, int> calls;  // by path
    QList<QUrlQuery> forms;     // token and revoke bodies in order
    // Leaves out expires_in, so a refresh answered with this relies on the default lifetime that
    // the "absent" row of lifetime_data expects.
    QByteArray refreshReply = R"({"access_token":"at-refreshed"})";
    int refreshStatus = 200;
    int revokeStatus = 200;
    // Runs inside the handler before the token answer is returned, so whatever it does to the
    // sign-in happens while the exchange is still outstanding.
    std::function<void()> duringExchange;

    FakeGoogle()
    {
        // The handler captures this, which is why copying is deleted and the destructor clears it.
        // A second FakeGoogle would replace the handler of the first, so keep one alive at a time.
        fakeProvider().setHandler([this](const QByteArray &method, const QString &path, const QByteArray &body)
                                      -> std::optional<HttpsFixture::Response> {
            const QString bare = path.section(QLatin1Char('?'), 0, 0);
            ++calls[bare];
            const YouTubeEndpoints &endpoints = youTubeEndpoints();
            if (bare == endpoints.token.path() && method == "POST") {
                const QUrlQuery form(QString::fromUtf8(body));
                forms << form;
                // Refreshes share the token path with the code exchange but carry no verifier, so
                // they are answered before the PKCE check.
                if (form.queryItemValue(QStringLiteral("grant_type")) == QLatin1String("refresh_token"))
                    return jsonAnswer(refreshReply, refreshStatus);
                // S256 rule: the challenge is the unpadded base64url text of the SHA-256 of the
                // verifier. The 32 hash bytes would end in one "=" as padding, which has to be
                // omitted or the comparison with the challenge fails.
                const QByteArray verifier = form.queryItemValue(QStringLiteral("code_verifier")).toLatin1();
                verifierMatched = !challenge.isEmpty()
                    && QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                               .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
                        == challenge.toLatin1();
                // Called after the match is recorded and before the answer is chosen, so a hook
                // that ends the sign-in does not change what the provider replies.
                if (duringExchange)
                    duringExchange();
                // Either a wrong verifier or any code other than good-code gives the same 400. Its
                // two JSON fields are what the "code refused" row expects to see in the failure
                // text.
                if (!verifierMatched || form.queryItemValue(QStringLiteral("code")) != QLatin1String("good-code"))
                    return jsonAnswer(R"({"error":"invalid_grant","error_description":"Bad Request"})", 400);
                return jsonAnswer(R"({"access_token":"at-1","refresh_token":"rt-1","expires_in":3599})");
            }
            if (bare == endpoints.revoke.path() && method == "POST") {
                // Revocations are appended to the same list as token requests, so forms.last() is
                // the revocation when it was the latest request.
                forms << QUrlQuery(QString::fromUtf8(body));
                return jsonAnswer("{}", revokeStatus);
            }
            if (bare == endpoints.apiBase.path() + QLatin1String("/channels"))
                return jsonAnswer(recordedDocument(QStringLiteral("channels.json")));
            // Reached only when something really opens the consent address, as BrowserSignInTest
            // does. The openers in SignInTest skip this step and talk to the listener themselves.
            if (bare == endpoints.authorize.path()) {
                // The user picked the account and allowed: back to the listener with the code.
                const QUrlQuery asked(QUrl(path).query());
                // The redirect address is percent-encoded inside the query, so it has to be fully
                // decoded before it can be parsed as a URL of its own. The state is returned
                // unchanged because the listener compares it with the sign-in's own.
                QUrl back(asked.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
                back.setQuery(QStringLiteral("code=good-code&state=")
                              + asked.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded));
                return HttpsFixture::Response{302, QByteArray(), {{"Location", back.toEncoded()}}, -1, false};
            }
            return std::nullopt;
        });
    }
    // Without this the shared provider would keep a handler pointing at a destroyed object.
    ~FakeGoogle() { fakeProvider().setHandler({}); }
    FakeGoogle(const FakeGoogle &) = delete;
    FakeGoogle &operator=(const FakeGoogle &) = delete;
};

// Sends one request to the loopback listener as a browser would and keeps the answer.
struct BrowserRequest
{
    QTcpSocket socket;
    QByteArray answer;

    // The readyRead handler is connected before the socket, so no part of the answer is missed. An
    // empty request opens the connection and sends nothing, which the listener tests use to occupy
    // places. If connecting fails, nothing is written and the answer stays empty.
    void send(quint16 port, const QByteArray &request)
    {
        QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [this] { answer += socket.readAll(); });
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (socket.waitForConnected(5000))
            socket.write(request);
    }
    // Waits up to 5 s with the event loop running, since the listener needs that same loop to
    // answer and close. A socket that never connected also counts as closed, so callers check the
    // answer as well where it matters.
    bool closed() { return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::UnconnectedState; }, 5000); }
};

} // namespace

// The sign-in from the consent address to the linked channel, against the fake provider; the
// browser is the test's own opener.
class SignInTest : public QObject
{
    Q_OBJECT

    QNetworkAccessManager m_network;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(fakeProvider().ready());
        // Pins the secrets to files, because flow() checks the path, the permissions and the
        // removal of the actual file.
        platform::secrets::setBackend(platform::secrets::Backend::FilesOnly);
    }
    // Runs before each data row. Client and consent are both preconditions of startSignIn(), as
    // refusedAtStart() shows, and dropping the settings keeps one row's accounts out of the next.
    void init()
    {
        QSettings().remove(QStringLiteral("comments/youtube"));
        qputenv("VASK_YOUTUBE_CLIENT_ID", "test-client.apps");
        qputenv("VASK_YOUTUBE_CLIENT_SECRET", "test-secret");
        youtubeconsent::accept();
    }
    // Runs after each row, including a failed one, so the environment and the consent do not leak
    // into the other test classes.
    void cleanup()
    {
        qunsetenv("VASK_YOUTUBE_CLIENT_ID");
        qunsetenv("VASK_YOUTUBE_CLIENT_SECRET");
        youtubeconsent::withdraw();
    }

    void flow_data()
    {
        QTest::addColumn<QByteArray>("query"); // of the redirect; {state} is the sign-in's own
        QTest::addColumn<QString>("failure");  // empty: the channel is linked
        QTest::addColumn<QString>("page");     // text of the page the browser shows
        QTest::addRow("linked") << QByteArray("code=good-code&state={state}&scope=x") << QString()
                                << "이 창을 닫고 VASK로 돌아가세요.";
        // The code itself is valid here, so only the state comparison can refuse it. The
        // placeholder is absent and the query is sent as written.
        QTest::addRow("wrong state") << QByteArray("code=good-code&state=someone-else") << "로그인 응답이 이 요청의 것이 아닙니다 (state)."
                                     << "요청이 맞지 않습니다. VASK에서 다시 시도하세요.";
        QTest::addRow("access denied") << QByteArray("error=access_denied&state={state}") << "YouTube 연결을 취소했습니다."
                                       << "Google이 연결을 허락하지 않았습니다: access_denied";
        // A cancelled consent has its own message, while another error code is shown as it came;
        // the page names the code in both cases.
        QTest::addRow("provider error") << QByteArray("error=server_error&state={state}") << "Google 오류: server_error"
                                        << "Google이 연결을 허락하지 않았습니다: server_error";
        // The browser sees the same page as on success although the exchange fails, so the page
        // says only that the code arrived and the outcome comes through the signal. The text
        // combines both fields of the fake's answer: invalid_grant, then Bad Request in
        // parentheses.
        QTest::addRow("code refused") << QByteArray("code=stale-code&state={state}")
                                      << "토큰을 받지 못했습니다: invalid_grant (Bad Request)" << "이 창을 닫고 VASK로 돌아가세요.";
        // With an empty query the opener sends nothing, so no page is expected and only the
        // sign-in's timeout can end the wait.
        QTest::addRow("timed out") << QByteArray() << "로그인 시간이 지났습니다. 다시 시도하세요." << QString();
    }
    void flow()
    {
        QFETCH(QByteArray, query);
        QFETCH(QString, failure);
        QFETCH(QString, page);
        FakeGoogle google;
        YouTubeAuth auth(&m_network, QString());
        // The timeout row ends after 200 ms. The others get 20 s, longer than the 10 s wait below,
        // so a stalled sign-in fails that wait and is not mistaken for a timeout result.
        auth.setSignInTimeoutMs(query.isEmpty() ? 200 : 20000);
        QSignalSpy linked(&auth, &YouTubeAuth::signedIn);
        QSignalSpy failed(&auth, &YouTubeAuth::signInFailed);
        BrowserRequest browser;
        QUrl consent;
        auth.setOpenBrowser([&](const QUrl &url) {
            consent = url;
            const QUrlQuery items(url);
            google.challenge = items.queryItemValue(QStringLiteral("code_challenge"));
            const QByteArray state = items.queryItemValue(QStringLiteral("state")).toLatin1();
            if (!query.isEmpty()) {
                // The query is copied because replace() changes the array in place and the
                // captured original should stay as the row gave it.
                const QByteArray target = "/?" + QByteArray(query).replace("{state}", state);
                // Sent on a later pass of the event loop, after the opener has returned. With auth
                // as the context object the call is dropped if auth is gone by then.
                QTimer::singleShot(0, &auth, [&browser, &auth, target] {
                    browser.send(auth.listenerPort(), "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
                });
            }
            return true;
        });
        QString error;
        QVERIFY2(auth.startSignIn(&error), qPrintable(error));
        QVERIFY(auth.isSigningIn());
        // Either signal ends the wait, so an unexpected outcome is caught by the checks below and
        // not by running out of time.
        QVERIFY(QTest::qWaitFor([&] { return linked.count() + failed.count() > 0; }, 10000));

        const QUrlQuery items(consent);
        QCOMPARE(consent.path(), youTubeEndpoints().authorize.path());
        QCOMPARE(items.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded), auth.redirectUri());
        QCOMPARE(items.queryItemValue(QStringLiteral("code_challenge_method")), QStringLiteral("S256"));
        // A 32-byte SHA-256 is 256 bits; at 6 bits a character that makes 43 characters without
        // padding.
        QCOMPARE(items.queryItemValue(QStringLiteral("code_challenge")).size(), 43);
        QCOMPARE(items.queryItemValue(QStringLiteral("state")).size(), 32);
        // Google issues a refresh token to a web sign-in only when offline access is asked for,
        // and the stored account depends on that token.
        QCOMPARE(items.queryItemValue(QStringLiteral("access_type")), QStringLiteral("offline"));
        QVERIFY(!auth.isSigningIn());
        if (!page.isEmpty()) {
            // The signal can arrive before the browser has its whole page, so the connection must
            // be closed before the answer is examined.
            QVERIFY(browser.closed());
            QVERIFY2(QString::fromUtf8(browser.answer).contains(page), browser.answer.constData());
            // A refused sign-in also gets 200, since its page is meant to be read by the user; 404
            // is left to requests that are not a sign-in reply, as listener() checks.
            QVERIFY(browser.answer.startsWith("HTTP/1.1 200 OK\r\n"));
        }
        const QString secretFile = QDir(platform::secrets::directory(QString()))
                                       .filePath(platform::secrets::fileName(youTubeSecretName(kChannel)));
        if (failure.isEmpty()) {
            QCOMPARE(failed.count(), 0);
            QCOMPARE(linked.count(), 1);
            QVERIFY(google.verifierMatched);
            // The id and the title come from the recorded channels answer, so this also proves
            // that the lookup ran with the exchanged token's sign-in.
            QCOMPARE(linked.first().first().value<YouTubeAccount>(), (YouTubeAccount{kChannel, QStringLiteral("VASK 채널")}));
            QCOMPARE(auth.accounts(), QList<YouTubeAccount>{linked.first().first().value<YouTubeAccount>()});
            // The refresh token lives in the file store under the test's home, nowhere else.
            QVERIFY(secretFile.startsWith(QDir::homePath()));
            QCOMPARE(platform::secrets::read(QString(), youTubeSecretName(kChannel)), QByteArray("rt-1"));
            const QFileInfo info(secretFile);
            QVERIFY(info.exists());
            // Qt keeps one hex digit per class of user, and 0x0077 covers group and others. A file
            // with mode 0600 leaves 0, while 0644 would leave 0x0044 and fail.
            QCOMPARE(info.permissions() & 0x0077, QFileDevice::Permissions());
            // Besides testing removal, this clears the file that the failing rows expect not to
            // exist.
            auth.forgetAccount(kChannel);
            QVERIFY(!QFile::exists(secretFile));
        } else {
            QCOMPARE(linked.count(), 0);
            QCOMPARE(failed.count(), 1);
            QCOMPARE(failed.first().first().toString(), failure);
            QVERIFY(auth.accounts().isEmpty());
            QVERIFY(!QFile::exists(secretFile));
        }
    }

    // A sign-in cancelled or replaced while its code is being exchanged links nothing, even
    // though the provider still answers.
    void endedDuringExchange_data()
    {
        QTest::addColumn<int>("how"); // 0 cancel, 1 a new sign-in
        QTest::addRow("cancelled") << 0;
        QTest::addRow("replaced") << 1;
    }
    void endedDuringExchange()
    {
        QFETCH(int, how);
        FakeGoogle google;
        YouTubeAuth auth(&m_network, QString());
        QSignalSpy linked(&auth, &YouTubeAuth::signedIn);
        QSignalSpy changed(&auth, &YouTubeAuth::accountsChanged);
        BrowserRequest browser;
        // Turns the opener silent for the replacing sign-in, so no second code is delivered and
        // only the first exchange can be counted.
        bool second = false;
        auth.setOpenBrowser([&](const QUrl &url) {
            if (second)
                return true;
            const QUrlQuery items(url);
            google.challenge = items.queryItemValue(QStringLiteral("code_challenge"));
            const QByteArray target = "/?code=good-code&state=" + items.queryItemValue(QStringLiteral("state")).toLatin1();
            QTimer::singleShot(0, &auth, [&browser, &auth, target] {
                browser.send(auth.listenerPort(), "GET " + target + " HTTP/1.1\r\n\r\n");
            });
            return true;
        });
        // The challenge and the code are both good, so the provider answers with real tokens;
        // discarding them is left entirely to YouTubeAuth.
        google.duringExchange = [&] {
            if (how == 0) {
                auth.cancelSignIn();
            } else {
                // Set before startSignIn(), because the opener that call triggers reads the flag.
                second = true;
                // Started without cancelling first: the new sign-in itself has to make the old
                // exchange void.
                auth.startSignIn();
            }
        };
        QVERIFY(auth.startSignIn());
        QVERIFY(QTest::qWaitFor([&] { return google.calls.value(youTubeEndpoints().token.path()) == 1; }, 10000));
        // The call is counted on arrival, before its answer is sent. Nothing signals that a late
        // answer was ignored, so the test leaves it half a second to do damage.
        QTest::qWait(500);
        QCOMPARE(linked.count(), 0);
        QCOMPARE(changed.count(), 0);
        // No channel lookup means the tokens were dropped before their first use, not merely left
        // out of the account list.
        QCOMPARE(google.calls.value(youTubeEndpoints().apiBase.path() + QLatin1String("/channels")), 0);
        QVERIFY(auth.accounts().isEmpty());
        QVERIFY(!platform::secrets::exists(QString(), youTubeSecretName(kChannel)));
        // In the "replaced" row the second sign-in is still waiting for its browser and has to be
        // ended here.
        auth.cancelSignIn();
    }

    // The listener serves a few connections at a time, answers other paths with 404 and keeps
    // the sign-in going, and evaluates a head without an end once it reaches its cap.
    void listener()
    {
        FakeGoogle google;
        YouTubeAuth auth(&m_network, QString());
        auth.setOpenBrowser([](const QUrl &) { return true; });
        QVERIFY(auth.startSignIn());
        const quint16 port = auth.listenerPort();
        std::vector<std::unique_ptr<BrowserRequest>> open;
        // Fills each place with a silent connection, so the next one must be turned away.
        for (int i = 0; i < kMaxLoopbackConnections; ++i) {
            open.push_back(std::make_unique<BrowserRequest>());
            open.back()->send(port, QByteArray());
        }
        // The listener accepts on this thread's event loop, so it needs this pause to take the
        // connections in before the extra one arrives.
        QTest::qWait(100);
        BrowserRequest extra;
        extra.send(port, QByteArray());
        QVERIFY(extra.closed());
        for (const auto &request : open)
            QCOMPARE(request->socket.state(), QAbstractSocket::ConnectedState);

        // Ends the Host line but lacks the blank line that finishes a request head, so the
        // listener has to keep waiting.
        open[0]->socket.write("GET /favicon.ico HTTP/1.1\r\nHost: x\r\n");
        QTest::qWait(50);
        QVERIFY(open[0]->answer.isEmpty()); // no end of the head yet
        open[0]->socket.write("\r\n");
        QVERIFY(open[0]->closed());
        QVERIFY(open[0]->answer.startsWith("HTTP/1.1 404 Not Found\r\n"));
        // Exactly the cap, with no line end at all. The listener stops waiting for more and judges
        // what it has, which is not a sign-in reply and so gets 404.
        open[1]->socket.write(QByteArray(kMaxRequestHead, 'a'));
        QVERIFY(open[1]->closed());
        QVERIFY(open[1]->answer.startsWith("HTTP/1.1 404 Not Found\r\n"));
        QVERIFY(auth.isSigningIn());
        // A place freed serves the next connection.
        BrowserRequest next;
        // The two closed connections have left room. The state does not match, yet the request
        // still ends the sign-in and gets a 200 page, unlike the favicon request above.
        next.send(port, "GET /?error=access_denied&state=x HTTP/1.1\r\n\r\n");
        QVERIFY(next.closed());
        QVERIFY(next.answer.contains("HTTP/1.1 200 OK"));
        QVERIFY(!auth.isSigningIn());
    }

    // A connection that sends no whole request head in time is closed; the sign-in goes on.
    void silentConnection()
    {
        YouTubeAuth auth(&m_network, QString());
        auth.setOpenBrowser([](const QUrl &) { return true; });
        // Well below the 5 s that closed() waits, so the listener's own timeout is what closes the
        // connection.
        auth.setHeadTimeoutMs(200);
        QVERIFY(auth.startSignIn());
        BrowserRequest silent;
        // Carries a code but no end of the head. The empty answer shows that an incomplete request
        // is dropped without being evaluated, even on the path of a sign-in reply.
        silent.send(auth.listenerPort(), "GET /?code=x");
        QVERIFY(silent.closed());
        QVERIFY(silent.answer.isEmpty());
        QVERIFY(auth.isSigningIn());
        auth.cancelSignIn();
    }

    // Refused before anything listens.
    void refusedAtStart_data()
    {
        // Each row takes away one of the two preconditions that init() has set up and leaves the
        // other, so the expected text identifies which check refused.
        QTest::addColumn<bool>("client");
        QTest::addColumn<bool>("consent");
        QTest::addColumn<QString>("error");
        QTest::addRow("no client") << false << true << "YouTube 연결 준비 중";
        QTest::addRow("no consent") << true << false << "YouTube 서비스 약관과 VASK 개인정보처리방침에 먼저 동의하세요.";
    }
    void refusedAtStart()
    {
        QFETCH(bool, client);
        QFETCH(bool, consent);
        if (!client)
            qunsetenv("VASK_YOUTUBE_CLIENT_ID");
        if (!consent)
            youtubeconsent::withdraw();
        YouTubeAuth auth(&m_network, QString());
        bool opened = false;
        // The assignment also serves as the return value, so the opener would report success if it
        // were ever called.
        auth.setOpenBrowser([&opened](const QUrl &) { return opened = true; });
        QSignalSpy failed(&auth, &YouTubeAuth::signInFailed);
        QString error;
        QVERIFY(!auth.startSignIn(&error));
        QTEST(error, "error");
        QVERIFY(!opened);
        QVERIFY(!auth.isSigningIn());
        // A refusal at the start is reported through the return value and the error argument
        // alone. Emitting signInFailed too would tell the caller twice.
        QCOMPARE(failed.count(), 0);
    }
};

// The whole sign-in with a real browser: headless Chromium opens the consent address on the fake
// provider, which sends it back to the loopback listener.
class BrowserSignInTest : public QObject
{
    Q_OBJECT

    QNetworkAccessManager m_network;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(fakeProvider().ready());
        // Skipping in initTestCase() skips the whole class, and doing so before the setup leaves
        // the environment and the consent untouched.
        if (QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty())
            QSKIP("chromium is not installed");
        platform::secrets::setBackend(platform::secrets::Backend::FilesOnly);
        QSettings().remove(QStringLiteral("comments/youtube"));
        // No client secret is set in this class, unlike in SignInTest, so the exchange here runs
        // on the client id.
        qputenv("VASK_YOUTUBE_CLIENT_ID", "test-client.apps");
        youtubeconsent::accept();
    }
    void cleanupTestCase()
    {
        qunsetenv("VASK_YOUTUBE_CLIENT_ID");
        youtubeconsent::withdraw();
    }

    void chromium()
    {
        FakeGoogle google;
        YouTubeAuth auth(&m_network, QString());
        QSignalSpy linked(&auth, &YouTubeAuth::signedIn);
        QSignalSpy failed(&auth, &YouTubeAuth::signInFailed);
        // A fresh profile keeps the run apart from any existing Chromium session. It is declared
        // before the process so that the process object is destroyed first and its folder
        // afterwards.
        QTemporaryDir profile;
        QProcess browser;
        auth.setOpenBrowser([&](const QUrl &url) {
            google.challenge = QUrlQuery(url).queryItemValue(QStringLiteral("code_challenge"));
            // With --dump-dom Chromium prints the final page to standard output and exits, which
            // the last checks of this test rely on.
            QStringList arguments = {QStringLiteral("--headless"), QStringLiteral("--disable-gpu"),
                                     QStringLiteral("--disable-background-networking"), QStringLiteral("--no-first-run"),
                                     QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                                     QStringLiteral("--no-default-browser-check"),
                                     // the fake's certificate is made for this run alone
                                     QStringLiteral("--ignore-certificate-errors"),
                                     QStringLiteral("--user-data-dir=") + profile.path(), QStringLiteral("--dump-dom")};
            // Chromium refuses to start as root while its sandbox is on, which is a common
            // situation in containers.
            if (::geteuid() == 0)
                arguments << QStringLiteral("--no-sandbox");
            // Fully encoded, so that the redirect address nested in the query reaches the provider
            // as one value.
            browser.start(QStringLiteral("chromium"), arguments << url.toString(QUrl::FullyEncoded));
            return browser.waitForStarted(10000);
        });
        QVERIFY(auth.startSignIn());
        QVERIFY(QTest::qWaitFor([&] { return linked.count() + failed.count() > 0; }, 60000));
        QCOMPARE(failed.count(), 0);
        QVERIFY(google.verifierMatched);
        QCOMPARE(platform::secrets::read(QString(), youTubeSecretName(kChannel)), QByteArray("rt-1"));
        QVERIFY(QDir(platform::secrets::directory(QString())).absolutePath().startsWith(QDir::homePath()));
        // Only after the exit is the printed page complete. The sign-in can finish earlier, as the
        // browser is still rendering the reply.
        QVERIFY(QTest::qWaitFor([&] { return browser.state() == QProcess::NotRunning; }, 30000));
        QVERIFY2(QString::fromUtf8(browser.readAllStandardOutput()).contains(QStringLiteral("이 창을 닫고 VASK로 돌아가세요.")),
                 "the browser did not show the reply page");
        auth.forgetAccount(kChannel);
    }
};

// Access tokens, the daily check and revocation against the fake provider, with the refresh
// tokens in a temporary secret folder.
class TokenTest : public QObject
{
    Q_OBJECT

    QNetworkAccessManager m_network;

private Q_SLOTS:
    void initTestCase() { QVERIFY(fakeProvider().ready()); }

    // The answer's seconds become milliseconds, held between one minute and one day: 3599 gives
    // 3599000, while 5 would give 5000 and is raised to 60000. A missing value counts as one hour,
    // and digits sent as text are read as a number.
    void lifetime_data()
    {
        QTest::addColumn<QJsonValue>("expiresIn");
        QTest::addColumn<qint64>("ms");
        QTest::addRow("absent") << QJsonValue(QJsonValue::Undefined) << qint64(3600000);
        QTest::addRow("as given") << QJsonValue(3599) << qint64(3599000);
        QTest::addRow("too short") << QJsonValue(5) << qint64(60000);
        QTest::addRow("negative") << QJsonValue(-100) << qint64(60000);
        // Far beyond the range of qint64, so the limit has to apply before the value is turned
        // into an integer.
        QTest::addRow("huge") << QJsonValue(1.0e300) << qint64(86400000);
        QTest::addRow("text") << QJsonValue(QStringLiteral("120")) << qint64(120000);
    }
    void lifetime()
    {
        QFETCH(QJsonValue, expiresIn);
        QJsonObject reply;
        // An undefined value stands for a reply without the key, so nothing is inserted.
        if (!expiresIn.isUndefined())
            reply.insert(QStringLiteral("expires_in"), expiresIn);
        QTEST(tokenLifetimeMs(reply), "ms");
    }

    // Two callers at once: one refresh, the same token for both in order; the next caller is
    // served from the cache.
    void coalescedRefresh()
    {
        QTemporaryDir secrets;
        QVERIFY(platform::secrets::write(secrets.path(), youTubeSecretName(QStringLiteral("UCa")), "rt-a"));
        FakeGoogle google;
        YouTubeAuth auth(&m_network, secrets.path());
        QStringList answers;
        // Both calls are made before the event loop runs again, so the second finds the first
        // refresh still under way and has to join it.
        for (int i = 1; i <= 2; ++i) {
            auth.accessToken(QStringLiteral("UCa"), [&answers, i](const QString &token, const QString &error) {
                // Token and error are joined, so an unexpected error would show up in the
                // comparison; a clean success reads "1 at-refreshed".
                answers << QStringLiteral("%1 %2%3").arg(i).arg(token, error);
            });
        }
        QVERIFY(QTest::qWaitFor([&] { return answers.size() == 2; }, 10000));
        QCOMPARE(answers, (QStringList{QStringLiteral("1 at-refreshed"), QStringLiteral("2 at-refreshed")}));
        QCOMPARE(google.forms.size(), 1);
        QCOMPARE(google.forms.first().queryItemValue(QStringLiteral("refresh_token")), QStringLiteral("rt-a"));
        // Checked without running the event loop in between, so a cached token must reach the
        // callback before accessToken() returns.
        auth.accessToken(QStringLiteral("UCa"), [&answers](const QString &token, const QString &) { answers << token; });
        QCOMPARE(answers.last(), QStringLiteral("at-refreshed"));
        QCOMPARE(google.forms.size(), 1);
        // The result tells whether a token was cached: true for the one just used, false once it
        // is gone.
        QVERIFY(auth.forgetCachedToken(QStringLiteral("UCa")));
        QVERIFY(!auth.forgetCachedToken(QStringLiteral("UCa")));
    }

    // A refresh token the provider rejects: the callers are told, and the next daily check
    // forgets the channel whatever its age; a missing one is told at once.
    void rejectedAndMissing()
    {
        QTemporaryDir secrets;
        QVERIFY(platform::secrets::write(secrets.path(), youTubeSecretName(QStringLiteral("UCb")), "rt-b"));
        FakeGoogle google;
        // The status alone does not stand for a dead login; the body names invalid_grant, as the
        // provider does for an expired or revoked refresh token.
        google.refreshReply = R"({"error":"invalid_grant","error_description":"Token has been expired or revoked."})";
        google.refreshStatus = 400;
        YouTubeAuth auth(&m_network, secrets.path());
        auth.rememberAccount({QStringLiteral("UCb"), QStringLiteral("B")});
        QString told;
        auth.accessToken(QStringLiteral("UCb"), [&told](const QString &token, const QString &error) { told = token + error; });
        QVERIFY(QTest::qWaitFor([&] { return !told.isEmpty(); }, 10000));
        QCOMPARE(told, QStringLiteral("YouTube 로그인이 만료되었습니다. 다시 로그인하세요."));
        // Created after the rejection, so the one removal it counts comes from refreshAccounts().
        QSignalSpy removed(&auth, &YouTubeAuth::accountRemoved);
        auth.refreshAccounts(0);
        QVERIFY(QTest::qWaitFor([&] { return removed.count() == 1; }, 10000));
        QVERIFY(auth.accounts().isEmpty());
        QVERIFY(!platform::secrets::exists(secrets.path(), youTubeSecretName(QStringLiteral("UCb"))));

        QString missing;
        // Compared right after the call: with no stored refresh token there is nothing to ask the
        // provider, and the callback runs before accessToken() returns.
        auth.accessToken(QStringLiteral("UCnone"), [&missing](const QString &, const QString &error) { missing = error; });
        QCOMPARE(missing, QStringLiteral("이 채널의 로그인 정보가 없습니다. 다시 로그인하세요."));
    }

    // Signing out sends the refresh token for revocation; one not confirmed waits in the secret
    // store for the next start.
    void revocation_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("revoked");
        QTest::addRow("revoked") << 200 << true;
        // A 400 counts as done, since a token the provider does not know needs no further
        // revoking. A 503 says nothing about the token, so it has to be kept and sent again.
        QTest::addRow("unknown to the provider") << 400 << true;
        QTest::addRow("provider down") << 503 << false;
    }
    void revocation()
    {
        QFETCH(int, status);
        QFETCH(bool, revoked);
        QTemporaryDir secrets;
        const QString channel = QStringLiteral("UCc");
        QVERIFY(platform::secrets::write(secrets.path(), youTubeSecretName(channel), "rt-c"));
        FakeGoogle google;
        google.revokeStatus = status;
        YouTubeAuth auth(&m_network, secrets.path());
        auth.rememberAccount({channel, QStringLiteral("C")});
        QSignalSpy finished(&auth, &YouTubeAuth::revocationFinished);
        auth.signOut(channel);
        // Account and login secret are gone before the provider has answered, so signing out takes
        // effect locally even when the provider is down.
        QVERIFY(auth.accounts().isEmpty());
        QVERIFY(!platform::secrets::exists(secrets.path(), youTubeSecretName(channel)));
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().first().toBool(), revoked);
        QCOMPARE(google.forms.last().queryItemValue(QStringLiteral("token")), QStringLiteral("rt-c"));
        const QString pending = youTubeRevocationName(channel);
        QCOMPARE(platform::secrets::exists(secrets.path(), pending), !revoked);
        // Zero in the 503 row too, although a revocation is still stored there, so this number
        // does not count the stored ones.
        QCOMPARE(auth.pendingRevocations(), 0);
        if (revoked)
            return;
        // The next start sends it again; confirmed now, it is gone.
        google.revokeStatus = 200;
        // A second object on the same secret folder plays the next start: it knows of the
        // revocation only through the stored secret.
        YouTubeAuth next(&m_network, secrets.path());
        QSignalSpy again(&next, &YouTubeAuth::revocationFinished);
        next.retryPendingRevocations();
        QVERIFY(again.wait(10000));
        QVERIFY(again.first().first().toBool());
        QVERIFY(!platform::secrets::exists(secrets.path(), pending));
    }

    // A pending revocation that cannot be read is removed and nothing is sent.
    void unreadablePending()
    {
        QTemporaryDir secrets;
        const QString name = youTubeRevocationName(QStringLiteral("UCd"));
        // Written straight to the file the store would use for this name, because write() would
        // produce a readable secret.
        QFile damaged(QDir(secrets.path()).filePath(platform::secrets::fileName(name)));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a secret file");
        damaged.close();
        FakeGoogle google;
        YouTubeAuth auth(&m_network, secrets.path());
        auth.retryPendingRevocations();
        // No signal announces that nothing was sent, so a stray request gets a moment to arrive
        // before the list is checked.
        QTest::qWait(100);
        QVERIFY(google.forms.isEmpty());
        QVERIFY(!damaged.exists());
    }
};

VASK_TEST_CLASS(SignInTest)
VASK_TEST_CLASS(BrowserSignInTest)
VASK_TEST_CLASS(TokenTest)

#include "tst_youtubeauth.moc"
