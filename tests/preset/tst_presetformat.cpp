/*
 * Checks that presets survive the trip through writePresetXml and readPresetXml, and pins what the
 * reader accepts, repairs or refuses. Documents come from richDocument(), from a default
 * PresetDocument or are built in the test; raw XML comes from fixture files or from the small
 * builders below. The round-trip tests write first, then read the bytes back and compare fields or
 * bytes, while the reader tests start from XML and compare values or exact error texts. Both
 * directions take the same storedElements() argument. The last tests call single attribute and
 * text helpers without a whole preset.
 */
#include "common/testmain.h"
#include "presetfixtures.h"
#include "call/callelement.h"
#include "core/inputcallsettings.h"
#include "core/presetvalues.h"
#include "preset/presetxml.h"
#include "core/vocabulary.h"

#include <QFile>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using namespace presettest;

namespace {

// Golden files are rewritten from the writer when VASK_WRITE_FIXTURES=1 (review the diff).
void updateFixtureWhenAsked(const QString &name, const QByteArray &bytes)
{
    // An unset or non-numeric variable gives 0 here, so an ordinary run leaves the fixtures alone.
    // Only the number 1 lets the function overwrite them.
    if (qEnvironmentVariableIntValue("VASK_WRITE_FIXTURES") != 1)
        return;
    QFile file(dataPath(name));
    // QVERIFY returns from this helper only. The failure is recorded, but the calling test carries
    // on and compares with whatever fixture is already there.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A failed read logs the reader's message and still returns the document, so it is the caller's
// own checks that make a test fail. Callers therefore fetch inputs with value(), or compare the
// count first, before they rely on an entry.
preset::PresetDocument readOrFail(const QByteArray &bytes)
{
    preset::PresetDocument document;
    QString error;
    if (!readPresetXml(storedElements(), bytes, &document, &error))
        qWarning("read failed: %s", qPrintable(error));
    return document;
}

// The core records carry no equality of their own.
bool sameTransitions(const preset::PresetDocument &a, const preset::PresetDocument &b)
{
    // Slots are compared by position, and b is indexed with a's count, so b must have at least as
    // many transitions as a.
    for (size_t i = 0; i < a.transitions.size(); ++i) {
        if (a.transitions[i].effect != b.transitions[i].effect
            || a.transitions[i].duration != b.transitions[i].duration)
            return false;
    }
    return true;
}

// Compares overlay slots by position under the same size condition as sameTransitions.
bool sameOverlays(const preset::PresetDocument &a, const preset::PresetDocument &b)
{
    // Only the fields in this tuple take part. A field added to OverlaySettings goes unchecked by
    // the round-trip tests until it is listed here too.
    const auto fields = [](const OverlaySettings &o) {
        return std::make_tuple(o.type, o.effect, o.effectDuration, o.autoOff, o.zoom, o.zoomX, o.zoomY,
                               o.panX, o.panY, o.cropLeft, o.cropTop, o.cropRight, o.cropBottom,
                               o.borderColour, o.borderThickness, o.alpha, o.borderRadius, o.rotateX,
                               o.rotateY, o.rotateZ, o.stingerInput, o.stingerCutPoint,
                               o.stingerUnderOverlays);
    };
    for (size_t i = 0; i < a.overlays.size(); ++i) {
        if (fields(a.overlays[i]) != fields(b.overlays[i]))
            return false;
    }
    return true;
}

QByteArray minimalPreset(const QByteArray &body)
{
    return "<?xml version=\"1.0\"?>\n<vaskPreset version=\"1\">\n" + body + "\n</vaskPreset>\n";
}

// Gives a0, a1 and so on, all with different names, because XML forbids two attributes of the same
// name on one element. Needed where the document must get past the XML reader and not just the
// limit scan.
QByteArray numberedAttributes(int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += " a" + QByteArray::number(i) + "=\"\"";
    return out;
}

// `depth` elements, each inside the one before.
QByteArray nested(int depth)
{
    // The closing tags can be repeated in bulk because the elements share one name. The root adds
    // a level of its own: nested(63) inside minimalPreset is 64 deep.
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row, so the two have to be renamed together.
class PresetFormatTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void goldenFilesRoundTripByteForByte_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("rich");
        QTest::addRow("default") << "default.vask" << false;
        QTest::addRow("rich") << "rich.vask" << true;
    }

    // Tests both directions against the stored file: the writer must produce exactly its bytes,
    // and reading those bytes then writing again must give them once more.
    void goldenFilesRoundTripByteForByte()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, rich);
        const QByteArray written = writePresetXml(storedElements(), rich ? richDocument() : preset::PresetDocument());
        // Runs before the fixture is loaded. When rewriting is switched on, the comparison below
        // therefore sees the new file, and a first run can create a fixture that did not exist.
        updateFixtureWhenAsked(fixture, written);
        const QByteArray golden = readData(fixture);
        QVERIFY(!golden.isEmpty());
        QCOMPARE(written, golden);

