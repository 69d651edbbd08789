// What a replay export writes, worked out before a byte is written: the files and their names,
// the clips of each event, the frame rate, the bit rate and the sound source of a clip. Export
// file names come from operator and API texts: they are made safe here, so that no separator or
// control character reaches the file system and no name leaves the output folder. Pure functions.
#pragma once

#include "core/replaystate.h"

#include <QDateTime>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

namespace kelm::replay {

class ExportEncoderFactory;

struct ExportClip
{
    int camera = 1; // 1-8
    qint64 inMs = 0;
    qint64 outMs = 0;
};

struct ExportFile
{
    QString name; // without folder and extension
    QList<ExportClip> clips;
};

struct ExportJob
{
    QString sessionFolder;
    ReplaySessionConfig session;
    QList<ReplayEvent> events;
    QString folder;       // empty: the session's "export" folder
    QString name;         // the operator's base name; may be empty
    QString quality = QStringLiteral("MP4High");
    QString audioSource = QStringLiteral("Master");
    int audioChannels = 2; // AVI only
    bool separate = true;  // one file per event
    int idDigits = 4;
    std::shared_ptr<ExportEncoderFactory> encoders; // MP4 files; null: MP4 is refused
};

struct ExportRate
{
    int numerator = 60000;
    int denominator = 1001;
    double frameMs = 1000.0 / 59.94;
};

// "Avi", "MP4High", "MP4Medium", "MP4Low".
const QStringList &exportQualityNames();
bool isMp4Quality(const QString &quality);
// NTSC rates become n x 1000/1001; the frame length follows the rate's own value.
ExportRate exportRate(const QString &frameRate);
// 10000, 5000 or 2500 kbit/s per million pixels for High, Medium and Low.
int exportVideoKbps(QSize size, const QString &quality);
// The operator's name with separators, the characters other systems forbid and control
// characters replaced by "_", trimmed, and cut to a length every file system takes.
QString exportBaseName(const QString &name);
// One clip per camera bit in camera order; camera 1 when no bit is set.
QList<ExportClip> exportClips(const ReplayEvent &event);
QList<ExportFile> exportFiles(const ExportJob &job, const QDateTime &now);
// Pictures a clip gives: the span in whole frames, rounded up.
qint64 exportFrameCount(const ExportClip &clip, double frameMs);
// folder/name+extension, or "name (2)", "name (3)" ... while such a file exists; empty when the
// name would not stay a plain file name inside the folder.
QString uniqueExportPath(const QString &folder, const QString &name, const QString &extension);
// "Follow" gives the clip's camera, "Camera<n>" camera n, anything else the master sound (9).
int exportAudioSource(const QString &audioSource, int clipCamera);

} // namespace kelm::replay
