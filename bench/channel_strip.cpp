// Times one 480-frame block through a channel strip with every stage on (delay, levels with mono
// sum, ten equaliser bands, compressor, gain, auto gain, gate), the speech detector on one
// 480-sample frame, and a speech input's AI leveller; counts the allocations the strip makes.
#include "audio/aiaudio.h"
#include "audio/channelstrip.h"
#include "benchstats.h"
#include "heapcount.h"

#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

using namespace kelm::audio;

using heapcount::counting;
using heapcount::heapCalls;

namespace {

constexpr int frames = 480;
// Gives nsPerCall 40 rounds of 500 calls to choose the best from.
constexpr int blocks = 20000;

// Speech-like test sound: a noise source through a slow amplitude envelope, both channels.
std::vector<float> testSound(int blockCount)
{
    // The fixed seed gives each run of the program the same sound, so figures can be compared
    // between runs.
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0.0f, 0.1f);
    std::vector<float> out(size_t(blockCount) * frames * 2);
    for (size_t i = 0; i < out.size() / 2; ++i) {
        // Swings between 0 and 1 four times a second at 48000 samples a second: one cycle is 12000
        // samples, with the peak at i = 3000 and silence at i = 9000.
        const float envelope = 0.5f + 0.5f * float(std::sin(double(i) * 2.0 * M_PI * 4.0 / 48000.0));
        out[2 * i] = out[2 * i + 1] = envelope * noise(random);
    }
    return out;
}

// Nanoseconds per call of `step(block index)`: the best of rounds of 500 calls, so that time the
// process spent waiting for a shared machine's other work is left out.
template <typename Step>
double nsPerCall(int count, Step step)
{
    double best = 1e18;
    // The division drops a remainder: 1200 calls would give two rounds, and fewer than 500 none,
    // which returns the starting 1e18. Step indexes run on from round to round.
    for (int round = 0; round < count / 500; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int b = 0; b < 500; ++b)
            step(round * 500 + b);
        best = std::min(best, double(timer.nsecsElapsed()) / 500.0);
    }
    return best;
}

} // namespace

