// AddInput: a "Type|fields" description made into new inputs by the kind its type names, from
// the input-kind registry; the engine's own kinds are registered here.
#include "core/engine.h"
#include "core/addinputfiles.h"
#include "core/controlinterfaces.h"
#include "core/mediafolders.h"
#include "core/addinputreaders.h"
#include "core/valueparsing.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <cmath>

namespace kelm {
namespace {

// These numbers go straight into item.type, and AddCapture and AddAudio also tell
// resolveInputDevice which sort of device is meant, so renumbering them changes what every reader
// below produces.
enum AddInputKind : int { AddBlank = 0, AddColour = 1, AddImage = 2, AddVideo = 3, AddCapture = 4, AddAudio = 5 };

// "1920x1080" or "1920X1080"; anything else leaves the size unset. Non-numbers read as 0.
QSize addInputCaptureSize(const QString &text)
{
    static const QRegularExpression separator(QStringLiteral("[xX]"));
    // Empty pieces are dropped: "1920x" leaves one piece and gives no size, while "1920xx1080"
    // still leaves two and reads as 1920 by 1080.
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
    // QUrl lowers the case of the scheme, so "HTTPS" passes as well; text without a scheme gives
    // an empty one and fails.
    const QString scheme = QUrl(url).scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

double addInputFrameRate(const QString &text)
{
    double fps = 0.0;
    return parseNumber(text, &fps) ? fps : 0.0;
}

// The first local file or folder the new input would read that lies outside the folders the
// API may read from; empty when there is none. Addresses of other schemes are not files.
QString fileOutsideMediaFolders(const Engine &engine, const InputItem &item)
{
    QStringList paths{item.file, item.sourceFile, item.audioFile, item.folder};
    paths += item.listItems;
    // Each path is a copy because a file address is rewritten below; as_const keeps the loop from
    // detaching the list.
    for (QString path : std::as_const(paths)) {
        if (path.isEmpty())
            continue;
        // A plain path such as "C:/clips/a.mp4" has no "://" and goes straight to the folder
        // check; read as a URL, its drive letter would pass for a scheme and the file would be
        // skipped.
        if (path.contains(QLatin1String("://"))) {
            const QUrl url(path);
            if (!url.isLocalFile())
                continue;
            path = url.toLocalFile();
        }
        // Relative paths are made absolute and ".." steps folded before the comparison, so
        // "/rec/../home/a.mp4" is judged as "/home/a.mp4" and not by its first folder.
        const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        if (!isInsideMediaFolders(engine, absolute))
            return absolute;
    }
    return {};
}

bool isFile(const QString &rest)
{
    // A folder fails here just as a missing path does.
    return !rest.isEmpty() && QFileInfo(rest).isFile();
}

// Expects a path that has passed isFile. The video and audio file readers share it, so an audio
// file also becomes an AddVideo input, and hasAudio is set without opening the file.
void readMediaFile(const QString &rest, InputItem &item)
{
    const QFileInfo info(rest);
    item.type = AddVideo;
    item.file = info.absoluteFilePath();
    item.title = info.fileName();
    item.hasAudio = true;
}

} // namespace

// Writes through `id`, `description` and `error` without testing them, so all three must be valid
// pointers.
bool Engine::resolveInputDevice(int kind, const QString &name, QString *id, QString *description,
                                QString *error) const
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        *error = QStringLiteral("Device name is required.");
        return false;
    }
    // When a device check is provided, its answer is final. Without one the trimmed name serves as
    // both id and description, and no device is looked up.
    if (const auto *check = m_services.find<InputDeviceCheck>(); check && check->resolve)
        return check->resolve(kind, trimmed, id, description, error);
    *id = trimmed;
    *description = trimmed;
    return true;
}

FunctionResult Engine::checkInputRoom(int adding) const
{
    // Counts the new inputs as if they were already in: one place left accepts 1 and refuses 2.
    if (m_state.inputs.size() + adding > kMaxInputs) {
        return functionFailed(QStringLiteral("A production holds at most %1 inputs: remove one before adding another.")
                                  .arg(kMaxInputs));
    }
    return functionSucceeded();
}

