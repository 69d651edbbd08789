// The one object through which control devices act on the production: it owns the PTZ manager
// and the tally manager and is the engine's ControlDevices. `main` makes exactly one after the
// engine, hands it to the engine and takes it back before destroying it. GUI thread.
#pragma once

#include "core/controlinterfaces.h"

#include <QObject>

namespace kelm {
class Engine;
struct Settings;
}

namespace kelm::control {

class PtzManager;
class TallyManager;

class ControlHub final : public QObject, public ControlDevices
{
    Q_OBJECT

public:
    explicit ControlHub(Engine &engine, const Settings &settings, QObject *parent = nullptr);
    ~ControlHub() override;

    // The process-wide hub; null before it is made and after it is gone.
    static ControlHub *instance();

    PtzManager *ptz() const { return m_ptz; }
    TallyManager *tally() const { return m_tally; }

    // Reads the tally pin table ("tally/arduinoPins").
    void applySettings(const Settings &settings);

    void refreshActivatorFeedback() override {}
    FunctionResult ptzCommand(const QUuid &input, const QString &function, double speed) override;
    PtzPosition ptzPosition(const QUuid &input) override;
    FunctionResult ptzMoveTo(const QUuid &input, const PtzPosition &position) override;

private:
    PtzManager *m_ptz = nullptr;
    TallyManager *m_tally = nullptr;
};

} // namespace kelm::control
