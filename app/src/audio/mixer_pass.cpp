// The mix pass: one block of every ring into the nine mixes. Audio thread, under the mixer's mutex.
#include "audio/mixer.h"

#include <QMutexLocker>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace kelm::audio {

namespace {

// Applied only where a sample is written to a mix. Meters and the sums passed between stages are
// taken before it, so a bus at 1.5 shows 1.5 and reaches Master unclipped.
float clamp1(float v)
{
    return std::clamp(v, -1.0f, 1.0f);
}

// Meters hold the peak and fall with a 0.3 s time constant.
void updateMeter(float &meter, float peak, float decay)
{
    // Example for 480 frames: decay is about 0.967, so a meter at 1.0 followed by a peak of 0.2
    // shows 0.967. The cut at 1e-6 ends the tail at a true zero instead of letting it shrink into
    // denormal numbers.
    float d = meter * decay;
    if (d < 1e-6f)
        d = 0.0f;
    meter = std::max(d, peak);
}

// Grows only: after the first pass at a size nothing is allocated.
void zeroed(std::vector<float> &buffer, int frames)
{
    // Two samples per frame. Only this block's part is cleared; a buffer grown by a longer block
    // keeps old samples behind it.
    const size_t n = size_t(frames) * 2;
    if (buffer.size() < n)
        buffer.resize(n);
    std::memset(buffer.data(), 0, n * sizeof(float));
}

// prev + (target - prev) x (i + 1) / frames: the block's last frame has exactly the target.
struct Ramp
{
    // Frame 0 is already one step past prev, because prev was the last frame of the preceding
    // block. Example from 0 to 1 over 4 frames: 0.25, 0.5, 0.75, 1.
    float from, delta, frames;
    Ramp(float prev, float target, int count) : from(prev), delta(target - prev), frames(float(count)) {}
    float at(int i) const { return from + delta * float(i + 1) / frames; }
};

// Index 0 is Master and 1 to 7 are the buses, the same order as in the direct and weighted sums;
// so k = 3 reads sendBus[2].
float sendOf(const InputMixParams &p, int k)
{
    return k == 0 ? p.sendMaster : p.sendBus[size_t(k - 1)];
}

} // namespace

// The sums and mixes are cleared because later stages add to them, or leave them alone when a bus
// is idle. The other buffers are only sized, as they are overwritten before they are read.
void Mixer::ensureBuffers(int frames)
{
    for (std::vector<float> &b : m_direct)
        zeroed(b, frames);
    for (std::vector<float> &b : m_weighted)
        zeroed(b, frames);
    for (std::vector<float> &b : m_mixes)
        zeroed(b, frames);
    zeroed(m_cue, frames);
    if (m_scratch.size() < size_t(frames) * 2)
        m_scratch.resize(size_t(frames) * 2);
    if (m_masterSum.size() < size_t(frames) * 2)
        m_masterSum.resize(size_t(frames) * 2);
    for (std::vector<float> *b : {&m_cueInputs, &m_post, &m_audible}) {
        if (b->size() < size_t(frames) * 2)
            b->resize(size_t(frames) * 2);
    }
}

