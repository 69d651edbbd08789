/*
 * Builds the state XML of a production with ApiServer::buildStateXml() and looks for exact
 * fragments in it: attributes of the input kinds, production-wide elements, their order, their
 * escaping and their number forms. The rows of the two largest tables carry a function that
 * changes a fresh engine, plus the texts that must and must not appear, and checkDocument() puts
 * these together. Fragments often span several neighbouring attributes, so a new or moved
 * attribute in the document can break many rows. Two smaller classes check that changed API
 * settings reach the running servers and that a query string is split into the fields of a call.
 */
#include "common/testmain.h"
#include "api/apiserver.h"
#include "api/statexml.h"
#include "api/tcpapiserver.h"
#include "api/xmltext.h"
#include "call/callmodule.h"
#include "core/recordingstopreason.h"
#include "core/settings.h"
#include "app/startup.h"
#include "core/engine.h"
#include "layouts/layoutsmodule.h"
#include "news/newsmodule.h"
#include "news/newsstatecredit.h"
#include "news/newsstatexml.h"
#include "titles/commentfunctions.h"
#include "titles/commentsmodule.h"
#include "youtube/youtubemodule.h"

#include <QProcess>
#include <QTemporaryFile>
#include <QTcpSocket>
#include <QTest>
#include <functional>

using namespace kelm;

namespace {

// The item belongs to no engine yet. Its random key lets a test point the output, a layer or a
// route at it once it has been added.
InputItem stateTestInput(const QString &title, int type)
{
    InputItem item;
    item.key = QUuid::createUuid();
    item.type = type;
    item.title = title;
    return item;
}

// True when xmllint parses the document without complaint. The program's error output goes to the
// caller, which prints it when the check fails.
bool xmllintAccepts(const QString &document, QString *output)
{
    QTemporaryFile file;
    if (!file.open())
        return false;
    file.write(document.toUtf8());
    // The other process reads the file from disk, so nothing may be left in the write buffer.
    file.flush();
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file.fileName()});
    lint.waitForFinished(10000);
    *output = QString::fromUtf8(lint.readAllStandardError());
    return lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0;
}

// Changes one production before its document is built; tables of cases carry one each.
using StateSetup = std::function<void(Engine &)>;

// Naming a device for a bus is what enables it. Buses count from 1 for A, so the list {1, 4}
// enables A and D.
Settings stateSettingsWithBuses(std::initializer_list<int> buses)
{
    Settings settings;
    for (const int bus : buses)
        settings.setBusDevice(bus, QStringLiteral("Speakers"));
    return settings;
}

// The reference points into the engine's input list. Adding another input may move that list, so
// finish with one reference, or copy its key, before the next call.
InputItem &addStateInput(Engine &engine, int type, const QString &title = QStringLiteral("T"))
{
    engine.mutableState().inputs << stateTestInput(title, type);
    return engine.mutableState().inputs.last();
}

// The news graphics, the layout element and the call, comment and YouTube attributes of the
// document come from their modules, as in the program.
void addDocumentModules(Engine &engine)
{
    engine.addModule(std::make_unique<news::NewsModule>(engine));
    engine.addModule(std::make_unique<news::LayoutsModule>(engine));
    engine.addModule(std::make_unique<call::CallModule>(engine));
    engine.addModule(std::make_unique<comments::CommentsModule>(engine));
    engine.addModule(std::make_unique<youtube::YouTubeModule>(engine));
}

// A known key, for rows whose expected text contains the key itself, such as the layers and the
// return input of a remote device.
const QUuid kStateFixedKey = QUuid(QStringLiteral("{11111111-2222-3333-4444-555555555555}"));

} // namespace

// Lets a table column hold the setup function and QFETCH read it back. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(StateSetup)

class StateXmlTest : public QObject
{
    Q_OBJECT

    // The document of a production changed by `setup`, checked for `present` and `absent` texts.
    static void checkDocument(const StateSetup &setup, const QStringList &present, const QStringList &absent,
                              const Settings &settings = Settings())
    {
        // Settings go in with the constructor, so the buses they enable are known before the setup
        // runs.
        Engine engine(std::make_shared<ManualClock>(), settings);
        addDocumentModules(engine);
        setup(engine);
        const QString xml = ApiServer::buildStateXml(engine);
        // A failed QVERIFY2 returns from this helper only and not from the test that called it.
        // Callers should therefore have nothing left to do after checkDocument().
        for (const QString &text : present)
            QVERIFY2(xml.contains(text), qPrintable(QStringLiteral("missing %1 in %2").arg(text, xml)));
        // The message includes the whole document, because a text that shouldn't be there is
        // easiest to place by its surroundings.
        for (const QString &text : absent)
            QVERIFY2(!xml.contains(text), qPrintable(QStringLiteral("unexpected %1 in %2").arg(text, xml)));
    }

private Q_SLOTS:
    // The fixed frame of the document: how it starts, which elements follow each other and how it
    // ends when there are no inputs.
    void emptyProductionFrame()
    {
        Engine engine(std::make_shared<ManualClock>());
        addDocumentModules(engine);
        const QString xml = ApiServer::buildStateXml(engine);
        QVERIFY(xml.startsWith(QStringLiteral("<zovo><version>0.1.29</version><edition>VASK</edition><inputs></inputs><outputs>")));
        // The preset element is left out altogether when no preset has been opened, rather than
        // written empty.
        QVERIFY(!xml.contains(QStringLiteral("<preset>")));
        QVERIFY(xml.contains(QStringLiteral("</transitions><recording>False</recording><external>False</external>"
                                            "<streaming>False</streaming><playList>False</playList>")));
        QVERIFY(xml.contains(QStringLiteral("headphonesVolume=\"100\" /></audio><newsGraphics theme=\"navy\"")));
        QVERIFY(xml.endsWith(QStringLiteral("</value4></dynamic></zovo>")));
        QString lint;
        QVERIFY2(xmllintAccepts(xml, &lint), qPrintable(lint));
    }

