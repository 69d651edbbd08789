// The source of a PowerPoint input: a photo source over the slide pictures. When the input has
// no slides yet, the presentation is exported to pictures on the global thread pool once, and the
// pictures join the input's item list through the engine's ListAdd function; on failure the
// input shows one status text and stays empty. GUI thread, except the export task, which shares
// nothing with the source but its queued result.
#pragma once

#include "media/photosource.h"

namespace kelm::media {

class PowerPointSource : public PhotosSource
{
    Q_OBJECT

public:
    PowerPointSource(const InputItem &item, const MediaContext &context, QObject *parent);
};

MediaSource *createPowerPointSource(const InputItem &item, const SourceSetup &setup, QObject *parent);

} // namespace kelm::media