// The stages depend on their order: the inputs fill the send and cue sums, the buses feed Master,
// the headphones and the cue, Master finishes those, and the headphone stage blends them. The
// mutex is held throughout, so targets cannot change within a block.
void Mixer::mixPass(int frames)
{
    // The ramps divide by the frame count, so a pass without frames has to stop here; the mixes
    // then keep their last block.
    if (frames < 1)
        return;
    QMutexLocker lock(&m_mutex);
    ensureBuffers(frames);
    clearInputCaptures();
    // The flag is needed because the pending slot is not empty after an adoption: it holds the
    // retired set, and an unconditional swap would bring that back.
    if (m_mixMinusChanged) {
        // Prepared by setMixMinusTaps; the replaced set waits in the pending slot to be freed there.
        std::swap(m_mixMinus, m_pendingMixMinus);
        m_mixMinusChanged = false;
    }
    // Each stage sets its previous parameters to the target when it is done. These copies let the
    // mix-minus stage, which runs last, follow the same ramps.
    const BusParamArray busPrev = m_busPrev, busTarget = m_busTarget;
    const MasterMixParams masterPrev = m_masterPrev, masterTarget = m_masterTarget;
    const MonitorMixParams monitorPrev = m_monitorPrev, monitorTarget = m_monitorTarget;
    for (InputContribution &c : m_mixMinus->contributions) {
        for (std::vector<float> &d : c.direct)
            zeroed(d, frames);
        zeroed(c.weightedMaster, frames);
        zeroed(c.cue, frames);
    }
    // Computed from the block length, so meters fall at the same rate whatever the size of the
    // pass.
    const float decay = float(std::exp(-(double(frames) / 48000.0) / 0.3));

    mixInputs(frames, decay);
    // The totals that the strips' AI processors were given as current in this pass are handed to
    // them as the previous ones in the next, and a fresh set is started.
    m_automixPrev = m_automixCurrent;
    m_automixCurrent = AiPassTotals();
    // Strips leave the table only once silent; they are freed later, off the audio thread.
    for (auto it = m_strips.begin(); it != m_strips.end();) {
        // mixInputs has just set prev to the target, so zeros here mean the block that faded the
        // strip out has been mixed. Being retired is not enough: erasing earlier would cut the
        // sound off.
        const InputMixParams &p = it->prev;
        if (it->retired && p.gainLeft == 0 && p.gainRight == 0 && p.audible == 0 && p.cueSend == 0) {
            // Moved out before the erase, so the ring and the processor are not destroyed on the
            // audio thread. The push relies on the capacity that registerInput keeps in step with
            // the table.
            m_removed.push_back(std::move(*it));
            it = m_strips.erase(it);
        } else {
            ++it;
        }
    }
    // Taken now because the buses and Master are about to add to the cue sum, while the mix-minus
    // stage needs the part that came from inputs alone.
    if (!m_mixMinus->taps.isEmpty())
        std::copy_n(m_cue.begin(), size_t(frames) * 2, m_cueInputs.begin());
    mixBuses(frames, decay);
    mixMaster(frames, decay);
    mixHeadphones(frames, decay);
    if (!m_mixMinus->taps.isEmpty())
        mixMinusBlocks(frames, busPrev, busTarget, masterPrev, masterTarget, monitorPrev, monitorTarget);
    m_framesMixed += frames;
}

