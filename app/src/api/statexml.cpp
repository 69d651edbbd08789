// The XML state document: one string built from the engine on each request, nothing cached.
// The frame and the input element live here; the sections in the other statexml_*.cpp files.
#include "api/apiserver.h"
#include "api/statexml.h"
#include "api/xmltext.h"

#include "core/version.h"
#include "core/engine.h"
#include "core/vocabulary.h"
#include "core/presetvalues.h"

#include <QDir>

namespace kelm {

namespace {

QString stateDocInputNumber(const Engine &engine, const QUuid &key)
{
    return QString::number(key.isNull() ? 0 : engine.inputNumber(key));
}

// Join codes let anyone into a call: which one the document shows depends on who reads it, so
// it is written here, after the call module's attributes of the input.
QString joinCodeAttributes(const InputItem &input, const StateXmlReader &reader)
{
    if (input.call.connectMode)
        return {};
    CallJoinCode join;
    if (reader.loggedIn && reader.joinCode)
        join = reader.joinCode(input.key);
    QString out = QStringLiteral(" joinCode=\"%1\"").arg(xmlEscaped(join.code));
    if (!join.code.isEmpty() && join.expiresMs > 0)
        out += QStringLiteral(" joinCodeExpires=\"%1\"")
                   .arg(QDateTime::fromMSecsSinceEpoch(join.expiresMs, Qt::UTC).toString(Qt::ISODate));
    return out;
}

void appendStateInput(QString &out, const Engine &engine, const InputItem &input, int number,
                      const StateXmlReader &reader)
{
    const bool media = isMediaInputKind(input.type);
    const QString title = xmlEscaped(stateDisplayTitle(input));
    out += QStringLiteral("<input key=\"%1\" number=\"%2\" type=\"%3\" title=\"%4\" shortTitle=\"%9\" "
                          "state=\"%5\" position=\"%6\" duration=\"%7\" loop=\"%8\"")
               .arg(input.key.toString(QUuid::WithoutBraces), QString::number(number),
                    inputTypeName(input.type), title, inputStateName(input),
                    media ? QString::number(input.position) : QStringLiteral("0"),
                    media ? QString::number(input.duration) : QStringLiteral("0"),
                    trueFalseText(media && input.loop), xmlEscaped(input.title));
    for (const auto &module : engine.modules())
        module->appendInputStateAttributes(input, out);
    if (input.type == InputKind::VideoCall)
        out += joinCodeAttributes(input, reader);
    if (input.hasAudio) {
        out += QStringLiteral(" muted=\"%1\" volume=\"%2\" balance=\"%3\" solo=\"%4\" soloPFL=\"%8\" "
                              "audiobusses=\"%5\" meterF1=\"%6\" meterF2=\"%7\" gainDb=\"%9\"")
                   .arg(trueFalseText(input.muted), faderText(input.volume),
                        decimalText6(input.balance), trueFalseText(input.solo),
                        audioBusList(engine, input), meterText(input.meterF1), meterText(input.meterF2),
                        trueFalseText(input.soloPFL), decimalText6(input.gainDb));
        out += aiAudioAttributes(input);
    }
    out += inputKindAttributes(input);
    // Why the input cannot open or play, as its source says it; absent while all is well.
    if (!input.statusText.isEmpty())
        out += QStringLiteral(" status=\"%1\"").arg(xmlEscaped(input.statusText));
    out += QLatin1Char('>');
    out += title;
    out += titleFieldsAndListXml(input);
    out += inputPictureXml(engine, input);
    for (const auto &module : engine.modules())
        module->appendInputStateXml(input, out);
    out += QStringLiteral("</input>");
}

} // namespace

QString ApiServer::buildStateXml(const Engine &engine)
{
    return buildStateXml(engine, StateXmlReader());
}

QString ApiServer::buildStateXml(const Engine &engine, const StateXmlReader &reader)
{
    const SwitcherState &state = engine.state();
    // Room for every input and the entries of its list: a long document then grows no more.
    qsizetype entries = 0;
    for (const InputItem &input : state.inputs)
        entries += input.media.youTube.items.size();
    QString out;
    out.reserve((state.inputs.size() + 16) * 256 + entries * 128);
    // The settings carry no version or edition text of their own: the defaults stand.
    out += QStringLiteral("<zovo><version>%1</version><edition>%2</edition>")
               .arg(xmlEscaped(appVersionString()), xmlEscaped(QStringLiteral("VASK")));
    if (!engine.presetPath.isEmpty())
        out += QStringLiteral("<preset>%1</preset>").arg(xmlEscaped(QDir::toNativeSeparators(engine.presetPath)));
    out += QStringLiteral("<inputs>");
    int number = 1;
    for (const InputItem &input : state.inputs)
        appendStateInput(out, engine, input, number++, reader);
    out += QStringLiteral("</inputs>");

    out += outputsXml(engine);
    out += overlaysXml(engine);
    out += QStringLiteral("<preview>%1</preview><active>%2</active><fadeToBlack>%3</fadeToBlack>")
               .arg(stateDocInputNumber(engine, state.preview), stateDocInputNumber(engine, state.output),
                    trueFalseText(state.fadeToBlack));
    out += QStringLiteral("<transitions>");
    for (int i = 0; i < transitionButtonCount; ++i) {
        out += QStringLiteral("<transition number=\"%1\" effect=\"%2\" duration=\"%3\" />")
                   .arg(QString::number(i + 1), xmlEscaped(state.transitionButtons[i].effect),
                        QString::number(state.transitionButtons[i].duration));
    }
    out += QStringLiteral("</transitions>");
    out += mixesXml(engine);
    out += recordingXml(engine);
    out += QStringLiteral("<external>%1</external>").arg(trueFalseText(state.external));
    out += streamingXml(engine);
    out += QStringLiteral("<playList>%1</playList><multiCorder>%2</multiCorder><fullscreen>%3</fullscreen>")
               .arg(trueFalseText(state.playListRunning), trueFalseText(state.multiCorder),
                    trueFalseText(state.fullscreen));
    out += audioXml(engine);
    for (const auto &module : engine.modules())
        module->appendStateXml(out);
    out += dynamicXml(engine);
    out += QStringLiteral("</zovo>");
    return out;
}

} // namespace kelm