int main()
{
    benchstats::pinToOneCore();
    const std::vector<float> sound = testSound(100);
    std::vector<float> block(size_t(frames) * 2);
    // Refills the one working block from the 100 prepared ones, wrapping round: b = 101 copies
    // block 1, from float 960 on. Each step that works on the block loads it first, so it starts
    // from the test sound and not from what the call before left there.
    const auto load = [&](int b) { std::copy_n(sound.begin() + ptrdiff_t(b % 100) * frames * 2, frames * 2, block.begin()); };

    ChannelStrip strip;
    ChannelStrip::DelayLine line = ChannelStrip::makeDelayLine();
    strip.adoptDelayLine(line);
    StripParams p;
    p.delay = 4800;
    p.monoSum = true;
    p.leftLevel = 0.8f;
    p.rightLevel = 0.7f;
    p.eqOn = true;
    // Even bands get -3 dB and odd ones +3 dB, so none is left at 0 dB.
    for (int i = 0; i < eqBandCount; ++i)
        p.eqGainDb[size_t(i)] = float(i % 2 ? 3 : -3);
    p.compressorOn = true;
    p.ratio = 4;
    p.thresholdDb = -24;
    p.gain = 1.5f;
    p.autoGainOn = true;
    p.gateOn = true;
    p.gateThresholdDb = -50;
    strip.configure(p);

    // The cost of the refill alone, taken first because it is subtracted from the strip, stage and
    // leveller figures below.
    const double copyNs = nsPerCall(blocks, load);
    // Switched on only after the strip, its delay line and the sound exist, so their setup is not
    // counted.
    counting = true;
    const double stripNs = nsPerCall(blocks, [&](int b) {
        load(b);
        strip.process(block.data(), frames);
    }) - copyNs;
    counting = false;
    // Reads and clears the counter in one step, so the leveller's count further down starts at
    // zero.
    const long stripAllocations = heapCalls.exchange(0);

    // One stage at a time, for where the time goes.
    const std::pair<const char *, void (*)(StripParams &)> stages[] = {
        {"delay", [](StripParams &q) { q.delay = 4800; }},
        {"levels and mono sum", [](StripParams &q) { q.monoSum = true; q.leftLevel = 0.8f; }},
        {"equaliser, ten bands", [](StripParams &q) {
             q.eqOn = true;
             for (int i = 0; i < eqBandCount; ++i)
                 q.eqGainDb[size_t(i)] = float(i % 2 ? 3 : -3);
         }},
        {"compressor", [](StripParams &q) { q.compressorOn = true; q.ratio = 4; q.thresholdDb = -24; }},
        {"auto gain", [](StripParams &q) { q.autoGainOn = true; }},
        {"gate", [](StripParams &q) { q.gateOn = true; q.gateThresholdDb = -50; }},
    };
    for (const auto &[name, set] : stages) {
        // A fresh strip and delay line per stage, so no state carries over from the stage before.
        // The gain stage runs in all six figures, so their sum counts it six times.
        ChannelStrip one;
        ChannelStrip::DelayLine oneLine = ChannelStrip::makeDelayLine();
        one.adoptDelayLine(oneLine);
        StripParams q;
        q.gain = 1.5f; // never the neutral shortcut
        set(q);
        one.configure(q);
        const double ns = nsPerCall(blocks, [&](int b) {
            load(b);
            one.process(block.data(), frames);
        }) - copyNs;
        std::printf("  %s with the gain stage: %.2f us per block\n", name, ns / 1000.0);
    }

    std::unique_ptr<SpeechDetector> detector = makeSpeechDetector();
    std::vector<float> mono(frames);
    float sink = 0;
    const double detectorNs = nsPerCall(blocks, [&](int b) {
        const float *x = sound.data() + size_t(b % 100) * frames * 2;
        // Both channels of the test sound are equal, so the left one alone loses nothing. This
        // copy stays in the detector's figure, which has no copyNs taken off.
        for (int i = 0; i < frames; ++i)
            mono[size_t(i)] = x[2 * i];
        // Summing the results and using the sum in the exit code keeps the compiler from dropping
        // the calls as unused.
        sink += detector->probability(mono.data());
    });

    AiLeveller leveller;
    leveller.setDetector(makeSpeechDetector());
    AiStripSettings speech;
    speech.enabled = true;
    speech.role = 1;
    speech.audible = true;
    speech.automix = true;
    AiPassTotals previous, current;
    counting = true;
    const double levellerNs = nsPerCall(blocks, [&](int b) {
        load(b);
        // Hands each pass the totals gathered by the one before it and an empty set to fill; the
        // first pass gets default totals as its previous ones.
        previous = current;
        current = AiPassTotals();
        leveller.process(block.data(), frames, speech, previous, current);
    }) - copyNs;
    counting = false;
    const long levellerAllocations = heapCalls.exchange(0);

    std::printf("channel strip, every stage on: %.2f us per 480-frame block (goal < 15 us: %s), %ld allocations\n",
                stripNs / 1000.0, stripNs < 15000.0 ? "met" : "missed", stripAllocations);
    // A 10 ms block is 10,000,000 ns, so dividing by 100,000 gives per cent: 200,000 ns prints as
    // 200 us and 2 %.
    std::printf("speech detector: %.2f us per 480-sample frame (%.2f %% of the 10 ms block)\n", detectorNs / 1000.0,
                detectorNs / 100000.0);
    std::printf("AI leveller, speech with its detector: %.2f us per 480-frame block, %ld allocations\n",
                levellerNs / 1000.0, levellerAllocations);
    // The exit code does not depend on the goal or the allocation counts; those are only printed.
    return sink < 0 ? 1 : 0;
}
