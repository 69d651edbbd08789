#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/addinputfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;

namespace {

// A folder of media for the file kinds; "$D" in a description or an expected text names it.
struct KindsFixture : testing::EngineRig
{
    QTemporaryDir dir;

    KindsFixture()
    {
        for (const char *name : {"a.mp4", "b.mp4", "intro.mp4", "deck.pptx", "pics/img10.png", "pics/img2.png",
                                 "pics/notes.txt", "seq/frame0098.png", "seq/frame0099.png", "seq/frame0100.png",
                                 "seq/frame0101.png", "seq/frame0098.png.mp3", "seq/shot01.png", "seq/shot2.png",
                                 "seq/still.png", "empty/readme.txt", "a|b.mp4"})
            touch(QLatin1String(name));
        write("show.m3u8", "#EXTM3U\n#EXTINF:10,Intro\nintro.mp4\n" + path("b.mp4").toUtf8() + "\nmissing.mp4\n");
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    QString expand(QString text) const { return text.replace(QLatin1String("$D"), dir.path()); }
    void touch(const QString &name)
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    void write(const QString &name, const QByteArray &data)
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
    FunctionResult add(const QString &description) { return call(QStringLiteral("AddInput"), {}, expand(description)); }
    const InputItem &last() const { return engine->state().inputs.constLast(); }
};

// The members a row checks, by name; lists are compared as texts joined with ",".
QVariant member(const InputItem &item, const QString &name)
{
    static const QHash<QString, std::function<QVariant(const InputItem &)>> members{
        {"duration", [](const InputItem &i) { return QVariant(i.duration); }},
        {"loop", [](const InputItem &i) { return QVariant(i.loop); }},
        {"hasAudio", [](const InputItem &i) { return QVariant(i.hasAudio); }},
        {"listItems", [](const InputItem &i) { return QVariant(i.listItems.join(QLatin1Char(','))); }},
        {"enabled", [](const InputItem &i) { return QVariant(qsizetype(i.listItemEnabled.count(true))); }},
        {"disableThumbnails", [](const InputItem &i) { return QVariant(i.disableThumbnails); }},
        {"slideSeconds", [](const InputItem &i) { return QVariant(i.slideSeconds); }},
        {"folder", [](const InputItem &i) { return QVariant(i.folder); }},
        {"sourceFile", [](const InputItem &i) { return QVariant(i.sourceFile); }},
        {"audioFile", [](const InputItem &i) { return QVariant(i.audioFile); }},
        {"target", [](const InputItem &i) { return QVariant(i.media.target); }},
        {"method", [](const InputItem &i) { return QVariant(i.media.method); }},
        {"omtSource", [](const InputItem &i) { return QVariant(i.media.omtSource); }},
        {"omtLowBandwidth", [](const InputItem &i) { return QVariant(i.media.omtLowBandwidth); }},
        {"omtAudioOnly", [](const InputItem &i) { return QVariant(i.media.omtAudioOnly); }},
        {"omtQuality", [](const InputItem &i) { return QVariant(i.media.omtQuality); }},
        {"omtDevice", [](const InputItem &i) { return QVariant(i.media.omtDevice); }},
        {"streamType", [](const InputItem &i) { return QVariant(i.media.streamType); }},
        {"url", [](const InputItem &i) { return QVariant(i.media.url); }},
        {"bufferMs", [](const InputItem &i) { return QVariant(i.media.bufferMs); }},
        {"lowLatency", [](const InputItem &i) { return QVariant(i.media.lowLatency); }},
        {"srtHost", [](const InputItem &i) { return QVariant(i.media.srtHost); }},
        {"srtPort", [](const InputItem &i) { return QVariant(i.media.srtPort); }},
        {"srtLatencyMs", [](const InputItem &i) { return QVariant(i.media.srtLatencyMs); }},
        {"srtKeyLength", [](const InputItem &i) { return QVariant(i.media.srtKeyLength); }},
        {"srtPassphrase", [](const InputItem &i) { return QVariant(i.media.srtPassphrase); }},
        {"srtStreamId", [](const InputItem &i) { return QVariant(i.media.srtStreamId); }},
        {"srtDecoderDelayMs", [](const InputItem &i) { return QVariant(i.media.srtDecoderDelayMs); }},
        {"hardwareDecoder", [](const InputItem &i) { return QVariant(i.media.hardwareDecoder); }},
        {"audioTrack", [](const InputItem &i) { return QVariant(i.media.audioTrack); }},
        {"bindAddress", [](const InputItem &i) { return QVariant(i.media.bindAddress); }},
        {"delaySeconds", [](const InputItem &i) { return QVariant(i.media.delaySeconds); }},
        {"delaySource", [](const InputItem &i) { return QVariant(i.media.delaySource); }},
        {"width", [](const InputItem &i) { return QVariant(i.media.width); }},
        {"height", [](const InputItem &i) { return QVariant(i.media.height); }},
        {"css", [](const InputItem &i) { return QVariant(i.media.css); }},
        {"ndiSource", [](const InputItem &i) { return QVariant(i.media.ndiSource); }},
        {"ndiUrl", [](const InputItem &i) { return QVariant(i.media.ndiUrl); }},
        {"ndiAudio", [](const InputItem &i) { return QVariant(i.media.ndiAudio); }},
        {"ndiAudioOnly", [](const InputItem &i) { return QVariant(i.media.ndiAudioOnly); }},
        {"ndiLowLatency", [](const InputItem &i) { return QVariant(i.media.ndiLowLatency); }},
        {"graphic", [](const InputItem &i) { return QVariant(i.graphicStyle); }},
        {"palette", [](const InputItem &i) { return QVariant(i.graphicPalette); }},
        {"primary", [](const InputItem &i) { return QVariant(i.graphicPrimary.name()); }},
        {"secondary", [](const InputItem &i) { return QVariant(i.graphicSecondary.name()); }},
        {"category", [](const InputItem &i) { return QVariant(i.category); }},
    };
    const auto found = members.constFind(name);
    return found == members.cend() ? QVariant(QStringLiteral("<no member %1>").arg(name)) : (*found)(item);
}

using Checks = QList<std::pair<QString, QVariant>>;

} // namespace

class AddInputKindsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every further kind by name: the input it adds and the members its description sets.
    void goodDescriptions_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<Checks>("checks");
        QTest::addRow("colour bars") << "ColourBars" << 7 << "Colour Bars" << Checks{};
        QTest::addRow("colour bars ignores rest") << "colour bars|anything" << 7 << "Colour Bars" << Checks{};
        QTest::addRow("colour description of bars") << "Colour|Colour Bars" << 7 << "Colour Bars" << Checks{};
        QTest::addRow("colour description of bars, other case") << "colour|colour bars" << 7 << "Colour Bars" << Checks{};
        QTest::addRow("list of two, empty piece dropped")
            << "list|$D/a.mp4||$D/b.mp4" << 8 << "List"
            << Checks{{"listItems", "$D/a.mp4,$D/b.mp4"}, {"enabled", 2}, {"hasAudio", true}};
        QTest::addRow("empty list") << "List|" << 8 << "List" << Checks{{"listItems", ""}};
        QTest::addRow("list with play list")
            << "VIDEOLIST|$D/show.m3u8" << 8 << "List" << Checks{{"listItems", "$D/intro.mp4,$D/b.mp4"}};
        QTest::addRow("photos")
            << "Photos|$D/pics|nothumbnails" << 9 << "pics"
            << Checks{{"listItems", "$D/pics/img2.png,$D/pics/img10.png"}, {"disableThumbnails", true},
                      {"loop", true}, {"duration", 1}, {"folder", "$D/pics"}};
        QTest::addRow("image sequence, padded")
            << "ImageSequence|$D/seq/frame0098.png" << 10 << "frame0098.png"
            << Checks{{"listItems", "$D/seq/frame0098.png,$D/seq/frame0099.png,$D/seq/frame0100.png,$D/seq/frame0101.png"},
                      {"duration", 3}, {"folder", "$D/seq/frame0098.png"}, {"audioFile", "$D/seq/frame0098.png.mp3"}};
        QTest::addRow("image sequence, unpadded next")
            << "imagesequence|$D/seq/shot01.png" << 10 << "shot01.png"
            << Checks{{"listItems", "$D/seq/shot01.png,$D/seq/shot2.png"}, {"duration", 1}, {"audioFile", ""}};
        QTest::addRow("image sequence, one still")
            << "ImageSequence|$D/seq/still.png" << 10 << "still.png" << Checks{{"duration", 0}};
        QTest::addRow("desktop") << "Desktop" << 11 << "Display1" << Checks{{"target", "Display1"}, {"method", "Default"}};
        QTest::addRow("desktop window")
            << "DesktopCapture|window:Notepad|GDI" << 11 << "Notepad" << Checks{{"target", "window:Notepad"}, {"method", "GDI"}};
        QTest::addRow("omt with options")
            << "OMT|STUDIO-PC (Camera 1)|LowBandwidth|Quality=high|Name=Cam" << 24 << "Cam"
            << Checks{{"omtSource", "STUDIO-PC (Camera 1)"}, {"omtLowBandwidth", true}, {"omtQuality", "High"},
                      {"hasAudio", true}};
        QTest::addRow("omt address") << "omt|omt://10.0.0.5:6400|quality=Ultra" << 24 << "omt://10.0.0.5:6400"
                                     << Checks{{"omtQuality", "Default"}};
        QTest::addRow("omt device without source")
            << "OMT|Device=pd_abc12345|DeviceName=  My   Phone |AudioOnly" << 24 << "My Phone"
            << Checks{{"omtSource", ""}, {"omtDevice", "pd_abc12345"}, {"omtAudioOnly", true}};
        QTest::addRow("omt first device wins")
            << "OMT|Device=pd_first1234|Device=pd_second123" << 24 << "pd_first1234" << Checks{{"omtDevice", "pd_first1234"}};
        QTest::addRow("srt listener")
            << "Stream|srt://0.0.0.0:9000?mode=listener&latency=120000&pbkeylen=24" << 12 << "Stream 0.0.0.0"
            << Checks{{"streamType", "SRT (Listener)"}, {"srtHost", "0.0.0.0"}, {"srtPort", 9000},
                      {"srtLatencyMs", 120}, {"srtKeyLength", 24}, {"hasAudio", true}};
        QTest::addRow("srt listener, plain")
            << "Stream|srt://0.0.0.0:9000?mode=listener" << 12 << "Stream 0.0.0.0"
            << Checks{{"streamType", "SRT (Listener)"}, {"srtLatencyMs", 200}, {"srtKeyLength", 32}};
        QTest::addRow("explicit type wins over mode")
            << "SRT|srt://10.0.0.7?mode=listener|SRT (Caller)" << 12 << "Stream 10.0.0.7"
            << Checks{{"streamType", "SRT (Caller)"}, {"srtPort", 5000}};
        QTest::addRow("srt rendezvous, decoded items")
            << "rtsp|srt://h:1?mode=Rendezvous&passphrase=a%20b%2Bc&streamid=%23!x&pbkeylen=20" << 12 << "Stream h"
            << Checks{{"streamType", "SRT (Rendezvous)"}, {"srtPassphrase", "a b+c"}, {"srtStreamId", "#!x"},
                      {"srtKeyLength", 32}, {"url", "srt://h:1?mode=Rendezvous&streamid=%23!x&pbkeylen=20"}};
        QTest::addRow("password moves out of the address")
            << "Stream|rtsp://op:p%40ss@cam.local/live|RTSP over TCP" << 12 << "Stream cam.local"
            << Checks{{"url", "rtsp://op@cam.local/live"}, {"srtPassphrase", "p@ss"}};
        QTest::addRow("udp, capped track")
            << "Stream|udp://239.1.1.1:5000||||||9|" << 12 << "Stream 239.1.1.1"
            << Checks{{"streamType", "Transport Stream over UDP"}, {"audioTrack", 8}};
        QTest::addRow("all fields")
            << "Stream|rtsp://cam/live|RTSP over TCP|800|true|20000|false|2|::1" << 12 << "Stream cam"
            << Checks{{"streamType", "RTSP over TCP"}, {"bufferMs", 800}, {"lowLatency", true},
                      {"srtDecoderDelayMs", 10000}, {"hardwareDecoder", false}, {"audioTrack", 2},
                      {"bindAddress", "::1"}};
        QTest::addRow("bad numbers ignored")
            << "Stream|tcp://h:9|| -5 |yes|x|maybe|-1|10.1.2.3" << 12 << "Stream h"
            << Checks{{"streamType", "Transport Stream over TCP Pull"}, {"bufferMs", 300}, {"lowLatency", false},
                      {"srtDecoderDelayMs", 0}, {"hardwareDecoder", true}, {"audioTrack", 0},
                      {"bindAddress", "10.1.2.3"}};
        QTest::addRow("other scheme") << "Stream|rtmp://h/app" << 12 << "Stream h" << Checks{{"streamType", "URL"}};
        QTest::addRow("device name as transport stream")
            << "Stream|my-capture-device|Transport Stream over TCP Pull" << 12 << "Stream my-capture-device"
            << Checks{{"url", "my-capture-device"}};
        QTest::addRow("video delay default")
            << "VideoDelay" << 13 << "Delay - Output" << Checks{{"delaySeconds", 20}, {"duration", 20000}};
        QTest::addRow("video delay 5") << "videodelay|5|output" << 13 << "Delay - Output"
                                       << Checks{{"delaySeconds", 5}, {"delaySource", "Output"}};
        QTest::addRow("powerpoint")
            << "PowerPoint|$D/deck.pptx" << 14 << "deck.pptx"
            << Checks{{"sourceFile", "$D/deck.pptx"}, {"loop", true}, {"slideSeconds", 0}};
        QTest::addRow("browser")
            << "Browser|10.0.0.9/overlay|1280X720|body { background: transparent }" << 15 << "Browser 10.0.0.9"
            << Checks{{"url", "http://10.0.0.9/overlay"}, {"width", 1280}, {"height", 720},
                      {"css", "body { background: transparent }"}, {"hasAudio", true}};
        QTest::addRow("browser capped, css with bars")
            << "WebBrowser|https://h/p|9999x9999|a|b" << 15 << "Browser h"
            << Checks{{"width", 3840}, {"height", 2160}, {"css", "a|b"}};
        QTest::addRow("browser bad size") << "Browser|h.example|0x5" << 15 << "Browser h.example"
                                          << Checks{{"width", 1920}, {"height", 1080}};
        QTest::addRow("graphic default") << "Graphic" << 28 << "Studio Beams"
                                         << Checks{{"graphic", "studio.beams"}, {"palette", "navy"}, {"category", 3}};
        QTest::addRow("graphic with palette and name")
            << "graphics|news.waves|crimson|Name=Headline" << 28 << "Headline"
            << Checks{{"graphic", "news.waves"}, {"palette", "crimson"}, {"primary", "#a31a2c"}};
        QTest::addRow("graphic colours")
            << "Graphic|studio.grid|#112233|445566" << 28 << "Studio Grid"
            << Checks{{"palette", "custom"}, {"primary", "#112233"}, {"secondary", "#445566"}};
        QTest::addRow("ndi name") << "NDI|CAM (1)" << 29 << "CAM (1)"
                                  << Checks{{"ndiSource", "CAM (1)"}, {"ndiAudio", true}, {"hasAudio", true}};
        QTest::addRow("ndi audio only wins")
            << "ndi|CAM (1)|AudioOnly|NoAudio" << 29 << "CAM (1)" << Checks{{"ndiAudio", true}, {"ndiAudioOnly", true}};
        QTest::addRow("ndi no audio") << "NDI|CAM (1)||NoAudio|LowLatency|Name=Stage" << 29 << "Stage"
                                      << Checks{{"ndiAudio", false}, {"hasAudio", false}, {"ndiLowLatency", true}};
        QTest::addRow("ndi address") << "NDI| 10.0.0.5:05960 " << 29 << "10.0.0.5:5960"
                                     << Checks{{"ndiSource", ""}, {"ndiUrl", "10.0.0.5:5960"}};
        QTest::addRow("ndi name with address") << "NDI|CAM (2)|url=host-2:0080" << 29 << "CAM (2)"
                                               << Checks{{"ndiSource", "CAM (2)"}, {"ndiUrl", "host-2:80"}};
    }

    void goodDescriptions()
    {
        QFETCH(QString, description);
        QFETCH(int, type);
        QFETCH(QString, title);
        QFETCH(Checks, checks);
        KindsFixture f;
        const FunctionResult r = f.add(description);
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(f.engine->state().inputs.size(), 1);
        QCOMPARE(f.last().type, type);
        QCOMPARE(f.last().title, title);
        for (const auto &[name, expected] : checks) {
            const QVariant want = expected.typeId() == QMetaType::QString ? QVariant(f.expand(expected.toString())) : expected;
            const QVariant got = member(f.last(), name);
            QVERIFY2(got == want || got.toString() == want.toString(),
                     qPrintable(QStringLiteral("%1: %2, expected %3").arg(name, got.toString(), want.toString())));
        }
    }

    // Each refusal names its reason, and nothing is added.
    void badDescriptions_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("message");
        QTest::addRow("list missing file") << "List|$D/a.mp4|$D/missing.mp4" << "List file not found: $D/missing.mp4";
        QTest::addRow("list folder") << "List| $D/pics " << "List file not found: $D/pics";
        QTest::addRow("photos none") << "Photos|$D/empty" << "No pictures in folder: $D/empty";
        QTest::addRow("photos missing") << "Photos|$D/nowhere|NoThumbnails" << "No pictures in folder: $D/nowhere";
        QTest::addRow("image sequence missing") << "ImageSequence|$D/seq/none1.png" << "Image file not found: $D/seq/none1.png";
        QTest::addRow("omt no port") << "OMT|omt://10.0.0.5" << "OMT address must be omt://host:port.";
        QTest::addRow("omt bare address") << "OMT|10.0.0.5:6400" << "OMT source must be \"HOST (Name)\" or omt://host:port.";
        QTest::addRow("omt empty") << "OMT|" << "OMT source must be \"HOST (Name)\" or omt://host:port.";
        QTest::addRow("omt bad device") << "OMT|Device=pd_ABC12345" << "Device must be a paired device id (pd_...).";
        QTest::addRow("omt short device") << "OMT|Device=pd_abc" << "Device must be a paired device id (pd_...).";
        QTest::addRow("stream no scheme") << "Stream|my-capture-device"
                                          << "Stream URL is required (rtsp://, http://, udp://, srt://, rtmp://).";
        QTest::addRow("stream empty") << "SRT" << "Stream URL is required (rtsp://, http://, udp://, srt://, rtmp://).";
        QTest::addRow("stream local file") << "Stream|file:///etc/passwd"
                                           << "A stream of type URL cannot open a \"file:\" address.";
        QTest::addRow("stream concat") << "Stream|concat:/a.ts"
                                       << "A stream of type URL cannot open a \"concat:\" address.";
        QTest::addRow("stream pipe") << "Stream|pipe:0" << "A stream of type URL cannot open a \"pipe:\" address.";
        QTest::addRow("stream file as RTSP") << "Stream|file:///etc/passwd|RTSP over TCP"
                                             << "A stream of type RTSP over TCP cannot open a \"file:\" address.";
        QTest::addRow("bind address") << "Stream|rtsp://10.0.0.8/live|||||||300.1.1.1"
                                      << "Bind address must be an IP address: 300.1.1.1";
        QTest::addRow("bind host name") << "Stream|rtsp://h/live|||||||localhost"
                                        << "Bind address must be an IP address: localhost";
        QTest::addRow("delay 0") << "VideoDelay|0" << "Video Delay seconds must be 1-120.";
        QTest::addRow("delay 121") << "VideoDelay|121" << "Video Delay seconds must be 1-120.";
        QTest::addRow("delay text") << "VideoDelay|ten" << "Video Delay seconds must be 1-120.";
        QTest::addRow("delay source") << "VideoDelay|5|Camera 1" << "Video Delay source Camera 1 is not supported yet (Output).";
        QTest::addRow("powerpoint missing") << "PowerPoint|$D/none.pptx" << "PowerPoint file not found: $D/none.pptx";
        QTest::addRow("powerpoint empty") << "PowerPoint" << "PowerPoint file not found: ";
        QTest::addRow("browser empty") << "Browser|" << "Browser URL is required.";
        QTest::addRow("browser file from api") << "Browser|file:///etc/passwd"
                                               << "A web page added through the API must be http or https: file:///etc/passwd";
        QTest::addRow("browser data from api") << "Browser|data:text/html,hello"
                                               << "A web page added through the API must be http or https: data:text/html,hello";
        QTest::addRow("browser script from api") << "Browser|javascript:alert(1)"
                                                 << "A web page added through the API must be http or https: javascript:alert(1)";
        QTest::addRow("browser local path from api") << "Browser|/etc/passwd"
                                                     << "A web page added through the API must be http or https: file:///etc/passwd";
        QTest::addRow("title not built") << "Title" << "Input type not supported yet: Title";
        QTest::addRow("color bars is no type name") << "Color Bars" << "Input type not supported yet: Color Bars";
        QTest::addRow("youtube not built") << "YouTube|https://youtu.be/x" << "Input type not supported yet: YouTube";
        QTest::addRow("graphic unknown")
            << "Graphic|nope" << "Unknown graphic: nope. Graphics: studio.beams, studio.grid, news.waves, sports.stripes";
        QTest::addRow("graphic bad option")
            << "Graphic|studio.beams|pink" << "Unknown graphic option: pink (a palette: navy, crimson, emerald, slate, or a colour #RRGGBB)";
        QTest::addRow("graphic bad colour") << "Graphic|studio.beams|Primary=#12" << "Invalid colour: #12";
        QTest::addRow("graphic three colours") << "Graphic|studio.beams|#111111|#222222|#333333"
                                               << "A graphic has two colours (primary, secondary).";
        QTest::addRow("ndi bad source") << "NDI|CAM ()" << "NDI source must be \"MACHINE (Source)\" or host:port.";
        QTest::addRow("ndi port 0") << "NDI|host:0" << "NDI source must be \"MACHINE (Source)\" or host:port.";
        QTest::addRow("ndi empty name") << "NDI|CAM (1)|Name=" << "Unknown NDI option: Name=";
        QTest::addRow("ndi unknown word") << "NDI|CAM (1)|Loud" << "Unknown NDI option: Loud";
        QTest::addRow("ndi bad url") << "NDI|CAM (1)|Url=host" << "NDI address must be host:port.";
    }

    void badDescriptions()
    {
        QFETCH(QString, description);
        QFETCH(QString, message);
        KindsFixture f;
        const FunctionResult r = f.add(description);
        QVERIFY(!r.ok);
        QCOMPARE(r.message, f.expand(message));
        QVERIFY(f.engine->state().inputs.isEmpty());
    }

    // A paired device belongs to one OMT input only.
    void omtDeviceOnce()
    {
        KindsFixture f;
        const QString description = QStringLiteral("OMT|DeviceName=My Phone|Device=pd_abc12345");
        QVERIFY(f.add(description).ok);
        const FunctionResult second = f.add(description);
        QCOMPARE(second.message, QStringLiteral("This device is already input My Phone."));
        QCOMPARE(f.engine->state().inputs.size(), 1);
    }

    // The operator may add local web pages; the API only http and https.
    void browserSchemeByOrigin()
    {
        KindsFixture f;
        QVERIFY(f.call(QStringLiteral("AddInput"), {}, QStringLiteral("Browser|file:///tmp/page.html"), {}, {}, {},
                       OriginUser)
                    .ok);
        QCOMPARE(f.last().media.url, QStringLiteral("file:///tmp/page.html"));
    }

    // Fields kept apart never add or shift fields, whatever they hold.
    void separateFields_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("message"); // empty: added
        QTest::addColumn<QString>("title");
        QTest::addRow("video name with bar") << "Video" << QStringList{"$D/a|b.mp4"} << "" << "a|b.mp4";
        QTest::addRow("list entry with bar") << "List" << QStringList{"$D/a.mp4", "$D/a|b.mp4"}
                                             << "Field 2 of List cannot contain \"|\"." << "";
        QTest::addRow("stream url with bar") << "Stream" << QStringList{"srt://h:1?passphrase=x|y", "", "", "", "", "", "", "10.0.0.1"}
                                             << "Field 1 of Stream cannot contain \"|\"." << "";
        QTest::addRow("ndi name with bar") << "NDI" << QStringList{"EVIL (x)|Url=h:1"}
                                           << "Field 1 of NDI cannot contain \"|\"." << "";
        QTest::addRow("browser css with bar") << "Browser" << QStringList{"h.example", "", "a|b"} << "" << "Browser h.example";
        QTest::addRow("browser url with bar") << "Browser" << QStringList{"h.example|x", "", ""}
                                              << "Field 1 of Browser cannot contain \"|\"." << "";
        QTest::addRow("video two fields") << "Video" << QStringList{"$D/a.mp4", "x"} << "Too many fields for Video: at most 1." << "";
        QTest::addRow("type with bar") << "List|x" << QStringList{} << "An input type cannot contain \"|\"." << "";
        QTest::addRow("plain fields") << "Stream" << QStringList{"rtsp://cam/live", "RTSP over TCP"} << "" << "Stream cam";
    }

    void separateFields()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, fields);
        QFETCH(QString, message);
        QFETCH(QString, title);
        KindsFixture f;
        for (QString &field : fields)
            field = f.expand(field);
        const FunctionResult r = f.engine->addInputFromFields(type, fields, true);
        QCOMPARE(r.ok, message.isEmpty());
        if (!r.ok) {
            QCOMPARE(r.message, message);
            QVERIFY(f.engine->state().inputs.isEmpty());
        } else {
            QCOMPARE(f.last().title, title);
        }
    }

    // The shared file readers on their own: order, limits and play-list lines.
    void fileReaders()
    {
        KindsFixture f;
        QCOMPARE(pictureFilesInFolder(f.path("nowhere")), QStringList());
        QCOMPARE(expandListEntry(f.path("none.m3u")), QStringList());
        QCOMPARE(expandListEntry(f.path("a.mp4")), QStringList{f.path("a.mp4")});
        QVERIFY(isPictureFile(QStringLiteral("x.WEBP")));
        for (const char *name : {"b/img1.png", "b/img01.png", "b/Img10.png", "b/img9.png", "b/a.png", "b/img10b.png"})
            f.touch(QLatin1String(name));
        QStringList names;
        for (const QString &file : pictureFilesInFolder(f.path("b")))
            names << QFileInfo(file).fileName();
        QCOMPARE(names.size(), 6);
        QCOMPARE(names.first(), QStringLiteral("a.png"));
        QCOMPARE(names.mid(3), (QStringList{"img9.png", "Img10.png", "img10b.png"}));
        QCOMPARE(pictureFilesInFolder(f.path("b"), 2).size(), 2); // listing stops at the limit
        QVERIFY(!isPictureFile(QStringLiteral("x.svg")));
        int n = 7;
        QVERIFY(!parseIntField(QStringLiteral("1.5"), n));
        QCOMPARE(n, 7);
        QVERIFY(parseIntField(QStringLiteral(" -3 "), n));
        QCOMPARE(n, -3);
        QVERIFY(isKeyField(QStringLiteral(" quality=High"), QStringLiteral("Quality")));
        QVERIFY(!isKeyField(QStringLiteral("DeviceName=x"), QStringLiteral("Device")));
        // A later frame starts its run where it is; frames before it are not looked for.
        QCOMPARE(imageSequenceFiles(f.path("seq/frame0100.png")).size(), 2);
    }
};

VASK_TEST_CLASS(AddInputKindsTest)
#include "tst_addinput_kinds.moc"