    void hostileValuesAreEscapedAndParse()
    {
        Engine engine(std::make_shared<ManualClock>());
        addDocumentModules(engine);
        // Each piece breaks a different thing: the quotes and brackets break out of attributes and
        // text, the percent sign with a digit would be replaced if the value ever became the
        // pattern of QString::arg(), and U+0001 and the lone surrogate are not allowed in XML at
        // all. The tail tries to close the element and add a new one.
        const QString hostile = QStringLiteral("'<\"&%1\n") + QChar(0x01) + QChar(0xD800) + QStringLiteral("\"/><evil/>");
        // This title leaves out the newline and the tail, so the exact escaped form can be
        // compared below, once as an attribute and once as element text.
        InputItem input = stateTestInput(QStringLiteral("'<\"&%1") + QChar(0x01) + QChar(0xD800), 1);
        engine.mutableState().inputs << input;
        InputItem &call = addStateInput(engine, InputKind::VideoCall, hostile);
        call.call.videoSource = hostile;
        call.call.remote = hostile;
        call.call.remoteDevice = hostile;
        call.call.remoteDeviceName = hostile;
        // State 3 is a connected call. The guest name is left empty in the waiting state, so the
        // hostile name would not be reached otherwise.
        call.call.runtime.state = 3;
        call.call.runtime.guestName = hostile;
        call.call.runtime.videoStats = hostile;
        InputItem &graphic = addStateInput(engine, InputKind::Graphic, hostile);
        graphic.graphicStyle = hostile;
        graphic.graphicPalette = hostile;
        graphic.hasAudio = true;
        graphic.audioRole.kind = AiAudio::ChannelPick::Music;
        graphic.audioRole.bgmId = hostile;
        InputItem &ndi = addStateInput(engine, InputKind::Ndi, hostile);
        ndi.media.ndiSource = hostile;
        ndi.media.ndiUrl = hostile;
        InputItem &title = addStateInput(engine, InputKind::Title, hostile);
        // One text field and one image field, since the two are written as different elements.
        title.titleFields = {TitleField{}, TitleField{}};
        title.titleFields[0].name = hostile;
        title.titleFields[0].text = hostile;
        title.titleFields[1].kind = TitleFieldImage;
        title.titleFields[1].text = hostile;
        InputItem &news = addStateInput(engine, InputKind::Capture, hostile);
        news.newsGraphics.person = hostile;
        news.newsGraphics.layout.preset = hostile;
        // With a source kind set, the credit and its provider are written for this input.
        news.newsGraphics.source.kind = 1;
        news.newsGraphics.source.provider = hostile;
        news::PersonEntry person;
        person.id = hostile;
        person.name = hostile;
        engine.mutableState().newsGraphics.people << person;
        engine.mutableState().newsGraphics.theme = hostile;
        engine.mutableState().dynamicValues[0] = QStringLiteral("</dynamic><x a=\"1\">");
        engine.mutableState().transitionButtons[0].effect = QStringLiteral("\"><evil/>");
        engine.mutableState().recordingFile = QStringLiteral("a&b<c>.mp4");
        engine.presetPath = QStringLiteral("/tmp/p'q.vask");
        StateXmlReader reader;
        // Only a reader who is logged in gets the join code, so without this line the hostile code
        // would never enter the document.
        reader.loggedIn = true;
        reader.joinCode = [&hostile](const QUuid &) { return CallJoinCode{hostile, 1}; };
        const QString xml = ApiServer::buildStateXml(engine, reader);
        // The percent sign and digit come through unchanged, and the control character and the
        // surrogate are gone without a trace.
        QVERIFY(xml.contains(QStringLiteral("title=\"&apos;&lt;&quot;&amp;%1\" shortTitle=\"&apos;&lt;&quot;&amp;%1\"")));
        QVERIFY(xml.contains(QStringLiteral(">&apos;&lt;&quot;&amp;%1</input>")));
        // The name of the planted element may appear as escaped text, but never as an element.
        QVERIFY(!xml.contains(QStringLiteral("<evil/>")));
        QVERIFY(!xml.contains(QChar(0x01)));
        QString lint;
        // A fragment search can't see a broken structure elsewhere, so the whole document also
        // goes through the parser.
        QVERIFY2(xmllintAccepts(xml, &lint), qPrintable(lint + xml));
    }

    void inputAttributes()
    {
        Engine engine(std::make_shared<ManualClock>());
        addDocumentModules(engine);
        InputItem colour = stateTestInput(QStringLiteral("C"), 1);
        InputItem video = stateTestInput(QStringLiteral("V"), 3);
        // A finished video reports Completed, and not Paused, although it isn't playing.
        video.completed = true;
        video.position = 1500;
        video.duration = 9000;
        video.loop = true;
        video.hasAudio = true;
        // Volume is written on a curve: 50 becomes 6.25, which is 100 times 0.5 to the fourth
        // power.
        video.volume = 50;
        // Bits 1 and 3 stand for buses A and C. Only A has a device in the settings below, so the
        // attribute reads M,A and leaves C out.
        video.busMask = (1u << 1) | (1u << 3);
        InputItem list = stateTestInput(QStringLiteral("Clips"), 8);
        list.listItems = {QStringLiteral("/m/a.mp4"), QStringLiteral("/m/x.mp4"), QStringLiteral("/m/b.mp4")};
        // The selection counts from zero here and from one in the document, so 2 is written as 3.
        // The file name of that item is added to the title, while shortTitle stays Clips.
        list.selected = 2;
        list.playing = true;
        engine.mutableState().inputs << colour << video << list;
        // The active element gives the input's number and not its key: the video is the second
        // input, so it reads 2.
        engine.mutableState().output = video.key;
        Settings settings;
        settings.setBusDevice(1, QStringLiteral("Speakers")); // bus A enabled, bus C not
        // The settings reach an engine that already has inputs, unlike in checkDocument(), where
        // they are passed at construction.
        engine.applySettings(settings);
        const QString xml = ApiServer::buildStateXml(engine);
        // An input without audio ends its attributes at loop; the volume, mute and bus attributes
        // are not written for it.
        QVERIFY(xml.contains(QStringLiteral("number=\"1\" type=\"Colour\" title=\"C\" shortTitle=\"C\" state=\"Paused\" position=\"0\" duration=\"0\" loop=\"False\">C</input>")));
        QVERIFY(xml.contains(QStringLiteral("state=\"Completed\" position=\"1500\" duration=\"9000\" loop=\"True\" muted=\"False\" volume=\"6.25\" balance=\"0\" solo=\"False\" soloPFL=\"False\" audiobusses=\"M,A\" meterF1=\"0\" meterF2=\"0\" gainDb=\"0\">V")));
        QVERIFY(xml.contains(QStringLiteral("title=\"Clips - b.mp4\" shortTitle=\"Clips\" state=\"Running\" position=\"0\" duration=\"0\" loop=\"False\" selectedIndex=\"3\">Clips - b.mp4<list><item>")));
        // Exactly the selected item carries the mark, and the items are listed with their full
        // paths.
        QVERIFY(xml.contains(QStringLiteral("<item selected=\"true\">/m/b.mp4</item></list></input>")));
        QVERIFY(xml.contains(QStringLiteral("<active>2</active>")));
    }

