// Title data sources as the engine runs them, with the data-source module as in the program:
//  - the frame's pass over 50 idle local sources (files that do not change, refreshed every
//    second): goal mean under 5 us per tick;
//  - a 10 MB CSV read and parsed off the GUI thread: goal under 300 ms from the check that
//    finds it changed to its tables in place, and no turn of the GUI thread longer than 2 ms;
//  - 100 titles of 10 bound fields each written again after one cell changed: goal under 0.2 ms.
#include "benchload.h"
#include "benchstats.h"
#include "core/engine.h"
#include "core/formats/formatsmodule.h"
#include "data/datasourceread.h"
#include "data/datasourcesmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace kelm;

namespace {

// Runs three independent measurements in turn, each on its own Rig, which joins an engine, a
// manual clock and the data-source module. State is prepared through engine functions or written
// straight into the engine, a first untimed pass settles it, and then a loop collects samples that
// figuresOf reduces to a mean, a 99th percentile and a maximum. The temporary folder is shared, so
// the measurements use different file names. A missed goal is only printed; the exit code stays 0.
struct Figures
{
    double mean = 0;
    double p99 = 0;
    double max = 0;
};

// Takes the list by value because it sorts it, leaving the caller's samples in order. The list
// must not be empty, as the mean divides by its size and the maximum is its last element. With 5
// samples the percentile index is int(4.95) = 4, so p99 equals the maximum; with 2000 it is 1980.
Figures figuresOf(QList<double> values)
{
    std::sort(values.begin(), values.end());
    Figures f;
    for (double v : values)
        f.mean += v;
    f.mean /= double(values.size());
    f.p99 = values.at(std::min<qsizetype>(values.size() - 1, qsizetype(0.99 * values.size())));
    f.max = values.last();
    return f;
}

// One engine set up for a measurement. The clock is declared before the engine because members are
// built in that order and the engine's constructor takes it. The engine receives ownership of the
// modules; the module pointer is only a borrowed shortcut, valid as long as the engine.
struct Rig
{
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Engine engine;
    data::DataSourcesModule *module = nullptr;

