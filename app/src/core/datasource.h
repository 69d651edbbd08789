// The production's title data sources: named table providers held by value in the state.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace kelm {

// Sources of one production: far above any show, few enough that every tick stays cheap.
inline constexpr int kMaxDataSources = 100;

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
    // The address was set by a call from the API: a local path must then lie in the data-source folder.
    bool urlFromApi = false;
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
    quint64 pendingRead = 0;    // runtime: stamp of the read under way off the GUI thread, 0 none

    // 0 for an empty name or "Default" (any case) when there is a table, else the first table of
    // that name ignoring case; -1 when none.
    int indexOfTable(const QString &tableName) const
    {
        if (tableName.isEmpty() || tableName.compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0)
            return tables.isEmpty() ? -1 : 0;
        for (qsizetype i = 0; i < tables.size(); ++i) {
            if (tables[i].name.compare(tableName, Qt::CaseInsensitive) == 0)
                return int(i);
        }
        return -1;
    }
};

// The first source named `name` ignoring case, or -1.
inline int indexOfDataSource(const QList<DataSource> &sources, const QString &name)
{
    for (qsizetype i = 0; i < sources.size(); ++i) {
        if (sources[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

} // namespace kelm
