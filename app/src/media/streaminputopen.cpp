/*
 * Connects a stream plan through FFmpeg: the plan is checked, the demuxer looked up, the stop flag
 * hooked in, then the address is opened and its streams are probed. Once opening succeeds a
 * FormatPtr owns the context, so the later failure returns close it by themselves.
 */
#include "media/streaminputopen.h"

#include "media/ffmpeg/ffmpegloader.h"
#include "media/ffmpeg/libavhandles.h"

namespace kelm::media {

FormatPtr openStreamDemuxer(const StreamPlan &plan, const std::atomic<bool> *stop, QString *error, bool *infoFailed)
{
    // Cleared first, so a failure before the probing step reads as false.
    if (infoFailed)
        *infoFailed = false;
    const FfmpegApi &av = *libavApi();
    if (!plan.error.isEmpty()) {
        *error = plan.error;
        return nullptr;
    }
    // A plan always names the protocols it may use; without them nothing is opened.
    if (streamProtocolWhitelist(plan).isEmpty()) {
        *error = QStringLiteral("no protocol whitelist");
        return nullptr;
    }
    const AVInputFormat *demuxer = nullptr;
    if (!plan.inputFormat.isEmpty()) {
        demuxer = av.av_find_input_format(plan.inputFormat.toLatin1().constData());
        if (!demuxer) {
            *error = QStringLiteral("demuxer %1 not available").arg(plan.inputFormat);
            return nullptr;
        }
    }
    AVFormatContext *format = av.avformat_alloc_context();
    if (!format) {
        *error = QStringLiteral("out of memory");
        return nullptr;
    }
    // Must be set before opening: FFmpeg polls the callback while it blocks, and a result of 1
    // aborts the connect or the probing.
    if (stop) {
        format->interrupt_callback.callback = [](void *flag) -> int {
            return static_cast<const std::atomic<bool> *>(flag)->load() ? 1 : 0;
        };
        format->interrupt_callback.opaque = const_cast<std::atomic<bool> *>(stop);
    }
    LibavDictionary options;
    for (const auto &[key, value] : plan.options)
        options.set(key.toUtf8(), value.toUtf8());
    // On failure FFmpeg frees the context itself.
    int ret = av.avformat_open_input(&format, plan.url.toUtf8().constData(), demuxer, options.slot());
    if (ret < 0) {
        *error = libavErrorText(ret);
        return nullptr;
    }
    FormatPtr opened(format);
    // Set before the probing below, which would otherwise keep the packets it reads for later
    // delivery.
    if (plan.lowLatency)
        format->flags |= AVFMT_FLAG_NOBUFFER;
    ret = av.avformat_find_stream_info(format, nullptr);
    if (ret < 0) {
        if (infoFailed)
            *infoFailed = true;
        *error = libavErrorText(ret);
        return nullptr;
    }
    // The flag may have risen after FFmpeg's last poll, so it is tested once more.
    if (stop && stop->load()) {
        *error = libavErrorText(AVERROR_EXIT);
        return nullptr;
    }
    return opened;
}

} // namespace kelm::media
