// The CPU load sampler on hand-made /proc texts (a command name with blanks and ')', a text that
// cannot be read between two good ones) and on this very process; the power supply and process
// list scans of the diagnostics window.
#include "common/testmain.h"

#include "platform/cpuloadsampler.h"
#include "platform/systemscan.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QElapsedTimer>
#include <QTest>

using namespace kelm::platform;

namespace {

// A /proc/<pid>/stat line whose utime and stime are the given ticks.
QByteArray processStat(qint64 utime, qint64 stime)
{
    return QByteArray("4242 (my (odd) name) S 1 4242 4242 0 -1 4194304 100 0 0 0 ") + QByteArray::number(utime)
           + ' ' + QByteArray::number(stime) + " 0 0 20 0 8 0 100 1000 200\n";
}

// A /proc/stat text: user nice system idle iowait irq softirq steal.
QByteArray machineStat(qint64 user, qint64 system, qint64 idle)
{
    return "cpu  " + QByteArray::number(user) + " 0 " + QByteArray::number(system) + ' ' + QByteArray::number(idle)
           + " 0 0 0 0 0 0\ncpu0 1 2 3 4 5 6 7 8 0 0\nintr 1 2 3\n";
}

// A power supply folder with the given files.
void makeSupply(const QDir &root, const QString &name, const QList<std::pair<QString, QString>> &files)
{
    root.mkpath(name);
    for (const auto &[file, text] : files) {
        QFile out(root.filePath(name + '/' + file));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text.toLatin1() + '\n');
    }
}

} // namespace

class CpuLoadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsesProcTexts_data()
    {
        QTest::addColumn<QByteArray>("process");
        QTest::addColumn<qint64>("processTicks");
        QTest::addColumn<QByteArray>("machine");
        QTest::addColumn<qint64>("busy");
        QTest::addColumn<qint64>("total");
        QTest::addRow("name with blanks and brackets") << processStat(30, 12) << qint64(42) << machineStat(100, 50, 850)
                                                      << qint64(150) << qint64(1000);
        QTest::addRow("empty texts") << QByteArray() << qint64(-1) << QByteArray() << qint64(-1) << qint64(-1);
        QTest::addRow("cut short") << QByteArray("1 (x) S 1 2 3") << qint64(-1) << QByteArray("cpu  1 2")
                                   << qint64(-1) << qint64(-1);
        QTest::addRow("not numbers") << QByteArray("1 (x) S 1 1 1 0 -1 0 0 0 0 0 a b 0 0 20 0 1 0 1 1 1")
                                     << qint64(-1) << QByteArray("cpu  1 x 3 4 5 6 7 8\n") << qint64(-1)
                                     << qint64(-1);
        QTest::addRow("no cpu line first") << processStat(0, 0) << qint64(0) << QByteArray("cpu0 1 2 3 4\n")
                                           << qint64(-1) << qint64(-1);
    }

    void parsesProcTexts()
    {
        QFETCH(QByteArray, process);
        QFETCH(qint64, processTicks);
        QFETCH(QByteArray, machine);
        QFETCH(qint64, busy);
        QFETCH(qint64, total);
        QCOMPARE(processStatTicks(process), processTicks);
        QCOMPARE(machineStatTicks(machine), std::make_pair(busy, total));
    }

    // Loads are shares of all CPUs together; an unreadable sample does not move the window.
    void samplesAcrossABadRead()
    {
        CpuLoadSampler sampler;
        QCOMPARE(sampler.sampleFrom(processStat(10, 0), machineStat(100, 0, 900)), std::make_pair(-1.0, -1.0));
        // 1000 more ticks over all CPUs, 500 of them busy, 250 of them ours.
        QCOMPARE(sampler.sampleFrom(processStat(210, 50), machineStat(400, 200, 1400)), std::make_pair(25.0, 50.0));
        QCOMPARE(sampler.sampleFrom(QByteArray(), machineStat(500, 200, 1400)), std::make_pair(-1.0, -1.0));
        QCOMPARE(sampler.sampleFrom(processStat(260, 50), QByteArray("garbage")), std::make_pair(-1.0, -1.0));
        // Measured from the last good sample: 200 ticks, 100 busy, 50 ours.
        QCOMPARE(sampler.sampleFrom(processStat(260, 50), machineStat(500, 200, 1500)), std::make_pair(25.0, 50.0));
        // No time passed: unknown, and the window stays open.
        QCOMPARE(sampler.sampleFrom(processStat(260, 50), machineStat(500, 200, 1500)), std::make_pair(-1.0, -1.0));
        // A process counter that ran ahead of the machine's (threads ending) stays within 0..100.
        QCOMPARE(sampler.sampleFrom(processStat(460, 50), machineStat(600, 200, 1500)), std::make_pair(100.0, 100.0));
    }

    void samplesThisProcess()
    {
        CpuLoadSampler sampler;
        QCOMPARE(sampler.sample(), std::make_pair(-1.0, -1.0));
        const double start = threadCpuMs();
        QElapsedTimer deadline;
        deadline.start();
        volatile double sink = 0;
        while (threadCpuMs() - start < 100 && deadline.elapsed() < 30000)
            sink = sink + 1.0;
        const auto [process, machine] = sampler.sample();
        QVERIFY2(process > 0 && process <= 100, qPrintable(QString::number(process)));
        QVERIFY2(machine > 0 && machine <= 100, qPrintable(QString::number(machine)));
    }

    void batteryPower_data()
    {
        QTest::addColumn<QString>("mains");     // "online" of an adapter; empty: no adapter
        QTest::addColumn<QString>("battery");   // "status" of a battery; empty: no battery
        QTest::addColumn<bool>("onBattery");
        QTest::addRow("desktop") << QString() << QString() << false;
        QTest::addRow("adapter on line") << "1" << "Charging" << false;
        QTest::addRow("adapter off line") << "0" << "Discharging" << true;
        QTest::addRow("no adapter, discharging") << QString() << "Discharging" << true;
        QTest::addRow("no adapter, full") << QString() << "Full" << false;
    }

    void batteryPower()
    {
        QFETCH(QString, mains);
        QFETCH(QString, battery);
        QFETCH(bool, onBattery);
        QTemporaryDir folder;
        const QDir root(folder.path());
        if (!mains.isEmpty())
            makeSupply(root, "AC", {{"type", "Mains"}, {"online", mains}});
        if (!battery.isEmpty())
            makeSupply(root, "BAT0", {{"type", "Battery"}, {"status", battery}});
        makeSupply(root, "hidpp_battery_0", {{"type", "Battery"}, {"scope", "Device"}, {"status", "Discharging"}});
        QCOMPARE(kelm::platform::onBatteryPower(folder.path()), onBattery);
    }

    void listsThisProcess()
    {
        const QStringList names = kelm::platform::runningProcessNames();
        QVERIFY(names.contains(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
    }
};

VASK_TEST_CLASS(CpuLoadTest)
#include "tst_cpuload.moc"
