/*
 * Answers two questions about the machine from the kernel's text files. Process names come from
 * the numeric folders of /proc, sorted by id before each is resolved through processExeName. The
 * battery answer is gathered over all supply folders under the given root and decided only after
 * the last one. Nothing is kept between calls.
 */
#include "platform/systemscan.h"

#include "platform/processlookup.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace kelm::platform {

namespace {

// Reads at most 256 bytes and drops the newline sysfs puts after a value. A file that cannot be
// opened gives an empty string, which equals none of the words compared below.
QString readTrimmed(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.read(256)).trimmed();
}

} // namespace

QStringList runningProcessNames()
{
    QList<quint32> ids;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const quint32 id = entry.toUInt(&number);
        // /proc also holds folders such as "sys", which fail the conversion.
        if (number && id > 0)
            ids.append(id);
    }
    std::sort(ids.begin(), ids.end());
    QStringList names;
    for (const quint32 id : ids) {
        const QString name = processExeName(id);
        if (!name.isEmpty()) // ended between the listing and the read
            names.append(name);
    }
    return names;
}

bool onBatteryPower(const QString &root)
{
    const QDir folder(root);
    bool haveMains = false;
    bool mainsOnline = false;
    bool discharging = false;
    for (const QString &supply : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString type = readTrimmed(folder.filePath(supply + QStringLiteral("/type")));
        // A wireless mouse or headset reports its own battery; it does not power the computer.
        if (readTrimmed(folder.filePath(supply + QStringLiteral("/scope"))) == QLatin1String("Device"))
            continue;
        if (type == QLatin1String("Mains")) {
            haveMains = true;
            mainsOnline = mainsOnline || readTrimmed(folder.filePath(supply + QStringLiteral("/online"))) == QLatin1String("1");
        } else if (type == QLatin1String("Battery")) {
            discharging = discharging
                          || readTrimmed(folder.filePath(supply + QStringLiteral("/status"))) == QLatin1String("Discharging");
        }
    }
    // Mains outrank batteries: with an adapter on line and a battery "Discharging" the answer is
    // false. With two adapters, one on line is enough.
    return haveMains ? !mainsOnline : discharging;
}

} // namespace kelm::platform
