// The settings side of the FFmpeg recordings: where recording 1 and recording 2 keep their
// settings, the format table that turns a recording format into encoder settings (the
// multi-corder uses it too), the sound route of a recording and the rule for free file names.
// Plain functions and values; any thread (uniqueRecordingPath looks at the disk).
#pragma once

#include "audio/audioroute.h"
#include "media/outputs/encodeconfig.h"

#include <QSize>
#include <QString>

namespace kelm {
struct OutputsConfig;
struct Settings;

// 16 for "AVI" and "HQAVI" (exact), else 2: the interleaved sound channels of a recording.
int recordingAudioChannels(const QString &format);
} // namespace kelm

namespace kelm::media {

// One recording's settings, read from the top level of the outputs configuration and the
// "recording/" keys (recording 1) or from the "recorder2" block (recording 2).
struct RecordingSettings
{
    int number = 1;
    bool on = true;
    QString format;
    QString codec;
    int source = 1; // program output
    QString stem;
    int videoMbps = 8;
    int audioKbps = 384;
    QString profile;
    bool hardwareEncoder = true;
    bool audioOn = true;
    QString audio; // route text
    int audioDelayMs = 0;
    bool wav = false;
    int mp3Kbps = 192;
};
// n is clamped to 1..2.
RecordingSettings recordingSettings(const Settings &settings, int n);

bool isMp3Format(const QString &format); // "MP3" in any case

EncodeConfig recordingEncodeConfig(const QString &format, const QString &codec, const QString &quality, int videoMbps,
                                   const QString &profile, bool hardwareEncoder, int audioKbps, bool audioOn,
                                   QSize size, double frameRate);

// Empty when the recording's sound is off and the format is not MP3; else the route text for
// recordingAudioChannels(format) channels with the delay clamped to +-2000 ms.
audio::AudioRoute recordingAudioRoute(const OutputsConfig &config, int n, const QString &format);

// folder/base.extension, or folder/"base (k).extension" with the first k from 2 whose file does
// not exist; native separators.
QString uniqueRecordingPath(const QString &folder, const QString &base, const QString &extension);

} // namespace kelm::media
