// The encoding settings of an SRT output (one program output sent as an MPEG transport stream
// in caller, listener or rendezvous mode) and the texts about it. Pure functions: any thread.
#pragma once

#include "core/outputsconfig.h"
#include "media/outputs/encodeconfig.h"

#include <QSize>
#include <QString>

namespace kelm::media {

// The settings of "net" entry `entry` for a program of programSize at fps frames per second.
// On a refusal (empty caller host, unusable pass phrase or key length) `error` is filled and
// the defaults come back.
EncodeConfig srtOutputEncodeConfig(const OutputsConfig::NetOutput &entry, QSize programSize, double fps,
                                   QString *error);

// Not empty when the entry serves the program to anyone who reaches this machine: a listener
// on all interfaces without a pass phrase.
QString srtExposureWarning(const OutputsConfig::NetOutput &entry);

// The text shown for a failed connection attempt: the writer's error (already masked) with what
// the operator can check.
QString srtFailureText(const OutputsConfig::NetOutput &entry, const QString &error);

} // namespace kelm::media
