/*
 * Checks how the record left by an update is read, judged by its age and turned back into
 * command-line arguments. The tests write the record as relaunch.json into the fixture's single
 * temporary directory, pass its path to readRelaunch or relaunchedArguments, then compare the
 * outputs and look whether the file still exists. That directory outlives the rows, so a record
 * one row leaves behind stays there until the next write replaces it.
 */
#include "common/testmain.h"

#include "app/startup.h"
#include "update/relaunch.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

// The hand-over record of an update and the arguments main rebuilds from it.
class RelaunchTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Returns an empty path when the file cannot be opened. WriteOnly truncates, so a longer
    // record kept from an earlier row leaves no bytes behind. The QFile closes as the function
    // returns, which puts the content on disk before a reader gets the path.
    QString writeRecord(const QByteArray &content)
    {
        const QString path = dir.filePath("relaunch.json");
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write(content);
        return path;
    }

    // A negative age puts the time ahead of now: -60 becomes addSecs(60). Without withTime the
    // member is absent, not empty.
    static QByteArray recordWritten(qint64 secondsAgo, bool withTime = true)
    {
        QJsonObject record{{"from", "0.1.28"}, {"to", "0.1.29"}, {"args", QJsonArray{"show.vask", "--no-api"}}};
        // Qt::ISODate drops the milliseconds, so a record written at 12:00:00.900 reads back as
        // 12:00:00.
        if (withTime)
            record.insert("written", QDateTime::currentDateTimeUtc().addSecs(-secondsAgo).toString(Qt::ISODate));
        return QJsonDocument(record).toJson(QJsonDocument::Compact);
    }

private Q_SLOTS:
    // The rows sit on both sides of each edge of the window: 1800 s old passes and 1801 fails, 60
    // s ahead passes and 61 fails. Refused rows expect "kept", the value both outputs hold before
    // the call, so a refusal must leave them untouched.
    void readRelaunchJudgesAge_data()
    {
        QTest::addColumn<QString>("form"); // "timed", "no written" or "not JSON"
        QTest::addColumn<int>("secondsAgo");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("args");
        const QStringList args{"show.vask", "--no-api"};
        QTest::addRow("fresh") << "timed" << 0 << true << "0.1.28" << args;
        QTest::addRow("29 minutes old") << "timed" << 29 * 60 << true << "0.1.28" << args;
        QTest::addRow("1800 s old") << "timed" << 1800 << true << "0.1.28" << args;
        QTest::addRow("1801 s old") << "timed" << 1801 << false << "kept" << QStringList{"kept"};
        QTest::addRow("60 s ahead") << "timed" << -60 << true << "0.1.28" << args;
        QTest::addRow("61 s ahead") << "timed" << -61 << false << "kept" << QStringList{"kept"};
        // A missing time counts as one second ahead, which lies inside the window.
        QTest::addRow("no written") << "no written" << 0 << true << "0.1.28" << args;
        // Unreadable content is accepted like a record without members: both outputs are
        // overwritten with empty values.
        QTest::addRow("not JSON") << "not JSON" << 0 << true << "" << QStringList{};
    }

    void readRelaunchJudgesAge()
    {
        QFETCH(QString, form);
        QFETCH(int, secondsAgo);
        QFETCH(bool, accepted);
        QFETCH(QString, from);
        QFETCH(QStringList, args);
        // Ages are whole seconds: keep writing and reading inside one second.
        while (QDateTime::currentMSecsSinceEpoch() % 1000 > 800)
            QTest::qWait(20);
        const QByteArray content = form == "not JSON" ? QByteArray("not json {")
                                                      : recordWritten(secondsAgo, form == "timed");
        const QString path = writeRecord(content);
        QVERIFY(!path.isEmpty());
        QString previous = "kept";
        QStringList arguments{"kept"};
        QCOMPARE(kelm::update::readRelaunch(path, 1800, &previous, &arguments), accepted);
        QCOMPARE(previous, from);
        QCOMPARE(arguments, args);
        // The file must be gone after a refusal as well as after an acceptance, so one record
        // cannot act on two starts.
        QVERIFY(!QFile::exists(path));
    }

    void readRelaunchWithoutFile()
    {
        QString previous;
        QStringList arguments{"kept"};
        QVERIFY(!kelm::update::readRelaunch(dir.filePath("missing.json"), 1800, &previous, &arguments));
        QCOMPARE(arguments, QStringList{"kept"});
    }

    void relaunchedArguments_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<bool>("recordKept");
        // Without the exact flag the record is neither applied nor removed. The next row shows
        // that the match is case-sensitive.
        QTest::addRow("not updated") << QStringList{"/bin/vask", "a.vask"} << QStringList{"/bin/vask", "a.vask"} << ""
                                     << true;
        QTest::addRow("other case") << QStringList{"/bin/vask", "--Updated"} << QStringList{"/bin/vask", "--Updated"}
                                    << "" << true;
        // The recorded arguments go in between the program path and the flag, which stays in the
        // list.
        QTest::addRow("updated") << QStringList{"/bin/vask", "--updated"}
                                 << QStringList{"/bin/vask", "show.vask", "--no-api", "--updated"} << "0.1.28" << false;
    }

    void relaunchedArguments()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, expected);
        QFETCH(QString, previous);
        QFETCH(bool, recordKept);
        const QString path = writeRecord(recordWritten(600));
        QString previousVersion;
        QCOMPARE(kelm::startup::relaunchedArguments(given, path, &previousVersion), expected);
        QCOMPARE(previousVersion, previous);
        QCOMPARE(QFile::exists(path), recordKept);
    }

    void staleRecordKeepsArguments()
    {
        // One second past the 1800 s limit, the given arguments come back unchanged, but the
        // record is still deleted.
        const QString path = writeRecord(recordWritten(1801));
        QString previousVersion;
        const QStringList given{"/bin/vask", "--updated", "mine.vask"};
        QCOMPARE(kelm::startup::relaunchedArguments(given, path, &previousVersion), given);
        QVERIFY(previousVersion.isEmpty());
        QVERIFY(!QFile::exists(path));
    }
};

VASK_TEST_CLASS(RelaunchTest)
#include "tst_relaunch.moc"
