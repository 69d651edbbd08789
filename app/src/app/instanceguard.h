// Keeps one running instance per user, session and settings folder: the first process holds an
// flock on "<key>.lock" and listens on the socket "<key>" beside it; a later one hands over.
#pragma once

#include "app/instancerequest.h"

#include <QObject>
#include <QString>
#include <memory>

class QThread;

namespace kelm::platform::instance {

class Listener;

// Lives on the GUI thread; owned by the program entry for the whole run.
class Guard : public QObject
{
    Q_OBJECT

public:
    enum class Outcome { Primary = 0, Secondary = 1, Failed = 2 };

    explicit Guard(const QString &key, QObject *parent = nullptr);
    ~Guard() override;

    // Undoes a previous acquire, then takes the lock and starts the listener (Primary), finds
    // the lock taken (Secondary) or fails (Failed, error filled when given).
    Outcome acquire(QString *error = nullptr);
    Outcome outcome() const { return m_outcome; }
    QString key() const { return m_key; }

    // Stops the listener thread; the lock stays until destruction or the next acquire.
    void stop();

Q_SIGNALS:
    // Emitted on the guard's thread once per accepted hand-over.
    void requested(const kelm::platform::instance::Request &request);

private:
    bool startServer(const QString &path, QString *error);
    void stopServer();
    void releaseLock();

    QString m_key;
    Outcome m_outcome = Outcome::Failed;
    std::unique_ptr<QThread> m_listenerThread;
    Listener *m_listener = nullptr; // lives in m_listenerThread, deleted when it finishes
    int m_lockFd = -1;
};

} // namespace kelm::platform::instance
