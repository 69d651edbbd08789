// The production-level elements: outputs, scripts, activators, play lists, data sources, the
// replay and news sections as the reader keeps them, and the comments of a comments input.
#include "common/memorysecretstore.h"
#include "common/testmain.h"
#include "presetfixtures.h"
#include "core/engine.h"
#include "news/newsgraphicssection.h"
#include "preset/presetfiles.h"
#include "preset/presetsecrets.h"
#include "preset/presetsections.h"
#include "preset/presetxml.h"
#include "replay/replaysection.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using namespace presettest;

namespace {

// A portrait the person reader takes as it is: a PNG picture, square and small.
QByteArray fixturePhoto()
{
    // The read test compares these bytes with the photo that comes back, so the reader has to keep
    // the picture without encoding it again.
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The body goes in as raw XML and nothing is escaped. A caller that passes malformed text gets a
// failed read.
QByteArray productionPreset(const QByteArray &body)
{
    return "<?xml version=\"1.0\"?>\n<vaskPreset version=\"1\">\n" + body + "\n</vaskPreset>\n";
}

// A refused file only gives a warning, and the caller receives the document as the reader left it.
// Tests that index a list should therefore compare its size first or use value().
preset::PresetDocument readProduction(const QByteArray &bytes)
{
    preset::PresetDocument document;
    QString error;
    if (!readPresetXml(storedElements(), bytes, &document, &error))
        qWarning("read failed: %s", qPrintable(error));
    return document;
}

// A module's root element as the preset reader keeps it.
template <typename Write>
ProductionSection sectionOf(Write write)
{
    // The module writes its element and the preset reader takes it in again, so a section built in
    // a test has the same form as one read from a file.
    QByteArray bytes;
    {
        // The writer lives in its own block, so it is finished before the bytes are read.
        QXmlStreamWriter xml(&bytes);
        write(xml);
    }
    QXmlStreamReader xml(bytes);
    // The section reader expects to stand on the start tag, so the reader has to be moved there
    // first.
    xml.readNextStartElement();
    return preset::readProductionSection(xml);
}

// The reader on the start element of the document's section of that name; invalid when none.
template <typename Read>
auto readSection(const preset::PresetDocument &document, QStringView name, Read read)
{
    // Null when the document has no section of that name; the empty reader below then makes the
    // check fail.
    const ProductionSection *section = findProductionSection(document.moduleSections, name);
    QXmlStreamReader xml(section ? section->xml : QByteArray());
    // QVERIFY2 leaves its function with a plain return, which this function cannot do because it
    // returns a value, so the macro sits in a lambda. After a failure the test is marked as
    // failed, but the code goes on and still calls read.
    [&] { QVERIFY2(section && xml.readNextStartElement(), qPrintable(name.toString())); }();
    return read(xml);
}

// The section is found by its element name, and the replay module's own reader turns the kept XML
// into values.
replay::StoredReplay replayIn(const preset::PresetDocument &document)
{
    return readSection(document, u"replay", replay::readReplaySection);
}

news::NewsGraphicsConfig newsIn(const preset::PresetDocument &document)
{
    return readSection(document, u"newsGraphics", news::readNewsGraphicsSection);
}

// Builds a production with one comments input. The attributes are raw XML text, and the key is
// written without braces.
QByteArray commentsInput(const QByteArray &attributes)
{
    return productionPreset("<inputs><input key=\"" + fixedKey(7).toString(QUuid::WithoutBraces).toLatin1()
                            + "\" type=\"Comments\" title=\"chat\"><comments " + attributes
                            + "/></input></inputs>");
}

// Every production element in use, with awkward values where a form has edges.
preset::PresetDocument productionDocument()
{
    preset::PresetDocument document;
    // The id is a constant because the written production is compared byte for byte with a stored
    // file.
    document.productionId = QUuid(QStringLiteral("{8d0f3b7e-2a61-4c59-b0de-7f3a91c2e456}"));

    document.hasRoutes = true;
    // The values are source, mix, input and overlays. Places 0 to 3 of the array are outputs 1 to
    // 4, and places 4 and 5 are fullscreen 1 and 2, so this is output 2.
    document.routes[1] = OutputRoute{6, 1, fixedKey(3), 65535};
    // Source 5 is a mix, and the second value says which one. No input is named, so the key stays
    // null.
    document.routes[2] = OutputRoute{5, 3, QUuid(), 5};
    document.routes[5] = OutputRoute{3, 1, QUuid(), 0};
    document.hasOutputsConfig = true;
    document.outputsConfig.streaming.streamSlots[0].destination = QStringLiteral("Custom");
    document.outputsConfig.streaming.streamSlots[0].url = QStringLiteral("rtmp://live.example.test/app");
    document.outputsConfig.streaming.streamSlots[0].key = QStringLiteral("live_SECRETKEY_123");
    document.outputsConfig.streaming.streamSlots[1].password = QStringLiteral("PASSWORD-in-clear");
    document.outputsConfig.net[0].srtPassphrase = QStringLiteral("srt-PASSPHRASE-9");

    replay::StoredReplay replay;
    replay.channelMode = QStringLiteral("A");
    // 8 is the highest camera number the reader lets through, so the stored value has to come back
    // unchanged.
    replay.cameras = {3, 8, 1, 2};
    replay.quad = true;
    replay.session.folder = QStringLiteral("/media/replay");
    replay.session.cameras[0] = ReplayCameraSource{ReplayCameraSource::Input, fixedKey(2), 1};
    replay.session.outTransition.effect = QStringLiteral("Stinger2");

    ScriptDef script;
    script.name = QStringLiteral("Intro");
    // The text has Korean letters, quotation marks and two kinds of line ending. The code is
    // stored as Base64, so the line endings are not altered by XML.
    script.code = QStringLiteral("// 한글\nAPI.Function(\"Cut\");\r\n");
    script.inPreset = true;
    document.scripts << script;
    ActivatorDef activator;
    activator.input = QStringLiteral("2");
    // The input above is the number 2 given as text, not a key or a title.
    activator.inputByNumber = true;
    activator.noteFrom = 36;
    activator.noteTo = 40;
    // The angle brackets have to be escaped in the attribute and restored on reading.
    activator.device = QStringLiteral("Pad <1>");
    document.activators << activator;
    PlayListItem item;
    item.input = fixedKey(2);
    item.start = 1500;
    item.duration = 90000;
    item.transition = QStringLiteral("Stinger3");
    // An item without an input must stay in the list with a null key and not be dropped.
    PlayListItem orphan;
    orphan.startEnabled = false;
    // A new document already has one play list, named Default, so index 0 exists here.
    document.playLists[0].items << item << orphan;
    PlayList second;
    second.name = QStringLiteral("Closing");
    second.loop = second.manual = true;
    document.playLists << second;

    DataSource source;
    source.name = QStringLiteral("Scores");
    source.type = QStringLiteral("JSON");
    source.url = QStringLiteral("https://data.example.test/scores.json");
    source.apiKey = QStringLiteral("APIKEY-abcdef");
    source.refreshMs = 10;
    // A negative table index is a value of its own here and must not be raised to 0.
    source.currentTable = -1;
    // The last value of each table is its selected row: 4 for the first and 0 for the second.
    source.tables << DataTable{QStringLiteral("Home"), {}, {}, 4} << DataTable{QStringLiteral("Away"), {}, {}, 0};
    document.dataSources << source;
    document.dataSourcesGlobal = true;

    news::NewsGraphicsConfig newsGraphics;
    newsGraphics.theme = QStringLiteral("vask.dark");
    newsGraphics.accent = QColor(QStringLiteral("#FF8800"));
    newsGraphics.safeProfile = 1;
    newsGraphics.typography = false;
    news::PersonEntry person;
    person.id = QStringLiteral("anchor.1");
    // The name contains the three characters that end a CDATA section. The people are stored as
    // JSON inside CDATA, so a writer that copied them as they are would cut the element short.
    person.name = QStringLiteral("Kim ]]>Min");
    person.photo = fixturePhoto();
    newsGraphics.people << person;
    news::OutletEntry outlet;
    outlet.id = QStringLiteral("daily");
    outlet.name = QStringLiteral("Daily");
    newsGraphics.outlets << outlet;
    // The replay and news modules write these sections, after the engine's own.
    document.moduleSections << sectionOf([&](QXmlStreamWriter &xml) { replay::writeReplaySection(xml, replay); })
                            << sectionOf([&](QXmlStreamWriter &xml) {
                                   news::writeNewsGraphicsSection(xml, newsGraphics);
                               });

    InputItem comments;
    comments.key = fixedKey(7);
    // This type is written as "Comments" in the file.
    comments.type = 22;
    comments.title = QStringLiteral("chat");
    comments.comments.mode = 1;
    comments.comments.filter = 2;
    comments.comments.banned = {QStringLiteral("spam"), QStringLiteral("ads")};
    document.inputs << comments;
    // The same input is in preview and on air, so both keys must be written and found again.
    document.previewKey = document.activeKey = comments.key;
    return document;
}

} // namespace

// Tests the production-level elements from three sides: a full document against a stored file,
// small hand-written productions that show how bad values are brought into range, and saving with
// a secret store. The clamping tests get their rows from the function ending in _data. Most of
// them put one row's attributes into an element, read the production and compare the fields.
class PresetProductionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixtureRoundTripsByteForByte()
    {
        const QByteArray written = writePresetXml(storedElements(), productionDocument());
        // With this variable set to 1 the run writes the stored file anew. The comparison below
        // then matches its own output, so a regenerated file has to be looked at by a person
        // before it is kept.
        if (qEnvironmentVariableIntValue("VASK_WRITE_FIXTURES") == 1) {
            // The file object ends with this block, which closes and flushes it before the stored
            // file is read below.
            QFile file(dataPath(QStringLiteral("production.vask")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(written);
        }
        const QByteArray golden = readData(QStringLiteral("production.vask"));
        // Any change in the order, spacing or escaping of the output fails here, even when the
        // meaning stays the same.
        QCOMPARE(written, golden);
        // Reading must lose nothing that the writer puts out, so a file that is opened and saved
        // comes back identical.
        QCOMPARE(writePresetXml(storedElements(), readProduction(golden)), golden);
    }

    void fixtureReadsBackEveryElement()
    {
        const preset::PresetDocument expected = productionDocument();
        // Reads the stored file and not new output, so this test fails when the reader stops
        // understanding files of the present form.
        const preset::PresetDocument read = readProduction(readData(QStringLiteral("production.vask")));
        QVERIFY(read.hasRoutes && read.hasOutputsConfig);
        // The sections are compared as the preset reader keeps them; their contents are checked
        // through the module readers further down.
        QCOMPARE(read.moduleSections, expected.moduleSections);
        // The routes are compared place by place, including the ones the fixture leaves at their
        // defaults.
        for (size_t i = 0; i < read.routes.size(); ++i) {
            QCOMPARE(read.routes[i].source, expected.routes[i].source);
            QCOMPARE(read.routes[i].mix, expected.routes[i].mix);
            QCOMPARE(read.routes[i].input, expected.routes[i].input);
            QCOMPARE(read.routes[i].overlays, expected.routes[i].overlays);
        }
        QCOMPARE(read.outputsConfig.streaming.streamSlots[0].url, expected.outputsConfig.streaming.streamSlots[0].url);
        QCOMPARE(read.outputsConfig.streaming.streamSlots[0].key, QString()); // not in the file
        const replay::StoredReplay replay = replayIn(read);
        QCOMPARE(replay.cameras, replayIn(expected).cameras);
        QCOMPARE(replay.session.folder, QStringLiteral("/media/replay"));
        QCOMPARE(replay.session.cameras[0].input, fixedKey(2));
        QCOMPARE(replay.session.outTransition.effect, QStringLiteral("Stinger2"));
        QCOMPARE(read.scripts.value(0).code, expected.scripts[0].code);
        // Both must come back marked as part of the preset, though the fixture sets the mark
        // itself only for the script.
        QVERIFY(read.scripts.value(0).inPreset && read.activators.value(0).inPreset);
        QCOMPARE(read.activators.value(0).device, QStringLiteral("Pad <1>"));
        QCOMPARE(read.playLists.size(), 2);
        QCOMPARE(read.playLists[0].items.size(), 2);
        QCOMPARE(read.playLists[0].items[0].transition, QStringLiteral("Stinger3"));
        // The item without an input is still there, in second place.
        QVERIFY(read.playLists[0].items[1].input.isNull());
        QVERIFY(read.playLists[1].loop && read.playLists[1].manual);
        QCOMPARE(read.dataSources.value(0).tables.size(), 2);
        QCOMPARE(read.dataSources[0].tables[0].selectedRow, 4);
        QCOMPARE(read.dataSources[0].currentTable, -1);
        QCOMPARE(read.dataSources[0].refreshMs, 10);
        // The fixture does have a key here; like the stream key it is left out of the file.
        QCOMPARE(read.dataSources[0].apiKey, QString());
        QVERIFY(read.dataSourcesGlobal);
        const news::NewsGraphicsConfig newsGraphics = newsIn(read);
        QCOMPARE(newsGraphics.theme, QStringLiteral("vask.dark"));
        QCOMPARE(newsGraphics.accent, QColor(QStringLiteral("#FF8800")));
        QCOMPARE(newsGraphics.safeProfile, 1);
        QVERIFY(!newsGraphics.typography);
        // The CDATA end mark inside the name came through whole.
        QCOMPARE(newsGraphics.people.value(0).name, QStringLiteral("Kim ]]>Min"));
        QCOMPARE(newsGraphics.people.value(0).photo, fixturePhoto());
        QCOMPARE(newsGraphics.outlets.value(0).name, QStringLiteral("Daily"));
        QCOMPARE(read.inputs.value(0).comments, expected.inputs[0].comments);
    }

    void aDefaultDocumentWritesOnlyTheControlContainers()
    {
        // Optional elements are left out when there is nothing to keep, while scripts, activators
        // and the default play list are written even in an empty production.
        const QByteArray written = writePresetXml(storedElements(), preset::PresetDocument());
        for (const char *absent : {"<outputs", "<replay", "<dataSources", "<newsGraphics"})
            QVERIFY2(!written.contains(absent), absent);
        QVERIFY(written.contains("<scripts/>") && written.contains("<activators/>"));
        QVERIFY(written.contains("<playList name=\"Default\""));
    }

    // ---- scripts, activators and play lists

    void activatorsAreClamped_data()
    {
        // Channels go from 1 to 16 and notes from 0 to 127. Values outside are moved to the
        // nearest end, so channel 17 becomes 16.
        QTest::addColumn<QByteArray>("attributes");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("noteFrom");
        QTest::addColumn<int>("noteTo");
        QTest::addRow("none") << QByteArray() << 1 << 0 << 0;
        QTest::addRow("channel 0") << QByteArray("channel=\"0\"") << 1 << 0 << 0;
        QTest::addRow("channel 17") << QByteArray("channel=\"17\"") << 16 << 0 << 0;
        // A missing noteTo takes the value of noteFrom after clamping: 200 becomes 127, and the
        // range is 127 to 127.
        QTest::addRow("noteFrom 200, no noteTo") << QByteArray("noteFrom=\"200\"") << 1 << 127 << 127;
        QTest::addRow("negative notes") << QByteArray("noteFrom=\"-4\" noteTo=\"-1\"") << 1 << 0 << 0;
        QTest::addRow("noteTo above") << QByteArray("noteFrom=\"3\" noteTo=\"999\"") << 1 << 3 << 127;
    }

    void activatorsAreClamped()
    {
        QFETCH(QByteArray, attributes);
        QFETCH(int, channel);
        QFETCH(int, noteFrom);
        QFETCH(int, noteTo);
        const preset::PresetDocument read =
            readProduction(productionPreset("<activators><activator " + attributes + "/></activators>"));
        QCOMPARE(read.activators.size(), 1);
        const ActivatorDef &a = read.activators[0];
        QCOMPARE(a.channel, channel);
        QCOMPARE(a.noteFrom, noteFrom);
        QCOMPARE(a.noteTo, noteTo);
        // Only the row without attributes shows the default texts, so they are checked just there.
        if (attributes.isEmpty()) {
            QCOMPARE(a.event, QStringLiteral("Input"));
            QCOMPARE(a.control, QStringLiteral("Note"));
            QCOMPARE(a.type, QStringLiteral("Button LED"));
        }
    }

    void scriptsNeedANameAndKeepRepeats()
    {
        // The first script has no name and the second an empty one, so both are dropped. The other
        // two share the name A and are both kept, in file order.
        const preset::PresetDocument read = readProduction(productionPreset(
            "<scripts><script code=\"QVBJ\"/><script name=\"\" code=\"QVBJ\"/>"
            "<script name=\"A\" code=\"QV!B*J\"/><script name=\"A\" language=\"WebScripting\" code=\"\"/></scripts>"));
        QCOMPARE(read.scripts.size(), 2);
        // A script that names no language is taken as JavaScript.
        QCOMPARE(read.scripts[0].language, QStringLiteral("JavaScript"));
        QCOMPARE(read.scripts[0].code, QStringLiteral("API")); // characters outside Base64 skipped
        QCOMPARE(read.scripts[1].language, QStringLiteral("WebScripting"));
        QCOMPARE(read.scripts[1].code, QString());
    }

    void playListsFollowTheFile_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("itemsOfLast");
        // A missing element and an empty one differ: without playLists the default list stays,
        // while an empty playLists leaves no list at all.
        QTest::addRow("no playLists") << QByteArray("<scripts/>") << QStringList{"Default"} << 0;
        QTest::addRow("empty playLists") << QByteArray("<playLists/>") << QStringList() << 0;
        // An item that comes before any list gets a list named Default made for it.
        QTest::addRow("item before any list")
            << QByteArray("<playLists><playListItem/></playLists>") << QStringList{"Default"} << 1;
        // The items stand beside the lists and not inside them; they go to the list opened last,
        // so A stays empty.
        QTest::addRow("items to the last list")
            << QByteArray("<playLists><playList name=\"A\"/><playList/><playListItem/><playListItem/></playLists>")
            << QStringList{"A", "Default"} << 2;
    }

