// An AddInput description as the API hands it over, on a fresh engine each time so that a
// finding replays alone.
#include "call/callmodule.h"
#include "core/engine.h"
#include "fuzz/fuzzsupport.h"
#include "youtube/youtubemodule.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    vaskfuzz::setUp();
    const std::unique_ptr<kelm::Engine> engine = vaskfuzz::makeEngine();
    // The kinds that modules add: their descriptions come from the API like the engine's own.
    engine->addModule(std::make_unique<kelm::call::CallModule>(*engine));
    engine->addModule(std::make_unique<kelm::youtube::YouTubeModule>(*engine));
    engine->addInputFromDescription(QString::fromUtf8(vaskfuzz::bytesOf(data, size)), true);
    return 0;
}
