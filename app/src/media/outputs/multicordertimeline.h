// The edit-decision file the multi-corder writes beside the files of a run: an xmeml document
// (version 5) that lines the files up as parallel tracks of one sequence, every clip as long as
// the longest file. A plain function; any thread.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kelm::media {

// durationFrames: the frame count of the longest file; frameRate: the render rate.
QByteArray multiCorderTimelineXml(const QString &sequenceName, const QStringList &files, qint64 durationFrames,
                                  double frameRate);
// "file://localhost/" and the path with forward slashes, percent-encoded but for "/" and ":".
QString timelinePathUrl(const QString &file);

} // namespace kelm::media
