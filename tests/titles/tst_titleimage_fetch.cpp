/*
 * Tests TitlePictureFetcher, which takes the addresses an ImageStore has queued, downloads them
 * and gives the results back to the store. A PictureServer on a loopback address plays the web and
 * counts requests, so a test can show that an address was asked for once or not at all. FetchRig
 * joins store, fetcher and signal spy: load() queues an address, fetchPending() starts the
 * transfer, and the fetched signal reports the address and whether a picture was stored. Server
 * and fetcher depend on the event loop, so the tests wait with Qt's polling helpers and never
 * block.
 */
#include "common/testmain.h"
#include "titles/titleimage.h"
#include "titles/titlepictures.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kelm::titles;

namespace {

QByteArray pngBytes(QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    // The picture is encoded into memory, so an answer's body needs no file on disk. QBuffer must
    // be open for writing before save() can use it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// A loopback HTTP server whose answers are set per path; it counts the requests of each path.
// An unset path is answered 404; a path set to hang is never answered.
class PictureServer : public QObject
{
public:
    // Tests fill this with braces in member order and leave out the last members, which then keep
    // their defaults. A new member belongs at the end, or the existing lists would fill the wrong
    // fields.
    struct Answer
    {
        QByteArray status = "200 OK";
        QByteArray headers; // extra header lines, each ending in \r\n
        QByteArray body;
        // When false, no Content-Length is sent and the client learns the end of the body from the
        // closed connection.
        bool withLength = true;
        bool hang = false;
    };

    // Port 0 lets the system choose a free port, so several servers can run side by side. The
    // address decides which loopback address a test can be seen to reach.
    explicit PictureServer(const QHostAddress &address = QHostAddress::LocalHost)
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
        m_listening = m_server.listen(address, 0);
    }
    bool listening() const { return m_listening; }
    // hostName: the host part of the address; the server's own address when empty.
    QString url(const QString &path, const QString &hostName = {}) const
    {
        // An IPv6 address needs brackets, or its colons would run into the port. A given hostName
        // changes the text of the address only; the server still listens where it was bound.
        const QHostAddress host = m_server.serverAddress();
        const QString name = !hostName.isEmpty() ? hostName
            : host.protocol() == QAbstractSocket::IPv6Protocol ? QStringLiteral("[%1]").arg(host.toString())
                                                                : host.toString();
        return QStringLiteral("http://%1:%2%3").arg(name).arg(m_server.serverPort()).arg(path);
    }
    void set(const QString &path, const Answer &answer) { m_answers.insert(path, answer); }
    // An unknown path gives 0 and is not added to the table.
    int requests(const QString &path) const { return m_requests.value(path); }
    // Adds up the requests of all paths, those answered 404 included. A connection that never
    // sends a complete request head is not counted.
    int allRequests() const
    {
        int n = 0;
        for (int count : m_requests)
            n += count;
        return n;
    }

private:
    void serve(QTcpSocket *socket)
    {
        // Takes the socket over from m_server. It is not deleted before this object is, so a
        // pointer used as a key in m_heads cannot be reused by a later connection.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // A request may arrive in several pieces, so the bytes are gathered per socket until
            // the blank line that ends the head.
            QByteArray &head = m_heads[socket];
            head += socket->readAll();
            if (!head.contains("\r\n\r\n"))
                return;
            // For the first line "GET /x.png HTTP/1.1" the second word is the path, /x.png. A line
            // without a second word gives an empty path and so the 404 answer.
            const QList<QByteArray> words = head.left(head.indexOf("\r\n")).split(' ');
            const QString path = QString::fromLatin1(words.value(1));
            // head is a reference into m_heads and ends with this removal; the words were copied
            // out of it before.
            m_heads.remove(socket);
            ++m_requests[path];
            const Answer answer = m_answers.value(path, Answer{"404 Not Found", {}, "no such picture", true, false});
            // The request has been counted by now, so a test can wait for it to arrive and then
            // watch the transfer stay open.
            if (answer.hang)
                return;
            // One request is served per connection, and the reply announces that it will be
            // closed.
            QByteArray reply = "HTTP/1.1 " + answer.status + "\r\nConnection: close\r\n" + answer.headers;
            if (answer.withLength)
                reply += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
            reply += "\r\n" + answer.body;
            socket->write(reply);
            // A body of many megabytes goes out in portions, each with its own signal. Closing
            // waits until nothing is left to write.
            connect(socket, &QTcpSocket::bytesWritten, socket, [socket] {
                if (socket->bytesToWrite() == 0)
                    socket->disconnectFromHost();
            });
        });
    }

    QTcpServer m_server;
    bool m_listening = false;
    QHash<QString, Answer> m_answers;
    QHash<QString, int> m_requests;
    // Holds the incomplete request heads; an entry goes as soon as its head is complete.
    QHash<QTcpSocket *, QByteArray> m_heads;
};

