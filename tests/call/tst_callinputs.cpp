// What the call descriptions and the call functions leave in the production, and how a call
// session's status reaches the input. Their refusal texts are checked through the API.
#include "call/callrig.h"
#include "common/testmain.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace kelm;
using calltest::CallRig;

namespace {

// The call settings that a description is expected to leave, as "field=value" words.
QStringList settingsWords(const InputItem &input)
{
    // A reference is enough here, since the words are built before the function returns and
    // nothing keeps hold of the input.
    const InputCallSettings &c = input.call;
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    // The list is compared word by word with an expected one, so a new setting must be added at
    // the same place in every row. The last word packs four switches in the order p2pOnly,
    // debugLogging, lowLatency, blankOnDisconnect: "switches=1110" has the first three on and the
    // last off. The connect address and name, the remote device and the return input's key are
    // left out and have tests of their own.
    return {QStringLiteral("connect=") + flag(c.connectMode), QStringLiteral("video=") + c.videoSource,
            QStringLiteral("audio=") + c.audioSource, QStringLiteral("bandwidth=") + c.bandwidth,
            QStringLiteral("remote=") + c.remote, QStringLiteral("network=") + c.network,
            QStringLiteral("quality=") + c.quality, QStringLiteral("remoteAudio=") + flag(c.remoteAudio),
            QStringLiteral("return=") + c.remoteReturn, QStringLiteral("kbps=") + QString::number(c.remoteBandwidth),
            QStringLiteral("switches=") + flag(c.p2pOnly) + flag(c.debugLogging) + flag(c.lowLatency) + flag(c.blankOnDisconnect)};
}

// Splits at each single space and keeps empty parts, so two spaces in a row would add an empty
// word and fail the comparison. An unset field such as "remote=" still counts as a word. Where a
// row's text spans two literals, the first must end in a space or the words at the join would run
// together.
QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '));
}

// Asked for on each call rather than held in a constant, so the expected titles follow the name
// the running test program has.
QString app()
{
    return QCoreApplication::applicationName();
}

} // namespace

