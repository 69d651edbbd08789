/*
 * Qt Test checks of the free functions behind the call feature: addresses and links, room names,
 * tally lights, ICE lists, page statistics, the time barcode, shared buffer sizes, sound blocks
 * and QR codes. A slot whose name ends in _data fills a table, and Qt Test then runs the slot of
 * the same name once per row, reading the columns with QFETCH by name and type. Expected values
 * are written out or computed independently in the test, so a changed format shows up here. No
 * test depends on another having run, and no server is started. Two results depend on the machine:
 * the LAN address found, and whether zbarimg is installed.
 */
#include "call/callprotocol.h"
#include "common/testmain.h"
#include "core/switcherstate.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QPainter>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;

namespace {

// A flat 16:9 frame with integer height: 1280 gives 720, 1920 gives 1080, 640 gives 360. The
// single middle tone carries no pattern, so the same frame serves as a background for the barcode
// and as a picture without one.
QImage greyFrame(int width)
{
    QImage frame(width, width * 9 / 16, QImage::Format_RGB32);
    frame.fill(QColor(90, 120, 150));
    return frame;
}

} // namespace

// QCOMPARE and QVERIFY return from the slot on failure, so the checks after a failed one do not
// run for that row; the other rows still do.
class CallProtocolTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The base is scheme, host and non-default port. Path, query and surrounding spaces go, a
    // missing scheme becomes https, and an empty result means the text cannot serve as a server
    // address.
    void baseAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("base");
        QTest::addRow("bare host with a path") << "relay.example.net/some/path?x=1" << "https://relay.example.net";
        QTest::addRow("ftp") << "ftp://relay.example.net" << "";
        // Scheme and host compare without case, so both come out in lower case, and port 443 is
        // dropped because https implies it. Two spellings of one server thus yield one base.
        QTest::addRow("upper-case https on 443") << "HTTPS://Relay.Example.net:443/" << "https://relay.example.net";
        QTest::addRow("http on its own port") << " http://10.0.0.2:8080/x " << "http://10.0.0.2:8080";
        // The name and password must not survive here, since the base becomes the start of links
        // that are handed to other people.
        QTest::addRow("user information dropped") << "https://user:pw@relay.example.net:8443" << "https://relay.example.net:8443";
        QTest::addRow("empty") << "  " << "";
        QTest::addRow("no host") << "https://" << "";
    }
    void baseAddresses()
    {
        QFETCH(QString, text);
        QFETCH(QString, base);
        QCOMPARE(call::normalizeBaseUrl(text), base);
    }

    // Every link form, with and without its secret part.
    void links_data()
    {
        // The link column is computed while the table is built, so the link functions run here and
        // links() only compares two strings. This lets one table cover functions with different
        // parameters.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("expected");
        QTest::addRow("LAN guest on 8098") << call::lanJoinLink("192.168.1.5", 8098, true, "12345678")
                                           << "https://192.168.1.5:8098/?p=12345678";
        // Port 443 with https, and likewise 80 with http two rows on, is left out of the link;
        // 8098 above is kept. An empty password adds no query at all.
        QTest::addRow("LAN guest on the default port") << call::lanJoinLink("10.0.0.2", 443, true, "")
                                                       << "https://10.0.0.2/";
        QTest::addRow("LAN guest over http") << call::lanJoinLink("127.0.0.1", 80, false, "abcdefgh")
                                             << "http://127.0.0.1/?p=abcdefgh";
        // The space becomes %20 and the plus %2B; a bare plus could be read back as a space by
        // form decoding. The password sits in the fragment, which browsers do not send to the
        // server.
        QTest::addRow("relay guest") << call::relayJoinLink("https://relay.example.net", "abcdefghij", "a b+c")
                                     << "https://relay.example.net/j/abcdefghij#p=a%20b%2Bc";
        QTest::addRow("relay guest without password") << call::relayJoinLink("https://relay.example.net", "abcdefghij", "")
                                                      << "https://relay.example.net/j/abcdefghij";
        // Without a room there is nothing to join, so the result is an empty string rather than a
        // link to the bare relay. A device link with port 0 is refused the same way.
        QTest::addRow("relay guest without room") << call::relayJoinLink("https://relay.example.net", "", "x") << "";
        QTest::addRow("LAN device") << call::lanDeviceLink("192.168.1.5", 8098, true, "cam", "tok~en")
                                    << "https://192.168.1.5:8098/cam#p=tok~en";
        // Unlike a guest link, a device link keeps its "#p=" when the secret is empty.
        QTest::addRow("LAN device without secret") << call::lanDeviceLink("192.168.1.5", 8098, true, "screen", "")
                                                   << "https://192.168.1.5:8098/screen#p=";
        QTest::addRow("LAN device without port") << call::lanDeviceLink("192.168.1.5", 0, true, "cam", "x") << "";
        QTest::addRow("relay device") << call::relayDeviceLink("http://127.0.0.1:9000", "screen", "room123456", "s/e")
                                      << "http://127.0.0.1:9000/screen/room123456#p=s%2Fe";
        // The path /x is replaced by /host, the port stays, and https turns into wss; the next row
        // shows http turning into ws. A scheme with no WebSocket counterpart gives an empty URL.
        QTest::addRow("relay host endpoint") << call::relayHostUrl("https://relay.example.net:8443/x").toString()
                                             << "wss://relay.example.net:8443/host";
        QTest::addRow("relay host endpoint over http") << call::relayHostUrl("http://127.0.0.1:9000").toString()
                                                       << "ws://127.0.0.1:9000/host";
        QTest::addRow("relay host of ftp") << call::relayHostUrl("ftp://x").toString() << "";
    }
    void links()
    {
        QFETCH(QString, link);
        QFETCH(QString, expected);
        QCOMPARE(link, expected);
    }

    // For a refused link the expected base and password are empty. The room may still have been
    // read, and joinLinks() checks it only where a row names one.
    void joinLinks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("password");
        QTest::addRow("trailing slash") << "https://relay.example.net/j/abcdef/" << true << "https://relay.example.net"
                                        << "abcdef" << "";
        // A room of five characters is too short, while the six of "abcdef" in the other rows
        // pass. The next row refuses 41 characters at the upper end.
        QTest::addRow("room of 5") << "https://relay.example.net/j/abcde" << false << "" << "" << "";
        QTest::addRow("room of 41") << "https://relay.example.net/j/" + QString(41, u'a') << false << "" << "" << "";
        // Room names are compared in lower case, so a link typed in capitals finds the same room.
        // The port stays in the base and the outer spaces are ignored.
        QTest::addRow("room in capitals") << " https://relay.example.net:8443/j/ABCDEFGH " << true
                                          << "https://relay.example.net:8443" << "abcdefgh" << "";
        // When both places carry a password the fragment wins, and it is percent-decoded:
        // "fra%20g" reads as "fra g". The query is the fallback, as the next row shows.
        QTest::addRow("fragment before query") << "https://relay.example.net/j/abcdef?p=query#p=fra%20g" << true
                                               << "https://relay.example.net" << "abcdef" << "fra g";
        QTest::addRow("query when no fragment") << "https://relay.example.net/j/abcdef?p=query" << true
                                                << "https://relay.example.net" << "abcdef" << "query";
        QTest::addRow("another path") << "https://relay.example.net/x/abcdef" << false << "" << "" << "";
        // The path is well formed, so the room is filled in even though the scheme makes the link
        // unusable. Callers therefore have to look at ok and not at whether room is empty.
        QTest::addRow("ftp server") << "ftp://relay.example.net/j/abcdef" << false << "" << "abcdef" << "";
    }
    void joinLinks()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, base);
        QFETCH(QString, room);
        QFETCH(QString, password);
        const call::JoinLink link = call::parseJoinLink(text);
        QCOMPARE(link.ok, ok);
        QCOMPARE(link.base, base);
        // Rows that fail with an empty expected room skip this comparison, because what a refused
        // link leaves in room is not fixed for them.
        if (link.ok || !room.isEmpty())
            QCOMPARE(link.room, room);
        QCOMPARE(link.password, password);
    }

    // A link made here reads back the same.
    void relayLinkRoundTrip()
    {
        // The space and the slash are the interesting characters: they have to be encoded on the
        // way out and decoded on the way in, or the password would change or be cut at the slash.
        const QString link = call::relayJoinLink("https://relay.example.net", "room7abcde", "pass word/1");
        const call::JoinLink read = call::parseJoinLink(link);
        QVERIFY(read.ok);
        QCOMPARE(read.room, QStringLiteral("room7abcde"));
        QCOMPARE(read.password, QStringLiteral("pass word/1"));
    }

    // The private IPv4 ranges and loopback count as local, whatever the scheme, port or path of
    // the URL.
    void localAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("local");
        QTest::addRow("loopback") << "wss://127.0.0.1:8098/ws" << true;
        QTest::addRow("IPv6 loopback") << "wss://[::1]:8098/ws" << true;
        QTest::addRow("10/8") << "https://10.1.2.3" << true;
        QTest::addRow("172.16/12") << "https://172.31.0.1" << true;
        QTest::addRow("172.32 is public") << "https://172.32.0.1" << false;
        QTest::addRow("192.168/16") << "https://192.168.0.9" << true;
        QTest::addRow("public") << "https://8.8.8.8" << false;
        // Only literal addresses count. A host name is not local, even one that usually resolves
        // to loopback.
        QTest::addRow("localhost by name") << "https://localhost" << false;
    }
    void localAddresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, local);
        QCOMPARE(call::isLocalAddress(QUrl(url)), local);
    }

    // The address depends on the machine that runs the test, so only its kind can be checked.
    // Empty is a valid answer for a machine without a private address; the scheme is added because
    // isLocalAddress() takes a URL.
    void lanAddressIsPrivateOrEmpty()
    {
        const QString address = call::lanAddress();
        QVERIFY(address.isEmpty() || call::isLocalAddress(QUrl(QStringLiteral("https://") + address)));
    }

    void roomNames_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("secret");
        QTest::addRow("operator key") << "operator-key" << "12345678";
        QTest::addRow("empty key") << "" << "abcdefgh";
        QTest::addRow("unicode") << QString::fromUtf8("키") << QString::fromUtf8("비밀번호");
    }
    void roomNames()
    {
        QFETCH(QString, key);
        QFETCH(QString, secret);
        const QString name = call::roomName(key, secret);
        // Ten characters of the 32-letter alphabet a-z and 2-7 carry 10 x 5 = 50 bits.
        static const QRegularExpression base32(QStringLiteral("^[a-z2-7]{10}$"));
        QVERIFY2(base32.match(name).hasMatch(), qPrintable(name));
        // The same inputs must give the same name every time, since it has to be found again from
        // key and secret alone. A change to either input must change it; with fixed inputs these
        // comparisons cannot turn out differently from run to run.
        QCOMPARE(call::roomName(key, secret), name);
        QVERIFY(call::roomName(key + QLatin1Char('x'), secret) != name);
        QVERIFY(call::roomName(key, secret + QLatin1Char('x')) != name);
    }

    // HMAC-SHA-256("key", "vask-room:secret") = 0x5e 0x9d ...: the first 50 bits in base32.
    void roomNameReadsTheDigestFromItsFirstBit()
    {
        // hash() takes the message first and the key second: the prefixed secret is the message,
        // the operator's key is the HMAC key. Swapping them would give other names.
        const QByteArray digest = QMessageAuthenticationCode::hash("vask-room:secret", "key", QCryptographicHash::Sha256);
        QString expected;
        quint64 bits = 0;
        // Seven bytes make 56 bits, enough for the 50 that are used. The cast to quint8 matters
        // because char may be signed: 0x9d would otherwise widen to a negative number and set all
        // the higher bits.
        for (int i = 0; i < 7; ++i)
            bits = bits << 8 | quint8(digest.at(i));
        // The shifts run from 51 down to 6, so the lowest 6 bits stay unused. With a digest
        // starting 0x5e 0x9d, the bits 01011 11010 give 11 and 26, that is "l" and "2".
        for (int i = 0; i < 10; ++i)
            expected += QLatin1Char("abcdefghijklmnopqrstuvwxyz234567"[(bits >> (56 - 5 * (i + 1))) & 31]);
        QCOMPARE(call::roomName(QStringLiteral("key"), QStringLiteral("secret")), expected);
    }

    // The setup number selects a case in tally(), which builds the switcher state for it.
    void tally_data()
    {
        QTest::addColumn<int>("setup");
        QTest::addColumn<QString>("tally");
        QTest::addRow("program input") << 0 << "program";
        QTest::addRow("preview input") << 1 << "preview";
        QTest::addRow("target of a running transition") << 2 << "program";
        QTest::addRow("overlay on program") << 3 << "program";
        QTest::addRow("overlay on preview") << 4 << "preview";
        QTest::addRow("both: program wins") << 5 << "program";
        QTest::addRow("nowhere") << 6 << "off";
    }
    void tally()
    {
        QFETCH(int, setup);
        QFETCH(QString, tally);
        SwitcherState state;
        const QUuid input = QUuid::createUuid();
        const QUuid other = QUuid::createUuid();
        // Both buses start on another input, so the tested one is nowhere until a case puts it
        // somewhere. The overlay cases use slots 0, 7 and 15, so a search that stops early is
        // noticed; overlay state 1 counts as program and 2 as preview.
        state.output = other;
        state.preview = other;
        switch (setup) {
        case 0: state.output = input; break;
        case 1: state.preview = input; break;
        case 2: state.transition.running = true; state.transition.to = input; break;
        case 3: state.overlays[7].input = input; state.overlays[7].state = 1; break;
        case 4: state.overlays[15].input = input; state.overlays[15].state = 2; break;
        case 5: state.preview = input; state.overlays[0].input = input; state.overlays[0].state = 1; break;
        // The target alone is set while running stays unset, so the input must be off. Case 2
        // differs only in the running flag.
        default: state.transition.to = input; break; // not running
        }
        QCOMPARE(call::tallyStateName(state, input), tally);
    }

    // Entries keep their non-TURN addresses, always as an array, and an entry with no address left
    // disappears.
    void iceLists_data()
    {
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QByteArray>("out");
        QTest::addRow("STUN as a plain string") << QByteArray(R"([{"urls":"stun:stun.example.net"}])")
                                                << QByteArray(R"([{"urls":["stun:stun.example.net"]}])");
        // The scheme is matched without case, so "TURN:b" goes too. User name and credential go
        // with it, while the unrelated credentialType key stays.
        QTest::addRow("mixed entry loses credentials")
            << QByteArray(R"([{"urls":["stun:a","TURN:b"],"username":"u","credential":"c","credentialType":"password"}])")
            << QByteArray(R"([{"credentialType":"password","urls":["stun:a"]}])");
        QTest::addRow("TURN over TLS only") << QByteArray(R"([{"urls":["turns:b:443"],"username":"u","credential":"c"}])")
                                            << QByteArray("[]");
        // An entry with no urls is dropped, and a member of urls that is not a string, here the
        // number 5, is skipped without losing its neighbour.
        QTest::addRow("entry without addresses") << QByteArray(R"([{"username":"u"},{"urls":[5,"stun:z"]}])")
                                                 << QByteArray(R"([{"urls":["stun:z"]}])");
        QTest::addRow("several entries") << QByteArray(R"([{"urls":"turn:x"},{"urls":["stun:y"]}])")
                                         << QByteArray(R"([{"urls":["stun:y"]}])");
    }
    void iceLists()
    {
        QFETCH(QByteArray, in);
        QFETCH(QByteArray, out);
        // Both sides are parsed, so key order and white space in the JSON do not matter.
        QCOMPARE(call::withoutTurnServers(QJsonDocument::fromJson(in).array()), QJsonDocument::fromJson(out).array());
    }

    // State 3 is a connected call. Health 1 is good, 2 impaired and 3 bad. Fields missing from the
    // report fall back to 0, the sound rate to 48000 and the round trip to -1; a missing video or
    // audio object leaves its text empty.
    void pageStats_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QByteArray>("stats");
        QTest::addColumn<int>("health");
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("audio");
        QTest::addColumn<int>("rtt");
        const QByteArray good = R"({"video":{"w":1280,"h":720,"fps":29.5,"kbps":1800,"jitterMs":12,"frames":900},
            "audio":{"rate":48000,"kbps":64,"jitterMs":8},"rttMs":40,"route":"relay"})";
        QTest::addRow("good call") << 3 << good << 1 << "1280x720 1800 kbps 30fps 12 ms" << "48000hz 64 kbps 8 ms" << 40;
        QTest::addRow("not connected") << 2 << good << 3 << "1280x720 1800 kbps 30fps 12 ms" << "48000hz 64 kbps 8 ms" << 40;
        QTest::addRow("slow video") << 3 << QByteArray(R"({"video":{"fps":8,"kbps":300},"audio":{"kbps":64}})") << 2
                                    << "0x0 300 kbps 8fps 0 ms" << "48000hz 64 kbps 0 ms" << -1;
        // Each sound fault, loss, concealment or silence, is enough to lower the health to 2 while
        // the video runs well.
        QTest::addRow("lossy sound") << 3 << QByteArray(R"({"video":{"fps":30,"frames":5},"audio":{"kbps":64,"lossPct":4}})")
                                     << 2 << "0x0 0 kbps 30fps 0 ms" << "48000hz 64 kbps 0 ms" << -1;
        QTest::addRow("concealed sound") << 3 << QByteArray(R"({"video":{"fps":30,"kbps":5},"audio":{"kbps":64,"concealedPct":6}})")
                                         << 2 << "0x0 5 kbps 30fps 0 ms" << "48000hz 64 kbps 0 ms" << -1;
        QTest::addRow("silent sound with video") << 3 << QByteArray(R"({"video":{"fps":30,"kbps":5},"audio":{"kbps":0}})")
                                                 << 2 << "0x0 5 kbps 30fps 0 ms" << "48000hz 0 kbps 0 ms" << -1;
        // With no video at all, silent sound means that nothing arrives, hence 3 and not the 2 of
        // the row above.
        QTest::addRow("no video and silent sound") << 3 << QByteArray(R"({"audio":{"kbps":0}})") << 3 << ""
                                                   << "48000hz 0 kbps 0 ms" << -1;
        // A measured round trip of 0 stays 0 and is not confused with -1 for unknown. Sound
        // without video is a healthy call.
        QTest::addRow("sound only") << 3 << QByteArray(R"({"audio":{"kbps":32,"rate":16000},"rttMs":0})") << 1 << ""
                                    << "16000hz 32 kbps 0 ms" << 0;
        QTest::addRow("stalled video, sound flows") << 3 << QByteArray(R"({"video":{"fps":0},"audio":{"kbps":32}})") << 2
                                                    << "0x0 0 kbps 0fps 0 ms" << "48000hz 32 kbps 0 ms" << -1;
        // 12.5 tells the rounding rules apart: away from zero gives 13, half-to-even 12. The 29.5
        // of the good call would be 30 under both.
        QTest::addRow("half frame rounds away from zero") << 3 << QByteArray(R"({"video":{"fps":12.5,"kbps":1}})") << 1
                                                          << "0x0 1 kbps 13fps 0 ms" << "" << -1;
    }
    void pageStats()
    {
        QFETCH(int, state);
        QFETCH(QByteArray, stats);
        QFETCH(int, health);
        QFETCH(QString, video);
        QFETCH(QString, audio);
        QFETCH(int, rtt);
        call::CallRuntime runtime;
        // The state has to be in place before the report is applied, because health depends on it:
        // the same good report gives 1 in state 3 and 3 in state 2.
        runtime.state = state;
        call::applyPageStats(QJsonDocument::fromJson(stats).object(), runtime);
        QCOMPARE(runtime.health, health);
        QCOMPARE(runtime.videoStats, video);
        QCOMPARE(runtime.audioStats, audio);
        QCOMPARE(runtime.rttMs, rtt);
    }

    // The barcode reads back at the sizes the pages use, and after JPEG at quality 80.
    void stampReadsBack_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("jpeg");
        QTest::addRow("1280") << 1280 << false;
        QTest::addRow("1920") << 1920 << false;
        QTest::addRow("640") << 640 << false;
        QTest::addRow("1280 as JPEG 80") << 1280 << true;
        QTest::addRow("1920 as JPEG 80") << 1920 << true;
    }
    void stampReadsBack()
    {
        QFETCH(bool, jpeg);
        QFETCH(int, width);
        // 2^40 is 1099511627776, so the value that reads back is 1767052800123 - 1099511627776 =
        // 667541172347. A time below 2^40 would not show whether the upper bits are cut.
        const qint64 now = 1767052800123; // late 2025, more than 40 bits
        QImage frame = greyFrame(width);
        call::stampTime(frame, now);
        if (jpeg) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(frame.save(&buffer, "JPEG", 80));
            frame = QImage::fromData(bytes, "JPEG");
        }
        quint64 value = 0;
        QVERIFY(call::readStampTime(frame, &value));
        QCOMPARE(value, quint64(now) & ((quint64(1) << 40) - 1));
    }

    void stampRefusals()
    {
        // A value that no read here would produce: the check near the end proves that the refused
        // reads before it left the output alone.
        quint64 value = 7;
        QVERIFY(!call::readStampTime(greyFrame(1280), &value));
        QVERIFY(!call::readStampTime(QImage(), &value));
        QImage narrow(63, 40, QImage::Format_RGB32);
        narrow.fill(Qt::white);
        QVERIFY(!call::readStampTime(narrow, &value));
        QImage zero = greyFrame(1280);
        // The check byte agrees with the data here, so the check alone would accept this code; an
        // all-zero code needs its own refusal.
        call::stampTime(zero, qint64(1) << 40); // the low 40 bits are 0, and so is the check byte
        QVERIFY(!call::readStampTime(zero, &value));
        // One bit of the check byte turned: the code is refused.
        QImage wrong = greyFrame(1280);
        call::stampTime(wrong, 1000);
        QPainter painter(&wrong);
        // Cells are 24 pixels wide, 24 to a row, after a margin of 16, and 40 time bits come
        // before 8 check bits. Cell 44 is column 20 of row 1, so its corner is at 16 + 480 = 496
        // and 16 + 24 = 40. Painting it bright turns a 0 into a 1.
        const int cell = 40 + 4; // the check byte 0xeb of a time of 1000 has bit 4 clear
        painter.fillRect(16 + 24 * (cell % 24), 16 + 24 * (cell / 24), 24, 24, QColor(235, 235, 235));
        painter.end();
        QVERIFY(!call::readStampTime(wrong, &value));
        QCOMPARE(value, quint64(7));
        QImage null;
        call::stampTime(null, 1000);
        QVERIFY(null.isNull());
    }

    void bufferSizes()
    {
        // A buffer is a 64-byte header and then slots of 16 bytes plus 4 bytes per pixel. Three
        // slots give 64 + 3 x 16 = 112 bytes and 12 per pixel, for 1920x1080 a total of 24883312.
        QCOMPARE(call::sharedVideoBufferSize(1920, 1080, 3), qint64(12) * 1920 * 1080 + 112);
        QCOMPARE(call::sharedVideoBufferSize3(1280, 720), qint64(12) * 1280 * 720 + 112);
        QCOMPARE(call::sharedVideoBufferSize(4096, 4096, 1), qint64(64 + 16) + qint64(4096) * 4096 * 4);
        QCOMPARE(call::videoSlotOffset(1280, 720, 0), qint64(64));
        // Slot 2 starts behind the header and two whole slots of 3686416 bytes, at 7372896. Writer
        // and reader must agree on these offsets.
        QCOMPARE(call::videoSlotOffset(1280, 720, 2), qint64(64) + 2 * (16 + qint64(1280) * 720 * 4));
    }

    void pcmBlocks_data()
    {
        // Blocks are base64 text of 16-bit samples, two samples to a frame, scaled by 1/32768.
        // That makes -32768 exactly -1, while 32767 stays just below 1. A result of -1 means
        // refused.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("frames");
        QTest::addColumn<QList<float>>("expected");
        // Samples 1, -1, 32767 and -32768 little-endian.
        const QByteArray four = QByteArray::fromHex("0100ffffff7f0080").toBase64();
        QTest::addRow("two frames") << four << 2
                                    << QList<float>{1.0f / 32768, -1.0f / 32768, 32767.0f / 32768, -1.0f};
        QTest::addRow("empty") << QByteArray() << 0 << QList<float>{};
        // Three bytes are valid base64 but no whole number of frames.
        QTest::addRow("odd byte count") << QByteArray::fromHex("010002").toBase64() << -1 << QList<float>{};
        // QByteArray::fromBase64 skips invalid characters by default, which would silently shift
        // the samples; the block has to be refused instead.
        QTest::addRow("invalid character") << QByteArray("AQD!//9/AIA=") << -1 << QList<float>{};
        QTest::addRow("over 16 KB") << QByteArray(16 * 1024 + 4, 'A') << -1 << QList<float>{};
        // The limit applies to the text: 16384 characters decode to 12288 bytes, 6144 samples or
        // 3072 frames. The row above is 4 characters longer, still a multiple of 4, so only its
        // length can refuse it.
        QTest::addRow("at 16 KB") << QByteArray(16 * 1024, 'A') << 3072 << QList<float>(6144, 0.0f);
    }
    void pcmBlocks()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, frames);
        // The vector starts with one sample, hence the offset of 1 in the checks below. For a
        // refused block the expected list is empty, so the vector must still hold just this one.
        std::vector<float> samples{9.0f};
        QCOMPARE(call::decodePcmBlock(text, samples), frames);
        QFETCH(QList<float>, expected);
        QCOMPARE(qsizetype(samples.size()) - 1, expected.size());
        QCOMPARE(samples.front(), 9.0f); // appended, never replaced
        for (qsizetype i = 0; i < expected.size(); ++i)
            QCOMPARE(samples[size_t(i) + 1], expected.at(i));
    }

    // A relay link drawn as a QR code decodes with zbarimg to the same text.
    void qrCodeOfRelayLinkDecodes()
    {
        const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
        if (zbarimg.isEmpty())
            QSKIP("zbarimg (zbar-tools) is not installed");
        const QString link = call::relayDeviceLink("https://relay.example.net", "cam", "abcdefghij",
                                                   "abcdefghijklmnopqrstuvwxyz");
        // Each module is 6 pixels wide, and a quiet zone of 4 modules on each side adds the 8 in
        // the width. Pixel (5, 5) lies inside that 24-pixel margin.
        const QImage image = call::qrCodeImage(link, 6);
        QVERIFY(!image.isNull());
        QCOMPARE(image.format(), QImage::Format_RGB32);
        const int modules = int(call::qrCodeModules(link).size());
        QCOMPARE(image.width(), 6 * (modules + 8));
        QCOMPARE(image.pixel(5, 5), qRgb(255, 255, 255)); // the quiet zone
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("link.png"));
        QVERIFY(image.save(path));
        QProcess zbar;
        // With --raw zbarimg prints the bare text without the name of the code type; trimmed()
        // takes off the line end.
        zbar.start(zbarimg, {QStringLiteral("--quiet"), QStringLiteral("--raw"), path});
        QVERIFY(zbar.waitForFinished(30000));
        QCOMPARE(zbar.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), link);
    }

    void qrCodeRefusals()
    {
        // The largest QR code holds 2953 bytes, so 8000 characters cannot fit. The modules come
        // back empty and the image null; a scale of 0 gives a null image as well.
        QVERIFY(call::qrCodeModules(QString(8000, u'x')).isEmpty());
        QVERIFY(call::qrCodeImage(QString(8000, u'x'), 4).isNull());
        QVERIFY(call::qrCodeImage(QStringLiteral("x"), 0).isNull());
        const auto modules = call::qrCodeModules(QStringLiteral("x"));
        QCOMPARE(modules.size(), 21); // version 1
        QCOMPARE(modules.first().size(), 21);
        QVERIFY(modules.at(0).at(0)); // the finder pattern's corner
    }
};

// The class with Q_OBJECT lives in a .cpp file, so its moc output has to be included here, after
// the class; without it the test does not link.
VASK_TEST_CLASS(CallProtocolTest)
#include "tst_callprotocol.moc"
