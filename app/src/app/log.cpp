#include "app/log.h"

#include "app/crashreport.h"
#include "app/masksecrets.h"
#include "core/version.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QSysInfo>
#include <atomic>
#include <cstring>

namespace kelm::platform::log {
namespace {

// Guards the two paths and every line write; not recursive, so nothing under it may log.
QMutex logLock;
QString logsFolderPath;
QString logFilePath;
std::atomic<QtMessageHandler> previousMessageHandler{nullptr};

struct LogLevelWord
{
    QtMsgType type;
    const char *word;
};

const LogLevelWord kLogLevelWords[] = {
    {QtDebugMsg, "Debug"}, {QtWarningMsg, "Warning"}, {QtCriticalMsg, "Critical"},
    {QtFatalMsg, "Fatal"}, {QtInfoMsg, "Info"},
};

QLatin1String levelWordOf(QtMsgType type)
{
    for (const LogLevelWord &level : kLogLevelWords) {
        if (level.type == type)
            return QLatin1String(level.word);
    }
    return QLatin1String("?");
}

struct LogPruneRule
{
    const char *suffix; // of "VASK-*<suffix>"
    int keep;           // the last ones in name order, which carry the date
};

const LogPruneRule kLogPruneRules[] = {
    {".log", 14},
    {kCrashReportSuffix, 10},
};

} // namespace

QString makeBanner(const QStringList &arguments)
{
    return QStringLiteral("VASK %1, Qt %2, %3, arguments: %4")
        .arg(appVersionString(), QString::fromLatin1(qVersion()), QSysInfo::prettyProductName(),
             arguments.mid(1).join(QLatin1Char(' ')));
}

void start(const QString &banner)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (base.isEmpty())
        return; // no home to write into: the run goes without a log
    const QString folder = QDir(base).filePath(QStringLiteral("logs"));
    QDir().mkpath(folder);
    // The name stays fixed for the run, also past midnight.
    const QString file = QDir(folder).filePath(
        QStringLiteral("VASK-%1.log").arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    {
        QMutexLocker locker(&logLock);
        logsFolderPath = folder;
        logFilePath = file;
    }
    pruneOldFiles(folder);
    appendLine(QStringLiteral("[Start] ") + maskSecrets(banner));

    const QtMessageHandler replaced = qInstallMessageHandler(messageHandler);
    if (replaced != messageHandler) // a second start must not chain the handler to itself
        previousMessageHandler.store(replaced);

    installCrashFilter(folder, file, maskSecrets(banner));
}

void appendLine(const QString &text)
{
    QMutexLocker locker(&logLock);
    if (logFilePath.isEmpty())
        return;
    const QDateTime now = QDateTime::currentDateTime();
    noteUtcOffset(now.offsetFromUtc());
    QFile file(logFilePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    const QString line = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QLatin1Char(' ') + text
                         + QLatin1String("\r\n");
    file.write(line.toUtf8());
}

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QString line = QLatin1Char('[') + levelWordOf(type) + QLatin1Char(']');
    if (context.category && std::strcmp(context.category, "default") != 0)
        line += QLatin1Char(' ') + QString::fromUtf8(context.category) + QLatin1Char(':');
    line += QLatin1Char(' ') + message;
    appendLine(line);
    if (const QtMessageHandler previous = previousMessageHandler.load())
        previous(type, context, message);
}

void pruneOldFiles(const QString &folder)
{
    const QDir dir(folder);
    for (const LogPruneRule &rule : kLogPruneRules) {
        const QStringList names = dir.entryList({QLatin1String("VASK-*") + QLatin1String(rule.suffix)}, QDir::Files, QDir::Name);
        for (qsizetype i = 0; i < names.size() - rule.keep; ++i)
            QFile::remove(dir.filePath(names.at(i)));
    }
}

QString directory()
{
    QMutexLocker locker(&logLock);
    return logsFolderPath;
}

QString filePath()
{
    QMutexLocker locker(&logLock);
    return logFilePath;
}

} // namespace kelm::platform::log