    // Per-kind attributes, child elements, picture and news elements of one input.
    void inputElements_data()
    {
        QTest::addColumn<StateSetup>("setup");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // Keys appear in the document without braces, so the expected texts use the same form.
        const QString fixed = kStateFixedKey.toString(QUuid::WithoutBraces);

        // The status text follows the loop attribute and is escaped like any other value, with the
        // Korean text left as it is.
        QTest::addRow("input that cannot open") << StateSetup([](Engine &e) {
            addStateInput(e, InputKind::Stream).statusText = QStringLiteral("스트림을 열 수 없음: <refused>");
        }) << QStringList{"loop=\"False\" status=\"스트림을 열 수 없음: &lt;refused&gt;\">T"} << QStringList{};
        // An input without a status text has no status attribute at all, so a client can test for
        // its presence.
        QTest::addRow("input that plays") << StateSetup([](Engine &e) { addStateInput(e, InputKind::Stream); })
                                          << QStringList{"loop=\"False\">T"} << QStringList{" status="};
        // Nothing was selected, yet the index is 1 and the first picture's name is in the text.
        // Unlike a video list, photos don't write out their items.
        QTest::addRow("photos first picture") << StateSetup([](Engine &e) {
            addStateInput(e, InputKind::Photos).listItems = {QStringLiteral("a.png"), QStringLiteral("b.png")};
        }) << QStringList{"selectedIndex=\"1\">T - a.png</input>"} << QStringList{"<list>"};
        // An empty list still reports index 1, and its list element is present but empty.
        QTest::addRow("empty video list") << StateSetup([](Engine &e) { addStateInput(e, InputKind::VideoList); })
                                          << QStringList{"selectedIndex=\"1\">T<list></list></input>"} << QStringList{};
        // Slides count from one as well, but the title stays as it is, without the current slide.
        QTest::addRow("power point") << StateSetup([](Engine &e) {
            InputItem &in = addStateInput(e, InputKind::PowerPoint);
            in.listItems = {QStringLiteral("1"), QStringLiteral("2")};
            in.selected = 1;
        }) << QStringList{"selectedIndex=\"2\">T</input>"} << QStringList{"<list>"};
        // The index counts within each kind of element and not over all fields: B.Text is the
        // third field but the second text, so it gets index 1, and the image starts again at 0.
        // The colour field is not written.
        QTest::addRow("title fields") << StateSetup([](Engine &e) {
            InputItem &in = addStateInput(e, InputKind::Title);
            in.titleFields = {TitleField{}, TitleField{}, TitleField{}, TitleField{}};
            in.titleFields[0].name = QStringLiteral("A.Text");
            in.titleFields[0].text = QStringLiteral("one");
            in.titleFields[1].name = QStringLiteral("I.Source");
            in.titleFields[1].kind = TitleFieldImage;
            in.titleFields[1].text = QStringLiteral("http://host/p.png");
            in.titleFields[2].name = QStringLiteral("B.Text");
            in.titleFields[3].kind = TitleFieldColour;
        }) << QStringList{"selectedIndex=\"0\">T<text index=\"0\" name=\"A.Text\">one</text>"
                          "<image index=\"0\" name=\"I.Source\">http://host/p.png</image>"
                          "<text index=\"1\" name=\"B.Text\"></text></input>"}
           << QStringList{"<color"};
        // ndiUrl is left out when empty, while ndiSource is written even when empty, as the next
        // row shows.
        QTest::addRow("ndi without url") << StateSetup([](Engine &e) {
            addStateInput(e, InputKind::Ndi).media.ndiSource = QStringLiteral("HOST (Cam)");
        }) << QStringList{"ndiSource=\"HOST (Cam)\" ndiBandwidth=\"Highest\" ndiAudio=\"True\" ndiAudioOnly=\"False\" ndiLowLatency=\"False\">"}
           << QStringList{"ndiUrl"};
        QTest::addRow("ndi lowest with url") << StateSetup([](Engine &e) {
            InputItem &in = addStateInput(e, InputKind::Ndi);
            in.media.ndiUrl = QStringLiteral("10.0.0.2:5961");
            in.media.ndiLowBandwidth = true;
        }) << QStringList{"ndiSource=\"\" ndiUrl=\"10.0.0.2:5961\" ndiBandwidth=\"Lowest\""} << QStringList{};
        // A live source without a status text counts as Running. Both device attributes are
        // missing until a device is set.
        QTest::addRow("omt without device") << StateSetup([](Engine &e) { addStateInput(e, InputKind::Omt); })
                                            << QStringList{"state=\"Running\""} << QStringList{"omtDevice"};
        QTest::addRow("omt device") << StateSetup([](Engine &e) {
            InputItem &in = addStateInput(e, InputKind::Omt);
            in.media.omtDevice = QStringLiteral("omt://a");
            in.media.omtDeviceName = QStringLiteral("A & B");
        }) << QStringList{"omtDevice=\"omt://a\" omtDeviceName=\"A &amp; B\">"} << QStringList{};
        // The status text alone turns a live source from Running to Paused.
        QTest::addRow("failed live source") << StateSetup([](Engine &e) {
            addStateInput(e, InputKind::DesktopCapture).statusText = QStringLiteral("Display not found: :99");
        }) << QStringList{"state=\"Paused\"", "status=\"Display not found: :99\""} << QStringList{"state=\"Running\""};
        QTest::addRow("connected comments") << StateSetup([](Engine &e) {
            InputItem &in = addStateInput(e, InputKind::Comments);
            // The status is set by the input's key, so the input has to be in the engine first.
            comments::setCommentStatus(e, in.key, CommentConnected, QString(), {}, {});
        }) << QStringList{"state=\"Running\"", "commentStatus=\"Connected\""} << QStringList{};
        // A generated graphic calls itself a Colour input and is told apart by its graphic
        // attribute. Its colours are written in lower case: 171 becomes ab.
        QTest::addRow("generated graphic") << StateSetup([](Engine &e) {
            InputItem &in = addStateInput(e, InputKind::Graphic);
            in.graphicStyle = QStringLiteral("lower.bar");
            in.graphicPalette = QStringLiteral("navy");
            in.graphicPrimary = QColor(255, 0, 16);
            in.graphicSecondary = QColor(0, 171, 0);
        }) << QStringList{"type=\"Colour\"", "graphic=\"lower.bar\" graphicPalette=\"navy\" graphicPrimary=\"#ff0010\" graphicSecondary=\"#00ab00\">"}
           << QStringList{};
        // The guest's name is already known here but is withheld until the call is connected. The
        // join code attribute is present but empty, because this document has no reader who is
        // logged in.
        QTest::addRow("waiting hosted call") << StateSetup([](Engine &e) {
            InputItem &in = addStateInput(e, InputKind::VideoCall);
            in.call.runtime.state = 1;
            in.call.runtime.guestName = QStringLiteral("Ann");
        }) << QStringList{"loop=\"False\" callConnected=\"False\" callVideoSource=\"Output1\" callAudioSource=\"Master\" "
                          "callBandwidth=\"Default\" callState=\"Waiting\" callGuest=\"\" joinCode=\"\">"}
           << QStringList{"callVideo=", "callQuality", "remoteRoute", "joinCodeExpires", "remoteSource"};
        // Connect mode has no join code, so the attribute disappears instead of staying empty.
        // Health 2 is written as Amber.
        QTest::addRow("connected call in connect mode") << StateSetup([](Engine &e) {
            InputItem &in = addStateInput(e, InputKind::VideoCall);
            in.call.connectMode = true;
            in.call.runtime.state = 3;
            in.call.runtime.health = 2;
            in.call.runtime.guestName = QStringLiteral("Ann");
        }) << QStringList{"callState=\"Connected\" callGuest=\"Ann\" callVideo=\"\" callAudio=\"\" callQuality=\"Amber\">"}
           << QStringList{"joinCode"};
        // No input in this production has the return key, and the document still writes it as
        // given, without looking it up.
        QTest::addRow("remote device returning an input") << StateSetup([fixed](Engine &e) {
            InputItem &in = addStateInput(e, InputKind::VideoCall);
            in.call.remote = QStringLiteral("Camera");
            in.call.remoteReturn = QStringLiteral("Input");
            in.call.remoteReturnInput = kStateFixedKey;
            in.call.remoteDevice = QStringLiteral("pd_1");
            in.call.remoteDeviceName = QStringLiteral("Phone");
        }) << QStringList{QStringLiteral(" remoteSource=\"Camera\" remoteNetwork=\"Auto\" remoteQuality=\"\" remoteAudio=\"True\" "
                                         "remoteReturn=\"Input:%1\" remoteDevice=\"pd_1\" remoteDeviceName=\"Phone\" joinCode=\"\"").arg(fixed)}
           << QStringList{};
        // Running out of quota pauses the input, where the connected state above made it Running.
        // Mode 1 is written as Chat and filter 1 as Major.
        QTest::addRow("comments") << StateSetup([](Engine &e) {
            InputItem &in = addStateInput(e, InputKind::Comments);
            in.comments.mode = 1;
            in.comments.filter = 1;
            in.comments.delay = 5;
            comments::setCommentStatus(e, in.key, CommentQuotaExceeded, QStringLiteral("quota"), {}, {});
        }) << QStringList{"state=\"Paused\" position=\"0\" duration=\"0\" loop=\"False\" commentMode=\"Chat\" "
                          "commentStatus=\"QuotaExceeded\" commentPending=\"0\" commentShown=\"0\" commentVisible=\"False\" "
                          "commentFilter=\"Major\" commentDelay=\"5\">"}
           << QStringList{};
        // With direct control on, the attribute about hidden overlays is not written.
        QTest::addRow("youtube direct control") << StateSetup([](Engine &e) {
            addStateInput(e, InputKind::YouTube).media.youTube.directControl = true;
        }) << QStringList{"loop=\"False\" youtubeVideoId=\"\"", " youtubeCaptions=\"Off\" youtubeDirectControl=\"True\">"}
           << QStringList{"youtubeOverlaysHidden"};
        // The first channel counts from zero: 2 in mono is written as channel 3, and as the pair
        // 3+4 in the next row. The role joins the kind and its number to MIC2.
        QTest::addRow("ai audio") << StateSetup([](Engine &e) {
            InputItem &in = addStateInput(e, InputKind::Audio);
            in.hasAudio = true;
            in.aiAudio = true;
            in.audioRole.kind = AiAudio::ChannelPick::Microphone;
            in.audioRole.micNumber = 2;
            in.deviceChannels.first = 2;
            in.deviceChannels.mono = true;
        }) << QStringList{"gainDb=\"0\" audioRole=\"MIC2\" audioAI=\"True\" audioAIGainDb=\"0.0\" audioChannels=\"3\">"}
           << QStringList{};
        // Without the AI switch and a role, only the channel attribute is added.
        QTest::addRow("channel pair 3+4") << StateSetup([](Engine &e) {
            InputItem &in = addStateInput(e, InputKind::Audio);
            in.hasAudio = true;
            in.deviceChannels.first = 2;
        }) << QStringList{"gainDb=\"0\" audioChannels=\"3+4\">"} << QStringList{"audioRole", "audioAI"};
        QTest::addRow("no audio") << StateSetup([](Engine &e) { addStateInput(e, InputKind::Capture); })
                                  << QStringList{"loop=\"False\">T</input>"} << QStringList{"soloPFL", "gainDb", "audioChannels"};
        // Only the values that differ from the default are written, so an input with a changed
        // zoom has no pan attributes.
        QTest::addRow("zoomed input") << StateSetup([](Engine &e) {
            InputItem &in = addStateInput(e, InputKind::Capture);
            in.video.position.zoomX = 0.5;
            in.video.position.zoomY = 0.5;
        }) << QStringList{">T<position zoomX=\"0.5\" zoomY=\"0.5\" /></input>"} << QStringList{"panX", "<crop", "<cc"};
        // Pan follows the same rule, but a crop always names all four edges once one of them has
        // moved.
        QTest::addRow("pan and crop") << StateSetup([](Engine &e) {
            InputItem &in = addStateInput(e, InputKind::Capture);
            in.video.position.panX = -0.25;
            in.video.position.cropX1 = 0.1;
            in.video.position.cropY2 = 0.9;
        }) << QStringList{"<position panX=\"-0.25\" /><crop X1=\"0.1\" Y1=\"0\" X2=\"1\" Y2=\"0.9\" /></input>"}
           << QStringList{"zoomX"};
        // The crop is switched on but its edges still enclose the whole picture, so there is
        // nothing to write.
        QTest::addRow("crop without effect") << StateSetup([](Engine &e) {
            addStateInput(e, InputKind::Capture).video.position.crop = true;
        }) << QStringList{"loop=\"False\">T</input>"} << QStringList{"<crop"};
        // Here an edge has moved, but the switch is off, and the edge is not written either.
        QTest::addRow("crop switched off") << StateSetup([](Engine &e) {
            InputItem &in = addStateInput(e, InputKind::Capture);
            in.video.position.crop = false;
            in.video.position.cropX1 = 0.3;
        }) << QStringList{} << QStringList{"<crop"};
        // The gains are written as a group of four as soon as one of them changes.
        QTest::addRow("gain red") << StateSetup([](Engine &e) { addStateInput(e, InputKind::Capture).video.cc.gainR = 1.2; })
                                  << QStringList{"<cc gainR=\"1.2\" gainG=\"1\" gainB=\"1\" gainY=\"1\" /></input>"} << QStringList{};
        // Each group stands for itself: a changed lift brings in the four lifts, and the gains
        // stay out.
        QTest::addRow("hue and lift") << StateSetup([](Engine &e) {
            InputItem &in = addStateInput(e, InputKind::Capture);
            in.video.cc.hue = 0.5;
            in.video.cc.liftB = -0.1;
        }) << QStringList{"<cc hue=\"0.5\" liftR=\"0\" liftG=\"0\" liftB=\"-0.1\" liftY=\"0\" />"} << QStringList{"gain"};
        // Lift Y doesn't bring in the element on its own, although it is written when another lift
        // has changed.
        QTest::addRow("lift Y alone") << StateSetup([](Engine &e) { addStateInput(e, InputKind::Capture).video.cc.liftY = 0.2; })
                                      << QStringList{} << QStringList{"<cc", "liftY"};
        // The second layer points at an input that doesn't exist and is skipped, but the third
        // keeps its own index 2. Its box is worked out for a 1920x1080 picture: zoom 0.5 gives
        // 960x540 centred at x 480, and pan 0.5 moves it right by a quarter of the width, to x
        // 960.
        QTest::addRow("layers with a deleted slot") << StateSetup([](Engine &e) {
            InputItem &layer = addStateInput(e, InputKind::Colour, QStringLiteral("L"));
            layer.key = kStateFixedKey;
            InputItem &in = addStateInput(e, InputKind::Capture);
            in.video.layers[0].input = kStateFixedKey;
            in.video.layers[1].input = QUuid::createUuid();
            in.video.layers[2].input = kStateFixedKey;
            in.video.layers[2].position.zoomX = 0.5;
            in.video.layers[2].position.zoomY = 0.5;
            in.video.layers[2].position.panX = 0.5;
            // The crop hides the right half, but the box in the document keeps its uncropped width
            // of 960.
            in.video.layers[2].position.cropX2 = 0.5;
            in.video.layers[2].position.crop = true;
        }) << QStringList{QStringLiteral(">T<overlay index=\"0\" key=\"%1\" /><overlay index=\"2\" key=\"%1\">"
                                         "<position panX=\"0.5\" zoomX=\"0.5\" zoomY=\"0.5\" x=\"960\" y=\"270\" width=\"960\" height=\"540\" />"
                                         "<crop X1=\"0\" Y1=\"0\" X2=\"0.5\" Y2=\"1\" /></overlay></input>").arg(fixed)}
           << QStringList{"index=\"1\""};
        // The layer's box is placed inside the box of its input. The input is 960x540 at x 480 and
        // y 0, so a layer at half size is 480x270, centred in it at 480 + 240 = 720 and 0 + 135 =
        // 135.
        QTest::addRow("layer inside a zoomed input") << StateSetup([](Engine &e) {
            InputItem &layer = addStateInput(e, InputKind::Colour, QStringLiteral("L"));
            layer.key = kStateFixedKey;
            InputItem &in = addStateInput(e, InputKind::Capture);
            in.video.position.zoomX = 0.5;
            in.video.position.zoomY = 0.5;
            in.video.position.panY = 0.5; // up a quarter of the height: the top edge
            in.video.layers[0].input = kStateFixedKey;
            in.video.layers[0].position.zoomX = 0.5;
            in.video.layers[0].position.zoomY = 0.5;
        }) << QStringList{QStringLiteral("<overlay index=\"0\" key=\"%1\"><position zoomX=\"0.5\" zoomY=\"0.5\" "
                                         "x=\"720\" y=\"135\" width=\"480\" height=\"270\" /></overlay>"
                                         "<position panY=\"0.5\" zoomX=\"0.5\" zoomY=\"0.5\" /></input>").arg(fixed)}
           << QStringList{};
        // Nothing about news is written for an input that has none of it set.
        QTest::addRow("plain camera has no news") << StateSetup([](Engine &e) { addStateInput(e, InputKind::Capture); })
                                                  << QStringList{"loop=\"False\">T</input>"} << QStringList{"<layout"};
        // The preset is not a known one, so its id serves as the name too. A layout alone also
        // brings an empty newsGraphics element before it.
        QTest::addRow("layout preset only") << StateSetup([](Engine &e) {
            addStateInput(e, InputKind::Capture).newsGraphics.layout.preset = QStringLiteral("a&b");
        }) << QStringList{">T<newsGraphics /><layout preset=\"a&amp;b\" name=\"a&amp;b\" style=\"bleed\" gap=\"8\" "
                          "background=\"graphic\" studio=\"0\" framing=\"MCU\" nameTags=\"True\" tagRule=\"auto\" "
                          "tagSeconds=\"8\" divider=\"False\" duration=\"600\" sizeGuides=\"False\" materialFade=\"300\">"
                          "</layout></input>"}
           << QStringList{"marginsProfile"};
        // An id without an entry in the list of people is kept and only lacks the name. The count
        // of people belongs to the production-wide element and counts entries, not inputs.
        QTest::addRow("person unknown and known") << StateSetup([](Engine &e) {
            addStateInput(e, InputKind::Capture, QStringLiteral("A")).newsGraphics.person = QStringLiteral("p1");
            addStateInput(e, InputKind::Capture, QStringLiteral("B")).newsGraphics.person = QStringLiteral("p2");
            news::PersonEntry person;
            person.id = QStringLiteral("p2");
            person.name = QStringLiteral("Kim \"K\"");
            e.mutableState().newsGraphics.people << person;
        }) << QStringList{">A<newsGraphics person=\"p1\" /></input>",
                          ">B<newsGraphics person=\"p2\" personName=\"Kim &quot;K&quot;\" /></input>",
                          "people=\"1\""}
           << QStringList{};
        // Only the year is known, so both the date and the label stop at the year. Masks are given
        // as a count.
        QTest::addRow("credit dated by year") << StateSetup([](Engine &e) {
            news::SourceInfo &credit = addStateInput(e, InputKind::Capture).newsGraphics.source;
            credit.kind = 1;
            credit.provider = QStringLiteral("KBS");
            credit.date.year = 2019;
            credit.masks << news::SourceMask{};
        }) << QStringList{"<newsGraphics source=\"footage\" provider=\"KBS\" date=\"2019\" dateStyle=\"absolute\" "
                          "label=\"True\" labelText=\"자료화면 KBS · 2019년\" masks=\"1\" />"}
           << QStringList{};
        // The headline number counts from one, so 0 means that there is none.
        QTest::addRow("news bar without headlines") << StateSetup([](Engine &e) { addStateInput(e, InputKind::NewsBar); })
            << QStringList{"<newsGraphics headline=\"0\" headlines=\"0\" headlineIn=\"False\" headlineText=\"\" headlineForm=\"plain\"",
                           "draft=\"False\"", "palette=\"theme\" />"}
            << QStringList{};
        // Step 1 counts from zero and is written as 2 of 3. The automatic headline width resolves
        // to safe under the broadcast profile and to wide under the online one, as the last row
        // shows.
        QTest::addRow("quote under broadcast") << StateSetup([](Engine &e) {
            e.mutableState().newsGraphics.safeProfile = 1;
            InputItem &in = addStateInput(e, InputKind::Quote);
            in.quote.step = 1;
            in.quote.steps = 3;
        }) << QStringList{"<newsGraphics quoteTemplate=\"sns\" step=\"2\" steps=\"3\" page=\"1\" pages=\"1\"",
                          "warnings=\"\"", "articles=\"1\" article=\"1\" articleTemplates=\"sns\"",
                          "headlineWidth=\"auto\" headlineWidthUsed=\"safe\"", "safeProfile=\"broadcast\""}
           << QStringList{};
        // The input's own card, not a fresh one: a fact check with an outlet from the list and
        // a two-article quote.
        QTest::addRow("quote card of its own") << StateSetup([](Engine &e) {
            e.mutableState().newsGraphics.outlets << news::OutletEntry{"kbs", "KBS & Co", "KBS", {}, 0};
            InputItem &in = addStateInput(e, InputKind::Quote);
            news::QuoteContent &card = in.quote.current;
            card.quoteTemplate = news::QuoteTemplate::FactCheck;
            card.highlights = {news::HighlightRange{0, 2}, news::HighlightRange{3, 4}};
            // The card holds the outlet's id; the document looks it up and writes the outlet's
            // name.
            card.outlet = "kbs";
            card.size = 2;
            card.background = 1;
            // The three rows are empty, so they count as items but none of them has been shown.
            card.items = QList<news::QuoteRow>(3);
            card.verdict = 1;
            news::QuoteContent second = card;
            second.quoteTemplate = news::QuoteTemplate::Speech;
            // Both articles are copies, so they are taken after the fields of the card have been
            // set. The copies differ only in their template, which is what articleTemplates lists.
            in.quote.articles = {card, second};
        }) << QStringList{"quoteTemplate=\"factcheck\"", "highlights=\"2\" pullouts=\"0\"",
                          "size=\"full\" sizeUsed=\"full\" background=\"none\" outlet=\"KBS &amp; Co\" poster=\"\"",
                          "articles=\"2\" article=\"1\" articleTemplates=\"factcheck,speech\"",
                          "items=\"3\" itemsShown=\"0\"", "verdict=\"mostlytrue\""}
           << QStringList{"quoteTemplate=\"sns\""};
        QTest::addRow("quote under online") << StateSetup([](Engine &e) { addStateInput(e, InputKind::Quote); })
                                            << QStringList{"headlineWidthUsed=\"wide\""} << QStringList{};
    }
    void inputElements()
    {
        QFETCH(StateSetup, setup);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        // Runs on default settings, so no bus has a device in these documents.
        checkDocument(setup, present, absent);
    }

