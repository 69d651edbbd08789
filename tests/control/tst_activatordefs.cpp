// Activator definitions: the messages a state value lights, the JSON text of the settings and of
// activator files with its defaults and limits, the vocabularies, and export and import of files.
#include "common/testmain.h"
#include "control/activatordefs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using kelm::ActivatorDef;
namespace midi = kelm::control::midi;

namespace {

// Checks which MIDI bytes an activator sends for a state value, how definitions are read from and
// written to JSON text, the event and type lists, and export and import of files. Results are
// compared as text: messagesText() turns messages into hex bytes and defText() puts a definition
// on one line, so a failed comparison shows the difference directly. Table-driven tests pair a
// _data() slot that fills rows with a slot of the same name, which QtTest runs once per row. The
// file tests each write into their own temporary directory, which is removed when the test ends.
QString messagesText(const QList<midi::Message> &messages)
{
    QStringList parts;
    for (const midi::Message &message : messages)
        parts << QString::fromLatin1(midi::messageBytes(message).toHex(' '));
    return parts.join(QLatin1String(" | "));
}

// Puts all the compared fields on one line, such as "Input [] byKey Note ch1 0-0 Button LED []
// global". The brackets keep an empty input or device visible.
QString defText(const ActivatorDef &d)
{
    // Each arg() call fills the lowest-numbered placeholders still left, so the calls must stay in
    // placeholder order.
    return QStringLiteral("%1 [%2] %3 %4 ch%5 %6-%7 %8 [%9] %10")
        .arg(d.event, d.input, d.inputByNumber ? "byNumber" : "byKey", d.control)
        .arg(d.channel)
        .arg(d.noteFrom)
        .arg(d.noteTo)
        .arg(d.type, d.device, d.inPreset ? "local" : "global");
}

// Sets the event, the note range and the preset flag; other fields keep the defaults of
// ActivatorDef. That is why tests compare against defText() of another definition instead of a
// spelled-out line.
ActivatorDef def(const QString &event, int from, int to, bool local = false)
{
    ActivatorDef d;
    d.event = event;
    d.noteFrom = from;
    d.noteTo = to;
    d.inPreset = local;
    return d;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // The QFile closes when the function returns, which flushes its buffer before the import reads
    // the path. Empty bytes also succeed, since 0 written equals size 0, and leave an empty file.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// The tests need no engine and no device: they call free functions on values, text and files, and
// nothing carries over from one slot to the next.
class ActivatorDefsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Expected messages are status, number and value in hex. The status is 0x90 for notes or 0xB0
    // for controllers plus the channel minus 1, so a controller on channel 2 gives b1.
    void messagesForValue_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("messages");
        QTest::addRow("button on") << "Note" << 1 << 10 << 10 << "Button LED" << 1.0 << "90 0a 7f";
        QTest::addRow("button off is a note-on of 0") << "Note" << 1 << 10 << 10 << "Button LED" << 0.0 << "90 0a 00";
        // On/off kinds do not scale: a value above zero sends 127, so 0.01 gives 7f and not 01.
        QTest::addRow("button small value lights") << "Note" << 1 << 10 << 10 << "Button LED" << 0.01 << "90 0a 7f";
        QTest::addRow("button negative dark") << "Note" << 1 << 10 << 10 << "Numark ORBIT" << -1.0 << "90 0a 00";
        QTest::addRow("controller in lower case") << "controlchange" << 2 << 10 << 10 << "Button LED" << 1.0
                                                  << "b1 0a 7f";
        QTest::addRow("unknown control sends notes") << "Knob" << 1 << 1 << 1 << "Button LED" << 1.0 << "90 01 7f";
        // Scaled kinds multiply by 127 and round: 0.5 gives 63.5, sent as 64 (0x40), and further
        // down 0.25 gives 31.75, sent as 32 (0x20).
        QTest::addRow("fader half rounds up") << "ControlChange" << 1 << 7 << 7 << "Fader" << 0.5 << "b0 07 40";
        // Values outside 0 to 1 are held to the ends, so 1.7 sends 127 and -0.2 sends 0.
        QTest::addRow("fader above one") << "ControlChange" << 1 << 7 << 7 << "Fader" << 1.7 << "b0 07 7f";
        QTest::addRow("fader negative") << "ControlChange" << 1 << 7 << 7 << "Fader" << -0.2 << "b0 07 00";
        QTest::addRow("encoder ring scaled") << "ControlChange" << 1 << 7 << 7 << "Behringer CMD Encoder Ring"
                                             << 0.25 << "b0 07 20";
        QTest::addRow("pitch meter scaled") << "Note" << 1 << 7 << 7 << "Behringer CMD Pitch Meter" << 0.1
                                            << "90 07 0d";
        // An unknown kind sends 7f for 0.1, where a scaled kind would send 0d.
        QTest::addRow("unknown kind is on/off") << "Note" << 1 << 7 << 7 << "Lamp" << 0.1 << "90 07 7f";
        // The kind "Off" gives no message, unlike a dark button, which is sent with value 0.
        QTest::addRow("off sends nothing") << "Note" << 1 << 7 << 7 << "Off" << 1.0 << "";
        // 40 down to 36 gives the same five messages as 36 up to 40, lowest number (0x24) first.
        QTest::addRow("range either way, ascending") << "Note" << 1 << 40 << 36 << "Button LED" << 1.0
                                                     << "90 24 7f | 90 25 7f | 90 26 7f | 90 27 7f | 90 28 7f";
        QTest::addRow("channel bounded") << "Note" << 40 << 1 << 1 << "Button LED" << 1.0 << "9f 01 7f";
        // The limit applies to each number and not to the ends of the range: 127, 128 and 129 give
        // three messages, all for 127.
        QTest::addRow("numbers bounded") << "Note" << 1 << 127 << 129 << "Button LED" << 1.0
                                         << "90 7f 7f | 90 7f 7f | 90 7f 7f";
    }

