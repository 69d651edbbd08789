// The instant-replay column beside the input bar: its header and the recording state of the
// production's replay. Works with the replay manager it is given. GUI thread.
#pragma once

#include <QPointer>
#include <QWidget>

namespace kelm {
class Engine;
}

namespace kelm::replay {

class ReplayManager;

class ReplayPanel : public QWidget
{
    Q_OBJECT

public:
    ReplayPanel(Engine &engine, QWidget *parent = nullptr);

    void setManager(ReplayManager *manager) { m_manager = manager; }
    ReplayManager *manager() const { return m_manager; }

Q_SIGNALS:
    void message(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Engine &m_engine;
    ReplayManager *m_manager = nullptr;
};

} // namespace kelm::replay
