/*
 * Derives glibc's arena cap from the processor count; with another C library the function does
 * nothing.
 */
#include "platform/heaparenas.h"

#include <QThread>
#include <QtGlobal>
#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kelm::platform {

void limitHeapArenas()
{
#ifdef __GLIBC__
    if (qEnvironmentVariableIsSet("MALLOC_ARENA_MAX") || qEnvironmentVariableIsSet("GLIBC_TUNABLES"))
        return;
    // Half the thread count, held within 2 to 8: 2 threads give 2, 12 give 6, 32 give 8.
    mallopt(M_ARENA_MAX, std::clamp(QThread::idealThreadCount() / 2, 2, 8));
#endif
}

} // namespace kelm::platform
