/*
 * Checks that a preset document filled with varied inputs survives being written to XML and read
 * back. One builder makes the document in code, and both tests take it as the reference. The first
 * test compares the writer's bytes with a stored fixture, then reads the fixture and writes it
 * again. The second reads the same fixture and compares each input with the one built in code.
 * Setting VASK_WRITE_FIXTURES to 1 makes the first test rewrite the fixture before using it, so a
 * change to the builder or the writer's output calls for such a run.
 */
#include "common/testmain.h"
#include "presetfixtures.h"
#include "preset/presetxml.h"

#include <QFile>
#include <QTest>

using namespace kelm;
using namespace presettest;

namespace {

// One input per element kind, each element away from its defaults, so every attribute is written.
preset::PresetDocument everyInputElement()
{
    preset::PresetDocument document;
    // Key 50 lies outside the range 1 to 11 that the inputs below receive.
    document.productionId = fixedKey(50);
    document.audioMix.processing.eq = true;
    document.audioMix.processing.eqDb[3] = -4.5;
    document.audioMix.processing.compressorRatio = 3.5;
    document.audioMix.headphonesPostMaster = true;
    document.audioMix.buses[2].volume = 42.0;
    document.audioMix.buses[2].sendToMaster = true;
    // Keys follow list order because the size is read before the append: the title gets
    // fixedKey(1), the clip fixedKey(2), the photos fixedKey(3). Inserting an input in the middle
    // shifts the later keys and so changes what the fixedKey references below point at. The
    // returned reference points into the list, and the next call may reallocate it, so finish
    // filling one input before adding another.
    const auto add = [&](int type, const QString &title) -> InputItem & {
        InputItem input;
        input.key = fixedKey(document.inputs.size() + 1);
        input.type = type;
        input.title = title;
        document.inputs.append(input);
        return document.inputs.last();
    };

    InputItem &title = add(6, QStringLiteral("Lower third"));
    title.titleTemplate = QStringLiteral("/titles/lower third.gtzip");
    title.guest = QStringLiteral("Guest One");
    TitleField text;
    text.name = QStringLiteral("Name.Text");
    // The angle brackets force the writer to escape the text and the reader to restore it.
    text.text = QStringLiteral("Ada <Lovelace>");
    text.colour = QColor(255, 0, 0, 128);
    text.fontFamily = QStringLiteral("Noto Sans");
    text.fontSize = 48;
    text.fontWeight = 700;
    text.italic = text.underline = text.strikeout = true;
    text.lineSpacing = 1.25;
    text.tickerSpeed = 7;
    text.tickerDirection = QStringLiteral("Right");
    text.tickerType = true;
    text.binding.source = QStringLiteral("Scores");
    text.binding.table = QStringLiteral("Sheet1");
    text.binding.column = QStringLiteral("Home");
    text.binding.row = 3;
    text.binding.format = QStringLiteral("{0:N2}");
    text.binding.formatType = QStringLiteral("Number");
    TitleField clock;
    clock.name = QStringLiteral("Clock.Text");
    clock.visible = false;
    clock.countdown.enabled = true;
    clock.countdown.duration = 600000;
    clock.countdown.stop = 5000;
    clock.countdown.format = QStringLiteral("mm:ss");
    clock.countdown.reverse = true;
    clock.countdown.showWhenStopped = true;
    // The three fields divide the work: the first carries styling and a data binding, the second a
    // countdown, and this one an image path held in the text member.
    TitleField image;
    image.name = QStringLiteral("Logo.Source");
    image.kind = TitleFieldImage;
    image.text = QStringLiteral("/media/logo.png");
    title.titleFields = {text, clock, image};
    // The empty middle value and the empty second preset must keep their places; dropping either
    // would shift or shorten the list.
    title.titlePresets = {{QStringLiteral("Ada"), QString(), QStringLiteral("#ff00ff00")}, {}};

    InputItem &clip = add(3, QStringLiteral("Clip"));
    clip.file = QStringLiteral("/media/clip.mp4");
    clip.hasAudio = true;
    clip.toMaster = true;
    // Bits 1 and 3 give a mask of 2 + 8 = 10, so the set bits are not adjacent.
    clip.busMask = quint8((1u << 1) | (1u << 3));
    clip.gainDb = 6.5;
    clip.channelMode = 1;
    // The paired values differ from each other, so swapping the two channels would not go
    // unnoticed.
    clip.channelVolume = {80.0, 90.0};
    clip.channelGainDb = {1.0, 2.0};
    clip.channelMixer[5] = 50.0;
    clip.delayMs = 120;
    clip.autoGain = clip.eq = clip.compressor = clip.gate = clip.soloPFL = clip.metersPreFader = true;
    clip.stripVisible = false;
    clip.eqDb[0] = 3.0;
    clip.compressorRatio = 4.0;
    clip.compressorThresholdDb = -24.0;
    clip.gateThresholdDb = -50.0;
    clip.headphonesVolume = 75.0;
    clip.busVolume[2] = 60.0;
    clip.aiAudio = true;
    clip.audioRole = AiAudio::ChannelPick{AiAudio::ChannelPick::Microphone, 3, QString()};
    clip.deviceChannels = audio::ChannelSpec{2, false};
    // A default trigger comes before the filled one, so the list also covers an entry with nothing
    // set. The effects list further down does the same.
    clip.triggers = {InputTrigger(), InputTrigger{QStringLiteral("OnPlaybackTime"), QStringLiteral("OverlayInput1In"),
                                                  QStringLiteral("2"), 0, 250, QStringLiteral("x"), 2, false, 12}};
    clip.tallyComPort = QStringLiteral("/dev/ttyUSB0");
    clip.tallyNumber = 2;
    clip.ptzDevice = QStringLiteral("PTZ Optics VISCA UDP");
    clip.ptzAddress = QStringLiteral("127.0.0.1");
    clip.ptzSpeed = 0.25;
    clip.ptzAlwaysShowPreviewImage = true;
    clip.ptzVirtualOf = fixedKey(9);
    clip.ptzHasPosition = true;
    clip.ptzPan = -100;
    clip.ptzTilt = 50;
    clip.ptzZoom = 2000;
    // This is an alias into the clip's own list element, so it is bound by the same limit as the
    // clip reference: no use after the next add.
    PictureSettings &picture = clip.video;
    picture.preview = fixedKey(1);
    picture.effect = QStringLiteral("Wipe");
    picture.duration = 750;
    picture.source = fixedKey(2);
    picture.adjust.red = -20;
    picture.adjust.alpha = 200;
    picture.adjust.rec601to709 = true;
    picture.cc.liftR = 0.1;
    picture.cc.liftY = 0.05;
    picture.cc.gainB = 1.5;
    picture.cc.gainY = 1.25;
    picture.cc.hue = 0.2;
    picture.key.enabled = true;
    picture.key.colour = QColor(0, 255, 0);
    picture.key.toleranceG = 40;
    picture.key.chroma = 30;
    picture.key.antiAliasingLevel = 2;
    picture.key.keyFillInput = fixedKey(3);
    picture.position.zoomX = 0.5;
    picture.position.panX = -0.25;
    picture.position.rotateOriginX = 0.1;
    picture.position.sourceRotation = 180;
    picture.position.borderColour = QColor(10, 20, 30, 40);
    picture.position.borderThickness = 3.0;
    // Layers 0, 3 and 9 are changed in different ways and those between are left alone, so a
    // layer's index has to survive along with its content.
    picture.layers[0].input = fixedKey(4);
    picture.layers[0].position.zoomY = 0.3;
    picture.layers[0].position.border = true;
    picture.layers[3].visible = false;
    picture.layers[9].hasTemplate = true;
    picture.layers[9].templatePosition = defaultLayerPosition();
    picture.layers[9].templatePosition.panY = 0.5;
    picture.effects = {VideoEffect(), VideoEffect{1, QStringLiteral("Warm"), false, 0.5, QStringLiteral("/luts/warm.cube"),
                                                  0.1, 0.2, 0.9, 0.8}};
    clip.aiCamera.enabled = true;
    clip.aiCamera.mode = 1;
    clip.aiCamera.shot = 4;
    clip.aiCamera.headroom = 0.15;
    clip.aiCamera.autoResume = 30;
    clip.aiCamera.targetLookSide = -1;

    InputItem &photos = add(9, QStringLiteral("Photos"));
    photos.listItems = {QStringLiteral("/p/a.jpg"), QStringLiteral("/p/b & c.jpg"), QStringLiteral("/p/d.jpg")};
    // Flags pair with listItems by position, so here "/p/b & c.jpg" is the disabled one. Keep both
    // lists the same length when adding a photo.
    photos.listItemEnabled = {true, false, true};
    photos.selected = 1;
    photos.autoNext = false;
    photos.slideSeconds = 5;
    photos.slideEffect = QStringLiteral("Zoom");
    photos.folder = QStringLiteral("/p");
    InputItem &slides = add(14, QStringLiteral("Slides"));
    slides.sourceFile = QStringLiteral("/talks/deck.pptx");
    InputItem &stream = add(12, QStringLiteral("Stream"));
    stream.media.streamType = QStringLiteral("SRT (Caller)");
    stream.media.url = QStringLiteral("srt://127.0.0.1:9000");
    stream.media.srtHost = QStringLiteral("127.0.0.1");
    stream.media.srtPort = 9000;
    stream.media.srtStreamId = QStringLiteral("live/one");
    stream.media.bindAddress = QStringLiteral("127.0.0.1");
    stream.media.lowLatency = true;
    stream.hasAudio = true;
    InputItem &desktop = add(11, QStringLiteral("Desktop"));
    desktop.media.target = QStringLiteral("DISPLAY1");
    desktop.media.method = QStringLiteral("GDI");
    InputItem &delay = add(13, QStringLiteral("Delay"));
    delay.media.delaySeconds = 30;
    delay.media.delaySpeed = 0.5;
    // Only the url is set here, not srtHost; the read-back test allows for the host the reader
    // derives from it.
    InputItem &page = add(15, QStringLiteral("Page"));
    page.media.url = QStringLiteral("http://127.0.0.1/page");
    page.media.css = QStringLiteral("body { background: transparent; }");
    page.media.keyboard = true;
    page.media.captureAudio = true;
    page.hasAudio = true;
    InputItem &omt = add(24, QStringLiteral("OMT"));
    omt.media.omtSource = QStringLiteral("studio (cam 1)");
    omt.media.omtQuality = QStringLiteral("High");
    omt.media.omtDevice = QStringLiteral("pd_0123abcd");
    omt.media.omtDeviceName = QStringLiteral("Phone");
    omt.hasAudio = true;
    InputItem &ndi = add(29, QStringLiteral("NDI"));
    ndi.media.ndiSource = QStringLiteral("HOST (Output)");
    ndi.media.ndiUrl = QStringLiteral("127.0.0.1:5961");
    ndi.media.ndiLowLatency = true;
    ndi.hasAudio = true;
    InputItem &set = add(21, QStringLiteral("Set"));
    set.media.set = QStringLiteral("newsroom");
    set.media.shot = 3;
    set.media.hidden = {QStringLiteral("Desk"), QStringLiteral("Screen")};
    document.previewKey = document.activeKey = fixedKey(1);
    return document;
}

} // namespace

