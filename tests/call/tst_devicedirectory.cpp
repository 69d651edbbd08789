#include "call/devicedirectory.h"
#include "call/deviceprobe.h"
#include "call/relayclient.h"
#include "common/testmain.h"
#include "relayrig.h"

#include <QBuffer>
#include <QHostAddress>
#include <QImage>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

using namespace kelm;
using calltest::FakeRelay;

namespace {

const QString kSignIn = QStringLiteral("VASK 계정 로그인이 필요합니다.");

// The account service as the directory sees it: every request is kept until the test answers it.
struct FakeAccount
{
    struct Request
    {
        QString path;
        QJsonObject body;
        call::DeviceDirectory::ReplyFunction reply;
    };
    QList<Request> requests;
    int pendingWhenCalled = -1;
    call::DeviceDirectory *directory = nullptr;

    call::DeviceDirectory::RequestFunction function()
    {
        return [this](const QString &path, const QJsonObject &body, call::DeviceDirectory::ReplyFunction reply) {
            if (directory)
                pendingWhenCalled = directory->pendingRequests();
            requests.append({path, body, std::move(reply)});
        };
    }

    void answer(int status, const QString &error = {}, const QJsonObject &body = {})
    {
        QVERIFY(!requests.isEmpty());
        const Request request = requests.takeFirst();
        request.reply(status, error, body);
    }
};

QJsonObject pairing(const QString &pin, const QJsonArray &devices)
{
    return QJsonObject{{"pin", pin}, {"devices", devices}};
}

QJsonObject paired(const QString &id, const QString &name, const QString &kind = QStringLiteral("camera"))
{
    return QJsonObject{{"id", id}, {"name", name}, {"kind", kind}, {"platform", "android"}, {"app", "Remote"},
                       {"app_version", "2.1"}, {"created_at", 17}, {"last_seen_at", 1767225600}};
}

QJsonObject relayDevice(const QString &id, const QString &name, int probePort = 0, const QStringList &addresses = {},
                        const QString &kind = QStringLiteral("camera"))
{
    return QJsonObject{{"id", id},
                       {"name", name},
                       {"kind", kind},
                       {"battery", 55},
                       {"net", "wifi"},
                       {"preview", true},
                       {"sending", "live"},
                       {"probe", QJsonObject{{"port", probePort},
                                             {"addrs", QJsonArray::fromStringList(addresses)},
                                             {"id", "probe-token-1"}}}};
}

QByteArray jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 20);
    return bytes;
}

// A directory whose known-device setting lives in memory.
struct Directory
{
    QStringList stored;
    int loads = 0;
    std::unique_ptr<call::DeviceDirectory> directory;

    explicit Directory(call::RelayClient *relay = nullptr)
        : directory(std::make_unique<call::DeviceDirectory>(relay))
    {
        directory->setKnownStore([this] {
            ++loads;
            return stored;
        }, [this](const QStringList &ids) { stored = ids; });
    }

    call::DeviceDirectory *operator->() const { return directory.get(); }
};

// A relay client greeted by a plain-text relay on loopback, listing the devices a test gives it.
struct OnlineRelay
{
    FakeRelay relay{false};
    call::RelayClient client;

    bool start()
    {
        client.setDeviceListWanted(true);
        client.start(relay.address(), QStringLiteral("key-1"), QByteArray());
        if (!relay.waitForFrames(QStringLiteral("hello"), 1))
            return false;
        relay.play(QJsonObject{{"t", "welcome"}, {"boot", "b"}, {"devices", true}});
        return QTest::qWaitFor([&] { return client.state() == call::RelayOnline; }, 5000) && relay.roundTrip();
    }

    bool list(const QJsonArray &devices)
    {
        relay.play(QJsonObject{{"t", "devices"}, {"list", devices}});
        return relay.roundTrip();
    }

    bool preview(const QString &id, const QByteArray &bytes)
    {
        relay.play(QJsonObject{{"t", "preview"}, {"id", id}, {"jpeg", QString::fromLatin1(bytes.toBase64())}});
        return relay.roundTrip();
    }
};

} // namespace

class DeviceDirectoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutRequestFunction()
    {
        Directory d;
        QCOMPARE(call::DeviceDirectory::instance(), d.directory.get());
        QSignalSpy changed(d.directory.get(), &call::DeviceDirectory::changed);
        d->refresh();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(d->message(), QStringLiteral("VASK 계정에 로그인하면 기기 PIN이 나옵니다."));
        d->newPin();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(d->pendingRequests(), 0);
        d->revoke(QStringLiteral("pd_phone0001"));
        QCOMPARE(changed.count(), 2);
        d.directory.reset();
        QCOMPARE(call::DeviceDirectory::instance(), nullptr);
    }

    void pairingReply()
    {
        Directory d;
        FakeAccount account;
        account.directory = d.directory.get();
        d->setRequestFunction(account.function());
        QSignalSpy changed(d.directory.get(), &call::DeviceDirectory::changed);
        d->refresh();
        QCOMPARE(account.pendingWhenCalled, 1); // counted and announced before the request runs
        QCOMPARE(changed.count(), 1);
        QCOMPARE(account.requests.first().path, QStringLiteral("/api/app/pairing"));
        QVERIFY(account.requests.first().body.isEmpty());
        account.answer(200, {},
                       pairing("482913", QJsonArray{paired("pd_phone0001", "  My   phone  "), paired("PD_BAD", "x"),
                                                    paired("pd_tablet001", QString(50, u'n'))}));
        QCOMPARE(d->pendingRequests(), 0);
        QCOMPARE(changed.count(), 2);
        QVERIFY(d->isLoaded());
        QCOMPARE(d->pin(), QStringLiteral("482913"));
        QCOMPARE(d->pairedDevices().size(), 2);
        const call::PairedDevice first = d->pairedDevices().first();
        QCOMPARE(first.name, QStringLiteral("My phone"));
        QCOMPARE(first.appVersion, QStringLiteral("2.1"));
        QCOMPARE(first.createdAt, 17);
        QCOMPARE(first.lastSeenAt, 1767225600);
        QCOMPARE(d->pairedDevices().at(1).name, QString(40, u'n'));

        d->newPin();
        QCOMPARE(account.requests.first().path, QStringLiteral("/api/app/pairing/pin"));
        account.answer(200, {}, QJsonObject{});
        QVERIFY(d->pin().isEmpty());
        QVERIFY(d->pairedDevices().isEmpty());
    }

    void failedReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("message");
        const QString offline = QStringLiteral("계정 서버에 연결할 수 없습니다. 인터넷 연결을 확인하세요.");
        const QString tooMany = QStringLiteral("요청이 너무 많습니다. 잠시 뒤 다시 시도하세요.");
        QTest::addRow("unreachable") << 0 << "" << offline;
        QTest::addRow("unreachable with an error") << 0 << "invalid_grant" << offline;
        QTest::addRow("401") << 401 << "" << kSignIn;
        QTest::addRow("invalid_grant") << 400 << "invalid_grant" << kSignIn;
        QTest::addRow("not_signed_in on 429") << 429 << "not_signed_in" << kSignIn;
        QTest::addRow("Invalid_Grant is another error") << 400 << "Invalid_Grant" << "계정 서버 오류 (Invalid_Grant)";
        QTest::addRow("429") << 429 << "" << tooMany;
        QTest::addRow("429 with another error") << 429 << "slow_down" << tooMany;
        QTest::addRow("500") << 500 << "" << "계정 서버 오류 (500)";
        QTest::addRow("500 with an error") << 500 << "db_down" << "계정 서버 오류 (db_down)";
    }

    void failedReplies()
    {
        QFETCH(int, status);
        QFETCH(QString, error);
        QFETCH(QString, message);
        Directory d;
        FakeAccount account;
        d->setRequestFunction(account.function());
        d->refresh();
        account.answer(200, {}, pairing("111111", QJsonArray{paired("pd_phone0001", "Phone")}));
        QSignalSpy changed(d.directory.get(), &call::DeviceDirectory::changed);
        d->refresh();
        account.answer(status, error, pairing("999999", QJsonArray{}));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(d->message(), message);
        QCOMPARE(d->pin(), QStringLiteral("111111"));
        QCOMPARE(d->pairedDevices().size(), 1);
        QVERIFY(d->isLoaded());
        // A later success clears the text.
        d->refresh();
        account.answer(200, {}, pairing("111111", QJsonArray{}));
        QVERIFY(d->message().isEmpty());
    }

    void revoke_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<bool>("refreshes");
        QTest::addRow("200") << 200 << true << false;
        QTest::addRow("404") << 404 << true << true;
        QTest::addRow("500") << 500 << false << false;
    }

    void revoke()
    {
        QFETCH(int, status);
        QFETCH(bool, removed);
        QFETCH(bool, refreshes);
        Directory d;
        FakeAccount account;
        d->setRequestFunction(account.function());
        d->refresh();
        account.answer(200, {},
                       pairing("1", QJsonArray{paired("pd_phone0001", "A"), paired("pd_tablet001", "B")}));
        QSignalSpy revoked(d.directory.get(), &call::DeviceDirectory::revoked);
        d->revoke(QStringLiteral("pd_phone0001"));
        QCOMPARE(account.requests.size(), 1);
        QCOMPARE(account.requests.first().path, QStringLiteral("/api/app/pairing/devices/pd_phone0001/revoke"));
        // A 200 answer carries the new pairing state, which replaces the list.
        account.answer(status, {}, pairing("2", QJsonArray{paired("pd_tablet001", "B")}));
        QCOMPARE(revoked.count(), removed ? 1 : 0);
        QCOMPARE(d->pairedDevices().size(), removed ? 1 : 2);
        QCOMPARE(account.requests.size(), refreshes ? 1 : 0);
        if (refreshes)
            QCOMPARE(account.requests.first().path, QStringLiteral("/api/app/pairing"));
        if (status == 500)
            QCOMPARE(d->message(), QStringLiteral("계정 서버 오류 (500)"));
    }

    // The id becomes part of the request path, so only the paired-device form gets there.
    void revokeRefusals_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addRow("upper case") << "pd_Phone0001";
        QTest::addRow("path") << "pd_phone0001/../../admin";
        QTest::addRow("query") << "pd_phone0001?x=1";
        QTest::addRow("no prefix") << "phone0001";
        QTest::addRow("empty") << "";
    }

    void revokeRefusals()
    {
        QFETCH(QString, id);
        Directory d;
        FakeAccount account;
        d->setRequestFunction(account.function());
        QSignalSpy changed(d.directory.get(), &call::DeviceDirectory::changed);
        d->revoke(id);
        QVERIFY(account.requests.isEmpty());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(d->pendingRequests(), 0);
    }

    void lateReply()
    {
        FakeAccount account;
        {
            Directory d;
            d->setRequestFunction(account.function());
            d->refresh();
        }
        account.answer(200, {}, pairing("1", QJsonArray{})); // the directory is gone: nothing happens
    }

    void knownDevices()
    {
        Directory d;
        FakeAccount account;
        d->setRequestFunction(account.function());
        QSignalSpy registered(d.directory.get(), &call::DeviceDirectory::deviceRegistered);
        const QJsonArray three{paired("pd_zulu00001", "Z"), paired("pd_alpha0001", "A"), paired("pd_mike00001", "M")};
        d->refresh();
        account.answer(200, {}, pairing("1", three));
        QCOMPARE(registered.count(), 3);
        QCOMPARE(registered.first(), (QVariantList{"pd_zulu00001", "Z"}));
        QCOMPARE(d.stored, (QStringList{"pd_alpha0001", "pd_mike00001", "pd_zulu00001"}));
        d->refresh();
        account.answer(200, {}, pairing("1", three));
        QCOMPARE(registered.count(), 3);
        QCOMPARE(d.loads, 1);
    }

    void knownLimit()
    {
        Directory d;
        for (int i = 0; i < 200; ++i)
            d.stored.append(QStringLiteral("pd_dev%1").arg(i + 100, 5, 10, QLatin1Char('0')));
        FakeAccount account;
        d->setRequestFunction(account.function());
        d->refresh();
        account.answer(200, {}, pairing("1", QJsonArray{paired("pd_aaa00000", "first")}));
        QCOMPARE(d.stored.size(), 200);
        QVERIFY(!d.stored.contains("pd_aaa00000")); // the 200 greatest stay
        QCOMPARE(d.stored.first(), QStringLiteral("pd_dev00100"));
        QVERIFY(std::is_sorted(d.stored.cbegin(), d.stored.cend()));
    }

    void relayDevices()
    {
        OnlineRelay online;
        QVERIFY(online.start());
        Directory d(&online.client);
        FakeAccount account;
        d->setRequestFunction(account.function());
        d->refresh();
        account.answer(200, {}, pairing("1", QJsonArray{paired("pd_alpha0001", "Alpha", "screen")}));
        QSignalSpy changed(d.directory.get(), &call::DeviceDirectory::changed);
        QVERIFY(online.list(QJsonArray{relayDevice("pd_zeta00001", "Zeta"), relayDevice("pd_beta00001", "Beta")}));
        QVERIFY(changed.count() >= 1);
        // A device the pairing list lacks asks for the list again.
        QCOMPARE(account.requests.size(), 1);
        account.answer(200, {}, pairing("1", QJsonArray{paired("pd_alpha0001", "Alpha", "screen")}));

        const QList<call::DeviceInfo> all = d->devices();
        QStringList names;
        for (const call::DeviceInfo &info : all)
            names.append(info.name);
        QCOMPARE(names, (QStringList{"Beta", "Zeta", "Alpha"}));
        QVERIFY(!all.last().online);
        QCOMPARE(all.last().battery, -1);
        const call::DeviceInfo zeta = d->deviceInfo("pd_zeta00001");
        QVERIFY(zeta.online);
        QCOMPARE(zeta.battery, 55);
        QCOMPARE(zeta.net, QStringLiteral("wifi"));
        QCOMPARE(zeta.sending, QStringLiteral("live"));
        QVERIFY(zeta.canPreview);
        QCOMPARE(d->devices("screen").size(), 1);
        QCOMPARE(d->devices("scr").size(), 0);
        const call::DeviceInfo unknown = d->deviceInfo("pd_nobody001");
        QCOMPARE(unknown.id, QStringLiteral("pd_nobody001"));
        QVERIFY(!unknown.online);
    }

    void probing()
    {
        OnlineRelay online;
        QVERIFY(online.start());
        QTcpServer greeter;
        QVERIFY(greeter.listen(QHostAddress::LocalHost, 0));
        connect(&greeter, &QTcpServer::newConnection, this, [&greeter] {
            while (QTcpSocket *socket = greeter.nextPendingConnection())
                socket->write("VASKPROBE1 probe-token-1\n");
        });
        Directory d(&online.client);
        d->probe()->setAddressFilter([](const QHostAddress &address) { return address.isLoopback(); });
        QSignalSpy changed(d.directory.get(), &call::DeviceDirectory::changed);
        const QJsonArray list{relayDevice("pd_near00001", "Near", greeter.serverPort(), {"127.0.0.1"}),
                              relayDevice("pd_noport001", "No port", 0, {"127.0.0.1"}),
                              relayDevice("pd_noaddr001", "No address", 4000, {})};
        QVERIFY(online.list(list));
        // Neither watched nor wanted: nothing is probed.
        QCOMPARE(d->deviceInfo("pd_near00001").localState, 0);
        d->setWantedDevices({"pd_near00001", "pd_noport001", "pd_noaddr001"});
        QCOMPARE(d->deviceInfo("pd_near00001").localState, 1);
        QCOMPARE(d->deviceInfo("pd_noport001").localState, 3);
        QCOMPARE(d->deviceInfo("pd_noaddr001").localState, 3);
        QTRY_COMPARE(d->deviceInfo("pd_near00001").localState, 2);
        QCOMPARE(d->deviceInfo("pd_near00001").lanAddress, QStringLiteral("127.0.0.1"));
        QCOMPARE(d->reachedAddresses().value("pd_near00001"), QStringLiteral("127.0.0.1"));

        // The same probe data again starts nothing new.
        QVERIFY(online.list(QJsonArray{list.at(0), list.at(1), list.at(2),
                                       relayDevice("pd_other0001", "Other")}));
        QVERIFY(!d->probe()->isRunning("pd_near00001"));
        QCOMPARE(d->deviceInfo("pd_near00001").localState, 2);

        // A device the relay no longer lists forgets all it had.
        QVERIFY(online.list(QJsonArray{list.at(1)}));
        const call::DeviceInfo gone = d->deviceInfo("pd_near00001");
        QCOMPARE(gone.localState, 0);
        QVERIFY(gone.lanAddress.isEmpty());
        QVERIFY(d->reachedAddresses().isEmpty());
    }

    void previews()
    {
        OnlineRelay online;
        QVERIFY(online.start());
        QVERIFY(online.list(QJsonArray{relayDevice("pd_cam000001", "Cam")}));
        Directory d(&online.client);
        QSignalSpy previews(d.directory.get(), &call::DeviceDirectory::previewChanged);
        QSignalSpy watching(d.directory.get(), &call::DeviceDirectory::watchingChanged);
        QVERIFY(online.preview("pd_cam000001", jpeg(320, 180))); // nobody watches
        QCOMPARE(previews.count(), 0);

        int pageA = 0, pageB = 0;
        d->setWatcher(&pageA, true);
        d->setWatcher(&pageB, true);
        QCOMPARE(watching.count(), 1);
        QVERIFY(online.client.isWatching());
        QVERIFY(online.preview("pd_cam000001", jpeg(1281, 720)));
        QVERIFY(online.preview("pd_cam000001", jpeg(720, 1281)));
        QVERIFY(online.preview("pd_cam000001", QByteArray("GIF89a not a jpeg at all")));
        QCOMPARE(previews.count(), 0);
        QVERIFY(online.preview("pd_cam000001", jpeg(1280, 1280)));
        QCOMPARE(previews.count(), 1);
        const call::DeviceInfo shown = d->deviceInfo("pd_cam000001");
        QCOMPARE(shown.preview.size(), QSize(1280, 1280));
        QVERIFY(shown.previewTime.isValid());

        d->setWatcher(&pageA, false);
        QVERIFY(!d->deviceInfo("pd_cam000001").preview.isNull());
        d->setWatcher(&pageB, false);
        QCOMPARE(watching.count(), 2);
        QCOMPARE(watching.last().first().toBool(), false);
        QVERIFY(!online.client.isWatching());
        QVERIFY(d->deviceInfo("pd_cam000001").preview.isNull());
        QVERIFY(!d->deviceInfo("pd_cam000001").previewTime.isValid());
    }

    // A JPEG header that announces a picture far beyond the limit is refused before decoding.
    void announcedSize()
    {
        OnlineRelay online;
        QVERIFY(online.start());
        QVERIFY(online.list(QJsonArray{relayDevice("pd_cam000001", "Cam")}));
        Directory d(&online.client);
        int page = 0;
        d->setWatcher(&page, true);
        QByteArray bytes = jpeg(64, 64);
        // Height and width of the baseline frame header (SOF0) become 60000 x 60000.
        const qsizetype sof = bytes.indexOf(QByteArray("\xFF\xC0", 2));
        QVERIFY(sof > 0);
        bytes[sof + 5] = char(0xEA);
        bytes[sof + 6] = char(0x60);
        bytes[sof + 7] = char(0xEA);
        bytes[sof + 8] = char(0x60);
        QSignalSpy previews(d.directory.get(), &call::DeviceDirectory::previewChanged);
        QVERIFY(online.preview("pd_cam000001", bytes));
        QCOMPARE(previews.count(), 0);
    }
};

VASK_TEST_CLASS(DeviceDirectoryTest)
#include "tst_devicedirectory.moc"
