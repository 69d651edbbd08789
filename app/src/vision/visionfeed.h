// Keeps the vision service's inputs equal to the inputs the AI camera runs for (and is not paused
// on), at the AI camera's analysis rate, and lets the service take their due pictures once per
// rendered frame. GUI thread.
#pragma once

#include <QObject>
#include <QSet>
#include <QUuid>

namespace kelm {
class Engine;
}

namespace kelm::vision {

class VisionService;

class VisionFeed : public QObject
{
    Q_OBJECT

public:
    VisionFeed(Engine &engine, VisionService &service, QObject *parent = nullptr);

    // One submission pass; connected to the render engine's frame tick.
    void onFrame();
    // Registers and removes inputs after a change of the production or of an AI camera.
    void updateInputs();

private:
    Engine &m_engine;
    VisionService &m_service;
    QSet<QUuid> m_registered;
    double m_rate = 0.0;
};

} // namespace kelm::vision
