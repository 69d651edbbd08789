/*
 * Drives a RelayClient against a scripted relay in the same process and checks the JSON frames it
 * sends along with the state, codes, guests and devices it reports. The usual path is that Session
 * starts the client, the rig waits for "hello" and plays a "welcome", and the test then plays more
 * frames and looks at the outcome. Frames travel over a real socket, so results are read after
 * settle(), waitForFrames() or a QTRY macro. Timers are fired by hand and the client's clock is
 * read from Session::now, so renewals and reconnects need no real waiting.
 */
#include "call/relayclient.h"
#include "common/testmain.h"
#include "relayrig.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace kelm;
using calltest::FakeRelay;
using calltest::RelayCertificate;

namespace {

const QString kKey = QStringLiteral("operator-key-123");

// The client's timers are reached through the QObject tree by object name. Renaming
// "reconnectTimer", "leaveTimer", "pingTimer" or "renewTimer" in the client makes this return
// null, with no compile error.
QTimer *timerOf(call::RelayClient &client, const char *name)
{
    return client.findChild<QTimer *>(QLatin1String(name));
}

// Runs a timer's slot now instead of waiting out its interval.
void fire(QTimer *timer)
{
    // QVERIFY returns from this helper only, so the calling test records the failure and carries
    // on.
    QVERIFY(timer);
    // QTimer::timeout is a private signal and cannot be emitted from outside, so it goes through
    // the meta-object. Client and test share a thread, so directly connected slots have run when
    // this returns. The timer itself is neither stopped nor restarted by it.
    QMetaObject::invokeMethod(timer, "timeout");
}

// The publicUrl has an upper-case host, an explicit default port and a path, so helloAndWelcome
// can see the client tidy it. Changing `boot` between two welcomes is how a test plays a relay
// that has restarted.
QJsonObject welcome(const QString &boot = QStringLiteral("boot-1"), bool codes = true, bool devices = true,
                    bool omt = false)
{
    return QJsonObject{{"t", "welcome"},
                       {"boot", boot},
                       {"codes", codes},
                       {"publicUrl", "https://Guests.Example.net:443/x"},
                       {"iceServers", QJsonArray{QJsonObject{{"urls", "stun:stun.example.net"}}}},
                       {"devices", devices},
                       {"deviceOmt", omt}};
}

// The two ice lists hold different numbers, so a client that swapped the guest's list with the
// host's would be caught in guests().
QJsonObject guest(int id, const QString &room, bool resumed = false)
{
    return QJsonObject{{"t", "guest"}, {"g", id},     {"room", room}, {"name", "Guest"},
                       {"ip", "198.51.100.7"}, {"resumed", resumed},
                       {"ice", QJsonObject{{"guest", QJsonArray{1}}, {"host", QJsonArray{2}}}}};
}

// The id has to start with "pd_" or the client drops the record; deviceList passes "bad" to show
// just that.
QJsonObject device(const QString &id, const QString &name = QStringLiteral("Phone"))
{
    return QJsonObject{{"id", id}, {"name", name}, {"kind", "camera"}, {"app", "Remote"}};
}

// A client with the rig's certificate pinned, started against the rig and greeted by it.
struct Session
{
    // Members are destroyed in reverse order, so the client goes away while the relay it talks to
    // still exists.
    FakeRelay relay;
    // Held by pointer so that destroyedQuietly can destroy the client in the middle of a test.
    std::unique_ptr<call::RelayClient> client = std::make_unique<call::RelayClient>();
    // Tests assign to this to move time. The clock lambda captures `this` and reads the member at
    // each call, so a new value counts at once, and the Session must stay where it was built.
    QDateTime now = QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);

    Session()
    {
        // Without this pin the connection ends in a certificate error and "hello" is never sent,
        // as the unpinned rows of certificates() show.
        client->setPinnedCertificates({RelayCertificate::shared().sha256()});
        client->setClock([this] { return now; });
    }

    // Returns false instead of failing the test, so callers wrap it in QVERIFY. Rooms, kinds and
    // the wish for a device list are mostly set before this call, because the client sends them on
    // the welcome.
    bool connectAndGreet(const QJsonObject &hello = welcome())
    {
        client->start(relay.address(), kKey, QByteArray());
        if (!relay.waitForFrames(QStringLiteral("hello"), 1))
            return false;
        relay.play(hello);
        // Online alone does not mean that the frames sent in answer to the welcome have arrived.
        // The round trip makes sure they have, so callers may inspect or clear them right away.
        return QTest::qWaitFor([&] { return client->state() == call::RelayOnline; }, 5000) && relay.roundTrip();
    }

    // One room "room-a" with the password "pw" that wants camera join codes.
    bool greetWithCodeRoom()
    {
        // A join code is asked for only when a room has both a kind and a password; with a
        // password alone it is merely opened, as room-b shows in helloAndWelcome.
        client->setRoomKinds({{"room-a", "camera"}});
        client->setRoomPasswords({{"room-a", "pw"}});
        return connectAndGreet();
    }

