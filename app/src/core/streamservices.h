// The fixed vocabulary around the outputs configuration: stream destinations and their ingest
// addresses, quality presets, dialog choice lists, recording formats and output target names.
// Free functions and read-only lists without state; safe on any thread.
#pragma once

#include "core/outputsconfig.h"
#include "core/outputstate.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kelm {

// streamIndex 0 is stream 1; only the later slots offer the multi-bitrate choices.
QStringList streamDestinationNames(int streamIndex);
// Exact, case-sensitive names; empty when the destination has no built-in address.
QString streamServiceIngestUrl(const QString &destination);
bool streamServiceNeedsLogin(const QString &destination);

const QList<OutputsConfig::StreamQuality> &streamQualityPresets();

QStringList videoBitrateChoices();    // kbit/s
QStringList audioBitrateChoices();    // kbit/s
QStringList h264LevelChoices();
QStringList hardwarePresetChoices();
QStringList x264PresetChoices();
QStringList keyframeIntervalChoices(); // s
QStringList streamDelayChoices();      // s
QList<int> mp3BitrateChoices();        // kbit/s

QStringList recordingFormatNames();    // codec names of the "FFMPEG" format
QString recordingFileExtension(const QString &format, const QString &codec); // without a dot

// "Input 12", " multiview2 ": on no match the out-parameters are left untouched; a number after
// a kind other than Mix or Input sets them but makes the target invalid.
bool parseOutputTarget(const QString &text, OutputTargetKind *kind, int *number = nullptr);
QString outputTargetName(int kind); // any value outside 1 to 6 gives "Output"
inline QString outputTargetName(OutputTargetKind kind) { return outputTargetName(int(kind)); }

QString streamStateName(int state); // a StreamChannelState state

} // namespace kelm
