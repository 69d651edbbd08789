/*
 * Finds and loads the ONNX Runtime library, builds sessions from model bytes and runs them on one
 * float input. Control goes from ensureLoaded(), which fills the API table and environment once,
 * to createOnnxSession(), which tries providers in order through buildSessionOptions(), and then
 * to runOnnxSession(). Runtime calls that return a status pass it through statusText(), which
 * turns it into text and releases it, so an empty text means success throughout. The API table
 * must be present before anything but loading is attempted, and a session keeps a plain pointer to
 * its runtime, which therefore has to outlive it.
 */
#include "vision/onnxruntime.h"

#include "platform/libraryfolders.h"
#include "vision/onnxapi.h"
#include "vision/visionlog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

Q_LOGGING_CATEGORY(lcVision, "kelm.vision")

namespace kelm::vision {
namespace {

const char *const kLibraryName = "libonnxruntime.so.1";

// Every status of one series of calls, each judged and released.
class StatusJudge
{
public:
    explicit StatusJudge(const OnnxRuntime &runtime) : m_runtime(runtime) {}
    // The status's text appended to the collection; true when the call worked.
    bool collect(ort::Status *status)
    {
        // statusText() gives a generic text for a failed status that has no message, so an empty
        // text here can only mean success.
        const QString text = m_runtime.statusText(status);
        // Texts are joined without a separator, and a failure does not stop the caller from making
        // its remaining calls.
        m_collected += text;
        return text.isEmpty();
    }
    QString collected() const { return m_collected; }

private:
    const OnnxRuntime &m_runtime;
    QString m_collected;
};

// Names and shapes of a session's inputs or outputs; failed calls leave a name or shape empty.
void readTensorInfos(OnnxRuntime &runtime, OnnxSession &session, bool inputs, ort::Allocator *allocator)
{
    // The runtime must already be loaded, as the function table is used without a null check.
    const ort::Api *api = runtime.api();
    size_t count = 0;
    const auto countOf = inputs ? ort::SessionGetInputCount::of(api) : ort::SessionGetOutputCount::of(api);
    // A failed count is treated as zero entries, which createOnnxSession() then rejects on the
    // input side because it wants exactly one.
    if (!runtime.statusText(countOf(session.session, &count)).isEmpty())
        count = 0;
    // Each index adds one name and one info even when its calls fail, so the raw name list and the
    // info list stay aligned by index.
    for (size_t i = 0; i < count; ++i) {
        OnnxTensorInfo info;
        QByteArray name;
        char *raw = nullptr;
        const auto nameOf = inputs ? ort::SessionGetInputName::of(api) : ort::SessionGetOutputName::of(api);
        // Without an allocator the name call is skipped and the name stays empty, while the shape
        // below is still read.
        if (allocator && runtime.statusText(nameOf(session.session, i, allocator, &raw)).isEmpty() && raw) {
            // The bytes are copied first because the runtime's string is freed on the next line.
            name = QByteArray(raw);
            runtime.statusText(ort::AllocatorFree::of(api)(allocator, raw));
        }
        info.name = QString::fromUtf8(name);
        ort::TypeInfo *type = nullptr;
        const auto typeOf = inputs ? ort::SessionGetInputTypeInfo::of(api) : ort::SessionGetOutputTypeInfo::of(api);
        if (runtime.statusText(typeOf(session.session, i, &type)).isEmpty() && type) {
            // This points into the type info and is not released on its own; it must not be used
            // after ReleaseTypeInfo below.
            const ort::TensorInfo *tensor = nullptr;
            size_t dims = 0;
            // The cast succeeds with a null result for a type that is not a tensor, hence the
            // pointer check as well as the status check. A scalar has 0 dimensions and keeps an
            // empty shape.
            if (runtime.statusText(ort::CastTypeInfoToTensorInfo::of(api)(type, &tensor)).isEmpty() && tensor
                && runtime.statusText(ort::GetDimensionsCount::of(api)(tensor, &dims)).isEmpty() && dims > 0) {
                std::vector<int64_t> shape(dims);
                if (runtime.statusText(ort::GetDimensions::of(api)(tensor, shape.data(), dims)).isEmpty())
                    info.shape = std::move(shape);
            }
            ort::ReleaseTypeInfo::of(api)(type);
        }
        (inputs ? session.inputNames : session.outputNames).push_back(name);
        (inputs ? session.inputs : session.outputs) << info;
    }
}

} // namespace

QString executionProviderName(int provider)
{
    switch (provider) {
    case ProviderCpu:
        return QStringLiteral("CPU");
    case ProviderDirectMl:
        return QStringLiteral("DirectML");
    case ProviderCoreMl:
        return QStringLiteral("CoreML");
    default:
        return {};
    }
}

// The application folder is known only once the QCoreApplication exists, so the first call of
// OnnxRuntime::instance(), which builds this list, has to come after that.
QStringList onnxLibraryCandidates()
{
    return platform::libraryCandidates(QString::fromLatin1(kLibraryName),
                                       platform::libraryFolders(QCoreApplication::applicationDirPath()));
}

OnnxRuntime::OnnxRuntime(QStringList candidates) : m_candidates(std::move(candidates)) {}

OnnxRuntime &OnnxRuntime::instance()
{
    // Never destroyed: sessions may outlive static destruction order, and the library stays loaded.
    static OnnxRuntime *runtime = new OnnxRuntime(onnxLibraryCandidates());
    return *runtime;
}

QString OnnxRuntime::version() const
{
    return m_version;
}

QString OnnxRuntime::libraryPath() const
{
    // Set as soon as a library offers the entry point, so it stays filled even when the API
    // version or the environment fails afterwards.
    return m_libraryPath;
}

QString OnnxRuntime::statusText(ort::Status *status) const
{
    // A null status is how the runtime reports success, so there is nothing to release.
    if (!status)
        return {};
    if (!m_api)
        return QStringLiteral("ONNX Runtime error");
    const char *message = ort::GetErrorMessage::of(m_api)(status);
    // The message belongs to the status, so it is converted to a QString before the status is
    // released. The caller must not touch the status afterwards.
    QString text = message ? QString::fromUtf8(message) : QString();
    ort::ReleaseStatus::of(m_api)(status);
    return text.isEmpty() ? QStringLiteral("ONNX Runtime error") : text;
}

bool OnnxRuntime::ensureLoaded(QString *error)
{
    // Held during the whole load, so a second thread asking meanwhile waits and then gets the same
    // outcome instead of loading again.
    QMutexLocker lock(&m_mutex);
    if (!m_tried) {
        // Set before the attempt and never cleared, so a failure is not retried and its warning is
        // logged once.
        m_tried = true;
        load();
        if (!m_error.isEmpty())
            qCWarning(lcVision, "AI vision: %s", qUtf8Printable(m_error));
    }
    // Written on success too, where it becomes empty and clears an older text of the caller's.
    if (error)
        *error = m_error;
    return m_api != nullptr;
}

void OnnxRuntime::load()
{
    QStringList failures;
    using GetApiBase = const ort::ApiBase *(*)();
    GetApiBase getApiBase = nullptr;
    for (const QString &candidate : std::as_const(m_candidates)) {
        // Absent files are passed over without a note, so failures lists just the files that exist
        // but were unusable. That is what separates "not found" from "could not be loaded" below.
        if (!QFileInfo::exists(candidate))
            continue;
        m_library.setFileName(candidate);
        if (!m_library.load()) {
            failures << QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(candidate), m_library.errorString());
            continue;
        }
        // The single entry point looked up by name for loading; the API table is reached through
        // the base it returns.
        getApiBase = reinterpret_cast<GetApiBase>(m_library.resolve("OrtGetApiBase"));
        if (getApiBase) {
            m_libraryPath = candidate;
            break;
        }
        failures << QStringLiteral("%1 (no OrtGetApiBase)").arg(QDir::toNativeSeparators(candidate));
        // Unloads the library that lacks the entry point before the same QLibrary is pointed at
        // the next candidate.
        m_library.unload();
    }
    if (!getApiBase) {
        m_error = failures.isEmpty()
                      ? QStringLiteral("ONNX Runtime library not found (%1)").arg(m_candidates.join(QStringLiteral(", ")))
                      : QStringLiteral("ONNX Runtime library could not be loaded: %1").arg(failures.join(QStringLiteral("; ")));
        return;
    }
    const ort::ApiBase *base = getApiBase();
    m_version = base ? QString::fromLatin1(base->getVersionString()) : QString();
    // The runtime returns null when it is older than the requested API version. m_api has to be
    // set before the first statusText() call below, which needs it to read and release a status.
    m_api = base ? base->getApi(ort::kApiVersion) : nullptr;
    if (!m_api) {
        m_error = QStringLiteral("ONNX Runtime %1 does not offer API version %2").arg(m_version).arg(ort::kApiVersion);
        return;
    }
    const QString envError = statusText(ort::CreateEnvWithCustomLogger::of(m_api)(
        reinterpret_cast<ort::LogFunction>(&onnxLogCallback), nullptr, 2, "VASK", &m_env));
    if (!envError.isEmpty()) {
        m_error = QStringLiteral("ONNX Runtime environment: %1").arg(envError);
        // Cleared only after statusText() has used it. ensureLoaded() judges success by this
        // pointer, so a library without an environment counts as not loaded.
        m_api = nullptr;
        return;
    }
    // A failure here is ignored on purpose of the result alone: the call to statusText() just
    // releases the status.
    statusText(ort::DisableTelemetryEvents::of(m_api)(m_env));
    qCInfo(lcVision, "AI vision: ONNX Runtime %s from %s", qUtf8Printable(m_version),
           qUtf8Printable(QDir::toNativeSeparators(m_libraryPath)));
}