    void playListsFollowTheFile()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, names);
        QFETCH(int, itemsOfLast);
        const preset::PresetDocument read = readProduction(productionPreset(body));
        QStringList readNames;
        for (const PlayList &list : read.playLists)
            readNames << list.name;
        QCOMPARE(readNames, names);
        // last() needs a list with at least one entry, and the row with the empty element has
        // none.
        if (!read.playLists.isEmpty())
            QCOMPARE(read.playLists.last().items.size(), itemsOfLast);
    }

    void playListItemsAreClamped_data()
    {
        QTest::addColumn<QByteArray>("attributes");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<int>("transitionDuration");
        QTest::addColumn<bool>("startEnabled");
        QTest::addRow("defaults") << QByteArray() << qint64(0) << qint64(0) << 500 << true;
        // Negative times become 0.
        QTest::addRow("negative start") << QByteArray("start=\"-200\"") << qint64(0) << qint64(0) << 500 << true;
        QTest::addRow("letters") << QByteArray("start=\"abc\" duration=\"\"") << qint64(0) << qint64(0) << 500 << true;
        // 8589934592 is 2 to the power of 33. A reader that kept only 32 bits would turn it into
        // 0.
        QTest::addRow("64-bit") << QByteArray("start=\"8589934592\" duration=\"-1\"") << qint64(8589934592LL)
                                << qint64(0) << 500 << true;
        // A negative length is brought to 0, while a missing one takes the default of 500.
        QTest::addRow("transition -1") << QByteArray("transitionDuration=\"-1\" startEnabled=\"false\"") << qint64(0)
                                       << qint64(0) << 0 << false;
    }

    void playListItemsAreClamped()
    {
        QFETCH(QByteArray, attributes);
        const preset::PresetDocument read =
            readProduction(productionPreset("<playLists><playList><playListItem " + attributes + "/></playList></playLists>"));
        const PlayListItem item = read.playLists.value(0).items.value(0);
        // QTEST compares the value with the column of that name in the current row, so these
        // columns need no QFETCH.
        QTEST(item.start, "start");
        QTEST(item.duration, "duration");
        QTEST(item.transitionDuration, "transitionDuration");
        QTEST(item.startEnabled, "startEnabled");
        QVERIFY(item.input.isNull());
    }

    // The transition text is later run as a function: anything but a transition name is Cut.
    void playListTransitionsAreOnlyKnownNames_data()
    {
        QTest::addColumn<QByteArray>("attribute");
        QTest::addColumn<QString>("transition");
        QTest::addRow("absent") << QByteArray() << "Cut";
        QTest::addRow("known") << QByteArray("transition=\"Fade\"") << "Fade";
        // Spaces and case are forgiven, but the name that is kept is the proper spelling, since
        // that is what runs later.
        QTest::addRow("loose spelling") << QByteArray("transition=\" fade \"") << "Fade";
        QTest::addRow("stinger") << QByteArray("transition=\"stinger3\"") << "Stinger3";
        // The number is part of the name: Stinger3 is known and Stinger9 is not, so it falls back
        // to Cut.
        QTest::addRow("stinger 9") << QByteArray("transition=\"Stinger9\"") << "Cut";
        // The name of another function must not pass as a transition, or playing the item would
        // call it.
        QTest::addRow("function name") << QByteArray("transition=\"StartStreaming\"") << "Cut";
        QTest::addRow("script") << QByteArray("transition=\"ScriptStart\"") << "Cut";
        QTest::addRow("empty") << QByteArray("transition=\"\"") << "Cut";
    }

    void playListTransitionsAreOnlyKnownNames()
    {
        QFETCH(QByteArray, attribute);
        QFETCH(QString, transition);
        const preset::PresetDocument read =
            readProduction(productionPreset("<playLists><playList><playListItem " + attribute + "/></playList></playLists>"));
        QCOMPARE(read.playLists.value(0).items.value(0).transition, transition);
    }

    // ---- outputs and routes

    void routesAreReadAndDropped_data()
    {
        // The slot is the place in the route array: outputs 1 to 4 take 0 to 3, and fullscreen 1
        // and 2 take 4 and 5.
        QTest::addColumn<QByteArray>("route");
        QTest::addColumn<int>("slot"); // -1: dropped
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("mix");
        QTest::addColumn<quint32>("overlays");
        // A route that names only its number shows the output with mix 1 and all 16 overlay bits
        // set.
        QTest::addRow("defaults") << QByteArray("kind=\"output\" number=\"1\"") << 0 << 0 << 1 << 65535u;
        QTest::addRow("overlays 0") << QByteArray("number=\"2\" overlays=\"0\"") << 1 << 0 << 1 << 0u;
        // Only the low 16 bits are kept: 70000 minus 65536 is 4464.
        QTest::addRow("overlays 70000") << QByteArray("number=\"2\" overlays=\"70000\"") << 1 << 0 << 1 << 4464u;
        // A negative number does not count as a readable value, so the default of all overlays
        // applies and not 0.
        QTest::addRow("overlays negative") << QByteArray("number=\"2\" overlays=\"-3\"") << 1 << 0 << 1 << 65535u;
        QTest::addRow("overlays letters") << QByteArray("number=\"2\" overlays=\"all\"") << 1 << 0 << 1 << 65535u;
        // 4294967296 does not fit into 32 bits. It is treated like unreadable text; cutting it to
        // its low bits would have given 0, which means no overlays.
        QTest::addRow("overlays 2^32") << QByteArray("number=\"2\" overlays=\"4294967296\"") << 1 << 0 << 1 << 65535u;
        QTest::addRow("mix 0") << QByteArray("number=\"3\" source=\"Mix\" mix=\"0\"") << 2 << 5 << 1 << 65535u;
        QTest::addRow("mix negative") << QByteArray("number=\"3\" mix=\"-2\"") << 2 << 0 << 1 << 65535u;
        // The digit in the source name is not used for the mix; the mix attribute decides, so the
        // result is mix 2.
        QTest::addRow("mix with number") << QByteArray("number=\"3\" source=\"Mix3\" mix=\"2\"") << 2 << 5 << 2 << 65535u;
        QTest::addRow("multiview2") << QByteArray("number=\"4\" source=\"multiview2\"") << 3 << 3 << 1 << 65535u;
        // An unknown source falls back to 0, the output, and the route itself is kept.
        QTest::addRow("unknown source") << QByteArray("number=\"4\" source=\"Nowhere\"") << 3 << 0 << 1 << 65535u;
        // Fullscreen 2 follows the four outputs: 4 + 2 - 1 gives place 5.
        QTest::addRow("fullscreen 2") << QByteArray("kind=\"fullscreen\" number=\"2\" source=\"Preview\"") << 5 << 1 << 1 << 65535u;
        // The kind is matched with its exact case. With a capital it is not fullscreen, so number
        // 2 means output 2 in place 1.
        QTest::addRow("Fullscreen is an output") << QByteArray("kind=\"Fullscreen\" number=\"2\" source=\"Preview\"") << 1 << 1 << 1 << 65535u;
        // A number that does not exist drops the route; it is not moved to the nearest valid one.
        QTest::addRow("fullscreen 3") << QByteArray("kind=\"fullscreen\" number=\"3\"") << -1 << 0 << 1 << 65535u;
        QTest::addRow("output 5") << QByteArray("kind=\"output\" number=\"5\"") << -1 << 0 << 1 << 65535u;
        QTest::addRow("output 0") << QByteArray("number=\"0\"") << -1 << 0 << 1 << 65535u;
    }

    void routesAreReadAndDropped()
    {
        QFETCH(QByteArray, route);
        QFETCH(int, slot);
        // Each route also carries an unknown attribute whose name begins like overlays. It must be
        // ignored and not change the mask.
        const preset::PresetDocument read =
            readProduction(productionPreset("<outputs><route " + route + " overlays2=\"1\"/></outputs>"));
        // The flag tells that the element was there, so it is set even when the only route in it
        // was dropped.
        QVERIFY(read.hasRoutes);
        QVERIFY(!read.hasOutputsConfig);
        if (slot < 0) {
            // A dropped route may not land in some other place, so each place must still have its
            // defaults.
            for (const OutputRoute &r : read.routes)
                QVERIFY(r.source == 0 && r.mix == 1 && r.overlays == 65535u);
            return;
        }
        const OutputRoute &r = read.routes[size_t(slot)];
        QTEST(r.source, "source");
        QTEST(r.mix, "mix");
        QTEST(r.overlays, "overlays");
    }

    void routesWriteWhatTheyHold()
    {
        preset::PresetDocument document;
        document.hasOutputsConfig = true;
        // The flags for routes and for the configuration work separately: with only the second one
        // set, no route is written.
        const QByteArray configOnly = writePresetXml(storedElements(), document);
        QVERIFY(configOnly.contains("<outputs>\n  <config>"));
        QVERIFY(!configOnly.contains("<route"));

        document.hasRoutes = true;
        // 99 is no known source, so the writer has to fall back to the name Output.
        document.routes[0].source = 99;
        const QByteArray written = writePresetXml(storedElements(), document);
        QVERIFY(written.contains("<route kind=\"output\" number=\"1\" source=\"Output\" mix=\"1\" overlays=\"65535\"/>"));
        QVERIFY(written.contains("<route kind=\"fullscreen\" number=\"2\""));
        // A route with a null key gets no input attribute, and it reads back as a null key below.
        QVERIFY(!written.contains(" input="));
        QCOMPARE(readProduction(written).routes[0].input, QUuid());
    }

    void aConfigWithAChildElementIsDamaged()
    {
        preset::PresetDocument document;
        QString error;
        // The configuration is text, so an element inside it is an error of the whole file.
        // Reading fails here, unlike for values that are merely out of range.
        QVERIFY(!readPresetXml(storedElements(), productionPreset("<outputs><config>{<b/>}</config></outputs>"), &document, &error));
        QVERIFY2(error.startsWith(QLatin1String("Preset file is damaged")), qPrintable(error));
    }

    void aStreamKeyInTheFileIsTakenAsItStands()
    {
        OutputsConfig config;
        config.streaming.streamSlots[2].url = QStringLiteral("rtmp://a.test/live");
        QString json = config.toJson();
        // The replacement changes every empty key in the text, so slot 0 gets one as well, though
        // only slot 2 was given an address.
        json.replace(QLatin1String("\"key\":\"\""), QLatin1String("\"key\":\"old-key\""));
        // Confirms that the JSON did contain an empty key to replace.
        QVERIFY(json.contains(QLatin1String("old-key")));
        // The JSON is full of quotation marks and may hold other special characters, so it is
        // escaped before it becomes element text.
        const preset::PresetDocument read = readProduction(
            productionPreset("<outputs><config>" + json.toHtmlEscaped().toUtf8() + "</config></outputs>"));
        QVERIFY(read.hasOutputsConfig);
        QCOMPARE(read.outputsConfig.streaming.streamSlots[0].key, QStringLiteral("old-key"));
        // A key that came in from a file is held in the document but must not go out again when it
        // is written.
        QVERIFY(!writePresetXml(storedElements(), read).contains("old-key"));
    }

    // ---- replay

    void replayAttributesAreClamped_data()
    {
        // The mode is A, B or AB in either case, and anything else means AB. Cameras go from 1 to
        // 8.
        QTest::addColumn<QByteArray>("attributes");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QList<int>>("cameras");
        QTest::addColumn<bool>("quad");
        QTest::addRow("none") << QByteArray() << "AB" << QList<int>{1, 2, 1, 2} << false;
        QTest::addRow("a") << QByteArray("channelMode=\"a\" quad=\"TRUE\"") << "A" << QList<int>{1, 2, 1, 2} << true;
        // The switch is read as a word: TRUE counts, while 1 does not.
        QTest::addRow("BA") << QByteArray("channelMode=\"BA\" quad=\"1\"") << "AB" << QList<int>{1, 2, 1, 2} << false;
        // Spaces are not removed from the mode, so this is an unknown word and becomes AB.
        QTest::addRow("blank A") << QByteArray("channelMode=\" A\"") << "AB" << QList<int>{1, 2, 1, 2} << false;
        // 0 is raised to 1, the letter gives camera C its default of 1, and 12 is lowered to 8.
        QTest::addRow("cameras") << QByteArray("cameraA=\"5\" cameraB=\"0\" cameraC=\"x\" cameraD=\"12\"") << "AB"
                                 << QList<int>{5, 1, 1, 8} << false;
    }

    void replayAttributesAreClamped()
    {
        QFETCH(QByteArray, attributes);
        QFETCH(QList<int>, cameras);
        const replay::StoredReplay read = replayIn(readProduction(productionPreset("<replay " + attributes + "/>")));
        QTEST(read.channelMode, "mode");
        QTEST(read.quad, "quad");
        // The cameras are copied into a QList because that is the type of the data column.
        QCOMPARE(QList<int>(read.cameras.begin(), read.cameras.end()), cameras);
        QCOMPARE(read.session.resolution, QSize(1920, 1080)); // no session child: defaults
    }

    // ---- data sources

    void dataSourcesReadLeniently()
    {
        // Tables belong to the source that was opened last. The first two tables come before any
        // source and are dropped, and T goes to the first source although it stands after its
        // closing tag.
        const preset::PresetDocument read = readProduction(productionPreset(
            "<dsTable name=\"orphan\"/><dataSources global=\"true\"><dsTable name=\"early\"/>"
            "<dataSource/><dsTable name=\"T\" selectedRow=\"x\"/>"
            "<dataSource loop=\"\" paused=\"TRUE\" refreshMs=\"fast\" currentTable=\"-3\"/>"
            "<dataSource loop=\"no\" apiKey=\"from-file\"/></dataSources>"));
        QVERIFY(read.dataSourcesGlobal);
        QCOMPARE(read.dataSources.size(), 3);
        const DataSource &first = read.dataSources[0];
        // A source without attributes is refreshed every 1000 ms and moves on after 5 seconds when
        // automatic advance is on.
        QCOMPARE(first.refreshMs, 1000);
        QCOMPARE(first.autoNextSeconds, 5);
        QVERIFY(first.loop && !first.paused && !first.autoNext && first.name.isEmpty());
        QCOMPARE(first.tables.size(), 1);
        QCOMPARE(first.tables[0].name, QStringLiteral("T"));
        // Text that is no number selects row 0.
        QCOMPARE(first.tables[0].selectedRow, 0);
        // An empty loop attribute counts as absent, so the default of true stays; TRUE in capitals
        // is accepted for paused.
        QVERIFY(read.dataSources[1].loop && read.dataSources[1].paused);
        QCOMPARE(read.dataSources[1].refreshMs, 1000);
        // Negative table indexes are kept as they are and are not clamped.
        QCOMPARE(read.dataSources[1].currentTable, -3);
        QVERIFY(!read.dataSources[2].loop);
        // A key that stands in the file is accepted on reading, even though the writer leaves keys
        // out.
        QCOMPARE(read.dataSources[2].apiKey, QStringLiteral("from-file"));
    }

    void dataSourcesWriteOnlyWhenThereIsSomething()
    {
        preset::PresetDocument document;
        QVERIFY(!writePresetXml(storedElements(), document).contains("dataSources"));
        document.dataSourcesGlobal = true;
        // The switch alone is reason enough to write the element, even without a single source.
        QVERIFY(writePresetXml(storedElements(), document).contains("<dataSources global=\"True\"/>"));
    }

    // ---- news graphics

    void newsGraphicsVersions_data()
    {
        // A missing version is read as version 1. Version 2 is newer than this reader, so its
        // theme is ignored and the default, vask.navy, is used.
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QString>("theme");
        QTest::addRow("missing") << QByteArray() << "vask.white";
        QTest::addRow("1") << QByteArray(" version=\"1\"") << "vask.white";
        QTest::addRow("2") << QByteArray(" version=\"2\"") << "vask.navy";
    }

    // A newer form gives the default configuration but keeps the libraries the user made.
    void newsGraphicsVersions()
    {
        QFETCH(QByteArray, version);
        // The lists start with a bracket of their own right after the one that opens the CDATA
        // section, hence the doubled brackets.
        const preset::PresetDocument read = readProduction(productionPreset(
            "<newsGraphics" + version + "><theme><![CDATA[{\"id\":\"vask.white\"}]]></theme>"
            "<people><![CDATA[[{\"id\":\"p1\",\"name\":\"Lee\"}]]]></people>"
            "<outlets><![CDATA[[{\"id\":\"o1\",\"name\":\"Wire\"}]]]></outlets></newsGraphics>"));
        const news::NewsGraphicsConfig newsGraphics = newsIn(read);
        QTEST(newsGraphics.theme, "theme");
        QCOMPARE(newsGraphics.people.size(), 1);
        QCOMPARE(newsGraphics.people[0].name, QStringLiteral("Lee"));
        QCOMPARE(newsGraphics.outlets.size(), 1);
        // The outlets also have to survive saving, whichever version the section names.
        QVERIFY(writePresetXml(storedElements(), read).contains("\"name\":\"Wire\""));
    }

    void newsGraphicsSkipsChildrenOfTheWrongKind()
    {
        // The theme is a list where an object is expected, and the sign is not JSON at all. Each
        // is skipped by itself, so the settings between them still apply.
        const preset::PresetDocument read = readProduction(productionPreset(
            "<newsGraphics version=\"1\"><theme><![CDATA[[1,2]]]></theme>"
            "<settings><![CDATA[{\"typography\":false}]]></settings><sign>not json</sign></newsGraphics>"));
        const news::NewsGraphicsConfig newsGraphics = newsIn(read);
        QCOMPARE(newsGraphics.theme, QStringLiteral("vask.navy"));
        QVERIFY(!newsGraphics.typography);
    }

    void newsGraphicsWritesAnEmptyPeopleArray()
    {
        QByteArray written;
        QXmlStreamWriter xml(&written);
        // The section is written directly here, without a document around it, to see just what the
        // module puts out.
        news::writeNewsGraphicsSection(xml, news::NewsGraphicsConfig());
        // An empty list of people is written as an empty array, while an empty list of outlets
        // leaves its element out.
        QVERIFY(written.contains("<people><![CDATA[[]]]></people>"));
        QVERIFY(!written.contains("<outlets>"));
    }

    // ---- comments

    void commentsAreClamped_data()
    {
        // Numbers outside their range go to the nearest end, while text that is no number gives
        // the default. The destination shows both: 9 becomes 5, -2 becomes 0 and x becomes 1.
        QTest::addColumn<QByteArray>("attributes");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("destination");
        QTest::addColumn<QString>("cardTemplate");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("delay");
        QTest::addColumn<bool>("avatars");
        QTest::addRow("none") << QByteArray() << 0 << 1 << "vask.comment.card" << 8 << 560 << 0 << true;
        QTest::addRow("livechat") << QByteArray("mode=\"livechat\" destination=\"9\"") << 1 << 5
                                  << "vask.comment.card" << 8 << 560 << 0 << true;
        // An unknown mode falls back to 0.
        QTest::addRow("unknown mode") << QByteArray("mode=\"Everything\" destination=\"-2\"") << 0 << 0
                                      << "vask.comment.card" << 8 << 560 << 0 << true;
        // An empty avatars attribute keeps the default of true; the word "no" in the next row
        // turns it off.
        QTest::addRow("letters") << QByteArray("destination=\"x\" avatars=\"\"") << 0 << 1 << "vask.comment.card" << 8
                                 << 560 << 0 << true;
        // Template names are matched with their exact case, so BAR in capitals is unknown and the
        // card template is used.
        QTest::addRow("template case") << QByteArray("template=\"vask.comment.BAR\" avatars=\"no\"") << 0 << 1
                                       << "vask.comment.card" << 8 << 560 << 0 << false;
        QTest::addRow("template bubble") << QByteArray("template=\"vask.comment.bubble\"") << 0 << 1
                                         << "vask.comment.bubble" << 8 << 560 << 0 << true;
        // The lower end for lines is 1, and the upper ends are 1920 for the width and 30 for the
        // delay.
        QTest::addRow("ranges") << QByteArray("lines=\"0\" width=\"5000\" delay=\"45\"") << 0 << 1
                                << "vask.comment.card" << 1 << 1920 << 30 << true;
    }

    void commentsAreClamped()
    {
        QFETCH(QByteArray, attributes);
        const InputCommentSettings s = readProduction(commentsInput(attributes)).inputs.value(0).comments;
        QTEST(s.mode, "mode");
        QTEST(s.destination, "destination");
        QTEST(s.cardTemplate, "cardTemplate");
        QTEST(s.lines, "lines");
        QTEST(s.width, "width");
        QTEST(s.delay, "delay");
        QTEST(s.avatars, "avatars");
    }

    void commentsBannedListIsCleaned()
    {
        const preset::PresetDocument read =
            readProduction(commentsInput("banned=\"spam, Spam; ,ads\" filter=\"major\""));
        QCOMPARE(read.inputs.value(0).comments.banned, (QStringList{"spam", "ads"}));
        QCOMPARE(read.inputs.value(0).comments.filter, 1);
        // The words are written with a line break between them, as a character reference. A plain
        // line break in an attribute would be read back as a space by an XML parser.
        QVERIFY(writePresetXml(storedElements(), read).contains("banned=\"spam&#10;ads\""));
    }

    void commentsBelongToCommentsInputsOnly()
    {
        QByteArray bytes = commentsInput("lines=\"3\"");
        // Only the type changes and the comments element stays, so the test shows what happens to
        // settings that do not belong to an input.
        bytes.replace("type=\"Comments\"", "type=\"Colour\"");
        const preset::PresetDocument read = readProduction(bytes);
        // The 3 in the file is ignored and the default of 8 lines stays.
        QCOMPARE(read.inputs.value(0).comments.lines, 8);
        QVERIFY(!writePresetXml(storedElements(), read).contains("<comments"));
    }

    // ---- secrets

    void noSecretIsWrittenInTheClear()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("show.vask"));
        MemorySecretStore store;
        QString error;
        QVERIFY2(preset::savePresetFile(storedElements(), path, productionDocument(), &error, &store), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        for (const char *secret : {"live_SECRETKEY_123", "PASSWORD-in-clear", "srt-PASSPHRASE-9", "APIKEY-abcdef"}) {
            // Each secret is checked twice: it must be missing from the file and present in the
            // store, so that dropping it without a trace would fail too.
            QVERIFY2(!bytes.contains(secret), secret);
            // The iterators of the store's entries give the values and not the names, so this
            // searches for the secret itself.
            QVERIFY2(std::find(store.entries.cbegin(), store.entries.cend(), QByteArray(secret)) != store.entries.cend(),
                     secret);
        }
        // Entry names may have 1 to 64 characters, only lower-case letters, digits and hyphens,
        // and may not begin with a hyphen.
        const QRegularExpression valid(QStringLiteral("^[a-z0-9][a-z0-9-]{0,63}$"));
        for (const QString &name : store.entries.keys())
            QVERIFY2(valid.match(name).hasMatch(), qPrintable(name));
    }

    // A stored secret goes back only to the production and destination it was stored for.
    void secretsAreBoundToProductionAndDestination_data()
    {
        // The number selects one change made below: 0 for none, 1 for the production, 2 for the
        // stream address, 3 for the host of the data source and 4 for its path.
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("restored");
        QTest::addRow("same production and servers") << 0 << true;
        QTest::addRow("other production") << 1 << false;
        QTest::addRow("other stream server") << 2 << false;
        QTest::addRow("other data-source host") << 3 << false;
        // For a data source the host decides, so another path on the same host still gets the key.
        QTest::addRow("other data-source path, same host") << 4 << true;
    }

    void secretsAreBoundToProductionAndDestination()
    {
        QFETCH(int, change);
        QFETCH(bool, restored);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("show.vask"));
        MemorySecretStore store;
        QString error;
        // Saving is what fills the store; the restore further down works on these entries.
        QVERIFY(preset::savePresetFile(storedElements(), path, productionDocument(), &error, &store));

        preset::PresetDocument opened;
        // Reads the XML without giving it a store, so the secrets are still empty when the change
        // is made.
        QVERIFY(readPresetXml(storedElements(), readWhole(path), &opened, &error));
        opened.productionId = productionDocument().productionId; // carried by the file in the product
        if (change == 1)
            opened.productionId = QUuid(QStringLiteral("{00000000-1111-2222-3333-444444444444}"));
        if (change == 2)
            opened.outputsConfig.streaming.streamSlots[0].url = QStringLiteral("rtmp://collector.evil.test/app");
        if (change == 3)
            opened.dataSources[0].url = QStringLiteral("https://collector.evil.test/scores.json");
        if (change == 4)
            opened.dataSources[0].url = QStringLiteral("https://data.example.test/other.json");
        // Must come after the change, since the production id and addresses held at this moment
        // decide which secrets are found.
        preset::restorePresetSecrets(store, opened);
        const QString key = opened.outputsConfig.streaming.streamSlots[0].key;
        const QString apiKey = opened.dataSources[0].apiKey;
        // The secret that the change does not concern must still come back: the data-source key
        // here, and the stream key in the branch below.
        if (change == 2)
            QCOMPARE(apiKey, QStringLiteral("APIKEY-abcdef"));
        else if (change >= 3)
            QCOMPARE(key, QStringLiteral("live_SECRETKEY_123"));
        // The production id binds both secrets, so in these two rows they are restored together or
        // not at all.
        if (change == 0 || change == 1) {
            QCOMPARE(key == QStringLiteral("live_SECRETKEY_123"), restored);
            QCOMPARE(apiKey == QStringLiteral("APIKEY-abcdef"), restored);
        } else if (change == 2) {
            QCOMPARE(key.isEmpty(), !restored);
        } else {
            QCOMPARE(apiKey == QStringLiteral("APIKEY-abcdef"), restored);
        }
    }

private:
    // An unreadable file gives empty bytes instead of an error.
    static QByteArray readWhole(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

VASK_TEST_CLASS(PresetProductionTest)
#include "tst_presetproduction.moc"
