/*
 * Tests how single elements inside a preset input are read: which values are clamped, replaced by
 * defaults, cut, dropped or refused. The main test is a table whose rows give a snippet of XML,
 * the name of a probe and the text expected from it. clampAndDrop wraps the snippet in a complete
 * preset, reads it, and lets the probe turn the resulting field into text for comparison. The
 * tests after it cover cases that do not fit a row, such as oversized texts and lists, elements
 * outside an input, state that is not saved and image sequences on disk.
 */
#include "common/testmain.h"
#include "presetfixtures.h"
#include "core/listlimits.h"
#include "core/namelimits.h"
#include "vision/aicameravalues.h"
#include "core/presetvalues.h"
#include "preset/presetxml.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace kelm;
using namespace presettest;

namespace {

// One input of the given kind holding `children`; the root may carry elements of its own.
QByteArray presetWithInput(const QByteArray &type, const QByteArray &children, const QByteArray &root = {})
{
    // Children and root are inserted as they are, so callers must pass valid, escaped XML. The
    // root part goes after the closing inputs tag and is therefore read with no input open. The
    // fixed key lets two separate reads be compared for equality.
    return "<?xml version=\"1.0\"?>\n<vaskPreset version=\"1\">\n<inputs><input key=\""
           + uuidText(fixedKey(1)).toLatin1() + "\" type=\"" + type + "\">" + children
           + "</input></inputs>" + root + "\n</vaskPreset>\n";
}

// Reports a failed read as a warning only. The tests below check the number of inputs, or use
// value(), before relying on the first one.
preset::PresetDocument readDocument(const QByteArray &bytes)
{
    preset::PresetDocument document;
    QString error;
    if (!readPresetXml(storedElements(), bytes, &document, &error))
        qWarning("read failed: %s", qPrintable(error));
    return document;
}

// Numbers print with at most six significant digits, which hides rounding noise in doubles, and
// flags print as 1 or 0.
QString joinNumbers(const auto &values)
{
    QStringList parts;
    for (const auto value : values)
        parts << QString::number(value);
    return parts.join(QLatin1Char(','));
}

using Probe = std::function<QString(const preset::PresetDocument &, const InputItem &)>;

// What a table row looks at after reading, by name.
const QHash<QString, Probe> &probes()
{
    // Built once, on first use. The probes take the document and its first input and ignore
    // whichever they do not need; the names are the keys used in the table rows.
    static const QHash<QString, Probe> table = {
        // title
        {"fieldCount", [](auto &, auto &i) -> QString { return QString::number(i.titleFields.size()); }},
        {"field0.kind", [](auto &, auto &i) -> QString { return QString::number(i.titleFields.value(0).kind); }},
        {"field0.text", [](auto &, auto &i) -> QString { return i.titleFields.value(0).text; }},
        {"field0.visible", [](auto &, auto &i) -> QString { return trueFalseText(i.titleFields.value(0).visible); }},
        {"field0.ticker", [](auto &, auto &i) -> QString {
             // value(0) stands in a default field when the title has none, so this prints defaults
             // and does not fail on an empty list.
             const TitleField f = i.titleFields.value(0);
             return QStringLiteral("%1 %2 %3").arg(f.tickerSpeed).arg(f.tickerDirection).arg(f.tickerType);
         }},
        {"field0.colour", [](auto &, auto &i) -> QString { return i.titleFields.value(0).colour.name(QColor::HexArgb); }},
        {"field0.column", [](auto &, auto &i) -> QString { return i.titleFields.value(0).binding.column; }},
        {"field0.countdown", [](auto &, auto &i) -> QString { return trueFalseText(i.titleFields.value(0).countdown.enabled); }},
        {"presets", [](auto &, auto &i) -> QString {
             // Values are joined with a bar and presets with a semicolon. An empty preset after a
             // filled one therefore shows as a trailing semicolon, as in "a|b;".
             QStringList out;
             for (const QStringList &p : i.titlePresets)
                 out << p.join(QLatin1Char('|'));
             return out.join(QLatin1Char(';'));
         }},
        // audio
        {"busses", [](auto &, auto &i) -> QString { return QStringLiteral("%1 %2").arg(i.toMaster).arg(i.busMask); }},
        {"gainDb", [](auto &, auto &i) -> QString { return QString::number(i.gainDb); }},
        {"delayMs", [](auto &, auto &i) -> QString { return QString::number(i.delayMs); }},
        {"channelVolume", [](auto &, auto &i) -> QString { return joinNumbers(i.channelVolume); }},
        {"channelMixer3", [](auto &, auto &i) -> QString {
             // Shows only the first three entries of the mixer, enough to see whether an empty
             // entry shifts those after it.
             return joinNumbers(std::array{i.channelMixer[0], i.channelMixer[1], i.channelMixer[2]});
         }},
        {"audioRole", [](auto &, auto &i) -> QString { return i.audioRole.toText(); }},
        {"deviceChannels", [](auto &, auto &i) -> QString { return audio::channelSpecText(i.deviceChannels) + (i.deviceChannels.mono ? " mono" : " pair"); }},
        {"masterRatio", [](auto &d, auto &) -> QString { return QString::number(d.audioMix.processing.compressorRatio); }},
        {"busB", [](auto &d, auto &) -> QString { return QString::number(d.audioMix.buses[1].volume); }},
        {"busVolumes", [](auto &d, auto &) -> QString {
             QStringList out;
             for (const auto &bus : d.audioMix.buses)
                 out << QString::number(bus.volume);
             return out.join(QLatin1Char(','));
         }},
        // sources
        {"items", [](auto &, auto &i) -> QString { return i.listItems.join(QLatin1Char('|')) + " " + joinNumbers(i.listItemEnabled); }},
        {"srt", [](auto &, auto &i) -> QString { return QStringLiteral("%1:%2").arg(i.media.srtHost).arg(i.media.srtPort); }},
        {"captureAudio", [](auto &, auto &i) -> QString { return trueFalseText(i.media.captureAudio); }},
        {"ndi", [](auto &, auto &i) -> QString { return QStringLiteral("%1 %2").arg(i.media.ndiAudio).arg(i.hasAudio); }},
        {"omt", [](auto &, auto &i) -> QString { return i.media.omtDevice + "/" + i.media.omtDeviceName; }},
        {"hidden", [](auto &, auto &i) -> QString { return i.media.hidden.join(QLatin1Char(',')); }},
        {"graphic", [](auto &, auto &i) -> QString {
             return QStringLiteral("%1 %2 %3").arg(i.type).arg(i.graphicPrimary.name(QColor::HexArgb), i.colour.name(QColor::HexArgb));
         }},
        // controls
        {"triggers", [](auto &, auto &i) -> QString {
             // Prints a trigger as event, d duration, w delay, m mix, t time and the enabled flag.
             // The file's order is kept, so the rows check order as well.
             QStringList out;
             for (const InputTrigger &t : i.triggers)
                 out << QStringLiteral("%1 d%2 w%3 m%4 t%5 %6").arg(t.event).arg(t.duration).arg(t.delay).arg(t.mix)
                            .arg(t.time).arg(trueFalseText(t.enabled));
             return out.join(QLatin1Char(';'));
         }},
        {"tally", [](auto &, auto &i) -> QString { return i.tallyComPort + "#" + QString::number(i.tallyNumber); }},
        {"ptz", [](auto &, auto &i) -> QString {
             // The last number is 1 when the input holds a stored position and 0 otherwise.
             return QStringLiteral("%1 %2 %3 %4").arg(i.ptzDevice).arg(i.ptzSpeed).arg(i.ptzZoomSpeed).arg(i.ptzHasPosition);
         }},
        // picture
        {"mix", [](auto &, auto &i) -> QString { return i.video.effect + " " + QString::number(i.video.duration); }},
        {"adjust", [](auto &, auto &i) -> QString {
             const PictureAdjust &a = i.video.adjust;
             // The order is red, green, blue, saturation, whiteStretch, alpha; the expected
             // strings in the table depend on it.
             return joinNumbers(std::array{a.red, a.green, a.blue, a.saturation, a.whiteStretch, a.alpha});
         }},
        {"lift", [](auto &, auto &i) -> QString {
             const ColourCorrection &c = i.video.cc;
             return joinNumbers(std::array{c.liftR, c.liftG, c.liftB, c.liftY});
         }},
        {"gain", [](auto &, auto &i) -> QString {
             const ColourCorrection &c = i.video.cc;
             return joinNumbers(std::array{c.gainR, c.gainG, c.gainB, c.gainY});
         }},
        {"ccEnabled", [](auto &, auto &i) -> QString { return trueFalseText(i.video.cc.enabled); }},
        {"key", [](auto &, auto &i) -> QString {
             const ColourKey &k = i.video.key;
             return k.colour.name(QColor::HexArgb) + " " + joinNumbers(std::array{k.chroma, k.antiAliasingLevel});
         }},
        {"effects", [](auto &, auto &i) -> QString {
             QStringList out;
             for (const VideoEffect &e : i.video.effects)
                 out << QStringLiteral("%1 %2 %3").arg(e.type).arg(e.name).arg(e.strength);
             return out.join(QLatin1Char(';'));
         }},
        {"position", [](auto &, auto &i) -> QString {
             const InputPosition &p = i.video.position;
             // std::array needs a single element type, so the rotation is converted to double to
             // stand beside the others.
             return joinNumbers(std::array{p.zoomX, p.panY, p.rotateZ, p.cropX2, double(p.sourceRotation)})
                    + " " + trueFalseText(p.border) + " " + p.borderColour.name(QColor::HexArgb);
         }},
        {"layer1", [](auto &, auto &i) -> QString {
             // Array index 0 is the layer with number 1 in the file. The five values are visible,
             // rotation, border, whether a template is present, and the template's horizontal
             // zoom.
             const VideoLayer &l = i.video.layers[0];
             return QStringLiteral("%1 %2 %3 %4 %5").arg(l.visible).arg(l.position.sourceRotation).arg(l.position.border)
                 .arg(l.hasTemplate).arg(l.templatePosition.zoomX);
         }},
        {"layersUsed", [](auto &, auto &i) -> QString {
             // Counts layers that differ from a default one, so a row can show that a bad layer
             // number changed nothing.
             int used = 0;
             for (const VideoLayer &l : i.video.layers)
                 used += l == VideoLayer() ? 0 : 1;
             return QString::number(used);
         }},
        // AI camera
        {"ai", [](auto &, auto &i) -> QString {
             const vision::AiCameraSettings &s = i.aiCamera;
             return QStringList{vision::aiCameraModeName(s.mode), vision::aiCameraShotName(s.shot),
                                vision::aiCameraSubjectName(s.subject), vision::aiCameraOnAirName(s.onAir)}
                 .join(QLatin1Char(' '));
         }},
        {"aiNumbers", [](auto &, auto &i) -> QString {
             const vision::AiCameraSettings &s = i.aiCamera;
             return joinNumbers(std::array{s.headroom, s.leadRoom, s.maxZoom, double(s.autoResume), double(s.targetLookSide)});
         }},
    };
    return table;
}

} // namespace

