// The ".vask" reader on any bytes. A document it accepts must survive a write and a second read:
// the writer's output is the reader's input on the next open.
#include "call/callmodule.h"
#include "fuzz/fuzzsupport.h"
#include "news/newsmodule.h"
#include "preset/elementtable.h"
#include "preset/presetxml.h"
#include "titles/commentsmodule.h"
#include "vision/aicameramodule.h"
#include "youtube/youtubepreset.h"

#include <cstdlib>

namespace {

// Every element a stored input may hold.
kelm::preset::InputElements storedElements()
{
    kelm::preset::InputElements elements;
    kelm::call::registerCallElements(elements);
    kelm::comments::registerCommentsElements(elements);
    kelm::vision::registerAiCameraElements(elements);
    kelm::news::registerNewsElements(elements);
    kelm::registerYouTubeElements(elements);
    return elements;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    vaskfuzz::setUp();
    static const kelm::preset::InputElements elements = storedElements();
    kelm::preset::PresetDocument document;
    QString error;
    if (!kelm::readPresetXml(elements, vaskfuzz::bytesOf(data, size), &document, &error))
        return 0;
    kelm::preset::PresetDocument again;
    if (!kelm::readPresetXml(elements, kelm::writePresetXml(elements, document), &again, &error))
        std::abort();
    return 0;
}
