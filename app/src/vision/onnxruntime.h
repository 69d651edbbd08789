// ONNX Runtime, loaded at run time by absolute path from the program folder or the system's
// library folders (never linked, never searched by bare name): one environment for the whole
// process, and sessions that take one float tensor and return every float output with its
// shape. Loading is tried once per process; its failure is final until a restart. The runtime
// state: any thread; a session: one thread at a time (the vision worker).
#pragma once

#include <QByteArray>
#include <QLibrary>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

namespace kelm::vision {

namespace ort {
struct Api;
struct Env;
struct Session;
struct MemoryInfo;
struct SessionOptions;
struct Status;
} // namespace ort

enum ExecutionProvider { ProviderCpu = 1, ProviderDirectMl = 2, ProviderCoreMl = 3 };
// "CPU", "DirectML", "CoreML"; empty for any other code.
QString executionProviderName(int provider);

class OnnxRuntime
{
public:
    // Tests load from their own candidates; the program uses instance().
    explicit OnnxRuntime(QStringList candidates);
    static OnnxRuntime &instance();

    // Tries to load once; afterwards the stored outcome. Thread-safe.
    bool ensureLoaded(QString *error = nullptr);
    // The status's message (released), empty for success.
    QString statusText(ort::Status *status) const;

    const ort::Api *api() const { return m_api; }
    ort::Env *env() const { return m_env; }
    QLibrary &library() { return m_library; }
    QString version() const;
    QString libraryPath() const;

private:
    void load();

    QMutex m_mutex;
    QStringList m_candidates;
    bool m_tried = false;
    QString m_error;
    QLibrary m_library;
    QString m_libraryPath;
    QString m_version;
    const ort::Api *m_api = nullptr;
    ort::Env *m_env = nullptr;
};

// libonnxruntime.so.1 in the program folder, then in the system's library folders.
QStringList onnxLibraryCandidates();

struct OnnxSessionOptions
{
    bool preferGpu = false;
    int intraOpThreads = 1; // below 1 counts as 1
    std::vector<std::pair<QByteArray, qint64>> dimensionOverrides;
};

struct OnnxTensorInfo
{
    QString name;
    std::vector<int64_t> shape; // symbolic dimensions as the runtime reports them
};

// Element type 1 is 32-bit float; an output of another type comes with empty data.
struct OnnxTensor
{
    std::vector<float> data;
    std::vector<int64_t> shape;
    int elementType = 0;
};

class OnnxSession
{
public:
    OnnxSession() = default;
    ~OnnxSession();
    OnnxSession(const OnnxSession &) = delete;
    OnnxSession &operator=(const OnnxSession &) = delete;

    OnnxRuntime *runtime = nullptr;
    ort::Session *session = nullptr;
    ort::MemoryInfo *memory = nullptr;
    std::vector<QByteArray> inputNames;
    std::vector<QByteArray> outputNames;
    int provider = 0;
    QString fallbackNotes; // "provider: error" per provider that failed, joined by "; "
    QList<OnnxTensorInfo> inputs;
    QList<OnnxTensorInfo> outputs;
};

// Options for one provider, or null with the error.
ort::SessionOptions *buildSessionOptions(OnnxRuntime &runtime, int provider, const OnnxSessionOptions &options,
                                         QString *error);
// DirectML first when preferred, then the CPU; only a one-input model is accepted.
std::unique_ptr<OnnxSession> createOnnxSession(const QByteArray &model, const OnnxSessionOptions &options,
                                               QString *error = nullptr);
std::unique_ptr<OnnxSession> createOnnxSession(OnnxRuntime &runtime, const QByteArray &model,
                                               const OnnxSessionOptions &options, QString *error = nullptr);
// The input buffer is read in place and must stay unchanged until the call returns. The outputs
// replace *outputs on success.
bool runOnnxSession(OnnxSession &session, const float *input, const std::vector<int64_t> &shape,
                    QList<OnnxTensor> *outputs, QString *error = nullptr);

// The runtime's log lines into the program's log.
void onnxLogCallback(void *param, int severity, const char *category, const char *logId, const char *location,
                     const char *message);

} // namespace kelm::vision
