/*
 * Merges bursts of engine signals into one callback by means of a zero-interval, single-shot
 * timer. onEngineChanged starts the timer unless a filter drops the change; run, called by the
 * timer or by flush, compares a followed input with its last copy before it calls back.
 */
#include "ui/enginewatch.h"

#include "core/engine.h"

#include <QWidget>

namespace kelm::ui {

EngineWatch::EngineWatch(Engine &engine, QObject *owner, int sources, std::function<void()> changed)
    : QObject(owner), m_engine(engine), m_changed(std::move(changed))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &EngineWatch::run);
    // A widget may outlive its engine by a turn (deleted later): a call then would reach a dead engine.
    connect(&engine, &QObject::destroyed, this, [this] {
        m_timer.stop();
        m_engineGone = true;
    });
    if (sources & StateChanges)
        connect(&engine, &Engine::stateChanged, this, &EngineWatch::onEngineChanged);
    if (sources & InputChanges)
        connect(&engine, &Engine::inputsChanged, this, &EngineWatch::onEngineChanged);
}

void EngineWatch::skipWhileHidden(QWidget *widget)
{
    m_hiddenSkips = widget;
}

void EngineWatch::followInput(const QUuid &key)
{
    m_input = key;
    m_followsInput = true;
    const InputItem *input = m_engine.findInput(key);
    m_seen = input ? std::optional<InputItem>(*input) : std::nullopt;
}

void EngineWatch::flush()
{
    if (!m_timer.isActive() || m_engineGone)
        return;
    m_timer.stop();
    run();
}

void EngineWatch::forget()
{
    m_timer.stop();
}

void EngineWatch::onEngineChanged()
{
    // The filters are asked when a change arrives, not when the call runs: a widget hidden in
    // between is still called.
    if (m_engineGone || (m_hiddenSkips && !m_hiddenSkips->isVisible()) || (m_skip && m_skip()))
        return;
    if (!m_timer.isActive())
        m_timer.start();
}

void EngineWatch::run()
{
    if (m_followsInput) {
        const InputItem *input = m_engine.findInput(m_input);
        // Stops when the record is unchanged or the input is missing both times; a removal or a
        // return goes through.
        if (input ? m_seen && *m_seen == *input : !m_seen)
            return;
        m_seen = input ? std::optional<InputItem>(*input) : std::nullopt;
    }
    m_changed();
}

} // namespace kelm::ui
