/*
 * Queues files to open and delivers them as one request once start-up is over and no modal window
 * is open. Arrivals come through addFiles, directly or from eventFilter, and each change schedules
 * a drain on the event loop, so the handler does not run inside the caller's own call. What cannot
 * be delivered yet stays in m_entries.
 */
#include "ui/fileopen/openqueue.h"

#include "ui/uilog.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileOpenEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace kelm::ui::fileopen {
namespace {

// While a modal window holds files back, the queue looks again this often.
constexpr int kModalRetryMs = 400;

void raiseAndActivate(QWidget *window)
{
    window->raise();
    window->activateWindow();
}

} // namespace

OpenQueue::OpenQueue(QObject *parent)
    : QObject(parent)
{
}

OpenQueue::~OpenQueue() = default;

bool OpenQueue::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FileOpen)
        return QObject::eventFilter(watched, event);
    auto *open = static_cast<QFileOpenEvent *>(event);
    QString file = open->file();
    // Some events carry just a URL; one that is not local leaves file empty and the event passes
    // on.
    if (file.isEmpty() && open->url().isLocalFile())
        file = open->url().toLocalFile();
    if (file.isEmpty())
        return QObject::eventFilter(watched, event);
    qCInfo(lcUi, "Open from the system: %s", qUtf8Printable(QDir::toNativeSeparators(file)));
    addFiles({file});
    return true;
}

void OpenQueue::addFiles(const QStringList &files)
{
    m_entries.append({files, !m_ready});
    // Until the queue is ready drain returns early and would not raise the modal window, so it is
    // done here.
    if (!m_ready) {
        if (QWidget *modal = QApplication::activeModalWidget())
            raiseAndActivate(modal);
    }
    scheduleDrain(0);
}

void OpenQueue::setHandler(Handler handler)
{
    m_handler = std::move(handler);
    scheduleDrain(0);
}

void OpenQueue::setReady()
{
    m_ready = true;
    scheduleDrain(0);
}

void OpenQueue::scheduleDrain(int delayMs)
{
    // One timer at a time: a file that arrives during a modal wait is looked at when that wait
    // ends.
    if (m_drainScheduled)
        return;
    m_drainScheduled = true;
    QTimer::singleShot(delayMs, this, &OpenQueue::drain);
}

void OpenQueue::drain()
{
    // Cleared first, or the scheduleDrain calls below would be refused.
    m_drainScheduled = false;
    // A handler that runs its own event loop can let this timer fire; m_delivering keeps it from
    // being entered twice.
    if (!m_ready || m_delivering || m_entries.isEmpty())
        return;
    if (!m_handler) {
        m_entries.clear();
        return;
    }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        // Each modal window is raised once, not again at every retry.
        if (modal != m_raisedWindow) {
            m_raisedWindow = modal;
            raiseAndActivate(modal);
        }
        for (const Entry &entry : std::as_const(m_entries)) {
            if (!entry.files.isEmpty()) {
                scheduleDrain(kModalRetryMs);
                return;
            }
        }
        m_entries.clear(); // they only asked to come to the front
        return;
    }
    m_raisedWindow.clear();

    ShellRequest request;
    request.startup = true;
    bool taken = false;
    // Entries {a, b} from start-up and {c} after it give path c, skipped 2 and startup false.
    for (const Entry &entry : std::as_const(m_entries)) {
        if (!entry.duringStartup)
            request.startup = false;
        for (const QString &file : entry.files) {
            if (taken)
                ++request.skipped;
            request.path = file;
            taken = true;
        }
    }
    // Emptied before the handler runs, so whatever arrives meanwhile is kept for the next drain.
    m_entries.clear();
    m_delivering = true;
    m_handler(request);
    m_delivering = false;
    if (!m_entries.isEmpty())
        scheduleDrain(0);
}

QStringList commandLinePresets(const QStringList &positionalArguments, const QString &currentFolder)
{
    QStringList paths;
    for (const QString &argument : positionalArguments) {
        // macOS may add a "-psn_" process number when it launches an application.
        if (argument.trimmed().isEmpty() || argument.startsWith(QLatin1String("-psn_")))
            continue;
        QString path = argument;
        if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
            const QUrl url(argument, QUrl::TolerantMode);
            if (url.isValid() && url.isLocalFile())
                path = url.toLocalFile();
        }
        // With the folder /work, "../a.vask" becomes /a.vask; an absolute path is merely cleaned.
        paths.append(QDir::cleanPath(QDir(currentFolder).absoluteFilePath(path)));
    }
    return paths;
}

void addPresetArgument(QCommandLineParser &parser)
{
    parser.addPositionalArgument(
        QStringLiteral("preset"),
        QStringLiteral("VASK preset (.vask) to open once VASK has started; handed to the VASK that already runs, if any."),
        QStringLiteral("[preset.vask]"));
}

} // namespace kelm::ui::fileopen
