/*
 * Chooses, opens and feeds the FFmpeg encoder for one video stream. open tries the candidates of
 * the codec's family in table order, and tryCandidate fills a context, attaches a VAAPI device
 * where needed and keeps the first encoder that opens. setUpConversion has to follow, because
 * encodePicture skips pictures until the converter exists; after that each accepted picture is
 * converted, stamped, sent and its packets drained. The level helpers serve both the context
 * fields and the NVENC option text, so the two agree.
 */
#include "media/outputs/videoencoder.h"

#include "core/streamservices.h"
#include "core/valueparsing.h"
#include "media/ffmpeg/ffmpegloader.h"

#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <cmath>

namespace kelm::media {
namespace {

// The candidate's values are the encoder name, the pixel format the converter fills, whether it is
// hardware, and whether its pictures must be uploaded to VAAPI surfaces.
struct VideoCandidateRow
{
    VideoFamily family;
    VideoCandidate candidate;
};

// Hardware encoders are tried in this order before the family's software encoder; libx265
// and libaom take planar 4:2:0, the rest of the 4:2:0 encoders NV12.
const VideoCandidateRow kVideoCandidateRows[] = {
    {VideoFamily::H264, {"h264_vaapi", AV_PIX_FMT_NV12, true, true}},
    {VideoFamily::H264, {"h264_nvenc", AV_PIX_FMT_NV12, true, false}},
    {VideoFamily::H264, {"h264_qsv", AV_PIX_FMT_NV12, true, false}},
    {VideoFamily::H264, {"libx264", AV_PIX_FMT_NV12, false, false}},
    {VideoFamily::Hevc, {"hevc_vaapi", AV_PIX_FMT_NV12, true, true}},
    {VideoFamily::Hevc, {"hevc_nvenc", AV_PIX_FMT_NV12, true, false}},
    {VideoFamily::Hevc, {"hevc_qsv", AV_PIX_FMT_NV12, true, false}},
    {VideoFamily::Hevc, {"libx265", AV_PIX_FMT_YUV420P, false, false}},
    {VideoFamily::Av1, {"av1_vaapi", AV_PIX_FMT_NV12, true, true}},
    {VideoFamily::Av1, {"av1_nvenc", AV_PIX_FMT_NV12, true, false}},
    {VideoFamily::Av1, {"av1_qsv", AV_PIX_FMT_NV12, true, false}},
    // Realtime mode; libsvtav1 is left out: freeing it before its first frame hangs.
    {VideoFamily::Av1, {"libaom-av1", AV_PIX_FMT_YUV420P, false, false}},
    {VideoFamily::Mpeg2, {"mpeg2video", AV_PIX_FMT_YUV420P, false, false}},
    {VideoFamily::ProRes, {"prores_ks", AV_PIX_FMT_YUV422P10LE, false, false}},
    // Full-range 4:2:2 marked by the colour range rather than the deprecated "J" formats.
    {VideoFamily::Mjpeg, {"mjpeg", AV_PIX_FMT_YUV422P, false, false}},
};

// The H.264 level limits: macroblocks per second, macroblocks per frame, bit rate (kbit/s)
// and coded picture buffer (kbit), both of the latter for the Baseline and Main profiles.
struct H264Level
{
    int number; // FFmpeg's level_idc
    qint64 macroblocksPerSecond;
    qint64 frameMacroblocks;
    qint64 kbps;
    qint64 bufferKbit;
};

// Must stay in ascending order: h264LevelFor returns the first row that fits and falls back to the
// last one.
constexpr H264Level kH264Levels[] = {
    {10, 1485, 99, 64, 175},
    {11, 3000, 396, 192, 500},
    {12, 6000, 396, 384, 1000},
    {13, 11880, 396, 768, 2000},
    {20, 11880, 396, 2000, 2000},
    {21, 19800, 792, 4000, 4000},
    {22, 20250, 1620, 4000, 4000},
    {30, 40500, 1620, 10000, 10000},
    {31, 108000, 3600, 14000, 14000},
    {32, 216000, 5120, 20000, 20000},
    {40, 245760, 8192, 20000, 25000},
    {41, 245760, 8192, 50000, 62500},
    {42, 522240, 8704, 50000, 62500},
    {50, 589824, 22080, 135000, 135000},
    {51, 983040, 36864, 240000, 240000},
    {52, 2073600, 36864, 240000, 240000},
    {60, 4177920, 139264, 240000, 240000},
    {61, 8355840, 139264, 480000, 480000},
    {62, 16711680, 139264, 800000, 800000},
};

bool nameStartsWith(const char *name, const char *prefix)
{
    return QByteArray(name).startsWith(prefix);
}

bool nameEndsWith(const char *name, const char *suffix)
{
    return QByteArray(name).endsWith(suffix);
}

QByteArray onOff(bool on, const char *yes, const char *no)
{
    return QByteArray(on ? yes : no);
}

// The operator's software encoder preset ("ultrafast" .. "medium") when the settings name one;
// otherwise (a hardware preset, the software encoder standing in) the fallback. A live 1080p60
// stream keeps its rate on a busy processor with superfast where veryfast drops pictures.
QByteArray softwarePreset(const EncodeConfig &config, const char *fallback)
{
    return x264PresetChoices().contains(config.preset) ? config.preset.toLatin1() : QByteArray(fallback);
}

// The NVENC preset from "P1".."P7" (upper-case P and a digit at the start), else p4.
QByteArray nvencPreset(const QString &preset)
{
    // Compiled once. Only the first digit counts, so "P5 slow" gives p5, and a lower-case "p5"
    // falls back to p4.
    static const QRegularExpression pattern(QStringLiteral("^P(\\d)"));
    const QRegularExpressionMatch match = pattern.match(preset);
    return match.hasMatch() ? "p" + match.captured(1).toLatin1() : QByteArray("p4");
}

// The text form for NVENC's option. h264ProfileNumber makes the same choice for the context field,
// so a profile added to one belongs in the other; unknown names mean baseline in both.
QByteArray h264ProfileName(const QString &profile)
{
    const QString p = profile.toLower();
    return p == QLatin1String("high") ? "high" : p == QLatin1String("main") ? "main" : "baseline";
}

// Translates the settings' short names into those prores_ks knows. An empty or unknown name ends
// as proxy, the profile with the lowest data rate.
QByteArray proresProfileName(const QString &profile)
{
    const QString p = profile.toLower();
    if (p == QLatin1String("hq"))
        return "hq";
    if (p == QLatin1String("sq"))
        return "standard";
    if (p == QLatin1String("lt"))
        return "lt";
    return "proxy";
}

// The settings of the 4:2:0 delivery families (H.264, HEVC, AV1): rate control without
// B-frames so that live viewers see each picture as soon as it is encoded.
void applyDeliverySettings(AVCodecContext *c, const VideoCandidate &candidate, const EncodeConfig &config)
{
    // The buffer holds one second of bits at a constant rate and two otherwise: 6000 kbit/s gives
    // 6,000,000 or 12,000,000 bits. The field is an int, hence the cap. effectiveH264Level reckons
    // with the same one and two seconds, so both places change together.
    c->rc_max_rate = c->bit_rate;
    c->rc_buffer_size = int(std::min<int64_t>(c->bit_rate * (config.constantBitrate ? 1 : 2), INT_MAX));
    if (config.constantBitrate)
        c->rc_min_rate = c->bit_rate;
    c->max_b_frames = 0;
    if (!candidate.hardware)
        c->thread_count = 0; // FFmpeg picks one per core
    if (nameStartsWith(candidate.name, "h264") || nameStartsWith(candidate.name, "libx264")) {
        c->profile = h264ProfileNumber(config.profile, nameStartsWith(candidate.name, "libx264"));
        // When no level was configured the field stays untouched and the encoder chooses.
        if (const int level = effectiveH264Level(config); level >= 0)
            c->level = level;
    }
}

// Runs after the common fields are filled, because it derives limits from the bit rate and, for
// some families, replaces the bit rate, key frame distance or colour range.
void applyFamilySettings(AVCodecContext *c, const VideoCandidate &candidate, const EncodeConfig &config)
{
    // A VAAPI encoder takes device surfaces, so the context names that format while
    // candidate.format remains what the converter produces before the upload.
    c->pix_fmt = candidate.vaapi ? AV_PIX_FMT_VAAPI : candidate.format;
    switch (videoFamilyOf(config.videoCodec)) {
    case VideoFamily::H264:
    case VideoFamily::Hevc:
    case VideoFamily::Av1:
        applyDeliverySettings(c, candidate, config);
        break;
    case VideoFamily::Mpeg2:
        c->max_b_frames = 2;
        c->gop_size = config.keyframeDistance(0.5);
        // Peaks may reach one and a half times the average: 20 Mbit/s allows 30 Mbit/s, with a
        // buffer of one second at the average rate.
        c->rc_max_rate = c->bit_rate * 3 / 2;
        c->rc_buffer_size = int(std::min<int64_t>(c->bit_rate, INT_MAX));
        c->thread_count = 0;
        break;
    case VideoFamily::ProRes:
        // The configured bit rate is dropped: the profile passed in videoEncoderOptions decides
        // the size of the pictures.
        c->bit_rate = 0;
        c->thread_count = 0;
        break;
    case VideoFamily::Mjpeg:
        // Replaces the limited range set in tryCandidate. setUpConversion reads this field to
        // choose full-range pixels, so the mark and the data match.
        c->color_range = AVCOL_RANGE_JPEG;
        c->bit_rate = 0;
        // With the fixed-quantiser flag the quality is constant and the size follows the picture.
        // Larger numbers quantise more coarsely; a quality other than "LQ" or "SQ" gets the
        // finest, 236.
        c->flags |= AV_CODEC_FLAG_QSCALE;
        // 8, 4 and 2 times FFmpeg's quantiser-to-lambda factor (118).
        c->global_quality = config.quality == QLatin1String("LQ") ? 944 : config.quality == QLatin1String("SQ") ? 472 : 236;
        c->strict_std_compliance = FF_COMPLIANCE_UNOFFICIAL;
        c->thread_count = 0;
        break;
    }
}

} // namespace

// Case does not matter, and an empty or unknown name means H.264. A new family needs a name here,
// rows in the candidate table and a case in applyFamilySettings.
VideoFamily videoFamilyOf(const QString &videoCodec)
{
    const QString upper = videoCodec.toUpper();
    if (upper == QLatin1String("HEVC"))
        return VideoFamily::Hevc;
    if (upper == QLatin1String("AV1"))
        return VideoFamily::Av1;
    if (upper == QLatin1String("MPEG-2"))
        return VideoFamily::Mpeg2;
    if (upper == QLatin1String("PRORES"))
        return VideoFamily::ProRes;
    if (upper == QLatin1String("MJPEG"))
        return VideoFamily::Mjpeg;
    return VideoFamily::H264;
}

// H.264 with hardware allowed gives VAAPI, NVENC, QSV and then libx264; without it, libx264 alone.
// The families that have only a software row give the same list either way.
QList<VideoCandidate> videoCandidates(const EncodeConfig &config)
{
    const VideoFamily family = videoFamilyOf(config.videoCodec);
    QList<VideoCandidate> list;
    for (const VideoCandidateRow &row : kVideoCandidateRows) {
        if (row.family == family && (config.hardwareEncoder || !row.candidate.hardware))
            list.append(row.candidate);
    }
    return list;
}

int h264ProfileNumber(const QString &profile, bool libx264)
{
    const QString p = profile.toLower();
    if (p == QLatin1String("high"))
        return FF_PROFILE_H264_HIGH;
    if (p == QLatin1String("main"))
        return FF_PROFILE_H264_MAIN;
    // libx264's wrapper knows only plain baseline, which x264 writes as constrained baseline.
    return libx264 ? FF_PROFILE_H264_BASELINE : FF_PROFILE_H264_CONSTRAINED_BASELINE;
}

// "4.1" becomes 41 and "4" becomes 40; -1 stands for text that is no usable number. Rounding keeps
// a product just below a whole number from being cut to the next lower level.
int levelNumber(const QString &level)
{
    double value = 0;
    if (!parseDecimal(level, &value) || value < 0 || value > 1000)
        return -1;
    return int(std::lround(value * 10));
}

// Finds the lowest level whose limits all hold. 1920x1080 is 120 x 68 = 8160 macroblocks, since
// partial blocks count whole. At 30 fps that is 244800 per second, which fits level 40; at 60 fps
// it is 489600, which needs 42, given a bit rate both allow. An empty size counts as one block,
// and a stream beyond every row gets the last level.
int h264LevelFor(QSize size, double framesPerSecond, qint64 maxKbps, qint64 bufferKbit, bool highProfile)
{
    const qint64 wide = (qint64(std::max(size.width(), 1)) + 15) / 16;
    const qint64 high = (qint64(std::max(size.height(), 1)) + 15) / 16;
    const qint64 frame = wide * high;
    const double perSecond = double(frame) * std::max(framesPerSecond, 0.0);
    // High profile: the bit rate and buffer limits times 5/4.
    const qint64 factor = highProfile ? 5 : 4;
    for (const H264Level &level : kH264Levels) {
        // The squared sides limit long, narrow pictures whose area alone would fit. Rates are
        // compared as fourths to stay in integers: 24000 kbit/s gives 96000, within level 40's
        // 100000 for High but above its 80000 for the other profiles.
        const bool fits = frame <= level.frameMacroblocks && wide * wide <= 8 * level.frameMacroblocks
                          && high * high <= 8 * level.frameMacroblocks
                          && perSecond <= double(level.macroblocksPerSecond) + 1e-6
                          && maxKbps * 4 <= level.kbps * factor && bufferKbit * 4 <= level.bufferKbit * factor;
        if (fits)
            return level.number;
    }
    return kH264Levels[std::size(kH264Levels) - 1].number;
}

// The configured level is a lower bound: "4.1" for 1080p60 at 6000 kbit/s is raised to 42, while
// "5.1" stays 51. This keeps the encoder from being given a level that the size, rate or buffer
// exceeds. -1 means that no number was configured, and callers then set none.
int effectiveH264Level(const EncodeConfig &config)
{
    const int configured = levelNumber(config.level);
    if (config.level.trimmed().isEmpty() || configured < 0)
        return -1;
    const qint64 kbps = std::max(config.videoBitrateKbps, 0);
    const qint64 buffer = config.constantBitrate ? kbps : 2 * kbps; // the rate control's buffer
    const bool high = config.profile.compare(QLatin1String("high"), Qt::CaseInsensitive) == 0;
    return std::max(configured, h264LevelFor(config.outputSize, config.encodedFrameRate(), kbps, buffer, high));
}

// 42 becomes "4.2" and 40 becomes "4".
QByteArray h264LevelText(int level)
{
    return level % 10 == 0 ? QByteArray::number(level / 10)
                           : QByteArray::number(level / 10) + '.' + QByteArray::number(level % 10);
}

// Each encoder has its own option names, so the branch goes by the encoder's name and not by the
// family. mpeg2video and mjpeg match no branch and get an empty list; they are steered by the
// context fields alone.
QList<QPair<QByteArray, QByteArray>> videoEncoderOptions(const char *name, const EncodeConfig &config)
{
    QList<QPair<QByteArray, QByteArray>> options;
    const auto add = [&options](const char *key, const QByteArray &value) { options.append({QByteArray(key), value}); };
    if (nameEndsWith(name, "_nvenc")) {
        add("preset", nvencPreset(config.preset));
        add("tune", onOff(config.lowLatency, "ll", "hq"));
        add("rc", onOff(config.constantBitrate, "cbr", "vbr"));
        // Profile and level come from H.264 settings, so the HEVC and AV1 encoders of NVENC do not
        // get them.
        if (nameStartsWith(name, "h264")) {
            add("profile", h264ProfileName(config.profile));
            // A level that is no number ("auto") is the encoder's to read.
            if (const int level = effectiveH264Level(config); level >= 0)
                add("level", h264LevelText(level));
            else if (!config.level.isEmpty())
                add("level", config.level.toUtf8());
        }
        add("forced-idr", "1");
        if (config.lowLatency)
            add("zerolatency", "1");
    } else if (nameEndsWith(name, "_qsv")) {
        add("preset", "veryfast");
    } else if (nameEndsWith(name, "_vaapi")) {
        add("rc_mode", onOff(config.constantBitrate, "CBR", "VBR"));
    } else if (nameStartsWith(name, "libx264")) {
        add("preset", softwarePreset(config, config.lowLatency ? "superfast" : "veryfast"));
        if (config.lowLatency) {
            add("tune", "zerolatency");
            // The tune's slice threads wait for each picture's slowest slice: at 1080p60 they
            // keep about half the rate of frame threads, at a few frames less delay.
            add("x264-params", "sliced-threads=0");
        }
        // Makes x264 pad easy pictures with filler, so that the stream really holds its rate.
        if (config.constantBitrate)
            add("nal-hrd", "cbr");
    } else if (nameStartsWith(name, "libx265")) {
        add("preset", softwarePreset(config, "veryfast"));
        if (config.lowLatency)
            add("tune", "zerolatency");
        // x265 prints to the terminal itself: errors only.
        add("x265-params", config.constantBitrate ? "log-level=error:strict-cbr=1" : "log-level=error");
    } else if (nameStartsWith(name, "libaom")) {
        add("usage", "realtime");
        add("cpu-used", "8");
        add("row-mt", "1");
        // No look-ahead: the encoder need not collect later pictures before it gives out a packet.
        if (config.lowLatency)
            add("lag-in-frames", "0");
    } else if (nameStartsWith(name, "prores")) {
        add("profile", proresProfileName(config.profile));
        add("vendor", "apl0");
    }
    return options;
}

// Needs the context's width and height, because the surface pool is created at that size. The
// device goes to m_device; the pool's local reference ends with this function, and the context
// keeps one of its own.
bool VideoEncoder::setUpDevice(AVCodecContext *context, QString *failure)
{
    const FfmpegApi &av = *libavApi();
    AVBufferRef *device = nullptr;
    if (const int ret = av.av_hwdevice_ctx_create(&device, AV_HWDEVICE_TYPE_VAAPI, nullptr, nullptr, 0); ret < 0) {
        *failure = libavErrorText(ret);
        return false;
    }
    m_device.reset(device);
    BufferRefPtr frames(av.av_hwframe_ctx_alloc(device));
    if (!frames) {
        *failure = libavErrorText(AVERROR(ENOMEM));
        return false;
    }
    auto *framesContext = reinterpret_cast<AVHWFramesContext *>(frames->data);
    framesContext->format = AV_PIX_FMT_VAAPI;
    // The same layout as the VAAPI rows of the candidate table, so the upload copies pixels
    // without converting them.
    framesContext->sw_format = AV_PIX_FMT_NV12;
    framesContext->width = context->width;
    framesContext->height = context->height;
    framesContext->initial_pool_size = 20;
    if (const int ret = av.av_hwframe_ctx_init(frames.get()); ret < 0) {
        *failure = libavErrorText(ret);
        return false;
    }
    context->hw_frames_ctx = av.av_buffer_ref(frames.get());
    return context->hw_frames_ctx != nullptr;
}

// Works on a local context and hands it to the member only once the encoder is open. A failed try
// drops its device too, so the next candidate starts without leftovers, and its text names the
// encoder for the joined message in open.
bool VideoEncoder::tryCandidate(const VideoCandidate &candidate, bool globalHeader, QString *failure)
{
    const FfmpegApi &av = *libavApi();
    const AVCodec *codec = av.avcodec_find_encoder_by_name(candidate.name);
    if (!codec) {
        *failure = QLatin1String(candidate.name) + QLatin1String(" (not in this FFmpeg build)");
        return false;
    }
    CodecContextPtr context(av.avcodec_alloc_context3(codec));
    if (!context) {
        *failure = QLatin1String(candidate.name) + QLatin1String(": ") + libavErrorText(AVERROR(ENOMEM));
        return false;
    }
    const EncodeConfig &config = m_config;
    const int divisor = config.effectiveFrameDivisor();
    AVCodecContext *c = context.get();
    c->width = config.outputSize.width();
    c->height = config.outputSize.height();
    // One tick is one encoded picture, which is why encodePicture can use a plain counter as its
    // timestamp. At 60000/1001 with a divisor of 2 the tick is 2002/60000 s, or 29.97 pictures per
    // second. The product is widened and capped because the field is an int.
    c->time_base = AVRational{int(std::min<qint64>(qint64(config.frameRateDen) * divisor, INT_MAX)), config.frameRateNum};
    c->framerate = AVRational{c->time_base.den, c->time_base.num};
    c->sample_aspect_ratio = AVRational{1, 1};
    c->gop_size = config.keyframeDistance();
    c->color_primaries = AVCOL_PRI_BT709;
    c->color_trc = AVCOL_TRC_BT709;
    c->colorspace = AVCOL_SPC_BT709;
    c->color_range = AVCOL_RANGE_MPEG;
    // Puts the codec's parameter sets beside the stream instead of into it, for containers that
    // carry them in their own header.
    if (globalHeader)
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    c->bit_rate = int64_t(config.videoBitrateKbps) * 1000;
    applyFamilySettings(c, candidate, config);

    QString deviceFailure;
    // Has to come after the size is set and before avcodec_open2, which expects a VAAPI context to
    // have its surface pool already.
    if (candidate.vaapi && !setUpDevice(c, &deviceFailure)) {
        m_device.reset();
        *failure = QLatin1String(candidate.name) + QLatin1String(": ") + deviceFailure;
        return false;
    }
    // FFmpeg leaves options the encoder does not know in the dictionary without failing; a value
    // it cannot accept makes the open fail and moves on to the next candidate.
    LibavDictionary options;
    for (const auto &[key, value] : videoEncoderOptions(candidate.name, config))
        options.set(key, value);
    if (const int ret = av.avcodec_open2(c, codec, options.slot()); ret < 0) {
        m_device.reset();
        *failure = QLatin1String(candidate.name) + QLatin1String(": ") + libavErrorText(ret);
        return false;
    }
    m_context = std::move(context);
    m_frameFormat = candidate.format;
    m_vaapi = candidate.vaapi;
    return true;
}

// The configuration is stored first because tryCandidate reads the member. label is written only
// on success and error only when the whole list has failed, with one reason per candidate.
bool VideoEncoder::open(const EncodeConfig &config, bool globalHeader, QString *label, QString *error)
{
    m_config = config;
    QStringList failures;
    for (const VideoCandidate &candidate : videoCandidates(config)) {
        QString failure;
        if (tryCandidate(candidate, globalHeader, &failure)) {
            *label = QLatin1String(candidate.name);
            return true;
        }
        failures.append(failure);
    }
    *error = QStringLiteral("No video encoder could be opened: %1").arg(failures.join(QLatin1String("; ")));
    return false;
}

// Call after open: the size, format and colour range come from the opened encoder. An m_pictures
// that is already there is kept.
bool VideoEncoder::setUpConversion(PictureConverter::Crop crop, QString *error)
{
    const AVCodecContext *c = m_context.get();
    m_target = {m_config.sourceSize, crop, m_frameFormat, QSize(c->width, c->height), c->color_range == AVCOL_RANGE_JPEG};
    PictureConverter probe; // refuses a conversion FFmpeg cannot make now, not at the first picture
    if (!probe.setUp(m_target.source, crop, m_target.format, m_target.size, m_target.fullRange, 1)) {
        *error = QStringLiteral("Pixel conversion to %1x%2 is not possible.").arg(c->width).arg(c->height);
        return false;
    }
    if (!m_pictures)
        m_pictures = std::make_shared<SharedPictures>();
    return true;
}

// index counts program frames. With a divisor of 2, frames 0, 2 and 4 become timestamps 0, 1 and
// 2, and odd ones are skipped. A repeated or late index is skipped too, since encoders need rising
// timestamps. Skipped pictures return true, so the stream goes on without them.
bool VideoEncoder::encodePicture(const QImage &picture, qint64 index, EncoderOutput &output)
{
    const FfmpegApi &av = *libavApi();
    const int divisor = m_config.effectiveFrameDivisor();
    if (index % divisor != 0 || index / divisor <= m_lastTimestamp || picture.isNull()
        || picture.size() != m_config.sourceSize || !m_pictures)
        return true;
    const qint64 timestamp = index / divisor;
    // Advanced before the conversion: a picture that fails to convert leaves a gap, and its
    // timestamp is not used again.
    m_lastTimestamp = timestamp;
    FramePtr frame = m_pictures->convert(picture, m_target);
    if (!frame)
        return true;
    AVCodecContext *c = m_context.get();
    frame->pts = timestamp;
    frame->color_range = c->color_range;
    frame->colorspace = c->colorspace;
    AVFrame *sent = frame.get();
    // Each picture gets a surface of its own from the pool, as the encoder may still hold earlier
    // ones. The transfer copies pixels only, so the timestamp is set again on the surface. A
    // failed upload drops just this picture.
    if (m_vaapi) {
        m_deviceFrame.reset(av.av_frame_alloc());
        if (!m_deviceFrame || av.av_hwframe_get_buffer(c->hw_frames_ctx, m_deviceFrame.get(), 0) < 0
            || av.av_hwframe_transfer_data(m_deviceFrame.get(), frame.get(), 0) < 0)
            return true;
        m_deviceFrame->pts = timestamp;
        sent = m_deviceFrame.get();
    }
    // A refused frame is an error of the whole output, unlike the skipped pictures above. Packets
    // are taken out after each send, because an encoder with full output turns the next frame
    // away.
    if (const int ret = av.avcodec_send_frame(c, sent); ret < 0)
        return output.fail(QStringLiteral("Video encoder: %1").arg(libavErrorText(ret)));
    return output.drainPackets(c, m_stream);
}

// Goes from the users to what they use: the surface, the converter, the encoder, then the device.
// The stream pointer is only forgotten, not freed. Without m_pictures, later calls of
// encodePicture return before they touch the context.
void VideoEncoder::release()
{
    m_deviceFrame.reset();
    m_pictures.reset();
    m_context.reset();
    m_device.reset();
    m_stream = nullptr;
}

} // namespace kelm::media
