// Every message of the call descriptions and the call functions, through the HTTP API on
// loopback with curl as the caller.
#include "api/apicall.h"
#include "api/apiserver.h"
#include "call/callrig.h"
#include "common/testmain.h"

#include <QTest>

using namespace kelm;
using calltest::Setup;

namespace {

// Doubles as the success marker: messages() expects status 200 for a row whose message equals this
// text and 500 for any other. A change to the engine's success text has to be made here too, or
// the successful rows fail on both body and status.
const QString kOk = QStringLiteral("Function completed successfully.");

// The list is captured by value because the returned function runs much later, in messages(), when
// the braces that built the list are long gone. A description that AddInput refuses ends the whole
// run through qFatal, so only valid ones belong in a setup.
Setup inputs(const QStringList &descriptions)
{
    return [descriptions](Engine &engine) { calltest::addInputs(engine, descriptions); };
}

// Parentheses matter in QStringList(count, description): they pick the fill constructor, so
// calls(8, "VideoCall") adds eight inputs from one description. Equal descriptions can stand side
// by side only while they name no password or token, since those have to differ between inputs.
Setup calls(int count, const QString &description)
{
    return inputs(QStringList(count, description));
}

// A web page and an OMT input bound to a paired device, then a call: inputs 1, 2 and 3.
void browserOmtAndCall(Engine &engine)
{
    // The order fixes the numbers the rows use: 1 is the web page, 2 the Colour that becomes OMT
    // below, 3 the call.
    calltest::addInputs(engine, {QStringLiteral("Browser|https://example.net"), QStringLiteral("Colour|#ff0000"),
                                 QStringLiteral("VideoCall")});
    // Input 2 is index 1. The state is edited in place, past AddInput and its checks, so the type
    // and the device id have to be set together here: the paired OMT reconnect row relies on both.
    InputItem &omt = engine.mutableState().inputs[1];
    omt.type = InputKind::Omt;
    omt.media.omtDevice = QStringLiteral("pd_abcdefgh");
}

} // namespace

