// A production with a replay session in a temporary folder, the render side the replay
// recorder and player hang on (media cache, compositor, render engine, output frames), an audio
// engine that is never started, and a camera input whose pictures the test sets itself.
#pragma once

#include "audio/audioengine.h"
#include "render/cpucompositor.h"
#include "render/outputframes.h"
#include "render/renderengine.h"
#include "render/renderfixture.h"
#include "replay/replayrecorder.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>

namespace replaytest {

// Pictures by input key, each with a serial that the test moves on with every new picture.
class TestPictures : public kelm::FrameSource
{
public:
    void show(const QUuid &key, const QImage &picture)
    {
        m_images[key] = picture;
        m_serials[key] = ++m_counter;
    }
    const QImage &image(const QUuid &input) const override
    {
        const auto found = m_images.constFind(input);
        return found == m_images.cend() ? m_empty : *found;
    }
    quint64 serial(const QUuid &input) const override { return m_serials.value(input); }
    QList<QUuid> keys() const override { return m_images.keys(); }
    QRectF contentRect(const QUuid &) const override { return QRectF(0, 0, 1, 1); }
    QRegion dirtyRegion(const QUuid &, quint64) const override { return QRegion(); }

private:
    QHash<QUuid, QImage> m_images;
    QHash<QUuid, quint64> m_serials;
    quint64 m_counter = 0;
    QImage m_empty;
};

// Distinct colours far apart, so that a JPEG round trip keeps them apart.
inline QColor patternColour(int n)
{
    static const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta, Qt::white};
    return colours[n % 7];
}

inline QImage patternPicture(int n, QSize size = QSize(160, 90))
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(patternColour(n));
    return picture;
}

// True when the picture's centre is within a JPEG's error of the colour.
inline bool showsColour(const QImage &picture, const QColor &colour)
{
    if (picture.isNull())
        return false;
    const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    return std::abs(centre.red() - colour.red()) < 40 && std::abs(centre.green() - colour.green()) < 40 &&
           std::abs(centre.blue() - colour.blue()) < 40;
}

struct ReplayRig
{
    QTemporaryDir dir;
    rendertest::Production production{{QColor(Qt::black)}, QSize(320, 180)};
    kelm::CpuCompositor compositor{production.cache.get(), QSize(320, 180)};
    kelm::RenderEngine renderEngine{*production.engine, *production.cache, &compositor, 50};
    kelm::OutputFrames outputs{*production.engine, *production.cache, renderEngine};
    kelm::media::AudioEngine audioEngine;
    TestPictures pictures;
    QUuid camera;
    qint64 clockMs = 1700000000000; // the replay clock the recorder reads

    ReplayRig()
    {
        camera = production.addInput(QStringLiteral("Cam"), kelm::InputKind::Capture);
        kelm::ReplaySessionConfig &session = replay().session;
        session.folder = dir.path() + QStringLiteral("/session");
        session.resolution = QSize(160, 90);
        session.frameRate = QStringLiteral("50p");
        session.cameras[0] = kelm::ReplayCameraSource{kelm::ReplayCameraSource::Input, camera, 1};
    }
    kelm::ReplayState &replay() { return production.engine->mutableState().replay; }
    QString sessionFolder() const { return production.engine->state().replay.session.folder; }
    // The replay input pair as the replay input creation leaves it.
    void addReplayInputs()
    {
        kelm::ReplayState &state = replay();
        state.inputAKey = production.addInput(QStringLiteral("Replay - A"), kelm::InputKind::Replay);
        state.inputBKey = production.addInput(QStringLiteral("Replay - B"), kelm::InputKind::ReplayPreview);
        state.hasInput = true;
    }
};

inline constexpr qint64 kSlotMs = 20; // 50p
inline constexpr qint64 kRecordingStartMs = 1700000000000; // recording times of the hand-written segments

// A recorder on the rig's pictures and clock.
struct RecorderRig : ReplayRig
{
    kelm::replay::ReplayRecorder recorder{*production.engine, renderEngine, pictures, outputs, audioEngine};

    RecorderRig()
    {
        recorder.setClock([this] { return clockMs; });
    }
    QString logPath() const { return QDir(sessionFolder()).filePath(QStringLiteral("session.log")); }
    // One tick in the middle of the frame slot `slot` after the start.
    void tickAt(qint64 startMs, qint64 slot)
    {
        clockMs = startMs + slot * kSlotMs + kSlotMs / 2;
        recorder.onFrameTick();
    }
    QString log() const
    {
        QFile file(logPath());
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }
};

} // namespace replaytest
