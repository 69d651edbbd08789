/*
 * Keeps an ordered list of records in memory and moves it to and from a JSON file with separate
 * picture files. A format object supplies the names, reader, rules and writer, so the same code
 * serves people and outlets. Changes stay in memory until save is called. Loading and saving share
 * a note of the picture bytes already on disk, which spares unchanged pictures a rewrite.
 */
#include "news/newslibrary.h"

#include "news/outletlibrary.h"
#include "news/peoplelibrary.h"
#include "platform/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>

namespace kelm::news {

template <typename Entry>
NewsLibrary<Entry>::NewsLibrary(const QString &folder, const LibraryFormat<Entry> &format)
    : m_folder(folder), m_format(format)
{
}

template <typename Entry>
const Entry *NewsLibrary<Entry>::find(const QString &id) const
{
    // The pointer returned leads into m_entries, so it must not be kept across a call that changes
    // the list.
    const auto found = std::find_if(m_entries.cbegin(), m_entries.cend(), [&id](const Entry &e) { return e.id == id; });
    return found == m_entries.cend() ? nullptr : &*found;
}

template <typename Entry>
void NewsLibrary<Entry>::upsert(const Entry &entry)
{
    // A known id is replaced in place and keeps its position; a new one goes to the end.
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&entry](const Entry &e) { return e.id == entry.id; });
    if (found == m_entries.end())
        m_entries.append(entry);
    else
        *found = entry;
}

template <typename Entry>
bool NewsLibrary<Entry>::remove(const QString &id)
{
    return m_entries.removeIf([&id](const Entry &e) { return e.id == id; }) > 0;
}

template <typename Entry>
int NewsLibrary<Entry>::mergeMissing(const QList<Entry> &entries)
{
    // Runs on every news change, so a set instead of a search per entry.
    QSet<QString> present;
    present.reserve(m_entries.size() + entries.size());
    for (const Entry &entry : std::as_const(m_entries))
        present.insert(entry.id);
    int added = 0;
    for (const Entry &entry : entries) {
        if (!present.contains(entry.id)) {
            present.insert(entry.id);
            m_entries.append(entry);
            ++added;
        }
    }
    return added;
}

template <typename Entry>
bool NewsLibrary<Entry>::load(QString *error)
{
    // Cleared before anything can fail, so a failed load leaves an empty library rather than the
    // previous entries.
    m_entries.clear();
    QFile file(m_folder + QLatin1Char('/') + m_format.file);
    if (!file.exists())
        return true;
    QString message;
    if (!file.open(QIODevice::ReadOnly)) {
        message = file.errorString();
    } else {
        QJsonParseError parse;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parse);
        if (document.isObject()) {
            for (const QJsonValue &value : document.object().value(m_format.listKey).toArray()) {
                QJsonObject object = value.toObject();
                const QString pictureName = object.value(m_format.pictureKey).toString();
                // The picture reference is taken out before the record is read, because the reader
                // is told to refuse picture files. The bytes are fetched separately below, once
                // the record has passed validation and its id is known.
                object.remove(m_format.pictureKey);
                Entry entry;
                if (!m_format.read(object, entry, Entry(), nullptr, PictureFiles::Refuse)
                    || !m_format.validate(entry).isEmpty())
                    continue;
                if (!pictureName.isEmpty()) {
                    QByteArray &picture = entry.*m_format.picture;
                    picture = readLibraryPictureBytes(m_folder, pictureName, m_format.subfolder, entry.id,
                                                      m_format.extensions);
                    // The file is known to hold these bytes, so the next save need not write them
                    // again. A picture that came back empty is not noted, and its record is kept
                    // without one.
                    if (!picture.isEmpty())
                        m_written.remember(m_folder + QLatin1Char('/') + pictureName, picture);
                }
                m_entries.append(entry);
            }
            return true;
        }
        message = parse.error != QJsonParseError::NoError ? parse.errorString()
                                                          : m_format.file + QStringLiteral(" is not a JSON object");
    }
    if (error)
        *error = message;
    return false;
}

template <typename Entry>
bool NewsLibrary<Entry>::save(QString *error)
{
    // One call creates both the library folder and its picture subfolder.
    QDir().mkpath(m_folder + QLatin1Char('/') + m_format.subfolder);
    QJsonArray list;
    for (const Entry &entry : m_entries) {
        QJsonObject object = m_format.write(entry, false);
        const QByteArray &picture = entry.*m_format.picture;
        if (!picture.isEmpty()) {
            // For example, subfolder "people", id "a1" and extension "png" give "people/a1.png".
            // The stored name is relative to the library folder, as load expects.
            const QString name = m_format.subfolder + QLatin1Char('/') + entry.id + QLatin1Char('.')
                                 + m_format.extension(picture);
            const QString path = m_folder + QLatin1Char('/') + name;
            // The write is skipped when the file already holds these bytes. After a failed write
            // the picture stays in memory without being noted as written, so a later save tries
            // again.
            if (m_written.isCurrent(path, picture) || platform::writeFileAtomically(path, picture)) {
                m_written.remember(path, picture);
                object.insert(m_format.pictureKey, name);
            }
        }
        list.append(object);
    }
    const QJsonObject root{{QLatin1String("version"), 1}, {m_format.listKey, list}};
    // Written last, so that the file names only pictures that are in place. This write alone
    // decides the result and fills error.
    return platform::writeFileAtomically(m_folder + QLatin1Char('/') + m_format.file,
                                         QJsonDocument(root).toJson(QJsonDocument::Indented), error);
}

// The member bodies live in this source file, so other files can link only against the types
// instantiated here. A further kind of entry needs its own line.
template class NewsLibrary<PersonEntry>;
template class NewsLibrary<OutletEntry>;

} // namespace kelm::news