// Takes each strip from its ring through channel strip, AI processing and fader, then adds it to
// the sums of its open sends. x is the processed block before the fader, y the one after it, and z
// that one times the audible factor.
void Mixer::mixInputs(int frames, float decay)
{
    float *x = m_scratch.data();
    for (InputStrip &strip : m_strips) {
        // Stays null unless a mix-minus tap leaves this input out; only then is its share also
        // summed apart.
        InputContribution *own = nullptr;
        for (InputContribution &c : m_mixMinus->contributions) {
            if (c.input == strip.input) {
                own = &c;
                break;
            }
        }
        // Read on each pass, even when the strip is faded down or has no open send, so the
        // source's audio goes on being consumed and the input meter keeps moving.
        strip.ring->read(x, frames);
        float peakL = 0, peakR = 0;
        for (int i = 0; i < frames; ++i) {
            peakL = std::max(peakL, std::abs(x[2 * i]));
            peakR = std::max(peakR, std::abs(x[2 * i + 1]));
        }
        // This peak is the raw input, before channel strip and processor; the display meter
        // further down is taken after them.
        updateMeter(strip.inputPeak[0], peakL, decay);
        updateMeter(strip.inputPeak[1], peakR, decay);

        const InputMixParams &prev = strip.prev;
        const InputMixParams &target = strip.target;
        // Configured only when the settings differ from those in use, as comparing is enough for
        // the usual block where nothing has changed.
        if (!(target.channel == strip.channelStrip.params()))
            strip.channelStrip.configure(target.channel);
        strip.channelStrip.process(x, frames);
        if (strip.ai)
            strip.ai->process(x, frames, target.ai, m_automixPrev, m_automixCurrent);

        int active[8];
        int activeCount = 0;
        for (int k = 0; k < 8; ++k) {
            // A send counts as active when either end of its ramp is non-zero: one going from 1 to
            // 0 still needs this block to fade out. With both ends zero it would add nothing, so
            // it is left out.
            if (sendOf(prev, k) != 0 || sendOf(target, k) != 0)
                active[activeCount++] = k;
        }
        const bool cueActive = prev.cueSend != 0 || target.cueSend != 0;
        const Ramp gainL(prev.gainLeft, target.gainLeft, frames), gainR(prev.gainRight, target.gainRight, frames);
        const Ramp audible(prev.audible, target.audible, frames);
        const Ramp weight(prev.headphoneWeight, target.headphoneWeight, frames);
        float *y = m_post.data();
        float *z = m_audible.data();
        float preL = 0, preR = 0, postL = 0, postR = 0;
        for (int i = 0; i < frames; ++i) {
            const float xl = x[2 * i], xr = x[2 * i + 1];
            // Both peaks leave the audible factor out, so a strip that is made inaudible still
            // shows its level.
            preL = std::max(preL, std::abs(xl));
            preR = std::max(preR, std::abs(xr));
            y[2 * i] = gainL.at(i) * xl;
            y[2 * i + 1] = gainR.at(i) * xr;
            postL = std::max(postL, std::abs(y[2 * i]));
            postR = std::max(postR, std::abs(y[2 * i + 1]));
            const float a = audible.at(i);
            z[2 * i] = a * y[2 * i];
            z[2 * i + 1] = a * y[2 * i + 1];
        }
        // One plain loop per active send, so that the compiler can vectorise it.
        for (int j = 0; j < activeCount; ++j) {
            const int k = active[j];
            const Ramp send(sendOf(prev, k), sendOf(target, k), frames);
            float *direct = m_direct[size_t(k)].data();
            float *weighted = m_weighted[size_t(k)].data();
            float *ownDirect = own ? own->direct[size_t(k)].data() : nullptr;
            // Only the Master send keeps a weighted share of its own, since that is the one
            // weighted sum the mix-minus headphones subtract from.
            float *ownWeighted = own && k == 0 ? own->weightedMaster.data() : nullptr;
            for (int i = 0; i < frames; ++i) {
                const float s = send.at(i), w = weight.at(i);
                const float dl = s * z[2 * i], dr = s * z[2 * i + 1];
                direct[2 * i] += dl;
                direct[2 * i + 1] += dr;
                weighted[2 * i] += w * dl;
                weighted[2 * i + 1] += w * dr;
            }
            // Repeats the products of the loop above, so that what is stored here matches what
            // went into the common sum and can be subtracted again. Keeping it apart leaves the
            // common loop free of branches.
            if (ownDirect) {
                for (int i = 0; i < frames; ++i) {
                    const float s = send.at(i), w = weight.at(i);
                    const float dl = s * z[2 * i], dr = s * z[2 * i + 1];
                    ownDirect[2 * i] += dl;
                    ownDirect[2 * i + 1] += dr;
                    if (ownWeighted) {
                        ownWeighted[2 * i] += w * dl;
                        ownWeighted[2 * i + 1] += w * dr;
                    }
                }
            }
        }
        if (cueActive) {
            // Pre-fader listening takes the block before the fader; neither takes the audible factor.
            const Ramp cueSend(prev.cueSend, target.cueSend, frames);
            // The source is picked by the target and not ramped, so a change of this switch takes
            // effect at the block's first frame.
            const float *u = target.pfl ? x : y;
            for (int i = 0; i < frames; ++i) {
                const float c = cueSend.at(i);
                m_cue[size_t(2 * i)] += c * u[2 * i];
                m_cue[size_t(2 * i + 1)] += c * u[2 * i + 1];
                if (own) {
                    own->cue[size_t(2 * i)] += c * u[2 * i];
                    own->cue[size_t(2 * i + 1)] += c * u[2 * i + 1];
                }
            }
        }
        // Must come before prev is updated, as the capture ramps between the same two parameter
        // sets.
        if (!m_inputCaptures.empty())
            captureInputBlock(strip.input, x, frames, prev, target);
        // Makes the next block's ramps start where these ended.
        strip.prev = strip.target;
        updateMeter(strip.displayLevel[0], target.metersPreFader ? preL : postL, decay);
        updateMeter(strip.displayLevel[1], target.metersPreFader ? preR : postR, decay);
    }
}

