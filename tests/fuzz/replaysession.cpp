// A replay session file. Whatever it reads back must write out and read again the same way.
#include "fuzz/fuzzsupport.h"
#include "replay/replaysessionfile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    vaskfuzz::setUp();
    kelm::ReplayState replay;
    if (!kelm::replay::readSessionXml(vaskfuzz::bytesOf(data, size), replay))
        return 0;
    const QByteArray written = kelm::replay::writeSessionXml(replay);
    kelm::ReplayState again;
    if (!kelm::replay::readSessionXml(written, again) || kelm::replay::writeSessionXml(again) != written)
        std::abort();
    return 0;
}
