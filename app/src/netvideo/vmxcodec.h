// VMX1 pictures of OMT senders through libvmx, loaded at the first use when present. One decoder
// per receiver, used on that receiver's thread.
#pragma once

#include "netvideo/omtwire.h"

#include <QImage>
#include <QStringList>
#include <memory>

namespace kelm::omt {

// The outcome of loading libvmx: ready, or which file was looked for where and, when a file was
// found but cannot serve, why.
struct CodecStatus
{
    bool ready = false;
    QString library;     // the file name looked for
    QStringList folders; // searched, in order
    QString error;       // empty when no file was found
};

struct VmxLibrary;

class VmxDecoder
{
public:
    VmxDecoder() = default;
    ~VmxDecoder();
    VmxDecoder(const VmxDecoder &) = delete;
    VmxDecoder &operator=(const VmxDecoder &) = delete;

    // Null when the codec library is missing, the header is out of range (16 to 7680 x 16 to
    // 4320) or the payload does not decode.
    QImage decode(const QByteArray &payload, const VideoHeader &header);

    // Whether libvmx is loaded, loading it at the first call (any thread).
    static CodecStatus codecStatus();
    // The folders libvmx is looked for in; empty: the program folder and the system's library
    // folders. The next use loads again; decoders keep the library they started with.
    static void setSearchFolders(const QStringList &folders);

private:
    std::shared_ptr<const VmxLibrary> m_library; // the one m_instance was made with
    void *m_instance = nullptr;
    int m_width = 0;
    int m_height = 0;
    int m_colorSpace = -1;
};

} // namespace kelm::omt