// Runs after the inputs and before mixMaster: the scratch buffer, no longer needed for strips, now
// collects what the buses send to Master, and mixMaster reads it from there.
void Mixer::mixBuses(int frames, float decay)
{
    float *toMaster = m_scratch.data();
    std::memset(toMaster, 0, size_t(frames) * 2 * sizeof(float));
    float *headphones = m_mixes[headphonesMix].data();
    for (int n = 1; n <= busCount; ++n) {
        const BusMixParams &prev = m_busPrev[size_t(n - 1)];
        const BusMixParams &target = m_busTarget[size_t(n - 1)];
        float peakL = 0, peakR = 0;
        // A bus that has just been unassigned, or whose last gain was not zero, is still processed
        // so that it can ramp down. A skipped bus keeps the silence written by ensureBuffers, and
        // its meters go on falling.
        if (prev.assigned || target.assigned || prev.gain != 0) {
            const Ramp gain(prev.gain, target.gain, frames), on(prev.on, target.on, frames);
            const Ramp master(prev.toMaster, target.toMaster, frames), cue(prev.cue, target.cue, frames);
            const float *direct = m_direct[size_t(n)].data();
            const float *weighted = m_weighted[size_t(n)].data();
            float *out = m_mixes[size_t(n)].data();
            for (int i = 0; i < frames; ++i) {
                const float g = gain.at(i), o = on.at(i), m = master.at(i), c = cue.at(i);
                for (int side = 0; side < 2; ++side) {
                    const int at = 2 * i + side;
                    // b is after the fader but before the on switch, and feeds the meter and the
                    // cue; v is after both and feeds the bus mix and Master. Example: gain 0.5 and
                    // a sum of 0.8 give b = 0.4; with the bus off v is 0, yet the meter still
                    // shows 0.4.
                    const float b = g * direct[at];
                    (side ? peakR : peakL) = std::max(side ? peakR : peakL, std::abs(b));
                    const float v = o * b;
                    out[at] = clamp1(v);
                    toMaster[at] += m * v;
                    // Uses the weighted sum in place of the direct one, because the headphone
                    // weights differ per input and can't be applied once the inputs are added up.
                    headphones[at] += g * weighted[at] * o * m;
                    m_cue[size_t(at)] += c * b;
                }
            }
        }
        updateMeter(m_busLeft[size_t(n - 1)], peakL, decay);
        updateMeter(m_busRight[size_t(n - 1)], peakR, decay);
    }
    // Done for skipped buses as well, so a bus that is assigned later ramps from its latest
    // parameters.
    m_busPrev = m_busTarget;
}

