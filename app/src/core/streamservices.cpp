/*
 * Holds the names, addresses and value lists offered for outputs, and converts between some of
 * these texts and their codes. Destinations are looked up by exact text, so a service must be
 * spelt alike in each table that mentions it. The choice lists are built anew on each call, while
 * the quality presets are built once from their table and shared by reference. Output targets are
 * read with a pattern and written from a table indexed by kind.
 */
#include "core/streamservices.h"

#include <QRegularExpression>

namespace kelm {
namespace {

// A service may stand in neither of the next two tables: "Vimeo" gets an empty address and needs
// no login as far as these lookups tell.
const char *const kBuiltInStreamServices[] = {
    "Castr", "DaCast", "DaCast API", "ESPxCloud", "Facebook Stream Key", "Facebook",
    "IBM Cloud Video", "Lightcast", "RaveDIR", "Meridix", "ministerioTV", "Restream",
    "ScaleEngine", "streamshark.io", "switchboard.live", "Twitch", "Ustream", "Vimeo",
    "Wowza Cloud", "YouTube Live Stream Now", "YouTube Live", "YouTube Live RTMPS",
};

// Addresses are returned exactly as written. The Facebook one ends in a slash and the others do
// not, which matters to code that appends to them.
const struct {
    const char *destination;
    const char *url;
} kStreamIngestUrls[] = {
    {"YouTube Live", "rtmp://a.rtmp.youtube.com/live2"},
    {"YouTube Live RTMPS", "rtmps://a.rtmps.youtube.com:443/live2"},
    {"Facebook Stream Key", "rtmps://live-api-s.facebook.com:443/rtmp/"},
    {"Twitch", "rtmp://live.twitch.tv/app"},
    {"Restream", "rtmp://live.restream.io/live"},
};

// The last two names are not built-in services; streamDestinationNames adds them for later
// streams. No name in this table has an ingest address above.
const char *const kLoginOnlyDestinations[] = {
    "Facebook", "YouTube Live Stream Now", "DaCast API", "RaveDIR",
    "Stream 1 Multi-Bitrate", "Custom Multi-Bitrate",
};

// Rows are filled by position, so the field order must match the braces in the table.
// streamQualityPresets copies them field by field into the Qt record, so a new field has to be
// added there as well.
struct StreamPresetRow
{
    const char *name;
    int width;
    int height;
    int videoKbps;
    int audioKbps;
    const char *profile;
    const char *level;
    // 30 in the rows named p30 and 0 in all others, those named p60 included.
    int maxFps;
};

// The name is not parsed for its numbers: a changed size or bitrate has to be edited in both the
// name and the fields. The row order is the order of the resulting list. The four custom rows
// share one name, so only their position tells them apart.
const StreamPresetRow kStreamPresetRows[] = {
    {"H264 720p 2.5mbps AAC 128kbps", 1280, 720, 2500, 128, "Baseline", "3.1", 0},
    {"H264 720p 1.5mbps AAC 96kbps", 1280, 720, 1500, 96, "Baseline", "3.1", 0},
    {"Facebook H264 720p 1.5mbps AAC 128kbps", 1280, 720, 1500, 128, "Main", "3.1", 0},
    {"Facebook H264 720p 2.5mbps AAC 128kbps", 1280, 720, 2500, 128, "Main", "3.1", 0},
    {"Facebook H264 720p 3.5mbps AAC 128kbps", 1280, 720, 3500, 128, "Main", "3.1", 0},
    {"Facebook H264 1080p 4.5mbps AAC 128kbps", 1920, 1080, 4500, 128, "Main", "4.2", 0},
    {"Facebook H264 1080p 6mbps AAC 128kbps", 1920, 1080, 6000, 128, "Main", "4.2", 0},
    {"H264 480p 1mbps AAC 96kbps", 854, 480, 1000, 96, "Baseline", "3.1", 0},
    {"H264 480p 500kbps AAC 96kbps", 854, 480, 500, 96, "Baseline", "3.1", 0},
    {"H264 360p 750kbps AAC 96kbps", 640, 360, 750, 96, "Baseline", "3.0", 0},
    {"H264 360p 400kbps AAC 96kbps", 640, 360, 400, 96, "Baseline", "3.0", 0},
    {"H264 240p 400kbps AAC 96kbps", 426, 240, 400, 96, "Baseline", "3.0", 0},
    {"H264 240p 300kbps AAC 96kbps", 426, 240, 300, 96, "Baseline", "3.0", 0},
    {"H264 1080p 6mbps AAC 128kbps", 1920, 1080, 6000, 128, "Baseline", "4.2", 0},
    {"H264 1080p 4.5mbps AAC 128kbps", 1920, 1080, 4500, 128, "Baseline", "4.2", 0},
    {"H264 1080p 3mbps AAC 128kbps", 1920, 1080, 3000, 128, "Baseline", "4.2", 0},
    {"Twitch H264 1080p60 6mbps High AAC 128kbps", 1920, 1080, 6000, 128, "High", "4.2", 0},
    {"Twitch H264 1080p30 4.5mbps High AAC 128kbps", 1920, 1080, 4500, 128, "High", "4.1", 30},
    {"Twitch H264 720p60 4.5mbps High AAC 128kbps", 1280, 720, 4500, 128, "High", "3.2", 0},
    {"Twitch H264 720p30 3.5mbps High AAC 128kbps", 1280, 720, 3500, 128, "High", "3.1", 30},
    {"Twitter Low H264 720p 900kbps AAC 96kbps", 1280, 720, 900, 96, "Main", "3.1", 0},
    {"Twitter Recommended H264 720p 2.5mbps AAC 128kbps", 1280, 720, 2500, 128, "Main", "3.1", 0},
    {"Twitter Max H264 720p 4mbps AAC 128kbps", 1280, 720, 4000, 128, "Main", "3.1", 0},
    {"Vertical H264 1280p 2.5mbps Main AAC 128kbps", 720, 1280, 2500, 128, "Main", "3.1", 0},
    {"Vertical H264 1280p 3.5mbps Main AAC 128kbps", 720, 1280, 3500, 128, "Main", "3.1", 0},
    {"Vertical H264 1920p 4.5mbps Main AAC 128kbps", 1080, 1920, 4500, 128, "Main", "4.2", 0},
    {"Vertical H264 1920p 6mbps Main AAC 128kbps", 1080, 1920, 6000, 128, "Main", "4.2", 0},
    {"H264 2160p 8mbps AAC 128kbps", 3840, 2160, 8000, 128, "High", "5.1", 0},
    {"H264 2160p 13mbps AAC 128kbps", 3840, 2160, 13000, 128, "High", "5.1", 0},
    {"H264 2160p 20mbps AAC 128kbps", 3840, 2160, 20000, 128, "High", "5.1", 0},
    {"H264 2160p 30mbps AAC 128kbps", 3840, 2160, 30000, 128, "High", "5.1", 0},
    // Four slots the user fills in; the same values stand four times on purpose.
    {"Custom H264 720p 1.5mbps AAC 96kbps", 1280, 720, 1500, 96, "Baseline", "3.1", 0},
    {"Custom H264 720p 1.5mbps AAC 96kbps", 1280, 720, 1500, 96, "Baseline", "3.1", 0},
    {"Custom H264 720p 1.5mbps AAC 96kbps", 1280, 720, 1500, 96, "Baseline", "3.1", 0},
    {"Custom H264 720p 1.5mbps AAC 96kbps", 1280, 720, 1500, 96, "Baseline", "3.1", 0},
};

// In the order of OutputTargetKind.
const char *const kOutputTargetNames[] = {
    "Output", "Preview", "MultiView", "MultiView2", "Replay", "Mix", "Input",
};

// Each byte is read as one Latin-1 character, so the texts must stay ASCII; a UTF-8 literal with
// other letters would come out garbled.
QStringList streamServiceTextList(std::initializer_list<const char *> texts)
{
    QStringList list;
    list.reserve(qsizetype(texts.size()));
    for (const char *text : texts)
        list << QLatin1String(text);
    return list;
}

} // namespace

QStringList streamDestinationNames(int streamIndex)
{
    QStringList names{QStringLiteral("Custom RTMP Server"), QStringLiteral("Custom SRT Server"),
                      QStringLiteral("None")};
    // The two extra names go in before the services, so positions differ between streams: "Castr"
    // has index 3 for stream 1 and index 5 for the others. A stored index is therefore only valid
    // for the same kind of stream, while the name fits both.
    if (streamIndex > 0)
        names << QStringLiteral("Stream 1 Multi-Bitrate") << QStringLiteral("Custom Multi-Bitrate");
    for (const char *service : kBuiltInStreamServices)
        names << QLatin1String(service);
    return names;
}

QString streamServiceIngestUrl(const QString &destination)
{
    for (const auto &row : kStreamIngestUrls) {
        if (destination == QLatin1String(row.destination))
            return QLatin1String(row.url);
    }
    // Custom servers, "None" and login services all end here, so an empty address does not say why
    // it is empty; streamServiceNeedsLogin answers the login question.
    return QString();
}

bool streamServiceNeedsLogin(const QString &destination)
{
    for (const char *name : kLoginOnlyDestinations) {
        if (destination == QLatin1String(name))
            return true;
    }
    return false;
}

// The reference stays valid until the program ends. The list is const, so a caller that wants to
// edit a preset takes a copy.
const QList<OutputsConfig::StreamQuality> &streamQualityPresets()
{
    // A function-local static is built once, even when several threads ask first.
    static const QList<OutputsConfig::StreamQuality> presets = [] {
        QList<OutputsConfig::StreamQuality> list;
        for (const StreamPresetRow &row : kStreamPresetRows) {
            OutputsConfig::StreamQuality quality;
            quality.name = QLatin1String(row.name);
            quality.width = row.width;
            quality.height = row.height;
            quality.videoKbps = row.videoKbps;
            quality.audioKbps = row.audioKbps;
            quality.profile = QLatin1String(row.profile);
            quality.level = QLatin1String(row.level);
            quality.maxFps = row.maxFps;
            // The crop follows the start of the name, not the 720x1280 or 1080x1920 size. A
            // vertical preset renamed without this prefix would lose it. Other presets keep the
            // record's default crop.
            if (quality.name.startsWith(QLatin1String("Vertical")))
                quality.crop = QStringLiteral("Vertical (9:16)");
            list << quality;
        }
        return list;
    }();
    return presets;
}

// The presets use bitrates that are not in this list, such as 400, 750, 900 and 13000, so a
// preset's value need not be found among the choices.
QStringList videoBitrateChoices()
{
    return streamServiceTextList({"50", "100", "200", "300", "350", "500", "650", "800", "950", "1000",
                                  "1200", "1500", "1800", "2000", "2500", "3000", "3500", "4000",
                                  "4500", "6000", "8000", "10000", "12000", "14000"});
}

// Highest first, the reverse of the video list. Both rates used by the presets, 96 and 128, are
// here.
QStringList audioBitrateChoices()
{
    return streamServiceTextList({"320", "256", "224", "192", "160", "128", "112", "96", "80", "64"});
}

// Levels are text because "1b" is a real H.264 level that no number can express; it ranks between
// 1.0 and 1.1. The levels of all presets occur here.
QStringList h264LevelChoices()
{
    return streamServiceTextList({"1.0", "1b", "1.1", "1.2", "1.3", "2.0", "2.1", "2.2", "3.0", "3.1",
                                  "3.2", "4.0", "4.1", "4.2", "5.0", "5.1"});
}

// Some entries carry a remark in brackets, so an exact comparison with "P1" or "P7" fails while
// one with "P2" succeeds.
QStringList hardwarePresetChoices()
{
    return streamServiceTextList({"Low Latency HQ", "P1 (Fastest)", "P2", "P3", "P4", "P5", "P6",
                                  "P7 (Slowest, Highest Quality)"});
}

// These are x264's own preset names, fastest first; the ones slower than medium are not offered.
QStringList x264PresetChoices()
{
    return streamServiceTextList({"ultrafast", "superfast", "veryfast", "faster", "fast", "medium"});
}

// Eleven entries. The first is a fraction with a decimal point in every locale, so the text has to
// be read as a double: an integer conversion of "0.5" fails.
QStringList keyframeIntervalChoices()
{
    QStringList list{QStringLiteral("0.5")};
    for (int s = 1; s <= 10; ++s)
        list << QString::number(s);
    return list;
}

// Steps of 5 up to 40, then whole minutes up to five, so a delay cannot be worked out from its
// index.
QStringList streamDelayChoices()
{
    return streamServiceTextList({"0", "5", "10", "15", "20", "25", "30", "35", "40", "60", "120",
                                  "180", "240", "300"});
}

// Numbers, unlike the other bitrate lists, which hold text.
QList<int> mp3BitrateChoices()
{
    return {128, 192, 256, 320};
}

// recordingFileExtension compares codecs with "MPEG-2" and "ProRes" literally, so renaming either
// here must be repeated there, or its files would get the mp4 extension.
QStringList recordingFormatNames()
{
    return streamServiceTextList({"MPEG-2", "MP4 x264 AAC", "MP4 x264 AAC Superfast", "MP4 NVENC AAC",
                                  "ProRes"});
}

// The codec counts only for the "FFMPEG" format. Format names are case-sensitive except MP3, and
// an unknown format, "mkv" in lower case included, falls through to mp4.
QString recordingFileExtension(const QString &format, const QString &codec)
{
    if (format == QLatin1String("MP4"))
        return QStringLiteral("mp4");
    if (format == QLatin1String("MKV"))
        return QStringLiteral("mkv");
    if (format == QLatin1String("AVI") || format == QLatin1String("HQAVI"))
        return QStringLiteral("avi");
    if (format.compare(QLatin1String("MP3"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("mp3");
    if (format == QLatin1String("FFMPEG")) {
        // A missing codec is treated as MPEG-2, the first of the recording format names.
        if (codec.isEmpty() || codec == QLatin1String("MPEG-2"))
            return QStringLiteral("ts");
        if (codec == QLatin1String("ProRes"))
            return QStringLiteral("mov");
        // The MP4 codec names and any unknown codec share this answer.
        return QStringLiteral("mp4");
    }
    return QStringLiteral("mp4");
}

// "Input 12" gives Input, 12 and true; "Mix" gives Mix, 0 and true. "Output 3" stores Output and 3
// but returns false, so callers must look at the result and not just at the stored kind.
// "MultiView2" is a kind of its own, whereas "MultiView 2" is MultiView with a number and
// therefore invalid.
bool parseOutputTarget(const QString &text, OutputTargetKind *kind, int *number)
{
    // MultiView2 before MultiView, so the longer word wins.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(Output|Preview|MultiView2|MultiView|Replay|Mix|Input)\\s*(\\d*)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    const QString digits = match.captured(2);
    if (number) {
        bool fits = false;
        // Missing digits and a number too large for int both give 0. The two cases still differ at
        // the end, where only the missing digits count as no number.
        const int n = digits.toInt(&fits, 10);
        *number = fits ? n : 0;
    }
    const QString word = match.captured(1).toLower();
    // The pattern lets just seven words through, so Input is what remains when the six comparisons
    // below fail. A word added to the pattern needs a branch here, or it would be taken for Input.
    OutputTargetKind parsed = OutputTargetKind::Input;
    if (word == QLatin1String("output"))
        parsed = OutputTargetKind::Output;
    else if (word == QLatin1String("preview"))
        parsed = OutputTargetKind::Preview;
    else if (word == QLatin1String("multiview2"))
        parsed = OutputTargetKind::MultiView2;
    else if (word == QLatin1String("multiview"))
        parsed = OutputTargetKind::MultiView;
    else if (word == QLatin1String("replay"))
        parsed = OutputTargetKind::Replay;
    else if (word == QLatin1String("mix"))
        parsed = OutputTargetKind::Mix;
    if (kind)
        *kind = parsed;
    return digits.isEmpty() || parsed == OutputTargetKind::Mix || parsed == OutputTargetKind::Input;
}

QString outputTargetName(int kind)
{
    // 0 is Output as well, so the lower bound covers it together with negative values. The upper
    // bound keeps the index inside the name table; a kind added after Input needs a new name and a
    // new bound.
    if (kind < 1 || kind > int(OutputTargetKind::Input))
        return QStringLiteral("Output");
    return QLatin1String(kOutputTargetNames[kind]);
}

QString streamStateName(int state)
{
    // 0 and unknown values read as "Off".
    switch (state) {
    case 1: return QStringLiteral("Connecting");
    case 2: return QStringLiteral("Live");
    case 3: return QStringLiteral("Reconnecting");
    case 4: return QStringLiteral("Error");
    default: return QStringLiteral("Off");
    }
}

} // namespace kelm