// Holds the table test first and the stand-alone cases after it. A new clamping rule usually needs
// just another row, plus a probe if no existing one shows the field.
class PresetInputElementsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row: the content of one input, what to look at, and what reading must give.
    void clampAndDrop_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("children");
        QTest::addColumn<QByteArray>("root");
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("expected");
        // root comes last with an empty default, because few rows need elements outside the input.
        // The name goes through "%s" since addRow treats its first argument as a printf format.
        const auto row = [](const char *name, const char *type, const char *children, const char *probe,
                            const QString &expected, const char *root = "") {
            QTest::addRow("%s", name) << QByteArray(type) << QByteArray(children) << QByteArray(root)
                                      << QString::fromLatin1(probe) << expected;
        };
        // title
        row("title: lower-case kind is text", "Title", "<title><field kind=\"image\" text=\"a\\b\"/></title>", "field0.kind", "0");
        row("title: image text takes forward slashes", "Title", "<title><field kind=\"Image\" text=\"C:\\img\\a.png\"/></title>", "field0.text", "C:/img/a.png");
        // Backslashes become forward slashes in image paths, but text that is a URL is left alone.
        row("title: url image text kept", "Title", "<title><field kind=\"Image\" text=\"http://h/a\\b\"/></title>", "field0.text", "http://h/a\\b");
        // Follows the rule for flags in general: only the word true, in any letter case, is true,
        // and an empty value takes the default.
        row("title: visible digit 1 is false", "Title", "<title><field visible=\"1\"/></title>", "field0.visible", "False");
        row("title: empty visible is true", "Title", "<title><field visible=\"\"/></title>", "field0.visible", "True");
        // The type must match in letter case. "add" is not recognised and gives 0, beside the
        // default speed of 4 and direction Left.
        row("title: lower-case ticker type replaces", "Title", "<title><field tickerType=\"add\"/></title>", "field0.ticker", "4 Left 0");
        row("title: eight-digit colour keeps alpha", "Title", "<title><field colour=\"#80ff0000\"/></title>", "field0.colour", "#80ff0000");
        // An empty column is a value of its own; only a missing attribute becomes Auto, as the
        // next row shows.
        row("title: empty column stays empty", "Title", "<title><field/><binding source=\"s\" column=\"\"/></title>", "field0.column", "");
        row("title: absent column is Auto", "Title", "<title><field/><binding source=\"s\"/></title>", "field0.column", "Auto");
        // A countdown belongs to a field already read. With none before it there is nothing to
        // attach it to, and the later field does not pick it up.
        row("title: countdown before any field is dropped", "Title", "<title><countdown duration=\"5\"/><field/></title>", "field0.countdown", "False");
        row("title: field outside title still counts", "Title", "<field name=\"x\"/>", "fieldCount", "1");
        row("title: second title discards earlier fields", "Title", "<title><field/></title><title/>", "fieldCount", "0");
        row("title: presets and empty preset", "Title", "<title><titlePreset><v>a</v><v>b</v></titlePreset><titlePreset/></title>", "presets", "a|b;");
        // audio
        row("audio: lower-case letters route buses, not master", "Video", "<audio busses=\"a,c\"/>", "busses", "0 10");
        // In the row above, a and c give a mask of 10, which is 2 plus 8, or bits 1 and 3. The
        // master is a separate flag and leaves the mask at 0.
        row("audio: Master routes the master", "Video", "<audio busses=\"Master\"/>", "busses", "1 0");
        row("audio: no busses is master only", "Video", "<audio/>", "busses", "1 0");
        // Gain is held to 0 to 24, so 30 becomes 24 and, in the next row, -3 becomes 0.
        row("audio: gain above range", "Video", "<audio gainDb=\"30\"/>", "gainDb", "24");
        row("audio: gain below range", "Video", "<audio gainDb=\"-3\"/>", "gainDb", "0");
        row("audio: delay clamped", "Video", "<audio delayMs=\"2500\"/>", "delayMs", "2000");
        // The fraction is cut off, not rounded: 12.9 gives 12.
        row("audio: delay cut to whole", "Video", "<audio delayMs=\"12.9\"/>", "delayMs", "12");
        row("audio: three volumes use two", "Video", "<audio channelVolume=\"10,20,30\"/>", "channelVolume", "10,20");
        row("audio: one volume changes the first", "Video", "<audio channelVolume=\"10\"/>", "channelVolume", "10,100");
        // Entries are matched by position. The unreadable x leaves the first volume at 100 and
        // does not let 250 slide into its place; 250 itself is clamped to 100.
        row("audio: bad entry keeps its place", "Video", "<audio channelVolume=\"x,250\"/>", "channelVolume", "100,100");
        row("audio: empty mixer entry kept", "Video", "<audio channelMixer=\"5,,7\"/>", "channelMixer3", "5,100,7");
        row("audio: mic with colon", "Video", "<audio audioRole=\"mic: 3\"/>", "audioRole", "MIC3");
        // An unsupported microphone number clears the role and is not pulled back to the nearest
        // one.
        row("audio: microphone 11 fails", "Video", "<audio audioRole=\"MIC11\"/>", "audioRole", "None");
        row("audio: music role", "Video", "<audio audioRole=\"bgm : Theme\"/>", "audioRole", "BGM:Theme");
        row("audio: pair 3+4", "Video", "<audio deviceChannels=\"3+4\"/>", "deviceChannels", "3+4 pair");
        // 3+4 is accepted but 2+3 is not, and the failed pair falls back to 1+2.
        row("audio: pair 2+3 fails", "Video", "<audio deviceChannels=\"2+3\"/>", "deviceChannels", "1+2 pair");
        row("audio: Ch 5 is mono", "Video", "<audio deviceChannels=\"Ch 5\"/>", "deviceChannels", "5 mono");
        // The master element sits under the root, so these rows use a Blank input and pass the
        // element as the last argument. The ratio is held to 1 to 20.
        row("master: ratio below range", "Blank", "", "masterRatio", "1", "<master compressorRatio=\"0.5\"/>");
        row("master: ratio above range", "Blank", "", "masterRatio", "20", "<master compressorRatio=\"40\"/>");
        row("bus: busb reads bus B", "Blank", "", "busB", "40", "<bus letter=\"busb\" volume=\"40\"/>");
        // All seven buses keep 100, which shows that none of the three letters matched. "busb"
        // matches in the row above, but the blank in "bus b" prevents it here.
        row("bus: M, X and 'bus b' ignored", "Blank", "", "busVolumes", "100,100,100,100,100,100,100",
            "<bus letter=\"M\" volume=\"1\"/><bus letter=\"X\" volume=\"1\"/><bus letter=\"bus b\" volume=\"1\"/>");
        row("bus: volume clamped", "Blank", "", "busB", "100", "<bus letter=\"B\" volume=\"300\"/>");
        // sources
        row("list: photos items and flags", "Photos", "<list><item>a</item><item enabled=\"False\">b\\c</item><item>d</item></list>", "items", "a|b/c|d 1,0,1");
        row("source: port from url", "Stream", "<source url=\"srt://host.example:9001\"/>", "srt", "host.example:9001");
        row("source: no port gives 5000", "Stream", "<source url=\"srt://h\"/>", "srt", "h:5000");
        row("source: lower-case loopback is no capture", "Browser", "<source audioCapture=\"loopback\"/>", "captureAudio", "False");
        // audioOnly wins over audio="False": sound stays on, since the input would otherwise
        // deliver nothing.
        row("ndi: audio only keeps sound", "NDI", "<ndi audioOnly=\"True\" audio=\"False\"/>", "ndi", "1 1");
        row("omt: capital prefix ignored", "OMT", "<omt device=\"PD_abcdefgh\" deviceName=\"x\"/>", "omt", "/");
        // Runs of blanks are collapsed before the name is cut. "a b " takes 4 characters and 36
        // digits follow, which makes 40.
        row("omt: long name cut", "OMT", "<omt device=\"pd_abcdefgh\" deviceName=\"  a   b  " "0123456789012345678901234567890123456789\"/>", "omt",
            "pd_abcdefgh/a b 012345678901234567890123456789012345");
        row("virtualSet: double separator", "VirtualSet", "<virtualSet hidden=\"a||b\"/>", "hidden", "a,b");
        // The unreadable primary falls back to the input's own colour, the #123456 that
        // clampAndDrop adds to Colour inputs. The graphic element also turns the type into 28.
        row("graphic: bad primary takes colour, opaque", "Colour", "<graphic primary=\"nope\"/>", "graphic", "28 #ff123456 #ff123456");
        row("graphic: half-transparent primary is opaque", "Colour", "<graphic primary=\"#80ff0000\"/>", "graphic", "28 #ffff0000 #ffff0000");
        // On an Image the element has no effect: the type stays 2 and both colours stay black.
        row("graphic: ignored on other kinds", "Image", "<graphic primary=\"#ff0000\"/>", "graphic", "2 #ff000000 #ff000000");
        // controls
        row("trigger: old call name and blanks", "Camera", "<trigger event=\"onvideocallconnected\"/><trigger event=\" OnOverlayIn \"/>", "triggers",
            "OnCallConnected d500 w0 m1 t0 True;OnOverlayIn d500 w0 m1 t0 True");
        row("trigger: unknown event dropped, order kept", "Camera", "<trigger event=\"OnCompletion\" value=\"1\"/><trigger/><trigger event=\"Nope\"/><trigger event=\"OnTransitionIn\"/>",
            "triggers", "OnCompletion d500 w0 m1 t0 True;OnTransitionIn d500 w0 m1 t0 True");
        // Each value is pulled to its nearest limit: delay 30001 to 30000, duration -1 to 0, mix 0
        // to 1 and time -3 to 0. The flag "yes" is not true, so the trigger is off.
        row("trigger: clamps", "Camera", "<trigger event=\"OnPlaybackTime\" delay=\"30001\" duration=\"-1\" mix=\"0\" time=\"-3\" enabled=\"yes\"/>", "triggers",
            "OnPlaybackTime d0 w30000 m1 t0 False");
        row("trigger: negative delay", "Camera", "<trigger event=\"OnCompletion\" delay=\"-5\" enabled=\"TRUE\"/>", "triggers", "OnCompletion d500 w0 m1 t0 True");
        row("tally: number below 1", "Camera", "<tally comPort=\"/dev/ttyUSB0\" number=\"0\"/>", "tally", "/dev/ttyUSB0#1");
        // Device names must match exactly, letter case included; anything else leaves None.
        row("ptz: device case counts", "Camera", "<ptz device=\"sony cgi ptz\"/>", "ptz", "None 0.5 0.5 0");
        row("ptz: speeds clamped", "Camera", "<ptz device=\"Sony CGI PTZ\" speed=\"1.5\" zoomSpeed=\"-1\"/>", "ptz", "Sony CGI PTZ 1 0 0");
        // An unreadable speed keeps the default 0.5, whereas the row above clamps readable ones to
        // 0 and 1. Tilt and zoom do not store a position without pan.
        row("ptz: bad speed and no pan", "Camera", "<ptz speed=\"fast\" tilt=\"3\" zoom=\"4\"/>", "ptz", "None 0.5 0.5 0");
        // The mere presence of pan decides whether a position is stored, even if its value is
        // empty.
        row("ptz: empty pan stores a position", "Camera", "<ptz pan=\"\"/>", "ptz", "None 0.5 0.5 1");
        // picture
        row("videoMix: negative duration", "Mix", "<videoMix duration=\"-100\"/>", "mix", "Fade 0");
        row("videoMix: absent duration", "Mix", "<videoMix effect=\"fade\"/>", "mix", "fade 500");
        // Red 300 becomes 255 and saturation -150 becomes -100. Green and blue default to 0, but
        // the absent whiteStretch defaults to 255.
        row("videoAdjust: absent fields are defaults", "Camera", "<videoAdjust red=\"300\" saturation=\"-150\" alpha=\"128\"/>", "adjust", "255,0,0,-100,255,128");
        // With only the master given, its 0.1 is added to the three channels, which start at 0.
        // For gain, the next row multiplies channels starting at 1 by 2.
        row("videoCC: lift master folded in", "Camera", "<videoCC liftY=\"0.1\"/>", "lift", "0.1,0.1,0.1,0.1");
        row("videoCC: gain master multiplies", "Camera", "<videoCC gainY=\"2\"/>", "gain", "2,2,2,2");
        // Once a channel is given, the master is not spread: green and blue stay 0 while liftY
        // keeps 1.5. The red value of 5 is clamped to 3.
        row("videoCC: channel clamped", "Camera", "<videoCC liftR=\"5\" liftY=\"1.5\"/>", "lift", "3,0,0,1.5");
        row("videoCC: disabled only", "Camera", "<videoCC enabled=\"False\"/>", "ccEnabled", "False");
        row("videoKey: clamps and bad colour", "Camera", "<videoKey colour=\"nope\" chroma=\"150\" antiAliasingLevel=\"5\"/>", "key", "#ff000000 100,2");
        row("videoEffect: blur alias with defaults", "Camera", "<videoEffect type=\"blur\"/>", "effects", "0 GaussianBlur 0.1");
        // The blank in "Alpha Mask" is tolerated, Sharpen is not an effect here and is dropped,
        // and the LUT strength of 3 is held to 1.
        row("videoEffect: spaced mask, LUT strength, unknown dropped", "Camera",
            "<videoEffect type=\"Alpha Mask\"/><videoEffect type=\"Sharpen\"/><videoEffect type=\"lut\" strength=\"3\"/>", "effects",
            "2 AlphaMask 1;1 LUT 1");
        // The limits met here are 5 for zoom, -2 for pan, 360 for rotation and 1 for the crop
        // edge.
        row("videoPosition: clamps", "Camera", "<videoPosition zoomX=\"7\" panY=\"-3\" rotateZ=\"400\" cropX2=\"1.5\"/>", "position",
            "5,-2,360,1,0 False #ffffffff");
        // Rotation wraps by full turns, so 450 gives 90 and -90 in the next row gives 270. The
        // border flag is not read on this element, though its colour is.
        row("videoPosition: rotation 450 and border ignored", "Camera", "<videoPosition sourceRotation=\"450\" border=\"True\" borderColour=\"#ff0000\"/>",
            "position", "1,0,0,1,90 False #ffff0000");
        row("videoPosition: rotation -90", "Camera", "<videoPosition sourceRotation=\"-90\" borderColour=\"\"/>", "position", "1,0,0,1,270 False #ffffffff");
        // Only quarter turns count: 45 becomes 0 and is not rounded to 90.
        row("videoPosition: rotation 45", "Camera", "<videoPosition sourceRotation=\"45\" borderColour=\"nocolour\"/>", "position", "1,0,0,1,0 False #ffffffff");
        // The reverse of videoPosition: a layer reads the border flag but ignores sourceRotation.
        row("videoLayer: rotation not read, border kept", "Camera", "<videoLayer number=\"1\" sourceRotation=\"90\" border=\"True\"/>", "layer1", "1 0 1 0 1");
        row("videoLayer: numbers outside 1..10", "Camera", "<videoLayer number=\"0\" visible=\"False\"/><videoLayer number=\"11\"/><videoLayer visible=\"False\"/>", "layersUsed", "0");
        // Reading the layer afterwards must not reset the template already stored for the same
        // number, so the two elements may come in either order.
        row("videoLayerTemplate: before its layer stays", "Camera", "<videoLayerTemplate number=\"1\" zoomX=\"0.5\"/><videoLayer number=\"1\"/>", "layer1", "1 0 0 1 0.5");
        // AI camera
        row("aiCamera: names and aliases", "Camera", "<aiCamera mode=\" Digital \" shot=\"Close-Up\" subject=\"Center\"/>", "ai", "Digital CloseUp Centre Slow");
        row("aiCamera: unknown names keep defaults", "Camera", "<aiCamera mode=\"Manual\"/>", "ai", "Auto Bust Largest Slow");
        // Out-of-range camera values fall back to defaults and are not clamped. A maxZoom of 0.5,
        // for example, gives 0 and not the nearest allowed zoom.
        row("aiCamera: ranges keep defaults", "Camera", "<aiCamera headroom=\"0.5\" leadRoom=\"0.4\" maxZoom=\"0.5\" autoResume=\"2.5\" targetLookSide=\"2\"/>",
            "aiNumbers", "-1,0.1,0,0,0");
        // Attribute names are case-sensitive, so the capitalised Headroom is ignored. The
        // lower-case one is out of range, which leaves the default of -1.
        row("aiCamera: accepted values", "Camera", "<aiCamera headroom=\"-0.5\" maxZoom=\"2\" autoResume=\"30\" targetLookSide=\"-1\" Headroom=\"0.2\"/>",
            "aiNumbers", "-1,0.1,2,30,-1");
    }

    void clampAndDrop()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, children);
        QFETCH(QByteArray, root);
        QFETCH(QString, probe);
        QFETCH(QString, expected);
        // Colour inputs are given #123456 here so that the graphic rows have a known colour to
        // fall back to. Other types pass through unchanged.
        const QByteArray bytes = presetWithInput(type, type == "Colour" ? children : children, root)
                                     .replace("type=\"Colour\">", "type=\"Colour\" colour=\"#123456\">");
        const preset::PresetDocument document = readDocument(bytes);
        QCOMPARE(document.inputs.size(), 1);
        // A misspelt probe name would yield an empty function, and calling that throws; the check
        // stops the row with the name in the message.
        QVERIFY2(probes().contains(probe), qPrintable(probe));
        QCOMPARE(probes().value(probe)(document, document.inputs.at(0)), expected);
    }

    void aTenMegabyteTitleIsCutOnOpening()
    {
        QByteArray bytes = presetWithInput("Colour", "");
        // The shift makes 10,485,760 characters. They go into the title attribute, which
        // presetWithInput does not write itself.
        bytes.replace("type=\"Colour\">", QByteArray("type=\"Colour\" title=\"" + QByteArray(10 << 20, 'T') + "\">"));
        const preset::PresetDocument document = readDocument(bytes);
        QCOMPARE(document.inputs.size(), 1);
        // The title must be cut to exactly the limit, with the file still opening. Too many list
        // items, by contrast, refuse the whole file further down.
        QCOMPARE(document.inputs.at(0).title, QString(kMaxNameLength, QLatin1Char('T')));
    }

    // A title's texts past their bound are cut on opening, a field's and a preset row's alike.
    void aTenMegabyteTitleTextIsCutOnOpening()
    {
        const QByteArray huge(10 << 20, 'T');
        const preset::PresetDocument document = readDocument(presetWithInput(
            "Title", "<title><field text=\"" + huge + "\"/><titlePreset><v>" + huge + "</v></titlePreset></title>"));
        QCOMPARE(document.inputs.size(), 1);
        // Both places share one limit, so a single expected string serves the field and the preset
        // value.
        const QString kept(kMaxTitleTextLength, QLatin1Char('T'));
        QCOMPARE(document.inputs.at(0).titleFields.value(0).text, kept);
        QCOMPARE(document.inputs.at(0).titlePresets.value(0).value(0), kept);
    }

    void aListPastItsCapIsRefusedOnOpening()
    {
        QByteArray items;
        // The loop includes the limit itself and so makes one item more than allowed, the smallest
        // list that must be refused.
        for (int i = 0; i <= kMaxListItems; ++i)
            items += "<item>/m/clip.mp4</item>";
        preset::PresetDocument document;
        QString error;
        QVERIFY(!readPresetXml(storedElements(), presetWithInput("Photos", "<list>" + items + "</list>"), &document, &error));
        QCOMPARE(error, QStringLiteral("Preset file has a list of more than %1 items.").arg(kMaxListItems));
    }

    void elementsOutsideAnInputChangeNothing()
    {
        // The elements stand under the root after the input has closed. A reader that still held
        // on to the last input would change it here.
        const QByteArray outside = "<trigger event=\"OnCompletion\"/><tally number=\"3\"/><ptz device=\"Test PTZ\"/>"
                                   "<aiCamera enabled=\"True\"/><videoPosition zoomX=\"2\"/><field/><list/>";
        const preset::PresetDocument document = readDocument(presetWithInput("Camera", "", outside));
        QCOMPARE(document.inputs.size(), 1);
        // The expected item comes from the same preset without the extra elements, so the check
        // covers the entire input and needs no list of fields.
        QVERIFY(document.inputs.at(0) == [] {
            preset::PresetDocument expected = readDocument(presetWithInput("Camera", ""));
            return expected.inputs.at(0);
        }());
    }

    // A v or item element may hold text only. The whole file is refused, where skipping the child
    // would silently change the value.
    void aChildInsideAValueIsADamagedFile()
    {
        preset::PresetDocument document;
        QString error;
        QVERIFY(!readPresetXml(storedElements(), presetWithInput("Title", "<title><titlePreset><v>a<b/></v></titlePreset></title>"),
                               &document, &error));
        QVERIFY2(error.startsWith(QLatin1String("Preset file is damaged")), qPrintable(error));
        QVERIFY(!readPresetXml(storedElements(), presetWithInput("Photos", "<list><item>a<b/></item></list>"), &document, &error));
    }

    // Pausing is a matter of the running session. The test sets all of the pause state, saves, and
    // expects a camera that is enabled but not paused after opening.
    void openingResetsAPausedAiCamera()
    {
        preset::PresetDocument document;
        InputItem input;
        input.key = fixedKey(1);
        input.type = 4;
        input.aiCamera.enabled = true;
        input.aiCamera.shot = 0;
        input.aiCamera.subject = 1;
        input.aiPaused = true;
        input.aiPauseReason = QStringLiteral("operator moved the camera");
        input.aiPausedAtMs = 1234;
        input.aiPauseByRecall = true;
        input.aiCropApplied = true;
        // While the camera's crop is applied, the operator's own position is kept aside here. The
        // file must get this zoom of 2 and not the framed 3.
        input.aiSavedPosition.zoomX = 2.0;
        input.video.position.zoomX = 3.0; // the framed position stays out of the file
        document.inputs << input;
        const QByteArray written = writePresetXml(storedElements(), document);
        // Shot 0 and subject 1 are stored as names, so the file does not depend on the numbering.
        QVERIFY(written.contains("shot=\"CloseUp\"") && written.contains("subject=\"Centre\""));
        QVERIFY(written.contains("<videoPosition zoomX=\"2\""));
        const InputItem read = readDocument(written).inputs.value(0);
        QVERIFY(read.aiCamera.enabled && !read.aiPaused && read.aiPauseReason.isEmpty());
        QCOMPARE(read.aiPausedAtMs, qint64(-1));
        QVERIFY(!read.aiCropApplied && !read.aiPauseByRecall);
        // The saved zoom has become the input's normal position, so the saved slot itself starts
        // empty again.
        QVERIFY(read.aiSavedPosition == InputPosition());
        QCOMPARE(read.video.position.zoomX, 2.0);
    }

    // Makes real frames with ffmpeg and checks that the folder attribute alone is enough to
    // rebuild the list of files.
    void imageSequenceListsItsFramesAndDuration()
    {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            QSKIP("ffmpeg is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcess make;
        // With the null device as input, ffmpeg cannot wait for or swallow anything from the
        // terminal running the test.
        make.setStandardInputFile(QProcess::nullDevice());
        // Five frames numbered from 7 give shot_007.png to shot_011.png. Starting above 1 shows
        // that the first number is taken from the name.
        make.start(ffmpeg, {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                            QStringLiteral("-i"), QStringLiteral("testsrc=size=32x24:rate=5"), QStringLiteral("-frames:v"),
                            QStringLiteral("5"), QStringLiteral("-start_number"), QStringLiteral("7"),
                            dir.filePath(QStringLiteral("shot_%03d.png"))});
        QVERIFY(make.waitForFinished(60000));
        QCOMPARE(make.exitCode(), 0);
        // Confirms that the last frame exists, so a failure further down points at the reader and
        // not at the generated files.
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("shot_011.png"))));

        // Despite its name, the attribute holds the path of the first frame, from which the rest
        // of the sequence is found.
        const QByteArray list = "<list folder=\"" + dir.filePath(QStringLiteral("shot_007.png")).toUtf8() + "\"/>";
        const InputItem read = readDocument(presetWithInput("ImageSequence", list)).inputs.value(0);
        QStringList expected;
        // The number is padded to three digits with zeros, so 7 becomes 007, matching ffmpeg's
        // %03d.
        for (int n = 7; n <= 11; ++n)
            expected << dir.filePath(QStringLiteral("shot_%1.png").arg(n, 3, 10, QLatin1Char('0')));
        QCOMPARE(read.listItems, expected);
        // Five frames give a duration of 4, one less than their number.
        QCOMPARE(read.duration, qint64(4));

        // the items are never stored: the folder alone brings them back
        preset::PresetDocument document;
        document.inputs << read;
        const QByteArray written = writePresetXml(storedElements(), document);
        QVERIFY(!written.contains("<item"));
        QCOMPARE(readDocument(written).inputs.value(0).listItems, expected);

        // Removing the named first frame empties the list although four later frames remain: the
        // sequence does not start at the next number.
        QVERIFY(QFile::remove(expected.first()));
        const InputItem gone = readDocument(presetWithInput("ImageSequence", list)).inputs.value(0);
        QVERIFY(gone.listItems.isEmpty());
        QCOMPARE(gone.duration, qint64(0));
    }
};

// Needs the class above complete; the moc include that follows supplies the meta-object through
// which Qt Test finds the slots.
VASK_TEST_CLASS(PresetInputElementsTest)
#include "tst_presetinputelements.moc"
