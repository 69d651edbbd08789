// The output and streaming configuration: five stream slots, four external outputs, the
// multi-corder, network sending of Outputs 1 to 4, two multi-view layouts, the second
// recording, the second fullscreen window and the main recording's format and sound.
// A plain value type; travels as one compact JSON document.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <utility>

namespace kelm {

struct OutputsConfig
{
    struct StreamQuality
    {
        QString name = QStringLiteral("H264 720p 2.5mbps AAC 128kbps");
        int videoKbps = 2500;
        int width = 1280;
        int height = 720;
        int maxFps = 0; // 0: no cap
        int audioKbps = 128;
        int source = 1; // Output 1..4
        QString format = QStringLiteral("H264");
        QString profile = QStringLiteral("Baseline");
        QString level = QStringLiteral("3.1");
        QString preset = QStringLiteral("Low Latency HQ");
        QString crop = QStringLiteral("Original");
        QString audioChannels = QStringLiteral("Master");
        bool hardwareEncoder = true;

        bool operator==(const StreamQuality &) const = default;
    };

    struct StreamSlot
    {
        QString destination = QStringLiteral("None");
        QString url;
        QString key;      // secret: never in the document
        QString username;
        QString password; // secret: never in the document
        QString userAgent = QStringLiteral("FMLE/3.0");
        QString label;
        bool useStream1Quality = true;
        StreamQuality quality;

        bool operator==(const StreamSlot &) const = default;
    };

    struct Streaming
    {
        Streaming();
        QString profile = QStringLiteral("Default");
        QString application = QStringLiteral("FFMPEG");
        // "slots" in the document; the member name avoids Qt's slots keyword.
        std::array<StreamSlot, 5> streamSlots;
        double keyframeSec = 2.0;
        int delaySec = 0;
        int threads = 4;
        int networkBufferSec = 20;
        bool strictCbr = false;
        bool nalCbr = false;
        bool keyframeAligned = false;

        bool operator==(const Streaming &) const = default;
    };

    struct ExternalOutput
    {
        bool virtualDevice = false;
        bool renderer = false;
        bool useStreamingSettings = true;
        bool useDisplaySettings = true;
        QString virtualSize = QStringLiteral("1280x720");
        QString rendererSize = QStringLiteral("1920x1080");
        QString device = QStringLiteral("None");
        QString port = QStringLiteral("Default");
        QString audioDevice = QStringLiteral("None");
        QString audioChannels = QStringLiteral("Master");
        QString alpha = QStringLiteral("None");
        int audioDelayMs = 0;

        bool operator==(const ExternalOutput &) const = default;
    };

    struct MultiCorder
    {
        QString format = QStringLiteral("MP4");
        QString folder;
        QString audio = QStringLiteral("Input");
        int newFileEvery = 0;
        bool wav = false;
        bool ndiOriginal = true;
        int videoBitrateMbps = 8;
        QString profile = QStringLiteral("H264Baseline");
        bool hardwareEncoder = true;
        int audioKbps = 384;
        QString codec;
        QString quality = QStringLiteral("HQ");
        QStringList sources;

        bool operator==(const MultiCorder &) const = default;
    };

    struct NetOutput
    {
        bool ndi = false;
        bool omt = false;
        bool srt = false;
        QString audioChannels = QStringLiteral("Master");
        bool boost20dB = false;
        QString alpha = QStringLiteral("None");
        QString resolution = QStringLiteral("Default");
        QString omtQuality = QStringLiteral("Default");
        QString srtType = QStringLiteral("Caller");
        QString srtHost;
        int srtPort = 10000; // 0..65535
        int srtLatencyMs = 200;
        QString srtPassphrase; // secret: never in the document
        int srtKeyLength = 32;
        QString srtStreamId;
        QString srtCodec = QStringLiteral("H264");
        int srtVideoKbps = 2000;
        int srtAudioKbps = 128;
        double srtKeyframeSec = 2.0;
        bool srtCbr = false;
        bool srtSplitStereo = false;
        bool srtHardwareEncoder = true;
        bool srtLowPower = true;

        bool operator==(const NetOutput &) const = default;
    };

    struct MultiViewLayout
    {
        int layout = 0;
        QStringList viewSlots; // "slots" in the document
        bool titlesBottom = true;
        bool inputHeadings = false;
        bool showMeters = true;
        bool inputsOnly = false;
        bool clickToSelect = false;

        bool operator==(const MultiViewLayout &) const = default;
    };

    struct SecondRecording
    {
        bool enabled = false;
        int source = 1;
        QString format = QStringLiteral("MP4");
        QString stem = QStringLiteral("capture");
        int bitrateMbps = 8;
        int audioKbps = 384;
        QString profile = QStringLiteral("H264Baseline");
        bool hardwareEncoder = true;
        QString codec;
        bool audioOn = true;
        QString audio = QStringLiteral("Master");
        int audioDelayMs = 0;
        bool wav = false;
        int mp3Kbps = 192;

        bool operator==(const SecondRecording &) const = default;
    };

    struct FullscreenWindow
    {
        int display = -1; // -1: fullscreen output 2 does not appear
        bool positionOn = false;
        int x = 0;
        int y = 0;
        int w = 1920;
        int h = 1080;
        bool hideCursor = false;
        bool onTop = false;
        bool minimise = false;

        bool operator==(const FullscreenWindow &) const = default;
    };

    OutputsConfig();

    Streaming streaming;
    std::array<ExternalOutput, 4> external;
    MultiCorder multiCorder;
    std::array<NetOutput, 4> net; // entry n: Output n+1
    std::array<MultiViewLayout, 2> multiView;
    SecondRecording recorder2;
    FullscreenWindow fullscreen2;
    QString recordingFormat = QStringLiteral("MP4");
    QString recordingCodec;
    int recordingSource = 1;
    QString ffmpegPath;
    bool recordingAudioOn = true;
    QString recordingAudio = QStringLiteral("Master");
    int recordingAudioDelayMs = 0;
    bool recordingWav = false;
    int recordingMp3Kbps = 192;

    bool operator==(const OutputsConfig &) const = default;

    // Never fails: unreadable text gives the defaults, wrong-typed values their zero values.
    static OutputsConfig fromJson(const QString &json);
    // The compact document. Stream keys, stream passwords and SRT passphrases are written as
    // empty texts: they belong in the secret store (secretMembers), never in a document.
    // keptSecrets (names as secretMembers gives them) is only for the settings store, which
    // keeps an older in-document copy until the secret store has accepted the secret.
    QString toJson(const QStringList &keptSecrets = QStringList()) const;

    // The quality block stream index+1 encodes with; index is clamped into 0..4.
    const StreamQuality &streamQuality(int index) const;

    // The secret members by a stable name ("stream-1-key", "stream-1-password",
    // "srt-1-passphrase", ...), for keeping them in the secret store under a caller's prefix.
    QList<std::pair<QString, QString *>> secretMembers();
    QList<std::pair<QString, const QString *>> secretMembers() const;
};

} // namespace kelm
