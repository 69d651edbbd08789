/*
 * Pins down the starting values of the input records, and the helpers that turn them into text,
 * look up names or compare them. A defaults test comes as a pair: its _data slot lays out the
 * actual and expected values as QVariant rows, and the slot of the same name, run by Qt Test once
 * per row, hands over to one shared comparison. The other tests check text forms, the fallbacks
 * for unknown numbers and names, and which fields decide whether two records are equal. They need
 * no engine and share no state, as the slots build the records they use.
 */
#include "common/testmain.h"
#include "core/commentnames.h"
#include "core/inputitem.h"
#include "core/layerposition.h"

#include <QTest>

using namespace kelm;

namespace {

// One row of a defaults table; the expected value takes the field's own type so that the two
// variants compare like for like.
template <typename Actual, typename Expected>
void defaultRow(const char *field, const Actual &actual, const Expected &expected)
{
    // The row holds copies, so the record local to a _data slot may be gone by the time the row is
    // compared. The field name is passed as an argument because addRow takes a printf format.
    QTest::addRow("%s", field) << QVariant::fromValue(actual) << QVariant::fromValue(Actual(expected));
}

// Turns a fixed array into a list that fits a QVariant and can be compared with what repeated()
// gives.
template <std::size_t N>
QList<double> listOf(const std::array<double, N> &values)
{
    return QList<double>(values.begin(), values.end());
}

// List equality covers the length too: repeated(16, 100.0) matches only an array of exactly
// sixteen entries, so a changed array size fails the row as well.
QList<double> repeated(int count, double value)
{
    return QList<double>(count, value);
}

// Has to run before the first defaultRow, which streams its values in this column order. The
// column names are the ones compareDefaultRow fetches.
void defaultColumns()
{
    QTest::addColumn<QVariant>("actual");
    QTest::addColumn<QVariant>("expected");
}

// QFETCH reads the row Qt Test is running at the moment, so it works from a helper outside the
// class. A failed QCOMPARE returns from this function only, which is enough as its callers do
// nothing after it.
void compareDefaultRow()
{
    QFETCH(QVariant, actual);
    QFETCH(QVariant, expected);
    QCOMPARE(actual, expected);
}

} // namespace