// The two tests cover different gaps. Comparing bytes cannot reveal a member the writer never
// emits, since both outputs would lack it; comparing inputs member by member can.
class PresetInputFixtureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyElementRoundTripsThroughItsFixture()
    {
        const QByteArray written = writePresetXml(storedElements(), everyInputElement());
        // An unset variable reads as 0, so normal runs leave the fixture alone. The file object
        // closes at the end of this block, which flushes the bytes before they are read below. Qt
        // Test runs slots in declaration order, so this test must stay first for the other to see
        // the new fixture.
        if (qEnvironmentVariableIntValue("VASK_WRITE_FIXTURES") == 1) {
            QFile out(dataPath(QStringLiteral("inputelements.vask")));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(written);
        }
        const QByteArray golden = readData(QStringLiteral("inputelements.vask"));
        QVERIFY(!golden.isEmpty());
        QCOMPARE(written, golden);
        // Guards against an element vanishing from the builder and the fixture together, which the
        // byte comparison would accept. The trailing space keeps "<title " from matching
        // "<titlePreset>", and "<videoLayer " from matching "<videoLayerTemplate ".
        for (const char *element : {"<title ", "<field ", "<countdown ", "<binding ", "<titlePreset>", "<v>", "<list ",
                                    "<item ", "<source ", "<omt ", "<ndi ", "<virtualSet ", "<trigger ", "<tally ", "<ptz ",
                                    "<videoMix ", "<videoVirtual ", "<videoAdjust ", "<videoCC ", "<videoKey ",
                                    "<videoPosition ", "<videoLayer ", "<videoLayerTemplate ", "<videoEffect ",
                                    "<aiCamera ", "<bus "})
            QVERIFY2(golden.contains(element), element);

        preset::PresetDocument read;
        QString error;
        QVERIFY2(readPresetXml(storedElements(), golden, &read, &error), qPrintable(error));
        QCOMPARE(writePresetXml(storedElements(), read), golden);
        // These document-level values are checked against literals because the other test compares
        // inputs only.
        QCOMPARE(read.productionId, fixedKey(50));
        QCOMPARE(read.audioMix.buses[2].volume, 42.0);
    }

    void everyInputReadsBackEqual_data()
    {
        QTest::addColumn<int>("index");
        const preset::PresetDocument document = everyInputElement();
        // Rows are named after input titles, so keep titles distinct to tell failures apart.
        for (int i = 0; i < document.inputs.size(); ++i)
            QTest::addRow("%s", qPrintable(document.inputs.at(i).title)) << i;
    }

    void everyInputReadsBackEqual()
    {
        QFETCH(int, index);
        // The input is copied out before the temporary document is destroyed.
        InputItem expected = everyInputElement().inputs.at(index);
        preset::PresetDocument read;
        QString error;
        QVERIFY(readPresetXml(storedElements(), readData(QStringLiteral("inputelements.vask")), &read, &error));
        // If the reader returned too few inputs, value() yields a default item, so the comparison
        // fails instead of indexing past the end.
        const InputItem actual = read.inputs.value(index);
        expected.colour = QColor(Qt::black); // no colour written for these kinds
        if (expected.type == 15) // every source attribute is read whatever the kind: the host comes from the url
            expected.media.srtHost = QStringLiteral("127.0.0.1");
        // A failure reports just the input's title, not which member differed.
        QVERIFY2(actual == expected, qPrintable(expected.title));
    }
};

VASK_TEST_CLASS(PresetInputFixtureTest)
#include "tst_presetinputfixture.moc"