ort::SessionOptions *buildSessionOptions(OnnxRuntime &runtime, int provider, const OnnxSessionOptions &options,
                                         QString *error)
{
    // ensureLoaded() must have succeeded before, since the table is used unchecked. On success the
    // caller owns the returned options and has to release them.
    const ort::Api *api = runtime.api();
    ort::SessionOptions *made = nullptr;
    QString failure = runtime.statusText(ort::CreateSessionOptions::of(api)(&made));
    if (!failure.isEmpty() || !made) {
        if (error)
            *error = failure.isEmpty() ? QStringLiteral("ONNX Runtime error") : failure;
        return nullptr;
    }
    StatusJudge judge(runtime);
    // The runtime reads 0 threads as "choose a default", so the count is raised to at least 1 to
    // keep the limit explicit.
    judge.collect(ort::SetIntraOpNumThreads::of(api)(made, std::max(1, options.intraOpThreads)));
    judge.collect(ort::SetInterOpNumThreads::of(api)(made, 1));
    judge.collect(ort::SetSessionGraphOptimizationLevel::of(api)(made, 99));
    // Idle worker threads then block instead of busy-waiting, which leaves the processor to the
    // rest of the program between runs.
    judge.collect(ort::AddSessionConfigEntry::of(api)(made, "session.intra_op.allow_spinning", "0"));
    judge.collect(ort::AddSessionConfigEntry::of(api)(made, "session.inter_op.allow_spinning", "0"));
    // Fixes named symbolic dimensions to a number; this has to be in the options before the
    // session is created from them.
    for (const auto &[name, value] : options.dimensionOverrides)
        judge.collect(ort::AddFreeDimensionOverrideByName::of(api)(made, name.constData(), value));
    if (provider == ProviderDirectMl) {
        // DirectML does not support memory patterns or parallel execution, so both settings are
        // made before the provider is appended.
        judge.collect(ort::DisableMemPattern::of(api)(made));
        judge.collect(ort::SetSessionExecutionMode::of(api)(made, 0));
        // This function is exported by the library itself and not taken from the API table. A
        // build without it resolves to null, which becomes an error text, and createOnnxSession()
        // goes on to the CPU.
        const auto append = reinterpret_cast<ort::AppendDirectMl>(
            runtime.library().resolve("OrtSessionOptionsAppendExecutionProvider_DML"));
        failure = append ? runtime.statusText(append(made, 0))
                         : QStringLiteral("this ONNX Runtime has no DirectML provider");
    } else if (provider == ProviderCoreMl) {
        failure = QStringLiteral("CoreML is macOS only");
    }
    // A provider error takes precedence; the collected texts of the general settings are reported
    // only when there is none. Either kind discards the options.
    if (failure.isEmpty())
        failure = judge.collected();
    if (!failure.isEmpty()) {
        ort::ReleaseSessionOptions::of(api)(made);
        if (error)
            *error = failure;
        return nullptr;
    }
    return made;
}

