// The elements of the state document that describe the production as a whole: outputs,
// overlays, transitions, mixes, recording, streaming, audio and the dynamic values.
#include "api/statexml.h"
#include "api/xmltext.h"

#include "core/busnames.h"
#include "core/recordingstopreason.h"
#include "core/streamservices.h"
#include "core/engine.h"
#include "core/presetvalues.h"

namespace kelm {

namespace {

// An unset key is written as 0; input numbers in the document start at 1, so 0 cannot be mistaken
// for an input.
QString productionInputNumber(const Engine &engine, const QUuid &key)
{
    return QString::number(key.isNull() ? 0 : engine.inputNumber(key));
}

} // namespace

// Only a route to an input or to a mix carries a further attribute saying which one; for other
// sources the name alone is enough. The type is inserted unescaped, so callers must pass text that
// is fit for an attribute.
QString outputXml(const Engine &engine, const QString &type, int number, const OutputRoute &route)
{
    QString extra;
    if (route.source == int(OutputTargetKind::Input))
        extra = QStringLiteral(" input=\"%1\"").arg(productionInputNumber(engine, route.input));
    else if (route.source == int(OutputTargetKind::Mix))
        extra = QStringLiteral(" mix=\"%1\"").arg(route.mix);
    // The extra text brings its own leading space, so an empty one leaves no gap in the tag.
    return QStringLiteral("<output type=\"%1\" number=\"%2\" source=\"%3\"%4 />")
        .arg(type, QString::number(number), outputTargetName(route.source), extra);
}

QString outputsXml(const Engine &engine)
{
    const SwitcherState &state = engine.state();
    QString out = QStringLiteral("<outputs>");
    // The routes are stored as outputs 1 to 4, then fullscreen 1 and 2.
    for (int i = 0; i < 2; ++i)
        out += outputXml(engine, QStringLiteral("fullscreen"), i + 1, state.outputRoutes[4 + i]);
    for (int i = 0; i < 4; ++i)
        out += outputXml(engine, QStringLiteral("output"), i + 1, state.outputRoutes[i]);
    out += QStringLiteral("</outputs>");
    return out;
}

// Every channel gets an element, in use or not, so a reader can rely on the numbers being
// complete.
QString overlaysXml(const Engine &engine)
{
    // The held-back and covering marks of channels 1 to 8 come from the screen-coverage summary
    // of the YouTube player placement, which the engine does not compute yet: none are written.
    const SwitcherState &state = engine.state();
    QString out = QStringLiteral("<overlays>");
    for (int i = 0; i < overlayChannelCount; ++i) {
        const OverlayChannel &channel = state.overlays[i];
        const int n = channel.input.isNull() ? 0 : engine.inputNumber(channel.input);
        // A channel that is off and one whose input has no number are written alike, as an empty
        // element. State 2 marks a channel in preview; the remaining states show the input without
        // a mark.
        if (channel.state == 0 || n == 0)
            out += QStringLiteral("<overlay number=\"%1\" />").arg(i + 1);
        else if (channel.state == 2)
            out += QStringLiteral("<overlay number=\"%1\" preview=\"True\">%2</overlay>").arg(i + 1).arg(n);
        else
            out += QStringLiteral("<overlay number=\"%1\">%2</overlay>").arg(i + 1).arg(n);
    }
    out += QStringLiteral("</overlays>");
    return out;
}

// Mix numbers are not stored but counted in the order of the inputs: the first mix input is mix 2,
// the next is mix 3. Moving or removing a mix input therefore renumbers those after it.
QString mixesXml(const Engine &engine)
{
    QString out;
    int number = 2; // mix 1 is the main program
    for (const InputItem &input : engine.state().inputs) {
        if (input.type != InputKind::Mix)
            continue;
        out += QStringLiteral("<mix number=\"%1\"><preview>%2</preview><active>%3</active></mix>")
                   .arg(QString::number(number++), productionInputNumber(engine, input.video.preview),
                        productionInputNumber(engine, input.video.active));
    }
    return out;
}

// Has three forms: running, with the elapsed seconds; stopped, with the files of the last
// recording; and a bare False while no file name is known.
QString recordingXml(const Engine &engine)
{
    const SwitcherState &state = engine.state();
    // The attribute is built with its leading space, or stays empty without a second file, so both
    // forms below can insert it as it is.
    const QString second = state.secondRecordingFile.isEmpty()
        ? QString()
        : QStringLiteral(" filename2=\"%1\"").arg(xmlEscaped(state.secondRecordingFile));
    // The values go in through a single arg call, which replaces the markers in one pass. With
    // chained calls, a file name containing "%2" would be taken for a marker.
    if (state.recording)
        return QStringLiteral("<recording duration=\"%1\" filename1=\"%2\"%3>True</recording>")
            .arg(QString::number(engine.recordingElapsedSeconds()), xmlEscaped(state.recordingFile), second);
    // Why the last recording ended on its own (a full disk, a failing encoder), while none runs.
    const QString reason = recordingStopReason(engine);
    const QString stopReason =
        reason.isEmpty() ? QString() : QStringLiteral(" stopReason=\"%1\"").arg(xmlEscaped(reason));
    // The file name outlives the recording in the state, which is how a reader still learns what
    // was written last.
    if (!state.recordingFile.isEmpty())
        return QStringLiteral("<recording filename1=\"%1\"%2%3>False</recording>")
            .arg(xmlEscaped(state.recordingFile), second, stopReason);
    return QStringLiteral("<recording>False</recording>");
}

// As soon as one channel is live, every channel is listed with its own value; with none live the
// collected attributes are dropped and a bare False is written.
QString streamingXml(const Engine &engine)
{
    QString channels;
    bool anyLive = false;
    for (int i = 0; i < streamChannelCount; ++i) {
        const int s = engine.state().streams[i].state;
        // Only a stream the server took is live: while it connects or waits out an outage to
        // reconnect, nobody watching sees the program.
        const bool live = s == 2;
        anyLive = anyLive || live;
        channels += QStringLiteral(" channel%1=\"%2\"").arg(QString::number(i + 1), trueFalseText(live));
    }
    return anyLive ? QStringLiteral("<streaming%1>True</streaming>").arg(channels)
                   : QStringLiteral("<streaming>False</streaming>");
}

// Writes one element for each bus that has a device, with the bus letter as part of the element
// name: bus 1 becomes busA.
QString busesXml(const Engine &engine)
{
    QString out;
    for (int bus = 1; bus <= audio::busCount; ++bus) {
        if (!audio::isBusDeviceAssigned(engine.settings(), bus))
            continue;
        // Buses count from 1 but their states are stored from 0, so bus A is at index 0 here,
        // while in the bus mask of an input it is bit 1.
        const audio::BusState &b = engine.state().mixer.buses[bus - 1];
        out += QStringLiteral("<bus%1").arg(audio::busLetter(bus))
            + QStringLiteral(" volume=\"%1\" muted=\"%2\" meterF1=\"%3\" meterF2=\"%4\" solo=\"%5\" "
                             "sendToMaster=\"%6\" />")
                  .arg(faderText(b.volume), trueFalseText(b.muted), meterText(b.meterF1),
                       meterText(b.meterF2), trueFalseText(b.solo), trueFalseText(b.sendToMaster));
    }
    return out;
}

// The bus elements are inserted inside the audio element, after the master; without assigned buses
// the master stands alone.
QString audioXml(const Engine &engine)
{
    const SwitcherState &state = engine.state();
    return QStringLiteral("<audio><master volume=\"%1\" muted=\"%2\" meterF1=\"%3\" meterF2=\"%4\" "
                          "headphonesVolume=\"%5\" />%6</audio>")
        .arg(faderText(state.masterVolume), trueFalseText(state.masterMuted), meterText(state.masterMeterF1),
             meterText(state.masterMeterF2), faderText(state.headphonesVolume), busesXml(engine));
}

// All the inputs come first, then all the values. Slots count from 0 in the state and from 1 in
// the element names, so slot 0 becomes input1 and value1.
QString dynamicXml(const Engine &engine)
{
    const SwitcherState &state = engine.state();
    QString out = QStringLiteral("<dynamic>");
    for (int k = 0; k < dynamicSlotCount; ++k)
        out += QStringLiteral("<input%1>%2</input%1>").arg(QString::number(k + 1), xmlEscaped(state.dynamicInputs[k]));
    for (int k = 0; k < dynamicSlotCount; ++k)
        out += QStringLiteral("<value%1>%2</value%1>").arg(QString::number(k + 1), xmlEscaped(state.dynamicValues[k]));
    out += QStringLiteral("</dynamic>");
    return out;
}

} // namespace kelm