// Needs the bus sum that mixBuses left in the scratch buffer. It must finish before mixHeadphones,
// which reads the cue sum and the headphone mix completed here.
void Mixer::mixMaster(int frames, float decay)
{
    float *sum = m_masterSum.data();
    const float *fromBuses = m_scratch.data();
    const float *direct = m_direct[0].data();
    float inL = 0, inR = 0;
    for (int i = 0; i < frames; ++i) {
        // Summed into a buffer of its own, because the channel strip works in place and the direct
        // sum is read again by the mix-minus stage.
        sum[2 * i] = fromBuses[2 * i] + direct[2 * i];
        sum[2 * i + 1] = fromBuses[2 * i + 1] + direct[2 * i + 1];
        inL = std::max(inL, std::abs(sum[2 * i]));
        inR = std::max(inR, std::abs(sum[2 * i + 1]));
    }
    updateMeter(m_masterInLevel[0], inL, decay);
    updateMeter(m_masterInLevel[1], inR, decay);
    if (!(m_masterTarget.channel == m_masterStrip.params()))
        m_masterStrip.configure(m_masterTarget.channel);
    m_masterStrip.process(sum, frames);

    const Ramp gain(m_masterPrev.gain, m_masterTarget.gain, frames), on(m_masterPrev.on, m_masterTarget.on, frames);
    const Ramp post(m_monitorPrev.postMasterFader, m_monitorTarget.postMasterFader, frames);
    const Ramp masterCue(m_monitorPrev.masterCue, m_monitorTarget.masterCue, frames);
    float *out = m_mixes[0].data();
    float *headphones = m_mixes[headphonesMix].data();
    const float *weighted = m_weighted[0].data();
    float outL = 0, outR = 0;
    for (int i = 0; i < frames; ++i) {
        const float g = gain.at(i), o = on.at(i), p = post.at(i), mc = masterCue.at(i);
        // Blends between following the Master fader and switch (p = 1) and ignoring them (p = 0).
        // Example with g = 0.5 and o = 1: p = 1 gives 0.5, p = 0 gives 1, and p = 0.5 gives 0.25 +
        // 0.5 = 0.75.
        const float f = p * g * o + (1.0f - p);
        for (int side = 0; side < 2; ++side) {
            const int at = 2 * i + side;
            // After the fader but before the on switch, so the Master meter and the Master cue
            // keep working while Master is switched off.
            const float x = g * sum[at];
            (side ? outR : outL) = std::max(side ? outR : outL, std::abs(x));
            out[at] = clamp1(o * x);
            // The buses have already added their share to this buffer; the inputs sent straight to
            // Master join it here, and the factor then applies to both.
            headphones[at] = (headphones[at] + weighted[at]) * f;
            m_cue[size_t(at)] += mc * x;
        }
    }
    // Only Master's own parameters move on. The monitor's are still needed for the ramps in
    // mixHeadphones.
    m_masterPrev = m_masterTarget;
    updateMeter(m_masterOutLevel[0], outL, decay);
    updateMeter(m_masterOutLevel[1], outR, decay);
}

// Crossfades from the plain headphone mix to the cue sum as solo goes from 0 to 1, in place, so
// each sample is read before it is overwritten. Example: plain 0.8, cue 0.4, solo 0.25 and gain 1
// give 0.1 + 0.6 = 0.7.
void Mixer::mixHeadphones(int frames, float decay)
{
    const Ramp solo(m_monitorPrev.soloActive, m_monitorTarget.soloActive, frames);
    const Ramp gain(m_monitorPrev.headphoneGain, m_monitorTarget.headphoneGain, frames);
    float *out = m_mixes[headphonesMix].data();
    float peakL = 0, peakR = 0;
    for (int i = 0; i < frames; ++i) {
        const float s = solo.at(i), h = gain.at(i);
        for (int side = 0; side < 2; ++side) {
            const int at = 2 * i + side;
            const float v = (s * m_cue[size_t(at)] + (1.0f - s) * out[at]) * h;
            (side ? peakR : peakL) = std::max(side ? peakR : peakL, std::abs(v));
            out[at] = clamp1(v);
        }
    }
    // This is the last stage to ramp from the member values; the mix-minus stage works from the
    // copies made in mixPass.
    m_monitorPrev = m_monitorTarget;
    updateMeter(m_headphoneLevel[0], peakL, decay);
    updateMeter(m_headphoneLevel[1], peakR, decay);
}