OnnxSession::~OnnxSession()
{
    // Handles can only be released through the API table, so a session that was never attached to
    // a runtime has nothing to do here.
    if (!runtime || !runtime->api())
        return;
    if (session)
        ort::ReleaseSession::of(runtime->api())(session);
    if (memory)
        ort::ReleaseMemoryInfo::of(runtime->api())(memory);
}

std::unique_ptr<OnnxSession> createOnnxSession(const QByteArray &model, const OnnxSessionOptions &options,
                                               QString *error)
{
    return createOnnxSession(OnnxRuntime::instance(), model, options, error);
}

std::unique_ptr<OnnxSession> createOnnxSession(OnnxRuntime &runtime, const QByteArray &model,
                                               const OnnxSessionOptions &options, QString *error)
{
    // Returning early also destroys a session object already made, whose destructor releases the
    // handles it holds by then.
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return std::unique_ptr<OnnxSession>();
    };
    QString loadError;
    if (!runtime.ensureLoaded(&loadError))
        return fail(loadError);
    if (model.isEmpty())
        return fail(QStringLiteral("empty model"));
    const ort::Api *api = runtime.api();
    auto made = std::make_unique<OnnxSession>();
    made->runtime = &runtime;
    QStringList failures;
    // The order is the preference: the loop stops at the first provider that yields a session.
    const QList<int> providers = options.preferGpu ? QList<int>{ProviderDirectMl, ProviderCpu} : QList<int>{ProviderCpu};
    for (int provider : providers) {
        QString optionsError;
        ort::SessionOptions *sessionOptions = buildSessionOptions(runtime, provider, options, &optionsError);
        if (!sessionOptions) {
            failures << QStringLiteral("%1: %2").arg(executionProviderName(provider), optionsError);
            continue;
        }
        const QString text = runtime.statusText(ort::CreateSessionFromArray::of(api)(
            runtime.env(), model.constData(), size_t(model.size()), sessionOptions, &made->session));
        // Released whether or not creation worked, because the session keeps its own copy of the
        // settings.
        ort::ReleaseSessionOptions::of(api)(sessionOptions);
        if (text.isEmpty() && made->session) {
            made->provider = provider;
            break;
        }
        failures << QStringLiteral("%1: %2").arg(executionProviderName(provider), text);
        // Leaves the handle null for the next provider and for the check after the loop.
        made->session = nullptr;
    }
    // Also filled when a later provider succeeded: with preferGpu and no DirectML in the library,
    // it reads "DirectML: this ONNX Runtime has no DirectML provider" while provider is
    // ProviderCpu.
    made->fallbackNotes = failures.join(QStringLiteral("; "));
    if (!made->session)
        return fail(QStringLiteral("no ONNX Runtime session: %1").arg(made->fallbackNotes));
    const QString memoryError = runtime.statusText(ort::CreateCpuMemoryInfo::of(api)(1, 0, &made->memory));
    if (!memoryError.isEmpty())
        return fail(memoryError);
    // The default allocator belongs to the runtime and is not released here.
    ort::Allocator *allocator = nullptr;
    if (!runtime.statusText(ort::GetAllocatorWithDefaultOptions::of(api)(&allocator)).isEmpty())
        allocator = nullptr;
    readTensorInfos(runtime, *made, true, allocator);
    readTensorInfos(runtime, *made, false, allocator);
    if (made->inputs.size() != 1)
        return fail(QStringLiteral("the model has %1 inputs (1 expected)").arg(made->inputs.size()));
    return made;
}

