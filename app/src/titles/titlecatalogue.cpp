/*
 * Turns a name into a title template, either a built-in one or one parsed from a file. Built-ins
 * are parsed once from a JSON array and never change afterwards. File templates live in a cache
 * keyed by absolute path, where each entry holds the outcome for one modification time and size.
 * findTemplate reads a stale file on the calling thread, while findReadTemplate marks the entry as
 * being read and leaves the work to the thread pool. Both share the entries, so either one can
 * finish what the other started and must then pass on the entry's waiters.
 */
#include "titles/titlecatalogue.h"
#include "core/corelog.h"
#include "platform/threadguard.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QThreadPool>
#include <QtDebug>

namespace kelm::titles {
namespace {

// A call to make once a file has been read, and the object whose life it depends on.
using Waiting = std::pair<QPointer<QObject>, std::function<void()>>;

// A file template as last read: its template, or the failure, for one version of the file.
struct FileEntry
{
    QDateTime modified;
    // No file has size -1, so a fresh entry never passes for a version already read.
    qint64 size = -1;
    std::shared_ptr<const TitleTemplate> found;
    QString error;
    bool reading = false; // on the thread pool; found and error not set yet
    // Filled only while reading is true; whoever replaces the entry has to move this list out
    // first or the calls are lost.
    QList<Waiting> waiting;
};

struct FileCache
{
    QMutex mutex;
    QHash<QString, FileEntry> byPath; // absolute path
};

FileCache &fileCache()
{
    static FileCache cache;
    return cache;
}

// Replaces colours by exact match on all four channels, so a half-transparent variant of a listed
// colour stays as it is.
void substituteColours(TitleTemplate &t, const QList<QPair<QRgb, QColor>> &colours)
{
    static constexpr QColor TitleElement::*kRecoloured[] = {&TitleElement::fill,         &TitleElement::fill2,
                                                            &TitleElement::color,        &TitleElement::outlineColor,
                                                            &TitleElement::barColor,     &TitleElement::shadowColor};
    for (TitleElement &e : t.elements) {
        for (QColor TitleElement::*member : kRecoloured) {
            QColor &c = e.*member;
            // An unset colour reports opaque black as its rgba and would otherwise be caught by a
            // mapping from black.
            if (!c.isValid())
                continue;
            for (const auto &[from, to] : colours) {
                if (c.rgba() == from) {
                    c = to;
                    // Stopping at the first match keeps swaps intact: with red to blue and blue to
                    // red, a red fill ends up blue instead of being turned back.
                    break;
                }
            }
        }
    }
}

// Never fails outright: the entry carries either a template or an error, stamped with the version
// in info. As that stat precedes the read, a file changed in between no longer matches at the next
// lookup and is read again.
FileEntry readTemplateFile(const QFileInfo &info, const QString &key)
{
    FileEntry entry;
    entry.modified = info.lastModified();
    entry.size = info.size();
    QFile file(info.absoluteFilePath());
    // Only a regular file of bounded size: a device or a pipe would never end.
    if (!info.isFile() || info.size() > kMaxTemplateFileBytes || !file.open(QIODevice::ReadOnly)) {
        entry.error = QStringLiteral("Title template cannot be opened: %1").arg(key);
        return entry;
    }
    TitleTemplate parsed;
    // At most one byte beyond the limit is read, even if the file has grown since its size was
    // checked.
    if (!parseTemplate(file.read(kMaxTemplateFileBytes + 1), &parsed, &entry.error))
        return entry;
    parsed.sourcePath = info.absoluteFilePath();
    entry.found = std::make_shared<const TitleTemplate>(std::move(parsed));
    return entry;
}

} // namespace

void translateTemplate(const TitleTemplate &source, const Translate &translate, QList<TitleTemplate> *into)
{
    // Translates a copy, because loadTemplateArray goes on deriving variants from the untranslated
    // source. An empty translate function leaves the copy unchanged.
    TitleTemplate t = source;
    if (translate) {
        if (!t.name.isEmpty())
            t.name = translate(t.name);
        for (TitleElement &e : t.elements) {
            if (!e.text.isEmpty())
                e.text = translate(e.text);
            if (!e.placeholder.isEmpty())
                e.placeholder = translate(e.placeholder);
        }
    }
    into->append(std::move(t));
}

QList<TitleTemplate> loadTemplateArray(const QString &path, const Translate &translate)
{
    QList<TitleTemplate> result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("VASK: built-in title templates missing");
        return result;
    }
    const QJsonArray entries = QJsonDocument::fromJson(file.readAll()).array();
    for (const QJsonValue &entry : entries) {
        const QJsonObject object = entry.toObject();
        TitleTemplate base;
        QString error;
        // Each object is serialised again so that built-ins pass through the same parser as
        // template files. One that fails is skipped along with its variants.
        if (!parseTemplate(QJsonDocument(object).toJson(QJsonDocument::Compact), &base, &error)) {
            qWarning("VASK: built-in title template skipped: %s", qPrintable(error));
            continue;
        }
        translateTemplate(base, translate, &result);
        for (const QJsonValue &v : object.value(QLatin1String("variants")).toArray()) {
            const QJsonObject variant = v.toObject();
            TitleTemplate copy = base;
            copy.id = variant.value(QLatin1String("id")).toString();
            // Templates are looked up by id, so a variant without one could not be found.
            if (copy.id.isEmpty())
                continue;
            // A variant without a name goes by its id.
            copy.name = variant.value(QLatin1String("name")).toString(copy.id);
            QList<QPair<QRgb, QColor>> colours;
            const QJsonObject map = variant.value(QLatin1String("colors")).toObject();
            for (auto it = map.begin(); it != map.end(); ++it) {
                const QColor from = QColor::fromString(it.key());
                const QColor to = QColor::fromString(it.value().toString());
                // A pair with an unreadable colour on either side is dropped; the variant keeps
                // its remaining pairs.
                if (from.isValid() && to.isValid())
                    colours.append({from.rgba(), to});
            }
            copy.elements.detach();
            substituteColours(copy, colours);
            translateTemplate(copy, translate, &result);
        }
    }
    return result;
}

