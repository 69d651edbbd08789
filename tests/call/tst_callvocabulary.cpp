/*
 * Checks the call vocabulary functions: the normalisers, parsers, generators and name lookups that
 * turn typed text and settings into fixed words, numbers and keys. Most tests are table driven: a
 * slot ending in _data declares typed columns and adds named rows, and QTest then runs the slot of
 * the same name once per row, which fetches the columns by name and compares. Tests that need a
 * populated switcher build their own state with threeInputs() and look up inputs by key in that
 * same state. Refusals count as much as successes, so many rows pin an empty result or an output
 * argument left untouched.
 */
#include "call/callvocabulary.h"
#include "common/testmain.h"
#include "core/inputcallsettings.h"
#include "core/roomsecret.h"
#include "core/switcherstate.h"

#include <QRegularExpression>
#include <QTest>

using namespace kelm;

namespace {

// Order and titles both matter to the callers: "Input:3" has to land on Slides, and "Input:4" has
// to run past the end. Keys are random on each call, so a key from one state matches nothing in
// another; a test must keep the state it parsed against.
SwitcherState threeInputs()
{
    SwitcherState state;
    for (const char *title : {"Camera 1", "Camera 2", "Slides"}) {
        InputItem input;
        input.key = QUuid::createUuid();
        input.title = QLatin1String(title);
        state.inputs << input;
    }
    return state;
}

} // namespace

