// The source of web page and YouTube inputs on a page host that shows no page: what it asks of
// the host, where the page's pictures and sound go, and how a YouTube input waits for the
// user's consent and looks up titles (from an oEmbed server of the test on loopback).
#include "audio/audioring.h"
#include "common/scopedenv.h"
#include "common/settingssandbox.h"
#include "common/testmain.h"
#include "core/inputitem.h"
#include "media/sourcefixture.h"
#include "media/webhostfake.h"
#include "media/webhosttable.h"
#include "media/webpagesource.h"
#include "media/websound.h"
#include "media/youtubeconsent.h"
#include "media/youtubelink.h"
#include "media/youtubeoembed.h"
#include "youtube/youtubemodule.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

#include <memory>
#include <optional>

using namespace kelm;
using namespace kelm::media;
using mediatest::FakeWebHost;

namespace {

const QString kConsentText = QStringLiteral("YouTube 약관 동의가 필요합니다 (입력 추가 > YouTube)");

struct PageRig
{
    mediatest::FakeWebHosts hosts;
    mediatest::MediaRig rig;
    QSize outputSize;
    std::unique_ptr<BrowserSource> source;

    explicit PageRig(QSize output = QSize(64, 36)) : rig(output), outputSize(output) {}

    QUuid addPage(const QString &url, QSize size = QSize(64, 36), const QString &css = QString())
    {
        const QUuid key = rig.addInput(QStringLiteral("Page"), InputKind::Browser);
        InputItem &item = rig.item(key);
        item.media.url = url;
        item.media.width = size.width();
        item.media.height = size.height();
        item.media.css = css;
        return key;
    }

    QUuid addYouTube(const std::function<void(YouTubeInputSettings &, InputItem &)> &fill)
    {
        const QUuid key = rig.addInput(QStringLiteral("Clip"), InputKind::YouTube);
        InputItem &item = rig.item(key);
        item.media.youTube.videoId = QStringLiteral("dQw4w9WgXcQ");
        item.media.youTube.videoTitle = QStringLiteral("known"); // no lookup unless a test asks for one
        fill(item.media.youTube, item);
        return key;
    }

    BrowserSource &make(const QUuid &key)
    {
        source.reset();
        source = std::make_unique<BrowserSource>(rig.item(key), MediaContext{rig.engine.get(), rig.cache.get(),
                                                                              rig.audio.get(), outputSize},
                                                 nullptr);
        return *source;
    }

    FakeWebHost &host() { return *hosts.last(); }
    QString status(const QUuid &key) { return rig.item(key).statusText; }
};

// The commands a page was sent, as JSON objects.
QList<QJsonObject> commands(const QStringList &posted)
{
    QList<QJsonObject> out;
    for (const QString &text : posted)
        out << QJsonDocument::fromJson(text.toUtf8()).object();
    return out;
}

// An oEmbed service on loopback that answers each request after `delayMs` and counts how many
// requests were open at once.
class OEmbedServer : public QObject
{
public:
    explicit OEmbedServer(int delayMs) : m_delay(delayMs)
    {
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onRead(socket); });
            }
        });
    }

    QString endpoint() const { return QStringLiteral("http://127.0.0.1:%1/oembed").arg(m_server.serverPort()); }

    QStringList requested; // the video ids, in order
    int open = 0;
    int mostOpen = 0;

