/*
 * Translates settings texts into mix indices and device channel maps, and places the mixes on a
 * device's channels. outputRoutingFromSettings collects nine device and channel texts, and
 * outputDeviceSpecs parses them and groups them by device. The resulting specs carry all that
 * interleave needs, so no text is parsed while samples are copied. The order in which maps are
 * added matters, because interleave gives a contested channel to the earlier map.
 */
#include "audio/routetexts.h"

#include "core/busnames.h"
#include "core/settings.h"

#include <QRegularExpression>
#include <algorithm>

namespace kelm::audio {

namespace {

// The complete list of letter combinations accepted; another one, such as "AC", gives an empty
// list.
const char *const combinationCodes[] = {"MA", "MAB", "MABC", "MABCDEFG", "AB", "CD", "DE", "FG", "ABCD", "DEFG"};

// M gives 0, A gives 1 and G gives 7. Called only with letters from the codes above, so no range
// check is needed.
int letterMix(QChar letter)
{
    return letter == QLatin1Char('M') ? 0 : letter.unicode() - 'A' + 1;
}

// Reads a decimal channel number; anything past 32 is simply out of range.
int channelNumber(const QString &digits)
{
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok ? n : 1000;
}

} // namespace

QList<int> parseBusList(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("Master"), Qt::CaseInsensitive) == 0)
        return {0};
    if (t.compare(QLatin1String("Headphones"), Qt::CaseInsensitive) == 0)
        return {8};
    if (t.startsWith(QLatin1String("Bus"), Qt::CaseInsensitive)) {
        const int n = busIndexFromLetter(t);
        return n >= 1 ? QList<int>{n} : QList<int>{};
    }
    const QString upper = t.toUpper();
    for (const char *code : combinationCodes) {
        // Matching ignores case: "mab" yields 0, 1, 2, in the order of the letters.
        if (upper == QLatin1String(code)) {
            QList<int> mixes;
            for (QChar letter : upper)
                mixes << letterMix(letter);
            return mixes;
        }
    }
    return {};
}

QString normalizeDeviceName(const QString &text, bool defaultWhenEmpty)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return defaultWhenEmpty ? QStringLiteral("default") : QString();
    // The empty result is what outputDeviceSpecs takes as the sign to leave the entry out.
    if (t.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0
        || t.compare(QLatin1String("enabled"), Qt::CaseInsensitive) == 0)
        return QString();
    return t;
}

bool parseOutputChannels(const QString &text, int *first, bool *mono)
{
    static const QRegularExpression pair(QStringLiteral("^\\s*(\\d+)\\s*\\+\\s*(\\d+)\\s*$"));
    static const QRegularExpression single(QStringLiteral("^\\s*(\\d+)\\s*$"));
    // Only a truly empty text means the first pair. Text made of blanks matches neither pattern
    // and fails.
    const QString t = text.isEmpty() ? QStringLiteral("1 + 2") : text;
    QRegularExpressionMatch m = pair.match(t);
    if (m.hasMatch()) {
        const int n = channelNumber(m.captured(1)), k = channelNumber(m.captured(2));
        // "3 + 4" passes and gives first = 2, counted from 0. "2 + 3" fails because a pair must
        // start on an odd channel.
        if (n <= 0 || n % 2 == 0 || k != n + 1 || k > 32)
            return false;
        *first = n - 1;
        *mono = false;
        return true;
    }
    m = single.match(t);
    if (!m.hasMatch())
        return false;
    const int n = channelNumber(m.captured(1));
    if (n < 1 || n > 32)
        return false;
    *first = n - 1;
    *mono = true;
    return true;
}

void OutputDeviceSpec::interleave(const float *const mixes[9], int frames, float *out) const
{
    const int c = channels;
    // Channels that no map fills stay silent. The max keeps a negative frame count from turning
    // into a huge unsigned length.
    std::fill(out, out + size_t(c) * size_t(std::max(frames, 0)), 0.0f);
    quint64 used = 0;
    for (const OutputChannelMap &map : maps) {
        const float *src = mixes[std::clamp(map.mix, 0, 8)];
        const int first = map.channels.first;
        const bool mono = map.channels.mono;
        // Skips a map that does not fit the device's channels. The limit of 62 keeps a pair's two
        // mask bits inside 64 bits.
        if (!src || first < 0 || first + (mono ? 1 : 2) > c || first > 62)
            continue;
        // One bit per channel: a pair at 2 takes the mask 1100 in binary, so a later mono map at
        // 3, mask 1000, overlaps and is dropped whole.
        const quint64 mask = (mono ? quint64(1) : quint64(3)) << first;
        if (used & mask)
            continue;
        used |= mask;
        for (int f = 0; f < frames; ++f) {
            float *frame = out + size_t(f) * size_t(c);
            if (mono) {
                // Halving the sum keeps two full-scale sides from exceeding full scale.
                frame[first] = (src[2 * f] + src[2 * f + 1]) * 0.5f;
            } else {
                frame[first] = src[2 * f];
                frame[first + 1] = src[2 * f + 1];
            }
        }
    }
}

OutputRouting outputRoutingFromSettings(const Settings &settings)
{
    OutputRouting routing;
    // An empty text gives Master and Headphones the default device, but leaves a bus without one.
    routing[0] = {normalizeDeviceName(settings.audioOutputDevice, true), settings.audioOutputChannels};
    routing[8] = {normalizeDeviceName(settings.audioHeadphonesDevice, true), settings.audioHeadphonesChannels};
    for (int bus = 1; bus <= 7; ++bus)
        routing[size_t(bus)] = {normalizeDeviceName(settings.busDevice(bus), false), settings.busChannels(bus)};
    return routing;
}

QList<OutputDeviceSpec> outputDeviceSpecs(const OutputRouting &routing,
                                          const std::function<QString(const QString &)> &resolver)
{
    QList<OutputDeviceSpec> specs;
    // This order sets the priority in interleave: with Headphones and Master both on "1 + 2" of
    // one device, Headphones keeps the pair and Master is skipped there.
    for (int entry : {8, 0, 1, 2, 3, 4, 5, 6, 7}) {
        const OutputRoutingEntry &route = routing[size_t(entry)];
        if (route.device.isEmpty())
            continue;
        const QString id = resolver ? resolver(route.device) : route.device;
        if (id.isEmpty())
            continue;
        int first = 0;
        bool mono = false;
        // Unreadable channel text falls back to the first stereo pair instead of dropping the
        // output.
        if (!parseOutputChannels(route.channels, &first, &mono)) {
            first = 0;
            mono = false;
        }
        // Compares resolved ids, so two texts that resolve to the same device share one spec.
        auto spec = std::find_if(specs.begin(), specs.end(), [&](const OutputDeviceSpec &s) { return s.deviceId == id; });
        if (spec == specs.end()) {
            OutputDeviceSpec fresh;
            fresh.deviceId = id;
            specs << fresh;
            spec = specs.end() - 1;
        }
        spec->maps << OutputChannelMap{entry, ChannelSpec{first, mono}};
        // Grows to the highest channel in use: a pair at first = 4 needs 6 channels, a mono map at
        // 2 needs 3.
        spec->channels = std::max(spec->channels, first + (mono ? 1 : 2));
    }
    return specs;
}

} // namespace kelm::audio