const QList<TitleTemplate> &builtInTemplates()
{
    // Translated once, with the translators installed at the first call; a later language change
    // does not reach these texts. The list must stay unmodified, since lookUpName hands out
    // pointers into it.
    static const QList<TitleTemplate> catalogue = loadTemplateArray(
        QStringLiteral(":/titles/builtin.json"),
        [](const QString &text) { return QCoreApplication::translate("BuiltinTitles", text.toUtf8().constData()); });
    return catalogue;
}

const QStringList &familyKeys()
{
    static const QStringList keys{QStringLiteral("news"),   QStringLiteral("talk"),   QStringLiteral("event"),
                                  QStringLiteral("church"), QStringLiteral("sports"), QStringLiteral("live"),
                                  QStringLiteral("music"),  QStringLiteral("basic")};
    return keys;
}

QString familyOf(const TitleTemplate &titleTemplate)
{
    return familyKeys().contains(titleTemplate.family) ? titleTemplate.family : QStringLiteral("basic");
}

namespace {

// What a name names: a built-in template, nothing, or a file of which only the stat was taken.
struct Lookup
{
    QString key; // the name, trimmed
    std::shared_ptr<const TitleTemplate> builtIn;
    QFileInfo info;
    bool isFile = false;
};

// Built-ins come first, so a file in the working directory that is named like a built-in id is
// reached only by a longer path such as "./name". The error is written only when nothing was
// found.
Lookup lookUpName(const QString &name, QString *error)
{
    Lookup found;
    found.key = name.trimmed();
    for (const TitleTemplate &t : builtInTemplates()) {
        if (t.id.compare(found.key, Qt::CaseInsensitive) == 0) {
            // Shares an empty owner: the pointer is valid but counts no references and deletes
            // nothing.
            found.builtIn = std::shared_ptr<const TitleTemplate>(std::shared_ptr<void>(), &t); // lives until exit
            return found;
        }
    }
    found.info = QFileInfo(found.key);
    found.isFile = !found.key.isEmpty() && found.info.exists();
    if (!found.isFile && error)
        *error = QStringLiteral("Title template not found: %1").arg(found.key);
    return found;
}

bool sameVersion(const FileEntry &entry, const QFileInfo &info)
{
    return entry.modified == info.lastModified() && entry.size == info.size();
}

std::shared_ptr<const TitleTemplate> answerOf(const FileEntry &entry, QString *error)
{
    if (!entry.found && error)
        *error = entry.error;
    return entry.found;
}

// Each waiting call runs on the application's thread, where its context lives, if that still does;
// the context is looked at there only, never on the thread that read the file.
void tellWaiting(QList<Waiting> waiting)
{
    for (Waiting &w : waiting) {
        // Queued even when the caller is already on that thread. findTemplate calls this with the
        // cache mutex held, and a call run directly could look up a template and deadlock on it.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [context = std::move(w.first), loaded = std::move(w.second)] {
                if (context)
                    loaded();
            },
            Qt::QueuedConnection);
    }
}

