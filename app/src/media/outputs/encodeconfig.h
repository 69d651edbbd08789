// The settings of one encoding job of the muxing writer: destination and container, picture
// sizes and rates, the video and sound encoders and the options handed to FFmpeg. A plain value;
// any thread (the writer copies it when it starts).
#pragma once

#include <QHash>
#include <QSize>
#include <QString>

namespace kelm::media {

struct EncodeConfig
{
    QString target;    // a file path or a network address (rtmp, rtmps, srt, udp)
    QString container; // FFmpeg muxer name; empty: derived from target
    QSize sourceSize{1920, 1080};
    int frameRateNum = 60000;
    int frameRateDen = 1001;
    int frameDivisor = 1; // keep every n-th pushed picture
    QSize outputSize{1920, 1080};
    QString scaling = QStringLiteral("Original"); // "Square...", "Vertical..." or the whole picture
    QString videoCodec = QStringLiteral("H264");  // HEVC, AV1, MPEG-2, PRORES, MJPEG; else H.264
    bool hardwareEncoder = true;
    int videoBitrateKbps = 2500;
    bool constantBitrate = false;
    QString profile = QStringLiteral("Baseline");
    QString level;   // "4.1"; empty: the encoder's choice
    QString preset;  // "P1" to "P7" for NVENC
    QString quality; // Motion-JPEG: "LQ", "SQ", else high
    double keyframeSec = 2.0;
    bool lowLatency = true;
    bool audioEnabled = true;
    QString audioCodec = QStringLiteral("aac"); // "pcm_s16le", "opus"; else AAC
    int audioBitrateKbps = 128;
    int audioChannels = 2; // interleaved channels of the pushed sound (48 kHz float)
    bool audioPairTracks = false;
    bool audioFirst = false;
    QHash<QString, QString> options; // protocol and muxer options

    // Derived values every user relies on.
    int effectiveFrameDivisor() const;
    double encodedFrameRate() const; // frames per second after the divisor
    // Frames between key frames; `seconds` replaces keyframeSec (MPEG-2 uses half a second).
    int keyframeDistance(double seconds) const;
    int keyframeDistance() const { return keyframeDistance(keyframeSec); }
    int effectiveAudioChannels() const; // 1..16
    bool pcmAudio() const;
    bool opusAudio() const;
    int channelsPerAudioEncoder() const;
    int audioEncoderCount() const;
};

} // namespace kelm::media
