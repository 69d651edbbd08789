#include "ui/statusbar/streammonitor.h"

#include "core/engine.h"

namespace kelm::ui {

StreamMonitor::StreamMonitor(Engine &engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &StreamMonitor::refresh);
    m_timer.start();
    refresh();
}

StreamMonitor::Info StreamMonitor::info(int slot) const
{
    if (slot < 0 || slot >= slotCount)
        return Info();
    return m_infos.at(size_t(slot));
}

void StreamMonitor::refresh()
{
    const auto &streams = m_engine.state().streams;
    for (int slot = 0; slot < slotCount; ++slot) {
        Info info;
        if (m_provider) {
            info = m_provider(slot);
        } else if (size_t(slot) < streams.size()) {
            info.state = streams.at(size_t(slot)).state;
            info.text = streams.at(size_t(slot)).text;
        }
        m_infos.at(size_t(slot)) = info;
    }
    Q_EMIT updated();
}

} // namespace kelm::ui
