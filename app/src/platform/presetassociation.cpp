/*
 * Ties the preset type to an executable through three per-user files, and finds the program that
 * holds the type now by reading such files back. Reading leads from the default application to its
 * desktop file, then to the Exec line, whose program is compared with an executable as a file, not
 * as text. Registering writes the default application last; unregistering first checks that the
 * user's desktop entry points at the given executable. Nothing is cached, so each answer follows
 * the files as they are at that moment.
 */
#include "platform/presetassociation.h"

#include "platform/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace kelm::platform {

namespace {

const QString mimeType = QString::fromLatin1(presetMimeType);
const QString desktopId = QString::fromLatin1(presetDesktopId);
const QString defaultSection = QStringLiteral("[Default Applications]");

QString dataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString configHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString ownDesktopPath()
{
    return dataHome() + QStringLiteral("/applications/") + desktopId;
}

QString ownMimePath()
{
    return dataHome() + QStringLiteral("/mime/packages/vask-preset.xml");
}

QString mimeAppsPath()
{
    return configHome() + QStringLiteral("/mimeapps.list");
}

// A missing file gives an empty list, so callers treat it like a file without entries. A final
// newline leaves an empty last element, which withDefault drops before editing.
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

// The value of key in the group of a desktop-entry style file; empty when absent.
QString groupValue(const QStringList &lines, const QString &group, const QString &key)
{
    bool inGroup = false;
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == group;
            continue;
        }
        // Only the first '=' splits the line, so a value may contain more of them. The key must
        // match whole: "Exec[de]=x" does not answer for "Exec".
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inGroup && equals > 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed();
    }
    return {};
}

// The first desktop id of this user's (then the system's) default application for the type.
QString defaultApplication()
{
    // The user's own list comes first, and the first usable entry wins. mid(1) skips the user's
    // configuration folder, which Qt returns first and mimeAppsPath already covers.
    QStringList lists{mimeAppsPath()};
    for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation).mid(1))
        lists << dir + QStringLiteral("/mimeapps.list");
    for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        lists << dir + QStringLiteral("/applications/mimeapps.list");
    for (const QString &list : lists) {
        const QString value = groupValue(readLines(list), defaultSection, mimeType);
        // From "a.desktop;b.desktop;" only "a.desktop" counts. value(0) is empty when the entry is
        // missing or holds only semicolons, and the search moves on to the next list.
        const QString first = value.split(QLatin1Char(';'), Qt::SkipEmptyParts).value(0).trimmed();
        if (!first.isEmpty())
            return first;
    }
    return {};
}

QString findDesktopFile(const QString &id)
{
    // A desktop id "a-b.desktop" may also live as "a/b.desktop"; ours and most ids are flat.
    for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString path = dir + QStringLiteral("/applications/") + id;
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

QString execOf(const QString &desktopFile)
{
    return groupValue(readLines(desktopFile), QStringLiteral("[Desktop Entry]"), QStringLiteral("Exec"));
}

bool listsPresetType(const QString &desktopFile)
{
    const QString types = groupValue(readLines(desktopFile), QStringLiteral("[Desktop Entry]"), QStringLiteral("MimeType"));
    return types.split(QLatin1Char(';'), Qt::SkipEmptyParts).contains(mimeType);
}

// Sets (or, with an empty id, removes) the type's line in the default group, keeping every
// other line as it was.
QByteArray withDefault(QStringList lines, const QString &id)
{
    // Drops the empty element left by the final newline, so repeated edits do not add blank lines;
    // the joins below put exactly one newline back.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    qsizetype group = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line == defaultSection) {
            group = i;
            continue;
        }
        if (group < 0 || line.startsWith(QLatin1Char('[')))
            continue;
        if (line.section(QLatin1Char('='), 0, 0).trimmed() == mimeType) {
            if (id.isEmpty())
                lines.removeAt(i);
            else
                lines[i] = mimeType + QLatin1Char('=') + id + QLatin1Char(';');
            return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
        }
    }
    if (!id.isEmpty()) {
        const QString entry = mimeType + QLatin1Char('=') + id + QLatin1Char(';');
        // Inserting right below the header keeps the entry inside the group even when other groups
        // follow. Without the group, header and entry are both appended, so a missing file becomes
        // these two lines.
        if (group < 0)
            lines << defaultSection << entry;
        else
            lines.insert(group + 1, entry);
    }
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

// A desktop entry Exec argument: quoted, with the characters the format reserves escaped, then
// the backslashes doubled once more for the string value itself; '%' is doubled.
QString quotedExecArgument(const QString &text)
{
    QString quoted;
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    // Must come after the loop, to double the added backslashes too: a$b becomes a\$b, then a\\$b,
    // and one backslash ends as four. commandProgram undoes the two layers in reverse order.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString xmlEscaped(const QString &text)
{
    QString out = text.toHtmlEscaped();
    // XML allows no NUL character, and toHtmlEscaped leaves it in.
    out.remove(QChar(0));
    return out;
}

// The user's databases are rebuilt by the system's tools when present; without them the files
// still take effect at the desktop's next scan.
void refreshDatabases()
{
    const QString updateMime = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (!updateMime.isEmpty())
        QProcess::startDetached(updateMime, {dataHome() + QStringLiteral("/mime")});
    const QString updateDesktop = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (!updateDesktop.isEmpty())
        QProcess::startDetached(updateDesktop, {dataHome() + QStringLiteral("/applications")});
}

} // namespace

