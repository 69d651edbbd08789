// A production for the replay dialogs: the replay module, two camera inputs, the render side the
// replay manager records from, and the manager itself. The engine runs on a manual clock, so
// pictures are recorded only when the test records them. Test thread only.
#pragma once

#include "audio/audioengine.h"
#include "common/enginerig.h"
#include "core/settings.h"
#include "render/cpucompositor.h"
#include "render/mediacache.h"
#include "render/outputframes.h"
#include "render/renderengine.h"
#include "replay/replaymanager.h"
#include "replay/replaymodule.h"
#include "replay/replayreader.h"
#include "replay/replayrecorder.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace replayui {

// The named child of a dialog; a missing one ends the test program, naming it.
template <class T>
T *child(QWidget *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qFatal("no child %s", qPrintable(name));
    return found;
}

inline kelm::ReplayEvent makeEvent(int id, qint64 inMs, qint64 outMs)
{
    kelm::ReplayEvent made;
    made.id = id;
    made.inMs = inMs;
    made.outMs = outMs;
    return made;
}

inline kelm::Settings recordingInto(const QString &folder)
{
    kelm::Settings settings;
    settings.recordingFolder = folder;
    return settings;
}

struct ReplayUiRig
{
    QTemporaryDir dir;
    kelm::testing::EngineRig rig{recordingInto(dir.path())};
    kelm::replay::ReplayModule &module = rig.addModule<kelm::replay::ReplayModule>();
    QUuid camera1 = rig.addInput(QStringLiteral("Cam A"), kelm::InputKind::Capture);
    QUuid clip = rig.addInput(QStringLiteral("Clip"), kelm::InputKind::Colour);
    QUuid camera2 = rig.addInput(QStringLiteral("Cam B"), kelm::InputKind::Capture);
    kelm::MediaCache cache{*rig.engine, QSize(320, 180)};
    kelm::CpuCompositor compositor{&cache, QSize(320, 180)};
    kelm::RenderEngine renderEngine{*rig.engine, cache, &compositor, 50};
    kelm::OutputFrames outputs{*rig.engine, cache, renderEngine};
    kelm::media::AudioEngine audioEngine;
    kelm::replay::ReplayManager manager{*rig.engine, renderEngine, cache, outputs, audioEngine};
    int picture = 0;

    ReplayUiRig()
    {
        rig.defaultOrigin = kelm::OriginUser;
        rig.engine->services().provide<kelm::ReplayControl>(&manager);
    }
    ~ReplayUiRig() { rig.engine->services().withdraw<kelm::ReplayControl>(); }

    kelm::Engine &engine() { return *rig.engine; }
    const kelm::ReplayState &replay() const { return rig.state().replay; }
    kelm::ReplayState &mutableReplay() { return rig.engine->mutableState().replay; }

    // A session of 720x480 at 50p with camera 1 on Cam A, as the API would make it.
    void addSession()
    {
        const kelm::FunctionResult added = rig.call(
            QStringLiteral("AddInput"), {},
            QStringLiteral("Replay|%1|Resolution=720x480|FrameRate=50p|Camera1=%2")
                .arg(dir.filePath(QStringLiteral("Match")), camera1.toString(QUuid::WithoutBraces)));
        QVERIFY2(added.ok, qPrintable(added.message));
    }

    // One recorder tick per 20 ms frame slot, each with a new picture of both cameras.
    void recordSlots(int count)
    {
        static const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
        for (int i = 0; i < count; ++i) {
            QImage image(QSize(160, 90), QImage::Format_ARGB32_Premultiplied);
            image.fill(colours[picture++ % 4]);
            cache.setImage(camera1, image);
            cache.setImage(camera2, image);
            cache.update();
            rig.clock->advanceMs(20);
            manager.recorder().onFrameTick();
        }
    }
};

} // namespace replayui
