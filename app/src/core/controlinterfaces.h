// The interfaces through which the engine reaches the long-running objects behind them, found
// among the engine's services (Engine::services) while they exist. Every user checks for null.
#pragma once

#include "core/functionresult.h"
#include "core/replaystate.h"
#include "core/services.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>

namespace kelm {

struct ScriptDef;

// Starts and stops streams, the multi-corder, SRT outputs and the external output. Stream and
// SRT numbers count from 0 (stream 1 is 0). A start returns false and fills the error text when
// it refuses; later failures reach the engine's output states. GUI thread.
class OutputControl
{
public:
    virtual ~OutputControl() = default;
    virtual bool startStreaming(int n, QString *error) = 0;
    virtual void stopStreaming(int n) = 0;
    virtual bool startMultiCorder(QString *error) = 0;
    virtual void stopMultiCorder() = 0;
    virtual bool startSrtOutput(int n, QString *error) = 0;
    virtual void stopSrtOutput(int n) = 0;
    virtual bool startExternal(QString *error) = 0;
    virtual void stopExternal() = 0;
};

// Starts and stops the main recording. A start returns false and fills the error text when it
// refuses (a recording already running included); later failures reach the engine's recording
// state and the implementer's messages. GUI thread.
class RecordingControl
{
public:
    virtual ~RecordingControl() = default;
    virtual bool startRecording(QString *error) = 0;
    // Does nothing when idle.
    virtual void stopRecording() = 0;
    // Running, or still opening its first file.
    virtual bool isRecording() const = 0;
};

// Starts and stops replay recording, exports events, deletes all. Errors are English texts.
class ReplayControl
{
public:
    virtual ~ReplayControl() = default;
    virtual bool startRecording(QString *error = nullptr) = 0;
    // Synchronous: the recording has stopped when it returns.
    virtual void stopRecording() = 0;
    virtual bool exportEvents(const QList<ReplayEvent> &events, const ReplayExportOptions &options,
                              QString *error = nullptr) = 0;
    // Deletes the session's recordings.
    virtual bool deleteAll(QString *error = nullptr) = 0;
};

// Reconnects, disconnects, sends chat and resets the join code of calls. Each fills `error`
// with the service's own (translated) text only when it refuses. GUI thread.
class CallControl
{
public:
    virtual ~CallControl() = default;
    // Restarts the input's call; a paired device is asked to send again.
    virtual bool reconnect(const QUuid &input, QString *error) = 0;
    virtual bool disconnect(const QUuid &input, QString *error) = 0;
    // To the guests of that input, or of every call for a null key.
    virtual bool sendChat(const QUuid &input, const QString &text, QString *error) = 0;
    virtual bool resetJoinCode(const QUuid &input, QString *error) = 0;
};

// Activator feedback and PTZ cameras.
class ControlDevices
{
public:
    struct PtzPosition
    {
        bool valid = false;
        double pan = 0.0;
        double tilt = 0.0;
        double zoom = 0.0;
    };

    virtual ~ControlDevices() = default;
    virtual void refreshActivatorFeedback() = 0;
    // speed: -1 for the device's default, else 0..1
    virtual FunctionResult ptzCommand(const QUuid &input, const QString &function, double speed) = 0;
    virtual PtzPosition ptzPosition(const QUuid &input) = 0;
    virtual FunctionResult ptzMoveTo(const QUuid &input, const PtzPosition &position) = 0;
};

class ScriptRunner
{
public:
    virtual ~ScriptRunner() = default;
    virtual bool start(const ScriptDef &script, QString *error) = 0;
    virtual void stop(const QString &name) = 0;
    virtual void stopAll() = 0;
};

// Finds the device of a capture or audio input by name: (AddInput kind, device name; out: device
// id, device description, error text) -> found. Without one, the name is the device.
struct InputDeviceCheck
{
    std::function<bool(int, const QString &, QString *, QString *, QString *)> resolve;
};

// The names of the NDI sources found on the network, in discovery order.
struct NdiSourceNames
{
    std::function<QStringList()> names;

    // The names from the one provided; none while nobody provides them.
    static QStringList in(const Services &services)
    {
        const auto *provided = services.find<NdiSourceNames>();
        return provided && provided->names ? provided->names() : QStringList();
    }
};

// An input's current picture, from the media cache; null when it has none.
struct InputPictures
{
    std::function<QImage(const QUuid &)> picture;

    // The input's picture from the one provided; null while nobody provides them.
    static QImage of(const Services &services, const QUuid &key)
    {
        const auto *provided = services.find<InputPictures>();
        return provided && provided->picture ? provided->picture(key) : QImage();
    }
};

} // namespace kelm
