// How a Stream input is opened: its settings turned into the address, demuxer and FFmpeg options
// of the open call, with the protocols FFmpeg may use for that stream type. Pure functions; any thread.
#pragma once

#include "core/inputstreamsettings.h"

#include <QList>
#include <QPair>
#include <QString>

namespace kelm::media {

struct StreamPlan
{
    QString url;         // handed to the demuxer's open call (secrets included)
    QString inputFormat; // demuxer to force ("mpegts"), empty to let FFmpeg probe
    // Set in this order into the option dictionary; always ends with "protocol_whitelist".
    QList<QPair<QString, QString>> options;
    bool isSrt = false;
    bool waitsForSender = false; // listens or receives pushed packets
    bool hardwareDecoder = false;
    bool lowLatency = false;
    int bufferMs = 0; // ms added to every time stamp before presentation
    int audioTrack = 0; // 0: best audio stream, 1-8: the n-th one
    int reconnectDelayMs = 3000;
    QString error; // empty when the plan can be opened; else a translated message

    friend bool operator==(const StreamPlan &, const StreamPlan &) = default;
};

StreamPlan makeStreamPlan(const InputStreamSettings &settings);

// The value of the plan's "protocol_whitelist" option, empty when it has none.
QString streamProtocolWhitelist(const StreamPlan &plan);

// The port of "host:port", a bare port or a URL; 0 when there is none or it is out of range.
int parseStreamPort(const QString &address);
// The host of "host:port" or a URL, fully decoded.
QString streamHostOf(const QString &address);
// The URL as log lines and messages may show it: password, passphrase, key and an RTMP stream key
// replaced by "***"; text that is no valid URL comes back unchanged.
QString redactStreamUrl(const QString &url);

} // namespace kelm::media