// Qt Test pairs a slot with its rows by name, so a test and its _data slot have to be renamed
// together.
class InputRecordsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void inputItemDefaults_data()
    {
        defaultColumns();
        const InputItem item;
        defaultRow("key", item.key, QUuid());
        defaultRow("type", item.type, 0);
        // An unset colour or size is one that is not valid, so these rows ask for validity and not
        // for a particular value.
        defaultRow("colour invalid", item.colour.isValid(), false);
        defaultRow("size invalid", item.size.isValid(), false);
        defaultRow("rate", item.rate, 1.0);
        defaultRow("autoPlay", item.autoPlay, true);
        defaultRow("autoRestart", item.autoRestart, false);
        defaultRow("autoPause", item.autoPause, true);
        defaultRow("volume", item.volume, 100.0);
        defaultRow("balance", item.balance, 0.0);
        defaultRow("audioAuto", item.audioAuto, true);
        defaultRow("toMaster", item.toMaster, true);
        defaultRow("busMask", item.busMask, 0);
        defaultRow("channelVolume", listOf(item.channelVolume), repeated(2, 100.0));
        defaultRow("channelGainDb", listOf(item.channelGainDb), repeated(2, 0.0));
        defaultRow("channelMixer", listOf(item.channelMixer), repeated(16, 100.0));
        defaultRow("eqDb", listOf(item.eqDb), repeated(10, 0.0));
        defaultRow("compressorRatio", item.compressorRatio, 1.0);
        defaultRow("compressorThresholdDb", item.compressorThresholdDb, -18.0);
        defaultRow("gateThresholdDb", item.gateThresholdDb, -100.0);
        defaultRow("stripVisible", item.stripVisible, true);
        defaultRow("headphonesVolume", item.headphonesVolume, 100.0);
        defaultRow("busVolume", listOf(item.busVolume), repeated(8, 100.0));
        // Here and for deviceChannels the text form is compared, so the row also depends on the
        // function that writes it.
        defaultRow("audioRole", item.audioRole.toText(), QStringLiteral("None"));
        defaultRow("deviceChannels", audio::channelSpecText(item.deviceChannels), QStringLiteral("1+2"));
        defaultRow("clickAction", item.clickAction, QStringLiteral("Preview"));
        defaultRow("goAction", item.goAction, QStringLiteral("QuickPlay"));
        defaultRow("aspectRatio", item.aspectRatio, QStringLiteral("Source"));
        defaultRow("tallyNumber", item.tallyNumber, 1);
        defaultRow("ptzDevice", item.ptzDevice, QStringLiteral("None"));
        defaultRow("ptzSpeed", item.ptzSpeed, 0.5);
        defaultRow("ptzZoomSpeed", item.ptzZoomSpeed, 0.5);
        defaultRow("titlePresetIndex", item.titlePresetIndex, -1);
        defaultRow("titleAnimation", item.titleAnimation, 0);
        defaultRow("titleAnimationChannel", item.titleAnimationChannel, -1);
        defaultRow("titleAnimationRun", item.titleAnimationRun, 1);
        defaultRow("selected", item.selected, 0);
        defaultRow("autoNext", item.autoNext, true);
        defaultRow("slideSeconds", item.slideSeconds, 2);
        defaultRow("slideEffect", item.slideEffect, QStringLiteral("Fade"));
        defaultRow("slideEffectMs", item.slideEffectMs, 500);
        // A new input has selected at 0 and previousSelected at -1, so the two differ from the
        // start.
        defaultRow("previousSelected", item.previousSelected, -1);
        defaultRow("aiCamera enabled", item.aiCamera.enabled, false);
        defaultRow("aiCamera shot", item.aiCamera.shot, 1);
        defaultRow("aiCamera headroom", item.aiCamera.headroom, -1.0);
        defaultRow("aiPausedAtMs", item.aiPausedAtMs, -1);
        // A nested record is sampled by one field whose default is not zero, which would show if
        // its own initial values were lost.
        defaultRow("aiSavedPosition zoomX", item.aiSavedPosition.zoomX, 1.0);
        defaultRow("video alpha", item.video.adjust.alpha, 255);
        defaultRow("quote revision", item.quote.revision, 1);
        defaultRow("quote previousStep", item.quote.previousStep, -1);
        defaultRow("newsGraphics layout gap", item.newsGraphics.layout.gap, 8);
    }
    void inputItemDefaults() { compareDefaultRow(); }

    // Choices such as streamType, method and delaySource are held as text, so these rows fix the
    // exact spelling as well as the choice.
    void streamDefaults_data()
    {
        defaultColumns();
        const InputStreamSettings media;
        defaultRow("streamType", media.streamType, QStringLiteral("RTSP over UDP"));
        defaultRow("bufferMs", media.bufferMs, 300);
        defaultRow("srtPort", media.srtPort, 5000);
        defaultRow("srtLatencyMs", media.srtLatencyMs, 200);
        defaultRow("srtKeyLength", media.srtKeyLength, 32);
        defaultRow("hardwareDecoder", media.hardwareDecoder, true);
        defaultRow("method", media.method, QStringLiteral("Default"));
        defaultRow("delaySource", media.delaySource, QStringLiteral("Output"));
        defaultRow("delaySeconds", media.delaySeconds, 20);
        defaultRow("delayRecording", media.delayRecording, true);
        defaultRow("delaySpeed", media.delaySpeed, 1.0);
        defaultRow("delaySaveSeconds", media.delaySaveSeconds, 10);
        defaultRow("width", media.width, 1920);
        defaultRow("height", media.height, 1080);
        defaultRow("keyboard", media.keyboard, false);
        defaultRow("mouse", media.mouse, true);
        defaultRow("shot", media.shot, 1);
        defaultRow("speed", media.speed, QStringLiteral("S"));
        defaultRow("omtQuality", media.omtQuality, QStringLiteral("Default"));
        defaultRow("ndiAudio", media.ndiAudio, true);
    }
    void streamDefaults() { compareDefaultRow(); }

    void youTubeDefaults_data()
    {
        defaultColumns();
        // The member is copied out of a temporary, so the copy outlives it. Going through
        // InputStreamSettings checks the values that a new input really gets, including those the
        // outer record might set.
        const YouTubeInputSettings youTube = InputStreamSettings().youTube;
        defaultRow("playerVolume", youTube.playerVolume, 100);
        defaultRow("height", youTube.height, 720);
        defaultRow("autoNext", youTube.autoNext, true);
        defaultRow("status.state", youTube.status.state, -1);
        defaultRow("status.volume", youTube.status.volume, 100);
        defaultRow("directControl", youTube.directControl, false);
    }
    void youTubeDefaults() { compareDefaultRow(); }

    void callDefaults_data()
    {
        defaultColumns();
        const InputCallSettings call;
        // Compared by name, so the number behind Host may change without failing this row.
        defaultRow("mode", call::callModeName(call.connectMode), QStringLiteral("Host"));
        defaultRow("videoSource", call.videoSource, QStringLiteral("Output1"));
        defaultRow("audioSource", call.audioSource, QStringLiteral("Master"));
        defaultRow("bandwidth", call.bandwidth, QStringLiteral("Default"));
        defaultRow("network", call.network, QStringLiteral("Auto"));
        defaultRow("remoteAudio", call.remoteAudio, true);
        defaultRow("runtime state", call.runtime.state, 0);
        defaultRow("runtime health", call.runtime.health, 0);
        defaultRow("runtime rttMs", call.runtime.rttMs, -1);
        defaultRow("runtime joinCodeExpiry", call.runtime.joinCodeExpiry, qint64(0));
    }
    void callDefaults() { compareDefaultRow(); }

    void commentDefaults_data()
    {
        defaultColumns();
        const InputCommentSettings comments;
        // Mode, filter and status are compared through their name functions, which ties these rows
        // to the names as well as to the stored values.
        defaultRow("mode", commentModeName(comments.mode), QStringLiteral("SuperChat"));
        defaultRow("platform", comments.platform, QStringLiteral("YouTube"));
        defaultRow("destination", comments.destination, 1);
        defaultRow("cardTemplate", comments.cardTemplate, QStringLiteral("vask.comment.card"));
        defaultRow("filter", commentFilterName(comments.filter), QStringLiteral("All"));
        defaultRow("lines", comments.lines, 8);
        defaultRow("width", comments.width, 560);
        defaultRow("avatars", comments.avatars, true);
        defaultRow("status", comments::statusName(comments.status), QStringLiteral("NotConnected"));
        defaultRow("revision", comments.revision, 1);
        // An empty id is what marks a card as not filled here; the other card fields are not
        // checked.
        defaultRow("card empty", comments.card.id.isEmpty(), true);
    }
    void commentDefaults() { compareDefaultRow(); }

    void livePenDefaults_data()
    {
        defaultColumns();
        const livepen::Settings pen;
        // toolName also answers Pen for numbers it does not know, such as 9, so this row fixes the
        // text a new pen shows and not the number behind it.
        defaultRow("tool", livepen::toolName(pen.tool), QStringLiteral("Pen"));
        defaultRow("colour", pen.colour, QColor(255, 59, 71));
        defaultRow("width", pen.width, 6.0);
        defaultRow("pressure", pen.pressure, true);
        defaultRow("smoothing", pen.smoothing, true);
        defaultRow("saveDrawing", pen.saveDrawing, false);
    }
    void livePenDefaults() { compareDefaultRow(); }

    // Shot and headroom are checked for InputItem too. Here they are read from the bare record, so
    // a difference between the two tests would point to InputItem setting its own values.
    void aiCameraDefaults_data()
    {
        defaultColumns();
        const vision::AiCameraSettings ai;
        defaultRow("mode", ai.mode, 0);
        defaultRow("shot", ai.shot, 1);
        defaultRow("headroom", ai.headroom, -1.0);
        defaultRow("leadRoom", ai.leadRoom, 0.1);
        defaultRow("deadZone", ai.deadZone, 0.06);
        defaultRow("response", ai.response, 1.0);
        defaultRow("onAir", ai.onAir, 1);
        defaultRow("targetHead", ai.targetHead, 0.3);
        defaultRow("targetEyeLine", ai.targetEyeLine, 0.36);
        defaultRow("targetCentreX", ai.targetCentreX, 0.5);
    }
    void aiCameraDefaults() { compareDefaultRow(); }

    void triggerDefaults_data()
    {
        defaultColumns();
        const InputTrigger trigger;
        // The same name stands first in the list that triggerEventVocabulary checks.
        defaultRow("event", trigger.event, QStringLiteral("OnCompletion"));
        defaultRow("function", trigger.function, QStringLiteral("Fade"));
        // A null and an empty QString compare equal, so either passes.
        defaultRow("input", trigger.input, QString());
        defaultRow("duration", trigger.duration, 500);
        defaultRow("delay", trigger.delay, 0);
        defaultRow("mix", trigger.mix, 1);
        defaultRow("enabled", trigger.enabled, true);
        defaultRow("time", trigger.time, 0);
    }
    void triggerDefaults() { compareDefaultRow(); }

    void pictureDefaults_data()
    {
        defaultColumns();
        const SceneInput video;
        defaultRow("whiteStretch", video.adjust.whiteStretch, 255);
        defaultRow("alpha", video.adjust.alpha, 255);
        defaultRow("cc enabled", video.cc.enabled, true);
        defaultRow("gainR", video.cc.gainR, 1.0);
        defaultRow("gainY", video.cc.gainY, 1.0);
        defaultRow("key colour", video.key.colour, QColor(0, 0, 0));
        // Crop starts on for the picture's own position but off for a layer's position, its
        // template position and a LayerPosition. The flag therefore has to be set place by place,
        // and one common default would break some of these rows.
        defaultRow("position crop", video.position.crop, true);
        defaultRow("position cropX2", video.position.cropX2, 1.0);
        defaultRow("position borderColour", video.position.borderColour, QColor(255, 255, 255));
        // Reads the layer at index 9, so the picture needs at least ten layers.
        defaultRow("layer visible", video.layers[9].visible, true);
        defaultRow("layer crop", video.layers[0].position.crop, false);
        defaultRow("layer template crop", video.layers[0].templatePosition.crop, false);
        defaultRow("mix effect", video.effect, QStringLiteral("Fade"));
        defaultRow("mix duration", video.duration, 500);
        defaultRow("aspectMode", video.aspectMode, 0);
        // The temporary lives until the end of the statement, by which time the row has copied the
        // value.
        defaultRow("effect name", VideoEffect().name, QStringLiteral("GaussianBlur"));
        defaultRow("effect strength", VideoEffect().strength, 0.1);
        defaultRow("layer position crop", LayerPosition().position.crop, false);
        // The default number is 1, although the layers array above is indexed from 0.
        defaultRow("layer position number", LayerPosition().layer, 1);
    }
    void pictureDefaults() { compareDefaultRow(); }

    void titleFieldDefaults_data()
    {
        defaultColumns();
        const TitleField field;
        // Cast on both sides so that the QVariants hold plain integers and not an enum type.
        defaultRow("kind", int(field.kind), int(TitleFieldText));
        defaultRow("visible", field.visible, true);
        defaultRow("lineSpacing", field.lineSpacing, 1.0);
        defaultRow("tickerSpeed", field.tickerSpeed, 4);
        defaultRow("tickerDirection", field.tickerDirection, QStringLiteral("Left"));
        defaultRow("countdown format", field.countdown.format, QStringLiteral("HH:mm:ss"));
        defaultRow("binding column", field.binding.column, QStringLiteral("Auto"));
        defaultRow("binding row", field.binding.row, -1);
        defaultRow("binding format", field.binding.format, QStringLiteral("{0}"));
    }
    void titleFieldDefaults() { compareDefaultRow(); }

    // Bits 1 to 7 of the mask stand for busses A to G, while M comes from the separate toMaster
    // flag and is written first. For example, (1 << 1) | (1 << 3) is 10 and gives A and C. Bit 0
    // adds nothing, which is why "every bus" is 0xFE and not 0xFF.
    void bussesText_data()
    {
        QTest::addColumn<bool>("toMaster");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("expected");
        QTest::addRow("master, A and C") << true << int((1 << 1) | (1 << 3)) << "M,A,C";
        QTest::addRow("nowhere") << false << 0 << "";
        QTest::addRow("master only") << true << 0 << "M";
        QTest::addRow("G without master") << false << int(1 << 7) << "G";
        QTest::addRow("bit 0 routes nowhere") << false << 1 << "";
        QTest::addRow("every bus") << true << 0xFE << "M,A,B,C,D,E,F,G";
    }

    void bussesText()
    {
        QFETCH(bool, toMaster);
        QFETCH(int, mask);
        QFETCH(QString, expected);
        InputItem item;
        item.toMaster = toMaster;
        // The column is an int, the field a quint8; the largest mask in the table, 0xFE, fits
        // without loss.
        item.busMask = quint8(mask);
        QCOMPARE(inputBussesText(item), expected);
    }

    // The record holds Qt lists, which share their data between copies until one of them is
    // written to. The test changes the copy in three ways, by appending, by editing an element of
    // a nested list and by editing one of its own lists, and none may reach the original.
    void copiesAreIndependent()
    {
        InputItem origin;
        origin.key = QUuid::createUuid();
        origin.title = QStringLiteral("Camera 1");
        origin.triggers << InputTrigger();
        origin.video.effects << VideoEffect();
        origin.titleFields << TitleField();

        InputItem copy = origin;
        QVERIFY(copy == origin);

        copy.triggers << InputTrigger();
        // On a list that is not const, first() detaches before it hands out the reference, so the
        // write stays in the copy.
        copy.video.effects.first().enabled = false;
        copy.titleFields.first().text = QStringLiteral("changed");
        QCOMPARE(origin.triggers.size(), 1);
        QVERIFY(origin.video.effects.first().enabled);
        QVERIFY(origin.titleFields.first().text.isEmpty());
        QVERIFY(!(copy == origin));
    }

    // A new input has to count as having neither PTZ nor AI camera settings. If a default in the
    // record changes, the matching check must change with it, or untouched inputs would start to
    // report settings.
    void defaultsWriteNoPtzOrAiCamera()
    {
        const InputItem item;
        QVERIFY(!hasPtzSettings(item));
        QVERIFY(!item.aiCamera.hasStoredSettings());
    }

    // The change column holds the case numbers of the switch in ptzAndAiCameraChanges, so rows and
    // cases must be kept in step. A number without a case would leave the item at its defaults.
    void ptzAndAiCameraChanges_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("ptz");
        QTest::addColumn<bool>("aiCamera");
        QTest::addRow("ptz device") << 0 << true << false;
        QTest::addRow("ptz zoom") << 1 << true << false;
        QTest::addRow("ptz virtual of") << 2 << true << false;
        QTest::addRow("ai look side") << 3 << false << true;
        // A pause and its reason are the state of the moment and not a setting, so they count for
        // neither check.
        QTest::addRow("ai paused only") << 4 << false << false;
        QTest::addRow("ai enabled") << 5 << false << true;
    }

    void ptzAndAiCameraChanges()
    {
        QFETCH(int, change);
        QFETCH(bool, ptz);
        QFETCH(bool, aiCamera);
        InputItem item;
        switch (change) {
        case 0: item.ptzDevice = QStringLiteral("VISCA"); break;
        case 1: item.ptzZoom = 3; break;
        case 2: item.ptzVirtualOf = QUuid::createUuid(); break;
        case 3: item.aiCamera.targetLookSide = -1; break;
        case 4: item.aiPaused = true; item.aiPauseReason = QStringLiteral("PTZMove"); break;
        case 5: item.aiCamera.enabled = true; break;
        }
        // Both checks run for each row, so a PTZ change that also turned up as an AI camera
        // setting, or the reverse, would fail.
        QCOMPARE(hasPtzSettings(item), ptz);
        QCOMPARE(item.aiCamera.hasStoredSettings(), aiCamera);
    }

    // A number outside the list falls back to a name of that same list, both above and below the
    // range: mode 7 gives Auto, shot -1 gives CloseUp and on air 2 gives Hold.
    void aiCameraValueNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");
        QTest::addRow("mode digital") << vision::aiCameraModeNames() << 1 << "Digital";
        QTest::addRow("mode unknown") << vision::aiCameraModeNames() << 7 << "Auto";
        QTest::addRow("shot custom") << vision::aiCameraShotNames() << 4 << "Custom";
        QTest::addRow("shot negative") << vision::aiCameraShotNames() << -1 << "CloseUp";
        QTest::addRow("subject centre") << vision::aiCameraSubjectNames() << 1 << "Centre";
        QTest::addRow("on air slow") << vision::aiCameraOnAirNames() << 1 << "Slow";
        QTest::addRow("on air unknown") << vision::aiCameraOnAirNames() << 2 << "Hold";
    }

    void aiCameraValueNames()
    {
        QFETCH(QStringList, names);
        QFETCH(int, value);
        QFETCH(QString, expected);
        QCOMPARE(vision::aiCameraValueName(names, value), expected);
    }

    // Names are joined with a bar between them and none at the end, and an empty list gives an
    // empty text.
    void streamTexts()
    {
        QCOMPARE(virtualSetHiddenText({QStringLiteral("Desk"), QStringLiteral("Talent")}),
                 QStringLiteral("Desk|Talent"));
        QCOMPARE(virtualSetHiddenText({}), QString());
    }

    // The language counts only while captions are on. Captions that are on without a language read
    // "On", and a remembered language does not show through when they are off.
    void captionsText_data()
    {
        QTest::addColumn<bool>("captions");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::addRow("on with language") << true << "ko" << "ko";
        QTest::addRow("on without language") << true << "" << "On";
        QTest::addRow("off with language") << false << "ko" << "Off";
        QTest::addRow("off") << false << "" << "Off";
    }

    void captionsText()
    {
        QFETCH(bool, captions);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        YouTubeInputSettings youTube;
        youTube.captionsOn = captions;
        youTube.captionsLanguage = language;
        // The record and the two separate values go through different overloads, which have to
        // agree on each row.
        QCOMPARE(youTubeCaptionsText(youTube), expected);
        QCOMPARE(youTubeCaptionsText(captions, language), expected);
    }

    // An empty remote means a guest call and gives None, even with a return source and an input
    // set. For other remotes an empty choice takes a default that depends on the kind: Program for
    // Camera, None for PhoneScreen. "Input" counts only when an input key is set, and becomes None
    // without one. Another choice, such as Preview, is passed through.
    void effectiveReturnSource_data()
    {
        QTest::addColumn<QString>("remote");
        QTest::addColumn<QString>("remoteReturn");
        QTest::addColumn<bool>("hasInput");
        QTest::addColumn<QString>("expected");
        QTest::addRow("guest call") << "" << "Program" << true << "None";
        QTest::addRow("camera default") << "Camera" << "" << false << "Program";
        QTest::addRow("phone screen default") << "PhoneScreen" << "" << false << "None";
        QTest::addRow("input without key") << "Camera" << "Input" << false << "None";
        QTest::addRow("input with key") << "Camera" << "Input" << true << "Input";
        QTest::addRow("chosen") << "RemoteSource" << "Preview" << false << "Preview";
    }

    void effectiveReturnSource()
    {
        QFETCH(QString, remote);
        QFETCH(QString, remoteReturn);
        QFETCH(bool, hasInput);
        QFETCH(QString, expected);
        InputCallSettings settings;
        settings.remote = remote;
        settings.remoteReturn = remoteReturn;
        // Whether a key is there is all that matters for the result, so a random one will do.
        if (hasInput)
            settings.remoteReturnInput = QUuid::createUuid();
        QCOMPARE(call::effectiveReturnSource(settings), expected);
    }

    // The title follows only while it still equals the last automatic one. "Call 1" with the
    // automatic title "Call 1" becomes "Kim" in both, but "Studio guest" differs from "Call 1", so
    // neither text is touched. When the new automatic title is the one already there, nothing
    // changes and the result is false.
    void autoTitleFollows_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("autoTitle");
        QTest::addColumn<QString>("newAuto");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("titleAfter");
        QTest::addColumn<QString>("autoAfter");
        QTest::addRow("automatic title follows") << "Call 1" << "Call 1" << "Kim" << true << "Kim" << "Kim";
        QTest::addRow("typed title stays") << "Studio guest" << "Call 1" << "Kim" << false
                                           << "Studio guest" << "Call 1";
        QTest::addRow("same automatic title") << "Kim" << "Kim" << "Kim" << false << "Kim" << "Kim";
    }

    void autoTitleFollows()
    {
        QFETCH(QString, title);
        QFETCH(QString, autoTitle);
        QFETCH(QString, newAuto);
        QFETCH(bool, changed);
        QFETCH(QString, titleAfter);
        QFETCH(QString, autoAfter);
        // The function writes to its first two arguments, so the comparisons of title and
        // autoTitle must come after this call.
        QCOMPARE(call::followAutoTitle(title, autoTitle, newAuto), changed);
        QCOMPARE(title, titleAfter);
        QCOMPARE(autoTitle, autoAfter);
    }

    // Modes and filters are numbered separately: SuperChat is 5 as a mode but 2 as a filter. A
    // filter number out of range, here -3, reads as All, and banned words are joined by line
    // breaks.
    void commentNames()
    {
        QCOMPARE(commentModeName(1), QStringLiteral("Chat"));
        QCOMPARE(commentModeName(5), QStringLiteral("SuperChat"));
        QCOMPARE(commentFilterName(1), QStringLiteral("Major"));
        QCOMPARE(commentFilterName(2), QStringLiteral("SuperChat"));
        QCOMPARE(commentFilterName(-3), QStringLiteral("All"));
        QCOMPARE(commentBannedText({QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("a\nb"));
    }

    // Numbers past either end of the tools, 9 and -1 here, fall back to Pen.
    void livePenTools_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("expected");
        QTest::addRow("highlighter") << 1 << "Highlighter";
        QTest::addRow("laser") << 7 << "Laser";
        QTest::addRow("nine") << 9 << "Pen";
        QTest::addRow("negative") << -1 << "Pen";
    }

    void livePenTools()
    {
        QFETCH(int, tool);
        QFETCH(QString, expected);
        QCOMPARE(livepen::toolName(tool), expected);
    }

    void channelTexts()
    {
        AiAudio::ChannelPick pick;
        pick.kind = AiAudio::ChannelPick::Microphone;
        pick.micNumber = 3;
        QCOMPARE(pick.toText(), QStringLiteral("MIC3"));
        // micNumber still holds 3 from above. The text is built only from the field that belongs
        // to the kind, so the number does not show up in it.
        pick.kind = AiAudio::ChannelPick::Music;
        pick.bgmId = QStringLiteral("Intro");
        QCOMPARE(pick.toText(), QStringLiteral("BGM:Intro"));

        audio::ChannelSpec spec;
        // first counts from 0 while the text counts from 1, so 4 is written as 5, and a stereo
        // pair adds the next channel: "5+6". In mono the second one is left out.
        spec.first = 4;
        QCOMPARE(audio::channelSpecText(spec), QStringLiteral("5+6"));
        spec.mono = true;
        QCOMPARE(audio::channelSpecText(spec), QStringLiteral("5"));
    }

    // The size and the name at index 11 fix places in the list as well as spellings, so inserting,
    // removing or reordering names can fail this test even when each name is still right.
    void triggerEventVocabulary()
    {
        const QStringList &names = control::triggerEventNames();
        QCOMPARE(names.size(), 19);
        QCOMPARE(names.first(), QStringLiteral("OnCompletion"));
        QCOMPARE(names.at(11), QStringLiteral("OnCallConnected"));
        QCOMPARE(names.last(), QStringLiteral("OnReplayEventsCompleted"));
    }

    // The text is trimmed and matched without regard to case, and the answer is in the listed
    // spelling. Two older names are also understood: OnVideoCallConnected leads to
    // OnCallConnected, and OnVideoCallDisconnected to OnCallDisconnected. An unknown or empty text
    // gives an empty result, which callers can take as no such event.
    void canonicalTriggerEvent_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("old call name with blanks") << "  onvideocallconnected " << "OnCallConnected";
        QTest::addRow("old call disconnect") << "ONVIDEOCALLDISCONNECTED" << "OnCallDisconnected";
        QTest::addRow("capitals") << "ONTRANSITIONIN" << "OnTransitionIn";
        QTest::addRow("listed spelling") << "OnPlaybackRemaining" << "OnPlaybackRemaining";
        QTest::addRow("unknown") << "OnSunrise" << "";
        QTest::addRow("empty") << "" << "";
    }

    void canonicalTriggerEvent()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(control::canonicalTriggerEvent(text), expected);
    }

    // An event is timed when it waits for a time or for a remaining time, for playback as well as
    // countdowns; OnCountdownCompleted is not. The meter level is the number in the name made
    // negative, so OnAudioMeterDB12 gives -12, and 0 means that the event is no meter event.
    void timedAndMeterEvents_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("timed");
        QTest::addColumn<int>("db");
        QTest::addRow("completion") << "OnCompletion" << false << 0;
        QTest::addRow("meter 6") << "OnAudioMeterDB6" << false << -6;
        QTest::addRow("meter 12") << "OnAudioMeterDB12" << false << -12;
        QTest::addRow("meter 18") << "OnAudioMeterDB18" << false << -18;
        QTest::addRow("playback time") << "OnPlaybackTime" << true << 0;
        QTest::addRow("playback remaining") << "OnPlaybackRemaining" << true << 0;
        QTest::addRow("countdown time") << "OnCountdownTime" << true << 0;
        QTest::addRow("countdown remaining") << "OnCountdownRemaining" << true << 0;
        QTest::addRow("countdown completed") << "OnCountdownCompleted" << false << 0;
    }

    void timedAndMeterEvents()
    {
        QFETCH(QString, event);
        QFETCH(bool, timed);
        QFETCH(int, db);
        QCOMPARE(control::isTimedTriggerEvent(event), timed);
        QCOMPARE(control::audioMeterTriggerDb(event), db);
    }

    // assign takes over the picture settings and leaves the scene's own fields alone. The test
    // sets sharpen, aspectMode and background beforehand, since an assignment of the whole record
    // would reset them without notice.
    void pictureAssignKeepsExtras()
    {
        SceneInput scene;
        scene.sharpen = true;
        scene.aspectMode = 2;
        scene.background = QUuid::createUuid();
        // Kept aside so that the check after assign does not depend on the scene itself.
        const QUuid background = scene.background;

        InputItem item;
        item.video.adjust.red = 40;
        item.video.layers[3].input = QUuid::createUuid();
        scene.assign(item.video);

        QCOMPARE(scene.adjust.red, 40);
        QCOMPARE(scene.layers[3].input, item.video.layers[3].input);
        QVERIFY(scene.sharpen);
        QCOMPARE(scene.aspectMode, 2);
        QCOMPARE(scene.background, background);
        // Only the picture settings are compared, since the extra fields of the scene are meant to
        // differ.
        QVERIFY(scene.pictureSettings() == item.video.pictureSettings());
    }

    // Walks one pair of layers through four states. Different template positions are ignored while
    // neither layer has a template, count once both do, and stop mattering when they are made the
    // same. In the last step the positions match but only one flag is set, which shows that the
    // flag itself is compared.
    void layerTemplatesCountOnlyWhenBothHaveOne()
    {
        VideoLayer a;
        VideoLayer b;
        b.templatePosition.zoomX = 0.5;
        QVERIFY(a == b);
        a.hasTemplate = b.hasTemplate = true;
        QVERIFY(!(a == b));
        b.templatePosition = a.templatePosition;
        QVERIFY(a == b);
        b.hasTemplate = false;
        QVERIFY(!(a == b));
    }

    // Equality looks at the effects as stored and not only at the active ones, so switching one
    // off counts as a change.
    void disabledEffectStillChangesPictureSettings()
    {
        PictureSettings a;
        a.effects << VideoEffect();
        PictureSettings b = a;
        b.effects.first().enabled = false;
        QVERIFY(!(a == b));
    }

    // Revision, page, previousStep and step may differ between equal quotes, but stepStage and the
    // articles may not. A field added to the record has to be put on one side or the other.
    void quoteEqualityIgnoresCounters()
    {
        news::QuoteSettings a;
        news::QuoteSettings b;
        b.revision = 9;
        b.page = 4;
        b.previousStep = 2;
        b.step = 1;
        QVERIFY(a == b);
        b.stepStage = 1;
        QVERIFY(!(a == b));
        // Back to 0 so that the added article is the only difference left that counts.
        b.stepStage = 0;
        b.articles << news::QuoteContent();
        QVERIFY(!(a == b));
    }

    // The masks are compared one by one: both lists have one entry, and a different enabled flag
    // in it is enough to make the infos unequal.
    void sourceInfoEqualityIncludesMasks()
    {
        news::SourceInfo a;
        a.masks << news::SourceMask();
        news::SourceInfo b = a;
        QVERIFY(a == b);
        b.masks.first().enabled = false;
        QVERIFY(!(a == b));
    }
};

VASK_TEST_CLASS(InputRecordsTest)
#include "tst_inputrecords.moc"
