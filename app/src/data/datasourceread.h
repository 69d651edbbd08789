// One read of a data source off the GUI thread: a local file opened without blocking and only when
// it is a regular file of at most kMaxDataSourceBytes, or a payload already in memory; its digest,
// and its tables unless the digest says nothing changed. Reentrant: runs on the thread pool.
#pragma once

#include "core/datasource.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace kelm::data {

struct ReadRequest
{
    quint64 stamp = 0;
    DataSource settings;      // type, address and table options; no tables
    QString path;             // a local file to read, else `payload` is read
    QByteArray payload;
    QString confineTo;        // not empty: the file, links followed, must lie in this folder
    QByteArray previousHash;  // the digest of the last read; with no error then, equal data is not parsed
    bool hadError = false;
    QByteArray legacyCodec;
};

struct ReadOutcome
{
    quint64 stamp = 0;
    bool opened = true;       // false: the file could not be opened, which is passed over in silence
    QString error;
    QByteArray hash;          // SHA-1 of what was read
    bool parsed = false;
    QList<DataTable> tables;
};

ReadOutcome runRead(const ReadRequest &request);

// The refusal of a file outside the data-source folder for a source whose address the API set.
QString outsideFolderError();

} // namespace kelm::data
