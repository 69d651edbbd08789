// The core "AddInput" parser: the basic input kinds from a "Type|fields" description, the
// other kinds through the type parsers of their areas.
#include "core/engine.h"
#include "core/kinds/addinputfiles.h"
#include "core/singlelinename.h"
#include "core/valueparsing.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <cmath>

namespace kelm {
namespace {

enum AddInputKind : int { AddBlank = 0, AddColour = 1, AddImage = 2, AddVideo = 3, AddCapture = 4, AddAudio = 5 };


// "1920x1080" or "1920X1080"; anything else leaves the size unset. Non-numbers read as 0.
QSize addInputCaptureSize(const QString &text)
{
    static const QRegularExpression separator(QStringLiteral("[xX]"));
    const QStringList pieces = text.trimmed().split(separator, Qt::SkipEmptyParts);
    if (pieces.size() != 2)
        return QSize();
    int width = 0;
    int height = 0;
    parseInteger(pieces.at(0), &width);
    parseInteger(pieces.at(1), &height);
    return QSize(width, height);
}

bool isWebScheme(const QString &url)
{
    const QString scheme = QUrl(url).scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

double addInputFrameRate(const QString &text)
{
    double fps = 0.0;
    return parseNumber(text, &fps) ? fps : 0.0;
}

} // namespace

bool Engine::resolveInputDevice(int kind, const QString &name, QString *id, QString *description,
                                QString *error) const
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        *error = QStringLiteral("Device name is required.");
        return false;
    }
    if (inputDeviceCheck)
        return inputDeviceCheck(kind, trimmed, id, description, error);
    *id = trimmed;
    *description = trimmed;
    return true;
}

FunctionResult Engine::checkInputRoom(int adding) const
{
    if (m_state.inputs.size() + adding > kMaxInputs) {
        return functionFailed(QStringLiteral("A production holds at most %1 inputs: remove one before adding another.")
                                  .arg(kMaxInputs));
    }
    return functionSucceeded();
}

