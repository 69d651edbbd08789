/*
 * Checks the JSON messages between the switcher and a participant's page as plain function calls,
 * with no engine or connection. Incoming frames pass through readGuestFrame first, and the join,
 * name and chat readers then work on the object it returns. Outgoing messages are built as objects
 * and compared as text through messageText. That text is compact with its keys in alphabetical
 * order, because QJsonObject sorts them, so expected strings must be written in that order and not
 * in the order the code sets the fields.
 */
#include "call/callmessages.h"
#include "common/testmain.h"
#include "core/inputcallsettings.h"

#include <QJsonDocument>
#include <QTest>

using namespace kelm;

class CallMessagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What a participant's page sends: objects with a type pass, everything else is dropped.
    void frames_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("type"); // empty: dropped
        QTest::addRow("join") << QByteArray(R"({"t":"join","name":"Ann","password":"12345678"})") << "join";
        // The type is lowered when read, so "SDP" and "sdp" are the same message to the code that
        // acts on it.
        QTest::addRow("type in capitals") << QByteArray(R"({"t":"SDP","sid":1})") << "sdp";
        // An unknown type is not dropped here; whether to ignore it is left to the reader of the
        // message.
        QTest::addRow("unknown type still read") << QByteArray(R"({"t":"future","x":1})") << "future";
        QTest::addRow("not JSON") << QByteArray("join me") << "";
        QTest::addRow("array") << QByteArray(R"([{"t":"join"}])") << "";
        QTest::addRow("no type") << QByteArray(R"({"name":"Ann"})") << "";
        QTest::addRow("numeric type") << QByteArray(R"({"t":5})") << "";
        QTest::addRow("empty type") << QByteArray(R"({"t":""})") << "";
        // The frame is valid JSON with a type, so only its size can get it dropped: 20 bytes
        // before the text, 262144 in it and 2 after it make 262166.
        QTest::addRow("over the frame limit")
            << QByteArray(R"({"t":"chat","text":")") + QByteArray(262144, 'a') + QByteArray(R"("})") << "";
    }
    void frames()
    {
        QFETCH(QByteArray, frame);
        const std::optional<QJsonObject> message = call::readGuestFrame(frame);
        QFETCH(QString, type);
        // An empty expected type stands for a dropped frame, so one column gives both whether a
        // message comes back and what it is.
        QCOMPARE(message.has_value(), !type.isEmpty());
        if (message)
            QCOMPARE(call::messageType(*message), type);
    }

    void joinRequest()
    {
        const auto message = call::readGuestFrame(
            R"({"t":"join","name":"  Ann  ","password":" 12345678 ","room":"AbCdEf1234","role":"cam","extra":true})");
        // Must come before the message is dereferenced, since a dropped frame gives an empty
        // optional.
        QVERIFY(message);
        const call::JoinRequest join = call::readJoinRequest(*message);
        // The name keeps its blanks at this stage and is tidied by guestDisplayName. The password
        // is trimmed and the room lowered at once, as both are there to be compared. The unknown
        // field "extra" does no harm.
        QCOMPARE(join.name, QStringLiteral("  Ann  "));
        QCOMPARE(join.password, QStringLiteral("12345678"));
        QCOMPARE(join.room, QStringLiteral("abcdef1234"));
        QCOMPARE(join.role, QStringLiteral("cam"));
        // A missing field reads as an empty string and does not make the request fail.
        QVERIFY(call::readJoinRequest(QJsonObject{{"t", "join"}}).role.isEmpty());
    }

    void guestNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // A name with nothing left after trimming gets a fixed Korean word for guest, so a
        // participant is never shown without a name.
        QTest::addRow("blanks only") << "   \t " << QString::fromUtf8("게스트");
        QTest::addRow("runs of blanks") << "  Kim   Min\tSu " << "Kim Min Su";
        QTest::addRow("fifty characters") << QString(50, u'n') << QString(40, u'n');
    }
    void guestNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(call::guestDisplayName(name), shown);
    }

    void chatText()
    {
        QCOMPARE(call::guestChatText(QJsonObject{{"text", "  hello  "}}), QStringLiteral("hello"));
        // Text that is too long is cut to 2000 characters and not refused.
        QCOMPARE(call::guestChatText(QJsonObject{{"text", QString(2500, u'x')}}).size(), 2000);
        // A text that is not a string reads as empty, just like a message with no text.
        QVERIFY(call::guestChatText(QJsonObject{{"text", 5}}).isEmpty());
    }

    // The media settings of a remote input follow its resolution, bit rate, sound and return view.
    void mediaSettings_data()
    {
        QTest::addColumn<QString>("remote");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<int>("kbps");
        QTest::addColumn<QString>("returnView");
        QTest::addColumn<QByteArray>("json");
        // A rate of 0 means the default for the resolution, which is 2500 at 720p and 5000 at
        // 1080p. An empty return view means the default for the kind: Program for a camera, None
        // for a screen.
        QTest::addRow("camera at 720p, default rate")
            << "Camera" << "720p" << 0 << ""
            << QByteArray(R"({"audio":true,"fps":30,"h":720,"kbps":2500,"ret":{"enabled":true,"label":"PGM","view":"Program"},"w":1280})");
        QTest::addRow("screen at 1080p60, own rate")
            << "Screen" << "1080p60" << 12000 << ""
            << QByteArray(R"({"audio":true,"fps":60,"h":1080,"kbps":12000,"ret":{"enabled":false,"label":"PGM","view":"None"},"w":1920})");
        QTest::addRow("camera returning the preview")
            << "Camera" << "1080p" << 0 << "Preview"
            << QByteArray(R"({"audio":true,"fps":30,"h":1080,"kbps":5000,"ret":{"enabled":true,"label":"PGM","view":"Preview"},"w":1920})");
    }
    void mediaSettings()
    {
        QFETCH(QString, remote);
        QFETCH(QString, quality);
        QFETCH(int, kbps);
        QFETCH(QString, returnView);
        QFETCH(QByteArray, json);
        // The sound setting is left at its default, which is on. The screen row therefore expects
        // "audio":true: the sound-off default of a screen is applied when a description is read,
        // not here.
        InputCallSettings settings;
        settings.remote = remote;
        settings.quality = quality;
        settings.remoteBandwidth = kbps;
        settings.remoteReturn = returnView;
        const QJsonObject media = call::mediaSettingsObject(settings, QStringLiteral("PGM"));
        QCOMPARE(call::messageText(media), json);
        // The config message holds the same media object unchanged under "media", so a page can
        // read it the same way in both places.
        QCOMPARE(call::messageText(call::configMessage(media)),
                 QByteArray(R"({"media":)") + call::messageText(media) + QByteArray(R"(,"t":"config"})"));
    }

    void returnLabelIsCut()
    {
        InputCallSettings settings;
        settings.remote = QStringLiteral("Camera");
        const QJsonObject media = call::mediaSettingsObject(settings, QString(80, u'x'));
        // A label of 80 characters is cut to 60.
        QCOMPARE(media.value("ret").toObject().value("label").toString().size(), 60);
    }

    // A call guest's "joined" has no remote fields; a device's has all five.
    void joined()
    {
        call::JoinedReply reply;
        reply.app = QStringLiteral("VASK");
        reply.iceServers = QJsonArray{QJsonObject{{"urls", "stun:stun.example.net"}}};
        reply.maxKbps = 2000;
        // With no kind set, the reply is for a call guest, and icePolicy, kind, media, tally and
        // title are left out altogether instead of being sent empty. "host" carries the
        // application's name although the test sets only app.
        QCOMPARE(call::messageText(call::joinedMessage(reply)),
                 QByteArray(R"({"app":"VASK","host":"VASK","iceServers":[{"urls":"stun:stun.example.net"}],)"
                            R"("lowLatency":false,"maxKbps":2000,"t":"joined"})"));
        reply.kind = QStringLiteral("Camera");
        reply.title = QStringLiteral("VASK CAMERA");
        reply.relayOnly = true;
        reply.media = QJsonObject{{"w", 1280}};
        // The colours go by position: program, preview, program text, preview text. Swapping two
        // would still compile, so the text compared below names each one.
        reply.tally = call::tallyObject(QStringLiteral("program"),
                                        {QColor(0xff, 0x2d, 0x3d), QColor(0x1f, 0xe0, 0x6a), Qt::white, QColor(0x0b, 0x0d, 0x0f)});
        const QJsonObject message = call::joinedMessage(reply);
        QCOMPARE(message.value("icePolicy").toString(), QStringLiteral("relay"));
        QCOMPARE(message.value("kind").toString(), QStringLiteral("Camera"));
        QCOMPARE(call::messageText(message.value("tally").toObject()),
                 QByteArray(R"({"preview":"#1fe06a","previewText":"#0b0d0f","program":"#ff2d3d","programText":"#ffffff","state":"program"})"));
        QCOMPARE(call::messageType(call::tallyMessage(reply.tally)), QStringLiteral("tally"));
        // A tally message has the tally's fields at its top level beside the type, whereas
        // "joined" nests them under "tally".
        QCOMPARE(call::tallyMessage(reply.tally).value("state").toString(), QStringLiteral("program"));
    }

    void switcherMessages_data()
    {
        QTest::addColumn<QJsonObject>("message");
        QTest::addColumn<QByteArray>("json");
        // For this code no message is passed; the text is looked up from the code.
        QTest::addRow("wrong password") << call::errorMessage("password")
                                        << QByteArray(R"({"code":"password","message":")") + QString::fromUtf8("비밀번호가 맞지 않습니다.").toUtf8() + "\",\"t\":\"error\"}";
        // A code without a text of its own passes on the message it was given.
        QTest::addRow("other code keeps its message") << call::errorMessage("room", "No such room")
                                                      << QByteArray(R"({"code":"room","message":"No such room","t":"error"})");
        QTest::addRow("chat") << call::chatMessage("Host", "hi") << QByteArray(R"({"from":"Host","t":"chat","text":"hi"})");
        QTest::addRow("replaced") << call::bareMessage("replaced") << QByteArray(R"({"t":"replaced"})");
        QTest::addRow("ended") << call::bareMessage("ended") << QByteArray(R"({"t":"ended"})");
        QTest::addRow("reconnect") << call::bareMessage("reconnect") << QByteArray(R"({"t":"reconnect"})");
    }
    void switcherMessages()
    {
        QFETCH(QJsonObject, message);
        QFETCH(QByteArray, json);
        QCOMPARE(call::messageText(message), json);
    }

    void blockedMessageIsTranslatedText()
    {
        // "blocked" has a fixed text, which wins even when the caller passes another.
        const QJsonObject blocked = call::errorMessage("blocked", "ignored");
        QCOMPARE(blocked.value("message").toString(), QString::fromUtf8("비밀번호를 너무 많이 틀렸습니다. 1분 뒤에 다시 하세요."));
    }
};

VASK_TEST_CLASS(CallMessagesTest)
#include "tst_callmessages.moc"
