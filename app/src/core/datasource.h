// The production's title data sources: named table providers held by value in the state.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace kelm {

struct DataTable
{
    QString name;
    QStringList header;         // column names
    QList<QStringList> rows;
    int selectedRow = 0;
};

struct DataSource
{
    QString name;               // unique in the list, compared case-insensitively
    QString type;
    QString url;
    bool firstRowHeaders = false;
    bool rowsToColumns = false;
    QString xpath;
    QString apiKey;
    int refreshMs = 1000;
    bool autoNext = false;
    int autoNextSeconds = 5;
    bool loop = true;
    bool paused = false;
    QList<DataTable> tables;
    int currentTable = 0;
    // Fetch state, cleared on load so the source is fetched anew.
    QString lastError;
    qint64 nextFetchMs = 0;     // engine clock ms
    qint64 nextAdvanceMs = 0;   // engine clock ms
    QDateTime fileModified;
    qint64 fileSize = -1;
    QByteArray contentHash;     // SHA-1 of the last payload read
};

} // namespace kelm