FunctionResult Engine::addInputFromDescription(const QString &description, bool fromApi)
{
    const QString v = description.trimmed();
    // Only the first bar splits type from fields: "Camera | Cam 1|1920x1080|50" gives the type
    // "Camera" and the rest "Cam 1|1920x1080|50", which the kind splits itself. Without a bar the
    // rest is empty.
    const qsizetype bar = v.indexOf(QLatin1Char('|'));
    AddInputRequest request;
    request.type = bar < 0 ? v : v.left(bar).trimmed();
    request.rest = bar < 0 ? QString() : v.mid(bar + 1).trimmed();
    request.fromApi = fromApi;

    // A kind that adds several inputs at once checks its own room as well.
    const FunctionResult room = checkInputRoom(1);
    if (!room.ok)
        return room;

    // Several kinds may share a name. They are asked in turn until one takes the request; a maker
    // or reader that returns false passes it on.
    for (const InputKindRegistry::Kind *kind : m_inputKinds.find(request.type)) {
        if (kind->maker) {
            FunctionResult result;
            // A maker delivers a finished result, so the steps below do not run for it;
            // request.fromApi tells it where the call began.
            if (kind->maker(request, &result))
                return result;
            continue;
        }
        // A fresh item for each kind, so nothing written by a reader that declined leaks into the
        // next one's input.
        InputItem item;
        item.key = QUuid::createUuid();
        QString error;
        if (!kind->reader(request, item, error))
            continue;
        // A reader that returns true with an error has recognised the request but refuses it,
        // which ends the search with its own message.
        if (!error.isEmpty())
            return functionFailed(error);
        if (fromApi && item.type == InputKind::Browser && !isWebScheme(item.media.url))
            return functionFailed(QStringLiteral("A web page added through the API must be http or https: %1").arg(item.media.url));
        // So that no caller can put any local file of this machine on air, as SetImage holds too.
        if (fromApi) {
            if (const QString outside = fileOutsideMediaFolders(*this, item); !outside.isEmpty())
                return functionFailed(QStringLiteral("File %1 is outside the media folders (the recording folder or the "
                                                     "production's folder).").arg(outside));
        }
        // Must be set before the item is moved into insertInput.
        item.fromOutside = fromApi;
        return insertInput(std::move(item));
    }
    return functionFailed(QStringLiteral("Input type not supported yet: %1").arg(request.type));
}

void Engine::registerAddInputFunction()
{
    registerFunction(QStringLiteral("AddInput"), [this](const FunctionCall &call) {
        // The whole call chain counts, not just this call's origin, so a call nested in one from
        // the API keeps the limits on folders and web addresses.
        return addInputFromDescription(call.value, callChainFromApi(call));
    });
    registerOwnInputKinds();
}

