// The rows of the statistics window's encoder and SRT tables, built from snapshots of the
// recorder, the output manager and the engine's outputs configuration. GUI thread.
#pragma once

#include "core/outputsconfig.h"
#include "media/outputs/multicorder.h"
#include "media/outputs/outputmanager.h"
#include "media/outputs/recorder.h"

#include <QList>
#include <QSize>
#include <QStringList>

namespace kelm::ui::statistics {

using Row = QStringList;

// "name (GPU)" when the encoder name hints at a hardware encoder, "name (CPU)" otherwise; "-"
// for no name.
QString encoderLabel(const QString &name);
// "%1x%2".
QString resolutionText(QSize size);

// The recording's encoder row; empty when the recorder neither records nor names a last file.
Row recordingRow(bool recording, const media::Recorder::Info &info, QSize outputSize);
// A running stream channel's encoder row, and its SRT row when it streams to an srt:// address.
// Nothing for a channel that is off.
void appendStreamRows(int channel, const media::StreamStatus &status, const OutputsConfig::StreamQuality &quality,
                      QList<Row> &encoderRows, QList<Row> &srtRows);
// A running multi-corder channel's encoder row; nothing for one that does not run.
void appendMultiCorderRow(const media::MultiCorderRow &status, const QString &format, const QString &resolution,
                          QList<Row> &encoderRows);
// A running SRT output's encoder row and SRT row, from its configured figures.
void appendSrtOutputRows(int output, const OutputsConfig::NetOutput &entry, const QString &resolution,
                         QList<Row> &encoderRows, QList<Row> &srtRows);

} // namespace kelm::ui::statistics