    explicit Rig(const QString &folder) : engine(clock, settingsFor(folder))
    {
        engine.addModule(std::make_unique<FormatsModule>(engine));
        engine.addModule(std::make_unique<data::DataSourcesModule>(engine));
        module = engine.module<data::DataSourcesModule>();
    }
    // Static because it runs in the constructor's initialiser list, before the engine member
    // exists.
    static Settings settingsFor(const QString &folder)
    {
        Settings settings;
        settings.dataSourcesFolder = folder;
        return settings;
    }
    // A failed function is reported but does not stop the run, so a failure line above a figure
    // means that figure was measured on an incomplete setup.
    void call(const QString &function, const QString &value, const QString &input = {}, const QString &name = {})
    {
        const FunctionResult result = engine.executeFunction(function, input, value, {}, name, {}, OriginUser);
        if (!result.ok)
            std::printf("%s failed: %s\n", qPrintable(function), qPrintable(result.message));
    }
};

void idleSources(const QString &folder)
{
    Rig rig(folder);
    for (int i = 0; i < 50; ++i) {
        const QString path = QStringLiteral("%1/idle%2.csv").arg(folder).arg(i);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("Name,Score\nKim,3\nLee,5\n");
        file.close();
        rig.call(QStringLiteral("DataSourceAdd"), QStringLiteral("Excel/CSV|S%1|%2").arg(i).arg(path));
    }
    // The first pass reads every file; from then on nothing changes.
    rig.module->tickDataSources(0);
    // Lets the initial reads finish before timing starts, so the loop sees sources that are
    // already loaded.
    rig.module->waitForReads(10'000);
    QList<double> us;
    const int ticks = 60 * 60; // a minute at 60 frames a second
    us.reserve(ticks);
    QElapsedTimer timer;
    qint64 now = 0;
    for (int i = 0; i < ticks; ++i) {
        // Simulated time moves 16 ms a tick and reaches 57,600 ms after 3,600 ticks, so sources
        // refreshed every second come due many times, although the loop does not wait in real
        // time. The clock and the tick argument must carry the same value.
        now += 16;
        rig.clock->setNowMs(now);
        timer.start();
        rig.module->tickDataSources(now);
        us << double(timer.nsecsElapsed()) / 1e3;
    }
    const Figures f = figuresOf(us);
    std::printf("50 idle local sources, %d ticks: mean %.2f us, p99 %.2f us, max %.2f us per tick "
                "(goal mean < 5 us: %s)\n",
                ticks, f.mean, f.p99, f.max, f.mean < 5 ? "met" : "missed");
}

void largeCsv(const QString &folder)
{
    Rig rig(folder);
    const QString path = folder + QStringLiteral("/large.csv");
    {
        // The inner scope ends before the source is added: the file's destructor closes it, which
        // flushes the data, and the buffer is freed. The reserve leaves room for the last row,
        // which can run past 10 MB, so the buffer does not grow on the way.
        QByteArray bytes;
        bytes.reserve(11 * 1024 * 1024);
        bytes += "Name,Team,Score,Time,City,Note,Rank,Total\n";
        for (int r = 0; bytes.size() < 10 * 1024 * 1024; ++r) {
            // Each row has eight fields to match the header line. The quoted city contains a
            // comma, so the parser has to honour quotes instead of just splitting at commas.
            bytes += "Player" + QByteArray::number(r) + ",Team" + QByteArray::number(r % 40) + ','
                     + QByteArray::number(r % 100) + ".50," + QByteArray::number(r * 7) + ",\"Seoul, KR\",note on "
                     + QByteArray::number(r) + " for the lower third and the scoreboard,"
                     + QByteArray::number(r % 1000) + ',' + QByteArray::number(r * 3) + '\n';
        }
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    rig.call(QStringLiteral("DataSourceAdd"), QStringLiteral("Excel/CSV|Large|%1").arg(path));
    rig.call(QStringLiteral("DataSourceSet"), QStringLiteral("Large|FirstRowHeaders|True"));
    // The reads caused by adding the source and changing its header setting must be over here, or
    // the first round would time them as well.
    rig.module->waitForReads(30'000);

    QList<double> parseMs;
    double longestTurnMs = 0;
    double longestTurnCpuMs = 0;
    qint64 cells = 0;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer total;
        total.start();
        rig.call(QStringLiteral("DataSourceRefresh"), QStringLiteral("Large"));
        // Spins the event loop until no read is in flight, timing each processEvents call as one
        // GUI turn. Time spent inside the refresh call itself counts towards the round's total but
        // not towards the longest turn.
        while (rig.module->readsInFlight() > 0) {
            QElapsedTimer turn;
            const double cpuStart = benchstats::threadCpuMs();
            turn.start();
            QCoreApplication::processEvents();
            longestTurnMs = std::max(longestTurnMs, turn.nsecsElapsed() / 1e6);
            // Thread CPU time is kept beside the wall clock because a turn can look long merely
            // when the system ran something else meanwhile.
            longestTurnCpuMs = std::max(longestTurnCpuMs, benchstats::threadCpuMs() - cpuStart);
        }
        parseMs << total.nsecsElapsed() / 1e6;
        const DataTable &table = rig.engine.state().dataSources[0].tables.value(0);
        cells = qint64(table.rows.size()) * table.header.size();
    }
    // The same read and parse on this thread, timed by its own processor time: what the pool
    // thread spends, without the waits a loaded machine adds to the wall clock.
    QList<double> readCpuMs;
    for (int round = 0; round < 5; ++round) {
        data::ReadRequest request;
        request.settings = rig.engine.state().dataSources[0];
        // The request is a copy, so clearing its tables drops the rows already loaded without
        // touching the engine's state.
        request.settings.tables.clear();
        request.path = path;
        const double cpuStart = benchstats::threadCpuMs();
        const data::ReadOutcome outcome = data::runRead(request);
        readCpuMs << benchstats::threadCpuMs() - cpuStart;
        if (!outcome.parsed)
            std::printf("the read failed: %s\n", qPrintable(outcome.error));
    }
    // Both goals are judged on the slowest of the five rounds, not on the mean.
    const Figures cpu = figuresOf(readCpuMs);
    const Figures f = figuresOf(parseMs);
    std::printf("10 MB CSV read and parsed, processor time of the reading thread: mean %.1f ms, max %.1f ms "
                "(goal < 300 ms: %s)\n",
                cpu.mean, cpu.max, cpu.max < 300 ? "met" : "missed");
    std::printf("10 MB CSV (%lld cells) read and parsed off the GUI thread, 5 rounds: mean %.1f ms, max %.1f ms "
                "(goal < 300 ms: %s); longest GUI turn meanwhile %.2f ms wall (goal < 2 ms: %s), %.2f ms of "
                "its CPU time (goal < 2 ms: %s)\n",
                static_cast<long long>(cells), f.mean, f.max, f.max < 300 ? "met" : "missed", longestTurnMs,
                longestTurnMs < 2 ? "met" : "missed", longestTurnCpuMs, longestTurnCpuMs < 2 ? "met" : "missed");
}

void boundTitles(const QString &folder)
{
    Rig rig(folder);
    rig.call(QStringLiteral("DataSourceAdd"), QStringLiteral("XML|Scores|"));
    DataTable table;
    table.name = QStringLiteral("Table1");
    for (int c = 0; c < 10; ++c)
        table.header << QStringLiteral("Field%1").arg(c);
    for (int r = 0; r < 2; ++r) {
        QStringList row;
        for (int c = 0; c < 10; ++c)
            row << QStringLiteral("r%1c%2").arg(r).arg(c);
        table.rows << row;
    }
    // The table goes straight into the state, so no file read takes part in this measurement.
    rig.engine.mutableState().dataSources[0].tables = {table};
    for (int t = 0; t < 100; ++t) {
        InputItem title;
        title.key = QUuid::createUuid();
        title.type = InputKind::Title;
        title.title = QStringLiteral("Title %1").arg(t);
        for (int c = 0; c < 10; ++c) {
            TitleField field;
            field.name = QStringLiteral("Field%1").arg(c);
            // The binding names only the source. The field's own name matches a column header, as
            // Field3 does in both the title and the table.
            field.binding.source = QStringLiteral("Scores");
            title.titleFields << field;
        }
        rig.engine.mutableState().inputs << title;
    }
    // Fills all 1,000 fields once outside the timing; afterwards each round has just one changed
    // cell to carry into the 100 titles.
    rig.module->applyDataSourcesToTitles();
    QList<double> ms;
    const int rounds = 2000;
    for (int i = 0; i < rounds; ++i) {
        // One cell of the selected row changes: the field bound to it changes in every title.
        rig.engine.mutableState().dataSources[0].tables[0].rows[0][3] = QStringLiteral("v%1").arg(i);
        QElapsedTimer timer;
        timer.start();
        rig.module->applyDataSourcesToTitles();
        ms << timer.nsecsElapsed() / 1e6;
    }
    // Read back from the last title and printed as evidence that the passes reached it: after
    // 2,000 rounds the cell holds v1999.
    const QString shown = rig.engine.state().inputs.last().titleFields[3].text;
    const Figures f = figuresOf(ms);
    std::printf("100 titles x 10 bound fields after one changed cell (%s shown), %d rounds: mean %.4f ms, "
                "p99 %.4f ms, max %.4f ms (goal mean < 0.2 ms: %s)\n",
                qPrintable(shown), rounds, f.mean, f.p99, f.max, f.mean < 0.2 ? "met" : "missed");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // The two CPU readings enclose all three measurements, so the steal percentage describes the
    // whole run and cannot be pinned to one of them.
    const benchload::CpuTimes before = benchload::cpuTimes();
    idleSources(dir.path());
    largeCsv(dir.path());
    boundTitles(dir.path());
    const benchload::CpuTimes after = benchload::cpuTimes();
    std::printf("load average %s, CPU steal during the run %.1f %%\n", benchload::loadAverage().constData(),
                benchload::stealPercent(before, after));
    return 0;
}
