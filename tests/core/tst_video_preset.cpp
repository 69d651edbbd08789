// What the key, effect, layer, Mix and virtual input functions set survives saving and opening
// the production.
#include "common/testmain.h"
#include "preset/elementtable.h"
#include "preset/presetxml.h"
#include "preset/productiondocument.h"
#include "tst_video_rig.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using videotest::VideoRig;

// Builds a production through function calls, turns it into a document, writes that as XML, reads
// it back and compares both documents, all in memory.
class VideoPresetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settingsSurviveAPresetRoundTrip()
    {
        Settings settings;
        // The rectangle for layer 2 is given in pixels, so the output size must be fixed for the
        // expected pan to hold.
        settings.displayOutputSize = QSize(1920, 1080);
        VideoRig rig(settings);
        QTemporaryDir dir;
        // Only the path is made and no file is written; AddInputEffect must still succeed and the
        // path must come back unchanged.
        const QString lut = dir.filePath("look.cube");
        // Each entry is function|input|value, and the order matters: effects are added before they
        // are changed by number, and the virtual input comes last so that it copies the finished
        // Cam. The name "soft, wide" holds a comma to show that it is kept whole.
        const QStringList calls{
            "SetColourKey|Cam|Colour,#102030", "SetColourKey|Cam|Tolerance,17", "SetColourKey|Cam|ChromaFilter,On",
            "SetColourKey|Cam|ChromaFilterAmount,33", "SetColourKey|Cam|AntiAliasing,True",
            "SetColourKey|Cam|AntiAliasingLevel,High", "SetColourKey|Cam|LumaKey,9", "SetColourKey|Cam|Chroma,44",
            "SetColourKey|Cam|KeyFillInput,Logo", "SetColourKey|Cam|Enabled,True",
            "AddInputEffect|Cam|Gaussian Blur", "AddInputEffect|Cam|LUT," + lut, "AddInputEffect|Cam|Mask",
            "SetInputEffect|Cam|1,Name,soft, wide", "SetInputEffect|Cam|2,CropY2,0.75", "Effect3Off|Cam|",
            "SetEffect1Strength|Cam|0.35",
            "SetLayer|Cam|2,Guest", "LayerOff|Cam|2", "SetLayer2Rectangle|Cam|0,0,960,540", "SetLayer7Crop|Cam|0.1,0.2,0.9,0.8",
            "SetLayerPositions|Guest|[{\"layer\":3,\"zoomX\":0.4,\"zoomY\":0.4,\"panX\":0.55,\"border\":true,"
            "\"borderThickness\":6,\"borderColour\":\"#00ff00\"}]",
            "AddInput||Mix", "CreateVirtualInput|Cam|",
        };
        for (const QString &line : calls) {
            const QStringList parts = line.split(u'|');
            // The rest is joined again, so a value may itself contain the separator. An entry
            // without an input still needs both bars.
            const FunctionResult r = rig.call(parts[0], parts[1], parts.mid(2).join(u'|'));
            QVERIFY2(r.ok, qPrintable(line + ": " + r.message));
        }
        // Taken after the calls, because they add inputs: the Mix is number 4 and the virtual
        // input number 5.
        InputItem &mix = rig.input(4);
        mix.video.preview = rig.keys[0];
        mix.video.active = rig.keys[1];
        mix.video.effect = "Wipe";
        mix.video.duration = 750;
        // Overlay 12 is the channel of stinger 4, found at index 11 below.
        QVERIFY(rig.call("SetOverlayProperty", "", "12,StingerInput,Logo").ok);
        QVERIFY(rig.call("SetOverlayProperty", "", "12,StingerCutPoint,420").ok);

        const preset::PresetDocument saved = preset::toPresetDocument(*rig.engine);
        const preset::InputElements elements = preset::inputElementsOf(*rig.engine);
        preset::PresetDocument opened;
        QString error;
        QVERIFY2(readPresetXml(elements, writePresetXml(elements, saved), &opened, &error), qPrintable(error));
        // Must come before the loop, which uses the indexes of the saved list on the opened one.
        QCOMPARE(opened.inputs.size(), saved.inputs.size());
        for (qsizetype i = 0; i < saved.inputs.size(); ++i) {
            const InputItem &a = saved.inputs.at(i);
            const InputItem &b = opened.inputs.at(i);
            QCOMPARE(b.type, a.type);
            QCOMPARE(b.title, a.title);
            QVERIFY2(b.video.pictureSettings() == a.video.pictureSettings(), qPrintable(a.title));
        }
        // The loop would also pass if a setting were already missing from the saved document, so
        // these checks compare with the values given in the calls. They also cover the Mix, source
        // and stinger fields.
        const InputItem &cam = opened.inputs.at(0);
        QCOMPARE(cam.video.key.keyFillInput, rig.keys[2]);
        QCOMPARE(cam.video.effects.at(0).name, QString("soft, wide"));
        QCOMPARE(cam.video.effects.at(1).file, lut);
        QVERIFY(!cam.video.layers[1].visible);
        // The rectangle is 540 high and starts at the top of 1080, so its centre is 270 above the
        // middle, half of the 540 from middle to edge.
        QCOMPARE(cam.video.layers[1].position.panY, 0.5);
        QVERIFY(opened.inputs.at(1).video.layers[2].hasTemplate);
        QCOMPARE(opened.inputs.at(3).video.effect, QString("Wipe"));
        QCOMPARE(opened.inputs.at(4).video.source, rig.keys[0]);
        QCOMPARE(opened.overlays[11].stingerInput, rig.keys[2]);
        QCOMPARE(opened.overlays[11].stingerCutPoint, 420);
    }
};

VASK_TEST_CLASS(VideoPresetTest)
#include "tst_video_preset.moc"
