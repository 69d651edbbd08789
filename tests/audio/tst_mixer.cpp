/*
 * Checks how the mixer keeps track of its inputs and how production state is turned into mix
 * parameters; no test here runs a mix pass. The registration tests add and retire inputs, then
 * look at the ring, statistics() and levels(). The parameter tests fill a SwitcherState and
 * Settings by hand and compare the gains and factors computed from them. As no pass runs, a
 * retired strip is still present and can be revived, which one test depends on.
 */
#include "audio/mixer.h"
#include "common/testmain.h"
#include "core/settings.h"
#include "core/switcherstate.h"

#include <QTest>

using namespace kelm;
using namespace kelm::audio;

// Lets the InputItem values of input_params_data travel through a QTest data column and come back
// in QFETCH.
Q_DECLARE_METATYPE(kelm::InputItem)

namespace {

// Bus bits start at 1: bit 1 of busMask is bus A, bit 2 is bus B. Each call makes a new key, so
// two items never share a strip.
InputItem audioInput(int busMask = 0, bool toMaster = true)
{
    InputItem item;
    item.key = QUuid::createUuid();
    item.hasAudio = true;
    item.busMask = quint8(busMask);
    item.toMaster = toMaster;
    return item;
}

// Buses A and B have an output device; the others do not.
Settings twoBuses()
{
    Settings settings;
    // setBusDevice counts buses from 1, whereas sendBus and the bus parameter arrays count from 0:
    // device 1 belongs to sendBus[0].
    settings.setBusDevice(1, QStringLiteral("default"));
    settings.setBusDevice(2, QStringLiteral("Desk speakers"));
    return settings;
}

} // namespace

class MixerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registering_twice_keeps_the_ring()
    {
        Mixer mixer;
        const QUuid key = QUuid::createUuid();
        auto first = mixer.addInput(key, QStringLiteral("Camera"));
        // The key is already live, so the target fill of 4800 and the lock are ignored and the
        // existing ring comes back. The new name is still taken over.
        auto second = mixer.addInputBuffered(key, QStringLiteral("Camera 2"), 4800, 24000, true);
        QCOMPARE(second, first);
        QCOMPARE(first->targetFill(), defaultTargetFill); // a live strip keeps its ring as it is
        QVERIFY(!first->driftLocked());
        QCOMPARE(mixer.statistics().value(0).name, QStringLiteral("Camera 2"));
    }

    void registering_a_retired_key_again_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("lock");
        QTest::addColumn<bool>("keepsSound");
        QTest::addRow("same settings") << defaultTargetFill << false << true;
        QTest::addRow("other fills and lock") << 4800 << true << false;
    }

    // Before the pass removes it, a retired strip is revived; a new source with other
    // settings gets the ring reconfigured rather than the old source's fills, sound and lock.
    void registering_a_retired_key_again()
    {
        QFETCH(int, target);
        QFETCH(bool, lock);
        QFETCH(bool, keepsSound);
        Mixer mixer;
        const QUuid key = QUuid::createUuid();
        auto ring = mixer.addInput(key, QStringLiteral("Old"));
        // Fills are counted in stereo frames, so 3000 frames need 6000 floats.
        std::vector<float> block(2 * 3000, 0.1f);
        ring->write(block.data(), 3000);
        // This retires the strip, but removal waits for a pass and none runs here. The next
        // registration therefore finds the old strip under the same key.
        mixer.resetInputStrip(key);
        auto again = target == defaultTargetFill ? mixer.addInput(key, QStringLiteral("New"))
                                                 : mixer.addInputBuffered(key, QStringLiteral("New"), target, 24000, lock);
        // The ring object is the same in both rows, even where it is reconfigured, so a shared
        // pointer taken earlier still refers to the ring in use.
        QCOMPARE(again, ring);
        QCOMPARE(ring->targetFill(), target);
        QCOMPARE(ring->driftLocked(), lock);
        QCOMPARE(ring->driftCorrection(), lock);
        // With equal settings the 3000 frames already waiting survive. With other settings the
        // ring is emptied, so none of the old source's sound is played as the new one's.
        QCOMPARE(ring->stats().fill, keepsSound ? 3000 : 0);
        QCOMPARE(mixer.statistics().size(), 1);
    }

    void drift_default_spares_locked_rings()
    {
        Mixer mixer;
        auto plain = mixer.addInput(QUuid::createUuid(), QStringLiteral("a"));
        auto locked = mixer.addInputBuffered(QUuid::createUuid(), QStringLiteral("b"), 4800, 24000, true);
        // The default reaches unlocked rings that exist already as well as those added later. A
        // locked ring has correction on from the start and keeps it when the default goes back to
        // false.
        mixer.setDriftCorrectionDefault(true);
        QVERIFY(plain->driftCorrection());
        auto later = mixer.addInput(QUuid::createUuid(), QStringLiteral("c"));
        QVERIFY(later->driftCorrection());
        mixer.setDriftCorrectionDefault(false);
        QVERIFY(!plain->driftCorrection());
        QVERIFY(locked->driftCorrection());
    }

    void gap_handling_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("drift");
        // Matching ignores case, and a text that is not recognised counts as no drift correction.
        QTest::addRow("Resample") << "Resample" << true;
        QTest::addRow("upper case") << "RESAMPLE" << true;
        QTest::addRow("Drop") << "Drop" << false;
        QTest::addRow("unknown") << "Stretch" << false;
    }

    void gap_handling()
    {
        QFETCH(QString, text);
        Settings settings;
        settings.audioGapHandling = text;
        QTEST(driftCorrectionFromSettings(settings), "drift");
    }

    void statistics_latency()
    {
        Mixer mixer;
        const QUuid key = QUuid::createUuid();
        auto ring = mixer.addInput(key, QStringLiteral("Mic"));
        std::vector<float> block(2 * 2400, 0.0f);
        // The latency adds what waits in the ring to the channel delay: 2400 frames are 50 ms and
        // 4800 frames are 100 ms at 48 kHz, 150 ms together.
        ring->write(block.data(), 2400);
        InputMixParams p;
        p.channel.delay = 4800;
        mixer.setInputParams({{key, p}}, MasterMixParams());
        const InputAudioStats row = mixer.statistics().value(0);
        QCOMPARE(row.fill, 2400);
        QCOMPARE(row.written, qint64(2400));
        QCOMPARE(row.latencyMs, 150);
    }

    // AI processors are made outside the lock and kept when AI audio goes off and on again.
    void ai_processor_is_kept()
    {
        Mixer mixer;
        const QUuid key = QUuid::createUuid();
        mixer.addInput(key, QStringLiteral("Mic"));
        InputMixParams p;
        p.ai.enabled = true;
        p.ai.role = 1;
        mixer.setInputParams({{key, p}}, MasterMixParams());
        // An entry in aiStatus shows that the strip has a processor, even though no pass has run
        // yet. Switching AI off must keep the entry; retiring the strip takes it out of the
        // readings at once.
        QVERIFY(mixer.levels().aiStatus.contains(key));
        p.ai.enabled = false;
        mixer.setInputParams({{key, p}}, MasterMixParams());
        QVERIFY(mixer.levels().aiStatus.contains(key));
        mixer.resetInputStrip(key);
        QVERIFY(mixer.levels().aiStatus.isEmpty());
    }

    void input_params_data()
    {
        QTest::addColumn<InputItem>("input");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("right");
        QTest::addColumn<float>("audible");
        QTest::addColumn<float>("sendMaster");
        QTest::addColumn<QList<float>>("sendBus");
        InputItem item = audioInput();
        QTest::addRow("unity") << item << 1.0f << 1.0f << 1.0f << 1.0f << QList<float>{0, 0, 0, 0, 0, 0, 0};
        // Volume 50 gives 0.0625, the fourth power of 0.5. The fader goes into gainLeft and
        // gainRight and leaves audible and the sends alone.
        item.volume = 50;
        QTest::addRow("volume 50") << item << 0.0625f << 0.0625f << 1.0f << 1.0f << QList<float>{0, 0, 0, 0, 0, 0, 0};
        item = audioInput();
        // Balance lowers the side it moves away from and leaves the other at 1: 0.5 to the right
        // gives 1 - 0.5 = 0.5 on the left. The -2 in the next row counts as -1, which silences the
        // right side.
        item.balance = 0.5;
        QTest::addRow("balance right") << item << 0.5f << 1.0f << 1.0f << 1.0f << QList<float>{0, 0, 0, 0, 0, 0, 0};
        item.balance = -2;
        QTest::addRow("balance past left") << item << 1.0f << 0.0f << 1.0f << 1.0f << QList<float>{0, 0, 0, 0, 0, 0, 0};
        // Bits 1 to 3 select buses A, B and C. busVolume counts from 1 like the mask, so
        // busVolume[2] = 50 shows up as 0.0625 in sendBus[1]; bus C's send stays 0 for want of a
        // device.
        item = audioInput(0b1110, false);
        item.busVolume[2] = 50;
        QTest::addRow("bus C has no device") << item << 1.0f << 1.0f << 1.0f << 0.0f
                                             << QList<float>{1, 0.0625f, 0, 0, 0, 0, 0};
        // An input that goes to no mix gets an audible factor of 0, just as a muted one does. The
        // muted row keeps sendMaster at 1, so the mute lives in the audible factor alone.
        item = audioInput(0, false);
        QTest::addRow("in no mix") << item << 1.0f << 1.0f << 0.0f << 0.0f << QList<float>{0, 0, 0, 0, 0, 0, 0};
        item = audioInput();
        item.muted = true;
        QTest::addRow("muted") << item << 1.0f << 1.0f << 0.0f << 1.0f << QList<float>{0, 0, 0, 0, 0, 0, 0};
    }

    void input_params()
    {
        QFETCH(InputItem, input);
        QFETCH(QList<float>, sendBus);
        SwitcherState state;
        state.inputs << input;
        InputItem silent = audioInput();
        silent.hasAudio = false;
        state.inputs << silent;
        const QHash<QUuid, InputMixParams> params = inputMixParams(state, twoBuses());
        QCOMPARE(params.size(), 1); // inputs without audio get no entry
        const InputMixParams p = params.value(input.key);
        // QTEST compares the value with the named column of the current row, so these columns need
        // no QFETCH.
        QTEST(p.gainLeft, "left");
        QTEST(p.gainRight, "right");
        QTEST(p.audible, "audible");
        QTEST(p.sendMaster, "sendMaster");
        for (int n = 0; n < busCount; ++n)
            QCOMPARE(p.sendBus[size_t(n)], sendBus.at(n));
    }

    void transition_fades_data()
    {
        QTest::addColumn<bool>("onOverlay");
        QTest::addColumn<float>("source");
        QTest::addRow("plain") << false << 0.7f;
        QTest::addRow("source also on an overlay") << true << 1.0f;
    }

    void transition_fades()
    {
        QFETCH(bool, onOverlay);
        SwitcherState state;
        InputItem x = audioInput(), y = audioInput();
        // The incoming input is muted and still gets 0.3: during the transition its position
        // decides the factor, not the mute.
        y.muted = true;
        state.inputs << x << y;
        state.transition.running = true;
        state.transition.from = x.key;
        state.transition.to = y.key;
        // At position 0.3 the incoming input stands at 0.3 and the outgoing one at 1 - 0.3 = 0.7.
        // If the outgoing one is also shown on an overlay, it must stay at 1.
        state.transition.position = 0.3;
        if (onOverlay) {
            state.overlays[3].input = x.key;
            state.overlays[3].state = 1;
        }
        const QHash<QUuid, InputMixParams> params = inputMixParams(state, Settings());
        QVERIFY(qAbs(params.value(y.key).audible - 0.3f) < 1e-6f);
        QFETCH(float, source);
        QVERIFY(qAbs(params.value(x.key).audible - source) < 1e-6f);
    }

    void master_and_buses()
    {
        SwitcherState state;
        state.masterVolume = 50;
        state.masterGainDb = 30; // counts as 24
        state.fadeToBlackLevel = 0.5;
        state.masterMuted = true;
        const MasterMixParams withFade = masterMixParams(state, true);
        // The three factors multiply: 24 dB is 15.8489, volume 50 is 0.0625 and half a fade leaves
        // 0.5, about 0.495 in all. The mute does not enter the gain; it is reported apart, in
        // `on`.
        QVERIFY(qAbs(withFade.gain - 15.8489f * 0.0625f * 0.5f) < 1e-3f);
        QCOMPARE(withFade.on, 0.0f);
        state.fadeToBlackLevel = 1.0;
        QCOMPARE(masterMixParams(state, true).gain, 0.0f);
        // With false the fade is left out, so the gain is 15.8489 * 0.0625, about 0.99, even at
        // full black.
        QVERIFY(masterMixParams(state, false).gain > 0.9f);

        state.mixer.buses[0].gainDb = -5; // counts as 0
        state.mixer.buses[0].sendToMaster = true;
        state.mixer.buses[2].solo = true; // bus C has no device
        const BusParamArray buses = busMixParams(state, twoBuses());
        QCOMPARE(buses[0].gain, 1.0f);
        QCOMPARE(buses[0].toMaster, 1.0f);
        QVERIFY(buses[0].assigned);
        QCOMPARE(buses[2].gain, 0.0f);
        QCOMPARE(buses[2].cue, 0.0f);
        QVERIFY(!buses[2].assigned);
        // A solo on a bus without a device does not count as active. The soloed input added below
        // does.
        QCOMPARE(monitorMixParams(state, twoBuses()).soloActive, 0.0f);
        InputItem soloed = audioInput();
        soloed.solo = true;
        state.inputs << soloed;
        QCOMPARE(monitorMixParams(state, twoBuses()).soloActive, 1.0f);
    }

    // Levels and rows for more strips than the readers first make room for.
    void readings_of_many_strips()
    {
        Mixer mixer;
        QList<QUuid> keys;
        for (int i = 0; i < 150; ++i) {
            keys << QUuid::createUuid();
            mixer.addInput(keys.last(), QStringLiteral("in %1").arg(i));
        }
        mixer.resetInputStrip(keys.first()); // retired: left out of both
        const MixerLevels levels = mixer.levels();
        const QList<InputAudioStats> rows = mixer.statistics();
        QCOMPARE(levels.inputs.size(), 149);
        QVERIFY(!levels.inputs.contains(keys.first()));
        QCOMPARE(rows.size(), 149);
        // Rows follow the order of registration. The retired strip was number 0, so the first row
        // left is "in 1" and the last is the key added last.
        QCOMPARE(rows.first().name, QStringLiteral("in 1"));
        QCOMPARE(rows.last().input, keys.last());
    }
};

VASK_TEST_CLASS(MixerTest)
#include "tst_mixer.moc"
