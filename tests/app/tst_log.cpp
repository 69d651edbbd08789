#include "common/testmain.h"
#include "api/apilog.h"
#include "app/applog.h"
#include "app/crashreport.h"
#include "app/log.h"
#include "core/corelog.h"
#include "media/ffmpeg/medialog.h"
#include "netvideo/netvideolog.h"
#include "news/newslog.h"
#include "preset/presetlog.h"
#include "render/renderlog.h"
#include "ui/uilog.h"
#include "update/updatelog.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

namespace {

const char *const kStampPattern = "\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3}";

QByteArray readAllOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lines of a log file without their CR LF; fails the caller when a line lacks the CR.
QStringList logLinesOf(const QString &path)
{
    QStringList lines = QString::fromUtf8(readAllOf(path)).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void touchFiles(const QString &folder, const QStringList &names)
{
    QDir().mkpath(folder);
    for (const QString &name : names) {
        QFile file(QDir(folder).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

QStringList numbered(const QString &pattern, int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << pattern.arg(i, 2, 10, QLatin1Char('0'));
    return names;
}

QDateTime stampOf(const QString &line)
{
    return QDateTime::fromString(line.left(23), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

} // namespace

class LogTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QByteArray m_savedDataHome;
    QString m_logs;

    QString todaysLog() const
    {
        return QDir(m_logs).filePath(
            QStringLiteral("VASK-%1.log").arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    }

    QString lastLine() const
    {
        const QStringList lines = logLinesOf(todaysLog());
        return lines.isEmpty() ? QString() : lines.last();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        m_savedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
        m_logs = QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath("logs");
        QVERIFY(m_logs.startsWith(m_home.path()));
    }

    void cleanupTestCase()
    {
        if (m_savedDataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_savedDataHome);
    }

    // Pruning runs before the day's file exists: 14 old logs and today's make 15.
    void startWritesStartLineFirst()
    {
        QVERIFY(kelm::platform::log::directory().isEmpty());
        touchFiles(m_logs, numbered(QStringLiteral("VASK-202001%1.log"), 1, 14));

        const QDateTime before = QDateTime::currentDateTime().addMSecs(-1000);
        kelm::platform::log::start(QStringLiteral("VASK test, arguments: rtmp://h/app/STREAMKEY x.vask"));
        QCOMPARE(kelm::platform::log::directory(), m_logs);
        QCOMPARE(kelm::platform::log::filePath(), todaysLog());
        QCOMPARE(QDir(m_logs).entryList({"VASK-*.log"}, QDir::Files).size(), 15);

        const QByteArray bytes = readAllOf(todaysLog());
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(!bytes.contains("STREAMKEY"));
        const QRegularExpression first(QStringLiteral("^%1 \\[Start\\] VASK test, arguments: rtmp://h/app/\\*\\*\\*\\* x\\.vask\r\n$")
                                           .arg(QLatin1String(kStampPattern)));
        QVERIFY2(first.match(QString::fromUtf8(bytes)).hasMatch(), bytes.constData());
        const QDateTime stamp = stampOf(QString::fromUtf8(bytes));
        QVERIFY(stamp >= before && stamp <= QDateTime::currentDateTime().addMSecs(1000));
    }

    void secondStartAppends()
    {
        kelm::platform::log::start(QStringLiteral("second run"));
        const QStringList lines = logLinesOf(todaysLog());
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(0).contains(QLatin1String("[Start] VASK test")));
        QVERIFY(lines.at(1).endsWith(QLatin1String(" [Start] second run")));
        // The handler did not chain to itself: one message gives one line.
        QTest::ignoreMessage(QtInfoMsg, "once");
        qInfo("once");
        QCOMPARE(logLinesOf(todaysLog()).size(), 3);
    }

    void messageLines_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("category");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("passedOn"); // to the handler start() replaced; empty: the message
        QTest::addRow("uncategorised debug") << int(QtDebugMsg) << QByteArray() << "frame" << "[Debug] frame" << "";
        QTest::addRow("default category") << int(QtWarningMsg) << QByteArray("default") << "w" << "[Warning] w" << "";
        QTest::addRow("category") << int(QtWarningMsg) << QByteArray("kelm.libav") << "late frame"
                                  << "[Warning] kelm.libav: late frame" << "";
        QTest::addRow("critical") << int(QtCriticalMsg) << QByteArray("kelm.out") << "gone" << "[Critical] kelm.out: gone"
                                  << "";
        QTest::addRow("info non-ASCII") << int(QtInfoMsg) << QByteArray() << QString::fromUtf8("자막 ü") << QString::fromUtf8("[Info] 자막 ü")
                                        << "";
        QTest::addRow("unknown type") << 42 << QByteArray() << "odd" << "[?] odd" << "";
        // Our categories: their tag in place of their name, as the lines read before categories.
        QTest::addRow("area tag") << int(QtInfoMsg) << QByteArray("kelm.render") << "compositor: cpu"
                                  << "[Info] [Render] compositor: cpu" << "[Render] compositor: cpu";
        QTest::addRow("untagged area") << int(QtInfoMsg) << QByteArray("kelm.app") << "UI language: ko"
                                       << "[Info] UI language: ko" << "UI language: ko";
        QTest::addRow("program") << int(QtWarningMsg) << QByteArray("kelm") << "snapshot could not be written: x"
                                 << "[Warning] VASK: snapshot could not be written: x"
                                 << "VASK: snapshot could not be written: x";
        QTest::addRow("narrower category") << int(QtInfoMsg) << QByteArray("kelm.ui.shellopen") << "a.vask not opened"
                                           << "[Info] Shell open: a.vask not opened" << "Shell open: a.vask not opened";
        QTest::addRow("critical tag") << int(QtCriticalMsg) << QByteArray("kelm.core") << "Cut called off"
                                      << "[Critical] Engine: Cut called off" << "Engine: Cut called off";
        QTest::addRow("unlisted kelm category") << int(QtInfoMsg) << QByteArray("kelm.renderx") << "r"
                                                << "[Info] kelm.renderx: r" << "";
    }

    void messageLines()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, category);
        QFETCH(QString, message);
        QFETCH(QString, text);
        QFETCH(QString, passedOn);
        QTest::ignoreMessage(QtMsgType(type), (passedOn.isEmpty() ? message : passedOn).toUtf8().constData());
        const QMessageLogContext context(nullptr, 0, nullptr, category.isNull() ? nullptr : category.constData());
        kelm::platform::log::messageHandler(QtMsgType(type), context, message);
        const QString line = lastLine();
        QVERIFY2(QRegularExpression(QStringLiteral("^%1 ").arg(QLatin1String(kStampPattern))).match(line).hasMatch(),
                 qPrintable(line));
        QCOMPARE(line.mid(24), text);
    }

    void qtMessagesReachTheLog()
    {
        const QLoggingCategory category("kelm.libav");
        QTest::ignoreMessage(QtWarningMsg, "late frame 3");
        qCWarning(category, "late frame %d", 3);
        QCOMPARE(lastLine().mid(24), QStringLiteral("[Warning] kelm.libav: late frame 3"));
    }

    // Each area's categories as declared reach the file with the words their lines carried before.
    void areaCategoriesKeepTheirWords()
    {
        const struct
        {
            const QLoggingCategory &(*category)();
            const char *tag;
        } rows[] = {
            {kelm::lcProgram, "VASK: "},        {kelm::lcApp, ""},
            {kelm::lcApi, ""},                  {kelm::lcCore, "Engine: "},
            {kelm::lcMedia, ""},                {kelm::lcNetVideo, "NDI: "},
            {kelm::lcNews, ""},                 {kelm::lcPreset, "[Preset] "},
            {kelm::lcRender, "[Render] "},      {kelm::lcRenderBench, ""},
            {kelm::lcRenderLut, ""},            {kelm::lcUi, ""},
            {kelm::lcShellOpen, "Shell open: "}, {kelm::lcUpdate, "Update "},
            {kelm::lcUpdateInstall, "Update: "},
        };
        for (const auto &row : rows) {
            const QString text = QLatin1String(row.tag) + QLatin1String("x 1");
            QTest::ignoreMessage(QtWarningMsg, qPrintable(text));
            qCWarning(row.category, "x %d", 1);
            QCOMPARE(lastLine().mid(24), QLatin1String("[Warning] ") + text);
        }
    }

    // A run leaves our debug lines out and keeps the rest; the probe keeps only warnings and
    // worse of ours. Other categories keep Qt's defaults.
    void filterRules_data()
    {
        QTest::addColumn<int>("verbosity");
        QTest::addColumn<QByteArray>("category");
        QTest::addColumn<bool>("debug");
        QTest::addColumn<bool>("info");
        QTest::addColumn<bool>("warning");
        const int run = int(kelm::platform::log::Verbosity::Run);
        const int probe = int(kelm::platform::log::Verbosity::Probe);
        QTest::addRow("run, program") << run << QByteArray("kelm") << false << true << true;
        QTest::addRow("run, area") << run << QByteArray("kelm.media") << false << true << true;
        QTest::addRow("run, narrower") << run << QByteArray("kelm.netvideo.omt") << false << true << true;
        QTest::addRow("run, another library") << run << QByteArray("other.lib") << true << true << true;
        QTest::addRow("probe, area") << probe << QByteArray("kelm.media") << false << false << true;
        QTest::addRow("probe, program") << probe << QByteArray("kelm") << false << false << true;
        QTest::addRow("probe, another library") << probe << QByteArray("other.lib") << true << true << true;
    }
    void filterRules()
    {
        QFETCH(int, verbosity);
        QFETCH(QByteArray, category);
        QFETCH(bool, debug);
        QFETCH(bool, info);
        QFETCH(bool, warning);
        kelm::platform::log::setFilterRules(kelm::platform::log::Verbosity(verbosity));
        const QLoggingCategory probe(category.constData());
        QCOMPARE(probe.isDebugEnabled(), debug);
        QCOMPARE(probe.isInfoEnabled(), info);
        QCOMPARE(probe.isWarningEnabled(), warning);
        kelm::platform::log::setFilterRules(kelm::platform::log::Verbosity::Run);
    }

    // Lines of several threads never interleave inside a line.
    void linesOfManyThreadsStayWhole()
    {
        const int before = logLinesOf(todaysLog()).size();
        QList<QThread *> threads;
        for (int t = 0; t < 4; ++t) {
            threads << QThread::create([t] {
                for (int i = 0; i < 200; ++i)
                    kelm::platform::log::appendLine(QStringLiteral("thread %1 line %2 %3").arg(t).arg(i).arg(QString(40, 'x')));
            });
            threads.last()->start();
        }
        for (QThread *thread : threads) {
            QVERIFY(thread->wait(20000));
            delete thread;
        }
        const QStringList lines = logLinesOf(todaysLog()).mid(before);
        QCOMPARE(lines.size(), 800);
        const QRegularExpression whole(QStringLiteral("^%1 thread \\d line \\d+ x{40}$").arg(QLatin1String(kStampPattern)));
        for (const QString &line : lines)
            QVERIFY2(whole.match(line).hasMatch(), qPrintable(line));
    }

    void pruning_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("removed");
        const QStringList days = numbered(QStringLiteral("VASK-202401%1.log"), 1, 20);
        QTest::addRow("20 day logs, other files kept")
            << days + QStringList{"notes.txt", "VASK-20240101.txt", "KELM-20230101.log"} << days.mid(0, 6);
        QTest::addRow("setup logs count among the 14")
            << days.mid(0, 14) + QStringList{"VASK-setup-0.1.30.log"} << days.mid(0, 1);
        QTest::addRow("14 logs stay") << days.mid(0, 14) << QStringList();
        const QStringList reports = numbered(QStringLiteral("VASK-202401%1-120000.crash"), 1, 12);
        QTest::addRow("12 crash reports") << reports + days.mid(0, 3) << reports.mid(0, 2);
    }

    void pruning()
    {
        QFETCH(QStringList, present);
        QFETCH(QStringList, removed);
        QTemporaryDir dir;
        touchFiles(dir.path(), present);
        kelm::platform::log::pruneOldFiles(dir.path());
        for (const QString &name : present)
            QVERIFY2(QFile::exists(dir.filePath(name)) != removed.contains(name), qPrintable(name));
    }

    void crashReport_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QByteArray>("testCrash");
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<QString>("signalName");
        QTest::addRow("null write") << "segv" << QByteArray("1") << int(SIGSEGV) << "SIGSEGV";
        QTest::addRow("abort") << "abort" << QByteArray() << int(SIGABRT) << "SIGABRT";
        QTest::addRow("hook needs the value 1") << "segv" << QByteArray("2") << 0 << "";
    }

