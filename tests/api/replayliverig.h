// The program's replay side on a steady clock for end-to-end tests through the HTTP API: two
// looping clips that ffmpeg makes (their frame number drawn as blocks, each with a tone) feed
// camera inputs through the file player, as a camera device would; the render engine ticks on
// its own timer.
#pragma once

#include "api/apicall.h"
#include "api/apiserver.h"
#include "audio/audioengine.h"
#include "audio/audioring.h"
#include "audio/mixer.h"
#include "core/clock.h"
#include "core/engine.h"
#include "media/filefixtures.h"
#include "media/mediafileplayer.h"
#include "render/cpucompositor.h"
#include "render/mediacache.h"
#include "render/outputframes.h"
#include "render/renderengine.h"
#include "replay/replaymanager.h"
#include "replay/replaymodule.h"

#include <QTemporaryDir>

namespace replayapitest {

using namespace kelm;
using namespace mediatest;

inline Settings liveRigSettings(const QString &folder)
{
    Settings settings;
    settings.recordingFolder = folder;
    settings.displayOutputSize = QSize(320, 180);
    return settings;
}

// The program's replay side on a steady clock, with real file sources and the HTTP API.
struct LiveReplayRig
{
    QTemporaryDir dir;
    std::unique_ptr<Engine> engine =
        std::make_unique<Engine>(std::make_shared<SteadyClock>(), liveRigSettings(dir.filePath(QStringLiteral("rec"))));
    MediaCache cache{*engine, QSize(320, 180)};
    CpuCompositor compositor{&cache, QSize(320, 180)};
    RenderEngine renderEngine{*engine, cache, &compositor, 25};
    OutputFrames outputs{*engine, cache, renderEngine};
    media::AudioEngine audio;
    QList<QUuid> cameras;
    std::vector<std::unique_ptr<media::MediaFilePlayer>> players;
    std::unique_ptr<replay::ReplayManager> manager;
    std::unique_ptr<ApiServer> server;

    LiveReplayRig()
    {
        engine->addModule(std::make_unique<replay::ReplayModule>(*engine));
        audio.setOutputsDisabled(true);
        audio.start(QStringLiteral("none"));
        manager = std::make_unique<replay::ReplayManager>(*engine, renderEngine, cache, outputs, audio);
        engine->services().provide<ReplayControl>(manager.get());
        server = std::make_unique<ApiServer>(*engine);
        QString error;
        if (!server->listen(QStringLiteral("127.0.0.1"), 0, &error))
            qFatal("%s", qPrintable(error));
        renderEngine.start();
    }
    ~LiveReplayRig()
    {
        server.reset();
        engine->services().withdraw<ReplayControl>();
        manager.reset();
        players.clear();
    }
    HttpAnswer api(const QString &function, const QString &value = {}, const QString &input = {},
                   const QString &channel = {})
    {
        return callReplayFunction(server->port(), function, value, input, channel);
    }
    // A camera input whose pictures and sound come from the clip, looping.
    void addCamera(const QString &title, const QString &clip)
    {
        InputItem item;
        item.key = QUuid::createUuid();
        item.type = InputKind::Capture;
        item.title = title;
        item.hasAudio = true;
        engine->mutableState().inputs << item;
        engine->markInputsChanged();
        cameras << item.key;
        const std::shared_ptr<audio::AudioRing> ring = audio.mixer().addInput(item.key, title);
        media::MediaFilePlayer::Sinks sinks;
        sinks.picture = [this, key = item.key](const RawFrame &frame) { cache.setFrame(key, frame); };
        sinks.sound = [ring](const void *data, qint64 bytes, const QAudioFormat &) {
            ring->write(static_cast<const float *>(data), int(bytes / qint64(2 * sizeof(float))));
        };
        players.push_back(std::make_unique<media::MediaFilePlayer>(sinks, media::MediaFilePlayer::Options{}));
        players.back()->setLoops(-1);
        players.back()->setSource(clip);
        players.back()->play();
    }
    const ReplayState &replay() const { return engine->state().replay; }
    // The frame number the cache shows for the input now; -1 before a picture.
    int liveCounter(const QUuid &key) const
    {
        const QImage &picture = cache.image(key);
        return picture.width() < 16 ? -1 : readCounter(picture);
    }
};

// Four seconds of 25 numbered pictures a second with a tone.
inline bool makeNumberedClip(const QString &path, double hz, QString *error)
{
    const ToolResult r = runTool(
        QStringLiteral("ffmpeg"),
        {"-v", "error", "-y", "-f", "lavfi", "-i", counterFilter(25, {256, 144}, 0, 4), "-f", "lavfi", "-i",
         QStringLiteral("sine=f=%1:r=48000:d=4").arg(hz), "-c:v", "libx264", "-g", "25", "-pix_fmt", "yuv420p",
         "-c:a", "aac", "-shortest", path},
        120000);
    if (r.exitCode != 0)
        *error = QString::fromUtf8(r.err);
    return r.exitCode == 0;
}

} // namespace replayapitest