QByteArray presetMimeXml(const QString &description)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"%1\">\n"
                          "    <comment>%2</comment>\n"
                          "    <sub-class-of type=\"application/xml\"/>\n"
                          "    <glob pattern=\"*.vask\"/>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n")
        .arg(mimeType, xmlEscaped(description))
        .toUtf8();
}

QByteArray presetDesktopEntry(const QString &executable)
{
    // One arg call fills both markers in a single pass, so a "%2" within the path is not replaced
    // by the type, as chained calls would do. "%f" is no marker for arg and stays for the desktop
    // to fill with the opened file.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=VASK\n"
                          "Exec=%1 %f\n"
                          "MimeType=%2;\n"
                          "NoDisplay=true\n"
                          "Terminal=false\n")
        .arg(quotedExecArgument(QDir::cleanPath(QFileInfo(executable).absoluteFilePath())), mimeType)
        .toUtf8();
}

QString presetOpenCommand()
{
    const QString chosen = defaultApplication();
    if (!chosen.isEmpty()) {
        const QString file = findDesktopFile(chosen);
        // A chosen application whose desktop file is missing gives an empty command; the scan
        // below runs only when no list names a default.
        return file.isEmpty() ? QString() : execOf(file);
    }
    for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QDir applications(dir + QStringLiteral("/applications"));
        for (const QString &name : applications.entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name)) {
            if (listsPresetType(applications.filePath(name)))
                return execOf(applications.filePath(name));
        }
    }
    return {};
}

bool isPresetAssociatedWith(const QString &executable)
{
    return samePath(commandProgram(presetOpenCommand()), executable);
}

// Reads only the user's own list, unlike defaultApplication, so a system-wide default is not
// reported as the user's choice. unregisterPresetAssociation relies on this before it edits that
// list.
QString presetUserChoiceProgId()
{
    const QString value = groupValue(readLines(mimeAppsPath()), defaultSection, mimeType);
    return value.split(QLatin1Char(';'), Qt::SkipEmptyParts).value(0).trimmed();
}

bool registerPresetAssociation(const QString &executable, const QString &description, QString *error)
{
    // All contents are built before the first write. The order matters: if the desktop entry
    // cannot be written, the default application is still as it was.
    const struct
    {
        QString path;
        QByteArray data;
    } files[] = {
        {ownMimePath(), presetMimeXml(description)},
        {ownDesktopPath(), presetDesktopEntry(executable)},
        {mimeAppsPath(), withDefault(readLines(mimeAppsPath()), desktopId)},
    };
    for (const auto &file : files) {
        QString why;
        if (!writeFileAtomically(file.path, file.data, &why)) {
            if (error)
                *error = QStringLiteral("%1 (%2)").arg(why, file.path);
            return false;
        }
    }
    refreshDatabases();
    return true;
}

bool unregisterPresetAssociation(const QString &executable, QString *error)
{
    // A missing desktop entry yields an empty program, which matches nothing, so a second
    // unregistering ends here with this reason.
    if (!samePath(commandProgram(execOf(ownDesktopPath())), executable)) {
        if (error)
            *error = QStringLiteral("this user's %1 does not point at %2").arg(desktopId, QDir::toNativeSeparators(executable));
        return false;
    }
    for (const QString &path : {ownDesktopPath(), ownMimePath()}) {
        QFile file(path);
        if (file.exists() && !file.remove()) {
            if (error)
                *error = QStringLiteral("%1 (%2)").arg(file.errorString(), path);
            return false;
        }
    }
    if (presetUserChoiceProgId() == desktopId) // another program's claim stays
        writeFileAtomically(mimeAppsPath(), withDefault(readLines(mimeAppsPath()), QString()));
    refreshDatabases();
    return true;
}

QString commandProgram(const QString &command)
{
    const QString text = command.trimmed();
    if (!text.startsWith(QLatin1Char('"')))
        return text.section(QLatin1Char(' '), 0, 0);
    // Undo the string escape first (\\ becomes \), then the quoting escapes (\" \` \$ \\).
    QString unescaped;
    // Needs a pass of its own: four backslashes must shrink to two here and to one in the next
    // pass. A single backslash stays as it is.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\\') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\\'))
            ++i;
        unescaped += text.at(i);
    }
    QString program;
    // Starts behind the opening quote. A character after a backslash is taken literally, so \"
    // does not end the program; a bare quote does, and arguments after it, such as %f, are
    // dropped.
    for (qsizetype i = 1; i < unescaped.size(); ++i) {
        const QChar c = unescaped.at(i);
        if (c == QLatin1Char('\\') && i + 1 < unescaped.size()) {
            program += unescaped.at(++i);
            continue;
        }
        if (c == QLatin1Char('"'))
            return program;
        program += c;
    }
    return {}; // never closed
}

bool samePath(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    // Linux file names differ by case; links to one file are the same program.
    const auto canonical = [](const QString &path) {
        // canonicalFilePath follows links but is empty for a file that does not exist. Such a path
        // falls back to its cleaned absolute form, so /opt/x/../vask still compares equal to
        // /opt/vask.
        const QFileInfo info(path);
        const QString resolved = info.canonicalFilePath();
        return resolved.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : resolved;
    };
    return canonical(a) == canonical(b);
}

} // namespace kelm::platform
