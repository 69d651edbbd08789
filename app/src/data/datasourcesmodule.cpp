/*
 * Keeps the data sources of the production state up to date. A tick walks the list once: due web
 * addresses go out as signals, changed local files become reads on the pool, and due row steps are
 * applied in place. Downloaded payloads join the same path through startRead, and finishRead takes
 * each result in on this object's thread and writes the titles. `pendingRead` ties a source to its
 * newest read, zero meaning none, while `m_inFlight` counts the reads whose finishRead has not yet
 * run.
 */
#include "data/datasourcesmodule.h"

#include "core/engine.h"
#include "core/mediafolders.h"
#include "core/resolvedpath.h"
#include "data/datasourcebinding.h"
#include "data/datasourceread.h"
#include "data/datatables.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <sys/stat.h>

namespace kelm::data {
namespace {

// The codec tried when the bytes are not valid UTF-8. It follows the interface language, or the
// system locale when that setting is blank.
QByteArray legacyCodecOf(const Settings &settings)
{
    const QString language = settings.uiLanguage.trimmed();
    return legacyCodecForLanguage(language.isEmpty() ? QLocale().name() : language);
}

struct FileStamp
{
    bool regular = false;
    QDateTime modified;
    qint64 size = -1;
};

// One stat() of the file, links followed: the check every due source makes each period, kept
// to the system call (no local-time conversion of the modification time).
bool statFile(const QString &path, FileStamp *stamp)
{
    struct stat info{};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    stamp->regular = S_ISREG(info.st_mode);
    stamp->size = qint64(info.st_size);
    // Whole milliseconds: 5 s and 250,000,000 ns give 5250. tickSources compares the value with
    // the one it stored at an earlier check.
    stamp->modified = QDateTime::fromMSecsSinceEpoch(qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1'000'000,
                                                     Qt::UTC);
    return true;
}

// What a read needs of a source: its type, address and table options, never its tables.
DataSource readSettingsOf(const DataSource &source)
{
    DataSource settings;
    settings.name = source.name;
    settings.type = source.type;
    settings.url = source.url;
    settings.firstRowHeaders = source.firstRowHeaders;
    settings.rowsToColumns = source.rowsToColumns;
    settings.xpath = source.xpath;
    return settings;
}

} // namespace

DataSourcesModule::DataSourcesModule(Engine &engine) : EngineModule(engine)
{
    m_pool.setMaxThreadCount(2);
}

DataSourcesModule::~DataSourcesModule()
{
    // The reads post to this object: none may still run when it goes.
    m_pool.waitForDone();
}

void DataSourcesModule::stop()
{
    // Ends the work on the pool only: a finished read may still have its finishRead queued, and
    // `m_inFlight` goes on counting it.
    m_pool.waitForDone();
}

bool DataSourcesModule::waitForReads(int timeoutMs)
{
    // The count falls only in finishRead, which arrives as a queued call, so waiting for the pool
    // alone would never bring it to zero; each turn therefore runs the event loop too. Call this
    // on the GUI thread, as `m_inFlight` is a plain int.
    const QDeadlineTimer deadline(timeoutMs);
    while (m_inFlight > 0 && !deadline.hasExpired()) {
        m_pool.waitForDone(5);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return m_inFlight == 0;
}

void DataSourcesModule::tick(TickStage stage, qint64 nowMs, bool &changed)
{
    // `changed` is set but never cleared here, so what another module has reported is kept.
    if (stage == TickStage::AfterOverlays && tickSources(nowMs))
        changed = true;
}

void DataSourcesModule::tickDataSources(qint64 nowMs)
{
    if (tickSources(nowMs))
        engine().markChanged(true);
}

bool DataSourcesModule::tickSources(qint64 nowMs)
{
    QList<DataSource> &sources = engine().mutableState().dataSources;
    if (sources.isEmpty())
        return false;
    bool listChanged = false;
    bool rowsMoved = false;
    // Fetch requests are gathered and sent after the loop, because a directly connected slot may
    // change the list while `source` still refers into it.
    QList<std::pair<QString, QString>> fetches;
    QList<ReadRequest> reads;
    QString folder; // resolved once, when a source the API set is due
    for (qsizetype i = 0; i < sources.size(); ++i) {
        // Looked at through a const list first, so a pass with nothing due does not detach shared
        // data.
        const DataSource &seen = std::as_const(sources)[i];
        // A source with a read pending is not due again, so a slow file does not pile up reads.
        // The row step below ignores `paused`.
        const bool refreshDue = !seen.paused && nowMs >= seen.nextFetchMs && seen.pendingRead == 0;
        const bool stepDue = seen.autoNext && seen.autoNextSeconds > 0 && nowMs >= seen.nextAdvanceMs;
        if (!refreshDue && !stepDue)
            continue;
        DataSource &source = sources[i];
        if (refreshDue) {
            // Counted from now and not from the missed time, so a late tick sets off no burst. A
            // `refreshMs` of 20 is raised to 100.
            source.nextFetchMs = nowMs + std::max(source.refreshMs, 100);
            QString error;
            if (isWebDataSourceUrl(source.url)) {
                fetches.append({source.name, source.url});
            } else if (!source.url.isEmpty()) {
                const QString path = dataSourceLocalPath(source.url);
                if (source.urlFromApi && folder.isEmpty())
                    folder = resolvedPathWithMissingTail(engine().settings().effectiveDataSourcesFolder());
                FileStamp stamp;
                // Tested before stat(), so a path outside the folder gets the same refusal whether
                // or not it exists. readRegularFile tests the opened file again, since a link can
                // change in between.
                if (source.urlFromApi && !resolvedPathIsInside(resolvedPathWithMissingTail(path), folder)) {
                    error = outsideFolderError();
                } else if (!statFile(path, &stamp)) {
                    error = QStringLiteral("File not found: %1").arg(source.url);
                } else if (!stamp.regular) {
                    error = QStringLiteral("Not a regular file: %1").arg(source.url);
                } else if (stamp.modified != source.fileModified || stamp.size != source.fileSize) {
                    // Time and size are the cheap test, the digest in runRead the second: a file
                    // saved again with the same bytes gets this far, but is parsed only if an
                    // error was showing.
                    source.fileModified = stamp.modified;
                    source.fileSize = stamp.size;
                    ReadRequest request;
                    // Incremented before use, so the first stamp is 1 and cannot be taken for the
                    // zero that means no pending read.
                    request.stamp = ++m_lastStamp;
                    request.settings = readSettingsOf(source);
                    request.path = QFileInfo(path).absoluteFilePath();
                    request.confineTo = source.urlFromApi ? folder : QString();
                    request.previousHash = source.contentHash;
                    request.hadError = !source.lastError.isEmpty();
                    source.pendingRead = request.stamp;
                    reads.append(std::move(request));
                }
            }
            // A missing file is met again at each check, so only a new error text is signalled.
            if (!error.isEmpty() && error != source.lastError) {
                source.lastError = error;
                listChanged = true;
            }
        }
        if (stepDue) {
            source.nextAdvanceMs = nowMs + qint64(source.autoNextSeconds) * 1000;
            if (source.currentTable >= 0 && source.currentTable < source.tables.size()) {
                DataTable &table = source.tables[source.currentTable];
                const int last = int(table.rows.size()) - 1;
                if (last >= 0) {
                    // With 5 rows `last` is 4: from row 4, `next` is 5 and becomes 0 with `loop`,
                    // else 4, which counts as no move and signals nothing.
                    int next = table.selectedRow + 1;
                    if (next > last)
                        next = source.loop ? 0 : last;
                    if (next != table.selectedRow) {
                        table.selectedRow = next;
                        rowsMoved = true;
                        listChanged = true;
                    }
                }
            }
        }
    }
    const QByteArray codec = reads.isEmpty() ? QByteArray() : legacyCodecOf(engine().settings());
    for (ReadRequest &request : reads) {
        request.legacyCodec = codec;
        startRead(std::move(request));
    }
    const bool titlesChanged = rowsMoved && writeTitles();
    if (listChanged)
        Q_EMIT engine().dataSourcesChanged();
    for (const auto &[name, url] : std::as_const(fetches))
        Q_EMIT dataSourceFetchRequested(name, url);
    return titlesChanged;
}

void DataSourcesModule::applyDataSourcePayload(const QString &name, const QByteArray &payload, const QString &error)
{
    QList<DataSource> &sources = engine().mutableState().dataSources;
    const int index = indexOfDataSource(sources, name);
    if (index < 0)
        return;
    DataSource &source = sources[index];
    // A fetch error leaves the tables and the digest as they were, so the last good data stays in
    // use.
    if (!error.isEmpty()) {
        if (error != source.lastError) {
            source.lastError = error;
            Q_EMIT engine().dataSourcesChanged();
        }
        return;
    }
    ReadRequest request;
    request.stamp = ++m_lastStamp;
    request.settings = readSettingsOf(source);
    request.payload = payload;
    request.previousHash = source.contentHash;
    request.hadError = !source.lastError.isEmpty();
    request.legacyCodec = legacyCodecOf(engine().settings());
    // A newer payload wins over one still being parsed.
    source.pendingRead = request.stamp;
    startRead(std::move(request));
}

void DataSourcesModule::startRead(ReadRequest request)
{
    ++m_inFlight;
    // The outcome is held by a shared pointer, so the queued call carries the tables without
    // copying them and finishRead can move them out.
    m_pool.start([this, request = std::move(request)] {
        auto outcome = std::make_shared<ReadOutcome>(runRead(request));
        QMetaObject::invokeMethod(this, [this, outcome] { finishRead(*outcome); }, Qt::QueuedConnection);
    });
}

void DataSourcesModule::finishRead(ReadOutcome &outcome)
{
    --m_inFlight;
    QList<DataSource> &sources = engine().mutableState().dataSources;
    // Searching by stamp finds the source even if it was renamed or moved in the list, and a read
    // overtaken by a newer one matches nothing.
    const auto found = std::find_if(sources.cbegin(), sources.cend(),
                                    [&](const DataSource &s) { return s.pendingRead == outcome.stamp; });
    // Removed, reset or read again since: this read is no longer wanted.
    if (found == sources.cend())
        return;
    DataSource &source = sources[found - sources.cbegin()];
    source.pendingRead = 0;
    if (!outcome.opened)
        return;
    if (!outcome.error.isEmpty()) {
        source.lastError = outcome.error;
        // A file refused before hashing has no digest, and then the one of the last data read is
        // kept.
        if (!outcome.hash.isEmpty())
            source.contentHash = outcome.hash;
        Q_EMIT engine().dataSourcesChanged();
        return;
    }
    if (outcome.hash == source.contentHash && source.lastError.isEmpty())
        return;
    if (!outcome.parsed) {
        // Passed over as unchanged, but an error came in meanwhile: read it again at the next check.
        source.contentHash.clear();
        source.fileModified = QDateTime();
        return;
    }
    // The selected row is carried over by table name and held within the new rows: row 7 becomes
    // row 4 when only 5 rows are left, and 0 when there are none.
    for (DataTable &table : outcome.tables) {
        const int old = source.indexOfTable(table.name);
        if (old >= 0)
            table.selectedRow = std::clamp(source.tables[old].selectedRow, 0, std::max(int(table.rows.size()) - 1, 0));
    }
    QList<DataTable> previous = std::exchange(source.tables, std::move(outcome.tables));
    source.currentTable = std::clamp(source.currentTable, 0, std::max(int(source.tables.size()) - 1, 0));
    source.lastError.clear();
    source.contentHash = outcome.hash;
    // A large table takes a while to free: the pool does it, not the GUI thread.
    if (!previous.isEmpty())
        m_pool.start([gone = std::move(previous)]() mutable { gone.clear(); });
    // Titles are written before the signal, so its listeners find the new cells already in place.
    applyDataSourcesToTitles();
    Q_EMIT engine().dataSourcesChanged();
}

bool DataSourcesModule::writeTitles()
{
    // The namespace must be spelled out: inside the class the plain name finds the member
    // function, which calls this one.
    return kelm::applyDataSourcesToTitles(engine().mutableState(), engine().nowMs());
}

void DataSourcesModule::applyDataSourcesToTitles()
{
    if (writeTitles())
        engine().markChanged(true);
}

QString DataSourcesModule::refuseApiAddress(const FunctionCall &call, const QString &address) const
{
    // An empty result means the address may be used. This checks it when a call names it;
    // tickSources checks again at each refresh.
    if (!engine().callChainFromApi(call) || address.isEmpty() || isWebDataSourceUrl(address))
        return QString();
    if (pathIsInsideFolder(dataSourceLocalPath(address), engine().settings().effectiveDataSourcesFolder()))
        return QString();
    return outsideFolderError();
}

} // namespace kelm::data
