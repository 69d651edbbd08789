/*
 * Checks how the call settings and news graphics of an input travel between memory, preset XML and
 * the secret store. Most tests build a small document, turn it into bytes with writePresetXml,
 * sometimes splice in hand-written elements, and read it back either with readPresetXml alone or
 * through openPresetFile and a store. The difference matters: the plain reader leaves an empty
 * password empty, while opening a file with a store restores a kept password or creates one for a
 * hosted call. Table tests cover the accepted spellings and fallbacks, and a golden file pins the
 * exact bytes.
 */
#include "common/memorysecretstore.h"
#include "common/testmain.h"
#include "presetfixtures.h"
#include "call/callvocabulary.h"
#include "preset/presetfiles.h"
#include "core/engine.h"
#include "news/inputnewsjson.h"
#include "call/callelement.h"
#include "preset/presetsecrets.h"
#include "preset/presetxml.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using namespace presettest;

namespace {

// The input type under which a call element is read. The same element placed in an input of type 3
// must leave the call settings at their defaults.
constexpr int kCallKind = 20;
constexpr char kHostPassword[] = "HostPass2024";

// Builds a call input with otherwise default settings. The key is derived from n rather than
// random, so the written bytes are the same on every run and can be compared with the golden file.
InputItem callInput(int n, const QString &title)
{
    InputItem input;
    input.key = fixedKey(n);
    input.type = kCallKind;
    input.title = title;
    input.hasAudio = true;
    return input;
}

// Call inputs of every form, and inputs with each kind of news graphics.
preset::PresetDocument callDocument()
{
    // The order of the inputs is part of the contract: the password test expects the calls at
    // indexes 0 to 3, and the source credit test takes the person input from index 4. New inputs
    // belong at the end, and a change of content also changes the golden file.
    preset::PresetDocument document;
    document.productionId = fixedKey(80);
    document.previewKey = document.activeKey = fixedKey(1);
    InputItem host = callInput(1, QStringLiteral("Guest desk"));
    host.call.password = QString::fromLatin1(kHostPassword);
    host.call.videoSource = QStringLiteral("Output3");
    host.call.audioSource = QStringLiteral("BusC");
    host.call.bandwidth = QStringLiteral("High1080");
    host.call.p2pOnly = true;
    host.call.lowLatency = true;
    host.call.debugLogging = true;
    host.call.blankOnDisconnect = true;
    host.call.remoteBandwidth = 3000;
    host.call.autoTitle = QStringLiteral("old automatic title"); // renamed by the operator
    InputItem join = callInput(2, QStringLiteral("Studio B"));
    join.call.connectMode = true;
    join.call.connectAddress = QStringLiteral("127.0.0.1:7000");
    // Angle brackets, an ampersand and quotes must be escaped inside an XML attribute. The round
    // trip compares the whole call settings, so a missing or doubled escape shows up there.
    join.call.connectName = QStringLiteral("Main <desk> & \"co\"");
    join.call.password = QStringLiteral("JoinPass99");
    join.call.autoTitle = QStringLiteral("other");
    InputItem camera = callInput(3, QStringLiteral("ignored"));
    // Calls with a remote kind use 26-character passwords here, the same length as those generated
    // for such calls. That still lies within the accepted range of 8 to 32.
    camera.call.password = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    camera.call.autoTitle = camera.title; // still automatic: written as the current automatic title
    camera.call.remote = QStringLiteral("Camera");
    camera.call.videoSource = QStringLiteral("None");
    camera.call.network = QStringLiteral("Lan");
    camera.call.quality = QStringLiteral("720p");
    camera.call.remoteReturn = QStringLiteral("Preview");
    camera.call.remoteDevice = QStringLiteral("pd_abc123def456");
    camera.call.remoteDeviceName = QStringLiteral("Phone of Kim");
    InputItem screen = callInput(4, QStringLiteral("screen"));
    screen.call.password = QStringLiteral("screensecret0123456789abcd");
    screen.call.remote = QStringLiteral("Screen");
    screen.call.videoSource = QStringLiteral("None");
    screen.call.quality = QStringLiteral("1080p60");
    // This is also what a screen gets when the attribute is absent, whereas a camera defaults to
    // true.
    screen.call.remoteAudio = false;
    screen.call.remoteReturn = QStringLiteral("Input");
    // Points at the first input of this document. The return source "Input" is kept on reading
    // only with a readable key beside it, otherwise it falls back to "None".
    screen.call.remoteReturnInput = fixedKey(1);
    document.inputs << host << join << camera << screen;

    InputItem person;
    person.key = fixedKey(5);
    person.type = 0;
    person.title = QStringLiteral("anchor");
    // Written as it stands, this text would close the CDATA section in the middle of the JSON. The
    // round trip proves that the writer handles it and the reader gives back the same string.
    person.newsGraphics.person = QStringLiteral("kim]]>lee"); // the CDATA end marker inside
    person.newsGraphics.source.kind = 2;
    person.newsGraphics.source.provider = QStringLiteral("Agency");
    // A day of 0 means that the day is unknown, so the date is written as "2024-05".
    person.newsGraphics.source.date = news::PartialDate{2024, 5, 0};
    person.newsGraphics.source.label = 1;
    news::SourceMask mask;
    mask.style = 2;
    mask.colour = QColor(0x12, 0xab, 0xef);
    // Position and size are fractions of the picture: this mask spans 0.25 to 0.5 across and 0.5
    // to 0.625 down. These values are exact in binary, so they can be compared for equality after
    // the trip through JSON.
    mask.rect = QRectF(0.25, 0.5, 0.25, 0.125);
    mask.amount = 40;
    // Differs from the fallback used when the JSON is checked, so a writer that leaves the key out
    // is noticed.
    mask.enabled = false;
    mask.name = QStringLiteral("plate");
    person.newsGraphics.source.masks << mask;
    person.newsGraphics.layout.preset = QStringLiteral("t11");
    person.newsGraphics.layout.gap = 16;
    // The quote and the news bar keep their default settings. They show that the input type alone
    // is enough to get a newsGraphics element written.
    InputItem quote;
    quote.key = fixedKey(6);
    quote.type = InputKind::Quote;
    quote.title = QStringLiteral("quote");
    InputItem bar;
    bar.key = fixedKey(7);
    bar.type = InputKind::NewsBar;
    bar.title = QStringLiteral("bar");
    document.inputs << person << quote << bar;
    return document;
}

// The document of one call input whose call element is `element`.
QByteArray withCallElement(const QByteArray &element, int type = kCallKind)
{
    // The document goes through the real writer first, so everything around the tested element is
    // valid. The element then lands just before the first closing input tag, after whatever the
    // writer put into that input, which is why the document holds a single input.
    preset::PresetDocument document;
    document.productionId = fixedKey(81);
    InputItem input = callInput(1, QStringLiteral("Call"));
    input.type = type;
    document.inputs << input;
    QByteArray bytes = writePresetXml(storedElements(), document);
    const int end = bytes.indexOf("</input>");
    bytes.insert(end, element);
    return bytes;
}

InputItem readCallInput(const QByteArray &element, int type = kCallKind)
{
    // A failed read only logs the reader's message. The caller then compares the fields of
    // whatever was read, or of a default input if the list is empty, so the log explains a
    // mismatch that would otherwise look like a wrong field value.
    preset::PresetDocument read;
    QString error;
    if (!readPresetXml(storedElements(), withCallElement(element, type), &read, &error))
        qWarning("read failed: %s", qPrintable(error));
    return read.inputs.value(0);
}

QByteArray fileBytesOf(const QString &path)
{
    // An unreadable file and an empty one both give an empty array, so a caller that looks for the
    // absence of something must first check that there are bytes at all.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

preset::PresetDocument openBytes(const QByteArray &bytes, preset::SecretStore *store)
{
    // openPresetFile takes a path, so the bytes go through a temporary file. The folder and the
    // file vanish on return, while the document is handed back by value. Using a new folder each
    // time also shows that stored secrets are found without the path of the original save.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("call.vask"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    // QFile buffers its writes. Without closing it first, opening the same path again could see a
    // truncated file.
    file.close();
    preset::PresetDocument document;
    QString error;
    if (!preset::openPresetFile(storedElements(), path, &document, &error, store))
        qWarning("open failed: %s", qPrintable(error));
    return document;
}

// Turns one setting into text, so a single table of strings can check booleans, numbers and names
// alike. Booleans become "true" or "false", but the mode becomes "1" for connect and "0" for host.
QString callField(const InputItem &input, const QString &field)
{
    const InputCallSettings &c = input.call;
    const QHash<QString, QString> fields{
        {QStringLiteral("mode"), QString::number(c.connectMode ? 1 : 0)},
        {QStringLiteral("videoSource"), c.videoSource},
        {QStringLiteral("audioSource"), c.audioSource},
        {QStringLiteral("bandwidth"), c.bandwidth},
        {QStringLiteral("p2pOnly"), c.p2pOnly ? "true" : "false"},
        {QStringLiteral("remoteBandwidth"), QString::number(c.remoteBandwidth)},
        {QStringLiteral("autoTitle"), c.autoTitle},
        {QStringLiteral("remote"), c.remote},
        {QStringLiteral("network"), c.network},
        {QStringLiteral("quality"), c.quality},
        {QStringLiteral("remoteAudio"), c.remoteAudio ? "true" : "false"},
        {QStringLiteral("remoteReturn"), c.remoteReturn},
        {QStringLiteral("remoteDevice"), c.remoteDevice},
        {QStringLiteral("remoteDeviceName"), c.remoteDeviceName},
        {QStringLiteral("password"), c.password},
    };
    // An unknown field name gives "?", which no row expects, so a misspelled name in the table
    // fails instead of passing by accident.
    return fields.value(field, QStringLiteral("?"));
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name, which then runs once per row and fetches the columns by name and exact
// type.
class PresetCallTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void vocabularyNormalises_data()
    {
        // The first column selects the vocabulary function, the second is the raw text and the
        // third the canonical spelling. An empty result means that the text is not recognised,
        // except in the camera row, where empty text yields a default.
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("preset by name") << "quality" << " high1080 " << "High1080";
        // A quality preset is found by its short name or by its full label, in any letter case.
        // The first row also shows that blanks around the text are ignored.
        QTest::addRow("preset by label") << "quality" << "mobile 240p 300 kbps" << "Mobile";
        QTest::addRow("preset unknown") << "quality" << "HD" << "";
        QTest::addRow("preset empty") << "quality" << "" << "";
        QTest::addRow("network lanonly") << "network" << "lanonly" << "Lan";
        QTest::addRow("network relay") << "network" << " RELAY " << "External";
        QTest::addRow("network wifi") << "network" << "wifi" << "";
        QTest::addRow("kind cam") << "kind" << "CAM" << "Camera";
        QTest::addRow("kind pcscreen") << "kind" << "pcscreen" << "Screen";
        QTest::addRow("kind phone") << "kind" << "phone" << "";
        QTest::addRow("return pgm") << "return" << "pgm" << "Program";
        QTest::addRow("return off") << "return" << "Off" << "None";
        QTest::addRow("return other") << "return" << "Multiview" << "";
        // The accepted resolutions depend on the kind of source. "60" is short for "1080p60" on a
        // screen but refused for a camera, while "720p" is refused for a screen.
        QTest::addRow("screen 720p") << "screenResolution" << "720p" << "";
        QTest::addRow("screen 60") << "screenResolution" << "60" << "1080p60";
        QTest::addRow("camera empty") << "cameraResolution" << "" << "1080p";
        QTest::addRow("camera 60") << "cameraResolution" << "60" << "";
        // Blanks are dropped inside the text too, so " out put 2 " reads as "Output2". The rows
        // below fix the range at 1 to 4.
        QTest::addRow("output spaced") << "output" << " out put 2 " << "Output2";
        QTest::addRow("output number") << "output" << "4" << "Output4";
        QTest::addRow("output 5") << "output" << "Output5" << "";
        QTest::addRow("output 0") << "output" << "Output0" << "";
        // Number parsers commonly accept a leading sign. This row makes sure that "+3" is not
        // taken for output 3.
        QTest::addRow("output signed") << "output" << "+3" << "";
        QTest::addRow("none allowed") << "output" << "none" << "None";
        QTest::addRow("none refused") << "outputNoNone" << "none" << "";
    }

    void vocabularyNormalises()
    {
        QFETCH(QString, function);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QString actual;
        if (function == QLatin1String("quality")) {
            // The lookup returns a null pointer for unknown text, so it must be tested before the
            // name is read. The null string used instead compares equal to the empty text in the
            // table.
            const call::QualityPreset *preset = call::findQualityPreset(text);
            actual = preset ? preset->name : QString();
        } else if (function == QLatin1String("network")) {
            actual = call::normalizeNetworkMode(text);
        } else if (function == QLatin1String("kind")) {
            actual = call::sourceKindName(text);
        } else if (function == QLatin1String("return")) {
            actual = call::normalizeReturnSource(text);
        } else if (function == QLatin1String("screenResolution")) {
            actual = call::normalizeGuestResolution(QStringLiteral("Screen"), text);
        } else if (function == QLatin1String("cameraResolution")) {
            actual = call::normalizeGuestResolution(QStringLiteral("Camera"), text);
        } else {
            // Serves both "output" and "outputNoNone". The second argument is true only for the
            // former and decides whether "none" counts as a valid choice.
            actual = call::normalizeAudioOutput(text, function == QLatin1String("output"));
        }
        QCOMPARE(actual, expected);
    }

    void passwordAndDeviceRules_data()
    {
        // Passwords have 8 to 32 characters, and both edges are tested from inside and outside. A
        // hyphen or blank is refused rather than stripped, so validation never changes what was
        // typed.
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addRow("eight") << "password" << "abcd1234" << true;
        QTest::addRow("thirty-two") << "password" << QString(32, QLatin1Char('a')) << true;
        QTest::addRow("thirty-three") << "password" << QString(33, QLatin1Char('a')) << false;
        QTest::addRow("seven") << "password" << "abc1234" << false;
        QTest::addRow("hyphen") << "password" << "abcd-1234" << false;
        QTest::addRow("leading blank") << "password" << " abcd1234" << false;
        // In a regular expression, a dollar sign also matches just before a final newline. This
        // row catches a check that relies on it and lets the newline through.
        QTest::addRow("trailing newline") << "password" << "abcd1234\n" << false;
        // A device id starts with a lower-case "pd_" followed by lower-case letters, digits,
        // hyphens or underscores. Eight characters after the prefix are enough, five are too few
        // and 41 too many.
        QTest::addRow("device") << "device" << "pd_abc123de" << true;
        QTest::addRow("device dash") << "device" << "pd_abc-12_de" << true;
        QTest::addRow("device short") << "device" << "pd_abc12" << false;
        QTest::addRow("device upper") << "device" << "pd_ABC123DE" << false;
        QTest::addRow("device prefix") << "device" << "PD_abc123de" << false;
        QTest::addRow("device long") << "device" << QString(QStringLiteral("pd_") + QString(41, QLatin1Char('a'))) << false;
    }

    void passwordAndDeviceRules()
    {
        QFETCH(QString, rule);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(rule == QLatin1String("password") ? call::isValidCallPassword(text) : call::isValidPairedDeviceId(text),
                 valid);
    }

    void randomPasswordsAreTenDigits()
    {
        // The first digit is never zero, so the password keeps its ten digits even if someone
        // treats it as a number. The values are random, so fifty draws are checked instead of one.
        const QRegularExpression digits(QStringLiteral("^[1-9][0-9]{9}$"));
        for (int i = 0; i < 50; ++i)
            QVERIFY(digits.match(call::randomCallPassword()).hasMatch());
    }

    void readingClampsAndDrops_data()
    {
        // Each row holds one call element, the field to look at and the value expected after
        // reading. The elements are read without a store, so the results show what the XML reader
        // does on its own.
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::addRow("no attributes: host") << QByteArray("<call/>") << "mode" << "0";
        QTest::addRow("mode connect") << QByteArray("<call mode=\"Connect\"/>") << "mode" << "1";
        // The mode is case-sensitive: "connect" is not "Connect" and falls back to hosting.
        // Booleans two groups below differ, since "TRUE" is accepted there.
        QTest::addRow("mode lower case") << QByteArray("<call mode=\"connect\"/>") << "mode" << "0";
        QTest::addRow("video lower with blank") << QByteArray("<call videoSource=\"output 3\"/>") << "videoSource" << "Output3";
        // An output outside 1 to 4 becomes "Output1" rather than failing the whole file. In the
        // same way, an unknown audio source becomes "Master" and an unknown bandwidth "Default".
        QTest::addRow("video above 4") << QByteArray("<call videoSource=\"Output7\"/>") << "videoSource" << "Output1";
        QTest::addRow("video none") << QByteArray("<call videoSource=\"NONE\"/>") << "videoSource" << "None";
        QTest::addRow("audio bus") << QByteArray("<call audioSource=\"BusB\"/>") << "audioSource" << "BusB";
        QTest::addRow("audio unknown") << QByteArray("<call audioSource=\"Bus Z\"/>") << "audioSource" << "Master";
        QTest::addRow("bandwidth label") << QByteArray("<call bandwidth=\"low 360p 500 kbps\"/>") << "bandwidth" << "Low";
        QTest::addRow("bandwidth unknown") << QByteArray("<call bandwidth=\"Ultra\"/>") << "bandwidth" << "Default";
        QTest::addRow("bool any case") << QByteArray("<call p2pOnly=\"TRUE\"/>") << "p2pOnly" << "true";
        QTest::addRow("bool other") << QByteArray("<call p2pOnly=\"yes\"/>") << "p2pOnly" << "false";
        // Negative and non-numeric limits both end as 0, so one bad attribute does not stop the
        // preset from loading.
        QTest::addRow("remote bandwidth negative") << QByteArray("<call remoteBandwidth=\"-5\"/>") << "remoteBandwidth" << "0";
        QTest::addRow("remote bandwidth letters") << QByteArray("<call remoteBandwidth=\"fast\"/>") << "remoteBandwidth" << "0";
        QTest::addRow("remote bandwidth") << QByteArray("<call remoteBandwidth=\"4500\"/>") << "remoteBandwidth" << "4500";
        QTest::addRow("auto title absent") << QByteArray("<call/>") << "autoTitle" << "Call";
        QTest::addRow("remote spelling") << QByteArray("<call remote=\"pcscreen\"/>") << "remote" << "Screen";
        QTest::addRow("remote unknown") << QByteArray("<call remote=\"phone\"/>") << "remote" << "";
        // A call with a remote kind sends no video of its own, so the valid "Output2" is still
        // replaced by "None".
        QTest::addRow("remote drops video") << QByteArray("<call remote=\"Camera\" videoSource=\"Output2\"/>") << "videoSource" << "None";
        // The network choice counts only together with a remote kind. For an ordinary guest, even
        // the valid "Lan" is read as "Auto".
        QTest::addRow("guest keeps network") << QByteArray("<call network=\"Lan\"/>") << "network" << "Auto";
        QTest::addRow("network unknown") << QByteArray("<call remote=\"Camera\" network=\"wifi\"/>") << "network" << "Auto";
        QTest::addRow("network relay") << QByteArray("<call remote=\"Camera\" network=\"relay\"/>") << "network" << "External";
        QTest::addRow("camera quality default") << QByteArray("<call remote=\"Camera\"/>") << "quality" << "1080p";
        // "720p" is a camera resolution, so a screen falls back to its own default of "1080p30". A
        // camera without a quality gets "1080p".
        QTest::addRow("screen quality default") << QByteArray("<call remote=\"Screen\" quality=\"720p\"/>") << "quality" << "1080p30";
        QTest::addRow("camera audio default") << QByteArray("<call remote=\"Camera\"/>") << "remoteAudio" << "true";
        QTest::addRow("screen audio default") << QByteArray("<call remote=\"Screen\"/>") << "remoteAudio" << "false";
        QTest::addRow("camera audio off") << QByteArray("<call remote=\"Camera\" remoteAudio=\"false\"/>") << "remoteAudio" << "false";
        QTest::addRow("camera return default") << QByteArray("<call remote=\"Camera\"/>") << "remoteReturn" << "Program";
        QTest::addRow("screen return default") << QByteArray("<call remote=\"Screen\"/>") << "remoteReturn" << "None";
        // The fallback here is "None", not the "Program" a camera gets when the attribute is
        // absent. A return that names an input but gives no usable key therefore sends nothing
        // instead of a different picture.
        QTest::addRow("return input without key") << QByteArray("<call remote=\"Camera\" remoteReturn=\"Input\"/>") << "remoteReturn" << "None";
        QTest::addRow("return input bad key") << QByteArray("<call remote=\"Camera\" remoteReturn=\"Input\" remoteReturnInput=\"zz\"/>") << "remoteReturn" << "None";
        QTest::addRow("return input") << QByteArray("<call remote=\"Camera\" remoteReturn=\"input\" remoteReturnInput=\"00000000-0000-0000-0000-000000000001\"/>") << "remoteReturn" << "Input";
        // The leading blanks are removed before the name is cut. Two blanks and 60 letters
        // therefore give 40 letters, not 38.
        QTest::addRow("device name cut") << QByteArray("<call remote=\"Camera\" remoteDevice=\"pd_abcdefgh\" remoteDeviceName=\"  " + QByteArray(60, 'n') + "\"/>") << "remoteDeviceName" << QString(40, QLatin1Char('n'));
        QTest::addRow("device name blanks") << QByteArray("<call remote=\"Camera\" remoteDevice=\"pd_abcdefgh\" remoteDeviceName=\" my   phone \"/>") << "remoteDeviceName" << "my phone";
        // The device name depends on the id: when the id is refused, the name is dropped as well.
        // A call without a remote kind keeps no device even if the id is valid.
        QTest::addRow("device invalid") << QByteArray("<call remote=\"Camera\" remoteDevice=\"device-1\" remoteDeviceName=\"x\"/>") << "remoteDevice" << "";
        QTest::addRow("device invalid name") << QByteArray("<call remote=\"Camera\" remoteDevice=\"device-1\" remoteDeviceName=\"x\"/>") << "remoteDeviceName" << "";
        QTest::addRow("device of guest") << QByteArray("<call remoteDevice=\"pd_abcdefgh\"/>") << "remoteDevice" << "";
        // The writer never puts a password into the file, but the reader still accepts the
        // attribute, so presets that carry one keep working.
        QTest::addRow("legacy password") << QByteArray("<call password=\"Legacy123\"/>") << "password" << "Legacy123";
        QTest::addRow("empty password") << QByteArray("<call password=\"\"/>") << "password" << "";
    }

    void readingClampsAndDrops()
    {
        QFETCH(QByteArray, element);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        const InputItem input = readCallInput(element);
        QCOMPARE(callField(input, field), expected);
        // A call input has audio after reading, whatever its element says.
        QVERIFY(input.hasAudio);
    }

    void aCallElementOfAnotherKindChangesNothing()
    {
        // The attributes are all valid for a call, so the comparison with default settings shows
        // that the input type alone made the reader ignore them.
        const InputItem input = readCallInput("<call mode=\"Connect\" videoSource=\"Output2\" remote=\"Camera\"/>", 3);
        QCOMPARE(input.call, InputCallSettings());
        // The writing side of the same rule: an input of type 3 gets no call element.
        preset::PresetDocument document;
        InputItem video;
        video.type = 3;
        document.inputs << video;
        QVERIFY(!writePresetXml(storedElements(), document).contains("<call "));
    }

    void callElementFixtureRoundTrips()
    {
        const QByteArray written = writePresetXml(storedElements(), callDocument());
        // With the variable set to 1, the golden file is replaced by the current output, and the
        // comparison below then passes by construction. Use it only after an intended change of
        // the format, and look at the difference in the fixture before keeping it.
        if (qEnvironmentVariableIntValue("VASK_WRITE_FIXTURES") == 1) {
            // The file object ends with this block, which flushes and closes it before the golden
            // file is read below.
            QFile out(dataPath(QStringLiteral("call.vask")));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(written);
        }
        const QByteArray golden = readData(QStringLiteral("call.vask"));
        QCOMPARE(written, golden);
        // Looks for the attribute name instead of the values, so an empty password attribute would
        // be caught too. No text in callDocument may contain this word.
        QVERIFY(!golden.contains("password"));
        QVERIFY(golden.contains(QByteArray("remoteReturnInput=\"" + fixedKey(1).toString(QUuid::WithoutBraces).toUtf8() + "\"")));
        // The renamed input keeps its old automatic title; the others get the current one.
        QVERIFY(golden.contains("autoTitle=\"old automatic title\""));
        // The expected title comes from the same function that supplies the display name, so the
        // check follows a change of wording, though the golden file must then be written anew.
        QVERIFY(golden.contains(QByteArray("autoTitle=\"" + call::sourceDisplayName(QStringLiteral("Camera")).toUtf8() + "\"")));

        preset::PresetDocument read;
        QString error;
        QVERIFY2(readPresetXml(storedElements(), golden, &read, &error), qPrintable(error));
        // Writing what was just read must give the same bytes again. Otherwise presets would
        // change each time they are opened and saved.
        QCOMPARE(writePresetXml(storedElements(), read), golden);
        preset::PresetDocument expected = callDocument();
        QCOMPARE(read.inputs.size(), expected.inputs.size());
        for (int i = 0; i < expected.inputs.size(); ++i) {
            // The expected input is the original one, adjusted for the two things that saving
            // changes on purpose: the password is gone and an automatic title is brought up to
            // date.
            InputItem want = expected.inputs.at(i);
            want.call.password.clear(); // never in the file
            // An equal title and automatic title mean that the operator never renamed the input.
            // For the camera both are "ignored", so both become the current title. The host
            // differs, "Guest desk" against "old automatic title", and stays as it is.
            if (want.type == kCallKind && want.title == want.call.autoTitle) {
                want.title = call::callBaseTitle(want.call);
                want.call.autoTitle = want.title;
            }
            const InputItem &got = read.inputs.at(i);
            QVERIFY2(got.call == want.call, qPrintable(want.title));
            QVERIFY2(got.newsGraphics == want.newsGraphics, qPrintable(want.title));
        }
    }

    void thePasswordLivesOnlyInTheStore()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("show.vask"));
        MemorySecretStore store;
        QString error;
        const preset::PresetDocument document = callDocument();
        QVERIFY2(preset::savePresetFile(storedElements(), path, document, &error, &store), qPrintable(error));
        const QByteArray bytes = fileBytesOf(path);
        // Without this check, an unreadable file would pass the search below, since an empty array
        // contains no password.
        QVERIFY(!bytes.isEmpty());
        for (const InputItem &input : document.inputs) {
            if (input.type == kCallKind)
                QVERIFY2(!bytes.contains(input.call.password.toUtf8()), qPrintable(input.title));
        }
        // One entry for each of the four calls. The person, quote and news bar inputs add none.
        QCOMPARE(store.entries.size(), 4);

        const preset::PresetDocument opened = openBytes(bytes, &store);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(opened.inputs.value(i).call.password, document.inputs.at(i).call.password);
    }

