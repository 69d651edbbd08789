// An external output device: a back end that takes the program pictures and sound of one
// external output slot. start and stop: GUI thread; pushFrame: the frame-delivering thread;
// writeAudio: the audio thread. pushFrame and writeAudio may run at the same time.
#pragma once

#include "core/outputsconfig.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace kelm::media {

class ExternalBackend
{
public:
    virtual ~ExternalBackend() = default;
    virtual QString id() const = 0;
    virtual QString displayName() const = 0;
    virtual QStringList deviceNames() const = 0;
    // slot 1..4; false with `error` filled when the device cannot open.
    virtual bool start(int slot, const OutputsConfig::ExternalOutput &settings, QSize size, double fps,
                       QString *error) = 0;
    virtual void pushFrame(const QImage &picture, qint64 timeNs) = 0;
    // frameCount interleaved frames with exactly the device's channel count.
    virtual void writeAudio(const float *frames, int frameCount) = 0;
    virtual void stop() = 0; // safe when not started
};

} // namespace kelm::media
