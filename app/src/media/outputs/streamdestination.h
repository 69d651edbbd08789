// Where a stream slot sends to and with which encoder settings: the destination address with its
// protocol options (RTMP, RTMPS with a verified peer, SRT caller), the slot's quality turned into
// writer settings, and the address as logs and status rows may show it. Pure functions; any thread.
#pragma once

#include "core/outputsconfig.h"
#include "media/outputs/encodeconfig.h"

#include <QHash>
#include <QSize>
#include <QString>
#include <utility>

namespace kelm::media {

// The CA bundle TLS destinations are verified against unless a caller names another.
QString systemCaFile();

struct StreamDestination
{
    QString target;    // the address handed to the writer (secrets included)
    QString container; // "flv" or "mpegts"
    QHash<QString, QString> options;
    QString error;     // empty on success
};

// caFile: the trusted certificates of an "rtmps://" peer; the peer must also match the host name.
StreamDestination resolveStreamDestination(const OutputsConfig::StreamSlot &slot,
                                           const QString &caFile = systemCaFile());

// The writer settings of stream slot n (clamped to 0..4) for the program size and frame rate;
// the error text is empty on success.
std::pair<EncodeConfig, QString> streamEncodeConfig(const OutputsConfig &config, int n, QSize programSize,
                                                    double fps, const QString &caFile = systemCaFile());

// (numerator, denominator): NTSC rates as n x 1000 / 1001, others as round(fps x 1000) / 1000.
std::pair<int, int> frameRateFraction(double fps);

// The address without user name, password and query, an RTMP stream key shown as four bullets;
// text that is no URL comes back unchanged.
QString displayUrl(const QString &url);

// Per-user application data folder + "/logs/streaming"; not created here.
QString streamLogFolder();

} // namespace kelm::media
