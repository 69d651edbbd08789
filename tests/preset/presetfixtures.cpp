/*
 * Builds the material the preset tests share: paths and bytes of data files, the table of input
 * elements, and one document filled with values that are hard to write and read back unchanged.
 * The document comes out the same on each call, since its keys are computed from a number and not
 * drawn at random. The order in which inputs are added matters: the n-th input gets key n, and the
 * preview, active and stinger keys refer to inputs by that number.
 */
#include "presetfixtures.h"

#include "call/callmodule.h"
#include "news/newsmodule.h"
#include "titles/commentsmodule.h"
#include "vision/aicameramodule.h"
#include "youtube/youtubepreset.h"

#include <QFile>

namespace presettest {

QString dataPath(const QString &name)
{
    // VASK_TEST_DATA has to be a string literal, because it is joined with the slash at compile
    // time.
    return QStringLiteral(VASK_TEST_DATA "/") + name;
}

QByteArray readData(const QString &name)
{
    QFile file(dataPath(name));
    // A file that cannot be opened gives an empty array, the same as an empty file, so a wrong
    // name shows up only in the caller's comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QUuid fixedKey(int n)
{
    // The number is padded with zeros to the twelve digits of the last group: 2 gives a key ending
    // in 000000000002. The other groups are fixed.
    return QUuid(QStringLiteral("5b0c6a43-5b6e-4d6f-9f55-%1").arg(n, 12, 10, QLatin1Char('0')));
}

const kelm::preset::InputElements &storedElements()
{
    // Built on the first call and kept, so the registrations run once and the returned reference
    // stays valid for later callers.
    static const kelm::preset::InputElements elements = [] {
        kelm::preset::InputElements table;
        kelm::vision::registerAiCameraElements(table);
        kelm::news::registerNewsElements(table);
        kelm::call::registerCallElements(table);
        kelm::comments::registerCommentsElements(table);
        kelm::registerYouTubeElements(table);
        return table;
    }();
    return elements;
}

kelm::preset::PresetDocument richDocument()
{
    using kelm::InputItem;
    kelm::preset::PresetDocument document;
    document.format = QSize(3840, 2160);
    document.frameRate = 29.97;

    // Appends an input and returns a reference into the list. The next append may move the items,
    // so each reference below is finished with before add is called again. The key is taken from
    // the size before the append, so the first input gets key 1.
    const auto add = [&](int type, const QString &title) -> InputItem & {
        InputItem input;
        input.key = fixedKey(document.inputs.size() + 1);
        input.type = type;
        input.title = title;
        document.inputs.append(input);
        return document.inputs.last();
    };
    add(1, QStringLiteral("Opaque colour")).colour = QColor(18, 52, 86);
    // The title holds the characters that XML reserves, so a writer that failed to escape one
    // would lose or break it.
    InputItem &glass = add(1, QStringLiteral("Glass <\"A\" & 'B'>"));
    glass.colour = QColor(255, 0, 0, 128);
    glass.category = 3;
    glass.collapsed = true;
    add(2, QStringLiteral("로고")).file = QStringLiteral("/media/show/로고 final.png");
    InputItem &clip = add(3, QStringLiteral("Clip\twith tab\nand line"));
    clip.file = QStringLiteral("/media/show/clip.mp4");
    clip.position = 1500;
    // Above 4,294,967,295, so a duration squeezed into 32 bits anywhere on the way would come back
    // changed.
    clip.duration = 8'000'000'000LL;
    clip.loop = true;
    // The sum is not the double nearest to 0.3 but 0.30000000000000004, which needs 17 significant
    // digits to read back equal.
    clip.rate = 0.1 + 0.2;
    clip.hasAudio = true;
    clip.volume = 63.5;
    clip.balance = -0.25;
    clip.muted = true;
    clip.solo = true;
    clip.clickAction = QStringLiteral("Overlay2");
    clip.goAction = QStringLiteral("Transition3");
    InputItem &camera = add(4, QStringLiteral("Camera with sound"));
    camera.deviceId = QStringLiteral("/dev/video0");
    camera.deviceName = QStringLiteral("Desk camera");
    camera.size = QSize(1280, 720);
    camera.fps = 59.94;
    camera.audioDeviceId = QStringLiteral("alsa:hw:1");
    camera.hasAudio = true;
    camera.toMaster = false;
    camera.audioAuto = false;
    InputItem &mute = add(4, QStringLiteral("Camera without sound"));
    mute.deviceName = QStringLiteral("Wide");
    mute.aspectRatio = QString();
    mute.mirror = true;
    mute.sharpen = true;
    mute.deinterlaceBlend = true;
    mute.flattenLayers = true;
    mute.autoPlay = false;
    mute.autoRestart = true;
    mute.autoPause = false;
    InputItem &mic = add(5, QStringLiteral("Microphone"));
    mic.deviceId = QStringLiteral("pulse:mic");
    mic.hasAudio = true;
    add(6, QStringLiteral("Lower third")).category = 7;
    InputItem &graphic = add(28, QStringLiteral("Graphic"));
    graphic.graphicPrimary = QColor(0, 128, 255);
    graphic.graphicSecondary = QColor(255, 255, 0);
    graphic.graphicStyle = QStringLiteral("Waves");
    graphic.graphicPalette = QStringLiteral("custom");
    InputItem &list = add(8, QStringLiteral("Play out"));
    list.hasAudio = true;
    list.aspectRatio = QStringLiteral("Widescreen");
    add(0, QStringLiteral("Blank"));
    add(16, QString());
    // By order of adding, key 2 is the "Glass" colour and key 4 the clip. Inserting an input
    // before them would shift what these keys mean.
    document.previewKey = fixedKey(2);
    document.activeKey = fixedKey(4);

    // Several values grow with the slot, so overlays stored in the wrong place would compare
    // unequal. Slot 9, for example, gets type 1, duration 259, autoOff 9000, zoom 0.53125 and cut
    // point 1209.
    for (int slot = 0; slot < kelm::overlayChannelCount; ++slot) {
        kelm::OverlaySettings &overlay = document.overlays[size_t(slot)];
        overlay.type = slot % 2;
        overlay.effect = slot == 4 ? QString() : QStringLiteral("Wipe");
        overlay.effectDuration = 250 + slot;
        overlay.autoOff = slot * 1000;
        overlay.zoom = 0.25 + slot * 0.03125; // exact in binary, so it reads back equal
        overlay.zoomX = 0.3;
        overlay.zoomY = 0.35;
        overlay.panX = -0.5;
        overlay.panY = 0.125;
        overlay.cropLeft = 0.01;
        overlay.cropTop = 0.02;
        overlay.cropRight = 0.03;
        overlay.cropBottom = 0.04;
        overlay.borderColour = QColor(10, 20, 30, 200);
        overlay.borderThickness = 2.5;
        overlay.alpha = 0.75;
        overlay.borderRadius = 8;
        // Set on one slot only, so the others keep their default rotation.
        if (slot == 2)
            overlay.rotateZ = 12.5;
        if (slot >= 8) {
            overlay.stingerInput = fixedKey(4);
            overlay.stingerCutPoint = 1200 + slot;
            overlay.stingerUnderOverlays = slot % 2 == 0;
        }
    }
    // Indexed by slot, so transitionButtonCount must not exceed these four entries. The third is
    // empty on purpose of coverage: a button with no effect still has a duration, 600.
    const char *effects[] = {"Fade", "Stinger2", "", "Merge"};
    for (int slot = 0; slot < kelm::transitionButtonCount; ++slot)
        document.transitions[size_t(slot)] = {QString::fromLatin1(effects[slot]), slot * 300};
    document.masterVolume = 87.5;
    document.masterMuted = true;
    document.masterGainDb = -3.25;
    document.headphonesVolume = 64;
    document.hasRecording = true;
    document.recordingFolder = QStringLiteral("/srv/recordings");
    document.recordingStem = QString();
    document.recordingBitrateMbps = 24;
    document.recordingAudioKbps = 192;
    document.recordingProfile = QStringLiteral("H265Main");
    document.recordingHardwareEncoder = false;
    document.recordingNewFileEvery = 30;
    document.recordingFaultTolerant = true;
    // Filled by position: swapping two fields of the same type in the shortcut type would still
    // compile but change what is stored here.
    document.shortcuts.append({QStringLiteral("Ctrl+1"), QStringLiteral("PreviewInput"), QStringLiteral("1"),
                               QString(), 1000, true, true});
    document.shortcuts.append({QStringLiteral("F5"), QStringLiteral("Fade"), QString(),
                               QStringLiteral("x&y"), 750, false, true});
    return document;
}

} // namespace presettest
