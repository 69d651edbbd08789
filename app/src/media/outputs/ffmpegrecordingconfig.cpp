/*
 * Turns the stored settings of two recordings into what the recorders need. recordingSettings
 * brings both storage layouts to one RecordingSettings, recordingEncodeConfig maps a format and
 * codec to a container and encoders, recordingAudioRoute parses the sound route, and
 * uniqueRecordingPath picks a free file name. The format text is matched exactly except for MP3,
 * and unknown formats end as MP4 rather than as an error. No state is kept between calls.
 */
#include "media/outputs/ffmpegrecordingconfig.h"

#include "core/outputsconfig.h"
#include "core/settings.h"
#include "media/outputs/encodetiming.h"
#include "media/outputs/streamdestination.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace kelm {

int recordingAudioChannels(const QString &format)
{
    return format == QLatin1String("AVI") || format == QLatin1String("HQAVI") ? 16 : 2;
}

} // namespace kelm

namespace kelm::media {

RecordingSettings recordingSettings(const Settings &settings, int n)
{
    const OutputsConfig &o = settings.outputs;
    RecordingSettings r;
    r.number = std::clamp(n, 1, 2);
    if (r.number == 1) {
        // Filled by position, so this list and the one for recording 2 must follow the field order
        // of RecordingSettings; neighbouring fields of the same type would swap without a compile
        // error.
        r = {1,
             true,
             o.recordingFormat,
             o.recordingCodec,
             o.recordingSource,
             settings.recordingStem,
             settings.recordingBitrateMbps,
             settings.recordingAudioKbps,
             settings.recordingProfile,
             settings.recordingHardwareEncoder,
             o.recordingAudioOn,
             o.recordingAudio,
             o.recordingAudioDelayMs,
             o.recordingWav,
             o.recordingMp3Kbps};
    } else {
        const OutputsConfig::SecondRecording &s = o.recorder2;
        r = {2,         s.enabled,  s.format,    s.codec,        s.source, s.stem,  s.bitrateMbps, s.audioKbps,
             s.profile, s.hardwareEncoder, s.audioOn, s.audio, s.audioDelayMs, s.wav, s.mp3Kbps};
    }
    return r;
}

bool isMp3Format(const QString &format)
{
    return format.compare(QLatin1String("MP3"), Qt::CaseInsensitive) == 0;
}

EncodeConfig recordingEncodeConfig(const QString &format, const QString &codec, const QString &quality, int videoMbps,
                                   const QString &profile, bool hardwareEncoder, int audioKbps, bool audioOn,
                                   QSize size, double frameRate)
{
    EncodeConfig c;
    c.sourceSize = c.outputSize = size;
    const auto [num, den] = frameRateFraction(frameRate);
    c.frameRateNum = num;
    c.frameRateDen = den;
    c.lowLatency = false;
    c.audioEnabled = audioOn;
    c.keyframeSec = 2.0;
    c.audioBitrateKbps = audioKbps;
    c.quality = quality;

    // At least 1 Mb/s: 8 gives 8000 kb/s, while 0 and negative values give 1000.
    const int kbps = 1000 * (videoMbps >= 2 ? videoMbps : 1);
    const QString video = profile.startsWith(QLatin1String("HEVC")) ? QStringLiteral("HEVC") : QStringLiteral("H264");
    // High is tested before Main, and Baseline is what remains: "HEVC Main" gives HEVC with Main,
    // an empty profile H264 with Baseline.
    const QString level = profile.contains(QLatin1String("High"), Qt::CaseInsensitive)   ? QStringLiteral("High")
                          : profile.contains(QLatin1String("Main"), Qt::CaseInsensitive) ? QStringLiteral("Main")
                                                                                         : QStringLiteral("Baseline");
    // Shared by MKV and the final MP4 case, where the profile text chooses codec and level.
    auto general = [&](const QString &container) {
        c.container = container;
        c.videoCodec = video;
        c.videoBitrateKbps = kbps;
        c.profile = level;
        c.hardwareEncoder = hardwareEncoder;
        c.audioCodec = QStringLiteral("aac");
    };

    if (format == QLatin1String("AVI") || format == QLatin1String("HQAVI")) {
        c.container = QStringLiteral("avi");
        c.videoCodec = QStringLiteral("MJPEG");
        c.audioCodec = QStringLiteral("pcm_s16le");
        // AVI is fixed to HQ; HQAVI keeps the quality the caller passed.
        if (format == QLatin1String("AVI"))
            c.quality = QStringLiteral("HQ");
    } else if (format == QLatin1String("FFMPEG")) {
        // An empty codec counts as MPEG-2.
        if (codec.isEmpty() || codec == QLatin1String("MPEG-2")) {
            c.container = QStringLiteral("mpegts");
            c.videoCodec = QStringLiteral("MPEG-2");
            c.videoBitrateKbps = kbps;
            c.audioCodec = QStringLiteral("aac");
        } else if (codec == QLatin1String("ProRes")) {
            c.container = QStringLiteral("mov");
            c.videoCodec = QStringLiteral("ProRes");
            c.profile = quality.isEmpty() ? QStringLiteral("Proxy") : quality;
            c.audioCodec = QStringLiteral("pcm_s16le");
        } else {
            // Other codec names end here as H.264 with profile High, whatever the profile argument
            // says; the NVENC name turns the hardware encoder on even when the setting is off.
            c.container = QStringLiteral("mp4");
            c.videoCodec = QStringLiteral("H264");
            c.videoBitrateKbps = kbps;
            c.profile = QStringLiteral("High");
            c.hardwareEncoder = codec == QLatin1String("MP4 NVENC AAC") || hardwareEncoder;
            c.audioCodec = QStringLiteral("aac");
        }
    } else if (format == QLatin1String("MKV")) {
        general(QStringLiteral("matroska"));
    } else {
        general(QStringLiteral("mp4"));
    }
    return c;
}

audio::AudioRoute recordingAudioRoute(const OutputsConfig &config, int n, const QString &format)
{
    const bool second = n >= 2;
    const bool soundOn = second ? config.recorder2.audioOn : config.recordingAudioOn;
    // An MP3 file holds nothing but sound, so its route is kept even with the sound switched off.
    if (!soundOn && !isMp3Format(format))
        return audio::AudioRoute();
    const QString &text = second ? config.recorder2.audio : config.recordingAudio;
    audio::AudioRoute route = audio::parseAudioRoute(text, recordingAudioChannels(format));
    // The delay is stored beside the route text, so it has to be set after parsing.
    route.delayMs = clampAudioOffsetMs(second ? config.recorder2.audioDelayMs : config.recordingAudioDelayMs);
    return route;
}

QString uniqueRecordingPath(const QString &folder, const QString &base, const QString &extension)
{
    const QDir dir(folder);
    QString path = dir.filePath(base + QLatin1Char('.') + extension);
    // If show.mp4 and show (2).mp4 exist, k stops at 3 and the result is show (3).mp4.
    for (int k = 2; QFileInfo::exists(path); ++k)
        path = dir.filePath(QStringLiteral("%1 (%2).%3").arg(base).arg(k).arg(extension));
    return QDir::toNativeSeparators(path);
}

} // namespace kelm::media