    // Another production, or a call pointed at another host, never receives the stored password.
    void aStoredPasswordServesOnlyItsProductionAndHost_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        // An empty search text means that the file stays unedited. This row is the control: it
        // proves that the password can be restored, so the empty results of the other rows have a
        // meaning.
        QTest::addRow("same") << QByteArray() << QByteArray();
        QTest::addRow("other host") << QByteArray("127.0.0.1:7000") << QByteArray("127.0.0.2:7000");
        // The production id is edited as text in the XML. It differs from the key of the input,
        // which is fixedKey(1), so the replacement leaves the input itself alone.
        QTest::addRow("other production") << fixedKey(50).toString(QUuid::WithoutBraces).toUtf8()
                                          << fixedKey(51).toString(QUuid::WithoutBraces).toUtf8();
    }

    void aStoredPasswordServesOnlyItsProductionAndHost()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        preset::PresetDocument document;
        document.productionId = fixedKey(50);
        InputItem join = callInput(1, QStringLiteral("join"));
        join.call.connectMode = true;
        join.call.connectAddress = QStringLiteral("127.0.0.1:7000");
        join.call.password = QStringLiteral("JoinPass99");
        document.inputs << join;
        MemorySecretStore store;
        QString error;
        // The password is stored for the original production and host, before the bytes are
        // edited. The edited file then asks for it under changed circumstances.
        QVERIFY(preset::keepPresetSecrets(store, document, &error));
        QByteArray bytes = writePresetXml(storedElements(), document);
        if (!from.isEmpty()) {
            // If the writer ever spelled the value differently, the replacement would do nothing
            // and the row would no longer test a changed file.
            QVERIFY(bytes.contains(from));
            bytes.replace(from, to);
        }
        const QString password = openBytes(bytes, &store).inputs.value(0).call.password;
        QCOMPARE(password, from.isEmpty() ? QStringLiteral("JoinPass99") : QString()); // connect mode keeps an empty one
    }

    void aHostedCallWithoutAValidPasswordGetsAFreshOne_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QString>("pattern");
        // A guest call gets ten digits, a remote one 26 characters from a to z and 2 to 7. Seven
        // characters are below the minimum of eight and are replaced just like a missing password.
        QTest::addRow("guest, none") << QByteArray("<call/>") << "^[1-9][0-9]{9}$";
        QTest::addRow("guest, seven") << QByteArray("<call password=\"abc1234\"/>") << "^[1-9][0-9]{9}$";
        QTest::addRow("remote, none") << QByteArray("<call remote=\"Camera\"/>") << "^[a-z2-7]{26}$";
        QTest::addRow("guest, valid") << QByteArray("<call password=\"Legacy123\"/>") << "^Legacy123$";
        // In connect mode the password must match the one set at the other end, so a short one is
        // kept as it is and a missing one stays empty. A generated password could never fit.
        QTest::addRow("connect, short") << QByteArray("<call mode=\"Connect\" password=\"abc\"/>") << "^abc$";
        QTest::addRow("connect, none") << QByteArray("<call mode=\"Connect\"/>") << "^$";
    }

    void aHostedCallWithoutAValidPasswordGetsAFreshOne()
    {
        QFETCH(QByteArray, element);
        QFETCH(QString, pattern);
        MemorySecretStore store;
        // The store starts empty, so nothing can be restored. The bytes must go through
        // openPresetFile, because the plain reader leaves an empty password alone and the fresh
        // one would not appear.
        const QString password = openBytes(withCallElement(element), &store).inputs.value(0).call.password;
        QVERIFY2(QRegularExpression(pattern).match(password).hasMatch(), qPrintable(password));
    }

    void inputNewsGraphicsElement()
    {
        const QByteArray written = writePresetXml(storedElements(), callDocument());
        // Only the inputs with news fields, and the quote and news bar, carry the element.
        QCOMPARE(written.count("<newsGraphics>"), 3);
        // A news bar with default settings still writes its empty object. QJsonObject keeps its
        // keys sorted, so "newsBar" comes before "newsForm" and the text can be compared byte for
        // byte.
        QVERIFY(written.contains("<newsGraphics><![CDATA[{\"newsBar\":{},\"newsForm\":3}]]></newsGraphics>"));
        // The expected JSON is built from default quote settings, so new defaults need no change
        // here. The compact form is required, because the comparison is on bytes.
        const QByteArray quote = QJsonDocument(QJsonObject{{"newsForm", 3}, {"quote", news::writeQuote(news::QuoteSettings())}})
                                     .toJson(QJsonDocument::Compact);
        QVERIFY(written.contains(QByteArray("<newsGraphics><![CDATA[" + quote + "]]></newsGraphics>")));
    }

    void inputNewsGraphicsKeepFieldsWhenAPartIsRefused_data()
    {
        // An element is taken as a whole or not at all. The values "p1" and "t11" come from an
        // earlier element, so finding them afterwards means that the later one was refused.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("person");
        QTest::addColumn<QString>("layout");
        QTest::addRow("all read") << QByteArray(R"({"person":"p2","layout":{"preset":"PIP","gap":4}})") << "p2" << "pip";
        // An accepted element replaces the earlier fields instead of merging with them, so keys it
        // leaves out end up empty.
        QTest::addRow("missing keys give empty fields") << QByteArray(R"({"quote":{}})") << "" << "";
        // The person "p2" is valid, but the gap of 12 is not, and one bad part is enough to refuse
        // the rest. A gap given as text in the next row does not have that effect, and the preset
        // beside it is still taken.
        QTest::addRow("bad gap") << QByteArray(R"({"person":"p2","layout":{"preset":"pip","gap":12}})") << "p1" << "t11";
        QTest::addRow("gap as text") << QByteArray(R"({"layout":{"preset":"pip","gap":"4"}})") << "" << "pip";
        QTest::addRow("bad preset") << QByteArray(R"({"person":"p2","layout":{"preset":"zz"}})") << "p1" << "t11";
        QTest::addRow("bad source") << QByteArray(R"({"person":"p2","source":{"kind":"rumour"}})") << "p1" << "t11";
        QTest::addRow("ai hidden unconfirmed") << QByteArray(R"({"person":"p2","source":{"kind":"ai","label":"hide"}})") << "p1" << "t11";
        QTest::addRow("not an object") << QByteArray(R"(["p2"])") << "p1" << "t11";
        QTest::addRow("malformed") << QByteArray(R"({"person":)") << "p1" << "t11";
    }

    void inputNewsGraphicsKeepFieldsWhenAPartIsRefused()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, person);
        QFETCH(QString, layout);
        // The news fields written first stand for what the input held before this element.
        const QByteArray element = "<newsGraphics><![CDATA[{\"person\":\"p1\",\"layout\":{\"preset\":\"t11\"}}]]></newsGraphics>"
                                   "<newsGraphics><![CDATA[" + json + "]]></newsGraphics>";
        // A quote already gets a newsGraphics element from the writer. The two spliced ones follow
        // it, so the reader meets three in a row: the defaults, then "p1" and finally the tested
        // JSON.
        const InputItem input = readCallInput(element, InputKind::Quote);
        QCOMPARE(input.newsGraphics.person, person);
        QCOMPARE(input.newsGraphics.layout.preset, layout);
    }

    void sourceCreditJsonRoundTrips()
    {
        const news::SourceInfo source = callDocument().inputs.at(4).newsGraphics.source;
        const QJsonObject json = news::writeSourceInfo(source);
        QCOMPARE(json.value(QLatin1String("date")).toString(), QStringLiteral("2024-05"));
        const QJsonObject mask = json.value(QLatin1String("masks")).toArray().at(0).toObject();
        QCOMPARE(mask.value(QLatin1String("colour")).toString(), QStringLiteral("#12ABEF"));
        // The fallback is true, so the check fails if the key is missing, not just if its value is
        // wrong.
        QCOMPARE(mask.value(QLatin1String("enabled")).toBool(true), false);
        news::SourceInfo read;
        QString error;
        QVERIFY2(news::readSourceInfo(json, read, news::SourceInfo(), &error), qPrintable(error));
        QCOMPARE(read, source);

        // Starts as a full copy of the source, so a reader that changes fields before it finds the
        // error would be noticed by the comparison below.
        news::SourceInfo untouched = source;
        // The text has the right shape, but February has no 30th day, so the calendar must be
        // checked as well as the pattern.
        QVERIFY(!news::readSourceInfo(QJsonDocument::fromJson(R"({"date":"2024-02-30"})").object(), untouched,
                                      source, &error));
        QCOMPARE(error, QStringLiteral("Date must be YYYY-MM-DD, YYYY-MM or YYYY."));
        QCOMPARE(untouched, source);
        // Mask positions are fractions of the picture, so an x of 1.5 starts half a width beyond
        // its right edge.
        QVERIFY(!news::readSourceInfo(QJsonDocument::fromJson(R"({"masks":[{"x":1.5}]})").object(), untouched,
                                      source, &error));
        QCOMPARE(error, QStringLiteral("Mask lies outside the picture."));
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in a source
// file. Without it, the generated meta-object code would be missing at link time.
VASK_TEST_CLASS(PresetCallTest)
#include "tst_presetcall.moc"
