/*
 * Builds the timeline document in memory as nested XML elements, in one pass from the sequence
 * header through the video tracks to the audio tracks. Each file gives three clips, one for the
 * picture and two for the sound, tied together by a shared file id. The video tracks have to come
 * first, because they carry the file definitions that the audio clips refer to.
 */
#include "media/outputs/multicordertimeline.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QXmlStreamWriter>

#include <cmath>

namespace kelm::media {
namespace {

void writeRate(QXmlStreamWriter &xml, double frameRate)
{
    const double timebase = std::round(frameRate); // halves away from zero
    xml.writeStartElement(QStringLiteral("rate"));
    xml.writeTextElement(QStringLiteral("timebase"), QString::number(qint64(timebase)));
    xml.writeTextElement(QStringLiteral("ntsc"),
                         std::abs(frameRate - timebase) > 0.01 ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    xml.writeEndElement();
}

// audioTrack 0: the video clip, which holds the file's definition; 1 or 2: an audio clip that
// refers to it.
void writeClip(QXmlStreamWriter &xml, int index, int audioTrack, const QString &file, qint64 frames, double frameRate)
{
    const QString duration = QString::number(frames);
    const QString name = QFileInfo(file).fileName();
    xml.writeStartElement(QStringLiteral("clipitem"));
    // Clip ids must differ within the document: file 2 gives "clip-2-v", "clip-2-a1" and
    // "clip-2-a2".
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("clip-%1-%2")
                                                 .arg(index)
                                                 .arg(audioTrack == 0 ? QStringLiteral("v")
                                                                      : QStringLiteral("a%1").arg(audioTrack)));
    xml.writeTextElement(QStringLiteral("name"), name);
    xml.writeTextElement(QStringLiteral("duration"), duration);
    writeRate(xml, frameRate);
    xml.writeTextElement(QStringLiteral("start"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("end"), duration);
    xml.writeTextElement(QStringLiteral("in"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("out"), duration);
    xml.writeStartElement(QStringLiteral("file"));
    // The same id in all three clips of a file; in an audio clip the element stays empty and
    // serves as the reference.
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("file-%1").arg(index));
    if (audioTrack == 0) {
        xml.writeTextElement(QStringLiteral("name"), name);
        xml.writeTextElement(QStringLiteral("pathurl"), timelinePathUrl(file));
        writeRate(xml, frameRate);
        xml.writeTextElement(QStringLiteral("duration"), duration);
    }
    xml.writeEndElement(); // file
    if (audioTrack != 0) {
        // Tells which sound track of the file this clip plays, 1 or 2.
        xml.writeStartElement(QStringLiteral("sourcetrack"));
        xml.writeTextElement(QStringLiteral("mediatype"), QStringLiteral("audio"));
        xml.writeTextElement(QStringLiteral("trackindex"), QString::number(audioTrack));
        xml.writeEndElement();
    }
    xml.writeEndElement(); // clipitem
}

} // namespace

QString timelinePathUrl(const QString &file)
{
    QString path = QDir::fromNativeSeparators(file);
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1); // the URL's own slash after the host stands for the root
    return QStringLiteral("file://localhost/") + QString::fromLatin1(QUrl::toPercentEncoding(path, "/:"));
}

QByteArray multiCorderTimelineXml(const QString &sequenceName, const QStringList &files, qint64 durationFrames,
                                  double frameRate)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeDTD(QStringLiteral("<!DOCTYPE xmeml>"));
    xml.writeStartElement(QStringLiteral("xmeml"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("5"));
    xml.writeStartElement(QStringLiteral("sequence"));
    xml.writeTextElement(QStringLiteral("name"), sequenceName);
    xml.writeTextElement(QStringLiteral("duration"), QString::number(durationFrames));
    writeRate(xml, frameRate);
    xml.writeStartElement(QStringLiteral("media"));
    xml.writeStartElement(QStringLiteral("video"));
    // One video track per file, so the files lie in parallel from frame 0. Indexes passed on start
    // at 1 and must match those of the audio loop, since they form the file ids.
    for (int i = 0; i < files.size(); ++i) {
        xml.writeStartElement(QStringLiteral("track"));
        writeClip(xml, i + 1, 0, files.at(i), durationFrames, frameRate);
        xml.writeEndElement();
    }
    xml.writeEndElement(); // video
    xml.writeStartElement(QStringLiteral("audio"));
    for (int i = 0; i < files.size(); ++i) {
        // Two tracks per file for stereo sound: three files give three video and six audio tracks.
        for (int track = 1; track <= 2; ++track) {
            xml.writeStartElement(QStringLiteral("track"));
            writeClip(xml, i + 1, track, files.at(i), durationFrames, frameRate);
            xml.writeEndElement();
        }
    }
    xml.writeEndDocument(); // closes audio, media, sequence and xmeml
    return out;
}

} // namespace kelm::media
