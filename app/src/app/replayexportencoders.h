// The MP4 encoder of replay exports: the program's FFmpeg muxing writer behind the replay
// engine's encoder interface, so that the replay area never links the media area.
// Encoders are made and used on the export thread.
#pragma once

#include "replay/replayexportencoder.h"

namespace kelm::app {

class LibavExportEncoders : public replay::ExportEncoderFactory
{
public:
    void prepare() override;
    // Waits while the libraries are still loading, up to half a minute.
    std::unique_ptr<replay::ExportEncoder> create(QString *reason) override;
};

} // namespace kelm::app
