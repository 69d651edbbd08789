// The MIDI devices of the system: inputs and outputs listed and opened by name, every incoming
// short message delivered to one handler on the GUI thread, short messages sent to outputs by name.
// Only notes, controllers, program changes and pitch bend travel. GUI thread, except where said.
#pragma once

#include "control/midimessage.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace kelm::control::midi {

using Handler = std::function<void(const QString &device, const Message &message)>;

class Backend
{
public:
    // Closes every input and output; deliveries not yet run are dropped.
    virtual ~Backend() = default;
    virtual QStringList inputNames() const = 0;
    virtual QStringList outputNames() const = 0;
    // Replaces the open inputs by those named (names compared exactly); a device that is missing or
    // will not open is skipped. An empty handler disables delivery.
    virtual void openInputs(const QStringList &names, Handler handler) = 0;
    virtual void openOutputs(const QStringList &names) = 0;
    // To the open outputs of that name; to every open output when the name is empty.
    virtual void send(const QString &device, const Message &message) = 0;
    // Empty while the system's MIDI can be used; else why not, for the operator.
    virtual QString statusText() const = 0;
};

// The ALSA sequencer; a back end with no devices and a status text when it cannot be opened.
std::unique_ptr<Backend> createBackend();

} // namespace kelm::control::midi
