// The instant replay records held in the production state. Times are replay clock ms since
// the epoch unless a field says otherwise; cameras are 1 to 8, channels 0 to 3 (A to D),
// event lists 0 to 19.
#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <array>

namespace kelm {

inline constexpr int replayCameraCount = 8;
inline constexpr int replayChannelCount = 4;
inline constexpr int replayEventListCount = 20;

struct ReplayCameraSource
{
    enum Kind : int { None = 0, Input = 1, Output = 2, Clips = 3 };
    Kind kind = None;
    QUuid input;                // for kind Input
    int output = 1;             // output 1 to 4, for kind Output
};

struct ReplayTransition
{
    QString effect = QStringLiteral("Fade"); // an effect, "Stinger%1" or "Cut"
    int durationMs = 500;
};

struct ReplaySessionConfig
{
    QString folder;             // forward slashes; empty: no session
    QSize resolution = QSize(1920, 1080);
    QString frameRate = QStringLiteral("59.94p");
    QString quality = QStringLiteral("HQ");
    bool autoDelete = false;
    int bufferSec = 1;
    std::array<ReplayCameraSource, replayCameraCount> cameras{};
    std::array<QString, replayCameraCount> storage{}; // empty: the session folder
    QString audioSource = QStringLiteral("Camera1");
    QString masterChannels = QStringLiteral("Master");
    ReplayTransition inTransition;
    ReplayTransition outTransition;
    ReplayTransition eventTransition;
    bool matchSpeed = false;
};

struct ReplayOptions
{
    int preRollSec = 0;
    int postRollSec = 0;
    bool doubleClickPlay = false;
    bool autoSort = true;
    bool continuePlayback = false;
    bool playEventsToOutput = true;
    int idDigits = 4;
    std::array<QString, replayEventListCount> listNames{};
    QString musicFile;          // forward slashes
    QStringList tags;
    bool showLiveSources = false;
    bool previewAllAngles = false;
    bool audioBelow100 = true;
    bool onlyVideoOnMultiView = false;
};

struct ReplayEvent
{
    int id = 0;
    qint64 inMs = 0;
    qint64 outMs = -1;          // -1 while not marked out
    double speed = -1.0;        // 0 to 1; negative: not set
    quint32 cameras = 0;        // bit n-1 for camera n; 0: the channel's camera
    QString text;
    std::array<QString, replayCameraCount> angleTexts{};
    QStringList tags;
};

struct ReplayEventList
{
    QList<ReplayEvent> events;
    QList<int> selectedIds;     // in selection order
};

struct ReplayClip
{
    int eventId = 0;
    int camera = 1;
    qint64 inMs = 0;
    qint64 outMs = 0;
    double speed = 1.0;
};

struct ReplayChannel
{
    int camera = 1;
    qint64 positionMs = 0;      // below 1: the newest replay time
    double speed = 1.0;
    bool backward = false;
    bool playing = false;
    double fastMultiple = 0.0;  // 1 to 30; 0 when off
    int listIndex = 0;
    bool jumpFramesFast = false;
    QList<ReplayClip> clips;
    int clipIndex = -1;
    bool toOutput = false;
    bool transitioning = false;
    int fromCamera = 1;
    qint64 fromPositionMs = 0;
    double transitionProgress = 0.0;
    qint64 transitionStartMs = 0; // engine clock ms
    int transitionDurationMs = 0;
    QString transitionEffect;
};

struct ReplayExportOptions
{
    QString folder;
    QString name;
    QString quality = QStringLiteral("MP4High"); // "Avi", "MP4High", "MP4Medium" or "MP4Low"
    QString audioSource = QStringLiteral("Master");
    int audioChannels = 2;
    bool separate = true;       // one file per event
};

struct ReplayState
{
    bool hasInput = false;      // the Instant Replay input pair exists
    QUuid inputAKey;            // the Replay input, showing channel A
    QUuid inputBKey;            // the ReplayPreview input, showing channel B
    ReplaySessionConfig session;
    ReplayOptions options;
    std::array<ReplayEventList, replayEventListCount> lists{};
    int nextEventId = 0;
    bool live = true;
    bool recording = false;
    qint64 recordingStartMs = 0;
    qint64 sessionStartMs = 0;
    qint64 recordedEndMs = 0;
    QString channelMode = QStringLiteral("AB"); // "A", "B" or "AB"
    bool quadMode = false;
    std::array<ReplayChannel, replayChannelCount> channels{};
    int openEventId = -1;
    bool loop = false;
    bool music = false;
    QString audioSourceOverride; // empty: the session's audioSource
    QUuid returnInputKey;
    ReplayExportOptions exportOptions;
    QString statusMessage;
    qint64 lastJumpMs = -1;     // engine clock ms
    double jumpAcceleration = 1.0;

    // Channels C and D, and B while the mode is "AB", play at channel A's position.
    bool channelFollowsA(int channel) const;
    qint64 channelPositionMs(int channel) const;
    bool channelBSelected() const { return channelMode == QLatin1String("B"); }
};

} // namespace kelm
