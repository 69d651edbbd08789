// Settings of the inputs that take their picture from outside the program: network streams,
// desktop capture, video delay, web pages, virtual sets, YouTube, OMT and NDI receivers.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/youtubesettings.h"

namespace kelm {

struct InputStreamSettings
{
    // Network stream (kind 12).
    QString streamType = QStringLiteral("RTSP over UDP");
    QString url; // also the page address of a web page input
    int bufferMs = 300;
    bool lowLatency = false;
    QString srtHost;
    int srtPort = 5000;
    int srtLatencyMs = 200;
    int srtDecoderDelayMs = 0;
    QString srtStreamId;
    // Held in memory as typed; a stored production keeps a secret-store reference instead.
    QString srtPassphrase;
    int srtKeyLength = 32;
    bool hardwareDecoder = true;
    int audioTrack = 0;
    QString bindAddress;

    // Desktop capture (kind 11).
    QString target;
    QString method = QStringLiteral("Default");

    // Video delay (kind 13).
    QString delaySource = QStringLiteral("Output");
    int delaySeconds = 20;
    bool delayRecording = true;
    double delaySpeed = 1.0;
    int delaySaveSeconds = 10;

    // Web page (kind 15).
    int width = 1920;
    int height = 1080;
    QString css;
    bool keyboard = false;
    bool mouse = true;
    int browserBackCount = 0;
    int browserForwardCount = 0;
    int browserReloadCount = 0;
    bool captureAudio = false;

    // Virtual set (kind 21).
    QString set;
    int shot = 1;
    QString speed = QStringLiteral("S");
    QStringList hidden; // layer names

    YouTubeInputSettings youTube; // kind 25

    // OMT receiver (kind 24).
    QString omtSource;
    bool omtLowBandwidth = false;
    bool omtAudioOnly = false;
    bool omtIncreaseBuffer = false;
    QString omtQuality = QStringLiteral("Default");
    QString omtDevice;
    QString omtDeviceName;

    // NDI receiver (kind 29).
    QString ndiSource;
    QString ndiUrl;
    bool ndiLowBandwidth = false;
    bool ndiAudioOnly = false;
    bool ndiAudio = true;
    bool ndiLowLatency = false;

    friend bool operator==(const InputStreamSettings &, const InputStreamSettings &) = default;
};

QString virtualSetHiddenText(const QStringList &hidden); // names joined with "|"

} // namespace kelm
