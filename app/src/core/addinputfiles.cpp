/*
 * Expands a play list, a numbered image or a picture folder into the list of files it stands for,
 * and checks single text fields for numbers, words and keys. The three expanding functions are
 * independent of each other, read the file system on the calling thread and report failure as an
 * empty list. Their results are bounded, by the caller's limit or by kMaxSequenceFrames, so that
 * huge folders and lists stay manageable. Folder contents are put in natural order by naturalLess,
 * while play lists keep the order of their lines.
 */
#include "core/addinputfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

namespace kelm {
namespace {

// Upper bound for the frames imageSequenceFiles collects, each of which costs at least one file
// check.
constexpr int kMaxSequenceFrames = 100001;

// Runs of digits compare by value (img2 before img10), the rest ignoring case; spelled out
// because the collator of a build without ICU has no numeric mode. Ties fall back to the code units.
bool naturalLess(const QString &a, const QString &b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            qsizetype ei = i;
            qsizetype ej = j;
            while (ei < a.size() && a.at(ei).isDigit())
                ++ei;
            while (ej < b.size() && b.at(ej).isDigit())
                ++ej;
            // Leading zeros aside, the longer run is the larger number.
            QStringView da = QStringView(a).mid(i, ei - i);
            QStringView db = QStringView(b).mid(j, ej - j);
            // One digit is kept, so "000" becomes "0" and "007" becomes "7".
            while (da.size() > 1 && da.front() == u'0')
                da = da.mid(1);
            while (db.size() > 1 && db.front() == u'0')
                db = db.mid(1);
            if (da.size() != db.size())
                return da.size() < db.size();
            // With equal lengths, comparing the characters is comparing the numbers. Nothing is
            // converted, so runs too long for an integer still sort properly.
            if (const int c = da.compare(db); c != 0)
                return c < 0;
            i = ei;
            j = ej;
            continue;
        }
        // Where only one name has a digit here, its text run is empty and sorts first: "1" comes
        // before "b". The other run is then not empty, so the loop cannot stall.
        qsizetype ei = i;
        qsizetype ej = j;
        while (ei < a.size() && !a.at(ei).isDigit())
            ++ei;
        while (ej < b.size() && !b.at(ej).isDigit())
            ++ej;
        if (const int c = QStringView(a).mid(i, ei - i).compare(QStringView(b).mid(j, ej - j), Qt::CaseInsensitive); c != 0)
            return c < 0;
        i = ei;
        j = ej;
    }
    // At least one name is used up here, and the one with nothing left comes first.
    if (a.size() - i != b.size() - j)
        return a.size() - i < b.size() - j;
    // Reached by names equal but for case or leading zeros: "img02" comes before "img2". Without
    // this, different names could count as equal and their order would be left to chance.
    return a < b;
}

} // namespace

// A path that is not a play list comes back as the only entry, whether or not the file exists; the
// limit counts for play lists only.
QStringList expandListEntry(const QString &path, qsizetype limit)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    if (suffix != QLatin1String("m3u") && suffix != QLatin1String("m3u8"))
        return {QDir::cleanPath(info.absoluteFilePath())};

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QDir base = info.absoluteDir();
    // One listing per folder instead of one file check per line: a long play list names many
    // files in few folders, and the check runs on the caller's (the GUI) thread.
    QHash<QString, QSet<QString>> folders;
    const auto listed = [&folders](const QString &path) {
        // For "/a.mp4" the slash is at 0 and the folder is "/"; cutting there would leave an empty
        // folder name.
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        const QString folder = slash <= 0 ? QStringLiteral("/") : path.left(slash);
        auto found = folders.constFind(folder);
        if (found == folders.cend()) {
            const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
            found = folders.insert(folder, QSet<QString>(names.cbegin(), names.cend()));
        }
        return found->contains(path.mid(slash + 1));
    };
    QStringList paths;
    while (!file.atEnd() && paths.size() < limit) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Relative lines count from the play list's folder, not the working directory. Cleaning
        // resolves ".." first, so that the folder used as the hash key is spelled the same way for
        // each of its files.
        const QString entry = QDir::cleanPath(QDir::isAbsolutePath(line) ? line : base.filePath(line));
        if (listed(entry))
            paths << entry;
    }
    return paths;
}

