#include "common/testmain.h"
#include "core/clock.h"
#include "core/engine.h"
#include "vision/visionfeed.h"
#include "vision/visionservice.h"

#include <QtTest>

using namespace kelm;

// The inputs the AI camera runs for, and are not paused, are the vision service's inputs.
class VisionFeedTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheAiCameraInputs()
    {
        Engine engine(std::make_shared<ManualClock>());
        const auto add = [&engine](int type, bool on) {
            InputItem input;
            input.key = QUuid::createUuid();
            input.type = type;
            input.aiCamera.enabled = on;
            engine.mutableState().inputs << input;
            return input.key;
        };
        const QUuid camera = add(InputKind::Capture, true);
        const QUuid off = add(InputKind::Video, false);
        const QUuid audio = add(InputKind::Audio, true);
        vision::VisionService service;
        vision::VisionFeed feed(engine, service);
        feed.updateInputs();
        QCOMPARE(service.inputKeys(), QList<QUuid>{camera});
        QCOMPARE(service.inputSlot(camera).rate, 10.0);

        engine.mutableState().inputs[1].aiCamera.enabled = true;
        engine.mutableState().inputs[0].aiPaused = true;
        Q_EMIT engine.stateChanged();
        QCOMPARE(service.inputKeys(), QList<QUuid>{off});
        engine.mutableState().inputs.removeAt(1);
        Q_EMIT engine.inputsChanged();
        QVERIFY(service.inputKeys().isEmpty());
        QVERIFY(!service.inputKeys().contains(audio));
    }
};

VASK_TEST_CLASS(VisionFeedTest)
#include "tst_visionfeed.moc"
