// The shape the people and outlet libraries share: an ordered list of records kept in a JSON file
// of the news data folder, with one picture file per record in a subfolder. GUI thread.
#pragma once

#include "news/librarypictures.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace kelm::news {

// How one kind of record lies in its library: the file and its list key, the picture's key,
// folder and extensions, and the record's own reader, rules and writer.
template <typename Entry>
struct LibraryFormat
{
    QString file;        // "people.json"
    QString listKey;     // "people"
    QString pictureKey;  // "photo"
    QString subfolder;   // "people"
    QStringList extensions; // the picture names the loader accepts
    bool (*read)(const QJsonObject &, Entry &, const Entry &, QString *, PictureFiles);
    QString (*validate)(const Entry &);
    QJsonObject (*write)(const Entry &, bool);
    QByteArray Entry::*picture;
    QString (*extension)(const QByteArray &); // of the picture file a save writes
};

template <typename Entry>
class NewsLibrary
{
public:
    NewsLibrary(const QString &folder, const LibraryFormat<Entry> &format);

    QString folder() const { return m_folder; }
    const QList<Entry> &entries() const { return m_entries; }

    const Entry *find(const QString &id) const; // the first with exactly that id
    void upsert(const Entry &entry);            // neither validates nor saves
    bool remove(const QString &id);             // every entry of the id; pictures stay
    // Appends those whose id the library lacks (an earlier one of the list counts); the count.
    int mergeMissing(const QList<Entry> &entries);

    // A missing file is an empty library; invalid records are skipped. A stored picture name is
    // used only when it is the record's own file of its subfolder.
    bool load(QString *error = nullptr);
    // Pictures first (a failed one leaves its reference out), then the file, atomically.
    bool save(QString *error = nullptr);

private:
    QString m_folder;
    LibraryFormat<Entry> m_format;
    QList<Entry> m_entries;
    WrittenPictures m_written;
};

} // namespace kelm::news
