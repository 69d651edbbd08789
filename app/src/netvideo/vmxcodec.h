// VMX1 pictures of OMT senders through libvmx, loaded at the first use when present. One decoder
// per receiver, used on that receiver's thread.
#pragma once

#include "netvideo/omtwire.h"

#include <QImage>

namespace kelm::omt {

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

    // Whether libvmx could be loaded; the reason otherwise.
    static bool codecAvailable(QString *reason);

private:
    void *m_instance = nullptr;
    int m_width = 0;
    int m_height = 0;
    int m_colorSpace = -1;
};

} // namespace kelm::omt
