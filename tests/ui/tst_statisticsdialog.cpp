// The statistics window: its rows built from stream, multi-corder and SRT output snapshots, the
// overview of video inputs, and the encoder row of a real recording refreshing once a second.
#include "common/testmain.h"
#include "media/recorderfixture.h"
#include "mainwindowrig.h"
#include "monitorrig.h"

#include "audio/audioengine.h"
#include "ui/main/panelbutton.h"
#include "ui/settings/statisticsdialog.h"
#include "ui/settings/statisticsrows.h"
#include "ui/output/outputdialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using namespace kelm::ui::statistics;

namespace {

// Gives one text per column. A cell without an item becomes an empty string instead of being
// skipped, so positions in the list always match column numbers.
QStringList statisticsRowTexts(const QTableWidget *table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

} // namespace

// The first tests call the row builders directly on plain lists, with no window. The later ones go
// through the dialog and find its tables by object name, so renaming a table breaks them.
class StatisticsDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The name is kept as it is and only the suffix is chosen: names that point to a hardware
    // encoder get (GPU), libx264 gets (CPU). An empty name gives a bare dash with no suffix.
    void encoderLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addRow("empty") << QString() << "-";
        QTest::addRow("nvenc") << "h264_nvenc" << "h264_nvenc (GPU)";
        QTest::addRow("vaapi") << "hevc_vaapi" << "hevc_vaapi (GPU)";
        QTest::addRow("quick sync words") << "Intel Quick Sync" << "Intel Quick Sync (GPU)";
        QTest::addRow("software") << "libx264" << "libx264 (CPU)";
    }

    void encoderLabels()
    {
        QFETCH(QString, name);
        QFETCH(QString, label);
        QCOMPARE(encoderLabel(name), label);
    }

    // Part seconds are dropped, not rounded: 3907 s and 999 ms still reads 01:05:07. Hours do not
    // wrap into days and may grow to three digits.
    void onAirTimes_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::addRow("first second") << qint64(0) << "00:00:00";
        QTest::addRow("1h 5m 7s") << qint64((3600 + 5 * 60 + 7) * 1000 + 999) << "01:05:07";
        QTest::addRow("100 hours") << qint64(100) * 3600000 << "100:00:00";
    }

    void onAirTimes()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(kelm::ui::formatDuration(ms), text);
    }

    // Off channels have no row; SRT addresses of any case add a connection row; RTMP does not.
    void streamRows()
    {
        // One quality serves both streams below. Its source 2 becomes "Output 2" and its size
        // "1280x720"; the audio channels keep their default for now, which shows as the master.
        OutputsConfig::StreamQuality quality;
        quality.width = 1280;
        quality.height = 720;
        quality.source = 2;
        QList<Row> encoders;
        QList<Row> srt;

        media::StreamStatus off;
        appendStreamRows(0, off, quality, encoders, srt);
        QVERIFY(encoders.isEmpty());

        // The frame rate is worked out from the totals: 300 packets in 10000 ms make 30. The
        // channel index counts from 0 and the label from 1, so index 0 reads "송출 1", with the
        // destination in brackets.
        media::StreamStatus rtmp;
        rtmp.state = 2;
        rtmp.destination = QStringLiteral("Custom RTMP");
        rtmp.displayUrl = QStringLiteral("rtmp://127.0.0.1/live/****");
        rtmp.encoder = QStringLiteral("libx264");
        rtmp.videoPackets = 300;
        rtmp.elapsedMs = 10000;
        rtmp.framesDropped = 4;
        appendStreamRows(0, rtmp, quality, encoders, srt);
        QCOMPARE(encoders.last(), Row({"송출 1 (Custom RTMP)", "Output 2", "마스터", "1280x720", "libx264 (CPU)", "30", "4"}));
        QVERIFY(srt.isEmpty());

        // Most fields stay at their defaults to show the fallbacks: no brackets without a
        // destination, a dash for the missing encoder, and a frame rate of 0 when no time has
        // passed, where a plain division would be by zero.
        media::StreamStatus srtStream;
        srtStream.state = 1; // connecting still has a row
        // The scheme is matched whatever its case, but the address is shown just as it was given.
        srtStream.displayUrl = QStringLiteral("SRT://127.0.0.1:9000");
        // Shown to the nearest whole number, so 2499.5 reads 2500 kbps.
        srtStream.kbps = 2499.5;
        // This is 1572864 bytes, shown as 1.5 MB because a megabyte is counted as 1048576 bytes.
        srtStream.bytesWritten = 3 * 1048576 / 2;
        quality.audioChannels = QStringLiteral("1+2");
        appendStreamRows(1, srtStream, quality, encoders, srt);
        // The builders append to the lists they are given, so the RTMP row is still first and the
        // new one is read with last().
        QCOMPARE(encoders.last(), Row({"송출 2", "Output 2", "1+2", "1280x720", "-", "0", "0"}));
        QCOMPARE(srt, QList<Row>({{"SRT://127.0.0.1:9000", "00:00:00", "2500 kbps", "-", "1.5 MB", "-"}}));
    }

    void multiCorderAndSrtOutputRows()
    {
        QList<Row> encoders;
        QList<Row> srt;
        media::MultiCorderRow stopped;
        stopped.name = QStringLiteral("Camera 1");
        // Dropped frames alone do not earn a stopped recorder a row.
        stopped.droppedFrames = 9;
        appendMultiCorderRow(stopped, QStringLiteral("MP4"), QStringLiteral("1920x1080"), encoders);
        QVERIFY(encoders.isEmpty());
        // Copied so that only the running flag differs; the row that now appears is due to that
        // flag alone.
        media::MultiCorderRow running = stopped;
        running.running = true;
        appendMultiCorderRow(running, QStringLiteral("MP4"), QStringLiteral("1920x1080"), encoders);
        QCOMPARE(encoders.last(), Row({"멀티코더", "Camera 1", "마스터", "1920x1080", "MP4 (CPU)", "-", "9"}));

        OutputsConfig::NetOutput entry; // no host, port 10000, Caller, hardware encoder
        appendSrtOutputRows(2, entry, QStringLiteral("1920x1080"), encoders, srt);
        QCOMPARE(encoders.last(), Row({"SRT 출력 3", "Output 3", "마스터", "1920x1080", "H264 (GPU)", "-", "-"}));
        // The empty host is shown as 0.0.0.0. The rate is the configured video and audio rates
        // added together, not a measured one, and it is taken from entry so that the test does not
        // depend on the default numbers.
        QCOMPARE(srt.last(), Row({"srt://0.0.0.0:10000 (Caller)", "-",
                                  QStringLiteral("%1 kbps").arg(entry.srtVideoKbps + entry.srtAudioKbps), "-", "-", "-"}));
    }

    // Only video inputs have overview rows, numbered by their place among all inputs; without an
    // output manager or a recording the encoder and SRT tables are empty.
    void overviewListsVideoInputs()
    {
        monitortest::MonitorRig rig; // three colour inputs
        rig.addInput(QStringLiteral("Clip"), InputKind::Video);
        rig.input(4).playing = true;
        // The last two arguments are the audio engine and the recorder. Both are null here, and
        // the dialog has to cope with that.
        ui::StatisticsDialog dialog(rig.engine.get(), rig.render.get(), nullptr, nullptr);
        auto *overview = dialog.findChild<QTableWidget *>("overviewTable");
        // The first row is the programme output and the second is the clip. The clip reads "4
        // Clip" because the three colour inputs still use up numbers 1 to 3 without having rows.
        QCOMPARE(overview->rowCount(), 2);
        // Only the first five cells are fixed. The sixth is a time that varies from run to run, so
        // just its unit is checked.
        QCOMPARE(statisticsRowTexts(overview, 0).mid(0, 5), QStringList({"Output", "0", "0", "0", "0"}));
        QVERIFY2(statisticsRowTexts(overview, 0).at(5).endsWith(" ms"), qPrintable(statisticsRowTexts(overview, 0).at(5)));
        QCOMPARE(statisticsRowTexts(overview, 1), QStringList({"4 Clip", "0", "0", "0", "0", "재생 중", ""}));
        QCOMPARE(dialog.findChild<QTableWidget *>("encoderTable")->rowCount(), 0);
        QCOMPARE(dialog.findChild<QTableWidget *>("srtTable")->rowCount(), 0);
        QCOMPARE(dialog.findChild<QTableWidget *>("omtTable")->rowCount(), 0);
        QCOMPARE(dialog.findChild<QLabel *>("visionSummary")->text(), QStringLiteral("AI 비전이 이 실행에 없습니다."));

        rig.input(4).playing = false;
        // The input is taken straight out of the engine's state, and the row count is read only
        // after refresh().
        rig.engine->mutableState().inputs.removeLast();
        dialog.refresh();
        QCOMPARE(overview->rowCount(), 1);
    }

    // The audio cell counts underruns since the last reset; a reset starts them at 0.
    void audioCountersReset()
    {
        // Causes an underrun before the dialog exists, resets the counters, causes the same
        // underrun again and compares the two counts.
        monitortest::MonitorRig rig;
        const QUuid clip = rig.addInput(QStringLiteral("Clip"), InputKind::Video);
        media::AudioEngine audioEngine; // never started: the test reads the ring itself
        auto ring = audioEngine.mixer().addInputBuffered(clip, QStringLiteral("Clip"), audio::blockFrames,
                                                   audio::ringCapacity, false);
        // Two samples for each frame.
        std::vector<float> block(size_t(audio::blockFrames) * 2);
        ring->write(block.data(), audio::blockFrames); // primes the ring
        ring->read(block.data(), audio::blockFrames);
        ring->read(block.data(), audio::blockFrames); // nothing left: silence, an underrun
        ui::StatisticsDialog dialog(rig.engine.get(), rig.render.get(), &audioEngine, nullptr);
        auto *overview = dialog.findChild<QTableWidget *>("overviewTable");
        // The first captured number is the underrun count. A minus sign is allowed so that a count
        // gone below zero still matches and then fails on its value, where it is easier to read.
        const QRegularExpression cell(QStringLiteral("^[0-9]+/50 ms 드롭: (-?[0-9]+)/(-?[0-9]+) 리샘플: 0/0$"));
        QRegularExpressionMatch m = cell.match(overview->item(1, 6)->text());
        QVERIFY2(m.hasMatch() && m.captured(1).toLongLong() > 0, qPrintable(overview->item(1, 6)->text()));
        const qint64 before = m.captured(1).toLongLong();

        dialog.findChild<QPushButton *>("statisticsReset")->click();
        // The reset shows at once, with no call to refresh. The part before " ms " is cut off
        // because the buffer fill may differ.
        QCOMPARE(overview->item(1, 6)->text().section(QStringLiteral(" ms "), 1), QStringLiteral("드롭: 0/0 리샘플: 0/0"));
        // The same write and two reads as before, so the growth must be the same too. A counter
        // that ignored the reset would show twice the first figure.
        ring->write(block.data(), audio::blockFrames);
        ring->read(block.data(), audio::blockFrames);
        ring->read(block.data(), audio::blockFrames);
        dialog.refresh();
        m = cell.match(overview->item(1, 6)->text());
        QVERIFY(m.hasMatch());
        QCOMPARE(m.captured(1).toLongLong(), before); // one more underrun, counted from the reset
    }

    // The footer's statistics button opens the one statistics window; closing deletes it.
    void footerButtonOpensOneWindow()
    {
        mainwindowtest::MainWindowRig rig;
        rig.make();
        auto *button = rig.child<ui::PanelButton>("footerStatistics");
        QVERIFY(button && button->isEnabled());
        button->click();
        // The second click must find the window that is already open, not make another.
        button->click();
        const QList<ui::StatisticsDialog *> dialogs = rig.window->findChildren<ui::StatisticsDialog *>();
        QCOMPARE(dialogs.size(), 1);
        QPointer<ui::StatisticsDialog> dialog = dialogs.first();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->findChild<QTableWidget *>("overviewTable")->item(0, 0)->text(), QStringLiteral("Output"));
        dialog->close();
        // Waits for the deletion before clicking again, so the next click shows that the button
        // can open a new window once the old one is gone.
        QTRY_VERIFY(dialog.isNull());
        button->click();
        QCOMPARE(rig.window->findChildren<ui::StatisticsDialog *>().size(), 1);
    }

    // A real recording: its encoder row appears and its figures move with the once-a-second refresh.
    void recordingRowRefreshes()
    {
        QString why;
        QVERIFY2(mediatest::libavReady(&why), qPrintable(why));
        monitortest::MonitorRig rig;
        QTemporaryDir folder;
        // The order of these locals matters, as they are destroyed in reverse: the dialog goes
        // before the recorder it points to, and the bench before the folder it was given.
        recordertest::Bench bench(folder.path());
        ui::StatisticsDialog dialog(rig.engine.get(), rig.render.get(), nullptr, bench.recorder.get());
        auto *encoders = dialog.findChild<QTableWidget *>("encoderTable");
        QCOMPARE(encoders->rowCount(), 0);

        QString error;
        QVERIFY2(bench.start(&error), qPrintable(error));
        recordertest::playProgramme(bench, 1.2);
        // The macro runs the event loop while it waits, which lets the dialog's timer fire. Three
        // seconds leave room for more than one tick.
        QTRY_COMPARE_WITH_TIMEOUT(encoders->rowCount(), 1, 3000);
        // Kept to be compared by address after the figures have changed.
        const QTableWidgetItem *fpsCell = encoders->item(0, 5);
        QTRY_VERIFY_WITH_TIMEOUT(encoders->item(0, 5)->text().toInt() > 0, 3000);
        const QStringList row = statisticsRowTexts(encoders, 0);
        QCOMPARE(row.mid(0, 4), QStringList({"녹화", "Output", "마스터", "320x180"}));
        // The cell must name the encoder in use, not just the plain word H.264.
        QVERIFY2(row.at(4).endsWith(" (CPU)") && row.at(4) != "H.264 (CPU)", qPrintable(row.at(4)));
        QCOMPARE(encoders->item(0, 5), fpsCell); // the cell's item is reused

        // With no calls to refresh, the timer brings the figures of the finished recording.
        QVERIFY(bench.stop());
        // Passes when the row has gone or when its frame rate has fallen to 0. The row count is
        // tested first because item(0, 5) is null in an empty table.
        QTRY_VERIFY_WITH_TIMEOUT(encoders->rowCount() == 0 || encoders->item(0, 5)->text() == "0", 3000);
    }
};

VASK_TEST_CLASS(StatisticsDialogTest)
#include "tst_statisticsdialog.moc"