// QTest finds the tests through the private slots and pairs name with name_data by spelling, so
// both must be renamed together. In each table the values of a row follow the order of the
// addColumn calls and must have exactly the declared type, and QFETCH needs a variable named and
// typed like its column.
class CallVocabularyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every normaliser of the shared vocabulary on the spellings it takes and those it refuses.
    void normalisers_data()
    {
        // The column "which" picks the function under test, and "kind" is read only by the
        // resolution rows. An empty "expected" means the text is refused.
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("preset by name with blanks") << "preset" << "" << " high1080 " << "High1080";
        QTest::addRow("preset by label") << "preset" << "" << "mobile 240p 300 kbps" << "Mobile";
        QTest::addRow("preset unknown") << "preset" << "" << "HD" << "";
        QTest::addRow("preset empty") << "preset" << "" << "" << "";
        QTest::addRow("network lanonly") << "network" << "" << "lanonly" << "Lan";
        QTest::addRow("network relay with blanks") << "network" << "" << " RELAY " << "External";
        QTest::addRow("network wifi is no mode") << "network" << "" << "wifi" << "";
        QTest::addRow("kind CAM") << "kind" << "" << "CAM" << "Camera";
        QTest::addRow("kind pcscreen") << "kind" << "" << "pcscreen" << "Screen";
        QTest::addRow("kind phone") << "kind" << "" << "phone" << "";
        QTest::addRow("return pvw") << "return" << "" << "pvw" << "Preview";
        QTest::addRow("return false") << "return" << "" << "False" << "None";
        // The accepted resolutions depend on the kind: "60" becomes 1080p60 for Screen but is
        // refused for Camera, and 720p goes the other way. Blank text is no refusal here; it gives
        // the default of the kind, 1080p for Camera and 1080p30 for PhoneScreen.
        QTest::addRow("screen refuses 720p") << "resolution" << "Screen" << "720p" << "";
        QTest::addRow("screen 60") << "resolution" << "Screen" << "60" << "1080p60";
        QTest::addRow("camera default") << "resolution" << "Camera" << "" << "1080p";
        QTest::addRow("camera refuses 60") << "resolution" << "Camera" << "60" << "";
        QTest::addRow("camera 720p30") << "resolution" << "Camera" << "720P30" << "720p";
        QTest::addRow("phone screen default") << "resolution" << "PhoneScreen" << " " << "1080p30";
        // Blanks are dropped inside the word too, so " out put 2 " reads as Output2. A bare number
        // is enough, but 0, 5 and a signed "+3" are refused, the last although a plain integer
        // conversion would take it.
        QTest::addRow("output with inner blanks") << "output" << "" << " out put 2 " << "Output2";
        QTest::addRow("output bare number") << "output" << "" << "4" << "Output4";
        QTest::addRow("output 5") << "output" << "" << "Output5" << "";
        QTest::addRow("output 0") << "output" << "" << "Output0" << "";
        QTest::addRow("output signed") << "output" << "" << "+3" << "";
        QTest::addRow("none allowed") << "output none" << "" << "none" << "None";
        QTest::addRow("none refused") << "output" << "" << "none" << "";
        // The index function has no separate failure value: "None" and unreadable text both give
        // 0, so a caller can't tell them apart by the result.
        QTest::addRow("output index 3") << "output index" << "" << "output 3" << "3";
        QTest::addRow("output index of none") << "output index" << "" << "None" << "0";
        QTest::addRow("output index of junk") << "output index" << "" << "seven" << "0";
    }
    void normalisers()
    {
        QFETCH(QString, which);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QString actual;
        if (which == QLatin1String("preset")) {
            // An unknown preset comes back as a null pointer, so it has to be tested before name
            // is read. The null QString used instead compares equal to the empty "expected" of the
            // refused rows.
            const call::QualityPreset *preset = call::findQualityPreset(text);
            actual = preset ? preset->name : QString();
        } else if (which == QLatin1String("network")) {
            actual = call::normalizeNetworkMode(text);
        } else if (which == QLatin1String("kind")) {
            actual = call::sourceKindName(text);
        } else if (which == QLatin1String("return")) {
            actual = call::normalizeReturnSource(text);
        } else if (which == QLatin1String("resolution")) {
            actual = call::normalizeGuestResolution(kind, text);
        } else if (which == QLatin1String("output index")) {
            actual = QString::number(call::audioOutputIndex(text));
        } else {
            // Both "output" and "output none" end here, and the flag alone decides whether "none"
            // is accepted. A misspelt "which" would also fall through to this call, so a new group
            // of rows needs its own branch above.
            actual = call::normalizeAudioOutput(text, which == QLatin1String("output none"));
        }
        QCOMPARE(actual, expected);
    }

    // The numbers a guest resolution stands for, and the kind words of rooms, links and devices.
    void resolutionsAndKinds_data()
    {
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("kbps");
        QTest::addRow("720p") << "720p" << 1280 << 720 << 30 << 2500;
        QTest::addRow("1080p") << "1080p" << 1920 << 1080 << 30 << 5000;
        QTest::addRow("1080p30") << "1080p30" << 1920 << 1080 << 30 << 5000;
        QTest::addRow("1080p60") << "1080p60" << 1920 << 1080 << 60 << 8000;
        // These lookups do not fold case: "720P" misses the 720p entry and gets the 1080p figures
        // at 30 frames and 5000 kbps. Typed text therefore has to pass through
        // normalizeGuestResolution first, which turns "720P30" into "720p".
        QTest::addRow("exact comparison") << "720P" << 1920 << 1080 << 30 << 5000;
    }
    void resolutionsAndKinds()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, fps);
        QFETCH(int, kbps);
        QFETCH(QString, resolution);
        QCOMPARE(call::resolutionWidth(resolution), width);
        QCOMPARE(call::resolutionHeight(resolution), height);
        QCOMPARE(call::resolutionFrameRate(resolution), fps);
        QCOMPARE(call::defaultRemoteKbps(resolution), kbps);
    }

    void kindWords_data()
    {
        QTest::addColumn<QString>("remote");
        QTest::addColumn<bool>("connect");
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("link");
        // The three words differ in how they treat a kind they don't know. Room and device words
        // become empty for "Tablet", while the link word falls back to "screen", as it also does
        // for an empty kind.
        QTest::addRow("plain call") << "" << false << "call" << "" << "screen";
        QTest::addRow("connect mode has no room") << "" << true << "" << "" << "screen";
        QTest::addRow("camera") << "Camera" << false << "camera" << "camera" << "cam";
        QTest::addRow("screen") << "Screen" << false << "screen" << "screen" << "screen";
        QTest::addRow("phone screen") << "PhoneScreen" << false << "phonescreen" << "phonescreen" << "screen";
        QTest::addRow("unknown kind") << "Tablet" << false << "" << "" << "screen";
    }
    void kindWords()
    {
        QFETCH(bool, connect);
        QFETCH(QString, room);
        QFETCH(QString, device);
        QFETCH(QString, link);
        QFETCH(QString, remote);
        InputCallSettings settings;
        settings.remote = remote;
        // The room word depends on connectMode as well as on remote, which is why roomKindFor
        // takes the whole settings while the other two take only the kind.
        settings.connectMode = connect;
        QCOMPARE(call::roomKindFor(settings), room);
        QCOMPARE(call::deviceKindName(remote), device);
        QCOMPARE(call::linkKindFor(remote), link);
    }

    void passwordsAndDeviceIds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("password");
        QTest::addColumn<bool>("device");
        QTest::addRow("8 digits") << "12345678" << true << false;
        // 32 is the longest password accepted; the next row, one letter longer, is refused.
        QTest::addRow("32 letters") << QString(32, u'a') << true << false;
        QTest::addRow("33 letters") << QString(33, u'a') << false << false;
        QTest::addRow("hyphen") << "abcd-1234" << false << false;
        QTest::addRow("leading blank") << " abcd1234" << false << false;
        // In a regular expression a plain $ also matches just before a final newline, so a pattern
        // check that relies on it would let this text through. The row pins that it is refused.
        QTest::addRow("trailing newline") << "abcd1234\n" << false << false;
        QTest::addRow("short device id") << "pd_abcd1234" << false << true;
        QTest::addRow("mixed tail") << "pd_ab-cd_12" << false << true;
        QTest::addRow("prefix in capitals") << "PD_abcd1234" << false << false;
        QTest::addRow("capital in tail") << "pd_abcD1234" << false << false;
        // The prefix counts towards the length: 3 + 41 = 44 characters is refused, while 3 + 40 =
        // 43 in the next row is still accepted.
        QTest::addRow("44 characters") << "pd_" + QString(41, u'a') << false << false;
        QTest::addRow("43 characters") << "pd_" + QString(40, u'a') << false << true;
    }
    void passwordsAndDeviceIds()
    {
        QFETCH(bool, password);
        QFETCH(bool, device);
        QFETCH(QString, text);
        QCOMPARE(call::isValidCallPassword(text), password);
        QCOMPARE(call::isValidPairedDeviceId(text), device);
    }

    // Many draws: the generated texts keep to their alphabets and never start with 0.
    void generatedSecrets()
    {
        // A password is ten digits, the first from 1 to 9. A room secret is 26 characters from a
        // to z and 2 to 7, so the two kinds can never equal each other in the shared set below.
        static const QRegularExpression digits(QStringLiteral("^[1-9][0-9]{9}$"));
        static const QRegularExpression base32(QStringLiteral("^[a-z2-7]{26}$"));
        QSet<QString> seen;
        for (int i = 0; i < 500; ++i) {
            const QString password = call::randomCallPassword();
            const QString secret = call::randomRoomSecret();
            QVERIFY2(digits.match(password).hasMatch(), qPrintable(password));
            QVERIFY2(base32.match(secret).hasMatch(), qPrintable(secret));
            seen << password << secret;
        }
        // 500 rounds add two texts each, so 1000 entries means no draw was repeated. With 9
        // billion possible passwords, a chance repeat among 500 even draws has odds of roughly 1
        // in 70,000.
        QCOMPARE(seen.size(), 1000);
    }

    void smallParsers_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("value"); // what was filled, "kept" when untouched
        QTest::addRow("bool TRUE") << "bool" << "TRUE" << true << "true";
        QTest::addRow("bool 0") << "bool" << "0" << true << "false";
        QTest::addRow("bool yes") << "bool" << "yes" << false << "kept";
        // Unlike the bandwidth parser, which accepts " 2500 KBPS ", the bool parser does not trim,
        // so a caller with padded text must trim it first.
        QTest::addRow("bool untrimmed") << "bool" << " True" << false << "kept";
        QTest::addRow("kbps suffix") << "kbps" << "2500kbps" << true << "2500";
        QTest::addRow("kbps spaced capitals") << "kbps" << " 2500 KBPS " << true << "2500";
        // "auto" and 0 both parse to 0, which lies outside the range check that refuses 99 and
        // 20001.
        QTest::addRow("kbps auto") << "kbps" << "auto" << true << "0";
        QTest::addRow("kbps zero") << "kbps" << " 0 " << true << "0";
        QTest::addRow("kbps 99") << "kbps" << "99" << false << "kept";
        QTest::addRow("kbps 20001") << "kbps" << "20001" << false << "kept";
        QTest::addRow("kbps 2.5M") << "kbps" << "2.5M" << false << "kept";
        QTest::addRow("kbps signed") << "kbps" << "+500" << false << "kept";
        // The blank goes in only at the expected length: six characters split 3 + 3 for a join
        // code, eight split 4 + 4 for a device pin. Text of another length comes back unchanged.
        QTest::addRow("join code") << "code" << "abc123" << true << "abc 123";
        QTest::addRow("join code of 7") << "code" << "abcd123" << true << "abcd123";
        QTest::addRow("device pin") << "pin" << "12345678" << true << "1234 5678";
        QTest::addRow("device pin of 6") << "pin" << "123456" << true << "123456";
    }
    void smallParsers()
    {
        QFETCH(QString, which);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, value);
        // The two formatters return no success flag, so for their rows this stays true and the
        // "ok" column has to be true as well.
        bool parsed = true;
        QString filled = QStringLiteral("kept");
        if (which == QLatin1String("bool")) {
            bool flag = false;
            parsed = call::parseCallBool(text, flag);
            if (parsed)
                filled = flag ? QStringLiteral("true") : QStringLiteral("false");
        } else if (which == QLatin1String("kbps")) {
            // -7 is a marker no row expects as a result. The check below looks at the number and
            // not at the parse result, so a refused text that still wrote to kbps would show up as
            // a value other than "kept".
            int kbps = -7;
            parsed = call::parseRemoteBandwidth(text, kbps);
            if (kbps != -7)
                filled = QString::number(kbps);
        } else if (which == QLatin1String("code")) {
            filled = call::formatJoinCode(text);
        } else {
            filled = call::formatDevicePin(text);
        }
        QCOMPARE(parsed, ok);
        QCOMPARE(filled, value);
    }

    void returnViews_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("input"); // 1-based, 0 for none
        QTest::addRow("input by number") << "input: 3" << true << "Input" << 3;
        QTest::addRow("input by title in any case") << "Input:camera 2" << true << "Input" << 2;
        QTest::addRow("pvw") << "pvw" << true << "Preview" << 0;
        // A known head is reported even when the whole text is refused: "Input" without an
        // argument fails, yet the source is filled with "Input" and the key is cleared. Only an
        // unknown head such as "Aux" leaves the source empty.
        QTest::addRow("input alone") << "Input" << false << "Input" << 0;
        QTest::addRow("program with an argument") << "Program:1" << false << "Program" << 0;
        QTest::addRow("number past the end") << "Input:4" << false << "Input" << 0;
        QTest::addRow("unknown title") << "Input:Drone" << false << "Input" << 0;
        QTest::addRow("unknown head") << "Aux" << false << "" << 0;
    }
    void returnViews()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, source);
        QFETCH(int, input);
        const SwitcherState state = threeInputs();
        QString filled;
        // Starting from a random key makes clearing visible: a null key afterwards can only come
        // from the parser.
        QUuid key = QUuid::createUuid();
        QCOMPARE(call::parseReturnView(state, text, filled, key), ok);
        QCOMPARE(filled, source);
        // The exception hangs on the row name, so renaming that row would send it on to the null
        // key comparison, where it fails. Wrapping the literal in QByteArray compares the
        // characters instead of two pointers.
        if (QTest::currentDataTag() == QByteArray("unknown head"))
            return; // a refused head leaves the key as it was
        // The column is 1-based, so 3 means inputs.at(2). Testing for 0 first also keeps at() from
        // being called with -1.
        QCOMPARE(key, input ? state.inputs.at(input - 1).key : QUuid());
    }

    // An input by key reads back too.
    void returnViewByKey()
    {
        const SwitcherState state = threeInputs();
        QString source;
        QUuid key;
        QVERIFY(call::parseReturnView(state, "Input:" + state.inputs.at(1).key.toString(QUuid::WithoutBraces), source, key));
        QCOMPARE(key, state.inputs.at(1).key);
    }

    // Hosting inputs share one name space; Connect-mode inputs and the input itself never count.
    void passwordNameSpace()
    {
        SwitcherState state = threeInputs();
        // Appends a call input to the captured state and returns its key, so that a check can name
        // this input as the one to leave out.
        const auto addCall = [&state](const QString &password, bool connect, const QString &remote) {
            InputItem input;
            input.key = QUuid::createUuid();
            input.type = InputKind::VideoCall;
            input.call.password = password;
            input.call.connectMode = connect;
            input.call.remote = remote;
            state.inputs << input;
            return input.key;
        };
        const QUuid host = addCall(QStringLiteral("12345678"), false, QString());
        addCall(QStringLiteral("abcdefgh"), true, QString());
        addCall(QStringLiteral("remotetok"), false, QStringLiteral("Camera"));
        // The last argument is the input to skip, and a null key skips none. The same password is
        // thus in use for everyone else but free for the host that already holds it, which lets an
        // input keep its own password.
        QVERIFY(call::passwordInUse(state, QStringLiteral("12345678"), QUuid()));
        QVERIFY(!call::passwordInUse(state, QStringLiteral("12345678"), host));
        QVERIFY(!call::passwordInUse(state, QStringLiteral("abcdefgh"), QUuid()));
        QVERIFY(call::passwordInUse(state, QStringLiteral("remotetok"), QUuid()));
        // Passwords are compared with case, so the capital spelling counts as a different one.
        QVERIFY(!call::passwordInUse(state, QStringLiteral("REMOTETOK"), QUuid()));
        // The flag selects the mode: false counts the host and the Camera input, true counts the
        // single Connect-mode input. The three plain inputs from threeInputs() are in neither
        // count.
        QCOMPARE(call::countCallInputs(state, false), 2);
        QCOMPARE(call::countCallInputs(state, true), 1);
    }

    void titles_data()
    {
        QTest::addColumn<QString>("remote");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("guest");
        QTest::addColumn<QString>("title");
        // The expected prefix is built from the running application's name, so the rows hold
        // whatever the test program is called.
        const QString brand = QCoreApplication::applicationName() + QStringLiteral(" CONNECT");
        const QString camera = QCoreApplication::applicationName() + QStringLiteral(" CAMERA");
        // State 3 is Connected and 2 is Connecting, as stateNames() pins. The guest name is
        // appended only when connected and only if something is left after trimming: "  Guest A "
        // gives " - Guest A", while three blanks give the bare prefix.
        QTest::addRow("connected guest trimmed") << "" << 3 << "  Guest A " << brand + " - Guest A";
        QTest::addRow("connecting") << "" << 2 << "Guest A" << brand;
        QTest::addRow("connected without a name") << "" << 3 << "   " << brand;
        QTest::addRow("remote camera connected") << "Camera" << 3 << "iPhone" << camera + " - iPhone";
    }
    void titles()
    {
        QFETCH(QString, remote);
        QFETCH(int, state);
        QFETCH(QString, guest);
        QFETCH(QString, title);
        InputCallSettings settings;
        settings.remote = remote;
        call::CallRuntime runtime;
        runtime.state = state;
        runtime.guestName = guest;
        QCOMPARE(call::callTitle(settings, runtime), title);
    }

    void stateNames()
    {
        // The position in this list is the state number, so the order is part of the check. The
        // numbers just outside it, -1 and 6, must give an empty name.
        const QStringList names{"Idle", "Waiting", "Connecting", "Connected", "Disconnected", "Error"};
        for (int state = 0; state < names.size(); ++state)
            QCOMPARE(call::callStateName(state), names.at(state));
        QVERIFY(call::callStateName(-1).isEmpty());
        QVERIFY(call::callStateName(6).isEmpty());
    }

    void returnOfPlainCallIsNone()
    {
        InputCallSettings settings;
        // remote is left unset, which makes this a plain call; the stored "Program" choice is then
        // ignored and the effective source is None.
        settings.remoteReturn = QStringLiteral("Program");
        QCOMPARE(call::effectiveReturnSource(settings), QStringLiteral("None"));
    }
};

// Because a Q_OBJECT class defined in a .cpp file needs its moc output compiled in the same file,
// the include below has to stay after the class definition.
VASK_TEST_CLASS(CallVocabularyTest)
#include "tst_callvocabulary.moc"