    void productionElements_data()
    {
        QTest::addColumn<StateSetup>("setup");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");

        // Fullscreen outputs come first in the document, although their routes sit behind the
        // others: slot 5 is fullscreen 2, and slots 0 and 1 are outputs 1 and 2. The route holds
        // the input's key, and the document gives its number.
        QTest::addRow("routes") << StateSetup([](Engine &e) {
            addStateInput(e, InputKind::Colour).key = kStateFixedKey;
            SwitcherState &s = e.mutableState();
            s.outputRoutes[0] = OutputRoute{6, 1, kStateFixedKey, 65535};
            s.outputRoutes[1] = OutputRoute{5, 3, {}, 65535};
            s.outputRoutes[5] = OutputRoute{2, 1, {}, 65535};
        }) << QStringList{"<outputs><output type=\"fullscreen\" number=\"1\" source=\"Output\" />"
                          "<output type=\"fullscreen\" number=\"2\" source=\"MultiView\" />"
                          "<output type=\"output\" number=\"1\" source=\"Input\" input=\"1\" />"
                          "<output type=\"output\" number=\"2\" source=\"Mix\" mix=\"3\" />"}
           << QStringList{};
        // The four channels cover four cases: a deleted input counts as empty even when switched
        // on, state 1 shows the input's number, state 2 adds the preview mark, and an input that
        // isn't switched on is not shown.
        QTest::addRow("overlay channels") << StateSetup([](Engine &e) {
            addStateInput(e, InputKind::Colour).key = kStateFixedKey;
            SwitcherState &s = e.mutableState();
            s.overlays[0].input = QUuid::createUuid(); // deleted input, still switched on
            s.overlays[0].state = 1;
            s.overlays[1].input = kStateFixedKey;
            s.overlays[1].state = 1;
            s.overlays[2].input = kStateFixedKey;
            s.overlays[2].state = 2;
            s.overlays[3].input = kStateFixedKey;
        }) << QStringList{"<overlays><overlay number=\"1\" /><overlay number=\"2\">1</overlay>"
                          "<overlay number=\"3\" preview=\"True\">1</overlay><overlay number=\"4\" />"}
           << QStringList{"youtubeHidden", "coversPicture"};
        // Mix numbers start at 2 and follow the order of the Mix inputs. Preview and active give
        // input numbers, with 0 for nothing.
        QTest::addRow("two mixes") << StateSetup([](Engine &e) {
            addStateInput(e, InputKind::Colour).key = kStateFixedKey;
            addStateInput(e, InputKind::Mix).video.preview = kStateFixedKey;
            addStateInput(e, InputKind::Mix).video.active = kStateFixedKey;
        }) << QStringList{"</transitions><mix number=\"2\"><preview>1</preview><active>0</active></mix>"
                          "<mix number=\"3\"><preview>0</preview><active>1</active></mix><recording>"}
           << QStringList{"number=\"4\"><preview>"};
        // The file name outlives the recording, so a client can still read where the last one
        // went.
        QTest::addRow("recording file kept") << StateSetup([](Engine &e) {
            e.mutableState().recordingFile = QStringLiteral("/r/a.mp4");
        }) << QStringList{"<recording filename1=\"/r/a.mp4\">False</recording>"} << QStringList{};
        // The reason is set through its own function and appears only next to a recording that has
        // ended.
        QTest::addRow("recording stopped by a full disk") << StateSetup([](Engine &e) {
            e.mutableState().recordingFile = QStringLiteral("a.mp4");
            setRecordingStopReason(e, QStringLiteral("No space left on device"));
        }) << QStringList{"<recording filename1=\"a.mp4\" stopReason=\"No space left on device\">False</recording>"}
           << QStringList{};
        // While recording runs, a duration attribute comes before the file names.
        QTest::addRow("recording with a second file") << StateSetup([](Engine &e) {
            e.mutableState().recording = true;
            e.mutableState().recordingFile = QStringLiteral("a.mp4");
            e.mutableState().secondRecordingFile = QStringLiteral("b.mov");
        }) << QStringList{"filename1=\"a.mp4\" filename2=\"b.mov\">True</recording>", "<recording duration=\""}
           << QStringList{};
        // Only state 2 counts as streaming. This row and the next two cover error, connecting and
        // reconnecting, which all report False and list no channels.
        QTest::addRow("stream in error") << StateSetup([](Engine &e) { e.mutableState().streams[0].state = 4; })
                                         << QStringList{"<streaming>False</streaming>"} << QStringList{"channel1"};
        QTest::addRow("stream connecting") << StateSetup([](Engine &e) { e.mutableState().streams[0].state = 1; })
                                           << QStringList{"<streaming>False</streaming>"} << QStringList{"channel1"};
        QTest::addRow("stream in an outage, reconnecting")
            << StateSetup([](Engine &e) { e.mutableState().streams[1].state = 3; })
            << QStringList{"<streaming>False</streaming>"} << QStringList{"channel1"};
        // Streams count from zero and channels from one, so stream 2 is channel3. As soon as one
        // is live, all five channels are listed.
        QTest::addRow("stream live in slot 3") << StateSetup([](Engine &e) { e.mutableState().streams[2].state = 2; })
            << QStringList{"<streaming channel1=\"False\" channel2=\"False\" channel3=\"True\" channel4=\"False\" "
                           "channel5=\"False\">True</streaming>"}
            << QStringList{};
        QTest::addRow("switches") << StateSetup([](Engine &e) {
            SwitcherState &s = e.mutableState();
            s.external = s.playListRunning = s.fullscreen = s.fadeToBlack = true;
        }) << QStringList{"<fadeToBlack>True</fadeToBlack>", "<external>True</external>",
                          "<playList>True</playList><multiCorder>False</multiCorder><fullscreen>True</fullscreen>"}
           << QStringList{};
        // The master level uses the same curve as the inputs, 50 giving 6.25, while the meter
        // value is written as it is.
        QTest::addRow("master levels") << StateSetup([](Engine &e) {
            e.mutableState().masterVolume = 50;
            e.mutableState().masterMuted = true;
            e.mutableState().masterMeterF1 = 0.5f;
        }) << QStringList{"<audio><master volume=\"6.25\" muted=\"True\" meterF1=\"0.5\" meterF2=\"0\" headphonesVolume=\"100\" /></audio>"}
           << QStringList{"<busA"};
        // Index 3 is written as value4, and unset entries stay in the document as empty elements.
        QTest::addRow("dynamic values") << StateSetup([](Engine &e) {
            e.mutableState().dynamicInputs[0] = QStringLiteral("3");
            e.mutableState().dynamicValues[3] = QStringLiteral("a<b");
        }) << QStringList{"<dynamic><input1>3</input1><input2></input2><input3></input3><input4></input4>"
                          "<value1></value1><value2></value2><value3></value3><value4>a&lt;b</value4></dynamic></zovo>"}
           << QStringList{};
        // The theme loses the prefix before its dot, and the sign input is given by number. The
        // element also carries today's date, so the expected text has to be put together when the
        // test runs.
        QTest::addRow("sign window") << StateSetup([](Engine &e) {
            addStateInput(e, InputKind::Capture).key = kStateFixedKey;
            news::NewsGraphicsConfig &news = e.mutableState().newsGraphics;
            news.sign.on = true;
            news.sign.input = kStateFixedKey;
            news.sign.size = 2;
            news.sign.shape = 1;
            news.sign.mode = 1;
            news.theme = QStringLiteral("vask.dark");
            news.guides = true;
        }) << QStringList{QStringLiteral("<newsGraphics theme=\"dark\" accent=\"#FFB020\" safeProfile=\"online\" sign=\"True\" "
                                         "signInput=\"1\" signSize=\"custom\" signShape=\"circle\" signMode=\"above\" "
                                         "people=\"0\" guides=\"True\" date=\"%1\" /><dynamic>")
                              .arg(QDate::currentDate().toString(Qt::ISODate))}
           << QStringList{};
        // An accent set on the production replaces the one of the theme. It is written in upper
        // case, unlike the colours of a graphic input.
        QTest::addRow("accent of the production") << StateSetup([](Engine &e) {
            e.mutableState().newsGraphics.accent = QColor(0xab, 0xcd, 0xef);
        }) << QStringList{"accent=\"#ABCDEF\" safeProfile=\"online\" sign=\"False\" signInput=\"0\" signSize=\"16\" "
                          "signShape=\"rect\" signMode=\"shrink\""}
           << QStringList{};
    }
    void productionElements()
    {
        QFETCH(StateSetup, setup);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        checkDocument(setup, present, absent);
    }

