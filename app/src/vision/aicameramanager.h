// The AI camera manager: the framing status of every input the AI camera runs for, as the input
// settings page and the statistics read it, and the analysis rate shared by all of them. While the
// vision service loads its analyser the inputs read "starting", once it analyses "searching",
// without one "vision not available"; a paused input reads "paused" with its reason.
// The program makes one at start and it registers itself as the instance. GUI thread.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QUuid>

namespace kelm {
class Engine;
}

namespace kelm::vision {

struct AiCameraStatus
{
    enum State { Off = 0, Starting = 1, VisionUnavailable = 2, Searching = 3, Tracking = 4, HoldingOnAir = 5,
                 Paused = 6 };
    int state = Off;
    QString reason; // of a pause
    bool ptz = false;
    bool onAir = false;
    int persons = 0;
    bool zoomLimit = false;
    double digitalZoom = 1.0;

    friend bool operator==(const AiCameraStatus &, const AiCameraStatus &) = default;
};

class AiCameraManager : public QObject
{
    Q_OBJECT

public:
    explicit AiCameraManager(Engine &engine, QObject *parent = nullptr);
    ~AiCameraManager() override;

    // Null when the program made none.
    static AiCameraManager *instance();

    // Defaults for an input it has no status for.
    AiCameraStatus statusFor(const QUuid &key) const;
    // Clamped to 2 to 30 frames a second, for the analysis of every AI camera input.
    void setVisionFps(double fps);
    double visionFps() const { return m_visionFps; }

Q_SIGNALS:
    void statusChanged(const QUuid &key);

private:
    void update();

    Engine &m_engine;
    QHash<QUuid, AiCameraStatus> m_status;
    double m_visionFps = 10.0;
};

} // namespace kelm::vision
