// Explains to the operator, once per covering input, why the picture under an overlay vanished:
// an opaque full-frame input covers program or preview. Also passes on the one-time hint that
// overlays are held back in front of a YouTube player. GUI thread; no widgets.
#pragma once

#include <QList>
#include <QObject>
#include <QUuid>
#include <functional>

namespace kelm {
class Engine;
}

namespace kelm::ui {

class OverlayHints : public QObject
{
    Q_OBJECT

public:
    using Notifier = std::function<void(const QString &text, int milliseconds)>;

    // Without a notifier the object does nothing.
    OverlayHints(Engine &engine, Notifier notifier, QObject *parent = nullptr);

    // The reaction to every overlay status change: at most one hint per call.
    void check();

private:
    Engine &m_engine;
    Notifier m_notify;
    QList<QUuid> m_hinted; // inputs already hinted; only grows
};

} // namespace kelm::ui