    void messagesForValue()
    {
        QFETCH(QString, control);
        QFETCH(int, channel);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, type);
        QFETCH(double, value);
        QTEST(messagesText(kelm::control::activatorMessages(control, channel, from, to, type, value)), "messages");
    }

    void readsJson_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QStringList>("defs");
        // What a definition becomes when its fields are missing or unusable.
        const QString defaults = "Input [] byKey Note ch1 0-0 Button LED [] global";
        QTest::addRow("full") << R"([{"event":"Recording","input":"3","inputByNumber":true,"control":"ControlChange",
                                   "channel":5,"noteFrom":10,"noteTo":12,"type":"Fader","device":"Pad"}])"
                              << QStringList{"Recording [3] byNumber ControlChange ch5 10-12 Fader [Pad] global"};
        QTest::addRow("empty object") << "[{}]" << QStringList{defaults};
        // An array element that is not an object still yields one definition, filled with
        // defaults; it is not skipped.
        QTest::addRow("element not an object") << "[7]" << QStringList{defaults};
        // Channels are held to 1 to 16 and numbers to 0 to 127. The missing noteTo takes the
        // limited noteFrom, so 200 reads as 127-127.
        QTest::addRow("limits") << R"([{"channel":0,"noteFrom":-3},{"channel":99,"noteFrom":200}])"
                                << QStringList{"Input [] byKey Note ch1 0-0 Button LED [] global",
                                               "Input [] byKey Note ch16 127-127 Button LED [] global"};
        QTest::addRow("noteTo follows noteFrom") << R"([{"noteFrom":9}])"
                                                 << QStringList{"Input [] byKey Note ch1 9-9 Button LED [] global"};
        // Values of the wrong type are not converted: the text "5" does not become channel 5, and
        // 2.5 is not rounded to a note.
        QTest::addRow("wrong types give defaults")
            << R"([{"channel":"5","noteFrom":2.5,"inputByNumber":"true","event":3}])" << QStringList{defaults};
        // Only an array at the top level is a list; a lone object gives no definitions.
        QTest::addRow("top-level object") << R"({"event":"Input"})" << QStringList{};
        QTest::addRow("not JSON") << "Input;Note" << QStringList{};
        QTest::addRow("empty text") << "" << QStringList{};
    }

    void readsJson()
    {
        QFETCH(QString, json);
        // Comparing the whole list also checks how many definitions were read.
        QStringList read;
        for (const ActivatorDef &d : kelm::parseActivators(json))
            read << defText(d);
        QTEST(read, "defs");
    }

    // What is written reads back the same, and the production's own definitions are left out.
    void writesJson()
    {
        ActivatorDef full = def(QStringLiteral("InputPreview"), 3, 9);
        full.input = QStringLiteral("2");
        full.inputByNumber = true;
        full.control = QStringLiteral("ControlChange");
        full.channel = 4;
        full.type = QStringLiteral("Behringer CMD Encoder Ring");
        // The quotes in the device name check that text is escaped on writing and restored on
        // reading.
        full.device = QStringLiteral("X-Touch \"Mini\"");
        const QList<ActivatorDef> list{full, def(QStringLiteral("Recording"), 1, 1, true), def("Streaming", 5, 5)};
        const QString json = kelm::activatorsToJson(list);
        QVERIFY(!json.contains(QLatin1Char('\n')));
        QVERIFY(!json.contains(QLatin1String("Recording")));
        const QList<ActivatorDef> read = kelm::parseActivators(json);
        QCOMPARE(read.size(), 2);
        QCOMPARE(defText(read.at(0)), defText(full));
        // The preset's Recording definition is dropped on writing, so the third entry of the list
        // comes back as the second.
        QCOMPARE(defText(read.at(1)), defText(list.at(2)));
        // A list with nothing left to write gives empty text, not "[]"; readsJson() shows that
        // empty text reads back as no definitions.
        QCOMPARE(kelm::activatorsToJson({def(QStringLiteral("Recording"), 1, 1, true)}), QString());
    }

    void vocabularies()
    {
        const QStringList &events = kelm::control::activatorEvents();
        QCOMPARE(events.size(), 87);
        QCOMPARE(events.mid(0, 5), QStringList({"None", "Default", "Input", "InputMix2", "InputMix3"}));
        // Entries are checked by position. Mix 2 sits at index 3, so mix 16 sits at 17 and the
        // preview events start at 18.
        QCOMPARE(events.at(17), QStringLiteral("InputMix16"));
        QCOMPARE(events.mid(18, 3), QStringList({"InputPreview", "InputPreviewMix2", "InputPreviewMix3"}));
        const qsizetype playing = events.indexOf(QStringLiteral("InputPlaying"));
        QCOMPARE(events.mid(playing, 7), QStringList({"InputPlaying", "InputVolume", "InputHeadphones", "InputAudio",
                                                      "InputSolo", "InputMasterAudio", "InputBusAAudio"}));
        // A missing name would give index -1, so the lookup would return entry 0, "None", and the
        // comparison would fail.
        QCOMPARE(events.at(events.indexOf(QStringLiteral("InputBusGAudio")) + 1), QStringLiteral("InputDynamic1"));
        QCOMPARE(events.at(events.indexOf(QStringLiteral("InputDynamic4")) + 1), QStringLiteral("Overlay1"));
        QCOMPARE(events.at(events.indexOf(QStringLiteral("Overlay8")) + 1), QStringLiteral("MasterVolume"));
        QCOMPARE(events.last(), QStringLiteral("ReplayQuadMode"));
        QCOMPARE(kelm::control::activatorTypes().size(), 14);
        QCOMPARE(kelm::control::activatorTypes().first(), QStringLiteral("Off"));

        for (const char *name : {"Input", "InputPreview", "Overlay3", "InputBusAAudio"})
            QVERIFY2(kelm::control::activatorEventTakesInput(QLatin1String(name)), name);
        // Event names are case-sensitive here: "input" is refused although "Input" takes an input.
        for (const char *name : {"MasterVolume", "Default", "input", "None"})
            QVERIFY2(!kelm::control::activatorEventTakesInput(QLatin1String(name)), name);
    }

    // An exported list reads back whole, local definitions as global ones.
    void fileRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("activators.json"));
        ActivatorDef lit = def(QStringLiteral("Input"), 36, 39);
        lit.input = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // The second definition belongs to the preset. activatorsToJson() would leave it out, but
        // the exported file keeps it and it comes back without the preset flag.
        const QList<ActivatorDef> shown{lit, def(QStringLiteral("FadeToBlack"), 5, 5, true)};
        QString error;
        QVERIFY(kelm::control::exportActivatorsFile(path, shown, &error));
        QList<ActivatorDef> imported;
        QVERIFY2(kelm::control::importActivatorsFile(path, &imported, &error), qPrintable(error));
        QCOMPARE(imported.size(), 2);
        QCOMPARE(defText(imported.at(0)), defText(lit));
        QCOMPARE(defText(imported.at(1)), defText(def(QStringLiteral("FadeToBlack"), 5, 5)));

        // The folder "missing" does not exist, so the export fails and has to set the error text.
        QVERIFY(!kelm::control::exportActivatorsFile(dir.filePath(QStringLiteral("missing/activators.json")), shown,
                                                     &error));
        QCOMPARE(error, QStringLiteral("파일을 쓸 수 없습니다."));
    }

    void badFilesRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        // The messages name the file without its folder, so they do not depend on the temporary
        // path.
        QTest::addRow("not JSON") << QByteArray("event=Input") << "액티베이터 파일이 아닙니다: act.json";
        QTest::addRow("an object") << QByteArray(R"({"event":"Input"})") << "액티베이터 파일이 아닙니다: act.json";
        QTest::addRow("cut short") << QByteArray(R"([{"event":"Input")") << "액티베이터 파일이 아닙니다: act.json";
        QTest::addRow("empty array") << QByteArray("[]") << "이 파일에는 액티베이터가 없습니다: act.json";
        QTest::addRow("empty file") << QByteArray() << "이 파일에는 액티베이터가 없습니다: act.json";
        // 5 MiB is over the size the import accepts and is reported like a file that cannot be
        // read. The exact limit is not checked here.
        QTest::addRow("too large") << QByteArray(5 * 1024 * 1024, ' ') << "파일을 읽을 수 없습니다: act.json";
        QTest::addRow("missing") << QByteArray("no file") << "파일을 읽을 수 없습니다: act.json";
    }

    // A refused file leaves the list as it was and says why.
    void badFilesRefused()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("act.json"));
        // The "missing" row writes no file, so its bytes are not used and the path does not exist.
        if (QTest::currentDataTag() != QLatin1String("missing"))
            QVERIFY(writeFile(path, bytes));
        // Starting with one definition makes it show if a refused import cleared the list or added
        // to it.
        const QList<ActivatorDef> before{def(QStringLiteral("Recording"), 1, 2)};
        QList<ActivatorDef> list = before;
        QString error;
        QVERIFY(!kelm::control::importActivatorsFile(path, &list, &error));
        QTEST(error, "error");
        QCOMPARE(list.size(), 1);
        QCOMPARE(defText(list.at(0)), defText(before.at(0)));
    }
};

VASK_TEST_CLASS(ActivatorDefsTest)
#include "tst_activatordefs.moc"
