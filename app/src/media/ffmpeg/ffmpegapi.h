// The FFmpeg entry points the program calls, as one table filled by the loader at run time.
// Every slot takes its type from the declaration in FFmpeg's own headers, so a call through
// the table is checked like a direct call. Read-only once loaded: any thread.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/hwcontext.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

// X(library, function): library is one of util, swr, sws, codec, format.
#define VASK_FFMPEG_SYMBOLS(X)                  \
    X(util, avutil_version)                     \
    X(util, av_version_info)                    \
    X(util, av_strerror)                        \
    X(util, av_log_set_callback)                \
    X(util, av_log_format_line2)                \
    X(util, av_dict_set)                        \
    X(util, av_dict_free)                       \
    X(util, av_opt_set_int)                     \
    X(util, av_frame_alloc)                     \
    X(util, av_frame_free)                      \
    X(util, av_frame_get_buffer)                \
    X(util, av_frame_is_writable)               \
    X(util, av_frame_unref)                     \
    X(util, av_channel_layout_default)          \
    X(util, av_channel_layout_copy)             \
    X(util, av_buffer_create)                   \
    X(util, av_buffer_ref)                      \
    X(util, av_buffer_unref)                    \
    X(util, av_hwdevice_ctx_create)             \
    X(util, av_hwframe_ctx_alloc)               \
    X(util, av_hwframe_ctx_init)                \
    X(util, av_hwframe_get_buffer)              \
    X(util, av_hwframe_transfer_data)           \
    X(util, av_frame_clone)                     \
    X(util, av_channel_layout_uninit)           \
    X(util, av_pix_fmt_desc_get)                \
    X(util, av_get_pix_fmt_name)                \
    X(swr, swresample_version)                  \
    X(swr, swr_alloc_set_opts2)                 \
    X(swr, swr_init)                            \
    X(swr, swr_free)                            \
    X(swr, swr_convert)                         \
    X(sws, swscale_version)                     \
    X(sws, sws_alloc_context)                   \
    X(sws, sws_init_context)                    \
    X(sws, sws_freeContext)                     \
    X(sws, sws_getCoefficients)                 \
    X(sws, sws_setColorspaceDetails)            \
    X(sws, sws_scale_frame)                     \
    X(sws, sws_scale)                           \
    X(sws, sws_getCachedContext)                \
    X(codec, avcodec_version)                   \
    X(codec, avcodec_find_decoder_by_name)      \
    X(codec, avcodec_find_encoder_by_name)      \
    X(codec, avcodec_alloc_context3)            \
    X(codec, avcodec_free_context)              \
    X(codec, avcodec_open2)                     \
    X(codec, avcodec_send_frame)                \
    X(codec, avcodec_receive_packet)            \
    X(codec, avcodec_parameters_from_context)   \
    X(codec, av_packet_alloc)                   \
    X(codec, av_packet_free)                    \
    X(codec, av_packet_unref)                   \
    X(codec, av_packet_rescale_ts)              \
    X(codec, avcodec_find_decoder)              \
    X(codec, avcodec_parameters_to_context)     \
    X(codec, avcodec_send_packet)               \
    X(codec, avcodec_receive_frame)             \
    X(codec, avcodec_flush_buffers)             \
    X(codec, avcodec_get_hw_config)             \
    X(codec, avcodec_get_name)                  \
    X(format, avformat_version)                 \
    X(format, avformat_configuration)           \
    X(format, avformat_license)                 \
    X(format, avformat_network_init)            \
    X(format, avformat_alloc_context)           \
    X(format, avformat_free_context)            \
    X(format, avformat_alloc_output_context2)   \
    X(format, avformat_new_stream)              \
    X(format, avformat_write_header)            \
    X(format, av_interleaved_write_frame)       \
    X(format, av_write_trailer)                 \
    X(format, avio_open2)                       \
    X(format, avio_closep)                      \
    X(format, av_find_input_format)             \
    X(format, avformat_open_input)              \
    X(format, avformat_close_input)             \
    X(format, avformat_find_stream_info)        \
    X(format, av_find_best_stream)              \
    X(format, av_read_frame)                    \
    X(format, avformat_seek_file)

namespace kelm::media {

// Holds one function pointer per entry of the list above, each null until it is filled. Callers go
// through libavApi(), as the picture converter does with sws_scale. Only functions come from the
// table: enum values, macros and struct layouts such as AVFrame's are fixed by the headers at
// compile time. The libraries loaded must therefore have the same major versions as those headers,
// or fields read directly, such as frame->linesize, would lie at other offsets. To call a further
// FFmpeg function, add it to the list under its library and include the header that declares it.
struct FfmpegApi
{
// X(sws, sws_scale) becomes a member sws_scale of type pointer to the global function sws_scale.
// The leading :: makes the lookup find FFmpeg's declaration instead of the member of the same
// name. decltype does not evaluate its operand, so naming the function here creates no link-time
// reference to the library. The library argument is unused in this expansion; it is there for
// expansions that need to know which library a symbol belongs to.
#define VASK_FFMPEG_SLOT(library, name) decltype(&::name) name = nullptr;
    // The semicolon is part of the slot macro, so the list needs no separators and its last entry
    // no special form. Mistakes in the list show up when this line compiles: a name the headers do
    // not declare has no type to take, and a name listed twice declares the same member twice. A
    // name under the wrong library still compiles here, because that argument is dropped. The slot
    // macro is undefined right after, so it does not reach files that include this header.
    VASK_FFMPEG_SYMBOLS(VASK_FFMPEG_SLOT)
#undef VASK_FFMPEG_SLOT
};

// The loaded table; only after libavAvailable() returned true (null before).
const FfmpegApi *libavApi();

} // namespace kelm::media
