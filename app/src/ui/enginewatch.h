// Follows the engine for a widget: its state and input changes (Engine::stateChanged,
// inputsChanged), which come many times in one turn of the event loop while a function runs or
// the T-bar moves, reach the widget as one call on the next turn. Optionally the changes seen
// while a widget is hidden are dropped (a widget that reloads when shown), and a widget that
// shows one input is called only when that input's record differs from the last call's. No call
// comes after the engine is destroyed. GUI thread, like the engine.
#pragma once

#include "core/inputitem.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUuid>
#include <functional>
#include <optional>

class QWidget;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class EngineWatch : public QObject
{
    Q_OBJECT

public:
    enum Source : int { StateChanges = 0x1, InputChanges = 0x2, AllChanges = StateChanges | InputChanges };

    // Deleted with `owner`; `changed` runs on the turn after the first change of the `sources`.
    EngineWatch(Engine &engine, QObject *owner, int sources, std::function<void()> changed);

    // Changes that come while `widget` is hidden, or while `skip` says so, are dropped.
    void skipWhileHidden(QWidget *widget);
    void skipWhen(std::function<bool()> skip) { m_skip = std::move(skip); }
    // Only changes of input `key`'s record (its removal included) call back; the record as it
    // is now counts as seen.
    void followInput(const QUuid &key);
    // Counts as an engine change: a widget's other signals share the one call per turn.
    void markChanged() { onEngineChanged(); }
    // Runs a waiting call now; a widget's own reload makes the waiting one needless with forget().
    void flush();
    void forget();
    bool pending() const { return m_timer.isActive(); }

private:
    void onEngineChanged();
    void run();

    Engine &m_engine;
    std::function<void()> m_changed;
    std::function<bool()> m_skip;
    QTimer m_timer;
    QPointer<QWidget> m_hiddenSkips;
    QUuid m_input;
    std::optional<InputItem> m_seen;
    bool m_followsInput = false;
    bool m_engineGone = false;
};

} // namespace kelm::ui