// Runs on the thread pool; hands the read version to the cache unless a newer one took its place.
void readInBackground(const QFileInfo &info, const QString &key)
{
    QThreadPool::globalInstance()->start(platform::guarded(lcProgram(), "title catalogue", [info, key] {
        FileEntry read = readTemplateFile(info, key);
        FileCache &cache = fileCache();
        QList<Waiting> waiting;
        {
            QMutexLocker lock(&cache.mutex);
            auto it = cache.byPath.find(info.absoluteFilePath());
            // The result is dropped when findTemplate has finished the entry meanwhile, or when a
            // read of another version has taken over. In the second case the waiters belong to
            // that newer read.
            if (it == cache.byPath.end() || !it->reading || it->modified != read.modified || it->size != read.size)
                return;
            // Taken out before the assignment below, which replaces the list with an empty one and
            // also sets reading back to false.
            waiting = std::move(it->waiting);
            *it = std::move(read);
        }
        tellWaiting(std::move(waiting));
    }));
}

} // namespace

std::shared_ptr<const TitleTemplate> findTemplate(const QString &name, QString *error)
{
    const Lookup named = lookUpName(name, error);
    // Null here means nothing was found, and the error is already set.
    if (!named.isFile)
        return named.builtIn;
    FileCache &cache = fileCache();
    QMutexLocker lock(&cache.mutex);
    FileEntry &entry = cache.byPath[named.info.absoluteFilePath()]; // a new entry is no version
    if (entry.reading || !sameVersion(entry, named.info)) {
        // A background read still running finds the entry done and leaves it; its waiters are told now.
        QList<Waiting> waiting = std::move(entry.waiting);
        // Read with the mutex held, so threads asking for the same file at once parse it only
        // once.
        entry = readTemplateFile(named.info, named.key);
        tellWaiting(std::move(waiting));
    }
    return answerOf(entry, error);
}

std::shared_ptr<const TitleTemplate> findReadTemplate(const QString &name, QString *error, bool *pending,
                                                      QObject *context, std::function<void()> loaded)
{
    if (pending)
        *pending = false;
    const Lookup named = lookUpName(name, error);
    if (!named.isFile)
        return named.builtIn;
    FileCache &cache = fileCache();
    QMutexLocker lock(&cache.mutex);
    FileEntry &entry = cache.byPath[named.info.absoluteFilePath()];
    const bool current = sameVersion(entry, named.info);
    // An answer at hand is returned directly, and loaded is not called for it.
    if (current && !entry.reading)
        return answerOf(entry, error);
    if (!current) {
        // Waiters of a read of an older version are told when this one is done.
        QList<Waiting> waiting = std::move(entry.waiting);
        // The entry gets the new version's stamp before the read begins, so further lookups of
        // that version only add themselves as waiters instead of starting another read.
        entry = FileEntry{named.info.lastModified(), named.info.size(), nullptr, QString(), true, std::move(waiting)};
        // The job needs the mutex held here to publish its result, so the waiter appended below is
        // registered before the read can complete.
        readInBackground(named.info, named.key);
    }
    if (context && loaded)
        entry.waiting.append({QPointer<QObject>(context), std::move(loaded)});
    if (pending)
        *pending = true;
    // Null with an empty error tells "not read yet" apart from a failure.
    if (error)
        error->clear();
    return nullptr;
}

} // namespace kelm::titles