    // A bus appears only when the settings give it a device, and its values come from the mixer.
    // The mixer counts from zero and the settings from one, so buses[3] and device 4 are both bus
    // D.
    void enabledBusesOnly()
    {
        const StateSetup setup = [](Engine &e) {
            e.mutableState().mixer.buses[3].volume = 50;
            e.mutableState().mixer.buses[3].sendToMaster = true;
        };
        checkDocument(setup,
                      {"headphonesVolume=\"100\" /><busA volume=\"100\" muted=\"False\" meterF1=\"0\" meterF2=\"0\" "
                       "solo=\"False\" sendToMaster=\"False\" /><busD volume=\"6.25\" muted=\"False\" meterF1=\"0\" "
                       "meterF2=\"0\" solo=\"False\" sendToMaster=\"True\" /></audio>"},
                      {"<busB", "<busC", "<busE"}, stateSettingsWithBuses({1, 4}));
    }

    // The join code lets anyone into the call: only a reader who logged in sees it.
    void joinCodeOnlyForLoggedInReader_data()
    {
        QTest::addColumn<bool>("loggedIn");
        // Milliseconds since the epoch, with 0 for a code that doesn't expire; the document then
        // leaves the expiry attribute out.
        QTest::addColumn<qint64>("expires");
        QTest::addColumn<QString>("expected");
        // The provider does return a code here, so the empty attribute shows that the login
        // decides and not a missing code.
        QTest::addRow("anonymous") << false << qint64(1700000000000) << QStringLiteral(" joinCode=\"\">");
        // The expiry is written in UTC, so this text doesn't depend on the time zone of the
        // machine.
        QTest::addRow("logged in") << true << qint64(1700000000000)
                                   << QStringLiteral(" joinCode=\"48213\" joinCodeExpires=\"2023-11-14T22:13:20Z\">");
        QTest::addRow("logged in, no expiry") << true << qint64(0) << QStringLiteral(" joinCode=\"48213\">");
    }
    void joinCodeOnlyForLoggedInReader()
    {
        QFETCH(bool, loggedIn);
        QFETCH(qint64, expires);
        QFETCH(QString, expected);
        Engine engine(std::make_shared<ManualClock>());
        addDocumentModules(engine);
        const QUuid key = addStateInput(engine, InputKind::VideoCall).key;
        StateXmlReader reader;
        reader.loggedIn = loggedIn;
        // Answers for this one input only. A document that asked with another key would get an
        // empty code and fail the rows for the logged-in reader.
        reader.joinCode = [key, expires](const QUuid &input) {
            return input == key ? CallJoinCode{QStringLiteral("48213"), expires} : CallJoinCode{};
        };
        const QString xml = ApiServer::buildStateXml(engine, reader);
        QVERIFY2(xml.contains(expected), qPrintable(xml));
        // Without a reader argument the document must not carry the code, whatever the row says.
        QCOMPARE(ApiServer::buildStateXml(engine).contains(QStringLiteral("48213")), false);
    }