// A kind registered later is asked first: "Audio" naming a file is read before "Audio" naming a device.
void Engine::registerOwnInputKinds()
{
    InputKindRegistry &kinds = m_inputKinds;
    kinds.addReader({"Camera", "Capture"}, [this](const AddInputRequest &request, InputItem &item, QString &error) {
        // Empty fields keep their place: "Cam 1||50|Mic" leaves the size unset, yet 50 is still
        // the frame rate and Mic the audio device. Fields missing at the end read as empty.
        const QStringList fields = request.rest.split(QLatin1Char('|'), Qt::KeepEmptyParts);
        QString id, name;
        if (!resolveInputDevice(AddCapture, fields.value(0), &id, &name, &error))
            return true;
        item.deviceId = id;
        item.deviceName = name;
        item.title = name;
        item.size = addInputCaptureSize(fields.value(1));
        item.fps = addInputFrameRate(fields.value(2));
        const QString audioDevice = fields.value(3).trimmed();
        if (!audioDevice.isEmpty()) {
            QString audioId, audioName;
            // The audio device is optional, but one that is named and cannot be resolved fails the
            // whole camera input.
            if (!resolveInputDevice(AddAudio, audioDevice, &audioId, &audioName, &error))
                return true;
            item.audioDeviceId = audioId;
        }
        item.type = AddCapture;
        item.hasAudio = !item.audioDeviceId.isEmpty();
        return true;
    });
    kinds.addReader({"AudioInput", "AudioCapture", "Audio"},
                    [this](const AddInputRequest &request, InputItem &item, QString &error) {
                        QString id, name;
                        // The whole rest is the device name; a "|" in it separates nothing here.
                        if (!resolveInputDevice(AddAudio, request.rest, &id, &name, &error))
                            return true;
                        item.deviceId = id;
                        item.deviceName = name;
                        item.title = name;
                        item.type = AddAudio;
                        item.hasAudio = true;
                        return true;
                    });
    kinds.addReader({"AudioFile", "Audio"}, [](const AddInputRequest &request, InputItem &item, QString &) {
        // Declines without an error, so "Audio" followed by something other than a file goes on to
        // the device reader registered above.
        if (!isFile(request.rest))
            return false;
        readMediaFile(request.rest, item);
        return true;
    });
    kinds.addReader({"Video"}, [](const AddInputRequest &request, InputItem &item, QString &error) {
        // Sets an error instead of declining, so a missing file is reported by its path and not as
        // an unsupported type.
        if (!isFile(request.rest))
            error = QStringLiteral("Media file not found: %1").arg(request.rest);
        else
            readMediaFile(request.rest, item);
        return true;
    });
    kinds.addReader({"Colour", "Color"}, [this](const AddInputRequest &request, InputItem &item, QString &error) {
        const QString &rest = request.rest;
        // Spaces are removed only for the comparison with the bars' names, so "Colour Bars"
        // matches; the colour itself is read from the text as given.
        QString compact;
        for (QChar c : rest) {
            if (!c.isSpace())
                compact += c;
        }
        if (compact.compare(QLatin1String("ColourBars"), Qt::CaseInsensitive) == 0
            || compact.compare(QLatin1String("ColorBars"), Qt::CaseInsensitive) == 0) {
            addinput::readColourBars(*this, QString(), item, error);
            return true;
        }
        // Only hexadecimal text gets the "#"; colour names are read as names.
        const QColor colour = rest.isEmpty() ? QColor(Qt::black) : parseColourText(rest);
        // An empty field has already become black, so only text that could not be read as a colour
        // is refused.
        if (!colour.isValid()) {
            error = QStringLiteral("Invalid colour: %1").arg(rest);
            return true;
        }
        item.type = AddColour;
        item.colour = colour;
        item.title = QStringLiteral("Colour");
        return true;
    });
    kinds.addReader({"Blank"}, [](const AddInputRequest &, InputItem &item, QString &) {
        item.type = AddBlank;
        item.title = QStringLiteral("Blank");
        return true;
    });
    kinds.addReader({"Image"}, [](const AddInputRequest &request, InputItem &item, QString &error) {
        if (!isFile(request.rest)) {
            error = QStringLiteral("Image file not found: %1").arg(request.rest);
            return true;
        }
        const QFileInfo info(request.rest);
        item.type = AddImage;
        // Stored as an absolute path, so a later change of the working directory cannot point the
        // input at another file.
        item.file = info.absoluteFilePath();
        item.title = info.fileName();
        return true;
    });
    // Registered last, so where one of these kinds shares a name with a kind above, it is asked
    // first.
    addinput::registerFurtherKinds(*this, kinds);
}

// The switches of a new input come from the settings.
void Engine::applyNewInputOptions(InputItem &item) const
{
    // Overwrites all four switches, whatever the item held before.
    item.autoPlay = m_settings.optionsAutoPlayActive;
    item.autoRestart = m_settings.optionsAutoRestartActive;
    item.autoPause = m_settings.optionsAutoPausePreview;
    item.audioAuto = m_settings.audioAutoMixing;
}

} // namespace kelm
