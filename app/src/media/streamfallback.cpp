/*
 * Holds one process-wide maker function and calls it on request.
 */
#include "media/streamfallback.h"

#include "sources/mediasource.h"

namespace kelm::media {
namespace {

StreamFallbackMaker &installedMaker()
{
    // Built on first use, so it exists even when a maker is installed during static
    // initialisation.
    static StreamFallbackMaker maker;
    return maker;
}

} // namespace

void setStreamFallbackMaker(StreamFallbackMaker maker)
{
    installedMaker() = std::move(maker);
}

ExtraSource *makeStreamFallback(const InputItem &item, const SourceSetup &setup, QObject *parent)
{
    const StreamFallbackMaker &maker = installedMaker();
    return maker ? maker(item, setup, parent) : nullptr;
}

} // namespace kelm::media