// The store and a fetcher writing into a temporary folder; the fetcher may reach the loopback
// address 127.0.0.1 only (the test's own server), every other local address stays refused.
struct FetchRig
{
    // The order of these members matters: they are destroyed from the last to the first, so the
    // spy goes before the fetcher, the fetcher before the store it was given, and the folder last.
    QTemporaryDir dir;
    ImageStore store;
    std::unique_ptr<TitlePictureFetcher> fetcher;
    std::unique_ptr<QSignalSpy> fetched;

    explicit FetchRig(PictureFetchSettings settings = loopbackOnly())
    {
        fetcher = std::make_unique<TitlePictureFetcher>(store, folder(), settings);
        // The spy is connected before any fetch can start, so no signal is missed.
        fetched = std::make_unique<QSignalSpy>(fetcher.get(), &TitlePictureFetcher::fetched);
    }
    static PictureFetchSettings loopbackOnly()
    {
        PictureFetchSettings settings;
        settings.allowedNetworks << QHostAddress::parseSubnet(QStringLiteral("127.0.0.1/32"));
        // Two empty lists leave no platform host, so pictures from the test server take the way of
        // other hosts and are written to the folder.
        settings.hosts = {{}, {}};
        return settings;
    }
    QString folder() const { return dir.filePath(QStringLiteral("pictures")); }
    // Asks for url as a renderer would and waits until the fetcher is done with it.
    bool fetch(const QString &url, bool *stored = nullptr)
    {
        // The result is not needed; the call puts the address into the store's queue, from which
        // fetchPending() starts the transfer.
        store.load(url);
        fetcher->fetchPending();
        // Without a signal within 20 seconds the result is false and stored is left as it was.
        if (!QTest::qWaitFor([&] { return !fetched->isEmpty(); }, 20000))
            return false;
        // Taking the signal out of the spy lets the next fetch() wait for its own. The return
        // value tells only that the fetcher finished with this address; whether a picture was
        // stored is told by stored.
        const QList<QVariant> signal = fetched->takeFirst();
        if (stored)
            *stored = signal.at(1).toBool();
        return signal.at(0).toString() == url;
    }
    // Hidden files are listed too, so a temporary file left behind under a dotted name would also
    // show.
    QStringList files() const { return QDir(folder()).entryList(QDir::Files | QDir::Hidden); }
};

bool ownerOnly(const QString &folder)
{
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // The owner must have all three rights and nobody else any: mode 0700 passes, while 0705 fails
    // on the read right of others. The masks leave aside the flags for the current user, which Qt
    // reports as well.
    const QFile::Permissions given = QFileInfo(folder).permissions();
    return (given & others) == 0 && (given & owner) == owner;
}

} // namespace

// Test columns hold their values in a QVariant, so both types must be known to the meta-type
// system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(PictureServer::Answer)
Q_DECLARE_METATYPE(kelm::titles::PictureFetchSettings)

class TitlePictureFetchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pictureOfAnOtherHostIsWrittenToThePrivateFolder()
    {
        PictureServer server;
        QVERIFY(server.listening());
        server.set(QStringLiteral("/lower/third.png"), {"200 OK", "Content-Type: image/png\r\n", pngBytes({6, 4}, Qt::red)});
        FetchRig rig;
        const QString url = server.url(QStringLiteral("/lower/third.png"));
        QVERIFY(rig.store.load(url).isNull());
        bool stored = false;
        QVERIFY(rig.fetch(url, &stored));
        QVERIFY(stored);
        // The file name is the SHA-1 of the full address in hex, so nothing from the server's
        // path, such as its folders, gets into it. An exact list of one name also shows that no
        // partial file remains.
        const QString name = QString::fromLatin1(QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha1).toHex())
            + QStringLiteral(".png");
        QCOMPARE(rig.files(), QStringList{name});
        QVERIFY(ownerOnly(rig.folder()));
        // fetched means that the file was handed to the store, not that it was decoded, so the
        // size is polled for.
        QTRY_COMPARE_WITH_TIMEOUT(rig.store.load(url).size(), QSize(6, 4), 10000);
        QCOMPARE(rig.store.load(url).pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(server.requests(QStringLiteral("/lower/third.png")), 1);
    }

    void platformPictureIsKeptInMemory()
    {
        PictureServer server;
        QVERIFY(server.listening());
        server.set(QStringLiteral("/avatar"), {"200 OK", {}, pngBytes({3, 3}, Qt::blue)});
        PictureFetchSettings settings = FetchRig::loopbackOnly();
        settings.hosts = {{QStringLiteral("127.0.0.1")}, {}};
        FetchRig rig(settings);
        const QString url = server.url(QStringLiteral("/avatar"));
        const qint64 before = rig.store.generation();
        bool stored = false;
        QVERIFY(rig.fetch(url, &stored));
        QVERIFY(stored);
        QVERIFY(rig.store.generation() > before);
        // No polling is needed here: the picture is already in the store when fetched arrives, and
        // the folder stays empty.
        QCOMPARE(rig.store.load(url).pixel(1, 1), qRgb(0, 0, 255));
        QVERIFY(rig.files().isEmpty());
    }

    // Whatever goes wrong, the address keeps its placeholder, nothing is written, and it is
    // not asked for again however often it is drawn.
    void failedDownloadsAreNotRetried_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<PictureServer::Answer>("answer");
        // Tells whether a file is left in the folder, not whether the picture can be shown; in all
        // these rows load() stays null.
        QTest::addColumn<bool>("written");
        QTest::addRow("not found") << QStringLiteral("/gone.png") << PictureServer::Answer{"404 Not Found", {}, "nope"}
                                   << false;
        QTest::addRow("server error") << QStringLiteral("/err.png")
                                      << PictureServer::Answer{"500 Internal Server Error", {}, "x"} << false;
        // The body is 17 MiB against the default limit of 16 MiB, and the Content-Length header
        // gives that away before the body arrives.
        QTest::addRow("too large, announced") << QStringLiteral("/huge.png")
                                              << PictureServer::Answer{"200 OK", {}, QByteArray(17 * 1024 * 1024, 'x')}
                                              << false;
        // The same body without a length: the limit can be noticed only by counting the bytes as
        // they come in.
        QTest::addRow("too large, unannounced")
            << QStringLiteral("/stream.png") << PictureServer::Answer{"200 OK", {}, QByteArray(17 * 1024 * 1024, 'x'), false}
            << false;
        // Written like any download, then refused by the decoder once and remembered.
        QTest::addRow("not a picture") << QStringLiteral("/page.png")
                                       << PictureServer::Answer{"200 OK", "Content-Type: text/html\r\n", "<html></html>"}
                                       << true;
    }
    void failedDownloadsAreNotRetried()
    {
        QFETCH(QString, path);
        QFETCH(PictureServer::Answer, answer);
        QFETCH(bool, written);
        PictureServer server;
        QVERIFY(server.listening());
        server.set(path, answer);
        FetchRig rig;
        const QString url = server.url(path);
        // fetch() is true for a failed download as well, since the fetcher reports each address it
        // is done with.
        QVERIFY(rig.fetch(url));
        QCOMPARE(rig.files().size(), written ? 1 : 0);
        rig.store.waitForDecodes();
        QTRY_VERIFY(rig.store.load(url).isNull());
        // The load before this may itself have started a decode of the written file, so the store
        // has to come to rest again before the generation is noted.
        rig.store.waitForDecodes();
        const qint64 settled = rig.store.generation();
        for (int frame = 0; frame < 5; ++frame) {
            QVERIFY(rig.store.load(url).isNull());
            // The address is not queued a second time, so there is nothing to take: no further
            // signal appears and the server's count stays at 1.
            rig.fetcher->fetchPending();
        }
        rig.store.waitForDecodes();
        QCOMPARE(rig.store.generation(), settled);
        QVERIFY(rig.fetched->isEmpty());
        QCOMPARE(server.requests(path), 1);
    }

    void refusedAddressesAreNeverContacted_data()
    {
        QTest::addColumn<PictureFetchSettings>("settings");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("hostName"); // empty: the address itself
        // Settings as built by default allow no local network at all, not even the loopback
        // address.
        PictureFetchSettings none;
        QTest::addRow("loopback without leave") << none << QStringLiteral("127.0.0.1") << QString();
        QTest::addRow("other loopback address") << FetchRig::loopbackOnly() << QStringLiteral("127.0.0.2") << QString();
        // The address names a host, not a number, so the refusal must come from what localhost
        // resolves to.
        QTest::addRow("name of this machine") << none << QStringLiteral("127.0.0.1") << QStringLiteral("localhost");
    }
    void refusedAddressesAreNeverContacted()
    {
        QFETCH(PictureFetchSettings, settings);
        QFETCH(QString, address);
        QFETCH(QString, hostName);
        PictureServer server{QHostAddress(address)};
        QVERIFY(server.listening());
        server.set(QStringLiteral("/x.png"), {"200 OK", {}, pngBytes({2, 2}, Qt::red)});
        FetchRig rig(settings);
        // Starts as true, so that false can come only from the signal.
        bool stored = true;
        QVERIFY(rig.fetch(server.url(QStringLiteral("/x.png"), hostName), &stored));
        QVERIFY(!stored);
        // The server listens at the very address asked for, so a count of 0 shows that no request
        // was sent to it, not merely that its answer was dropped.
        QCOMPARE(server.allRequests(), 0);
    }

    // A host name is looked up first; every address it has must be allowed.
    void namedHostOfAnAllowedNetworkIsFetched()
    {
        PictureServer server;
        QVERIFY(server.listening());
        server.set(QStringLiteral("/named.png"), {"200 OK", {}, pngBytes({2, 2}, Qt::red)});
        PictureFetchSettings settings;
        settings.allowedNetworks << QHostAddress::parseSubnet(QStringLiteral("127.0.0.0/8"))
                                 << QHostAddress::parseSubnet(QStringLiteral("::1/128"));
        FetchRig rig(settings);
        bool stored = false;
        QVERIFY(rig.fetch(server.url(QStringLiteral("/named.png"), QStringLiteral("localhost")), &stored));
        QVERIFY(stored);
        QCOMPARE(server.requests(QStringLiteral("/named.png")), 1);
    }

    void redirectsToRefusedPlacesAreNotFollowed_data()
    {
        QTest::addColumn<QString>("target"); // %1: the port of the second server on 127.0.0.2
        QTest::addRow("local address") << QStringLiteral("http://127.0.0.2:%1/x.png");
        QTest::addRow("file") << QStringLiteral("file:///etc/hostname");
        QTest::addRow("other scheme") << QStringLiteral("ftp://127.0.0.1/x.png");
    }
    void redirectsToRefusedPlacesAreNotFollowed()
    {
        QFETCH(QString, target);
        PictureServer inside{QHostAddress(QStringLiteral("127.0.0.2"))};
        QVERIFY(inside.listening());
        inside.set(QStringLiteral("/x.png"), {"200 OK", {}, pngBytes({2, 2}, Qt::red)});
        // The port is known only once the server listens, so it is filled in here; the rows
        // without %1 are used as they are.
        const QString location = target.contains(QLatin1String("%1"))
            ? target.arg(QUrl(inside.url(QStringLiteral("/"))).port())
            : target;
        PictureServer server;
        QVERIFY(server.listening());
        server.set(QStringLiteral("/moved.png"), {"302 Found", "Location: " + location.toLatin1() + "\r\n", {}});
        server.set(QStringLiteral("/fine.png"), {"301 Moved Permanently",
                                                 "Location: " + server.url(QStringLiteral("/x.png")).toLatin1() + "\r\n", {}});
        server.set(QStringLiteral("/x.png"), {"200 OK", {}, pngBytes({2, 2}, Qt::green)});
        FetchRig rig;
        bool stored = true;
        // The first address is allowed and answers; it is the target of its redirect that must be
        // checked again and refused.
        QVERIFY(rig.fetch(server.url(QStringLiteral("/moved.png")), &stored));
        QVERIFY(!stored);
        QCOMPARE(inside.allRequests(), 0);
        QVERIFY(rig.files().isEmpty());
        // A redirect that stays on an allowed address is followed.
        QVERIFY(rig.fetch(server.url(QStringLiteral("/fine.png")), &stored));
        QVERIFY(stored);
        QCOMPARE(server.requests(QStringLiteral("/x.png")), 1);
    }

    void onlyWebAddressesAreFetched_data()
    {
        QTest::addColumn<QString>("url");
        // The store queues these addresses like others, and the fetcher turns them down. It must
        // still send fetched with false, or the wait in fetch() would run out.
        QTest::addRow("file") << QStringLiteral("file:///etc/hostname");
        QTest::addRow("ftp") << QStringLiteral("ftp://127.0.0.1/x.png");
        QTest::addRow("data") << QStringLiteral("data://text/plain,hello");
        QTest::addRow("no host") << QStringLiteral("http:///x.png");
    }
    void onlyWebAddressesAreFetched()
    {
        QFETCH(QString, url);
        FetchRig rig;
        bool stored = true;
        QVERIFY(rig.fetch(url, &stored));
        QVERIFY(!stored);
        QVERIFY(rig.files().isEmpty());
        QVERIFY(rig.store.load(url).isNull());
    }

    // A server that never answers holds up nothing: loads answer at once, the event loop keeps
    // running, and the transfer ends at its time limit.
    void slowServerNeverHoldsTheCaller()
    {
        PictureServer server;
        QVERIFY(server.listening());
        PictureServer::Answer hang;
        hang.hang = true;
        server.set(QStringLiteral("/slow.png"), hang);
        PictureFetchSettings settings = FetchRig::loopbackOnly();
        // Short enough to keep the test quick, yet far above the 200 ms or so that the ticker
        // below needs.
        settings.transferTimeoutMs = 1500;
        FetchRig rig(settings);
        const QString url = server.url(QStringLiteral("/slow.png"));
        rig.store.load(url);
        rig.fetcher->fetchPending();
        // From the moment the server has counted the request, the transfer is open and waits for
        // an answer that never comes.
        QTRY_COMPARE(server.requests(QStringLiteral("/slow.png")), 1);
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            ++ticks;
            // A failed check leaves only this lambda, so ticks is raised first and counts the runs
            // of the event loop either way.
            QVERIFY(rig.store.load(url).isNull());
        });
        ticker.start(20);
        // Ten ticks of 20 ms take about 200 ms, well inside the limit of 1500 ms, so the transfer
        // must still be active in the next check.
        QTRY_VERIFY(ticks >= 10);
        QCOMPARE(rig.fetcher->activeTransfers(), 1);
        // The time limit ends the transfer; the wider wait of 20 seconds only leaves room for a
        // slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(!rig.fetched->isEmpty(), 20000);
        QCOMPARE(rig.fetched->first().at(1).toBool(), false);
        QCOMPARE(rig.fetcher->activeTransfers(), 0);
    }

    void folderIsEmptiedAtStart()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("pictures"));
        QVERIFY(QDir().mkpath(folder));
        QFile old(folder + QStringLiteral("/left-over.png"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        // Gives others the right to read and enter, so that the fetcher has to tighten an existing
        // folder, not just create a new one with narrow rights.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                                  | QFile::ExeOther));
        ImageStore store;
        // The constructor alone must do the work: no fetch is started and the event loop does not
        // run before the checks.
        TitlePictureFetcher fetcher(store, folder, {});
        QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
        QVERIFY(ownerOnly(folder));
    }

    void addressesOfThisMachineAndPrivateNetworks_data()
    {
        QTest::addColumn<QString>("address");
        // The underscore is there because public is a keyword.
        QTest::addColumn<bool>("public_");
        const std::pair<const char *, bool> rows[] = {
            {"8.8.8.8", true},       {"172.32.0.1", true},   {"2001:4860::8888", true}, {"10.1.2.3", false},
            {"172.16.5.4", false},   {"192.168.0.1", false}, {"127.0.0.1", false},      {"127.8.9.10", false},
            {"169.254.169.254", false}, {"100.64.0.1", false}, {"0.0.0.0", false},     {"224.0.0.1", false},
            {"255.255.255.255", false}, {"::1", false},      {"::", false},             {"fe80::1", false},
            {"fd12:3456::1", false}, {"::ffff:10.0.0.1", false}, {"::ffff:127.0.0.1", false}, {"::ffff:8.8.8.8", true},
        };
        for (const auto &[address, isPublic] : rows)
            QTest::addRow("%s", address) << QString::fromLatin1(address) << isPublic;
    }
    void addressesOfThisMachineAndPrivateNetworks()
    {
        QFETCH(QString, address);
        QFETCH(bool, public_);
        QCOMPARE(isPublicPictureAddress(QHostAddress(address)), public_);
    }

    void settingsAreRead()
    {
        QTemporaryDir dir;
        // An ini file in a temporary folder keeps the test away from the user's own settings; it
        // starts empty, so the first read gives the defaults.
        QSettings store(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
        PictureFetchSettings defaults = PictureFetchSettings::read(store);
        QVERIFY(defaults.allowedNetworks.isEmpty());
        QCOMPARE(defaults.hosts.exact.size(), 2);
        QCOMPARE(defaults.hosts.suffixes.size(), 3);
        QCOMPARE(defaults.maxBytes, 16 * 1024 * 1024);
        // Two entries are stored but one network is read: text that is no subnet is skipped and
        // does not spoil the valid entry beside it.
        store.setValue(QStringLiteral("titles/allowedPictureNetworks"),
                       QStringList{QStringLiteral("192.168.10.0/24"), QStringLiteral("nonsense")});
        // A stored list takes the place of the two default names instead of adding to them.
        store.setValue(QStringLiteral("titles/platformImageHosts"), QStringList{QStringLiteral("pics.example")});
        const PictureFetchSettings read = PictureFetchSettings::read(store);
        QCOMPARE(read.allowedNetworks.size(), 1);
        QVERIFY(QHostAddress(QStringLiteral("192.168.10.7")).isInSubnet(read.allowedNetworks.first()));
        QCOMPARE(read.hosts.exact, QStringList{QStringLiteral("pics.example")});
    }
};

VASK_TEST_CLASS(TitlePictureFetchTest)
#include "tst_titleimage_fetch.moc"
