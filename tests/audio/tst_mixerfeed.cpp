// The production's audio state reaches the mixer on the frame tick and the meters come back into
// the state document.
#include "api/statexml.h"
#include "audio/audioengine.h"
#include "audio/mixerfeed.h"
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/switcherstate.h"

#include <QTest>
#include <vector>

using namespace kelm;
using namespace kelm::audio;

class MixerFeedTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void meters_reach_the_state_document()
    {
        testing::EngineRig rig;
        const QUuid key = rig.addInput(QStringLiteral("Mic"));
        InputItem &input = rig.engine->mutableState().inputs.first();
        input.hasAudio = true;
        input.muted = false;
        input.busMask = 1u << 2; // bus B, which has no device: it carries nothing
        media::AudioEngine audio;
        MixerFeed feed(*rig.engine, audio);
        auto ring = audio.mixer().addInputBuffered(key, QStringLiteral("Mic"), 0, ringCapacity, false);
        const std::vector<float> block(size_t(blockFrames) * 2, 0.5f);
        int metersChanged = 0;
        connect(rig.engine.get(), &Engine::metersChanged, this, [&metersChanged] { ++metersChanged; });

        for (int tick = 1; tick <= 6; ++tick) {
            ring->write(block.data(), blockFrames);
            feed.frameTick();
            audio.mixDueBlocks(qint64(tick) * blockFrames);
        }
        QCOMPARE(metersChanged, 2);
        const SwitcherState &state = rig.engine->state();
        QVERIFY2(state.masterMeterF1 > 0.45f && state.masterMeterF1 <= 0.5f, qPrintable(QString::number(state.masterMeterF1)));
        QVERIFY(state.inputs.first().meterF1 > 0.45f);
        QCOMPARE(state.mixer.buses[1].meterF1, 0.0f);
        const QString xml = audioXml(*rig.engine);
        QVERIFY2(xml.contains(QLatin1String("<master volume=\"100\" muted=\"False\" meterF1=\"0.")), qPrintable(xml));

        // The Master fader pulled down in the production: the meter falls with its 0.3 s release.
        rig.engine->mutableState().masterVolume = 50;
        for (int tick = 7; tick <= 12; ++tick) {
            ring->write(block.data(), blockFrames);
            feed.frameTick();
            audio.mixDueBlocks(qint64(tick) * blockFrames);
        }
        QVERIFY2(rig.engine->state().masterMeterF1 < 0.45f,
                 qPrintable(QString::number(rig.engine->state().masterMeterF1)));
    }

    // An input the mixer does not know reads silence rather than its last value.
    void unknown_inputs_read_zero()
    {
        testing::EngineRig rig;
        rig.addInput(QStringLiteral("Gone"));
        rig.engine->mutableState().inputs.first().meterF1 = 0.7f;
        storeMixerLevels(*rig.engine, MixerLevels());
        QCOMPARE(rig.engine->state().inputs.first().meterF1, 0.0f);
    }

    // What the AI stage does reaches each input with the meters; an input without an AI stage reads
    // a neutral one.
    void ai_status_reaches_the_inputs()
    {
        testing::EngineRig rig;
        const QUuid speaker = rig.addInput(QStringLiteral("Speaker"));
        const QUuid music = rig.addInput(QStringLiteral("Music"));
        rig.addInput(QStringLiteral("Plain"));
        rig.input(3).aiGainDb = 4.0f; // left from an earlier report
        rig.input(3).aiSpeech = true;
        MixerLevels levels;
        levels.aiStatus.insert(speaker, {true, -3.5f, true, true, false});
        levels.aiStatus.insert(music, {true, -9.0f, false, false, true});
        storeMixerLevels(*rig.engine, levels);
        QCOMPARE(rig.input(1).aiGainDb, -3.5f);
        QVERIFY(rig.input(1).aiSpeech && !rig.input(1).aiDucked);
        QCOMPARE(rig.input(2).aiGainDb, -9.0f);
        QVERIFY(!rig.input(2).aiSpeech && rig.input(2).aiDucked);
        QCOMPARE(rig.input(3).aiGainDb, 0.0f);
        QVERIFY(!rig.input(3).aiSpeech && !rig.input(3).aiDucked);
    }
};

VASK_TEST_CLASS(MixerFeedTest)
#include "tst_mixerfeed.moc"
