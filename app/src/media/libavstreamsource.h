// Stream inputs: RTSP, MPEG transport streams over UDP or TCP, HTTP, HLS, RTMP and SRT received
// through FFmpeg, pictures into the media cache and sound into the input's ring. When the FFmpeg
// libraries cannot load, another player serves the input (SRT has none). GUI thread.
#pragma once

#include <functional>

class QObject;

namespace kelm {
struct InputItem;
}

namespace kelm::media {

class ExtraSource;
class MediaSource;
struct MediaContext;
struct SourceSetup;

// Makes the player that takes over the input under the given parent; may return null.
using StreamFallbackFactory = std::function<ExtraSource *(QObject *parent)>;

MediaSource *createLibavStreamSource(const InputItem &item, const MediaContext &context, QObject *parent,
                                     StreamFallbackFactory fallbackFactory);

// The Stream kind's entry in the source table; its fallback is the installed one
// (media/streamfallback.h).
MediaSource *createStreamSource(const InputItem &item, const SourceSetup &setup, QObject *parent);

// How long a stop waits for the worker threads before leaving them to end on their own, in ms.
inline constexpr int kStreamStopWaitMs = 3000;

} // namespace kelm::media
