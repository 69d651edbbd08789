// Which sound a consumer takes: a list of mixes, or one input's own sound; and the one call through
// which recorders, encoders and outputs attach a callback to a route. Values: any thread.
#pragma once

#include <QList>
#include <QString>
#include <QUuid>
#include <functional>

namespace kelm::media {
class AudioEngine;
using RouteTapCallback = std::function<void(const float *samples, int channels, int frames, qint64 sampleTime)>;
}

namespace kelm::audio {

struct AudioRoute
{
    QList<int> buses;  // mix indices 0 Master, 1..7 buses A..G, 8 Headphones; empty for an input route
    QUuid input;       // the input of an input route
    int selector = 0;  // input routes: 0 before the fader, 1 after it, 2 also after the audible factor
    int delayMs = 0;   // -2000..2000, applied by the consumer

    bool isEmpty() const { return buses.isEmpty() && input.isNull(); }
};

// "None" gives the empty route; an unknown text gives Master; at most max(channels / 2, 1) mixes.
AudioRoute parseAudioRoute(const QString &text, int channels);
AudioRoute inputAudioRoute(const QUuid &input, int mode);

} // namespace kelm::audio

namespace kelm::media {

// The tap id, 0 when nothing was registered (empty route or empty callback). One bus or an input:
// 2 channels; n buses: 2 x n channels, the mixes' pairs in list order.
int addRouteTap(AudioEngine &engine, const audio::AudioRoute &route, RouteTapCallback callback);

} // namespace kelm::media
