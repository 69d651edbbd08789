// Per-slot health of the live streams, refreshed once a second from the engine's stream states
// or from an information provider that the output side installs. GUI thread.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>

namespace kelm {
class Engine;
}

namespace kelm::ui {

class StreamMonitor : public QObject
{
    Q_OBJECT

public:
    static constexpr int slotCount = 5;

    struct Info
    {
        int state = 0;        // 0 off, 1 connecting, 2 live, 3 reconnecting, 4 error
        double bitrate = -1;  // kb/s, -1 unless live
        std::array<qint64, 4> counters{};
        int index = -1;
        QString name;
        QString text;
        QString address;
    };
    using InfoProvider = std::function<Info(int slot)>;

    StreamMonitor(Engine &engine, QObject *parent = nullptr);

    void setInfoProvider(InfoProvider provider) { m_provider = std::move(provider); }
    Info info(int slot) const;
    // Reads every slot again and emits updated; the 1 s timer calls it.
    void refresh();

Q_SIGNALS:
    void updated();

private:
    Engine &m_engine;
    InfoProvider m_provider;
    std::array<Info, slotCount> m_infos{};
    QTimer m_timer;
};

} // namespace kelm::ui
