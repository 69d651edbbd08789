#include "app/log.h"

#include "app/crashreport.h"
#include "app/masksecrets.h"
#include "core/version.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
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

// The text the lines of our categories begin with, in the file and on the console: the words
// the messages carried themselves before they had categories. Other categories show their name.
struct LogCategoryTag
{
    const char *category;
    const char *tag;
};

const LogCategoryTag kLogCategoryTags[] = {
    {"kelm", "VASK: "},
    {"kelm.api", ""},
    {"kelm.app", ""},
    {"kelm.audio", "[Audio] "},
    {"kelm.control", ""},
    {"kelm.core", "Engine: "},
    {"kelm.media", ""},
    {"kelm.netvideo", "NDI: "},
    {"kelm.netvideo.omt", "OMT: "},
    {"kelm.news", ""},
    {"kelm.platform", ""},
    {"kelm.preset", "[Preset] "},
    {"kelm.render", "[Render] "},
    {"kelm.render.bench", ""},
    {"kelm.render.lut", ""},
    {"kelm.stream.in", ""},
    {"kelm.ui", ""},
    {"kelm.ui.shellopen", "Shell open: "},
    {"kelm.update", "Update "},
    {"kelm.update.install", "Update: "},
};

const LogCategoryTag *categoryTagOf(const char *category)
{
    if (!category)
        return nullptr;
    for (const LogCategoryTag &row : kLogCategoryTags) {
        if (std::strcmp(row.category, category) == 0)
            return &row;
    }
    return nullptr;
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

void setFilterRules(Verbosity verbosity)
{
    // Replaces the rules of an earlier call; "kelm.*" does not match the category "kelm" itself.
    QLoggingCategory::setFilterRules(verbosity == Verbosity::Probe
                                         ? QStringLiteral("kelm.debug=false\nkelm.*.debug=false\n"
                                                          "kelm.info=false\nkelm.*.info=false")
                                         : QStringLiteral("kelm.debug=false\nkelm.*.debug=false"));
}

void start(const QString &banner)
{
    setFilterRules(Verbosity::Run);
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
    const LogCategoryTag *tagged = categoryTagOf(context.category);
    QString line = QLatin1Char('[') + levelWordOf(type) + QLatin1Char(']');
    if (!tagged && context.category && std::strcmp(context.category, "default") != 0)
        line += QLatin1Char(' ') + QString::fromUtf8(context.category) + QLatin1Char(':');
    const QString text = tagged ? QLatin1String(tagged->tag) + message : message;
    line += QLatin1Char(' ') + text;
    appendLine(line);
    const QtMessageHandler previous = previousMessageHandler.load();
    if (!previous)
        return;
    if (tagged) {
        // The console too reads as before: the tagged text, without the category's name.
        const QMessageLogContext plain(context.file, context.line, context.function, "default");
        previous(type, plain, text);
    } else {
        previous(type, context, message);
    }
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