    void inputElementOrder()
    {
        Engine engine(std::make_shared<ManualClock>());
        addDocumentModules(engine);
        InputItem &layer = addStateInput(engine, InputKind::Colour);
        // Copied before the next input is added, because that may move the list and leave the
        // layer reference dangling.
        const QUuid layerKey = layer.key;
        InputItem &in = addStateInput(engine, InputKind::Title, QStringLiteral("Lower"));
        in.titleFields = {TitleField{}};
        in.video.layers[0].input = layerKey;
        in.video.position.zoomX = 2;
        in.newsGraphics.person = QStringLiteral("p");
        in.newsGraphics.layout.preset = QStringLiteral("t11");
        const QString xml = ApiServer::buildStateXml(engine);
        // The input sets each of these parts, so the order of text, layers, position, news and
        // layout can be seen in one element.
        const QStringList order{"selectedIndex=\"0\">Lower<text", "<overlay index=\"0\"", "<position zoomX=\"2\"",
                                "<newsGraphics person=\"p\" />", "<layout preset=\"t11\"", "</layout></input>"};
        qsizetype at = 0;
        for (const QString &part : order) {
            // The search goes on from the previous match. A part that is missing, or that stands
            // only before it, gives -1 and fails the check, since at is never negative.
            const qsizetype next = xml.indexOf(part, at);
            QVERIFY2(next >= at, qPrintable(part));
            at = next;
        }
    }

