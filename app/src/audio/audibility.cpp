/*
 * Works out whether an input can be heard on an output now and, if not, gives an obstacle as a
 * code with a text. diagnoseInputAudibility checks the input's own state and fader, then follows
 * its sends through the master and the buses and keeps the loudest path. No sound is measured: the
 * level is a product of gains taken from SwitcherState and Settings, so a silent source can count
 * as audible.
 */
#include "audio/audibility.h"

#include "audio/gainlaws.h"
#include "audio/mixparams.h"
#include "audio/routetexts.h"
#include "core/busnames.h"
#include "core/settings.h"
#include "core/switcherstate.h"

namespace kelm::audio {

namespace {

constexpr double threshold = 0.0031622776601683794; // 10^-2.5, -50 dB: every gain test
constexpr double quietest = 0.001;                    // -60 dB: the final level

AudibilityReport notAudible(int code, const QString &reason, double level = 0)
{
    return {false, code, reason, level};
}

bool inBus(const InputItem &input, int bus)
{
    return (input.busMask & (1u << bus)) != 0;
}

// The audio route texts of the recordings, streams and outputs that take sound now.
QList<QString> activeRoutes(const Settings &settings)
{
    const OutputsConfig &o = settings.outputs;
    QList<QString> routes;
    // The MP3 format counts even with recordingAudioOn off.
    if (o.recordingAudioOn || o.recordingFormat.compare(QLatin1String("MP3"), Qt::CaseInsensitive) == 0)
        routes << o.recordingAudio;
    routes << o.recorder2.audio;
    for (const OutputsConfig::StreamSlot &slot : o.streaming.streamSlots) {
        if (slot.destination.compare(QLatin1String("None"), Qt::CaseInsensitive) != 0)
            routes << slot.quality.audioChannels;
    }
    for (size_t n = 0; n < o.net.size(); ++n) {
        if (o.net[n].ndi || o.net[n].omt || o.net[n].srt)
            routes << o.net[n].audioChannels;
        if (o.external[n].virtualDevice || o.external[n].renderer)
            routes << o.external[n].audioChannels;
    }
    return routes;
}

} // namespace

bool routeIncludesBus(const QString &routeText, int mix)
{
    return parseBusList(routeText).contains(mix);
}

bool busFeedsOutput(const Settings &settings, int bus)
{
    if (!isBusDeviceAssigned(settings, bus))
        return false;
    // A device text other than empty or "enabled" is an output by itself; otherwise an active
    // route has to name the bus.
    const QString device = settings.busDevice(bus).trimmed();
    if (!device.isEmpty() && device.compare(QLatin1String("enabled"), Qt::CaseInsensitive) != 0)
        return true;
    const QList<QString> routes = activeRoutes(settings);
    return std::any_of(routes.begin(), routes.end(), [bus](const QString &r) { return routeIncludesBus(r, bus); });
}

AudibilityReport diagnoseInputAudibility(const SwitcherState &state, const Settings &settings, const InputItem &input)
{
    if (!input.hasAudio)
        return notAudible(1, QStringLiteral("no audio"));
    // 0xFE covers bits 1 to 7; bit 0 alone does not count as a route.
    if (!input.toMaster && (input.busMask & 0xFE) == 0)
        return notAudible(3, QStringLiteral("routed nowhere"));

    const double d = inputAudibleFactor(state, input);
    if (d < threshold) {
        // The mute is named as the cause only without audioAuto; with it, the Follow or transition
        // text is given even for a muted input.
        if (!input.muted || input.audioAuto)
            return notAudible(4, QStringLiteral("not audible now (Follow / transition)"));
        return notAudible(2, QStringLiteral("muted"));
    }
    const double f = faderGain(input.volume);
    const double b = std::clamp(input.balance, -1.0, 1.0);
    // Takes the louder side: at balance 0.5 the sides are 0.5 f and f, so g is f.
    const double g = std::max(f * (b > 0 ? 1.0 - b : 1.0), f * (b < 0 ? 1.0 + b : 1.0));
    if (g < threshold)
        return notAudible(5, QStringLiteral("fader down"));

    // Stays 0 while the master is muted, which closes the paths through it below.
    double w = 0;
    if (!state.masterMuted) {
        w = double(dbGain(state.masterGainDb)) * faderGain(state.masterVolume);
        if (settings.audioFtbIncludesAudio)
            w *= 1.0 - std::clamp(state.fadeToBlackLevel, 0.0, 1.0);
    }

    // Keeps the first obstacle met, reported only if no path turns out open. Code 8 stays for a
    // bus without an output and for no route at all.
    QString pending;
    int pendingCode = 8;
    double best = 0;
    if (input.toMaster) {
        const double e = faderGain(input.busVolume[0]);
        if (e < threshold) {
            pending = QStringLiteral("Master send down");
            pendingCode = 5;
        } else if (w < threshold) {
            pending = state.masterMuted ? QStringLiteral("Master muted") : QStringLiteral("Master down");
            pendingCode = 6;
        } else {
            best = std::max(best, e * w);
        }
    }
    for (int n = 1; n <= busCount; ++n) {
        if (!inBus(input, n) || !isBusDeviceAssigned(settings, n))
            continue;
        // The mixer's buses start at index 0 with bus 1, while busVolume has the master send at 0
        // and bus n at n.
        const BusState &bus = state.mixer.buses[size_t(n - 1)];
        const double j = double(dbGain(bus.gainDb)) * faderGain(bus.volume);
        const double k = faderGain(input.busVolume[size_t(n)]);
        if (bus.muted || j < threshold || k < threshold) {
            if (pending.isEmpty()) {
                pending = QStringLiteral("bus %1 muted or down").arg(busLetter(n));
                pendingCode = 7;
            }
            continue;
        }
        // The better of two paths, not their sum: with k and j at 0.5 and w at 0.8, the master
        // gives 0.2 and the bus's own output 0.25, so l is 0.25.
        double l = bus.sendToMaster && w >= threshold ? w * k * j : 0.0;
        if (busFeedsOutput(settings, n))
            l = std::max(l, k * j);
        if (l <= 0 && pending.isEmpty())
            pending = QStringLiteral("bus %1 feeds no output").arg(busLetter(n));
        best = std::max(best, l);
    }
    if (best <= 0)
        return notAudible(pendingCode, pending.isEmpty() ? QStringLiteral("not routed to an output") : pending);
    // Gains that pass one by one can still be too low together: three of 0.05 give 0.000125, below
    // quietest.
    const double level = best * d * g;
    if (level >= quietest)
        return {true, 0, QString(), level};
    return notAudible(9, QStringLiteral("too quiet in the output"), level);
}

} // namespace kelm::audio
