// The XML state document: one string built from the engine on each request, nothing cached.
#include "api/apiserver.h"
#include "api/xmltext.h"

#include "app/busnames.h"
#include "app/streamservices.h"
#include "app/version.h"
#include "core/engine.h"
#include "core/vocabulary.h"
#include "preset/presetvalues.h"

#include <QDir>

namespace kelm {

namespace {

QString stateInputNumberText(const Engine &engine, const QUuid &key)
{
    return QString::number(key.isNull() ? 0 : engine.inputNumber(key));
}

QString stateInputDisplayTitle(const InputItem &input)
{
    if ((input.type == 8 || input.type == 9) && input.selected >= 0
        && input.selected < input.listItems.size())
        return input.title + QStringLiteral(" - ") + QFileInfo(input.listItems.at(input.selected)).fileName();
    return input.title;
}

QString stateAudioBusList(const InputItem &input)
{
    QStringList parts;
    if (input.toMaster)
        parts << QStringLiteral("M");
    for (int bus = 1; bus <= audio::busCount; ++bus) {
        if (input.busMask & (1u << bus))
            parts << QString(audio::busLetter(bus));
    }
    return parts.join(QLatin1Char(','));
}

void appendStateInput(QString &out, const Engine &engine, const InputItem &input, int number)
{
    const bool media = isMediaInputKind(input.type);
    const QString title = xmlEscaped(stateInputDisplayTitle(input));
    out += QStringLiteral("<input key=\"%1\" number=\"%2\" type=\"%3\" title=\"%4\" shortTitle=\"%9\" "
                          "state=\"%5\" position=\"%6\" duration=\"%7\" loop=\"%8\"")
               .arg(input.key.toString(QUuid::WithoutBraces), QString::number(number),
                    inputTypeName(input.type), title, inputStateName(input),
                    media ? QString::number(input.position) : QStringLiteral("0"),
                    media ? QString::number(input.duration) : QStringLiteral("0"),
                    trueFalseText(media && input.loop), xmlEscaped(input.title));
    if (input.hasAudio) {
        out += QStringLiteral(" muted=\"%1\" volume=\"%2\" balance=\"%3\" solo=\"%4\" soloPFL=\"%8\" "
                              "audiobusses=\"%5\" meterF1=\"%6\" meterF2=\"%7\" gainDb=\"%9\"")
                   .arg(trueFalseText(input.muted), faderText(input.volume),
                        decimalText6(input.balance), trueFalseText(input.solo),
                        stateAudioBusList(input), meterText(input.meterF1), meterText(input.meterF2),
                        trueFalseText(input.soloPFL), decimalText6(input.gainDb));
    }
    out += QLatin1Char('>');
    out += title;
    if (input.type == 6) {
        int index = 0;
        for (const TitleField &field : input.titleFields) {
            const QString name = xmlEscaped(field.name);
            if (field.kind == TitleFieldImage)
                out += QStringLiteral("<image index=\"%1\" name=\"%2\">%3</image>")
                           .arg(QString::number(index), name, xmlEscaped(field.text));
            else if (field.kind == TitleFieldColour)
                out += QStringLiteral("<color index=\"%1\" name=\"%2\">%3</color>")
                           .arg(QString::number(index), name, xmlEscaped(field.colour.name(QColor::HexArgb)));
            else
                out += QStringLiteral("<text index=\"%1\" name=\"%2\">%3</text>")
                           .arg(QString::number(index), name, xmlEscaped(field.text));
            ++index;
        }
    } else if (!input.listItems.isEmpty()) {
        out += QStringLiteral("<list>");
        for (int i = 0; i < input.listItems.size(); ++i) {
            out += i == input.selected ? QStringLiteral("<item selected=\"true\">") : QStringLiteral("<item>");
            out += xmlEscaped(QDir::toNativeSeparators(input.listItems.at(i)));
            out += QStringLiteral("</item>");
        }
        out += QStringLiteral("</list>");
    }
    out += QStringLiteral("</input>");
}

QString stateOutputXml(const Engine &engine, const QString &type, int number, const OutputRoute &route)
{
    QString extra;
    if (route.source == 6)
        extra = QStringLiteral(" input=\"%1\"").arg(stateInputNumberText(engine, route.input));
    else if (route.source == 5)
        extra = QStringLiteral(" mix=\"%1\"").arg(route.mix);
    return QStringLiteral("<output type=\"%1\" number=\"%2\" source=\"%3\"%4 />")
        .arg(type, QString::number(number), outputTargetName(route.source), extra);
}

void appendStateProduction(QString &out, const Engine &engine)
{
    const SwitcherState &state = engine.state();

    out += QStringLiteral("<outputs>");
    // The routes are stored as outputs 1 to 4, then fullscreen 1 and 2.
    for (int i = 0; i < 2; ++i)
        out += stateOutputXml(engine, QStringLiteral("fullscreen"), i + 1, state.outputRoutes[4 + i]);
    for (int i = 0; i < 4; ++i)
        out += stateOutputXml(engine, QStringLiteral("output"), i + 1, state.outputRoutes[i]);
    out += QStringLiteral("</outputs>");

    out += QStringLiteral("<overlays>");
    for (int i = 0; i < overlayChannelCount; ++i) {
        const OverlayChannel &channel = state.overlays[i];
        const int n = channel.input.isNull() ? 0 : engine.inputNumber(channel.input);
        if (channel.state == 0 || n == 0)
            out += QStringLiteral("<overlay number=\"%1\" />").arg(i + 1);
        else if (channel.state == 2)
            out += QStringLiteral("<overlay number=\"%1\" preview=\"True\">%2</overlay>").arg(i + 1).arg(n);
        else
            out += QStringLiteral("<overlay number=\"%1\">%2</overlay>").arg(i + 1).arg(n);
    }
    out += QStringLiteral("</overlays>");

    out += QStringLiteral("<preview>%1</preview><active>%2</active><fadeToBlack>%3</fadeToBlack>")
               .arg(stateInputNumberText(engine, state.preview), stateInputNumberText(engine, state.output),
                    trueFalseText(state.fadeToBlack));

    out += QStringLiteral("<transitions>");
    for (int i = 0; i < transitionButtonCount; ++i) {
        out += QStringLiteral("<transition number=\"%1\" effect=\"%2\" duration=\"%3\" />")
                   .arg(QString::number(i + 1), xmlEscaped(state.transitionButtons[i].effect),
                        QString::number(state.transitionButtons[i].duration));
    }
    out += QStringLiteral("</transitions>");

    const QString second = state.secondRecordingFile.isEmpty()
        ? QString()
        : QStringLiteral(" filename2=\"%1\"").arg(xmlEscaped(state.secondRecordingFile));
    if (state.recording)
        out += QStringLiteral("<recording duration=\"%1\" filename1=\"%2\"%3>True</recording>")
                   .arg(QString::number(engine.recordingElapsedSeconds()), xmlEscaped(state.recordingFile), second);
    else if (!state.recordingFile.isEmpty())
        out += QStringLiteral("<recording filename1=\"%1\"%2>False</recording>")
                   .arg(xmlEscaped(state.recordingFile), second);
    else
        out += QStringLiteral("<recording>False</recording>");

    out += QStringLiteral("<external>%1</external>").arg(trueFalseText(state.external));

    QString channels;
    bool anyLive = false;
    for (int i = 0; i < streamChannelCount; ++i) {
        const int s = state.streams[i].state;
        const bool live = s >= 1 && s <= 3;
        anyLive = anyLive || live;
        channels += QStringLiteral(" channel%1=\"%2\"").arg(QString::number(i + 1), trueFalseText(live));
    }
    out += anyLive ? QStringLiteral("<streaming%1>True</streaming>").arg(channels)
                   : QStringLiteral("<streaming>False</streaming>");

    out += QStringLiteral("<playList>%1</playList><multiCorder>%2</multiCorder><fullscreen>%3</fullscreen>")
               .arg(trueFalseText(state.playListRunning), trueFalseText(state.multiCorder),
                    trueFalseText(state.fullscreen));

    QString buses;
    for (int bus = 1; bus <= audio::busCount; ++bus) {
        const audio::BusState &b = state.mixer.buses[bus - 1];
        buses += QStringLiteral("<bus%1").arg(audio::busLetter(bus))
            + QStringLiteral(" volume=\"%1\" muted=\"%2\" meterF1=\"%3\" meterF2=\"%4\" solo=\"%5\" "
                             "sendToMaster=\"%6\" />")
                  .arg(faderText(b.volume), trueFalseText(b.muted), meterText(b.meterF1),
                       meterText(b.meterF2), trueFalseText(b.solo), trueFalseText(b.sendToMaster));
    }
    out += QStringLiteral("<audio><master volume=\"%1\" muted=\"%2\" meterF1=\"%3\" meterF2=\"%4\" "
                          "headphonesVolume=\"%5\" />%6</audio>")
               .arg(faderText(state.masterVolume), trueFalseText(state.masterMuted),
                    meterText(state.masterMeterF1), meterText(state.masterMeterF2),
                    faderText(state.headphonesVolume), buses);

    out += QStringLiteral("<dynamic>");
    for (int k = 0; k < dynamicSlotCount; ++k)
        out += QStringLiteral("<input%1>%2</input%1>").arg(QString::number(k + 1), xmlEscaped(state.dynamicInputs[k]));
    for (int k = 0; k < dynamicSlotCount; ++k)
        out += QStringLiteral("<value%1>%2</value%1>").arg(QString::number(k + 1), xmlEscaped(state.dynamicValues[k]));
    out += QStringLiteral("</dynamic></zovo>");
}

} // namespace

QString ApiServer::buildStateXml(const Engine &engine)
{
    const SwitcherState &state = engine.state();
    QString out;
    out.reserve((state.inputs.size() + 16) * 256);
    out += QStringLiteral("<zovo><version>%1</version><edition>%2</edition>")
               .arg(xmlEscaped(appVersionString()), xmlEscaped(QStringLiteral("VASK")));
    if (!engine.presetPath.isEmpty())
        out += QStringLiteral("<preset>%1</preset>").arg(xmlEscaped(QDir::toNativeSeparators(engine.presetPath)));
    out += QStringLiteral("<inputs>");
    int number = 1;
    for (const InputItem &input : state.inputs)
        appendStateInput(out, engine, input, number++);
    out += QStringLiteral("</inputs>");
    appendStateProduction(out, engine);
    return out;
}

} // namespace kelm