// Starts at the given file and counts upwards until a number is missing; lower numbers are not
// looked for. A name without a number at its end gives just that file.
QStringList imageSequenceFiles(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    // The first group is lazy, so the second takes the whole run of digits at the end:
    // "shot12_0034" splits into "shot12_" and "0034".
    static const QRegularExpression numbered(QStringLiteral("^(.*?)(\\d+)$"));
    const QRegularExpressionMatch match = numbered.match(info.completeBaseName());
    if (!match.hasMatch())
        return {QDir::cleanPath(info.absoluteFilePath())};

    const QString prefix = match.captured(1);
    const QString digits = match.captured(2);
    bool ok = false;
    qulonglong n = digits.toULongLong(&ok);
    // A run of digits too large for 64 bits is treated as a single picture.
    if (!ok)
        return {QDir::cleanPath(info.absoluteFilePath())};
    const int width = int(digits.size());
    const QString ext = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QDir folder = info.absoluteDir();
    QStringList frames;
    while (frames.size() < kMaxSequenceFrames) {
        // The width is a minimum: "0099" is followed by "0100", and "9" by "10".
        QString candidate = folder.filePath(prefix + QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')) + ext);
        if (!QFileInfo(candidate).isFile()) {
            // Also accepts numbering without leading zeros, so "008" may be followed by "9".
            candidate = folder.filePath(prefix + QString::number(n) + ext);
            if (!QFileInfo(candidate).isFile())
                break;
        }
        frames << QDir::cleanPath(candidate);
        ++n;
    }
    return frames;
}

// Decides by the suffix alone, ignoring case; the file is not opened.
bool isPictureFile(const QString &path)
{
    static const QSet<QString> suffixes{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                        QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("tif"),
                                        QStringLiteral("tiff"), QStringLiteral("webp")};
    return suffixes.contains(QFileInfo(path).suffix().toLower());
}

QStringList pictureFilesInFolder(const QString &folder, qsizetype limit)
{
    const QDir dir(folder);
    // An empty name would make QDir stand for the working directory, whose pictures nobody asked
    // for.
    if (folder.isEmpty() || !dir.exists())
        return {};
    QStringList names;
    // Unsorted and cut at the limit: a folder of a million files is never listed whole.
    QDirIterator files(folder, QDir::Files | QDir::Hidden);
    while (names.size() < limit && files.hasNext()) {
        files.next();
        const QString name = files.fileName();
        if (isPictureFile(name))
            names << name;
    }
    // Sorted after the cut: in a folder above the limit, these are the pictures the system listed
    // first, not the first by name.
    std::sort(names.begin(), names.end(), naturalLess);
    QStringList paths;
    for (const QString &name : std::as_const(names))
        paths << QDir::cleanPath(dir.filePath(name));
    return paths;
}

// value changes only on success, so the caller's earlier number survives bad input. " 12 " is
// accepted; "12x" and an empty field are not.
bool parseIntField(const QString &text, int &value)
{
    bool ok = false;
    const int parsed = text.trimmed().toInt(&ok, 10);
    if (ok)
        value = parsed;
    return ok;
}

// Compares the whole text and does not trim it, so " on" does not match "on".
bool isOneOfWords(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *w : words) {
        if (text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The equals sign is part of the match, so "size=5" fits the key "size" but "sizes=5" and "size
// =5" do not.
bool isKeyField(const QString &field, const QString &key)
{
    return field.trimmed().startsWith(key + QLatin1Char('='), Qt::CaseInsensitive);
}

} // namespace kelm
