// Writes replay events to video files on a thread of its own, one export at a time: motion-JPEG
// AVI files that copy the recorded pictures, or MP4 files through the program's encoder. It
// reads the recordings through an index of its own and reaches the GUI thread only through
// queued signals. Public operations: GUI thread.
#pragma once

#include "replay/replayexportplan.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <thread>

namespace kelm::replay {

class ReplayExporter : public QObject
{
    Q_OBJECT

public:
    explicit ReplayExporter(QObject *parent = nullptr);
    // Cancels a running export and waits for its thread: the only way to cancel one.
    ~ReplayExporter() override;

    // Refuses while an export runs and when there are no events.
    bool start(const ExportJob &job, QString *error = nullptr);
    bool isRunning() const { return m_running.load(); }
    // Asks the running export to stop; it then ends with "Export cancelled.". Any thread.
    void requestCancel() { m_cancel.store(true); }

Q_SIGNALS:
    // Pictures written and to write, over all files.
    void progress(int done, int total);
    // files: the files written whole, in order; they stay and are listed after a later failure.
    void finished(bool ok, const QString &message, const QStringList &files);

private:
    void run(const ExportJob &job);
    void reportProgress(qint64 done, qint64 total);

    std::thread m_thread;
    std::atomic_bool m_running{false};
    std::atomic_bool m_cancel{false};
};

} // namespace kelm::replay
