// The ".vask" reader on any bytes. A document it accepts must survive a write and a second read:
// the writer's output is the reader's input on the next open.
#include "fuzz/fuzzsupport.h"
#include "preset/presetxml.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    vaskfuzz::setUp();
    kelm::preset::PresetDocument document;
    QString error;
    if (!kelm::readPresetXml(vaskfuzz::bytesOf(data, size), &document, &error))
        return 0;
    kelm::preset::PresetDocument again;
    if (!kelm::readPresetXml(kelm::writePresetXml(document), &again, &error))
        std::abort();
    return 0;
}