    void numberForms_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("text");
        // Rounds to 960.000 and then drops the zeros and the point.
        QTest::addRow("pixel near 960") << 959.9996 << 3 << 7 << QStringLiteral("960");
        QTest::addRow("pixel thousandths") << 12.3456 << 3 << 7 << QStringLiteral("12.346");
        // Rounds to zero and must lose its sign too, since a minus before a zero would look like a
        // different value.
        QTest::addRow("negative zero") << -0.0001 << 3 << 7 << QStringLiteral("0");
        QTest::addRow("box hundredths") << 640.126 << 2 << 10 << QStringLiteral("640.13");
        // Halves go away from zero; rounding to the nearest even number would give -2.
        QTest::addRow("half away from zero") << -2.5 << 0 << 10 << QStringLiteral("-3");
    }
    void numberForms()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(int, digits);
        QFETCH(QString, text);
        QCOMPARE(roundedDecimalText(value, decimals, digits), text);
    }

    void levelForms_data()
    {
        QTest::addColumn<double>("volume");
        QTest::addColumn<QString>("text");
        QTest::addRow("half") << 50.0 << QStringLiteral("6.25");
        QTest::addRow("full") << 100.0 << QStringLiteral("100");
        // Levels are held between 0 and 100 before they are written, so 130 gives 100 and the -5
        // below gives 0.
        QTest::addRow("above") << 130.0 << QStringLiteral("100");
        QTest::addRow("negative") << -5.0 << QStringLiteral("0");
    }
    void levelForms()
    {
        QFETCH(double, volume);
        QFETCH(QString, text);
        QCOMPARE(faderText(volume), text);
        // A meter value this small is written as a plain 0 and not in exponent form. The check
        // doesn't use the row and simply runs with each one.
        QCOMPARE(meterText(0.00000005f), QStringLiteral("0"));
    }

    void creditLines_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("provider");
        QTest::addColumn<int>("dateStyle");
        QTest::addColumn<QDate>("date"); // invalid: no date
        // Shows how the label is decided: 0 leaves it to the kind of credit, 1 shows it, and 2
        // hides it.
        QTest::addColumn<int>("label");
        QTest::addColumn<QString>("text");
        // Must be the same day as the one passed in creditLines(), or the relative rows no longer
        // fit.
        const QDate today(2026, 3, 10);
        QTest::addRow("full date") << 1 << QStringLiteral("KBS") << 0 << QDate(2024, 3, 5) << 0
                                   << QStringLiteral("자료화면 KBS · 2024. 3. 5.");
        // The date is one day before the given day, so the text says yesterday. With no provider,
        // the kind's own words stand alone before it.
        QTest::addRow("relative yesterday") << 2 << QString() << 1 << today.addDays(-1) << 0
                                            << QStringLiteral("화면제공 · 어제");
        // 20 February seen from 10 March is written as the 20th of last month.
        QTest::addRow("relative last month") << 3 << QStringLiteral("A") << 1 << QDate(2026, 2, 20) << 0
                                             << QStringLiteral("출처 A · 지난달 20일");
        // Without a kind there are no words of its own, only the provider, and even that appears
        // only when the label is forced on; the next row leaves it automatic and gets nothing.
        QTest::addRow("no kind, shown") << 0 << QStringLiteral("B") << 0 << QDate() << 1 << QStringLiteral("B");
        QTest::addRow("no kind, auto") << 0 << QStringLiteral("B") << 0 << QDate() << 0 << QString();
        QTest::addRow("hidden label") << 1 << QStringLiteral("B") << 0 << QDate() << 2 << QString();
        // Kind 6 keeps its label even when labels are hidden, and the date given here is left out
        // of it.
        QTest::addRow("ai ignores hide") << 6 << QString() << 2 << QDate(2020, 1, 1) << 2 << QStringLiteral("AI 생성");
    }
    void creditLines()
    {
        QFETCH(int, kind);
        QFETCH(QString, provider);
        QFETCH(int, dateStyle);
        QFETCH(QDate, date);
        QFETCH(int, label);
        QFETCH(QString, text);
        news::SourceInfo credit;
        credit.kind = kind;
        credit.provider = provider;
        credit.dateStyle = dateStyle;
        credit.label = label;
        // An invalid date leaves the credit's date as it was constructed, which stands for no
        // date.
        if (date.isValid())
            credit.date = news::PartialDate{date.year(), date.month(), date.day()};
        QCOMPARE(creditOnAirText(credit, QDate(2026, 3, 10)), text);
    }

    void quoteWarningNames()
    {
        QCOMPARE(quoteWarningName(0), QStringLiteral("NoProvider"));
        QCOMPARE(quoteWarningName(5), QStringLiteral("HeadlineLines"));
        QCOMPARE(quoteWarningName(8), QStringLiteral("TooManyItems"));
        // A number past the last known warning gives an empty name.
        QCOMPARE(quoteWarningName(9), QString());
    }
};