bool runOnnxSession(OnnxSession &session, const float *input, const std::vector<int64_t> &shape,
                    QList<OnnxTensor> *outputs, QString *error)
{
    OnnxRuntime &runtime = *session.runtime;
    const ort::Api *api = runtime.api();
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    size_t elements = 1;
    // An empty shape leaves 1 element, a scalar; a negative dimension makes the total 0. For {1,
    // 3, 224, 224} it is 150528 elements, passed on as 602112 bytes.
    for (int64_t dimension : shape)
        elements *= dimension < 0 ? 0 : size_t(dimension);
    ort::Value *value = nullptr;
    // The tensor wraps the caller's buffer without copying it. The cast is there because the API
    // takes a mutable pointer.
    QString text = runtime.statusText(ort::CreateTensorWithDataAsOrtValue::of(api)(
        session.memory, const_cast<float *>(input), elements * sizeof(float), shape.data(), shape.size(), ort::kFloat,
        &value));
    if (!text.isEmpty())
        return fail(text);
    // These pointers borrow from session.outputNames, which must not change during the run.
    std::vector<const char *> outputNames;
    for (const QByteArray &name : session.outputNames)
        outputNames.push_back(name.constData());
    // Null entries ask the runtime to allocate the outputs, so each one that comes back has to be
    // released here, also after a failed run.
    std::vector<ort::Value *> produced(outputNames.size(), nullptr);
    const char *inputName = session.inputNames.empty() ? "" : session.inputNames.front().constData();
    const ort::Value *inputs[] = {value};
    text = runtime.statusText(ort::Run::of(api)(session.session, nullptr, &inputName, inputs, 1, outputNames.data(),
                                                outputNames.size(), produced.data()));
    // Releases the wrapper only; the input buffer stays the caller's.
    ort::ReleaseValue::of(api)(value);
    if (!text.isEmpty()) {
        for (ort::Value *output : produced) {
            if (output)
                ort::ReleaseValue::of(api)(output);
        }
        return fail(text);
    }
    // Reached only after a successful run, so a failure leaves the caller's old outputs untouched.
    // outputs must not be null.
    outputs->clear();
    for (ort::Value *output : produced) {
        // One tensor is appended per output even if its queries fail, so positions match
        // session.outputNames.
        OnnxTensor tensor;
        ort::TensorInfo *info = nullptr;
        if (output && runtime.statusText(ort::GetTensorTypeAndShape::of(api)(output, &info)).isEmpty() && info) {
            size_t dims = 0;
            size_t count = 0;
            if (runtime.statusText(ort::GetDimensionsCount::of(api)(info, &dims)).isEmpty() && dims > 0) {
                tensor.shape.resize(dims);
                if (!runtime.statusText(ort::GetDimensions::of(api)(info, tensor.shape.data(), dims)).isEmpty())
                    tensor.shape.clear();
            }
            if (!runtime.statusText(ort::GetTensorShapeElementCount::of(api)(info, &count)).isEmpty())
                count = 0;
            // The fallback 0 differs from the float type, so no data is read when the type is
            // unknown.
            if (!runtime.statusText(ort::GetTensorElementType::of(api)(info, &tensor.elementType)).isEmpty())
                tensor.elementType = 0;
            ort::ReleaseTensorTypeAndShapeInfo::of(api)(info);
            void *data = nullptr;
            // Only float outputs are read as floats; another type keeps its shape and no data.
            if (tensor.elementType == ort::kFloat && count > 0
                && runtime.statusText(ort::GetTensorMutableData::of(api)(output, &data)).isEmpty() && data) {
                const auto *floats = static_cast<const float *>(data);
                // Copies the values, since the runtime's buffer goes away with the output in the
                // loop below.
                tensor.data.assign(floats, floats + count);
            }
        }
        *outputs << tensor;
    }
    for (ort::Value *output : produced) {
        if (output)
            ort::ReleaseValue::of(api)(output);
    }
    return true;
}

void onnxLogCallback(void *, int severity, const char *category, const char *, const char *, const char *message)
{
    // Severity 3 and above becomes a warning and 2 an info line; anything lower is dropped.
    if (severity >= 3)
        qCWarning(lcVision, "ONNX Runtime [%s]: %s", category, message);
    else if (severity == 2)
        qCInfo(lcVision, "ONNX Runtime [%s]: %s", category, message);
}

} // namespace kelm::vision