    // Waits until the client has taken in everything sent so far and its answers are in.
    void settle() { QVERIFY(relay.roundTrip()); }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot named x_data fills the table that x then
// goes through once per row. Tests that need a client build their own, so what carries over
// between them is process-wide: the shared certificate and the application's name and version.
class RelayClientTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A failure in initTestCase makes Qt Test skip the rest, so a certificate that could not
        // be made gives one clear message instead of a long run of failed connections.
        QVERIFY2(RelayCertificate::shared().error.isEmpty(), qPrintable(RelayCertificate::shared().error));
    }

    void stateNames()
    {
        // The position in this list is the numeric state, so reordering the enum or adding a state
        // means changing this list and the out-of-range checks below.
        const QStringList names{"Off", "Connecting", "Online", "Refused", "Offline"};
        for (int state = 0; state < names.size(); ++state)
            QCOMPARE(call::relayStateName(state), names.at(state));
        // 5 is the first value past the list. Out-of-range states, negative ones included, give an
        // empty name instead of reading past the table.
        QVERIFY(call::relayStateName(5).isEmpty());
        QVERIFY(call::relayStateName(-1).isEmpty());
    }

    // Each state places its note differently: in brackets while connecting, after a dot when
    // online, after a colon when refused or offline. A state outside the enum gives no text at
    // all, even with a note.
    void statusTexts_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("text");
        QTest::addRow("off") << int(call::RelayOff) << "" << "꺼짐";
        QTest::addRow("connecting") << int(call::RelayConnecting) << "" << "중계 서버에 연결하는 중";
        QTest::addRow("connecting after a failure") << int(call::RelayConnecting) << "x" << "중계 서버에 연결하는 중 (x)";
        QTest::addRow("online") << int(call::RelayOnline) << "" << "중계 서버에 연결됨";
        QTest::addRow("online with a notice") << int(call::RelayOnline) << "n" << "중계 서버에 연결됨 · n";
        QTest::addRow("refused") << int(call::RelayRefused) << "k" << "중계 서버가 연결을 거부함: k";
        QTest::addRow("offline") << int(call::RelayOffline) << "e" << "중계 서버에 연결할 수 없음: e · 다시 시도하는 중";
        QTest::addRow("unknown") << 9 << "e" << "";
    }

    void statusTexts()
    {
        QFETCH(int, state);
        QFETCH(QString, note);
        QFETCH(QString, text);
        call::RelayClient client;
        QSignalSpy changed(&client, &call::RelayClient::stateChanged);
        client.setState(state, note);
        // Repeating the same state and note must not signal again; the count below would otherwise
        // be 2.
        client.setState(state, note);
        // A new client is already Off with an empty note, so the "off" row changes nothing and
        // expects no signal. The other rows expect exactly one.
        QCOMPARE(changed.count(), state == call::RelayOff && note.isEmpty() ? 0 : 1);
        QCOMPARE(client.statusText(), text);
    }

    // None of these opens a socket, so none of them can carry the key anywhere.
    void startRefusals_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("note");
        // Two notes are told apart: an address that cannot be used at all, and one that is well
        // formed but would send the key in plain text.
        const QString invalid = QStringLiteral("중계 서버 주소가 올바르지 않습니다");
        const QString plain = QStringLiteral("중계 서버 주소는 https여야 합니다 (http는 이 컴퓨터에만)");
        QTest::addRow("empty address") << "" << kKey << int(call::RelayOffline) << invalid;
        QTest::addRow("ftp address") << "ftp://relay.example.net" << kKey << int(call::RelayOffline) << invalid;
        QTest::addRow("plain text to a private address")
            << "http://192.168.1.20:9000" << kKey << int(call::RelayOffline) << plain;
        QTest::addRow("plain text to a host name") << "http://relay.example.net" << kKey << int(call::RelayOffline)
                                                   << plain;
        QTest::addRow("plain text to localhost by name") << "http://localhost:9000" << kKey << int(call::RelayOffline)
                                                         << plain;
        // A key of blanks counts as missing. The address is fine here, so the state is Refused
        // rather than Offline.
        QTest::addRow("neither key nor token") << "https://relay.example.net" << "  " << int(call::RelayRefused)
                                               << "VASK 계정 로그인이 필요합니다";
    }

    void startRefusals()
    {
        QFETCH(QString, address);
        QFETCH(QString, key);
        QFETCH(int, state);
        QFETCH(QString, note);
        call::RelayClient client;
        // The refusal is decided inside start(), so the checks below need no waiting.
        client.start(address, key, QByteArray());
        QCOMPARE(client.state(), state);
        QCOMPARE(client.statusNote(), note);
        // The socket is a child of the client and is made only after address and key have passed,
        // so finding none proves that no connection was tried.
        QVERIFY(!client.findChild<QWebSocket *>());
        // Trying the same address and key again would fail the same way, so no retry may be armed.
        QVERIFY(!timerOf(client, "reconnectTimer")->isActive());
    }

    // The counterpart of startRefusals: plain text to a loopback address does go through. No
    // certificate is pinned here and "hello" still arrives, unlike in the unpinned rows of
    // certificates().
    void plainTextToLoopback()
    {
        FakeRelay relay(false);
        call::RelayClient client;
        client.start(relay.address(), kKey, QByteArray());
        QVERIFY(relay.waitForFrames(QStringLiteral("hello"), 1));
        QCOMPARE(relay.paths(), QStringList{QStringLiteral("/host")});
    }

    // A connection is accepted when one of the pins matches the relay's certificate, whether the
    // host is given by name or by address.
    void certificates_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("pinRight");
        QTest::addColumn<bool>("pinWrong");
        QTest::addColumn<bool>("online");
        QTest::addRow("pinned, by address") << "127.0.0.1" << true << false << true;
        QTest::addRow("pinned beside another pin") << "127.0.0.1" << true << true << true;
        QTest::addRow("pinned, by name") << "localhost" << true << false << true;
        QTest::addRow("another pin") << "127.0.0.1" << false << true << false;
        // Loopback gets no exemption from the certificate check; its special treatment covers
        // plain http only.
        QTest::addRow("no pin, loopback address") << "127.0.0.1" << false << false << false;
        QTest::addRow("no pin, by name") << "localhost" << false << false << false;
    }

    void certificates()
    {
        QFETCH(QString, host);
        QFETCH(bool, pinRight);
        QFETCH(bool, pinWrong);
        QFETCH(bool, online);
        FakeRelay relay;
        call::RelayClient client;
        QList<QByteArray> pins;
        // The wrong pin goes in first, so the row with both pins passes only if the client looks
        // beyond the first entry.
        if (pinWrong)
            pins.append(QCryptographicHash::hash("another certificate", QCryptographicHash::Sha256));
        if (pinRight)
            pins.append(RelayCertificate::shared().sha256());
        client.setPinnedCertificates(pins);
        client.start(relay.address(host), kKey, QByteArray());
        if (online) {
            QVERIFY(relay.waitForFrames(QStringLiteral("hello"), 1));
            relay.play(welcome());
            QTRY_COMPARE(client.state(), int(call::RelayOnline));
            return;
        }
        // A certificate error counts as Offline, not Refused, so the client keeps trying; the
        // armed reconnect timer below shows it.
        QTRY_COMPARE(client.state(), int(call::RelayOffline));
        QVERIFY2(client.statusNote().startsWith(QStringLiteral("인증서 오류: ")), qPrintable(client.statusNote()));
        // "hello" carries the operator key, so nothing at all may be sent before the certificate
        // has been accepted.
        QVERIFY(relay.frames().isEmpty());
        QCOMPARE(timerOf(client, "reconnectTimer")->interval(), 1000);
    }

    void pinTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        // A SHA-256 digest is 32 bytes, hence 64 hex digits.
        const QString hex = QString::fromLatin1(RelayCertificate::shared().sha256().toHex());
        // Builds the same digest in the "AB:CD:..." form in which certificate tools often print
        // fingerprints.
        QString colons;
        for (int i = 0; i < hex.size(); i += 2)
            colons += (i ? QStringLiteral(":") : QString()) + hex.mid(i, 2).toUpper();
        QTest::addRow("hex") << hex << 1;
        QTest::addRow("colons, upper case") << colons << 1;
        // Three entries with mixed separators. The colon form equals the first entry and is
        // dropped as a duplicate, and 64 times "a" is a valid digest, which leaves 2.
        QTest::addRow("two, one twice") << hex + QStringLiteral(", ") + colons + QStringLiteral(" ") + QString(64, u'a')
                                        << 2;
        // 62 digits make 31 bytes, one short of a digest. The next row has the right length but no
        // hex digits.
        QTest::addRow("short") << hex.left(62) << 0;
        QTest::addRow("not hex") << QString(64, u'z') << 0;
        QTest::addRow("empty") << "" << 0;
    }

    void pinTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        const QList<QByteArray> pins = call::parseCertificatePins(text);
        QCOMPARE(pins.size(), count);
        // The pins come back as raw bytes, not as hex text, and the first one in the text stays
        // first.
        if (count)
            QCOMPARE(pins.first(), RelayCertificate::shared().sha256());
    }

    void helloAndWelcome()
    {
        Session s;
        // Set before the client starts, because "hello" reports it. The value stays in place for
        // the rest of the process.
        QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
        s.client->setRoomKinds({{"room-a", "camera"}});
        // room-a has a kind and a password, room-b only a password. Both are to be opened, but a
        // code is due for room-a alone.
        s.client->setRoomPasswords({{"room-a", "pw-a"}, {"room-b", "pw-b"}});
        s.client->setDeviceListWanted(true);
        QSignalSpy changed(s.client.get(), &call::RelayClient::stateChanged);
        QVERIFY(s.connectAndGreet());
        QCOMPARE(s.relay.paths(), QStringList{QStringLiteral("/host")});
        const QJsonObject hello = s.relay.frames().first();
        QCOMPARE(hello.value("t").toString(), QStringLiteral("hello"));
        QCOMPARE(hello.value("key").toString(), kKey);
        QCOMPARE(hello.value("app").toString(), QCoreApplication::applicationName());
        QCOMPARE(hello.value("version").toString(), QStringLiteral("9.8.7"));
        // toInt() on the next line would also give 0 for a number sent as text, so the type is
        // checked first for a clearer failure.
        QVERIFY(hello.value("proto").isDouble());
        QCOMPARE(hello.value("proto").toInt(), 1);
        // Once parsed, 1 and 1.0 look the same, so the raw text is searched to make sure the
        // number is written as an integer.
        QVERIFY(s.relay.texts().first().contains(QLatin1String("\"proto\":1")));
        QCOMPARE(changed.count(), 2); // Connecting, Online
        QCOMPARE(s.client->publicUrl(), QStringLiteral("https://guests.example.net"));
        QCOMPARE(s.client->publicBaseUrl(), QStringLiteral("https://guests.example.net"));
        QCOMPARE(s.client->iceServers().size(), 1);
        // The device list request is the last frame expected, and a WebSocket keeps its order, so
        // once it is here the earlier frames are here too.
        QVERIFY(s.relay.waitForFrames(QStringLiteral("devices"), 1));
        // After the welcome: the rooms, the due codes, then the device list.
        QStringList order;
        // Each entry is the type, a space and the room. "devices" has no room, which is why it is
        // compared below with a trailing space.
        for (const QJsonObject &frame : s.relay.frames())
            order.append(frame.value("t").toString() + QLatin1Char(' ') + frame.value("room").toString());
        // Drops "hello", which was sent before the welcome and is not part of the order checked
        // here.
        order.removeFirst();
        QCOMPARE(order.size(), 4);
        // The two rooms may be opened in either order; only their place ahead of the code request
        // is fixed.
        QCOMPARE(QStringList(order.mid(0, 2)).filter(QStringLiteral("open ")).size(), 2);
        QCOMPARE(order.at(2), QStringLiteral("code room-a"));
        QCOMPARE(order.at(3), QStringLiteral("devices "));
        const QJsonObject code = s.relay.framesOf("code").first();
        QCOMPARE(code.value("password").toString(), QStringLiteral("pw-a"));
        QCOMPARE(code.value("kind").toString(), QStringLiteral("camera"));
        // "renew" marks a request made through renewCode(); one the client makes by itself leaves
        // it out.
        QVERIFY(!code.contains("renew"));
        QVERIFY(s.client->codes().value("room-a").pending);
        // Wanting the device list does not switch on watching; setWatching() is separate.
        QVERIFY(s.relay.framesOf("watch").isEmpty());
        // An "ice" frame replaces the servers given in the welcome rather than adding to them: one
        // entry before, exactly these two after.
        s.relay.play(QJsonObject{{"t", "ice"}, {"iceServers", QJsonArray{1, 2}}});
        s.settle();
        QCOMPARE(s.client->iceServers(), (QJsonArray{1, 2}));
    }

    // The operator key and the room passwords reach the relay only: no log line, no status text.
    void secretsStayOutOfLogs()
    {
        // A Qt message handler is a plain function pointer, so the lambda cannot capture and the
        // list has to be static. That is also why it is emptied on entry.
        static QStringList lines;
        lines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &context, const QString &message) {
                lines.append(QString::fromLatin1(context.category ? context.category : "") + QLatin1Char(' ') + message);
            });
        const QString password = QStringLiteral("room-password-77");
        {
            // The inner scope destroys the Session while the handler is still installed, so
            // whatever the client logs on its way out is checked as well.
            Session s;
            call::logRelayStates(*s.client);
            s.client->setRoomKinds({{"room-a", "camera"}});
            s.client->setRoomPasswords({{"room-a", password}});
            QVERIFY(s.connectAndGreet());
            QStringList shown{s.client->statusText()};
            // A refused room, a failed code and an error code the client does not know; each may
            // change the status text or be logged, so each is collected.
            for (const char *code : {"room-taken", "code", "strange"}) {
                s.relay.play(QJsonObject{{"t", "error"}, {"code", code}, {"room", "room-a"}, {"message", "no"}});
                s.settle();
                shown.append(s.client->statusText());
            }
            s.relay.play(QJsonObject{{"t", "error"}, {"code", "auth"}});
            QTRY_COMPARE(s.client->state(), int(call::RelayRefused));
            shown.append(s.client->statusText());
            s.relay.dropPeer();
            // Leaves time for the dropped connection to be noticed and logged before the Session
            // ends.
            QTest::qWait(100);
            for (const QString &text : std::as_const(shown)) {
                QVERIFY2(!text.contains(kKey) && !text.contains(password), qPrintable(text));
            }
        }
        qInstallMessageHandler(previous);
        QVERIFY(lines.size() >= 4); // the states and the relay's complaints were logged
        for (const QString &line : std::as_const(lines))
            QVERIFY2(!line.contains(kKey) && !line.contains(password), qPrintable(line));
    }

    void strangeFrames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addRow("not JSON") << "{{{";
        QTest::addRow("an array") << "[1,2]";
        // Frame types are matched with regard to case. Taken for a welcome, this one would bring a
        // different boot and make the client treat the relay as restarted.
        QTest::addRow("unknown type") << R"({"t":"Welcome","boot":"b2"})";
        QTest::addRow("no type") << R"({"boot":"b2"})";
        // Guest ids start at 1. Zero and negative ids are ignored outright, without even a kick in
        // reply.
        QTest::addRow("guest 0") << R"({"t":"guest","g":0,"room":"room-a"})";
        QTest::addRow("negative guest") << R"({"t":"guest","g":-4,"room":"room-a"})";
        QTest::addRow("message of an unknown guest") << R"({"t":"msg","g":77,"m":{"t":"x"}})";
        QTest::addRow("code for an unknown room") << R"({"t":"code","room":"nowhere","code":"ab"})";
        // An error code the client does not know changes neither the state nor the note, so
        // stateChanged stays silent.
        QTest::addRow("error of another kind") << R"({"t":"error","code":"busy","message":"later"})";
    }

    void strangeFrames()
    {
        QFETCH(QString, text);
        Session s;
        // Opens room-a, so the two guest rows are turned down for their id and not for their room.
        s.client->setRoomPasswords({{"room-a", "pw"}});
        QVERIFY(s.connectAndGreet());
        QSignalSpy state(s.client.get(), &call::RelayClient::stateChanged);
        QSignalSpy codes(s.client.get(), &call::RelayClient::codesChanged);
        QSignalSpy joined(s.client.get(), &call::RelayClient::guestJoined);
        QSignalSpy messages(s.client.get(), &call::RelayClient::guestMessage);
        // Removes the frames of the greeting, so whatever is found at the end is an answer to the
        // strange frame.
        s.relay.clearFrames();
        // Sent as raw text, since some rows are not valid JSON objects and could not be built as a
        // QJsonObject.
        s.relay.playText(text);
        // All the checks below expect that nothing happened, so the client must first have taken
        // the frame in.
        s.settle();
        QCOMPARE(state.count(), 0);
        QCOMPARE(codes.count(), 0);
        QCOMPARE(joined.count(), 0);
        QCOMPARE(messages.count(), 0);
        QCOMPARE(s.client->state(), int(call::RelayOnline));
        QVERIFY(s.relay.frames().isEmpty());
    }

    void guests()
    {
        Session s;
        s.client->setRoomPasswords({{"room-a", "pw"}});
        QVERIFY(s.connectAndGreet());
        QSignalSpy joined(s.client.get(), &call::RelayClient::guestJoined);
        QSignalSpy messages(s.client.get(), &call::RelayClient::guestMessage);
        QSignalSpy left(s.client.get(), &call::RelayClient::guestLeft);
        s.relay.play(guest(5, "room-a", true));
        QTRY_COMPARE(joined.count(), 1);
        const auto joinedGuest = joined.first().first().value<call::RelayGuest>();
        QCOMPARE(joinedGuest.id, 5);
        QCOMPARE(joinedGuest.room, QStringLiteral("room-a"));
        QCOMPARE(joinedGuest.address, QStringLiteral("198.51.100.7"));
        QCOMPARE(joinedGuest.guestIce, QJsonArray{1});
        QCOMPARE(joinedGuest.hostIce, QJsonArray{2});
        QVERIFY(joinedGuest.resumed);
        QCOMPARE(s.client->guestAddress(5), QStringLiteral("198.51.100.7"));

        s.relay.play(QJsonObject{{"t", "msg"}, {"g", 5}, {"m", QJsonObject{{"t", "sdp"}}}});
        QTRY_COMPARE(messages.count(), 1);
        // The signal passes on the inner object "m", without the relay's envelope of type and
        // guest id.
        QCOMPARE(messages.first().at(1).value<QJsonObject>(), (QJsonObject{{"t", "sdp"}}));

        // Clearing lets the next check look at the first frame without counting past the greeting.
        s.relay.clearFrames();
        s.client->sendToGuest(5, QJsonObject{{"t", "ice"}});
        s.client->sendToGuest(6, QJsonObject{{"t", "ice"}}); // not joined: dropped
        QVERIFY(s.relay.waitForFrames("send", 1));
        QCOMPARE(s.relay.frames().first(),
                 (QJsonObject{{"t", "send"}, {"g", 5}, {"m", QJsonObject{{"t", "ice"}}}}));

        // A guest of a room nobody asked for is sent away once and never reported.
        s.relay.clearFrames();
        // A room counts as asked for when it is in the last setRoomPasswords(); here that is
        // room-a alone.
        s.relay.play(guest(8, "room-z"));
        QVERIFY(s.relay.waitForFrames("kick", 1));
        // waitForFrames returns at the first kick. Settling as well would bring in a second one,
        // which the exact comparison then catches.
        s.settle();
        QCOMPARE(s.relay.frames(), (QList<QJsonObject>{QJsonObject{{"t", "kick"}, {"g", 8},
                                                                    {"m", QJsonObject{{"t", "ended"}}}}}));
        QCOMPARE(joined.count(), 1);

        // Kicking a guest that is not joined sends nothing and does not bar the id.
        s.relay.clearFrames();
        s.client->kickGuest(9, QJsonObject{{"t", "ended"}});
        s.relay.play(guest(9, "room-a"));
        // Guest 9 being reported shows that the earlier kick left no mark on the id.
        QTRY_COMPARE(joined.count(), 2);
        QVERIFY(s.relay.framesOf("kick").isEmpty());

        // A kicked guest is refused until the relay restarts.
        s.client->kickGuest(9, QJsonObject());
        QVERIFY(s.relay.waitForFrames("kick", 1));
        // An empty message leaves "m" out of the frame altogether instead of sending an empty
        // object.
        QCOMPARE(s.relay.framesOf("kick").first(), (QJsonObject{{"t", "kick"}, {"g", 9}}));
        s.relay.play(guest(9, "room-a"));
        // The guest is expected not to be reported, so the frame has to be processed before the
        // count is compared.
        s.settle();
        QCOMPARE(joined.count(), 2);

        s.relay.play(QJsonObject{{"t", "left"}, {"g", 5}});
        s.relay.play(QJsonObject{{"t", "left"}, {"g", 5}});
        QTRY_COMPARE(left.count(), 1);
        // QTRY_COMPARE stops as soon as the count is 1. Only after settling is it certain that the
        // second "left" was processed and reported nothing.
        s.settle();
        QCOMPARE(left.count(), 1);
        QVERIFY(!s.client->hasGuest(5));
    }

    void guestLimit()
    {
        Session s;
        s.client->setRoomPasswords({{"room-a", "pw"}});
        QVERIFY(s.connectAndGreet());
        QSignalSpy joined(s.client.get(), &call::RelayClient::guestJoined);
        // Announces one guest more than allowed, in order, so the id turned away is known:
        // kMaxGuests + 1.
        for (int id = 1; id <= call::RelayClient::kMaxGuests + 1; ++id)
            s.relay.play(guest(id, "room-a"));
        QVERIFY(s.relay.waitForFrames("kick", 1, 20000));
        QTRY_COMPARE(joined.count(), call::RelayClient::kMaxGuests);
        QCOMPARE(s.relay.framesOf("kick").first().value("g").toInt(), call::RelayClient::kMaxGuests + 1);
        // One already joined may be announced again.
        s.relay.play(guest(1, "room-a", true));
        QTRY_COMPARE(joined.count(), call::RelayClient::kMaxGuests + 1);
    }

    // A kick given while offline is kept and sent once after the next welcome. It is not dropped
    // like a kick for an unknown guest, because guests stay known for a while after the connection
    // is lost.
    void queuedKick()
    {
        Session s;
        s.client->setRoomPasswords({{"room-a", "pw"}});
        QVERIFY(s.connectAndGreet());
        s.relay.play(guest(3, "room-a"));
        QTRY_VERIFY(s.client->hasGuest(3));
        s.relay.dropPeer();
        QTRY_COMPARE(s.client->state(), int(call::RelayOffline));
        s.client->kickGuest(3, QJsonObject{{"t", "ended"}});
        // Empties the kept frames, so the "hello" waited for next is the one of the new
        // connection.
        s.relay.clearFrames();
        fire(timerOf(*s.client, "reconnectTimer"));
        QVERIFY(s.relay.waitForFrames("hello", 1));
        s.relay.play(welcome());
        QVERIFY(s.relay.waitForFrames("kick", 1));
        s.settle();
        QCOMPARE(s.relay.framesOf("kick").size(), 1);
        QStringList order;
        for (const QJsonObject &frame : s.relay.frames())
            order.append(frame.value("t").toString());
        // The kick has to wait until the rooms have been opened again.
        QVERIFY(order.indexOf("open") < order.indexOf("kick"));
    }

    void parkedGuests_data()
    {
        QTest::addColumn<QString>("boot");
        QTest::addRow("same boot") << "boot-1";
        QTest::addRow("relay restarted") << "boot-2";
    }

    // Guests are not reported as gone when the connection drops. They stay parked until they are
    // announced again, the leave timer runs out, or a welcome with a different boot shows that the
    // relay has lost them.
    void parkedGuests()
    {
        QFETCH(QString, boot);
        Session s;
        s.client->setRoomKinds({{"room-a", "call"}});
        s.client->setRoomPasswords({{"room-a", "pw"}});
        QVERIFY(s.connectAndGreet());
        s.relay.play(QJsonObject{{"t", "code"}, {"room", "room-a"}, {"code", "abc123"}, {"ttlS", 600}});
        s.relay.play(guest(1, "room-a"));
        s.relay.play(guest(2, "room-a"));
        QTRY_VERIFY(s.client->hasGuest(2));
        QSignalSpy left(s.client.get(), &call::RelayClient::guestLeft);
        QSignalSpy codes(s.client.get(), &call::RelayClient::codesChanged);
        s.relay.dropPeer();
        QTRY_COMPARE(s.client->state(), int(call::RelayOffline));
        QCOMPARE(left.count(), 0);
        QTimer *leave = timerOf(*s.client, "leaveTimer");
        // While offline, parked guests have 25 s. A welcome from the same boot shortens that to 3
        // s, checked further down, as the relay can now announce whoever is still there.
        QVERIFY(leave->isActive());
        QCOMPARE(leave->interval(), 25000);
        QCOMPARE(s.client->codes().value("room-a").code, QStringLiteral("ABC123"));
        QVERIFY(!s.client->codes().value("room-a").pending);

        fire(timerOf(*s.client, "reconnectTimer"));
        // Frames add up until clearFrames(), and the first connection's "hello" still counts, so
        // the second connection brings the total to 2.
        QVERIFY(s.relay.waitForFrames("hello", 2));
        s.relay.play(welcome(boot));
        QTRY_COMPARE(s.client->state(), int(call::RelayOnline));
        // A different boot means that the old guest ids and codes are worthless. Both guests are
        // reported as gone at once, without waiting for the leave timer.
        if (boot != QLatin1String("boot-1")) {
            QCOMPARE(left.count(), 2);
            QCOMPARE(codes.count(), 1);
            // A request for a new code may or may not be out yet. If it is, the old code must no
            // longer stand beside it.
            QVERIFY(!s.client->codes().value("room-a").pending || s.client->codes().value("room-a").code.isEmpty());
            return;
        }
        QCOMPARE(leave->interval(), 3000);
        // Only guest 1 is announced again, so when the leave timer fires guest 2 alone is reported
        // as gone.
        s.relay.play(guest(1, "room-a", true));
        s.settle();
        fire(leave);
        QCOMPARE(left.count(), 1);
        QCOMPARE(left.first().first().toInt(), 2);
        QVERIFY(s.client->hasGuest(1));
        // The old code stays shown while the new one is asked for.
        QCOMPARE(s.client->codes().value("room-a").code, QStringLiteral("ABC123"));
    }

    void reconnectBackoff()
    {
        // Listening briefly and closing again yields a loopback port where connections are refused
        // quickly, so each attempt fails at once.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        call::RelayClient client;
        client.start(QStringLiteral("http://127.0.0.1:%1").arg(port), kKey, QByteArray());
        QTimer *reconnect = timerOf(client, "reconnectTimer");
        // The delay doubles from one second and is held at 30 s: after 16000 the next would be
        // 32000, which becomes 30000 and stays there.
        const QList<int> expected{1000, 2000, 4000, 8000, 16000, 30000, 30000};
        for (const int delay : expected) {
            QTRY_VERIFY(reconnect->isActive());
            QCOMPARE(reconnect->interval(), delay);
            QCOMPARE(client.state(), int(call::RelayOffline));
            QVERIFY(!client.statusNote().isEmpty());
            // fire() leaves the timer running, and a timer still active could satisfy the next
            // round's isActive() check before the new attempt has failed.
            reconnect->stop();
            fire(reconnect);
            // The timer's slot changes the state directly, so no waiting is needed here.
            QCOMPARE(client.state(), int(call::RelayConnecting));
        }
    }

    void welcomeResetsBackoff()
    {
        Session s;
        QVERIFY(s.connectAndGreet());
        for (int round = 0; round < 3; ++round) {
            s.relay.dropPeer();
            QTRY_COMPARE(s.client->state(), int(call::RelayOffline));
            // Had the delay grown across drops, the second round would show 2000. A welcome in
            // between takes it back to the first step each time.
            QCOMPARE(timerOf(*s.client, "reconnectTimer")->interval(), 1000);
            // The peer is dropped without a reason, so the client uses its own text;
            // closeReasonShown covers a relay that gives one.
            QCOMPARE(s.client->statusNote(), QStringLiteral("연결이 끊겼습니다"));
            fire(timerOf(*s.client, "reconnectTimer"));
            // The first connection sent one "hello", so round 0 waits for the second, round 1 for
            // the third and so on.
            QVERIFY(s.relay.waitForFrames("hello", round + 2));
            s.relay.play(welcome());
            QTRY_COMPARE(s.client->state(), int(call::RelayOnline));
        }
    }

    void closeReasonShown()
    {
        Session s;
        QVERIFY(s.connectAndGreet());
        // A reason given in the close frame is shown as it stands, in place of the client's own
        // text.
        s.relay.dropPeer(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("maintenance"));
        QTRY_COMPARE(s.client->state(), int(call::RelayOffline));
        QCOMPARE(s.client->statusNote(), QStringLiteral("maintenance"));
    }

    void keepAlive()
    {
        Session s;
        QVERIFY(s.connectAndGreet());
        QTimer *ping = timerOf(*s.client, "pingTimer");
        QVERIFY(ping->isActive());
        QCOMPARE(ping->interval(), 20000);
        auto *socket = s.client->findChild<QWebSocket *>();
        QVERIFY(socket);
        // Counting pongs on the client's own socket tells the test when the replies have really
        // been read.
        QSignalSpy pongs(socket, &QWebSocket::pong);
        // A pong after two silent ticks starts the count again.
        fire(ping);
        fire(ping);
        // Running the event loop lets both replies in, which takes the count of silent ticks from
        // 2 back to 0.
        QTRY_COMPARE(pongs.count(), 2);
        // No event loop runs from here to the fifth tick, so no reply can be read in between.
        // These ticks make it 1 and 2, which is still tolerated.
        fire(ping);
        fire(ping);
        QCOMPARE(s.client->state(), int(call::RelayOnline));
        // The relay answers no more: the third tick without a pong drops the connection.
        fire(ping);
        QTRY_COMPARE(s.client->state(), int(call::RelayOffline));
        QVERIFY(timerOf(*s.client, "reconnectTimer")->isActive());
        // The ping timer has to stop with the connection, or its ticks would go on counting with
        // no socket to answer.
        QVERIFY(!ping->isActive());
    }

    void authRefused()
    {
        Session s;
        s.client->start(s.relay.address(), kKey, QByteArray());
        QVERIFY(s.relay.waitForFrames("hello", 1));
        // Refused before any welcome. The note is the client's own text; the relay's message "bad
        // key" is not shown.
        s.relay.play(QJsonObject{{"t", "error"}, {"code", "auth"}, {"message", "bad key"}});
        QTRY_COMPARE(s.client->state(), int(call::RelayRefused));
        QCOMPARE(s.client->statusNote(), QStringLiteral("운영자 키가 맞지 않습니다"));
        // Created only after the refusal, so it sees nothing but what the closing connection might
        // add.
        QSignalSpy changed(s.client.get(), &call::RelayClient::stateChanged);
        // The relay closing after a refusal must not turn Refused into Offline, since that would
        // start retries with a key already rejected.
        s.relay.dropPeer();
        // The connection has ended when the client's socket is gone, the rig has no peer left, or
        // the peer is unconnected; whichever is seen first will do.
        QTRY_VERIFY(!s.client->findChild<QWebSocket *>() || !s.relay.peer()
                    || s.relay.peer()->state() == QAbstractSocket::UnconnectedState);
        QTest::qWait(100);
        QCOMPARE(s.client->state(), int(call::RelayRefused));
        QCOMPARE(changed.count(), 0);
        QVERIFY(!timerOf(*s.client, "reconnectTimer")->isActive());
        // The texts shown never carry the key.
        QVERIFY(!s.client->statusText().contains(kKey));
    }

    // A given renewInS is used plus 2 s: 480 becomes 482. Without one, renewal is an hour before
    // expiry but at least 30 s away, again plus 2 s: 86400 - 3600 + 2 = 82802, while 600 - 3600
    // falls below the floor and gives 32. Without a usable ttl the code has expired already and
    // renewal is due in 30 s.
    void renewalTimes_data()
    {
        QTest::addColumn<QJsonObject>("grant");
        QTest::addColumn<qint64>("expiresInS");
        QTest::addColumn<qint64>("renewInS");
        QTest::addRow("a day, no renewal given") << QJsonObject{{"ttlS", 86400}} << qint64(86400) << qint64(82802);
        QTest::addRow("ten minutes, renewal at 480 s")
            << QJsonObject{{"ttlS", 600}, {"renewInS", 480}} << qint64(600) << qint64(482);
        QTest::addRow("ten minutes, no renewal given") << QJsonObject{{"ttlS", 600}} << qint64(600) << qint64(32);
        QTest::addRow("two hours, no renewal given") << QJsonObject{{"ttlS", 7200}} << qint64(7200) << qint64(3602);
        QTest::addRow("no ttl") << QJsonObject{} << qint64(0) << qint64(30);
        // Less than one whole second counts as no ttl.
        QTest::addRow("ttl below one") << QJsonObject{{"ttlS", 0.5}} << qint64(0) << qint64(30);
        QTest::addRow("negative ttl") << QJsonObject{{"ttlS", -50}} << qint64(0) << qint64(30);
        // 1e300 does not fit an integer, and converting such a double is undefined in C++, so it
        // has to be limited before the conversion. Thirty days are 2592000 s.
        QTest::addRow("huge ttl is held to thirty days")
            << QJsonObject{{"ttlS", 1e300}} << qint64(2592000) << qint64(2592000 - 3600 + 2);
        // A renewal is never due after the expiry, and the extra 2 s are cut off as well: the
        // result is 7200, not 7202.
        QTest::addRow("huge renewal is held to the ttl")
            << QJsonObject{{"ttlS", 7200}, {"renewInS", 9e18}} << qint64(7200) << qint64(7200);
        QTest::addRow("ttl as text is no ttl") << QJsonObject{{"ttlS", "7200"}} << qint64(0) << qint64(30);
    }

    void renewalTimes()
    {
        QFETCH(QJsonObject, grant);
        QFETCH(qint64, expiresInS);
        QFETCH(qint64, renewInS);
        Session s;
        QVERIFY(s.greetWithCodeRoom());
        QVERIFY(s.relay.waitForFrames("code", 1));
        QSignalSpy codes(s.client.get(), &call::RelayClient::codesChanged);
        grant.insert("t", "code");
        grant.insert("room", "room-a");
        // The blanks and lower-case letters check that the code is trimmed and put in upper case
        // before it is shown.
        grant.insert("code", "  ab12cd ");
        grant.insert("kind", "camera");
        s.relay.play(grant);
        QTRY_COMPARE(codes.count(), 1);
        const call::RelayRoomCode code = s.client->codes().value("room-a");
        QCOMPARE(code.code, QStringLiteral("AB12CD"));
        QCOMPARE(code.kind, QStringLiteral("camera"));
        QVERIFY(!code.pending);
        QVERIFY(code.failure.isEmpty());
        // Session::now stands still, so both times can be compared exactly.
        QCOMPARE(s.now.secsTo(code.expiresAt), expiresInS);
        QCOMPARE(s.now.secsTo(code.renewAt), renewInS);
        QTimer *renew = timerOf(*s.client, "renewTimer");
        QVERIFY(renew->isActive());
        // The interval is capped at one day. QTimer takes an int of milliseconds, and the 2588402
        // s of the longest row would be 2588402000 ms, above the limit of 2147483647.
        QCOMPARE(qint64(renew->interval()), qMin<qint64>(renewInS * 1000, 86400000));

        // When the renewal comes due, one fresh request goes out, without "renew".
        s.relay.clearFrames();
        // Sets the clock to exactly renewAt, so the moment itself must already count as due.
        s.now = code.renewAt;
        fire(renew);
        QVERIFY(s.relay.waitForFrames("code", 1));
        QVERIFY(!s.relay.framesOf("code").first().contains("renew"));
        QVERIFY(s.client->codes().value("room-a").pending);
    }

    // A renewal further away than one timer run is reached in steps. When the day-long timer fires
    // early, the client compares the clock, sends nothing and arms the timer again.
    void dayLongTimer()
    {
        Session s;
        QVERIFY(s.greetWithCodeRoom());
        s.relay.play(QJsonObject{{"t", "code"}, {"room", "room-a"}, {"code", "x"}, {"ttlS", 2592000}});
        QTRY_VERIFY(!s.client->codes().value("room-a").code.isEmpty());
        QTimer *renew = timerOf(*s.client, "renewTimer");
        QCOMPARE(renew->interval(), 86400000);
        s.relay.clearFrames();
        // Renewal was due after 2588402 s. One day later 2502002 s remain, still more than a day,
        // so the next run is a full day again.
        s.now = s.now.addDays(1);
        fire(renew);
        s.settle();
        QVERIFY(s.relay.framesOf("code").isEmpty());
        QVERIFY(renew->isActive());
        QCOMPARE(renew->interval(), 86400000);
    }

    void codeFailures_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<qint64>("ttl");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("code");
        // "full" leaves a code on show that is still valid, while any other reason tested removes
        // it at once. Without a reason the failure falls back to the error's own code, "code".
        QTest::addRow("full, code still valid") << "full" << qint64(600) << "full" << "KEEP";
        QTest::addRow("full, code expired") << "full" << qint64(0) << "full" << "";
        QTest::addRow("another reason") << "limit" << qint64(600) << "limit" << "";
        QTest::addRow("no reason") << "" << qint64(600) << "code" << "";
    }

    void codeFailures()
    {
        QFETCH(QString, reason);
        QFETCH(qint64, ttl);
        QFETCH(QString, failure);
        QFETCH(QString, code);
        Session s;
        QVERIFY(s.greetWithCodeRoom());
        QSignalSpy codes(s.client.get(), &call::RelayClient::codesChanged);
        s.relay.play(QJsonObject{{"t", "code"}, {"room", "room-a"}, {"code", "keep"}, {"ttlS", ttl}});
        QTRY_COMPARE(codes.count(), 1);
        // One second on, the code with ttl 0 has expired while the one with 600 s has 599 left,
        // which separates the first two rows.
        s.now = s.now.addSecs(1);
        QJsonObject error{{"t", "error"}, {"code", "code"}, {"room", "room-a"}};
        if (!reason.isEmpty())
            error.insert("reason", reason);
        s.relay.play(error);
        QTRY_COMPARE(codes.count(), 2);
        const call::RelayRoomCode record = s.client->codes().value("room-a");
        QCOMPARE(record.failure, failure);
        QCOMPARE(record.code, code);
        QVERIFY(!record.pending);
        // Whatever the reason, the next attempt is due 60 s after the failure, counted from the
        // moved clock.
        QCOMPARE(s.now.secsTo(record.renewAt), qint64(60));
    }

    void renewOnDemand()
    {
        Session s;
        s.client->setRoomKinds({{"room-a", "camera"}});
        s.client->setRoomPasswords({{"room-a", "pw"}});
        QVERIFY(!s.client->renewCode("room-a")); // not connected
        // The second argument is the welcome's "codes" flag. With it off, neither the client's own
        // request nor one on demand goes out, though the room has a kind and a password.
        QVERIFY(s.connectAndGreet(welcome("b", false)));
        QVERIFY(!s.client->renewCode("room-a")); // this relay gives no codes
        s.settle();
        QVERIFY(s.relay.framesOf("code").isEmpty());
        // A second welcome on the same connection is taken in as well, and turning codes on sends
        // the request that was held back.
        s.relay.play(welcome("b", true));
        QVERIFY(s.relay.waitForFrames("code", 1));
        QVERIFY(s.client->renewCode("room-a"));
        // room-b has neither kind nor password, so there is nothing to renew.
        QVERIFY(!s.client->renewCode("room-b"));
        QVERIFY(s.relay.waitForFrames("code", 2));
        // The first frame is the client's own request; the second, made on demand, carries
        // "renew".
        QCOMPARE(s.relay.framesOf("code").at(1).value("renew"), QJsonValue(true));
    }

    void roomChanges()
    {
        Session s;
        s.client->setRoomKinds({{"room-a", "camera"}, {"room-b", "screen"}});
        s.client->setRoomPasswords({{"room-a", "pw-a"}, {"room-b", "pw-b"}});
        QVERIFY(s.connectAndGreet());
        QVERIFY(s.relay.waitForFrames("code", 2));
        s.relay.play(QJsonObject{{"t", "code"}, {"room", "room-a"}, {"code", "aaa"}, {"ttlS", 600}, {"kind", "camera"}});
        s.relay.play(QJsonObject{{"t", "code"}, {"room", "room-b"}, {"code", "bbb"}, {"ttlS", 600}, {"kind", "screen"}});
        QTRY_COMPARE(s.client->codes().value("room-b").code, QStringLiteral("BBB"));
        s.relay.play(guest(4, "room-b"));
        QTRY_VERIFY(s.client->hasGuest(4));
        QSignalSpy codes(s.client.get(), &call::RelayClient::codesChanged);
        QSignalSpy left(s.client.get(), &call::RelayClient::guestLeft);

        // A changed kind keeps the code shown and asks for one of the new kind at once.
        s.relay.clearFrames();
        // Only room-a's kind differs, so one request is expected.
        s.client->setRoomKinds({{"room-a", "phonescreen"}, {"room-b", "screen"}});
        QVERIFY(s.relay.waitForFrames("code", 1));
        QCOMPARE(s.relay.framesOf("code").first().value("kind").toString(), QStringLiteral("phonescreen"));
        QCOMPARE(s.client->codes().value("room-a").code, QStringLiteral("AAA"));
        // Asking for a new code is not signalled by itself; the code on show has not changed yet.
        QCOMPARE(codes.count(), 0);

        // A new password is one "open" without a "close"; a room given up is closed and
        // loses its code and its guests, without a leave report.
        s.relay.clearFrames();
        // The map is the complete set of rooms, so leaving room-b out gives it up.
        s.client->setRoomPasswords({{"room-a", "pw-new"}});
        QVERIFY(s.relay.waitForFrames("close", 1));
        // Settling makes sure that an extra "open" or "close" would be in before the lists are
        // compared exactly.
        s.settle();
        QCOMPARE(s.relay.framesOf("open"),
                 (QList<QJsonObject>{QJsonObject{{"t", "open"}, {"room", "room-a"}, {"password", "pw-new"}}}));
        QCOMPARE(s.relay.framesOf("close"), (QList<QJsonObject>{QJsonObject{{"t", "close"}, {"room", "room-b"}}}));
        QCOMPARE(codes.count(), 1);
        QVERIFY(!s.client->codes().contains("room-b"));
        QVERIFY(!s.client->hasGuest(4));
        // The caller gave up the room itself, so its guests vanish without a signal; guestLeft is
        // for those who go by themselves or are lost.
        QCOMPARE(left.count(), 0);

        // A room without a kind loses its record.
        s.client->setRoomKinds({});
        QCOMPARE(codes.count(), 2);
        QVERIFY(s.client->codes().isEmpty());
    }

    // Rooms set between "hello" and the welcome are only remembered. They go out once the welcome
    // has come.
    void roomsWhileConnecting()
    {
        Session s;
        s.client->start(s.relay.address(), kKey, QByteArray());
        QVERIFY(s.relay.waitForFrames("hello", 1));
        s.client->setRoomPasswords({{"room-a", "pw"}});
        s.relay.clearFrames();
        // The check expects silence, so a stray frame gets a moment to arrive first.
        QTest::qWait(50);
        QVERIFY(s.relay.frames().isEmpty());
        s.relay.play(welcome());
        QVERIFY(s.relay.waitForFrames("open", 1));
    }

    void roomRefusals_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("note");
        // The note names this application, so the expected text is built from applicationName() in
        // the same way.
        QTest::addRow("taken") << "room-taken"
                               << QStringLiteral("다른 %1이(가) 같은 비밀번호의 통화를 열었습니다")
                                      .arg(QCoreApplication::applicationName());
        QTest::addRow("owned") << "room-owned" << "이 방 이름을 다른 계정이 쓰고 있습니다: 비밀번호나 링크를 새로 만드세요";
    }

    void roomRefusals()
    {
        QFETCH(QString, code);
        QFETCH(QString, note);
        Session s;
        s.client->setRoomPasswords({{"room-a", "pw"}});
        QVERIFY(s.connectAndGreet());
        s.client->setDeviceListWanted(true);
        s.relay.play(QJsonObject{{"t", "devices"}, {"list", QJsonArray{device("pd_phone0001")}}});
        QTRY_COMPARE(s.client->devices().size(), 1);
        // Works because the device is listed and room-a counts as open with this password. It is
        // the baseline for the same call after the refusal.
        QVERIFY(s.client->startDevice("pd_phone0001", "in", "room-a", "pw", "camera"));
        s.relay.play(QJsonObject{{"t", "error"}, {"code", code}, {"room", "room-a"}});
        QTRY_COMPARE(s.client->statusNote(), note);
        // A refused room shows in the note only; the connection itself stays up.
        QCOMPARE(s.client->state(), int(call::RelayOnline));
        // The refused room no longer counts as open, so sending a device into it is turned down.
        QVERIFY(!s.client->startDevice("pd_phone0001", "in", "room-a", "pw", "camera"));
        // The next room change opens it again.
        s.relay.clearFrames();
        // The password is unchanged, so for an open room there would be nothing to do. The "open"
        // goes out because the refusal took the room out of the open ones.
        s.client->setRoomPasswords({{"room-a", "pw"}});
        QVERIFY(s.relay.waitForFrames("open", 1));
    }

    void stopWhileOnline()
    {
        Session s;
        s.client->setRoomKinds({{"room-a", "camera"}});
        s.client->setRoomPasswords({{"room-a", "pw-a"}, {"room-b", "pw-b"}});
        QVERIFY(s.connectAndGreet());
        s.relay.play(QJsonObject{{"t", "code"}, {"room", "room-a"}, {"code", "x"}, {"ttlS", 600}});
        QTRY_COMPARE(s.client->codes().size(), 1);
        s.relay.clearFrames();
        QSignalSpy state(s.client.get(), &call::RelayClient::stateChanged);
        QSignalSpy codes(s.client.get(), &call::RelayClient::codesChanged);
        QSignalSpy left(s.client.get(), &call::RelayClient::guestLeft);
        s.client->stop();
        // Off is reported inside stop() itself; the socket is still closing, which is why the
        // close code is waited for below.
        QCOMPARE(s.client->state(), int(call::RelayOff));
        QCOMPARE(state.count(), 1);
        QCOMPARE(codes.count(), 1);
        QTRY_COMPARE(s.relay.closeCodes().size(), 1);
        QCOMPARE(s.relay.closeCodes().first(), QWebSocketProtocol::CloseCodeNormal);
        QVERIFY(s.relay.closeFrames() > 0);
        // One "close" for each of the two rooms, and by the next line nothing besides.
        QCOMPARE(s.relay.framesOf("close").size(), 2);
        QCOMPARE(s.relay.frames().size(), 2);
        // As when a room is given up, the caller ended this itself, so no guest is reported as
        // gone.
        QCOMPARE(left.count(), 0);
        s.client->stop();
        QCOMPARE(state.count(), 1);
    }

    // No room has been opened before the welcome, so there is none to close and the connection
    // ends without a further frame.
    void stopWhileConnecting()
    {
        Session s;
        s.client->setRoomPasswords({{"room-a", "pw"}});
        s.client->start(s.relay.address(), kKey, QByteArray());
        QVERIFY(s.relay.waitForFrames("hello", 1));
        s.relay.clearFrames();
        s.client->stop();
        QTRY_COMPARE(s.relay.closeCodes().size(), 1);
        QVERIFY(s.relay.frames().isEmpty());
        QCOMPARE(s.relay.closeFrames(), 0);
    }

    void destroyedQuietly()
    {
        Session s;
        s.client->setRoomPasswords({{"room-a", "pw"}});
        s.client->setDeviceListWanted(true);
        QVERIFY(s.connectAndGreet());
        s.relay.play(QJsonObject{{"t", "devices"}, {"list", QJsonArray{device("pd_phone0001")}}});
        // The list must hold something, or clearing it in the destructor would have had nothing to
        // report and the test would prove little.
        QTRY_COMPARE(s.client->devices().size(), 1);
        // The trailing underscore avoids `signals`, which Qt defines as a macro.
        int signals_ = 0;
        const auto count = [&signals_] { ++signals_; };
        connect(s.client.get(), &call::RelayClient::stateChanged, this, count);
        connect(s.client.get(), &call::RelayClient::codesChanged, this, count);
        connect(s.client.get(), &call::RelayClient::devicesChanged, this, count);
        s.client.reset();
        QCOMPARE(signals_, 0);
    }

    void deviceRecords_data()
    {
        QTest::addColumn<QJsonObject>("object");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        // "pd_" plus 45 characters is exactly the 48 allowed; one more and the whole id is
        // refused, not cut.
        const QString id45 = QStringLiteral("pd_") + QString(45, u'a');
        QTest::addRow("id without prefix") << QJsonObject{{"id", "xx_phone"}} << "id" << QVariant(QString());
        QTest::addRow("upper-case prefix") << QJsonObject{{"id", "PD_phone"}} << "id" << QVariant(QString());
        QTest::addRow("id of 49") << QJsonObject{{"id", QString(id45 + "a")}} << "id" << QVariant(QString());
        QTest::addRow("id of 48") << QJsonObject{{"id", id45}} << "id" << QVariant(id45);
        // Too high a charge is held to 100, while a negative one becomes -1, the same value as for
        // no report at all.
        QTest::addRow("battery 150") << QJsonObject{{"id", "pd_a"}, {"battery", 150}} << "battery" << QVariant(100);
        QTest::addRow("battery -5") << QJsonObject{{"id", "pd_a"}, {"battery", -5}} << "battery" << QVariant(-1);
        QTest::addRow("battery absent") << QJsonObject{{"id", "pd_a"}} << "battery" << QVariant(-1);
        QTest::addRow("omt port 80") << QJsonObject{{"id", "pd_a"}, {"omt", QJsonObject{{"port", 80}}}} << "omtPort"
                                     << QVariant(0);
        QTest::addRow("omt port 5960") << QJsonObject{{"id", "pd_a"}, {"omt", QJsonObject{{"port", 5960}}}}
                                       << "omtPort" << QVariant(5960);
        // Above 65535 there is no such port. It becomes 0, as port 80 does.
        QTest::addRow("omt port 70000") << QJsonObject{{"id", "pd_a"}, {"omt", QJsonObject{{"port", 70000}}}}
                                        << "omtPort" << QVariant(0);
        // The name falls back to the app and then to the id. The next row shows that a name of
        // blanks counts as missing.
        QTest::addRow("name from app") << QJsonObject{{"id", "pd_a"}, {"app", "Sender"}} << "name"
                                       << QVariant(QStringLiteral("Sender"));
        QTest::addRow("name from id") << QJsonObject{{"id", "pd_a"}, {"name", "   "}} << "name"
                                      << QVariant(QStringLiteral("pd_a"));
        // Runs of blanks shrink to one before the cut to 40 characters: "a b " takes 4, so 36 of
        // the 60 "c" remain.
        QTest::addRow("name simplified and cut")
            << QJsonObject{{"id", "pd_a"}, {"name", QString("  a   b " + QString(60, u'c'))}} << "name"
            << QVariant(QString(QStringLiteral("a b ") + QString(36, u'c')));
        // The first four addresses are kept in their order and the rest are ignored.
        QTest::addRow("six probe addresses")
            << QJsonObject{{"id", "pd_a"},
                           {"probe", QJsonObject{{"addrs", QJsonArray{"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4",
                                                                     "10.0.0.5", "10.0.0.6"}}}}}
            << "probeAddresses" << QVariant(QStringList{"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4"});
        QTest::addRow("platform cut") << QJsonObject{{"id", "pd_a"}, {"platform", QString(20, u'p')}} << "platform"
                                      << QVariant(QString(16, u'p'));
        // The value is larger than 32 bits can hold, so it must be carried as a 64-bit integer all
        // the way.
        QTest::addRow("since kept") << QJsonObject{{"id", "pd_a"}, {"since", 1767225600000.0}} << "since"
                                    << QVariant(qint64(1767225600000));
    }

    void deviceRecords()
    {
        QFETCH(QJsonObject, object);
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        const call::RelayDevice record = call::parseRelayDevice(object);
        // Lets each row name the one field it checks. A field name missing here gives an invalid
        // QVariant, and the row fails.
        const QHash<QString, QVariant> fields{{"id", record.id},
                                              {"battery", record.battery},
                                              {"omtPort", record.omtPort},
                                              {"name", record.name},
                                              {"probeAddresses", record.probeAddresses},
                                              {"platform", record.platform},
                                              {"since", record.since}};
        QCOMPARE(fields.value(field), value);
        // With an invalid id the result is an untouched default record, so no other field may have
        // been filled in.
        if (record.id.isEmpty())
            QCOMPARE(record, call::RelayDevice());
    }

    void deviceList()
    {
        Session s;
        s.client->setRoomPasswords({{"room-a", "pw"}});
        s.client->setDeviceListWanted(true);
        QVERIFY(s.connectAndGreet(welcome("b", true, true, false)));
        QSignalSpy devices(s.client.get(), &call::RelayClient::devicesChanged);
        // "bad" lacks the prefix, so it is skipped alone and the other two still count.
        const QJsonObject list{{"t", "devices"},
                               {"list", QJsonArray{device("pd_one00001"), device("bad"), device("pd_two00002")}}};
        s.relay.play(list);
        QTRY_COMPARE(devices.count(), 1);
        QCOMPARE(s.client->devices().size(), 2);
        s.relay.play(list); // the same list
        // devicesChanged means that something differs. Neither an equal list nor an equal record
        // may raise it.
        s.relay.play(QJsonObject{{"t", "device"}, {"device", device("pd_one00001")}}); // the same record
        s.settle();
        QCOMPARE(devices.count(), 1);
        s.relay.play(QJsonObject{{"t", "device"}, {"device", device("pd_one00001", "Renamed")}});
        QTRY_COMPARE(devices.count(), 2);
        QCOMPARE(s.client->devices().value("pd_one00001").name, QStringLiteral("Renamed"));
        s.relay.play(QJsonObject{{"t", "device-gone"}, {"id", "pd_two00002"}});
        // The device is already gone, so this one must not signal.
        s.relay.play(QJsonObject{{"t", "device-gone"}, {"id", "pd_two00002"}});
        QTRY_COMPARE(devices.count(), 3);
        s.settle();
        QCOMPARE(devices.count(), 3);

        // Starting devices: a listed device, the open room's own password, a known kind of start.
        s.relay.clearFrames();
        QVERIFY(s.client->startDevice("pd_one00001", "in-1", "room-a", "pw", "camera"));
        QVERIFY(!s.client->startDevice("pd_one00001", "in-1", "room-a", "other", "camera"));
        QVERIFY(!s.client->startDevice("pd_one00001", "in-1", "room-a", "", "camera"));
        QVERIFY(!s.client->startDevice("pd_gone0001", "in-1", "room-a", "pw", "camera"));
        QVERIFY(!s.client->startDeviceOmt("pd_one00001", "in-1")); // no OMT in the welcome
        // Unlike a start, a stop is sent for a device that is not in the list.
        s.client->stopDevice("pd_any00001", "in-1");
        QVERIFY(s.relay.waitForFrames("device-stop", 1));
        // One start and one stop: the refused starts above sent nothing.
        QCOMPARE(s.relay.frames().size(), 2);
        QCOMPARE(s.relay.frames().first(), (QJsonObject{{"t", "device-start"}, {"id", "pd_one00001"}, {"input", "in-1"},
                                                        {"room", "room-a"}, {"password", "pw"}, {"kind", "camera"}}));

        s.relay.play(QJsonObject{{"t", "error"}, {"code", "device"}, {"id", "pd_x"}, {"input", "in-9"},
                                 {"reason", "busy"}});
        // Made after the frame was sent, yet in time, because the client reads it only when the
        // event loop runs again inside QTRY_COMPARE.
        QSignalSpy failed(s.client.get(), &call::RelayClient::deviceStartFailed);
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.first(), (QVariantList{"pd_x", "in-9", "busy"}));

        s.relay.dropPeer();
        QTRY_COMPARE(s.client->state(), int(call::RelayOffline));
        // Devices are forgotten at once when the connection drops, unlike guests, who are parked.
        QVERIFY(s.client->devices().isEmpty());
    }

    void deviceOmt()
    {
        Session s;
        s.client->setDeviceListWanted(true);
        QVERIFY(s.connectAndGreet(welcome("b", true, true, true)));
        s.relay.play(QJsonObject{{"t", "device"}, {"device", device("pd_one00001")}});
        QTRY_COMPARE(s.client->devices().size(), 1);
        // An empty input is refused even though the device is listed and the welcome allows OMT.
        QVERIFY(!s.client->startDeviceOmt("pd_one00001", QString()));
        QVERIFY(s.client->startDeviceOmt("pd_one00001", "in-2"));
        QVERIFY(s.relay.waitForFrames("device-start", 1));
        // An OMT start names no room and no password, which is why no room is set up in this test.
        QCOMPARE(s.relay.framesOf("device-start").first(),
                 (QJsonObject{{"t", "device-start"}, {"id", "pd_one00001"}, {"input", "in-2"}, {"kind", "screen"},
                              {"transport", "omt"}}));
    }

    void deviceLimit()
    {
        Session s;
        s.client->setDeviceListWanted(true);
        QVERIFY(s.connectAndGreet());
        QJsonArray many;
        // The number is padded to five digits, so the ids are all different and all valid, from
        // "pd_dev00000" on. The ten too many are left out of the list.
        for (int i = 0; i < call::RelayClient::kMaxDevices + 10; ++i)
            many.append(device(QStringLiteral("pd_dev%1").arg(i, 5, 10, QLatin1Char('0'))));
        s.relay.play(QJsonObject{{"t", "devices"}, {"list", many}});
        QTRY_COMPARE(s.client->devices().size(), call::RelayClient::kMaxDevices);
        // A single "device" frame can add a record, so the limit has to hold there as well.
        s.relay.play(QJsonObject{{"t", "device"}, {"device", device("pd_newcomer")}});
        s.settle();
        QCOMPARE(s.client->devices().size(), call::RelayClient::kMaxDevices);
        QVERIFY(!s.client->devices().contains("pd_newcomer"));
    }

    void previews_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("jpeg");
        QTest::addColumn<bool>("passed");
        const QByteArray small(100, 'j');
        QTest::addRow("listed device") << "pd_one00001" << QString::fromLatin1(small.toBase64()) << true;
        // The limit is on the decoded bytes. 65536 and 65537 bytes both give 87384 base64
        // characters, so the length of the text could not tell this row from the next.
        QTest::addRow("largest") << "pd_one00001" << QString::fromLatin1(QByteArray(65536, 'j').toBase64()) << true;
        QTest::addRow("one byte too many") << "pd_one00001" << QString::fromLatin1(QByteArray(65537, 'j').toBase64())
                                           << false;
        QTest::addRow("device not listed") << "pd_two00002" << QString::fromLatin1(small.toBase64()) << false;
        // By default QByteArray::fromBase64 skips characters outside the alphabet and would decode
        // the rest, so this row passes only if the client decodes strictly.
        QTest::addRow("invalid base64") << "pd_one00001" << "ab*d" << false;
        QTest::addRow("empty") << "pd_one00001" << "" << false;
    }

    void previews()
    {
        QFETCH(QString, id);
        QFETCH(QString, jpeg);
        QFETCH(bool, passed);
        Session s;
        s.client->setDeviceListWanted(true);
        QVERIFY(s.connectAndGreet());
        // Previews are accepted for listed devices only, so the device is announced first.
        s.relay.play(QJsonObject{{"t", "device"}, {"device", device("pd_one00001")}});
        QTRY_COMPARE(s.client->devices().size(), 1);
        QSignalSpy previews(s.client.get(), &call::RelayClient::devicePreview);
        s.relay.play(QJsonObject{{"t", "preview"}, {"id", id}, {"jpeg", jpeg}});
        // Rows that expect no signal need proof that the frame has been processed.
        s.settle();
        QCOMPARE(previews.count(), passed ? 1 : 0);
        if (passed)
            QCOMPARE(previews.first().at(1).toByteArray(), QByteArray::fromBase64(jpeg.toLatin1()));
    }

    void watching()
    {
        Session s;
        QVERIFY(s.connectAndGreet());
        s.settle();
        QVERIFY(s.relay.framesOf("devices").isEmpty()); // nobody wants the list yet
        s.client->setWatching(true);
        // Setting the same value again must not send a second "watch".
        s.client->setWatching(true);
        QVERIFY(s.relay.waitForFrames("watch", 1));
        s.settle();
        QCOMPARE(s.relay.framesOf("watch").size(), 1);
        // Watching also asks for the device list, although setDeviceListWanted() was never called
        // here.
        QCOMPARE(s.relay.framesOf("devices").size(), 1);
        // Each new connection asks again.
        s.relay.dropPeer();
        QTRY_COMPARE(s.client->state(), int(call::RelayOffline));
        fire(timerOf(*s.client, "reconnectTimer"));
        QVERIFY(s.relay.waitForFrames("hello", 2));
        s.relay.play(welcome());
        // Frames were not cleared, so the count goes on from the first connection's one.
        QVERIFY(s.relay.waitForFrames("watch", 2));
        QCOMPARE(s.relay.framesOf("watch").last().value("on"), QJsonValue(true));
        s.client->setWatching(false);
        QVERIFY(s.relay.waitForFrames("watch", 3));
        QCOMPARE(s.relay.framesOf("watch").last().value("on"), QJsonValue(false));
    }

    void revokeOffline()
    {
        Session s;
        s.client->setDeviceListWanted(true);
        QVERIFY(s.connectAndGreet());
        s.relay.play(QJsonObject{{"t", "device"}, {"device", device("pd_one00001")}});
        QTRY_COMPARE(s.client->devices().size(), 1);
        s.client->revokeDevice("pd_one00001");
        QVERIFY(s.relay.waitForFrames("device-revoke", 1));
        // The record goes without waiting for an answer; the rig sends none.
        QVERIFY(s.client->devices().isEmpty());
        // Not Online: nothing goes out, the record still goes.
        s.relay.play(QJsonObject{{"t", "device"}, {"device", device("pd_two00002")}});
        QTRY_COMPARE(s.client->devices().size(), 1);
        // Sets only the client's state. The socket stays connected, so settle() below still works
        // and would bring in a frame sent by mistake.
        s.client->setState(call::RelayOffline, QStringLiteral("x"));
        s.relay.clearFrames();
        QSignalSpy devices(s.client.get(), &call::RelayClient::devicesChanged);
        s.client->revokeDevice("pd_two00002");
        // The record is removed inside the call, so the signal is there without waiting.
        QCOMPARE(devices.count(), 1);
        QVERIFY(s.client->devices().isEmpty());
        s.settle();
        QVERIFY(s.relay.framesOf("device-revoke").isEmpty());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included below,
// after the definition, or its meta-object code would be missing at link time.
VASK_TEST_CLASS(RelayClientTest)
#include "tst_relayclient.moc"