FunctionResult Engine::addInputFromDescription(const QString &description, bool fromApi)
{
    const QString v = description.trimmed();
    const qsizetype bar = v.indexOf(QLatin1Char('|'));
    const QString type = bar < 0 ? v : v.left(bar).trimmed();
    const QString rest = bar < 0 ? QString() : v.mid(bar + 1).trimmed();

    // A module that adds several inputs at once checks its own room as well.
    const FunctionResult room = checkInputRoom(1);
    if (!room.ok)
        return room;

    InputItem item;
    item.key = QUuid::createUuid();

    for (const auto &module : m_modules) {
        FunctionResult result;
        if (module->addInput(type, rest, fromApi, &result))
            return result;
    }

    const bool restIsFile = !rest.isEmpty() && QFileInfo(rest).isFile();
    QString error;
    if (isOneOfWords(type, {"Video"}) || (isOneOfWords(type, {"AudioFile", "Audio"}) && restIsFile)) {
        if (!restIsFile)
            return functionFailed(QStringLiteral("Media file not found: %1").arg(rest));
        const QFileInfo info(rest);
        item.type = AddVideo;
        item.file = info.absoluteFilePath();
        item.title = info.fileName();
        item.hasAudio = true;
    } else if (isOneOfWords(type, {"Camera", "Capture"})) {
        const QStringList fields = rest.split(QLatin1Char('|'), Qt::KeepEmptyParts);
        QString id, name;
        if (!resolveInputDevice(AddCapture, fields.value(0), &id, &name, &error))
            return functionFailed(error);
        item.deviceId = id;
        item.deviceName = name;
        item.title = name;
        item.size = addInputCaptureSize(fields.value(1));
        item.fps = addInputFrameRate(fields.value(2));
        const QString audioDevice = fields.value(3).trimmed();
        if (!audioDevice.isEmpty()) {
            QString audioId, audioName;
            if (!resolveInputDevice(AddAudio, audioDevice, &audioId, &audioName, &error))
                return functionFailed(error);
            item.audioDeviceId = audioId;
        }
        item.type = AddCapture;
        item.hasAudio = !item.audioDeviceId.isEmpty();
    } else if (isOneOfWords(type, {"AudioInput", "AudioCapture", "Audio"})) {
        QString id, name;
        if (!resolveInputDevice(AddAudio, rest, &id, &name, &error))
            return functionFailed(error);
        item.deviceId = id;
        item.deviceName = name;
        item.title = name;
        item.type = AddAudio;
        item.hasAudio = true;
    } else if (isOneOfWords(type, {"Colour", "Color"})) {
        QString compact;
        for (QChar c : rest) {
            if (!c.isSpace())
                compact += c;
        }
        if (compact.compare(QLatin1String("ColourBars"), Qt::CaseInsensitive) == 0
            || compact.compare(QLatin1String("ColorBars"), Qt::CaseInsensitive) == 0) {
            fillInputFromDescription(QStringLiteral("ColourBars"), QString(), item, &error);
        } else {
            // Only hexadecimal text gets the "#"; colour names are read as names.
            const QColor colour = rest.isEmpty() ? QColor(Qt::black) : parseColourText(rest);
            if (!colour.isValid())
                return functionFailed(QStringLiteral("Invalid colour: %1").arg(rest));
            item.type = AddColour;
            item.colour = colour;
            item.title = QStringLiteral("Colour");
        }
    } else if (isOneOfWords(type, {"Blank"})) {
        item.type = AddBlank;
        item.title = QStringLiteral("Blank");
    } else if (isOneOfWords(type, {"Image"})) {
        if (!restIsFile)
            return functionFailed(QStringLiteral("Image file not found: %1").arg(rest));
        const QFileInfo info(rest);
        item.type = AddImage;
        item.file = info.absoluteFilePath();
        item.title = info.fileName();
    } else {
        if (!fillInputFromDescription(type, rest, item, &error) && !parseModuleInputType(type, rest, item, error)
            && !parseNdiDescription(type, rest, item, &error))
            return functionFailed(QStringLiteral("Input type not supported yet: %1").arg(type));
        if (!error.isEmpty())
            return functionFailed(error);
        if (fromApi && item.type == InputKind::Browser && !isWebScheme(item.media.url))
            return functionFailed(QStringLiteral("A web page added through the API must be http or https: %1").arg(item.media.url));
    }

    applyNewInputOptions(item);
    item.fromOutside = fromApi;
    // Titles made from file names, addresses and options stay on one line.
    item.title = singleLineName(item.title);
    for (const auto &module : m_modules)
        module->prepareNewInput(item);
    const QUuid key = item.key;
    m_state.inputs.append(item);
    lastAddedInput = key;
    if (m_state.output.isNull())
        m_state.output = key;
    if (m_state.preview.isNull())
        m_state.preview = key;
    InputItem *added = findInputForWrite(key);
    if (added->hasAudio && added->audioAuto) {
        bool onAir = m_state.output == key || (m_state.transition.running && m_state.transition.to == key);
        for (const OverlayChannel &ch : m_state.overlays)
            onAir = onAir || (ch.state == 1 && ch.input == key);
        if (!onAir)
            added->muted = true;
    }
    markInputsChanged();
    return functionSucceeded();
}

void Engine::registerAddInputFunction()
{
    registerFunction(QStringLiteral("AddInput"), [this](const FunctionCall &call) {
        return addInputFromDescription(call.value, callChainFromApi(call));
    });
}

// The switches of a new input come from the settings.
void Engine::applyNewInputOptions(InputItem &item) const
{
    item.autoPlay = m_settings.optionsAutoPlayActive;
    item.autoRestart = m_settings.optionsAutoRestartActive;
    item.autoPause = m_settings.optionsAutoPausePreview;
    item.audioAuto = m_settings.audioAutoMixing;
}

} // namespace kelm
