// The connect step of a network stream input: the demuxer opened as its plan says, with the
// plan's protocol whitelist, and abandoned as soon as the input stops. Reader thread.
#pragma once

#include "media/ffmpeg/ffmpegapi.h"
#include "media/streamopenplan.h"

#include <QString>

#include <atomic>
#include <memory>

namespace kelm::media {

struct LibavFormatClose
{
    void operator()(AVFormatContext *format) const { libavApi()->avformat_close_input(&format); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, LibavFormatClose>;

// Opens the plan's address and reads its stream details. Null with FFmpeg's error text on failure,
// or once `stop` is raised (null: never; it must outlive the context); *infoFailed tells that the
// address opened but its stream details could not be read. Only after libavAvailable() said yes.
FormatPtr openStreamDemuxer(const StreamPlan &plan, const std::atomic<bool> *stop, QString *error,
                            bool *infoFailed = nullptr);

} // namespace kelm::media
