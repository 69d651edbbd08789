/*
 * Passes the old version and the command-line arguments across an update through a small JSON
 * file. writeRelaunch stamps the record with the current UTC time, and readRelaunch removes it on
 * reading and uses that stamp to turn down a stale one. relaunchArguments prepares the list to be
 * stored.
 */
#include "update/relaunch.h"

#include "platform/atomicfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace kelm::update {

QString relaunchFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("update/relaunch.json"));
}

bool readRelaunch(const QString &path, qint64 maxAgeSeconds, QString *previousVersion, QStringList *arguments)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject record = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    file.remove(); // consumed by the first reader, whatever it holds

    const QDateTime written = QDateTime::fromString(record.value(QStringLiteral("written")).toString(), Qt::ISODate);
    // Whole seconds on both sides: the record's time has no fraction, so neither does now.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC);
    // Positive means written in the past. With a limit of 600, a record from 30 s ago gives 30 and
    // passes, one from 601 s ago fails, and a clock set back by 45 s gives -45, which the 60 s of
    // slack lets through.
    const qint64 age = written.isValid() ? written.secsTo(now) : -1;
    if (age < -60 || age > maxAgeSeconds)
        return false;
    // Both outputs are optional and stay untouched on the false returns above.
    if (previousVersion)
        *previousVersion = record.value(QStringLiteral("from")).toString();
    if (arguments) {
        arguments->clear();
        for (const QJsonValue &value : record.value(QStringLiteral("args")).toArray())
            arguments->append(value.toString());
    }
    return true;
}

bool writeRelaunch(const QString &path, const QString &from, const QString &to, const QStringList &arguments)
{
    const QJsonObject record{
        {QStringLiteral("from"), from},
        {QStringLiteral("to"), to},
        {QStringLiteral("args"), QJsonArray::fromStringList(arguments)},
        {QStringLiteral("written"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
    };
    return platform::writeFileAtomically(path, QJsonDocument(record).toJson(QJsonDocument::Compact));
}

// Drops the first entry, the program path, and every exact "--updated", so the flag does not pile
// up from one update to the next. For example, {"vask", "--updated", "a.txt"} becomes {"a.txt"};
// an empty list stays empty.
QStringList relaunchArguments(const QStringList &arguments)
{
    QStringList kept = arguments.mid(1);
    kept.removeAll(QStringLiteral("--updated"));
    return kept;
}

} // namespace kelm::update
