// Settings of the inputs that take their picture from outside the program: network streams,
// desktop capture, video delay, web pages, virtual sets, YouTube, OMT and NDI receivers.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kelm {

struct YouTubeEntry
{
    QString url;
    QString videoId;
    int start = 0; // seconds
    int end = 0;
    bool live = false;
    QString title;
    QString author;

    friend bool operator==(const YouTubeEntry &, const YouTubeEntry &) = default;
};

// Times are whole seconds of the video. Loop is the input record's `loop`.
struct YouTubeInputSettings
{
    QString url; // as the operator gave it
    QString videoId;
    QString list;
    int index = 0;
    int start = 0;
    int end = 0; // 0: the end of the video
    bool playerMuted = false;
    int playerVolume = 100; // 0..100
    bool playOnPreview = false;
    int height = 720;
    bool liveHint = false;
    bool captions = false;
    QString captionsLanguage;
    QString videoTitle;
    QString author;
    QList<YouTubeEntry> entries;
    int entry = 0; // current item of `entries`
    bool autoNext = true;

    // Runtime state of the player link; never stored.
    int playerState = 0;
    bool directControl = false; // shown as youtubeDirectControl="True" in the state document
    bool playerReady = false;
    int playerIndex = -1;
    bool buffering = false;
    bool ended = false;
    int playerPosition = 0;
    bool playerLive = false;
    int reportedVolume = 100;
    bool reportedMuted = false;
    qint64 reportedAtMs = 0;

    friend bool operator==(const YouTubeInputSettings &, const YouTubeInputSettings &) = default;
};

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
QString youTubeCaptionsText(const YouTubeInputSettings &settings); // "Off", "On" or the language

} // namespace kelm
