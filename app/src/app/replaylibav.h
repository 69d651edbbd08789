// The replay engine's FFmpeg services behind its own interfaces, so that the replay area never
// links the media area: the MP4 encoder of exports (the program's muxing writer; made and used
// on the export thread) and the decoder of the background music (the file player's decoder;
// used on the music thread).
#pragma once

#include "replay/replayexportencoder.h"
#include "replay/replaymusic.h"

namespace kelm::app {

class LibavExportEncoders : public replay::ExportEncoderFactory
{
public:
    void prepare() override;
    // Waits while the libraries are still loading, up to half a minute.
    std::unique_ptr<replay::ExportEncoder> create(QString *reason) override;
};

class LibavMusicDecoder : public replay::MusicDecoder
{
public:
    bool decode(const QString &path, qint64 maxSamples, const std::atomic_bool &cancel, std::vector<float> *samples,
                QString *error) override;
};

} // namespace kelm::app
