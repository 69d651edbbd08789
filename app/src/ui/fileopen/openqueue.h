// Collects the preset files that reach the program from the command line, from a second
// instance and from the system's file-open events, holds them while the program starts or a
// modal window is open, and hands them to one handler as a single request. GUI thread.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class QCommandLineParser;
class QWidget;

namespace kelm::ui::fileopen {

// One request to open a preset from outside.
struct ShellRequest
{
    QString path;         // the last file queued; empty when only "come to the front" arrived
    int skipped = 0;      // files queued before the last one, not opened
    bool startup = false; // every delivered entry arrived before the queue was ready
};

class OpenQueue : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const ShellRequest &)>;

    explicit OpenQueue(QObject *parent = nullptr);
    ~OpenQueue() override;

    // Installed as the application's event filter: takes file-open events of local files.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // One arrival; no files asks the program only to come to the front.
    void addFiles(const QStringList &files);
    // Replaces the handler (an empty one drops what arrives) and drains at once.
    void setHandler(Handler handler);
    // Start-up has ended: from now on entries are delivered.
    void setReady();
    void scheduleDrain(int delayMs);

    bool isReady() const { return m_ready; }
    int pendingEntries() const { return int(m_entries.size()); }

private:
    struct Entry
    {
        QStringList files;
        bool duringStartup = false;
    };

    void drain();

    Handler m_handler;
    QList<Entry> m_entries; // in arrival order
    QPointer<QWidget> m_raisedWindow;
    bool m_ready = false;
    bool m_delivering = false;
    bool m_drainScheduled = false;
};

// The preset paths among the positional arguments: blanks and "-psn_" arguments skipped, local
// file: URLs made paths, every path absolute against currentFolder and cleaned.
QStringList commandLinePresets(const QStringList &positionalArguments, const QString &currentFolder);

// Declares the positional argument "preset" ("[preset.vask]").
void addPresetArgument(QCommandLineParser &parser);

} // namespace kelm::ui::fileopen
