#include "ui/fileopen/openqueue.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileOpenEvent>

namespace kelm::ui::fileopen {

OpenQueue::OpenQueue(QObject *parent)
    : QObject(parent)
{
}

bool OpenQueue::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FileOpen)
        return QObject::eventFilter(watched, event);
    auto *open = static_cast<QFileOpenEvent *>(event);
    QString file = open->file();
    if (file.isEmpty() && open->url().isLocalFile())
        file = open->url().toLocalFile();
    if (file.isEmpty())
        return QObject::eventFilter(watched, event);
    qInfo("Open from the system: %s", qUtf8Printable(QDir::toNativeSeparators(file)));
    addFiles({file});
    return true;
}

void OpenQueue::addFiles(const QStringList &files)
{
    m_files += files;
}

void addPresetArgument(QCommandLineParser &parser)
{
    parser.addPositionalArgument(
        QStringLiteral("preset"),
        QStringLiteral("VASK preset (.vask) to open once VASK has started; handed to the VASK that already runs, if any."),
        QStringLiteral("[preset.vask]"));
}

} // namespace kelm::ui::fileopen