private:
    void onRead(QTcpSocket *socket)
    {
        m_pending[socket] += socket->readAll();
        if (!m_pending[socket].contains("\r\n\r\n"))
            return;
        const QByteArray line = m_pending[socket].left(m_pending[socket].indexOf("\r\n"));
        const QUrl url(QStringLiteral("http://x") + QString::fromLatin1(line.split(' ').value(1)));
        const QUrl watch(QUrlQuery(url).queryItemValue(QStringLiteral("url"), QUrl::FullyDecoded));
        const QString id = QUrlQuery(watch).queryItemValue(QStringLiteral("v"));
        requested << id;
        mostOpen = std::max(mostOpen, ++open);
        QTimer::singleShot(m_delay, socket, [this, socket, id] {
            --open;
            const QByteArray body = QJsonDocument(QJsonObject{{"title", QString("Title " + id)}, {"author_name", "Channel"}})
                                        .toJson(QJsonDocument::Compact);
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                          + QByteArray::number(body.size()) + "\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_pending;
    int m_delay;
};

} // namespace

class TestWebPageSource : public QObject
{
    Q_OBJECT

private slots:
    // The page host gets the input's own profile, the page sound script, mute, and the page's
    // size, address and style sheet; the input's host can be found by its key while it lives.
    void startsPage()
    {
        PageRig r;
        const QUuid key = r.addPage(QStringLiteral("http://127.0.0.1:9/a.html"), QSize(1280, 720), QStringLiteral("body{}"));
        r.make(key);
        FakeWebHost &host = r.host();
        QCOMPARE(host.options.profileFolder, QStringLiteral("WebView2/inputs/") + key.toString(QUuid::WithoutBraces));
        QVERIFY(host.options.muted);
        QCOMPARE(host.options.documentScripts, QStringList{pageAudioScript()});
        QVERIFY(host.options.documentScripts.first().contains(QLatin1String("__kelmPageAudio")));
        QCOMPARE(host.starts, 1);
        QCOMPARE(host.size, QSize(1280, 720));
        QCOMPARE(host.url, QStringLiteral("http://127.0.0.1:9/a.html"));
        QCOMPARE(host.css, QStringLiteral("body{}"));
        QCOMPARE(webHostForInput(key), &host);
        QPointer<FakeWebHost> gone(&host);
        r.source.reset();
        QVERIFY(!gone);
        QVERIFY(!webHostForInput(key));
    }

    // "Loopback" cannot capture a page that plays inside this program: it takes the same in-page
    // path (and says so once), so the page is muted and runs the sound script all the same.
    void loopbackTakesPageSound()
    {
        PageRig r;
        const QUuid key = r.addPage(QStringLiteral("http://127.0.0.1:9/"));
        r.rig.item(key).media.captureAudio = true;
        r.make(key);
        QVERIFY(r.host().options.muted);
        QCOMPARE(r.host().options.documentScripts.size(), 1);
    }

    // Pictures of the output size go to the cache as they are; others are fitted to it.
    void pictures_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QSize>("output");
        QTest::addRow("output size") << QSize(64, 36) << QSize(64, 36);
        QTest::addRow("smaller, same aspect") << QSize(128, 72) << QSize(192, 108);
        QTest::addRow("larger") << QSize(384, 216) << QSize(192, 108);
    }

    void pictures()
    {
        QFETCH(QSize, page);
        QFETCH(QSize, output);
        PageRig r(output);
        const QUuid key = r.addPage(QStringLiteral("http://127.0.0.1:9/"), page);
        r.make(key);
        QImage drawn(page, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(QColor(10, 200, 30));
        r.rig.cache->syncInputs();
        r.host().draw(drawn);
        r.rig.cache->update();
        const QImage &published = r.rig.cache->image(key);
        QCOMPARE(published.size(), output);
        QCOMPARE(published.pixelColor(output.width() / 2, output.height() / 2), QColor(10, 200, 30));
        if (page == output)
            QCOMPARE(published.cacheKey(), drawn.cacheKey()); // not copied
    }

    // A new address navigates the page that is there; the same address again does nothing.
    void addressChangeNavigates()
    {
        PageRig r;
        const QUuid key = r.addPage(QStringLiteral("http://127.0.0.1:9/one"));
        BrowserSource &source = r.make(key);
        source.applyItem(r.rig.item(key));
        QVERIFY(r.host().calls.isEmpty());
        r.rig.item(key).media.url = QStringLiteral("http://127.0.0.1:9/two");
        source.applyItem(r.rig.item(key));
        source.applyItem(r.rig.item(key));
        QCOMPARE(r.host().calls, QStringList{"navigate http://127.0.0.1:9/two"});
        QCOMPARE(r.host().starts, 1);
    }

    // The navigation counters act once per change, however far they rose; a new source takes
    // them as they are.
    void navigationCountersActOnce()
    {
        PageRig r;
        const QUuid key = r.addPage(QStringLiteral("http://127.0.0.1:9/one"));
        r.rig.item(key).media.browserReloadCount = 4;
        BrowserSource &source = r.make(key);
        source.applyItem(r.rig.item(key));
        QVERIFY(r.host().calls.isEmpty());
        kelm::InputStreamSettings &media = r.rig.item(key).media;
        media.browserReloadCount += 1;
        media.browserBackCount += 2;
        source.applyItem(r.rig.item(key));
        media.browserForwardCount += 1;
        source.applyItem(r.rig.item(key));
        source.applyItem(r.rig.item(key));
        QCOMPARE(r.host().calls, (QStringList{"back", "reload", "forward"}));
    }

    // Page sound reaches the input's ring; other page messages are logged, cut to 200 characters;
    // failures and loads show and clear the input's status text.
    void messagesAndLoads()
    {
        PageRig r;
        const QUuid key = r.addPage(QStringLiteral("http://127.0.0.1:9/"));
        BrowserSource &source = r.make(key);
        QVERIFY(source.ring());
        const QByteArray pcm(960 * 4, '\x10');
        emit r.host().messageReceived(pageAudioPrefix() + "pcm:" + QString::fromLatin1(pcm.toBase64()));
        QCOMPARE(source.ring()->stats().written, qint64(960));

        const QString text = QString(250, QLatin1Char('x'));
        QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("Web Browser input %1: page message %2")
                                                       .arg(key.toString(QUuid::WithoutBraces), QString(200, 'x'))));
        emit r.host().messageReceived(text);

        emit r.host().failed(QStringLiteral("페이지를 열 수 없습니다: nowhere"));
        QCOMPARE(r.status(key), QStringLiteral("페이지를 열 수 없습니다: nowhere"));
        emit r.host().loadFinished(false, QStringLiteral("http://127.0.0.1:9/"));
        QCOMPARE(r.status(key), QStringLiteral("페이지를 열 수 없습니다: nowhere"));
        emit r.host().loadFinished(true, QStringLiteral("http://127.0.0.1:9/"));
        QCOMPARE(r.status(key), QString());
    }

    // A page that posts without end fills the log with a few lines a minute, not with every one.
    void pageLinesAreLimited()
    {
        PageRig r;
        const QUuid key = r.addPage(QStringLiteral("http://127.0.0.1:9/"));
        r.make(key);
        static QStringList logged;
        logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            logged << text;
        });
        for (int i = 0; i < 200; ++i) {
            emit r.host().messageReceived(QStringLiteral("noise %1").arg(i));
            emit r.host().messageReceived(pageAudioPrefix() + QStringLiteral("log:line %1").arg(i));
        }
        qInstallMessageHandler(previous);
        const auto count = [](const QString &part) {
            return std::count_if(logged.cbegin(), logged.cend(), [&part](const QString &l) { return l.contains(part); });
        };
        QCOMPARE(count(QStringLiteral("page message noise")), 20);
        QCOMPARE(count(QStringLiteral("Web Browser sound: line")), 20);
    }

    // Without a page runtime the input says so and the source stays inert.
    void noRuntime()
    {
        mediatest::MediaRig rig;
        platform::setWebHostFactory({}, QString());
        const QUuid key = rig.addInput(QStringLiteral("Page"), InputKind::Browser);
        BrowserSource source(rig.item(key), rig.context(), nullptr);
        QVERIFY(!source.host());
        QCOMPARE(rig.item(key).statusText, platform::webView2VersionText());
        QVERIFY(!rig.item(key).statusText.isEmpty());
        source.applyItem(rig.item(key));
        source.seek(1000);
    }

    // A YouTube input made before the consent shows the consent text and starts its player by
    // itself once the consent is given, on a page of the size its height asks for (here served
    // from memory under an https origin).
    void youTubeWaitsForConsent()
    {
        SettingsSandbox sandbox;
        const testing::ScopedEnv origin("VASK_YOUTUBE_PAGE_ORIGIN", "https://player.example.test");
        youtubeconsent::withdraw();
        PageRig r;
        const QUuid key = r.addYouTube([](YouTubeInputSettings &y, InputItem &) { y.height = 1080; });
        BrowserSource &source = r.make(key);
        QCOMPARE(r.status(key), kConsentText);
        QVERIFY(source.waitingForConsent());
        QCOMPARE(r.host().starts, 0);
        youtubeconsent::withdraw(); // still no consent: still waiting
        QCOMPARE(r.host().starts, 0);

        youtubeconsent::accept();
        QVERIFY(!source.waitingForConsent());
        QCOMPARE(r.status(key), QString());
        QCOMPARE(r.host().starts, 1);
        QCOMPARE(r.host().size, QSize(1920, 1080));
        QVERIFY2(r.host().url.startsWith("https://" + r.host().virtualHost + "/player/youtube/?v=dQw4w9WgXcQ"),
                 qPrintable(r.host().url));
        QString type;
        QVERIFY(r.host().resources(QStringLiteral("/player/youtube/"), &type).contains("iframe_api"));
        QCOMPARE(type, QStringLiteral("text/html; charset=utf-8"));
        QVERIFY(r.host().resources(QStringLiteral("/other"), &type).isEmpty());
        youtubeconsent::accept(); // announced again: the player is not started twice
        QCOMPARE(r.host().starts, 1);
    }

    // A YouTube input that an API call adds before the consent sends nothing to the video site:
    // no title lookup reaches the (loopback) oEmbed service until the consent is given.
    void noLookupBeforeConsent()
    {
        SettingsSandbox sandbox;
        youtubeconsent::withdraw();
        OEmbedServer server(0);
        const QString saved = YouTubeOEmbed::endpoint();
        QVERIFY(YouTubeOEmbed::setEndpoint(server.endpoint()));
        {
            PageRig r;
            r.rig.engine->addModule(std::make_unique<youtube::YouTubeModule>(*r.rig.engine));
            const FunctionResult added = r.rig.engine->executeFunction(
                QStringLiteral("AddInput"), {}, QStringLiteral("YouTube|https://youtu.be/dQw4w9WgXcQ"), {}, {}, {}, OriginApi);
            QVERIFY2(added.ok, qPrintable(added.message));
            const QUuid key = r.rig.engine->state().inputs.constLast().key;
            r.make(key);
            QCOMPARE(r.status(key), kConsentText);
            auto *direct = new YouTubeOEmbed(r.source.get()); // the lookup's own guard
            std::optional<bool> answered;
            connect(direct, &YouTubeOEmbed::finished, this, [&answered](const OEmbedResult &result) { answered = result.ok; });
            direct->request(parseYouTubeLink(QStringLiteral("dQw4w9WgXcQ")));
            QVERIFY(!answered); // never from within the call
            QTRY_VERIFY(answered.has_value());
            QVERIFY(!*answered);
            QTest::qWait(200);
            QCOMPARE(server.requested.size(), 0);
            youtubeconsent::accept();
            QTRY_COMPARE_WITH_TIMEOUT(server.requested.size(), 1, 5000);
            QTRY_COMPARE(r.rig.item(key).media.youTube.videoTitle, QStringLiteral("Title dQw4w9WgXcQ"));
        }
        YouTubeOEmbed::setEndpoint(saved);
    }

    // The lookup's address can be pointed at a test's server on loopback, never at plain http
    // elsewhere.
    void oEmbedEndpoint_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<bool>("taken");
        QTest::addRow("https") << "https://oembed.example/oembed" << true;
        QTest::addRow("loopback") << "http://127.0.0.1:55301/oembed" << true;
        QTest::addRow("loopback v6") << "http://[::1]:55301/oembed" << true;
        QTest::addRow("localhost") << "http://localhost:55301/oembed" << true;
        QTest::addRow("plain http") << "http://oembed.example/oembed" << false;
        QTest::addRow("lan") << "http://192.168.1.2/oembed" << false;
        QTest::addRow("file") << "file:///etc/passwd" << false;
        QTest::addRow("not an address") << "oembed" << false;
    }

    void oEmbedEndpoint()
    {
        QFETCH(QString, endpoint);
        QFETCH(bool, taken);
        const QString saved = YouTubeOEmbed::endpoint();
        QCOMPARE(YouTubeOEmbed::setEndpoint(endpoint), taken);
        QCOMPARE(YouTubeOEmbed::endpoint(), taken ? endpoint : saved);
        YouTubeOEmbed::setEndpoint(saved);
    }

    // A stored position resumes only when it lies more than a second after the start and before
    // the end; the page size follows the height setting.
    void youTubeResume_data()
    {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("seekTo"); // seconds; -1 none
        QTest::addColumn<QSize>("page");
        QTest::addRow("resumes") << qint64(95000) << 30 << 0 << 720 << 95.0 << QSize(1280, 720);
        QTest::addRow("within a second of the start") << qint64(30500) << 30 << 0 << 1080 << -1.0 << QSize(1920, 1080);
        QTest::addRow("past the end") << qint64(50000) << 30 << 40 << 2160 << -1.0 << QSize(1920, 1080);
        QTest::addRow("before the end") << qint64(35000) << 30 << 40 << 480 << 35.0 << QSize(1280, 720);
    }

    void youTubeResume()
    {
        QFETCH(qint64, position);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, height);
        QFETCH(double, seekTo);
        QFETCH(QSize, page);
        SettingsSandbox sandbox;
        youtubeconsent::accept();
        PageRig r;
        const QUuid key = r.addYouTube([&](YouTubeInputSettings &y, InputItem &item) {
            y.start = start;
            y.end = end;
            y.height = height;
            item.position = position;
        });
        r.make(key);
        QCOMPARE(r.host().size, page);
        QVERIFY(r.host().posted.isEmpty()); // the player hears nothing before it is ready
        emit r.host().messageReceived(QStringLiteral(R"({"vaskYouTube":1,"ev":"ready","state":5})"));
        QList<double> seeks;
        for (const QJsonObject &c : commands(r.host().posted))
            if (c.value("cmd").toString() == "seek")
                seeks << c.value("t").toDouble();
        QCOMPARE(seeks, seekTo < 0 ? QList<double>{} : QList<double>{seekTo});
    }

    // Untitled list entries are looked up one at a time, each once per source, and their titles
    // land in the input's list.
    void listTitlesOneAtATime()
    {
        SettingsSandbox sandbox;
        youtubeconsent::accept();
        OEmbedServer server(30);
        const QString saved = YouTubeOEmbed::endpoint();
        YouTubeOEmbed::setEndpoint(server.endpoint());
        {
            PageRig r;
            const QStringList ids{"aaaaaaaaaaa", "bbbbbbbbbbb", "ccccccccccc"};
            const QUuid key = r.addYouTube([&](YouTubeInputSettings &y, InputItem &) {
                for (const QString &id : ids) {
                    YouTubeListItem entry;
                    entry.videoId = id;
                    y.items << entry;
                }
                y.items[1].title = QStringLiteral("has one");
                y.items << y.items[0]; // the same video twice: asked once
            });
            BrowserSource &source = r.make(key);
            source.applyItem(r.rig.item(key));
            QTRY_COMPARE_WITH_TIMEOUT(server.requested.size(), 2, 5000);
            QTRY_COMPARE(r.rig.item(key).media.youTube.items[2].title, QStringLiteral("Title ccccccccccc"));
            QCOMPARE(server.requested, (QStringList{"aaaaaaaaaaa", "ccccccccccc"}));
            QCOMPARE(server.mostOpen, 1);
            const QList<YouTubeListItem> &entries = r.rig.item(key).media.youTube.items;
            QCOMPARE(entries[0].title, QStringLiteral("Title aaaaaaaaaaa"));
            QCOMPARE(entries[0].author, QStringLiteral("Channel"));
            QCOMPARE(entries[1].title, QStringLiteral("has one"));
            source.applyItem(r.rig.item(key));
            QTest::qWait(100);
            QCOMPARE(server.requested.size(), 2);
        }
        YouTubeOEmbed::setEndpoint(saved);
    }
};

VASK_TEST_CLASS(TestWebPageSource)
#include "tst_webpagesource.moc"
