// The NDI runtime behind three small interfaces: a back end that tells whether NDI can be used and
// makes finders and receivers, a finder of sources and a receiver of one source. The process-wide
// back end is swapped under a mutex (any thread); a finder or receiver is used by one thread at a
// time (the discovery's finder thread, one receive thread).
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <memory>

namespace kelm::ndi {

// Whether NDI can be used: code 0 ready; 1 built without NDI; 2 NDI not switched on (no runtime
// back end installed); 3 runtime file missing; 4 runtime not loadable; 5 CPU not supported by the
// runtime; 6 runtime cannot start. text: the candidate paths (3), the path and reason (4), the
// runtime's version (5, 6).
struct Status
{
    int code = 0;
    QString text;
    friend bool operator==(const Status &, const Status &) = default;
};

struct FinderOptions
{
    bool showLocalSources = true;
    QString groups;   // comma separated; empty: the runtime's default groups
    QString extraIps; // comma separated addresses asked directly
    friend bool operator==(const FinderOptions &, const FinderOptions &) = default;
};

struct SourceEntry
{
    QString name;    // "MACHINE (Source)"
    QString address; // may be empty
    friend bool operator==(const SourceEntry &, const SourceEntry &) = default;
};

struct ReceiverSettings
{
    QString sourceName;
    QString address;
    int bandwidth = 0; // 0 full quality, 1 the sender's small preview stream, 2 sound only
    QString receiverName;
};

// One captured picture; data is valid until Receiver::freeVideo and null in the copy handed on.
struct VideoFrame
{
    int width = 0;
    int height = 0;
    quint32 fourcc = 0; // first character in the lowest byte
    int frameRateN = 0;
    int frameRateD = 1;
    float aspectRatio = 0; // 0: none given
    int lineStride = 0;    // bytes; 0 or less: none given
    const quint8 *data = nullptr;
    bool progressive = true;
    qint64 timestamp = 0;
};

// One captured block of planar float sound, valid until Receiver::freeAudio.
struct AudioFrame
{
    int sampleRate = 0;
    int channels = 0;
    int samples = 0;       // per channel
    int channelStride = 0; // bytes between planes; 0 or less: planes back to back
    const float *data = nullptr;
    qint64 timestamp = 0;
};

enum class FrameKind { None = 0, Video = 1, Audio = 2, Metadata = 3, Error = 4, StatusChange = 5, SourceChange = 6 };

struct Performance
{
    qint64 videoFrames = 0;
    qint64 audioFrames = 0;
    qint64 droppedVideoFrames = 0;
    qint64 droppedAudioFrames = 0;
};

class Finder
{
public:
    virtual ~Finder() = default;
    // True when the set of sources changed during the wait.
    virtual bool waitForSources(int ms) = 0;
    virtual QList<SourceEntry> currentSources() = 0;
};

class Receiver
{
public:
    virtual ~Receiver() = default;
    // Null pointers: that kind is not wanted. On Video or Audio the frame is held until freed.
    virtual FrameKind capture(VideoFrame *video, AudioFrame *audio, int timeoutMs) = 0;
    virtual void freeVideo() = 0;
    virtual void freeAudio() = 0;
    virtual void connect(const ReceiverSettings &settings) = 0;
    virtual int connections() = 0;
    virtual void setTally(bool program, bool preview) = 0;
    virtual Performance performance() = 0;
    virtual int queuedVideoFrames() = 0;
};

class Backend
{
public:
    virtual ~Backend() = default;
    // True when ready; fills the status when given.
    virtual bool status(Status *status) = 0;
    virtual QString version() = 0;
    // Null when not ready or refused.
    virtual std::unique_ptr<Finder> createFinder(const FinderOptions &options) = 0;
    virtual std::unique_ptr<Receiver> createReceiver(const ReceiverSettings &settings) = 0;
};

// Whether NDI support is part of this build.
bool isAvailable();
// The back end that stands in while no runtime back end is installed: code 2, or 1 when the build
// has no NDI support.
std::shared_ptr<Backend> makeNullBackend(bool builtWithNdi = isAvailable());

// A copy of the installed back end; a null back end until one is installed.
std::shared_ptr<Backend> currentBackend();
// Null installs a new null back end. Finders and receivers keep the back end they took.
void setBackend(std::shared_ptr<Backend> backend);
// Installs the runtime back end (the runtime itself is loaded at its first use) and returns it.
std::shared_ptr<Backend> installBackend();

namespace runtime {

// What the runtime back end needs of a shared library, so that tests can stand in for it.
class Library
{
public:
    virtual ~Library() = default;
    // False with the reason in error.
    virtual bool load(const QString &path, QString *error) = 0;
    virtual void *resolve(const char *symbol) = 0;
    virtual void unload() = 0;
};

// The runtime file name on this system (its soname) and where it is looked for: the program
// folder, then the system's library folders (platform/libraryfolders.h).
QString runtimeLibraryName();
QStringList runtimeCandidates(const QString &programFolder);

// A back end over the runtime, loaded once at its first use from the first candidate that exists.
std::shared_ptr<Backend> makeBackend(QStringList candidates, std::unique_ptr<Library> library);
// The library loader the process-wide back end uses (QLibrary).
std::unique_ptr<Library> makeSystemLibrary();
// The process-wide runtime back end over QLibrary and the program folder's candidates.
std::shared_ptr<Backend> sharedBackend();

} // namespace runtime

} // namespace kelm::ndi