// Changing the API settings while running: new access rules for HTTP, the TCP server restarted.
class ApiSettingsReapplyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tcpRestartsAndAccessChanges()
    {
        Engine engine(std::make_shared<ManualClock>());
        addDocumentModules(engine);
        ApiServer http(engine);
        TcpApiServer tcp(engine);
        QString error;
        // Port 0 lets the system pick a free one, so the test can't clash with a server that is
        // already running.
        QVERIFY2(tcp.listen(QStringLiteral("127.0.0.1"), 0, true, &error), qPrintable(error));
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, tcp.serverPort());
        QVERIFY(client.waitForConnected(5000));
        // Waiting for the greeting makes sure that the server has taken the connection. Otherwise
        // the restart could come before the server knew of the client it is meant to drop.
        QVERIFY(QTest::qWaitFor([&client] { return client.canReadLine(); }, 5000));

        Settings changed;
        changed.apiPassword = QStringLiteral("secret-1");
        changed.apiLanOnly = false;
        // The empty entry between the two bars is dropped, which leaves the two names compared
        // below.
        changed.apiNoLoginPages = QStringLiteral("Titles||API");
        changed.apiBindAddress = QStringLiteral("127.0.0.1");
        changed.apiTcpPort = 0;
        // Both servers stay the same objects: the HTTP server takes new access rules, and the TCP
        // server is closed and listens again.
        startup::applyChangedApiSettings(http, tcp, changed);
        QCOMPARE(http.access().password, QStringLiteral("secret-1"));
        QCOMPARE(http.access().lanOnly, false);
        QCOMPARE(http.access().noLoginPages, (QStringList{"Titles", "API"}));
        QVERIFY(tcp.serverPort() != 0);
        // The old client is dropped by the restart.
        QVERIFY(QTest::qWaitFor([&client] { return client.state() == QAbstractSocket::UnconnectedState; }, 5000));

        changed.apiTcpEnabled = false;
        startup::applyChangedApiSettings(http, tcp, changed);
        // Port 0 is what a server that isn't listening reports.
        QCOMPARE(tcp.serverPort(), quint16(0));
    }
};

// Checks how a raw query string becomes a FunctionCall: which names are known, how values are
// decoded and what counts as naming a function.
class CallQueryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("fields"); // function, input, value, duration, selectedName, mix, selectedIndex, channel
        // Fills the expected list in the order of the column's comment, with empty texts for what
        // a row leaves out. A new field has to be added here and in parse() at the same position.
        const auto f = [](QString fn, QString in, QString v, QString d = {}, QString sn = {}, QString m = {}, QString si = {}, QString c = {}) {
            return QStringList{fn, in, v, d, sn, m, si, c};
        };
        QTest::addRow("empty") << QString() << false << f({}, {}, {});
        // The other fields are filled even when no function is named; only the flag tells the
        // caller that there is nothing to run.
        QTest::addRow("no function") << QStringLiteral("Input=3&Value=50") << false << f({}, "3", "50");
        // The name being present is enough for the flag, with or without an equals sign and a
        // value.
        QTest::addRow("empty function") << QStringLiteral("function=") << true << f({}, {}, {});
        QTest::addRow("bare function") << QStringLiteral("Function") << true << f({}, {}, {});
        QTest::addRow("space") << QStringLiteral("Function=SetText&Input=1&SelectedName=Headline.Text&Value=Hello%20World") << true << f("SetText", "1", "Hello World", {}, "Headline.Text");
        // A plus sign stays a plus, unlike in form encoding; a space has to be sent as %20.
        QTest::addRow("plus") << QStringLiteral("Function=SetText&Value=Hello+World") << true << f("SetText", {}, "Hello+World");
        // Names are matched without regard to case, so the two spellings are the same field, and
        // the later value replaces the earlier one.
        QTest::addRow("last wins") << QStringLiteral("FUNCTION=Cut&input=1&INPUT=2") << true << f("Cut", "2", {});
        QTest::addRow("all keys") << QStringLiteral("Function=Fade&Duration=500&Mix=1&Channel=B&SelectedIndex=2") << true << f("Fade", {}, {}, "500", {}, "1", "2", "B");
        // The three bytes EA B0 80 are decoded together as UTF-8 and give the one character
        // U+AC00.
        QTest::addRow("utf8") << QStringLiteral("Value=%EA%B0%80") << false << f({}, {}, QString(QChar(0xAC00)));
        QTest::addRow("blanks kept") << QStringLiteral("Value=%205%20") << false << f({}, {}, " 5 ");
        // Only the first equals sign separates the name from the value. The empty pair is skipped,
        // and fn and selected_name are not accepted as other spellings.
        QTest::addRow("equals in value") << QStringLiteral("Value=1=2&&fn=x&selected_name=y") << false << f({}, {}, "1=2");
        QTest::addRow("raw text") << QStringLiteral("Function=SetText&Value=a b 가") << true << f("SetText", {}, QStringLiteral("a b 가"));
    }
    void parse()
    {
        QFETCH(QString, query);
        QFETCH(bool, found);
        QFETCH(QStringList, fields);
        // Starts with the opposite of the expected answer, so a parser that never writes the flag
        // fails the row.
        bool flag = !found;
        const FunctionCall call = ApiServer::parseCallQuery(query, &flag);
        QCOMPARE(flag, found);
        // Every parsed query is marked with origin 1, also when no function was found.
        QCOMPARE(call.origin, 1);
        const QStringList got{call.function, call.input, call.value, call.duration, call.selectedName,
                              call.mix, call.selectedIndex, call.channel};
        QCOMPARE(got, fields);
    }
};

// The three classes share one source file, so the single moc file included below serves them all
// and has to follow the last of them.
VASK_TEST_CLASS(StateXmlTest)
VASK_TEST_CLASS(ApiSettingsReapplyTest)
VASK_TEST_CLASS(CallQueryTest)
#include "tst_statexml.moc"
