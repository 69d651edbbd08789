// Title data sources in the engine: the data-source functions, the refresh and automatic row
// step of every frame, and the arrival of new data. The list lives in the production state and
// changes only on the GUI thread; local files are read and every payload parsed on the module's
// own thread pool, and the tables are taken in on the GUI thread, the source found again by the
// stamp of its read.
#pragma once

#include "core/enginemodule.h"
#include "core/functioncall.h"
#include "core/functionresult.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <memory>

namespace kelm::data {

struct ReadOutcome;
struct ReadRequest;

class DataSourcesModule final : public QObject, public EngineModule
{
    Q_OBJECT

public:
    explicit DataSourcesModule(Engine &engine);
    ~DataSourcesModule() override;

    QString name() const override { return QStringLiteral("data sources"); }
    // SetTitleDataFormatType is wrapped so that a new format shows at once.
    QStringList dependsOn() const override { return {QStringLiteral("formats")}; }
    void registerFunctions(FunctionRegistry &registry) override;
    void tick(TickStage stage, qint64 nowMs, bool &changed) override;
    void stop() override;

    // The refresh and automatic-step pass over every source at nowMs (engine clock ms).
    void tickDataSources(qint64 nowMs);
    // New data, or a fetch error, for the named source; data for a name not in the list is dropped.
    // The payload is parsed off the GUI thread and taken in later.
    void applyDataSourcePayload(const QString &name, const QByteArray &payload, const QString &error);
    // Writes every bound cell into its title field; marks the state changed when one changed.
    void applyDataSourcesToTitles();

    // Reads started and not yet taken in (dropped ones included).
    int readsInFlight() const { return m_inFlight; }
    // Runs the event loop until every read is taken in or `timeoutMs` passed; true when none is left.
    bool waitForReads(int timeoutMs);

Q_SIGNALS:
    // A web source is due: the fetcher downloads `url` and hands the bytes to applyDataSourcePayload.
    void dataSourceFetchRequested(const QString &name, const QString &url);

private:
    FunctionResult addDataSource(const FunctionCall &call);
    FunctionResult setDataSourceProperty(const FunctionCall &call);
    FunctionResult removeDataSource(const FunctionCall &call);
    FunctionResult removeAllDataSources();
    FunctionResult refreshDataSource(const FunctionCall &call);
    FunctionResult stepDataSourceRow(const FunctionCall &call, int step);
    FunctionResult selectDataSourceRow(const FunctionCall &call);
    enum class AutoNextMode { On, Off, Toggle };
    FunctionResult setDataSourceAutoNext(const FunctionCall &call, AutoNextMode mode);
    FunctionResult setTitleDataSource(const FunctionCall &call);

    // The refusal of a local address that a call from the API may not name, else empty.
    QString refuseApiAddress(const FunctionCall &call, const QString &address) const;
    // The tick's pass; true when a title field changed.
    bool tickSources(qint64 nowMs);
    bool writeTitles();
    void startRead(ReadRequest request);
    void finishRead(ReadOutcome &outcome);

    QThreadPool m_pool;
    quint64 m_lastStamp = 0;
    int m_inFlight = 0;
};

} // namespace kelm::data