// Builds each tap's block by taking the input's own share from a common sum before the gains are
// applied, which avoids mixing the other inputs again. It relies on the direct and weighted sums
// still being as mixInputs left them.
void Mixer::mixMinusBlocks(int frames, const BusParamArray &busPrev, const BusParamArray &busTarget,
                           const MasterMixParams &masterPrev, const MasterMixParams &masterTarget,
                           const MonitorMixParams &monitorPrev, const MonitorMixParams &monitorTarget)
{
    const Ramp masterGain(masterPrev.gain, masterTarget.gain, frames), masterOn(masterPrev.on, masterTarget.on, frames);
    const Ramp solo(monitorPrev.soloActive, monitorTarget.soloActive, frames);
    const Ramp phones(monitorPrev.headphoneGain, monitorTarget.headphoneGain, frames);
    const Ramp post(monitorPrev.postMasterFader, monitorTarget.postMasterFader, frames);
    const Ramp masterCue(monitorPrev.masterCue, monitorTarget.masterCue, frames);
    for (const MixMinusTap &tap : std::as_const(m_mixMinus->taps)) {
        auto found = m_mixMinus->buffers.find(tap.id);
        if (found == m_mixMinus->buffers.end())
            continue;
        std::vector<float> &block = *found;
        if (block.size() < size_t(frames) * 2)
            block.resize(size_t(frames) * 2); // only for blocks longer than the system's 480 frames
        const InputContribution *own = nullptr;
        for (const InputContribution &c : m_mixMinus->contributions) {
            if (c.input == tap.input)
                own = &c;
        }
        float *out = block.data();
        // Without the input's share nothing can be subtracted, so the tap is silent rather than
        // carrying the input it should leave out. An input that has a share but no strip
        // contributes zeros, and nothing is taken away.
        if (!own) {
            std::memset(out, 0, size_t(frames) * 2 * sizeof(float));
            continue;
        }
        // Example: a bus sum of 0.9 with 0.3 from this input, gain 0.5 and the bus on give 0.5 x
        // 0.6 = 0.3. Dividing the sample index by two gives the frame, so left and right share one
        // ramp value.
        if (tap.mix >= 1 && tap.mix <= busCount) {
            const BusMixParams &p = busPrev[size_t(tap.mix - 1)], &t = busTarget[size_t(tap.mix - 1)];
            const Ramp gain(p.gain, t.gain, frames), on(p.on, t.on, frames);
            const float *all = m_direct[size_t(tap.mix)].data();
            const float *mine = own->direct[size_t(tap.mix)].data();
            for (int at = 0; at < frames * 2; ++at)
                out[at] = clamp1(gain.at(at / 2) * on.at(at / 2) * (all[at] - mine[at]));
        } else if (tap.mix == headphonesMix) {
            for (int at = 0; at < frames * 2; ++at) {
                const int i = at / 2;
                const float s = solo.at(i), g = masterGain.at(i), o = masterOn.at(i), p = post.at(i);
                // The same blend of fader and switch as in mixMaster, so the tap follows the
                // headphones when that setting changes.
                const float f = p * g * o + (1.0f - p);
                // Starts from the copy made before the buses ran, because the input's own cue
                // share covers only what it added itself.
                const float cue = (m_cueInputs[size_t(at)] - own->cue[size_t(at)])
                                  + masterCue.at(i) * g * (m_direct[0][size_t(at)] - own->direct[0][size_t(at)]);
                const float plain = f * (m_weighted[0][size_t(at)] - own->weightedMaster[size_t(at)]);
                out[at] = clamp1(phones.at(i) * (s * cue + (1.0f - s) * plain));
            }
        } else {
            for (int at = 0; at < frames * 2; ++at) {
                const int i = at / 2;
                out[at] = clamp1(masterGain.at(i) * masterOn.at(i)
                                 * (m_direct[0][size_t(at)] - own->direct[0][size_t(at)]));
            }
        }
    }
}

} // namespace kelm::audio
