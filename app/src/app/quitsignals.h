// SIGTERM, SIGINT and SIGHUP (shutdown, Ctrl+C, log-out) as one signal on the GUI thread, so the
// program can end in order like a close instead of dying mid-write. The handler only writes the
// signal number into a pipe; a socket notifier reads it on the thread that owns this object. A
// second signal of the same kind while the close runs ends the process the default way.
#pragma once

#include <QObject>

#include <array>

class QSocketNotifier;

namespace kelm::app {

class QuitSignals : public QObject
{
    Q_OBJECT

public:
    // Installs the handlers; one object per process.
    explicit QuitSignals(QObject *parent = nullptr);
    // Puts the default actions back.
    ~QuitSignals() override;

    bool installed() const { return m_installed; }

Q_SIGNALS:
    void quitRequested(int signalNumber);

private:
    void readPipe();

    std::array<int, 2> m_pipe{-1, -1};
    QSocketNotifier *m_notifier = nullptr;
    bool m_installed = false;
};

} // namespace kelm::app
