// libvmx's C entry points, declared here and resolved by name; the library is never linked.
#include "netvideo/vmxcodec.h"

#include "netvideo/netvideolog.h"

#include <QLibrary>
#include <mutex>

namespace kelm::omt {
namespace {

constexpr int kProfile = 166;

struct VmxSize
{
    int width;
    int height;
};

struct VmxApi
{
    void *(*create)(VmxSize, int profile, int colorSpace) = nullptr;
    void (*destroy)(void *) = nullptr;
    int (*loadFrom)(void *, const unsigned char *, int) = nullptr;
    int (*decodeBgra)(void *, unsigned char *, int) = nullptr;
    int (*decodeBgrx)(void *, unsigned char *, int) = nullptr;
    int (*decodePreviewBgra)(void *, unsigned char *, int) = nullptr;
    int (*decodePreviewBgrx)(void *, unsigned char *, int) = nullptr;
    QString reason; // why the codec is missing; empty when loaded
};

const VmxApi &api()
{
    static VmxApi loaded;
    static std::once_flag once;
    std::call_once(once, [] {
        static QLibrary library;
        for (const char *name : {"libvmx.so", "libvmx.so.1", "vmx"}) {
            library.setFileName(QString::fromLatin1(name));
            if (library.load())
                break;
        }
        if (!library.isLoaded()) {
            loaded.reason = library.errorString();
            qCInfo(lcOmt, "the VMX codec library is not installed (%s); OMT pictures are not decoded",
                   qUtf8Printable(loaded.reason));
            return;
        }
        const auto bind = [](auto &entry, const char *symbol) {
            entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(library.resolve(symbol));
            return entry != nullptr;
        };
        const bool complete = bind(loaded.create, "VMX_Create") && bind(loaded.destroy, "VMX_Destroy")
                              && bind(loaded.loadFrom, "VMX_LoadFrom") && bind(loaded.decodeBgra, "VMX_DecodeBGRA")
                              && bind(loaded.decodeBgrx, "VMX_DecodeBGRX")
                              && bind(loaded.decodePreviewBgra, "VMX_DecodePreviewBGRA")
                              && bind(loaded.decodePreviewBgrx, "VMX_DecodePreviewBGRX");
        if (!complete) {
            loaded = VmxApi{};
            loaded.reason = library.fileName() + QStringLiteral(": missing VMX entry points");
            qCWarning(lcOmt, "%s", qUtf8Printable(loaded.reason));
        }
    });
    return loaded;
}

} // namespace

bool VmxDecoder::codecAvailable(QString *reason)
{
    const VmxApi &vmx = api();
    if (reason)
        *reason = vmx.reason;
    return vmx.create != nullptr;
}

VmxDecoder::~VmxDecoder()
{
    if (m_instance)
        api().destroy(m_instance);
}

QImage VmxDecoder::decode(const QByteArray &payload, const VideoHeader &header)
{
    if (header.codec != kCodecVmx1 || header.width < 16 || header.height < 16 || header.width > 7680
        || header.height > 4320 || payload.isEmpty())
        return {};
    const VmxApi &vmx = api();
    if (!vmx.create)
        return {};
    if (!m_instance || m_width != header.width || m_height != header.height || m_colorSpace != header.colorSpace) {
        if (m_instance)
            vmx.destroy(m_instance);
        m_instance = vmx.create(VmxSize{header.width, header.height}, kProfile, header.colorSpace);
        m_width = header.width;
        m_height = header.height;
        m_colorSpace = header.colorSpace;
        if (!m_instance)
            return {};
    }
    if (vmx.loadFrom(m_instance, reinterpret_cast<const unsigned char *>(payload.constData()), int(payload.size())) != 0)
        return {};
    const bool preview = header.flags & 8;
    const bool alpha = header.flags & 2;
    // The preview picture is an eighth of the width and of the height.
    const QSize size = preview ? QSize(qMax(header.width / 8, 1), qMax(header.height / 8, 1))
                               : QSize(header.width, header.height);
    QImage picture(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const auto decodeInto = preview ? (alpha ? vmx.decodePreviewBgra : vmx.decodePreviewBgrx)
                                    : (alpha ? vmx.decodeBgra : vmx.decodeBgrx);
    if (decodeInto(m_instance, picture.bits(), int(picture.bytesPerLine())) != 0)
        return {};
    if (!alpha)
        return picture;
    if (header.flags & 4) {
        picture.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
        return picture;
    }
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace kelm::omt