    // A helper process starts the log, crashes and must die by the same signal after writing
    // its report and the "[Crash]" line.
    void crashReport()
    {
        QFETCH(QString, mode);
        QFETCH(QByteArray, testCrash);
        QFETCH(int, signalNumber);
        QFETCH(QString, signalName);

        QTemporaryDir data;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        env.remove(QStringLiteral("KELM_TEST_CRASH"));
        if (!testCrash.isEmpty())
            env.insert(QStringLiteral("KELM_TEST_CRASH"), QString::fromLatin1(testCrash));
        QProcess helper;
        helper.setProcessEnvironment(env);
        helper.start(QStringLiteral(VASK_CRASH_HELPER), {mode, QStringLiteral("0")});
        QVERIFY(helper.waitForFinished(30000));

        const QString logs = data.filePath(QStringLiteral("VASK/VASK/logs"));
        const QStringList logFiles = QDir(logs).entryList({"VASK-*.log"}, QDir::Files);
        QCOMPARE(logFiles.size(), 1);
        const QStringList lines = logLinesOf(QDir(logs).filePath(logFiles.first()));
        QVERIFY(lines.value(0).contains(QStringLiteral("[Start] VASK ")));
        const QStringList reports = QDir(logs).entryList({QStringLiteral("VASK-*") + kelm::platform::log::kCrashReportSuffix}, QDir::Files);

        if (signalNumber == 0) {
            QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
            QCOMPARE(helper.exitCode(), 0);
            QCOMPARE(helper.readAllStandardOutput(), QByteArray("not armed\n"));
            QVERIFY(reports.isEmpty());
            QCOMPARE(lines.size(), 1);
            return;
        }
        QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
        QCOMPARE(helper.exitCode(), signalNumber);
        if (mode == QLatin1String("segv"))
            QVERIFY(std::any_of(lines.cbegin(), lines.cend(), [](const QString &line) {
                return line.endsWith(QLatin1String(" [Warning] KELM_TEST_CRASH: deliberate access violation"));
            }));

        const QRegularExpression crashLine(
            QStringLiteral("^(%1) \\[Crash\\] signal %2 \\(%3\\) at 0x([0-9A-F]{16}), crash report written: (.+)$")
                .arg(QLatin1String(kStampPattern)).arg(signalNumber).arg(signalName));
        const QRegularExpressionMatch match = crashLine.match(lines.last());
        QVERIFY2(match.hasMatch(), qPrintable(lines.last()));
        if (mode == QLatin1String("segv"))
            QCOMPARE(match.captured(2), QStringLiteral("0000000000000000"));
        // The filter works out local time by itself: it must agree with the clock here.
        const QDateTime crashed = stampOf(match.captured(1));
        QVERIFY2(qAbs(crashed.secsTo(QDateTime::currentDateTime())) < 120, qPrintable(match.captured(1)));

        QCOMPARE(reports.size(), 1);
        const QString reportPath = QDir(logs).filePath(reports.first());
        QCOMPARE(match.captured(3), reportPath);
        QCOMPARE(reports.first(), crashed.toString(QStringLiteral("'VASK-'yyyyMMdd-HHmmss")) + kelm::platform::log::kCrashReportSuffix);
        const QString report = QString::fromUtf8(readAllOf(reportPath));
        QVERIFY(report.startsWith(QStringLiteral("VASK crash report\nVASK ")));
        QVERIFY(report.contains(QStringLiteral("\nsignal: %1 (%2)").arg(signalNumber).arg(signalName)));
        QVERIFY(report.contains(QStringLiteral("\nbacktrace:\n")));
        QVERIFY(report.contains(QStringLiteral("vask_crash_helper")));
        QVERIFY(report.contains(QStringLiteral("\nmemory map:\n")));
        QVERIFY(report.contains(QStringLiteral("[stack]")));
    }
};

VASK_TEST_CLASS(LogTest)
#include "tst_log.moc"
