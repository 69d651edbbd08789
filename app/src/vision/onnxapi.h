// The entries of ONNX Runtime's C function table that the sessions call, by their place in the
// table (the table only ever grows at its end, so these places hold for every later version).
// Any thread.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kelm::vision::ort {

// These types are only declared, never defined, so they can be handled through pointers alone.
// Giving each its own type lets the compiler catch a handle passed to the wrong entry.
struct Api;
struct Env;
// A null status means success. Any other must be released with ReleaseStatus, after its message
// has been read, as the text belongs to it.
struct Status;
struct Session;
struct SessionOptions;
struct MemoryInfo;
// A tensor made by CreateTensorWithDataAsOrtValue uses the caller's buffer without copying it, so
// the buffer must outlive the value.
struct Value;
struct TypeInfo;
// Ownership depends on the source: CastTypeInfoToTensorInfo lends a view into the TypeInfo, which
// must not be released, while GetTensorTypeAndShape hands over an object that must be.
struct TensorInfo;
// The default allocator belongs to the runtime and is not released. Input and output names
// obtained with it are returned through AllocatorFree.
struct Allocator;

using LogFunction = void (*)(void *, int, const char *, const char *, const char *, const char *);

// Mirrors the runtime's own structure, so the two function pointers must keep this order and
// nothing may be put before them.
struct ApiBase
{
    const Api *(*getApi)(uint32_t version);
    const char *(*getVersionString)();
};

// Passed to getApi, which returns null when the loaded runtime is too old for it, so the result
// needs checking before an entry is read.
inline constexpr uint32_t kApiVersion = 24;
inline constexpr int kFloat = 1; // tensor element type

// Place in the table and the function's type.
template <int Index, typename Fn>
struct Entry
{
    // Reads the table as a plain array of function pointers: Entry<9> takes the tenth, 72 bytes in
    // on a 64-bit system. Neither the index nor the type can be checked by the compiler, so a
    // wrong number or signature compiles and fails only when called. The table pointer must not be
    // null.
    static Fn of(const Api *api) { return reinterpret_cast<Fn const *>(api)[Index]; }
};

using CreateStatus = Entry<0, Status *(*)(int, const char *)>;
using GetErrorMessage = Entry<2, const char *(*)(const Status *)>;
using CreateEnvWithCustomLogger = Entry<4, Status *(*)(LogFunction, void *, int, const char *, Env **)>;
using DisableTelemetryEvents = Entry<6, Status *(*)(const Env *)>;
using CreateSessionFromArray =
    Entry<8, Status *(*)(const Env *, const void *, size_t, const SessionOptions *, Session **)>;
using Run = Entry<9, Status *(*)(Session *, const void *, const char *const *, const Value *const *, size_t,
                                 const char *const *, size_t, Value **)>;
using CreateSessionOptions = Entry<10, Status *(*)(SessionOptions **)>;
using SetSessionExecutionMode = Entry<13, Status *(*)(SessionOptions *, int)>;
using DisableMemPattern = Entry<17, Status *(*)(SessionOptions *)>;
using SetSessionGraphOptimizationLevel = Entry<23, Status *(*)(SessionOptions *, int)>;
using SetIntraOpNumThreads = Entry<24, Status *(*)(SessionOptions *, int)>;
using SetInterOpNumThreads = Entry<25, Status *(*)(SessionOptions *, int)>;
using SessionGetInputCount = Entry<30, Status *(*)(const Session *, size_t *)>;
using SessionGetOutputCount = Entry<31, Status *(*)(const Session *, size_t *)>;
using SessionGetInputTypeInfo = Entry<33, Status *(*)(const Session *, size_t, TypeInfo **)>;
using SessionGetOutputTypeInfo = Entry<34, Status *(*)(const Session *, size_t, TypeInfo **)>;
using SessionGetInputName = Entry<36, Status *(*)(const Session *, size_t, Allocator *, char **)>;
using SessionGetOutputName = Entry<37, Status *(*)(const Session *, size_t, Allocator *, char **)>;
using CreateTensorWithDataAsOrtValue =
    Entry<49, Status *(*)(const MemoryInfo *, void *, size_t, const int64_t *, size_t, int, Value **)>;
using GetTensorMutableData = Entry<51, Status *(*)(Value *, void **)>;
using CastTypeInfoToTensorInfo = Entry<55, Status *(*)(const TypeInfo *, const TensorInfo **)>;
using GetTensorElementType = Entry<60, Status *(*)(const TensorInfo *, int *)>;
using GetDimensionsCount = Entry<61, Status *(*)(const TensorInfo *, size_t *)>;
using GetDimensions = Entry<62, Status *(*)(const TensorInfo *, int64_t *, size_t)>;
using GetTensorShapeElementCount = Entry<64, Status *(*)(const TensorInfo *, size_t *)>;
using GetTensorTypeAndShape = Entry<65, Status *(*)(const Value *, TensorInfo **)>;
using CreateCpuMemoryInfo = Entry<69, Status *(*)(int, int, MemoryInfo **)>;
using AllocatorFree = Entry<76, Status *(*)(Allocator *, void *)>;
using GetAllocatorWithDefaultOptions = Entry<78, Status *(*)(Allocator **)>;
using ReleaseStatus = Entry<93, void (*)(Status *)>;
using ReleaseMemoryInfo = Entry<94, void (*)(MemoryInfo *)>;
using ReleaseSession = Entry<95, void (*)(Session *)>;
using ReleaseValue = Entry<96, void (*)(Value *)>;
using ReleaseTypeInfo = Entry<98, void (*)(TypeInfo *)>;
using ReleaseTensorTypeAndShapeInfo = Entry<99, void (*)(TensorInfo *)>;
using ReleaseSessionOptions = Entry<100, void (*)(SessionOptions *)>;
using AddFreeDimensionOverrideByName = Entry<124, Status *(*)(SessionOptions *, const char *, int64_t)>;
using AddSessionConfigEntry = Entry<130, Status *(*)(SessionOptions *, const char *, const char *)>;

// The exported DirectML entry of builds that carry it.
using AppendDirectMl = Status *(*)(SessionOptions *, int);

} // namespace kelm::vision::ort
