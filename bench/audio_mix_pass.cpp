// Times one mix pass of 480 frames with 32 inputs, three sends each, and all seven buses in use,
// and counts the allocations and frees the passes make (the audio thread must make none).
#include "benchcheck.h"
#include "audio/mixer.h"
#include "benchstats.h"
#include "heapcount.h"

#include <QElapsedTimer>
#include <QList>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

using namespace kelm::audio;

using heapcount::counting;
using heapcount::heapCalls;

int main()
{
    benchstats::pinToOneCore();
    Mixer mixer;
    QList<std::shared_ptr<AudioRing>> rings;
    QHash<QUuid, InputMixParams> params;
    for (int n = 0; n < 32; ++n) {
        const QUuid key = QUuid::createUuid();
        rings << mixer.addInput(key, QStringLiteral("Input %1").arg(n + 1));
        InputMixParams p;
        p.gainLeft = 0.8f;
        p.gainRight = 0.7f;
        p.audible = 1.0f;
        p.sendMaster = 0.9f; // Master and two buses: three sends
        p.sendBus[size_t(n % busCount)] = 0.5f;
        p.sendBus[size_t((n + 3) % busCount)] = 0.25f;
        p.headphoneWeight = 0.5f;
        p.cueSend = n == 0 ? 1.0f : 0.0f;
        params.insert(key, p);
    }
    BusParamArray buses;
    for (int b = 0; b < busCount; ++b)
        buses[size_t(b)] = {0.8f, 1.0f, b % 2 ? 1.0f : 0.0f, 0.0f, true};
    MonitorMixParams monitor;
    mixer.setBusParams(buses, monitor);
    mixer.setMixMinusTaps({{1, params.keys().value(0), 1}, {2, params.keys().value(1), 8}});

    std::vector<float> block(size_t(blockFrames) * 2);
    for (int i = 0; i < blockFrames; ++i)
        block[size_t(2 * i)] = block[size_t(2 * i + 1)] = 0.3f * float(std::sin(2.0 * M_PI * i / 48.0));
    // Filled to the target in whole blocks: one write never reads past the block.
    for (const auto &ring : std::as_const(rings)) {
        for (int written = 0; written < defaultTargetFill; written += blockFrames)
            ring->write(block.data(), std::min(blockFrames, defaultTargetFill - written));
    }

    const int passes = 20000;
    QList<double> ms;
    ms.reserve(passes);
    QElapsedTimer timer;
    for (int pass = 0; pass < passes; ++pass) {
        // Parameters move every third pass, as the frame tick would move them.
        if (pass % 3 == 0) {
            for (InputMixParams &p : params)
                p.gainLeft = 0.5f + 0.3f * float(pass % 7) / 7.0f;
            mixer.setInputParams(params, MasterMixParams());
        }
        for (const auto &ring : std::as_const(rings))
            ring->write(block.data(), blockFrames);
        // A retirement halfway through: the strip leaves the table without being freed there.
        if (pass == passes / 2)
            mixer.resetInputStrip(params.keys().value(5));
        counting = true;
        timer.start();
        mixer.mixPass(blockFrames);
        const qint64 ns = timer.nsecsElapsed();
        counting = false;
        ms << double(ns) / 1e6;
    }
    benchcheck::require(mixer.framesMixed() == qint64(passes) * blockFrames,
                        QStringLiteral("the mixer mixed %1 frames of %2").arg(mixer.framesMixed()).arg(qint64(passes) * blockFrames));
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : std::as_const(ms))
        sum += v;
    const double p95 = ms.at(qsizetype(0.95 * ms.size()));
    std::printf("audio mix pass, 32 inputs x 3 sends, 7 buses, 2 mix-minus taps, 480 frames: mean %.4f ms, "
                "p50 %.4f ms, p95 %.4f ms, max %.4f ms (goal < 0.5 ms per 10 ms block: %s); "
                "allocations and frees in the passes: %ld\n",
                sum / ms.size(), ms.at(ms.size() / 2), p95, ms.last(), p95 < 0.5 ? "met" : "missed", heapCalls.load());
    return heapCalls == 0 ? 0 : 1;
}
