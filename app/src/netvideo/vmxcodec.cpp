// libvmx's C entry points, declared here and resolved by name; the library is never linked.
#include "netvideo/vmxcodec.h"

#include "platform/libraryfolders.h"
#include "netvideo/netvideolog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>

namespace kelm::omt {

// Crosses the C boundary by value, as an argument of create and as the result of previewSize, so
// the two ints and their order are part of the binary interface and must not change on their own.
struct VmxSize
{
    int width;
    int height;
};

// One loading attempt: the entry points when complete, and what the attempt found.
struct VmxLibrary
{
    // Null after any failed attempt, even when a different symbol was the missing one. decode()
    // tests this single pointer to learn whether the whole set can be called.
    void *(*create)(VmxSize, int profile, int colorSpace) = nullptr;
    void (*destroy)(void *) = nullptr;
    int (*loadFrom)(void *, const unsigned char *, int) = nullptr;
    int (*decodeBgra)(void *, unsigned char *, int) = nullptr;
    int (*decodeBgrx)(void *, unsigned char *, int) = nullptr;
    int (*decodePreviewBgra)(void *, unsigned char *, int) = nullptr;
    int (*decodePreviewBgrx)(void *, unsigned char *, int) = nullptr;
    VmxSize (*previewSize)(void *) = nullptr;
    CodecStatus status;
    QLibrary library; // stays loaded: decoders may still hold instances made by it
};

namespace {

constexpr int kProfile = 166;

QString libraryName()
{
    return QStringLiteral("libvmx.so");
}

struct Loader
{
    // Guards the two members below, which setSearchFolders() and currentLibrary() may touch from
    // different threads.
    QMutex mutex;
    QStringList folders; // empty: the default folders
    // Null before the first use and after setSearchFolders(). A failed attempt is kept as well, so
    // a missing library is not searched for again on each picture.
    std::shared_ptr<const VmxLibrary> loaded;
};

Loader &loader()
{
    static Loader instance;
    return instance;
}

// Reports failure through the status of the object it returns, not through a null pointer. With no
// file found, error stays empty; a file that will not load or lacks a symbol fills error; ready is
// set only once the whole set is bound.
std::shared_ptr<const VmxLibrary> loadLibrary(const QStringList &folders)
{
    auto vmx = std::make_shared<VmxLibrary>();
    vmx->status.library = libraryName();
    vmx->status.folders = folders;
    QString path;
    for (const QString &candidate : platform::libraryCandidates(libraryName(), folders)) {
        // The first existing file wins, and a failure to load it does not move on to later
        // candidates. Relative candidates are skipped, since they would depend on the working
        // directory.
        if (QFileInfo(candidate).isAbsolute() && QFileInfo(candidate).isFile()) {
            path = QFileInfo(candidate).absoluteFilePath();
            break;
        }
    }
    if (path.isEmpty()) {
        qCWarning(lcOmt, "the VMX codec %s is not in %s; OMT pictures are not decoded", qUtf8Printable(libraryName()),
                  qUtf8Printable(QDir::toNativeSeparators(folders.join(QStringLiteral(", ")))));
        return vmx;
    }
    const QString native = QDir::toNativeSeparators(path);
    vmx->library.setFileName(path);
    if (!vmx->library.load()) {
        vmx->status.error = native + QStringLiteral(": ") + vmx->library.errorString();
        qCWarning(lcOmt, "%s; OMT pictures are not decoded", qUtf8Printable(vmx->status.error));
        return vmx;
    }
    QString missing;
    // Casts the untyped address to the type of the member it fills, so a wrong signature in
    // VmxLibrary would go unnoticed here. Only the first missing name is kept for the message.
    const auto bind = [&](auto &entry, const char *symbol) {
        entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(vmx->library.resolve(symbol));
        if (!entry && missing.isEmpty())
            missing = QString::fromLatin1(symbol);
    };
    bind(vmx->create, "VMX_Create");
    bind(vmx->destroy, "VMX_Destroy");
    bind(vmx->loadFrom, "VMX_LoadFrom");
    bind(vmx->decodeBgra, "VMX_DecodeBGRA");
    bind(vmx->decodeBgrx, "VMX_DecodeBGRX");
    bind(vmx->decodePreviewBgra, "VMX_DecodePreviewBGRA");
    bind(vmx->decodePreviewBgrx, "VMX_DecodePreviewBGRX");
    bind(vmx->previewSize, "VMX_GetPreviewSize");
    if (!missing.isEmpty()) {
        // May have resolved perfectly well, for instance when only VMX_GetPreviewSize is absent;
        // clearing it marks the partial set as unusable.
        vmx->create = nullptr;
        vmx->status.error = native + QStringLiteral(": no ") + missing;
        qCWarning(lcOmt, "%s; OMT pictures are not decoded", qUtf8Printable(vmx->status.error));
        return vmx;
    }
    vmx->status.ready = true;
    qCInfo(lcOmt, "VMX codec from %s", qUtf8Printable(native));
    return vmx;
}

// Loaded once per search setting; every decoder and status query shares the outcome.
std::shared_ptr<const VmxLibrary> currentLibrary()
{
    Loader &state = loader();
    // Held during the load too, so threads that arrive together wait for one attempt and share its
    // result.
    QMutexLocker lock(&state.mutex);
    if (!state.loaded) {
        const QStringList folders = state.folders.isEmpty()
                                        ? platform::libraryFolders(QCoreApplication::applicationDirPath())
                                        : state.folders;
        state.loaded = loadLibrary(folders);
    }
    return state.loaded;
}

} // namespace

CodecStatus VmxDecoder::codecStatus()
{
    return currentLibrary()->status;
}

void VmxDecoder::setSearchFolders(const QStringList &folders)
{
    Loader &state = loader();
    QMutexLocker lock(&state.mutex);
    state.folders = folders;
    // Drops only the loader's reference. Decoders keep their own, so the destroy pointer they need
    // stays valid.
    state.loaded.reset();
}

VmxDecoder::~VmxDecoder()
{
    if (m_instance)
        m_library->destroy(m_instance);
}

QImage VmxDecoder::decode(const QByteArray &payload, const VideoHeader &header)
{
    if (header.codec != kCodecVmx1 || header.width < 16 || header.height < 16 || header.width > 7680
        || header.height > 4320 || payload.isEmpty())
        return {};
    // An instance is reused from picture to picture while size and colour space stay the same;
    // going from 1920x1080 to 1280x720 rebuilds it. New search folders therefore reach a running
    // decoder only at its next rebuild.
    if (!m_instance || m_width != header.width || m_height != header.height || m_colorSpace != header.colorSpace) {
        if (m_instance)
            m_library->destroy(m_instance);
        // Cleared before the early returns below, or the destructor would destroy the old instance
        // a second time. The library is replaced only after the old instance has gone, because
        // that instance must be destroyed by the library that made it.
        m_instance = nullptr;
        m_library = currentLibrary();
        if (!m_library->create)
            return {};
        m_instance = m_library->create(VmxSize{header.width, header.height}, kProfile, header.colorSpace);
        m_width = header.width;
        m_height = header.height;
        m_colorSpace = header.colorSpace;
        if (!m_instance)
            return {};
    }
    const VmxLibrary &vmx = *m_library;
    // Hands the compressed picture to the instance; the preview size and decode calls below then
    // work on what it holds, so this has to come first. Zero means success.
    if (vmx.loadFrom(m_instance, reinterpret_cast<const unsigned char *>(payload.constData()), int(payload.size())) != 0)
        return {};
    const bool preview = header.flags & 8;
    const bool alpha = header.flags & 2;
    // The codec writes its own preview size, which may be rounded up from an eighth.
    QSize size(header.width, header.height);
    if (preview) {
        const VmxSize reduced = vmx.previewSize(m_instance);
        // The picture is allocated from the codec's own answer, so an empty size or one larger
        // than the full frame is refused first.
        if (reduced.width < 1 || reduced.height < 1 || reduced.width > header.width || reduced.height > header.height)
            return {};
        size = QSize(reduced.width, reduced.height);
    }
    QImage picture(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const auto decodeInto = preview ? (alpha ? vmx.decodePreviewBgra : vmx.decodePreviewBgrx)
                                    : (alpha ? vmx.decodeBgra : vmx.decodeBgrx);
    if (decodeInto(m_instance, picture.bits(), int(picture.bytesPerLine())) != 0)
        return {};
    if (!alpha)
        return picture;
    // Flag 4 says the colours are already multiplied by alpha, so only the format label changes.
    // Otherwise the conversion does the multiplying: a channel of 200 at alpha 128 becomes about
    // 100. Without flag 2 this flag has no effect.
    if (header.flags & 4) {
        picture.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
        return picture;
    }
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace kelm::omt