// Each test builds its own CallRig, so no input, password or shared preset carries over from one
// test or data row to the next. Inputs are numbered from 1 in the order they are added; the
// engine's own list starts at 0, so at(1) is inputs[0].
class CallInputsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void descriptions_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("password"); // a pattern
        const QString brand = app() + QStringLiteral(" CONNECT");
        // With no fields at all, a call hosts, shows Output1, sends Master and gets a generated
        // password of ten digits. The first digit is never 0.
        QTest::addRow("bare VideoCall")
            << "VideoCall"
            << words("connect=0 video=Output1 audio=Master bandwidth=Default remote= network=Auto quality= "
                     "remoteAudio=1 return= kbps=0 switches=0000")
            << brand << "^[1-9][0-9]{9}$";
        // "call" works as a type word too, and a bare word of eight digits is taken as the
        // password without "Password=" before it.
        QTest::addRow("eight digits as a bare word")
            << "call|87654321"
            << words("connect=0 video=Output1 audio=Master bandwidth=Default remote= network=Auto quality= "
                     "remoteAudio=1 return= kbps=0 switches=0000")
            << brand << "^87654321$";
        // Values are matched without regard to case and stored in one fixed spelling: "none"
        // becomes None and "TRUE" switches on. Only the preset's first word is kept from "Mobile
        // 240p 300 Kbps", and "2500 kbps" becomes the number 2500.
        QTest::addRow("every plain field")
            << "VideoCall | Password=abcDEF12 | VideoSource=none | AudioSource=headphones | Bandwidth=Mobile 240p 300 Kbps"
               " | RemoteBandwidth=2500 kbps | p2ponly=TRUE | DebugLogging=1 | LowLatency=true | BlankOnDisconnect=0"
            << words("connect=0 video=None audio=Headphones bandwidth=Mobile remote= network=Auto quality= "
                     "remoteAudio=1 return= kbps=2500 switches=1110")
            << brand << "^abcDEF12$";
        // The address and name are given but do not show in these words; connectDetails checks how
        // they are stored.
        QTest::addRow("connect mode")
            << "zOvoCall|Mode=Connect|Address=studio.example.net:8098|Name=Booth|Password=abcdefgh"
            << words("connect=1 video=Output1 audio=Master bandwidth=Default remote= network=Auto quality= "
                     "remoteAudio=1 return= kbps=0 switches=0000")
            << brand << "^abcdefgh$";
        // Fields apply from left to right: Host undoes Connect, leaving connect=0, and the second
        // VideoSource replaces Output2 with Output3. Because the input ends up hosting, it also
        // gets a generated password.
        QTest::addRow("later field wins") << "VideoCall|Connect|Host|VideoSource=2|VideoSource=3"
                                          << words("connect=0 video=Output3 audio=Master bandwidth=Default remote= "
                                                   "network=Auto quality= remoteAudio=1 return= kbps=0 switches=0000")
                                          << brand << "^[1-9][0-9]{9}$";
        // A remote camera starts with sound on, 1080p and Program as its return view. Its
        // generated password is longer than a call's: 26 characters from a set of 32, the letters
        // a to z and the digits 2 to 7.
        QTest::addRow("remote camera")
            << "RemoteCamera"
            << words("connect=0 video=None audio=Master bandwidth=Default remote=Camera network=Auto quality=1080p "
                     "remoteAudio=1 return=Program kbps=0 switches=0000")
            << app() + QStringLiteral(" CAMERA") << "^[a-z2-7]{26}$";
        // A screen has defaults of its own, with sound off and no return view. "60" alone selects
        // 1080p60, and the bare word Relay becomes the network choice External.
        QTest::addRow("remote screen at 60")
            << "RemoteScreen|Quality=60|Relay"
            << words("connect=0 video=None audio=Master bandwidth=Default remote=Screen network=External "
                     "quality=1080p60 remoteAudio=0 return=None kbps=0 switches=0000")
            << QString::fromUtf8("PC 화면") << "^[a-z2-7]{26}$";
        // Kind and network can be bare words, "pvw" is a short form of Preview, and Token fills
        // the same field as Password.
        QTest::addRow("remote source by bare words")
            << "RemoteSource|PhoneScreen|Lan|Audio=1|Return=pvw|Token=Tok3nTok3n|LowLatency=1"
            << words("connect=0 video=None audio=Master bandwidth=Default remote=PhoneScreen network=Lan "
                     "quality=1080p30 remoteAudio=1 return=Preview kbps=0 switches=0010")
            << QString::fromUtf8("휴대폰 화면") << "^Tok3nTok3n$";
        // The quality, sound and return view are those of a screen, not of a camera, so defaults
        // must be chosen after all fields are read, from the final kind and not from the type
        // word.
        QTest::addRow("kind overrides the type")
            << "RemoteCamera|Kind=Screen"
            << words("connect=0 video=None audio=Master bandwidth=Default remote=Screen network=Auto quality=1080p30 "
                     "remoteAudio=0 return=None kbps=0 switches=0000")
            << QString::fromUtf8("PC 화면") << "^[a-z2-7]{26}$";
    }
    void descriptions()
    {
        QFETCH(QString, description);
        QFETCH(QStringList, expected);
        QFETCH(QString, title);
        QFETCH(QString, password);
        CallRig rig;
        const FunctionResult result = rig.add(description);
        QVERIFY2(result.ok, qPrintable(result.message));
        const InputItem &input = rig.last();
        QCOMPARE(input.type, int(InputKind::VideoCall));
        QCOMPARE(settingsWords(input), expected);
        QCOMPARE(input.title, title);
        // A new input's title and its stored automatic title start out equal. runtimeSteps depends
        // on this when it gives an input a title of its own and expects it to stay.
        QCOMPARE(input.call.autoTitle, input.title);
        QVERIFY(input.hasAudio);
        QCOMPARE(input.call.runtime, call::CallRuntime());
        // A match anywhere in the password would count, so the patterns in the rows need both ^
        // and $ to check the whole of it.
        QVERIFY2(QRegularExpression(password).match(input.call.password).hasMatch(),
                 qPrintable(input.call.password));
    }

    void connectDetails()
    {
        CallRig rig;
        QVERIFY(rig.add(QStringLiteral("VideoCall|Connect|Address= studio.example.net:8098/x |Name= Booth ")
                        + QStringLiteral("|Password=abcdefgh")).ok);
        // Outside the API only the blanks around the address go; the path "/x" stays.
        QCOMPARE(rig.last().call.connectAddress, QStringLiteral("studio.example.net:8098/x"));
        QCOMPARE(rig.last().call.connectName, QStringLiteral("Booth"));
        // The same from the API: only host and port of the server are kept.
        QVERIFY(rig.run(QStringLiteral("AddInput"), {},
                        QStringLiteral("VideoCall|Connect|Address=wss://user:pw@[fd00::5]:8098/ws|Password=abcdefgh"),
                        OriginApi).ok);
        // The scheme, the login and the path "/ws" are dropped. The brackets stay, as without them
        // the colons of the IPv6 address would run into the one before the port.
        QCOMPARE(rig.last().call.connectAddress, QStringLiteral("[fd00::5]:8098"));
    }

    void remoteDeviceFields()
    {
        CallRig rig;
        // Blanks are collapsed before the cut. "Kim's phone " is 12 characters, so 28 of the 50
        // x's fit into 40. Cutting first would count the extra blanks and leave a name of only 36.
        const QString longName = QStringLiteral("  Kim's   phone ") + QString(50, u'x');
        QVERIFY(rig.add(QStringLiteral("RemoteCamera|Device=pd_abc-123_x|DeviceName=") + longName).ok);
        QCOMPARE(rig.last().call.remoteDevice, QStringLiteral("pd_abc-123_x"));
        QCOMPARE(rig.last().call.remoteDeviceName, longName.simplified().left(40));
        // The number in Input:1 is resolved when the description is read. The setting keeps the
        // word Input and that input's key, so it does not depend on the input's position later.
        QVERIFY(rig.add(QStringLiteral("RemoteScreen|Return=Input:1")).ok);
        QCOMPARE(rig.last().call.remoteReturn, QStringLiteral("Input"));
        QCOMPARE(rig.last().call.remoteReturnInput, rig.at(1).key);
    }

    // A plain call starts from the preset the others share; one given shares itself with all.
    void sharedBandwidth()
    {
        CallRig rig;
        calltest::addInputs(*rig.engine, {QStringLiteral("VideoCall|Bandwidth=Low"), QStringLiteral("RemoteCamera"),
                                          QStringLiteral("VideoCall|Connect|Address=h|Password=abcdefgh")});
        // Input 3 names no preset, so its Low comes from input 1. Being in connect mode does not
        // keep a call out of the sharing.
        QCOMPARE(rig.at(3).call.bandwidth, QStringLiteral("Low"));
        QVERIFY(rig.add(QStringLiteral("VideoCall|Bandwidth=High")).ok);
        for (int number : {1, 3, 4})
            QCOMPARE(rig.at(number).call.bandwidth, QStringLiteral("High"));
        // A remote input neither takes the shared preset nor is changed by it.
        QCOMPARE(rig.at(2).call.bandwidth, QStringLiteral("Default"));
        // A refused description changes no other call.
        QVERIFY(!rig.add(QStringLiteral("VideoCall|Bandwidth=Medium|Password=x")).ok);
        // Medium is a valid preset, as the next call shows, so the refusal comes from the password
        // "x". The shared preset may therefore be written only once the whole description has been
        // accepted; writing it while reading the fields would already have changed input 1.
        QCOMPARE(rig.at(1).call.bandwidth, QStringLiteral("High"));
        // The function takes no input number, since the preset belongs to all plain calls at once.
        // Blanks and case in the value do not matter.
        QVERIFY(rig.run(QStringLiteral("VideoCallBandwidth"), {}, QStringLiteral(" medium ")).ok);
        for (int number : {1, 3, 4})
            QCOMPARE(rig.at(number).call.bandwidth, QStringLiteral("Medium"));
    }

    // Generated passwords never repeat one a hosting input has, and a reset always gives a new one.
    void passwordResets()
    {
        CallRig rig;
        calltest::addInputs(*rig.engine, {QStringLiteral("VideoCall"), QStringLiteral("RemoteScreen")});
        for (int number : {1, 2}) {
            for (bool sameAgain : {false, true}) {
                // Copied before the reset, which replaces the value in the input.
                const QString before = rig.at(number).call.password;
                // An empty value asks for a generated password. Passing the current one must not
                // keep it either: it is treated like an empty value, and the size check below
                // shows that a generated one takes its place.
                const QString value = sameAgain ? before : QString();
                QVERIFY(rig.run(QStringLiteral("VideoCallResetPassword"), QString::number(number), value).ok);
                QVERIFY(rig.at(number).call.password != before);
                QCOMPARE(rig.at(number).call.password.size(), number == 1 ? 10 : 26);
            }
        }
        // A given password that differs from the current one is used as it stands, without
        // generating anything.
        QVERIFY(rig.run(QStringLiteral("VideoCallResetPassword"), QStringLiteral("1"), QStringLiteral("NewPass99")).ok);
        QCOMPARE(rig.at(1).call.password, QStringLiteral("NewPass99"));
    }

    void functionEffects()
    {
        CallRig rig;
        calltest::addInputs(*rig.engine, {QStringLiteral("VideoCall"), QStringLiteral("RemoteCamera"),
                                          QStringLiteral("VideoCall|Connect|Address=h1|Password=abcdefgh")});
        // Created after the inputs are added, so that only the edits below are counted.
        QSignalSpy inputs(rig.engine.get(), &Engine::inputsChanged);
        QVERIFY(rig.run(QStringLiteral("VideoCallVideoSource"), QStringLiteral("1"), QStringLiteral("2")).ok);
        QCOMPARE(rig.at(1).call.videoSource, QStringLiteral("Output2"));
        // Master is already the default here, so this edit changes nothing, yet it is one of the
        // nine signals counted below. A function that succeeds announces itself even when the
        // value stays the same.
        QVERIFY(rig.run(QStringLiteral("VideoCallAudioSource"), QStringLiteral("1"), QStringLiteral("m")).ok);
        QCOMPARE(rig.at(1).call.audioSource, QStringLiteral("Master"));
        QVERIFY(rig.run(QStringLiteral("SetCallProperty"), QStringLiteral("1"), QStringLiteral("RemoteBandwidth, 2500kbps")).ok);
        QCOMPARE(rig.at(1).call.remoteBandwidth, 2500);
        QVERIFY(rig.run(QStringLiteral("SetCallProperty"), QStringLiteral("1"), QStringLiteral("blankondisconnect,TRUE")).ok);
        QVERIFY(rig.at(1).call.blankOnDisconnect);
        QVERIFY(rig.run(QStringLiteral("SetCallProperty"), QStringLiteral("2"), QStringLiteral("ReturnView,Input:3")).ok);
        QCOMPARE(rig.at(2).call.remoteReturn, QStringLiteral("Input"));
        QCOMPARE(rig.at(2).call.remoteReturnInput, rig.at(3).key);
        QVERIFY(rig.run(QStringLiteral("SetCallProperty"), QStringLiteral("2"), QStringLiteral("Quality,720")).ok);
        QCOMPARE(rig.at(2).call.quality, QStringLiteral("720p"));
        QVERIFY(rig.run(QStringLiteral("SetCallProperty"), QStringLiteral("2"), QStringLiteral("RemoteAudio,false")).ok);
        QVERIFY(!rig.at(2).call.remoteAudio);
        // Only the first comma separates the property from its value, so a name may contain
        // commas.
        QVERIFY(rig.run(QStringLiteral("SetCallProperty"), QStringLiteral("3"), QStringLiteral("ConnectName, Studio B, left")).ok);
        QCOMPARE(rig.at(3).call.connectName, QStringLiteral("Studio B, left"));
        // Name and password end at the first two commas and the rest is the address, so "a,b"
        // stays whole. Blanks around each part are dropped.
        QVERIFY(rig.run(QStringLiteral("VideoCallConnect"), QStringLiteral("3"), QStringLiteral(" Me ,Pass1234, a,b ")).ok);
        QCOMPARE(rig.at(3).call.connectName, QStringLiteral("Me"));
        QCOMPARE(rig.at(3).call.password, QStringLiteral("Pass1234"));
        QCOMPARE(rig.at(3).call.connectAddress, QStringLiteral("a,b"));
        QCOMPARE(inputs.size(), 9);
        // A refused edit leaves the input as it was and tells nobody.
        const InputItem before = rig.at(3);
        QVERIFY(!rig.run(QStringLiteral("VideoCallConnect"), QStringLiteral("3"), QStringLiteral("Me,short")).ok);
        QCOMPARE(rig.at(3).call, before.call);
        QCOMPARE(inputs.size(), 9);
    }

    // The service-bound functions ask the service for the right input, and pass its refusals on.
    void callService()
    {
        CallRig rig;
        calltest::FakeCallService service;
        service.engine = rig.engine.get();
        // The engine is given the address of a local object, which is destroyed before the rig
        // because it was declared later. It has to be withdrawn at the end of the test.
        rig.engine->services().provide<CallControl>(&service);
        calltest::addInputs(*rig.engine, {QStringLiteral("VideoCall"),
                                          QStringLiteral("VideoCall|Connect|Address=h1|Password=abcdefgh")});
        QVERIFY(rig.run(QStringLiteral("VideoCallReconnect"), QStringLiteral("2")).ok);
        QVERIFY(rig.run(QStringLiteral("VideoCallDisconnect")).ok); // the preview input
        QVERIFY(rig.run(QStringLiteral("VideoCallResetCode"), QStringLiteral("1")).ok);
        // With no input given, chat goes to everyone, which the service sees as number 0. The text
        // arrives without the blanks around it.
        QVERIFY(rig.run(QStringLiteral("VideoCallSendChat"), QString(), QStringLiteral("  to all  ")).ok);
        QVERIFY(rig.run(QStringLiteral("VideoCallSendChat"), QStringLiteral("2"), QStringLiteral("one")).ok);
        QVERIFY(rig.run(QStringLiteral("VideoCallConnect"), QStringLiteral("2"), QStringLiteral("Me,Pass1234")).ok);
        // The sixth entry comes from VideoCallConnect, which writes the new name and password
        // first and then asks for a reconnect, so the session starts with the new settings.
        QCOMPARE(service.asked, QStringList({"reconnect 2", "disconnect 1", "code 1", "chat 0 to all", "chat 2 one",
                                             "reconnect 2"}));
        service.refusal = QString::fromUtf8("중계 서버에 연결되지 않았습니다");
        const FunctionResult refused = rig.run(QStringLiteral("VideoCallConnect"), QStringLiteral("2"),
                                               QStringLiteral("Other,Pass5678"));
        QVERIFY(!refused.ok);
        QCOMPARE(refused.message, service.refusal);
        QCOMPARE(rig.at(2).call.password, QStringLiteral("Pass5678")); // the settings stand as written
        // The refusal text comes back word for word from a plain service function as well, not
        // just from the one that also writes settings.
        QCOMPARE(rig.run(QStringLiteral("VideoCallReconnect"), QStringLiteral("1")).message, service.refusal);
        rig.engine->services().withdraw<CallControl>();
    }

    void callManagerToggles()
    {
        CallRig rig;
        // The function changes no input here; its whole effect is one request signal, which is
        // left to whoever listens to the engine.
        QSignalSpy toggles(rig.engine.get(), &Engine::callManagerToggleRequested);
        QVERIFY(rig.run(QStringLiteral("callmanagershowhide")).ok);
        QCOMPARE(toggles.size(), 1);
    }

    // A call session's status: the title follows the guest while automatic, and the connection
    // signal marks each entry into and exit from Connected.
    void runtimeSteps_data()
    {
        // The steps are raw state numbers. As the row names show, 1 is waiting, 2 connecting, 3
        // connected and 5 an error.
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<bool>("renamed");
        QTest::addColumn<QString>("connections"); // one letter a signal: c connected, d left
        QTest::addColumn<QString>("title");
        const QString brand = app() + QStringLiteral(" CONNECT");
        QTest::addRow("connecting then connected") << QList<int>{2, 3} << false << "c" << brand + " - Ann";
        // Every step carries the guest's name, the error too, so the title must drop " - Ann"
        // because of the state and not because the name has gone.
        QTest::addRow("connected then error") << QList<int>{3, 5} << false << "cd" << brand;
        // The second record equals the first, so it must cause no second "c" and no second state
        // change.
        QTest::addRow("same record twice") << QList<int>{3, 3} << false << "c" << brand + " - Ann";
        QTest::addRow("renamed input keeps its title") << QList<int>{1, 3} << true << "c" << "Studio guest";
        QTest::addRow("waiting only") << QList<int>{1} << false << "" << brand;
    }
    void runtimeSteps()
    {
        QFETCH(bool, renamed);
        QFETCH(QList<int>, steps);
        QFETCH(QString, connections);
        QFETCH(QString, title);
        CallRig rig;
        calltest::addInputs(*rig.engine, {QStringLiteral("VideoCall")});
        const QUuid key = rig.at(1).key;
        // Written straight into the state, which leaves the automatic title as it was. The two now
        // differ, and that marks the input as renamed.
        if (renamed)
            rig.engine->mutableState().inputs[0].title = QStringLiteral("Studio guest");
        QString signalled;
        QObject::connect(rig.engine.get(), &Engine::callConnectionChanged, [&](const QUuid &input, bool connected) {
            QCOMPARE(input, key);
            signalled += connected ? QLatin1Char('c') : QLatin1Char('d');
        });
        QSignalSpy states(rig.engine.get(), &Engine::stateChanged);
        int expectedChanges = 0;
        // Starts as a default record, like that of a new input, so the first step counts as a
        // change only if it differs from the default.
        call::CallRuntime last;
        for (int state : steps) {
            call::CallRuntime runtime;
            runtime.state = state;
            runtime.guestName = QStringLiteral(" Ann ");
            // One state change is expected for each record that differs from the one before: two
            // for {2, 3}, but one for {3, 3}.
            expectedChanges += runtime == last ? 0 : 1;
            last = runtime;
            rig.engine->setCallRuntime(key, runtime);
            // The record is stored as given, blanks around the name included. Only the title shows
            // the name trimmed.
            QCOMPARE(rig.at(1).call.runtime, runtime);
        }
        QCOMPARE(signalled, connections);
        QCOMPARE(rig.at(1).title, title);
        QCOMPARE(int(states.size()), expectedChanges);
    }

    void runtimeOfOtherInputsIsIgnored()
    {
        CallRig rig;
        // A colour input has a valid key but is no call, so its record must stay at the default.
        // The random key below covers the other case, an input that does not exist, for example
        // one removed while its session was still reporting.
        calltest::addInputs(*rig.engine, {QStringLiteral("Colour|#000000")});
        QSignalSpy states(rig.engine.get(), &Engine::stateChanged);
        call::CallRuntime runtime;
        runtime.state = call::CallConnected;
        rig.engine->setCallRuntime(rig.at(1).key, runtime);
        rig.engine->setCallRuntime(QUuid::createUuid(), runtime);
        QCOMPARE(states.size(), 0);
        QCOMPARE(rig.at(1).call.runtime, call::CallRuntime());
    }
};

// The .moc include below is needed because a class with Q_OBJECT is declared in this source file
// and not in a header.
VASK_TEST_CLASS(CallInputsTest)
#include "tst_callinputs.moc"