        preset::PresetDocument read;
        QString error;
        QVERIFY2(readPresetXml(storedElements(), golden, &read, &error), qPrintable(error));
        // A value that the reader drops or changes shows up here as differing bytes, even if no
        // test compares that field by name.
        QCOMPARE(writePresetXml(storedElements(), read), golden);
    }

    // Lets a second XML parser judge the output, since the project's own reader and writer could
    // agree on something that is not well-formed XML.
    void xmllintAcceptsTheWrittenFiles()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        preset::PresetDocument awkward = richDocument();
        // XML 1.0 cannot hold U+0007, U+0001 or half a surrogate pair, not even as character
        // references. The file is well formed only if the writer leaves them out.
        awkward.inputs[0].title = QStringLiteral("bell\x07, nul-free \x01 and lone \xD800 surrogate");
        const struct { const char *name; QByteArray bytes; } files[] = {
            {"default.vask", writePresetXml(storedElements(), preset::PresetDocument())},
            {"rich.vask", writePresetXml(storedElements(), richDocument())},
            {"awkward.vask", writePresetXml(storedElements(), awkward)},
        };
        for (const auto &file : files) {
            QFile out(dir.filePath(QLatin1String(file.name)));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file.bytes);
            // Closing flushes the buffered bytes to disk. Otherwise xmllint could open a file that
            // is still empty or cut short.
            out.close();
            QProcess lint;
            lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), out.fileName()});
            // waitForFinished gives false both when the program cannot be started and when 30
            // seconds pass, so a machine without xmllint fails here instead of skipping the test.
            QVERIFY2(lint.waitForFinished(30000), "xmllint did not run (package libxml2-utils)");
            // The exit code means something only after a normal exit, so the exit status is tested
            // first.
            QVERIFY2(lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0,
                     lint.readAllStandardError().constData());
        }
    }

    void writerDropsCharactersXmlCannotCarry()
    {
        preset::PresetDocument document;
        InputItem input;
        input.key = fixedKey(1);
        input.type = 1;
        // The literal is split after each escape because a hex escape takes in as many hex digits
        // as follow it: "\x01B" would be the single character 0x1B. The lone 0xD800 is appended
        // separately, while U+1F600 is a complete surrogate pair and must survive.
        input.title = QStringLiteral("A\x01" "B\x1F" "C") + QChar(0xD800) + QStringLiteral("D\U0001F600");
        document.inputs << input;
        const preset::PresetDocument read = readOrFail(writePresetXml(storedElements(), document));
        // value(0) gives a default item when nothing was read, so a failed read ends in a failed
        // comparison and not in an index out of range.
        QCOMPARE(read.inputs.value(0).title, QStringLiteral("ABCD\U0001F600"));
    }

    // Writes the same content three times, once from a copy, to show that neither the object's
    // identity nor an earlier write affects the bytes.
    void writerOutputDependsOnTheDocumentAlone()
    {
        const preset::PresetDocument document = richDocument();
        const QByteArray first = writePresetXml(storedElements(), document);
        preset::PresetDocument copy = document;
        QCOMPARE(writePresetXml(storedElements(), copy), first);
        QCOMPARE(writePresetXml(storedElements(), document), first);
        // The counter-check: without it, a writer that ignored its document would pass the two
        // comparisons above. It needs at least four inputs in the rich document.
        copy.inputs[3].rate = 0.5;
        QVERIFY(writePresetXml(storedElements(), copy) != first);
    }

    void defaultDocumentReadsBackAsDefault()
    {
        const preset::PresetDocument read = readOrFail(writePresetXml(storedElements(), preset::PresetDocument()));
        const preset::PresetDocument plain;
        QCOMPARE(read.format, plain.format);
        QCOMPARE(read.frameRate, plain.frameRate);
        QVERIFY(sameTransitions(read, plain));
        // The comparison above only shows that both sides agree. These literals pin the default
        // itself, an empty effect and a duration of 0.
        QCOMPARE(read.transitions[0].effect, QString());
        QCOMPARE(read.transitions[0].duration, 0);
        QVERIFY(sameOverlays(read, plain));
        QCOMPARE(read.playLists.size(), 1);
        QCOMPARE(read.playLists[0].name, QStringLiteral("Default"));
        QVERIFY(!read.hasRecording && !read.hasRoutes && read.moduleSections.isEmpty());
        QVERIFY(read.shortcuts.isEmpty());
    }

    // A root element that no section reads is kept whole, for the module that wrote it, and
    // written after the engine's own; an unknown element inside one of the engine's is not.
    void unknownRootElementsAreKeptAsSections()
    {
        // Starts from real writer output and splices in two unknown elements: later beside the
        // engine's sections, and mystery inside transitions.
        QByteArray bytes = writePresetXml(storedElements(), preset::PresetDocument());
        // replace() does nothing when the text is not found, so the anchor is checked first.
        // Otherwise a renamed element would leave the document without the spliced parts.
        QVERIFY(bytes.contains("<transitions>"));
        bytes.replace("<transitions>", "<later a=\"1\">\n  <part b=\"&amp;\"/>\n  <![CDATA[x]]>\n </later>\n"
                                       " <transitions><mystery/>");
        const preset::PresetDocument read = readOrFail(bytes);
        QCOMPARE(read.moduleSections.size(), 1);
        QCOMPARE(read.moduleSections[0].name, QStringLiteral("later"));
        // Indentation between the kept children is dropped, while the attribute, the &amp; escape
        // and the CDATA section stay as they were.
        QCOMPARE(read.moduleSections[0].xml, QByteArray("<later a=\"1\"><part b=\"&amp;\"/><![CDATA[x]]></later>"));
        QVERIFY(sameTransitions(read, preset::PresetDocument()));
        const QByteArray written = writePresetXml(storedElements(), read);
        // The section stood before transitions in the input but comes out after playLists, so its
        // original place is not preserved.
        QVERIFY(written.indexOf("<later a=\"1\">") > written.indexOf("</playLists>"));
        QVERIFY(!written.contains("mystery"));
        QCOMPARE(readOrFail(written).moduleSections, read.moduleSections);
        // Writing, reading and writing again must settle at once. A section that gained blanks or
        // moved on each save would fail here.
        QCOMPARE(writePresetXml(storedElements(), readOrFail(written)), written);
    }

    void richDocumentReadsBackField_data()
    {
        QTest::addColumn<int>("index");
        const preset::PresetDocument rich = richDocument();
        // One row per input of the rich document. The index in front keeps row names distinct when
        // two inputs share a type name.
        for (int i = 0; i < rich.inputs.size(); ++i)
            QTest::addRow("%d %s", i, qPrintable(preset::inputTypeName(rich.inputs[i].type))) << i;
    }

    // Compares one whole input after a round trip. The lines before the comparison adjust the
    // expected item where the file holds less than the item does, so a new field that is not
    // stored needs an adjustment here as well.
    void richDocumentReadsBackField()
    {
        QFETCH(int, index);
        InputItem expected = richDocument().inputs.at(index);
        const InputItem read = readOrFail(writePresetXml(storedElements(), richDocument())).inputs.value(index);
        if (expected.type == 28) // written as a colour; its graphic element restores the kind
            expected.colour = expected.graphicPrimary;
        if (expected.type != 1 && expected.type != 28) // no colour written: an absent one reads as black
            expected.colour = QColor(Qt::black);
        // An input of type 3 must come back with a rate of 0.3, whatever rate the rich document
        // gave it.
        if (expected.type == 3)
            expected.rate = 0.3;
        QVERIFY2(read == expected, qPrintable(read.title));
    }

    void productionElementsReadBack()
    {
        const preset::PresetDocument rich = richDocument();
        const preset::PresetDocument read = readOrFail(writePresetXml(storedElements(), rich));
        QVERIFY(sameOverlays(read, rich));
        QVERIFY(sameTransitions(read, rich));
        QCOMPARE(read.previewKey, rich.previewKey);
        QCOMPARE(read.activeKey, rich.activeKey);
        QCOMPARE(read.masterVolume, rich.masterVolume);
        QCOMPARE(read.masterMuted, rich.masterMuted);
        QCOMPARE(read.masterGainDb, rich.masterGainDb);
        QCOMPARE(read.headphonesVolume, rich.headphonesVolume);
        QVERIFY(read.hasRecording);
        // An empty stem must come back empty. That differs from lenientReading, whose fixture
        // gives the fallback stem "capture".
        QCOMPARE(read.recordingStem, QString());
        QCOMPARE(read.recordingProfile, rich.recordingProfile);
        // These recording values are literals, so changing them in richDocument() means changing
        // them here too.
        QCOMPARE(read.recordingNewFileEvery, 30);
        QVERIFY(read.recordingFaultTolerant && !read.recordingHardwareEncoder);
        QVERIFY(read.shortcuts == rich.shortcuts);
    }

    // Each row pairs bytes with the complete message they must produce. The texts are compared
    // exactly, line numbers and trailing blanks included.
    void readerMessages_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("message");
        QTest::addRow("empty file") << readData("empty.vask") << "Not an VASK preset file.";
        QTest::addRow("text without element") << QByteArray("just words") << "Not an VASK preset file.";
        QTest::addRow("other root") << readData("notpreset.xml") << "Not an VASK preset file.";
        QTest::addRow("version 2") << readData("version2.vask") << "Unsupported preset version 2.";
        QTest::addRow("version missing") << readData("versionmissing.vask") << "Unsupported preset version 0.";
        // A version that is not a number is reported as 0, the same as one that is missing.
        QTest::addRow("version text") << QByteArray("<vaskPreset version=\"one\"/>")
                                      << "Unsupported preset version 0.";
        // The reader goes through the file in order and stops at the first problem, so the type is
        // reported although the XML breaks further on.
        QTest::addRow("unknown type before a later XML error")
            << readData("unknowntype.vask") << "Unknown input type: colour";
        QTest::addRow("type missing") << minimalPreset("<input title=\"x\"/>") << "Unknown input type: ";
        QTest::addRow("cut off in an input")
            << readData("damaged.vask")
            << "Preset file is damaged: Premature end of document. (line 7)";
        // Past the structure limits: refused before the XML reader sees the document.
        QTest::addRow("257 attributes on one element")
            << minimalPreset("<input type=\"Colour\"" + QByteArray(" a=''").repeated(256) + "/>")
            << "Preset file has an element with more than 256 attributes (line 3).";
        // 250 attributes on 2,001 elements make 500,250. Each element stays under 256 attributes
        // and the elements stay under 100,000, so only the total is exceeded.
        QTest::addRow("more than 500,000 attributes")
            << minimalPreset(QByteArray("<shortcut" + QByteArray(" a=''").repeated(250) + "/>").repeated(2001))
            << "Preset file has more than 500000 attributes.";
        // The root counts too: 100,000 elements in the body make 100,001.
        QTest::addRow("more than 100,000 elements") << minimalPreset(QByteArray("<a/>").repeated(100'000))
                                                    << "Preset file has more than 100000 elements.";
        // 64 nested elements below the root reach depth 65, one more than the second row of
        // structureWithinTheLimitsIsRead_data.
        QTest::addRow("65 deep") << minimalPreset(nested(64))
                                 << "Preset file nests elements more than 64 deep (line 3).";
        QTest::addRow("1,001 inputs") << minimalPreset(QByteArray("<input type=\"Colour\"/>").repeated(1001))
                                      << "Preset file has more than 1000 inputs; a production holds at most 1000.";
        QTest::addRow("a document type")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE vaskPreset [<!ATTLIST input a CDATA \"x\">]>\n"
                          "<vaskPreset version=\"1\"/>")
            << "Preset file declares a document type, which a preset never has (line 2).";
        QTest::addRow("UTF-16 text")
            << QByteArray(QStringEncoder(QStringConverter::Utf16, QStringConverter::Flag::WriteBom)(
                   QString::fromLatin1(minimalPreset("<input type=\"Colour\"/>"))))
            << "Preset file is not UTF-8 text.";
        // The bytes are plain ASCII and would be valid UTF-8; the declared encoding alone is
        // enough for a refusal.
        QTest::addRow("another encoding declared")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><vaskPreset version=\"1\"/>")
            << "Preset file is not UTF-8 text.";
    }

    void readerMessages()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, message);
        preset::PresetDocument document;
        document.frameRate = 12.5; // must survive a failed read
        QString error;
        QVERIFY(!readPresetXml(storedElements(), data, &document, &error));
        QCOMPARE(error, message);
        QCOMPARE(document.frameRate, 12.5);
        QVERIFY(document.inputs.isEmpty());
        // Callers that do not want the message may pass a null error pointer, and the read must
        // still report failure.
        QVERIFY(!readPresetXml(storedElements(), data, &document, nullptr));
    }

    // The scan that enforces the limits counts what the XML reader would see, no more.
    void structureWithinTheLimitsIsRead_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("inputs");
        // 255 numbered attributes plus type make exactly 256, the largest count accepted.
        QTest::addRow("256 attributes on one element")
            << minimalPreset("<input type=\"Colour\"" + numberedAttributes(255) + "/>") << 1;
        QTest::addRow("64 deep") << minimalPreset(nested(63)) << 0;
        QTest::addRow("1,000 inputs") << minimalPreset(QByteArray("<input type=\"Colour\"/>").repeated(1000)) << 1000;
        // Counted naively, the comment would add 1,001 inputs and the CDATA section would nest too
        // deep. Only the final input is real markup, hence the 1.
        QTest::addRow("markup in comments, character data and values")
            << minimalPreset("<!-- " + QByteArray("<input type=\"Colour\" a=\"\">").repeated(1001) + " --><![CDATA["
                             + nested(65) + "]]><input type=\"Colour\" title=\"a > b &lt;c/&gt;\"/>")
            << 1;
    }
    void structureWithinTheLimitsIsRead()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, inputs);
        preset::PresetDocument document;
        QString error;
        QVERIFY2(readPresetXml(storedElements(), data, &document, &error), qPrintable(error));
        QCOMPARE(document.inputs.size(), inputs);
    }

    void legacyRootReadsLikeTheCurrentOne()
    {
        // The expected values below are literals that mirror legacy.vask, so the fixture and these
        // lines have to change together.
        const preset::PresetDocument read = readOrFail(readData("legacy.vask"));
        QCOMPARE(read.format, QSize(1280, 720));
        QCOMPARE(read.frameRate, 50.0);
        QCOMPARE(read.inputs.size(), 1);
        const InputItem &camera = read.inputs[0];
        QCOMPARE(camera.type, 4);
        QCOMPARE(camera.size, QSize(1280, 720));
        QCOMPARE(camera.fps, 25.0);
        QVERIFY(camera.hasAudio);
        QCOMPARE(read.activeKey, camera.key);
    }

    // One fixture gathers incomplete and odd values in two inputs. The blank one and the image one
    // are checked side by side because the same field can fall back differently in each.
    void lenientReading()
    {
        const preset::PresetDocument read = readOrFail(readData("lenient.vask"));
        QCOMPARE(read.format, QSize(1920, 1080));
        QCOMPARE(read.frameRate, 59.94);
        QCOMPARE(read.inputs.size(), 2);
        const InputItem &blank = read.inputs[0];
        const InputItem &image = read.inputs[1];
        QCOMPARE(blank.type, 0);
        // Both inputs must end up with usable keys that differ, since selections refer to inputs
        // by key.
        QVERIFY(!blank.key.isNull() && !image.key.isNull() && blank.key != image.key);
        QCOMPARE(blank.category, 0);
        QCOMPARE(image.category, 0);
        QVERIFY(!blank.size.isValid());
        // A size of 0 by 7 still counts as valid in Qt, unlike the blank input's size, so the two
        // results really are different.
        QCOMPARE(image.size, QSize(0, 7));
        QVERIFY(!blank.colour.isValid());
        QCOMPARE(image.colour, QColor(Qt::black));
        QCOMPARE(blank.aspectRatio, QString());
        QCOMPARE(image.aspectRatio, QStringLiteral("Source"));
        QCOMPARE(blank.clickAction, QStringLiteral("Preview"));
        QCOMPARE(blank.goAction, QStringLiteral("QuickPlay"));
        QVERIFY(blank.mirror);
        QVERIFY(!blank.sharpen && !blank.deinterlaceBlend);
        QVERIFY(blank.autoPlay);
        QCOMPARE(image.fps, 0.0);
        // the audio element inside the image input is read; the one after it closed is not
        QCOMPARE(image.volume, 42.0);
        QVERIFY(!image.toMaster);
        QVERIFY(!image.hasAudio);
        QCOMPARE(blank.volume, 100.0);
        // The image's volume of 42 was read, yet neither input has sound, so the writer leaves out
        // the audio element and that volume is not saved.
        QVERIFY(!writePresetXml(storedElements(), read).contains("<audio"));
        // selection naming no input falls back to the first input
        QCOMPARE(read.previewKey, blank.key);
        QCOMPARE(read.activeKey, blank.key);
        // transitions: one under the root without attributes, one out of range, one empty
        QCOMPARE(read.transitions[0].effect, QString());
        QCOMPARE(read.transitions[1].effect, QStringLiteral("Fade"));
        QCOMPARE(read.transitions[1].duration, 500);
        QCOMPARE(read.transitions[2].effect, QString());
        QCOMPARE(read.transitions[2].duration, 250);
        QCOMPARE(read.transitions[3].duration, 0);
        // overlays: type in another letter case, zoom alone, stinger values on slot 2
        QCOMPARE(read.overlays[0].type, 0);
        // A single zoom value fills both axes.
        QCOMPARE(read.overlays[0].zoomX, 0.3);
        QCOMPARE(read.overlays[0].zoomY, 0.3);
        QCOMPARE(read.overlays[1].type, 1);
        QCOMPARE(read.overlays[1].stingerInput, fixedKey(3));
        QCOMPARE(read.overlays[1].stingerCutPoint, 1200);
        QVERIFY(read.overlays[1].stingerUnderOverlays);
        QVERIFY(!read.overlays[1].borderColour.isValid());
        QCOMPARE(read.overlays[2].borderColour, QColor(Qt::white));
        // recording without attributes
        QVERIFY(read.hasRecording);
        QCOMPARE(read.recordingStem, QStringLiteral("capture"));
        QCOMPARE(read.recordingBitrateMbps, 8);
        QVERIFY(read.recordingHardwareEncoder);
        // shortcuts without function or key are dropped
        QCOMPARE(read.shortcuts.size(), 1);
        QCOMPARE(read.shortcuts[0].duration, 1000);
        QVERIFY(read.shortcuts[0].inPreset);
    }

    void overlayAttributesWrittenBySlot()
    {
        preset::PresetDocument document;
        // The array counts from 0 and the file from 1, so overlays[2] must appear as number 3.
        document.overlays[2].rotateZ = 5;
        const QByteArray bytes = writePresetXml(storedElements(), document);
        // The checks work line by line and therefore rely on the writer putting an overlay's
        // attributes on one line.
        const QList<QByteArray> lines = bytes.split('\n');
        int rotated = 0;
        int stingers = 0;
        for (const QByteArray &line : lines) {
            // One non-zero angle brings out all three rotate attributes. Overlays without rotation
            // must have none, which the next check enforces.
            if (line.contains("rotateX=\"0\" rotateY=\"0\" rotateZ=\"5\""))
                ++rotated;
            if (line.contains("rotate"))
                QVERIFY(line.contains("number=\"3\""));
            if (line.contains("stingerInput=\"\""))
                ++stingers;
            if (line.contains("<overlay number=\"8\""))
                QVERIFY(!line.contains("stinger"));
        }
        QCOMPARE(rotated, 1);
        QCOMPARE(stingers, 8);
    }

    void inputAttributesByKind()
    {
        preset::PresetDocument document;
        InputItem half;
        half.key = fixedKey(1);
        half.type = 1;
        // The alpha of 4 is written first, giving #04010203. The fully opaque colour below is
        // written with six digits and no alpha.
        half.colour = QColor(1, 2, 3, 4);
        InputItem opaque = half;
        opaque.key = fixedKey(2);
        opaque.colour = QColor(1, 2, 3);
        InputItem camera;
        camera.key = fixedKey(3);
        camera.type = 4;
        camera.category = 0;
        document.inputs << half << opaque << camera;
        const QByteArray bytes = writePresetXml(storedElements(), document);
        QVERIFY(bytes.contains("colour=\"#04010203\""));
        QVERIFY(bytes.contains("colour=\"#010203\""));
        // These are text searches over the whole file, so they cover all three inputs at once. An
        // attribute elsewhere whose name ends in, say, size would trip them too.
        QVERIFY(!bytes.contains("category="));
        QVERIFY(!bytes.contains("audioDeviceId="));
        QVERIFY(!bytes.contains("size="));
        QVERIFY(!bytes.contains("fps="));
        QVERIFY(!bytes.contains("collapsed="));
        QVERIFY(!bytes.contains("<audio"));
    }

    void callInputKeepsItsGenericTitle()
    {
        InputItem input;
        input.type = 20;
        input.title = QStringLiteral("Guest: Kim");
        // A title equal to autoTitle counts as automatic. It is replaced by a generic one on
        // saving, so the guest's name does not reach the file.
        input.call.autoTitle = input.title;
        QCOMPARE(storedElements().savedTitle(input), call::serviceBrandName());
        input.call.remote = QStringLiteral("Camera");
        QCOMPARE(storedElements().savedTitle(input), call::sourceDisplayName(QStringLiteral("Camera")));
        // Once the title differs from autoTitle it counts as typed and is saved unchanged.
        input.title = QStringLiteral("Typed by the operator");
        QCOMPARE(storedElements().savedTitle(input), input.title);
        // The replacement applies to type 20 only; another type keeps its title even when it
        // matches autoTitle.
        input.type = 1;
        input.title = input.call.autoTitle;
        QCOMPARE(storedElements().savedTitle(input), input.title);
    }

    void valueForms_data()
    {
        QTest::addColumn<QByteArray>("attribute");
        QTest::addColumn<bool>("boolValue");
        QTest::addRow("True") << QByteArray("f=\"True\"") << true;
        QTest::addRow("true") << QByteArray("f=\"true\"") << true;
        QTest::addRow("TRUE") << QByteArray("f=\"TRUE\"") << true;
        QTest::addRow("yes") << QByteArray("f=\"yes\"") << false;
        QTest::addRow("1") << QByteArray("f=\"1\"") << false;
        QTest::addRow("empty gives the default") << QByteArray("f=\"\"") << true;
        QTest::addRow("absent gives the default") << QByteArray() << true;
    }

    void valueForms()
    {
        QFETCH(QByteArray, attribute);
        QFETCH(bool, boolValue);
        QXmlStreamReader xml("<e " + attribute + "/>");
        QVERIFY(xml.readNextStartElement());
        // The default passed is true, so the false results for "yes" and "1" show that unknown
        // text reads as false and does not fall back to the default.
        QCOMPARE(preset::readBoolAttribute(xml.attributes(), "f", true), boolValue);
    }

    void numbersAndKeys()
    {
        QCOMPARE(preset::numberText(59.94), QStringLiteral("59.94"));
        QCOMPARE(preset::numberText(100), QStringLiteral("100"));
        // In doubles the sum is slightly above 0.3. The text must be rounded, or such noise would
        // end up in saved files.
        QCOMPARE(preset::numberText(0.1 + 0.2), QStringLiteral("0.3"));
        QXmlStreamReader xml("<e a=\"{5B0C6A43-5B6E-4D6F-9F55-000000000007}\" b=\"bad\" c=\"nan\" "
                             "d=\"99999999999\" e=\"1e3\" p=\"C:\\x\\y.png\"/>");
        QVERIFY(xml.readNextStartElement());
        const QXmlStreamAttributes a = xml.attributes();
        QCOMPARE(preset::readKeyAttribute(a, "a", QUuid()), fixedKey(7));
        // A malformed key gives a null key, while an absent one gives the caller's default. The
        // numeric readers below return the default for text they cannot use.
        QCOMPARE(preset::readKeyAttribute(a, "b", fixedKey(1)), QUuid());
        QCOMPARE(preset::readKeyAttribute(a, "none", fixedKey(1)), fixedKey(1));
        QCOMPARE(preset::readDoubleAttribute(a, "c", 2.5), 2.5);
        // 99999999999 is beyond the 32-bit range, so the int reader gives its default of 4 and
        // does not clamp; the 64-bit reader returns the number itself.
        QCOMPARE(preset::readIntAttribute(a, "d", 4), 4);
        QCOMPARE(preset::readInt64Attribute(a, "d", 4), 99999999999LL);
        QCOMPARE(preset::readDoubleAttribute(a, "e", 0), 1000.0);
        QCOMPARE(preset::readPathAttribute(a, "p", QString()), QStringLiteral("C:/x/y.png"));
        QCOMPARE(uuidText(QUuid()), QString());
        QCOMPARE(uuidText(fixedKey(7)), QStringLiteral("5b0c6a43-5b6e-4d6f-9f55-000000000007"));
    }
};

// The generated moc source is included below because a Q_OBJECT class defined in a .cpp file needs
// its meta-object code in the same translation unit.
VASK_TEST_CLASS(PresetFormatTest)
#include "tst_presetformat.moc"