// Qt Test calls messages_data() once to fill the table and then messages() once per row. Each row
// builds its own engine and server, so no row sees inputs left by another and rows can be added,
// moved or removed freely.
class CallApiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Many rows break two rules at once, or name an input that does not exist, to pin down which
    // check answers first. Reordering checks in the call functions can therefore fail rows even
    // when each single message is still right.
    void messages_data()
    {
        // Rows stream their cells in this column order, and messages() fetches them by these names
        // and types. The Setup column works because callrig.h declares that type to Qt's meta-type
        // system. Plain literals such as "" are stored as QString by Qt Test, so they fit the text
        // columns.
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // Leaves the production empty. A row that uses it with an input number and still expects a
        // complaint about the value shows that the value is checked before the input is looked up.
        const Setup none = [](Engine &) {};
        // The password is fixed so that later rows can collide with it on purpose, both as a call
        // password and as a remote token.
        const Setup call = inputs({"VideoCall|Password=12345678"});
        const Setup camera = inputs({"RemoteCamera"});
        const Setup connect = inputs({"VideoCall|Connect|Address=10.0.0.9|Password=abcdefgh"});
        const QString add = QStringLiteral("AddInput");
        const QString unknownCall = QStringLiteral("Unknown video call option: %1");
        const QString unknownRemote = QStringLiteral("Unknown remote source option: %1");
        // In the rows below this is the answer after the input and value checks have passed, as
        // the rig sets up no call service. Expecting it therefore proves that the input and the
        // value were accepted.
        const QString noService = QStringLiteral("Video calls are not available (no call service).");
        const QString noFeed = QStringLiteral("A remote camera / screen input has no return feed.");
        const QString busOff = QStringLiteral("Bus %1 is not enabled (Settings > Audio Outputs).");

        // Plain call descriptions.
        QTest::addRow("plain call") << none << add << "" << "VideoCall" << kOk;
        // A bare word counts as a password only when it fits the password rule. "1234" is too
        // short and is reported as an unknown option, while "Call|12345678" further down gets as
        // far as the duplicate check.
        QTest::addRow("short bare word") << none << add << "" << "Call|1234" << unknownCall.arg("1234");
        QTest::addRow("bad password") << none << add << "" << "VideoCall|Password=abc" << "Password must be 8-32 letters or digits.";
        QTest::addRow("video source 5") << none << add << "" << "VideoCall|VideoSource=Output5" << "VideoSource must be Output1-Output4 or None.";
        QTest::addRow("audio source Q") << none << add << "" << "VideoCall|AudioSource=Bus Q" << "AudioSource must be Master, Headphones or BusA-BusG.";
        QTest::addRow("bandwidth HD") << none << add << "" << "VideoCall|Bandwidth=HD" << "Unknown bandwidth: HD";
        // 99 is one below the lower limit of 100.
        QTest::addRow("remote bandwidth 99") << none << add << "" << "VideoCall|RemoteBandwidth=99" << "RemoteBandwidth must be Auto or 100-20000 (kbps).";
        QTest::addRow("mode guest") << none << add << "" << "VideoCall|Mode=Guest" << "Mode must be Host or Connect.";
        // "yes" is not a switch value, and the message quotes the whole pair instead of the key
        // alone.
        QTest::addRow("switch yes") << none << add << "" << "VideoCall|P2POnly=yes" << unknownCall.arg("P2POnly=yes");
        QTest::addRow("unknown key") << none << add << "" << "zovocall|Colour=red" << unknownCall.arg("Colour=red");
        // Bandwidth=HD is itself invalid, as the row above on bandwidth shows, yet the limit is
        // what gets reported: the count is checked before the options are judged.
        QTest::addRow("ninth plain call") << calls(8, "VideoCall") << add << "" << "VideoCall|Bandwidth=HD"
                                          << "Up to 8 video call inputs can be open at once.";
        // Calls and remote inputs have separate limits of eight, so a full set of calls leaves
        // room for a remote camera.
        QTest::addRow("remote beside eight calls") << calls(8, "VideoCall") << add << "" << "RemoteCamera" << kOk;
        QTest::addRow("bus C off") << none << add << "" << "VideoCall|AudioSource=BusC" << busOff.arg("C");
        // Bus numbers start at 1 for A, so 3 is bus C. enableBus() fills index 2 of the device
        // list, which is what makes the same description succeed here and fail in the row before.
        QTest::addRow("bus C on") << Setup([](Engine &e) { calltest::enableBus(e, 3); }) << add << ""
                                  << "VideoCall|AudioSource=BusC" << kOk;
        QTest::addRow("connect without password") << none << add << "" << "VideoCall|Connect|Address=10.0.0.9"
                                                  << "Connect to Call needs Address and Password.";
        // Uniqueness covers only what this engine hosts. In connect mode the password belongs to
        // the call being joined, so it may equal the 12345678 of the hosting input.
        QTest::addRow("connect with a hosted password") << call << add << ""
                                                        << "VideoCall|Connect|Address=10.0.0.9|Password=12345678" << kOk;
        QTest::addRow("connect to a file address") << none << add << ""
                                                   << "VideoCall|Connect|Address=file:///etc/passwd|Password=12345678"
                                                   << "Address must be a host and port, or an http(s) or ws(s) address.";
        QTest::addRow("password taken") << call << add << "" << "VideoCall|Password=12345678"
                                        << "Another call input already uses this password.";
        // Call passwords and remote tokens share one pool: a token blocks an equal call password
        // here, and the "token taken" row checks the other direction. Only the wording differs,
        // following the kind being added.
        QTest::addRow("password taken by a token") << inputs({"RemoteCamera|Token=12345678"}) << add << ""
                                                   << "Call|12345678" << "Another call input already uses this password.";

        // Remote descriptions.
        QTest::addRow("remote camera") << none << add << "" << "RemoteCamera" << kOk;
        QTest::addRow("remote bare word") << none << add << "" << "RemoteCamera|phone" << unknownRemote.arg("phone");
        // RemoteCamera and RemoteScreen imply a kind, but plain Remote does not, so a missing Kind
        // gets the same message as an invalid one.
        QTest::addRow("remote without kind") << none << add << "" << "Remote|Network=Lan" << "Kind must be Camera, Screen or PhoneScreen.";
        QTest::addRow("remote kind phone") << none << add << "" << "RemoteSource|Kind=Phone" << "Kind must be Camera, Screen or PhoneScreen.";
        QTest::addRow("remote network wifi") << none << add << "" << "RemoteScreen|Network=wifi" << "Network must be Auto, Lan or External.";
        QTest::addRow("camera at 60") << none << add << "" << "RemoteCamera|Quality=60" << "Quality must be 720p or 1080p.";
        // The accepted qualities depend on the kind: 720p is valid for a camera and refused for a
        // screen, which wants 1080p30 or 1080p60.
        QTest::addRow("screen at 720p") << none << add << "" << "RemoteScreen|Quality=720p" << "Quality must be 1080p30 or 1080p60.";
        QTest::addRow("audio maybe") << none << add << "" << "RemoteCamera|Audio=maybe" << unknownRemote.arg("Audio=maybe");
        // Bandwidth is an option of calls only, so here the key itself is unknown, even though
        // High is a valid call bandwidth.
        QTest::addRow("remote bandwidth field") << none << add << "" << "RemoteCamera|Bandwidth=High" << unknownRemote.arg("Bandwidth=High");
        // The form Input:3 is right, but the production is empty, so the number points at no input
        // and the whole value is refused.
        QTest::addRow("return past the inputs") << none << add << "" << "RemoteCamera|Return=Input:3"
                                                << "Return must be Program, Preview, None or Input:<input>.";
        QTest::addRow("short token") << none << add << "" << "RemoteCamera|Token=short" << "Token must be 8-32 letters or digits.";
        // The pd_ prefix is case-sensitive, unlike many of the words accepted elsewhere in this
        // table.
        QTest::addRow("device in capitals") << none << add << "" << "RemoteCamera|Device=PD_abcdefgh"
                                            << "Device must be a paired device id (pd_...).";
        // The setup makes eight remote inputs, one with the device and seven screens, so the new
        // one breaks both the limit and the one-input-per-device rule. The device message has to
        // win. It names the existing input by a title built from the application name, which is
        // why the expected text is put together at run time.
        QTest::addRow("device taken before the limit") << inputs(QStringList{"RemoteCamera|Device=pd_abcdefgh"} + QStringList(7, "RemoteScreen"))
                                                       << add << "" << "RemotePhoneScreen|Device=pd_abcdefgh"
                                                       << "This device is already input " + QCoreApplication::applicationName() + " CAMERA.";
        QTest::addRow("ninth remote input") << calls(8, "RemoteScreen") << add << "" << "RemoteCamera"
                                            << "Up to 8 remote camera / screen inputs can be open at once.";
        QTest::addRow("token taken") << call << add << "" << "RemoteCamera|Token=12345678" << "Another input already uses this token.";

        // VideoCallAudioSource.
        const QString audio = QStringLiteral("VideoCallAudioSource");
        // Input 7 does not exist in the empty production, yet the value is what gets refused.
        QTest::addRow("audio source: no bus") << none << audio << "7" << "Bus Q" << "Value must be Master, Headphones or BusA-BusG.";
        QTest::addRow("audio source: bus B off") << call << audio << "1" << "BusB" << busOff.arg("B");
        QTest::addRow("audio source: remote") << camera << audio << "1" << "Headphones" << noFeed;
        QTest::addRow("audio source: not a call") << inputs({"Colour|#000000"}) << audio << "1" << "Master"
                                                  << "Input 1 is not a video call input.";
        QTest::addRow("audio source: unknown input") << call << audio << "Drone" << "Master" << "Input not found: Drone";
        // An empty Input means the one in Preview, and the single added call is found there.
        // Headphones succeeds without any bus being enabled.
        QTest::addRow("audio source: preview") << call << audio << "" << "Headphones" << kOk;

        // VideoCallVideoSource.
        const QString video = QStringLiteral("VideoCallVideoSource");
        QTest::addRow("video source: none") << none << video << "1" << " none " << "None can only be chosen when the call input is added.";
        // A bare number stands for an output, so "5" fails for its range and not its form; "2" is
        // accepted in the last row of this group.
        QTest::addRow("video source: 5") << call << video << "1" << "5" << "Value must be Output1-Output4.";
        QTest::addRow("video source: remote") << camera << video << "1" << "Output2" << noFeed;
        // A call added with None cannot gain a return feed later, even with a valid output.
        QTest::addRow("video source: added without") << inputs({"VideoCall|VideoSource=None"}) << video << "1" << "Output2"
                                                     << "This call was added without a return feed (None).";
        QTest::addRow("video source: 2") << call << video << "1" << "2" << kOk;

        // VideoCallConnect.
        const QString connectFn = QStringLiteral("VideoCallConnect");
        QTest::addRow("connect: name only") << none << connectFn << "1" << "Studio" << "Value must be \"name,password[,address]\".";
        // The blank after the comma is trimmed away, so the password counts as missing and the
        // message is about the form of the value, not about password length.
        QTest::addRow("connect: empty password") << none << connectFn << "1" << "Studio, " << "Value must be \"name,password[,address]\".";
        QTest::addRow("connect: hosting input") << call << connectFn << "1" << "Studio,abcdefgh"
                                                << "This input hosts a call; VideoCallConnect is for Connect to Call inputs.";
        QTest::addRow("connect: bad password") << connect << connectFn << "1" << "Studio,abc"
                                               << "Password must be 8-32 letters or digits.";
        // AddInput refuses connect mode without an address, so this state can only be made by
        // adding a valid input and clearing the field afterwards. With nothing stored and no third
        // part in the value, there is no address left to use.
        QTest::addRow("connect: no address") << Setup([](Engine &e) {
            calltest::addInputs(e, {QStringLiteral("VideoCall|Connect|Address=10.0.0.9|Password=abcdefgh")});
            e.mutableState().inputs[0].call.connectAddress.clear();
        }) << connectFn << "1" << "Studio,abcdefgh" << "No address to connect to (Value \"name,password,address\").";
        QTest::addRow("connect: kept address") << connect << connectFn << "1" << "Studio,abcdefgh" << kOk;
        QTest::addRow("connect: other scheme") << connect << connectFn << "1" << "Studio,abcdefgh,rtmp://10.0.0.9/live"
                                               << "Address must be a host and port, or an http(s) or ws(s) address.";
        QTest::addRow("connect: https address") << connect << connectFn << "1" << "Studio,abcdefgh,https://10.0.0.7:8098/x" << kOk;

        // The service-bound functions without a call service.
        const Setup pageOmtCall = browserOmtAndCall;
        QTest::addRow("reconnect: no service") << call << "VideoCallReconnect" << "1" << "" << noService;
        // Reconnect accepts an OMT input with a paired device and stops only at the missing
        // service. Disconnect refuses the same input a few rows down, so the two functions must
        // not share one input check.
        QTest::addRow("reconnect: paired OMT") << pageOmtCall << "VideoCallReconnect" << "2" << "" << noService;
        QTest::addRow("reconnect: web page") << pageOmtCall << "VideoCallReconnect" << "1" << ""
                                             << "Input 1 is not a video call input.";
        QTest::addRow("reconnect: empty production") << none << "VideoCallReconnect" << "" << "" << "No input in Preview.";
        QTest::addRow("disconnect: no service") << call << "VideoCallDisconnect" << "" << "" << noService;
        QTest::addRow("disconnect: OMT") << pageOmtCall << "VideoCallDisconnect" << "2" << ""
                                         << "Input 2 is not a video call input.";
        QTest::addRow("code: no service") << call << "VideoCallResetCode" << "1" << "" << noService;
        // The mode is checked before the service, so the caller learns the real reason even where
        // no service exists.
        QTest::addRow("code: connect mode") << connect << "VideoCallResetCode" << "1" << ""
                                            << "Connect to Call inputs have no join code (the host's input has it).";
        QTest::addRow("code: web page") << pageOmtCall << "VideoCallResetCode" << "1" << "" << "Input 1 is not a video call input.";
        QTest::addRow("chat: no service") << call << "VideoCallSendChat" << "" << "hello" << noService;
        // Three spaces count as an empty message.
        QTest::addRow("chat: empty") << call << "VideoCallSendChat" << "" << "   " << "Value (message) is required.";
        QTest::addRow("chat: 2001") << call << "VideoCallSendChat" << "" << QString(2001, u'x')
                                    << "The message is too long (2000 characters).";
        // Exactly 2000 characters pass the length check and reach the service check; with the 2001
        // row this fixes both sides of the limit.
        QTest::addRow("chat: 2000") << call << "VideoCallSendChat" << "" << QString(2000, u'x') << noService;
        QTest::addRow("chat: not a call") << pageOmtCall << "VideoCallSendChat" << "2" << "hi" << "Input 2 is not a video call input.";
        QTest::addRow("chat: unknown input") << call << "VideoCallSendChat" << "Drone" << "hi" << "Input not found: Drone";
        QTest::addRow("call manager") << none << "CallManagerShowHide" << "" << "" << kOk;

        // VideoCallResetPassword.
        const QString reset = QStringLiteral("VideoCallResetPassword");
        // The production is empty, so the password rule is applied before input 1 is looked up.
        QTest::addRow("reset: bad value") << none << reset << "1" << "abc" << "Password must be 8-32 letters or digits.";
        QTest::addRow("reset: connect mode") << connect << reset << "1" << ""
                                             << "Connect to Call inputs use the host's password (VideoCallConnect).";
        // Input 2 was added without a password and asks for the one input 1 holds, so the
        // duplicate check also guards resets.
        QTest::addRow("reset: taken") << inputs({"VideoCall|Password=12345678", "VideoCall"}) << reset << "2" << "12345678"
                                      << "Another call input already uses this password.";
        // An empty value asks for a generated password, unlike "abc" above, which is judged as a
        // password and refused.
        QTest::addRow("reset: generated") << call << reset << "1" << "" << kOk;

        // VideoCallBandwidth.
        QTest::addRow("bandwidth: HD") << call << "VideoCallBandwidth" << "" << "HD"
                                       << "Value must be Default, Mobile, Low, Medium, High or High1080.";
        // Remote inputs do not count as video calls here, so a production with only a camera has
        // nothing to set.
        QTest::addRow("bandwidth: remote only") << camera << "VideoCallBandwidth" << "" << "High"
                                                << "There is no video call input.";
        // There is no input 9, yet the call succeeds: this function does not depend on Input, only
        // on some call being present. The lower-case value shows that case is ignored.
        QTest::addRow("bandwidth: high1080") << call << "VideoCallBandwidth" << "9" << "high1080" << kOk;

        // SetBrowserAudioCapture.
        QTest::addRow("browser capture: call input") << pageOmtCall << "SetBrowserAudioCapture" << "3" << "Page"
                                                     << "Input 3 is not a Web Browser input.";
        QTest::addRow("browser capture: bad value") << pageOmtCall << "SetBrowserAudioCapture" << "1" << "Speakers"
                                                    << "Value must be Page or Loopback.";
        // This spelling is accepted although the message above lists only Page and Loopback.
        QTest::addRow("browser capture: process loopback") << pageOmtCall << "SetBrowserAudioCapture" << "1"
                                                           << "processloopback" << kOk;

        // SetCallProperty.
        const QString property = QStringLiteral("SetCallProperty");
        QTest::addRow("property: no comma") << none << property << "1" << "P2POnly" << "Value must be \"<Property>,<value>\".";
        // The message says ReturnView, and it does so even for the short form Return in the next
        // row. The quality and connectname rows differ: they repeat the property exactly as the
        // caller typed it.
        QTest::addRow("property: return of a call") << call << property << "1" << "ReturnView,Program"
                                                    << "ReturnView is for remote camera / screen inputs (calls use VideoCallVideoSource).";
        QTest::addRow("property: bad return") << camera << property << "1" << "Return,Input:9"
                                              << "ReturnView must be Program, Preview, None or Input:<input>.";
        QTest::addRow("property: bad remote bandwidth") << call << property << "1" << "RemoteBandwidth,fast"
                                                        << "RemoteBandwidth must be Auto or 100-20000 (kbps).";
        // The kbps suffix is allowed after the number.
        QTest::addRow("property: remote bandwidth of a call") << call << property << "1" << "RemoteBandwidth,2500kbps" << kOk;
        QTest::addRow("property: network of a call") << call << property << "1" << "Network,Lan"
                                                     << "Network is for remote camera / screen inputs.";
        QTest::addRow("property: bad network") << camera << property << "1" << "network,wifi"
                                               << "Network must be Auto, Lan or External.";
        QTest::addRow("property: quality of a call") << call << property << "1" << "quality,720p"
                                                     << "quality is for remote camera / screen inputs.";
        // The comma is there, so the form is valid, and the empty value goes on to the quality
        // check. It is refused and does not fall back to a default.
        QTest::addRow("property: empty camera quality") << camera << property << "1" << "Quality,"
                                                        << "Quality must be 720p or 1080p.";
        QTest::addRow("property: screen quality") << inputs({"RemoteScreen"}) << property << "1" << "Quality,720p"
                                                  << "Quality must be 1080p30 or 1080p60.";
        QTest::addRow("property: remote audio of a call") << call << property << "1" << "RemoteAudio,True"
                                                          << "RemoteAudio is for remote camera / screen inputs.";
        QTest::addRow("property: bad remote audio") << camera << property << "1" << "RemoteAudio,loud"
                                                    << "RemoteAudio must be True or False.";
        QTest::addRow("property: address of a host") << call << property << "1" << "ConnectAddress,10.0.0.2"
                                                     << "ConnectAddress is for Connect to Call inputs.";
        QTest::addRow("property: name of a host") << call << property << "1" << "connectname,Me"
                                                  << "connectname is for Connect to Call inputs.";
        QTest::addRow("property: address scheme") << connect << property << "1" << "ConnectAddress,file:///x"
                                                  << "Address must be a host and port, or an http(s) or ws(s) address.";
        // Here the property is known and the value is not; in the next row the property is unknown
        // although True would be valid. The two messages differ so a caller can tell which half is
        // wrong.
        QTest::addRow("property: yes") << call << property << "1" << "P2POnly,yes" << "Unknown call property or value: P2POnly,yes";
        QTest::addRow("property: unknown") << call << property << "1" << "Foo,True" << "Unknown call property: Foo";
        QTest::addRow("property: p2ponly") << call << property << "1" << "p2ponly,1" << kOk;
        QTest::addRow("property: not a call") << inputs({"Colour|#000000"}) << property << "1" << "P2POnly,True"
                                              << "Input 1 is not a video call input.";
    }
    // Runs one row: the setup goes straight to the engine, then the function under test goes
    // through HTTP, so its message and status are checked as a caller would receive them.
    void messages()
    {
        QFETCH(QString, function);
        QFETCH(QString, input);
        QFETCH(QString, value);
        QFETCH(Setup, setup);
        QFETCH(QString, message);
        calltest::CallRig rig;
        // The setup comes before the server exists, so the request below meets a finished
        // production.
        setup(*rig.engine);
        // The server works on the rig's engine, so it is declared after the rig and destroyed
        // before it.
        ApiServer server(*rig.engine);
        QString error;
        // Port 0 lets the system pick a free port, so parallel runs do not collide; server.port()
        // then gives the real one.
        QVERIFY2(server.listen(QStringLiteral("127.0.0.1"), 0, &error), qPrintable(error));
        const HttpAnswer answer = callApi(server.port(), {{"Function", function},
                                                          {"Input", input},
                                                          {"Value", value}});
        // The body is compared before the status, because a wrong message says more about a
        // failure than a bare 500.
        QCOMPARE(QString::fromUtf8(answer.body), message);
        QCOMPARE(answer.status, message == kOk ? 200 : 500);
    }

    // Passwords and tokens stay out of the result and of the state document.
    void secretsStayOutOfTheStateDocument()
    {
        calltest::CallRig rig;
        ApiServer server(*rig.engine);
        QVERIFY(server.listen(QStringLiteral("127.0.0.1"), 0));
        // A known password, so that the last check can search for it after it has been replaced.
        const HttpAnswer added = callApi(server.port(), {{"Function", "AddInput"}, {"Value", "VideoCall|Password=Secret1234"}});
        QCOMPARE(QString::fromUtf8(added.body), kOk);
        QVERIFY(callApi(server.port(), {{"Function", "AddInput"}, {"Value", "RemoteCamera"}}).status == 200);
        // With no value the password of input 1 is replaced by a generated one. The loop below
        // then covers generated secrets, and Secret1234 is no longer in the state.
        QVERIFY(callApi(server.port(), {{"Function", "VideoCallResetPassword"}, {"Input", "1"}}).status == 200);
        // A request without any parameters returns the state document.
        const QByteArray document = callApi(server.port(), {}).body;
        // Makes sure this is a document that describes calls. An error text or an empty body would
        // hold no secrets either and would pass the checks below for nothing.
        QVERIFY(document.contains("callState=\"Idle\""));
        for (const InputItem &input : rig.engine->state().inputs) {
            // Both inputs must hold a secret, the remote camera included, though it was added
            // without a token. An empty one would make the next check fail misleadingly, as a byte
            // array contains the empty one.
            QVERIFY(!input.call.password.isEmpty());
            QVERIFY2(!document.contains(input.call.password.toUtf8()), qPrintable(input.call.password));
        }
        // The loop sees only current secrets, so the replaced password needs a check of its own.
        QVERIFY(!document.contains("Secret1234"));
    }
};

VASK_TEST_CLASS(CallApiTest)
#include "tst_callapi.moc"
