// The multi-corder window on a real output manager: two outputs recorded into files that
// ffprobe reads, the format pages and stored bitrates, the lock on stopping, and the question
// before files and images are listed.
#include "common/testmain.h"
#include "core/engine.h"
#include "core/mediafn/mediafunctionsmodule.h"
#include "media/outputs/outputmanager.h"
#include "media/mediafixture.h"
#include "media/streamfixture.h"
#include "tst_mainwindow_commands_rig.h"
#include "ui/operatorlock.h"
#include "ui/output/multicorderdialog.h"
#include "ui/settings/settingsstorage.h"
#include "ui/theme/appstyle.h"
#include "ui/theme/theme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;

namespace multicordertest {

// A live production with an output manager, ready to record into a temporary folder. The order of
// the members matters: the manager is built from the engines in live, so live has to come first
// and is destroyed after it.
struct CorderRig
{
    SettingsSandbox sandbox;
    streamtest::LiveProduction live;
    media::OutputManager manager{*live.production.engine, live.renderEngine, live.audioEngine, live.outputFrames};
    QTemporaryDir folder;

    CorderRig()
    {
        live.production.addModule<MediaFunctionsModule>();
        commandstest::installSettingsStore();
        // The lock is a global that outlives a test. A failed check returns early and could leave
        // it set, so each rig starts unlocked.
        ui::operatorLocked = false;
        engine().services().provide<OutputControl>(&manager);
        // settings() is changed in a copy, and nothing takes effect until applySettings. The
        // 320x180 size keeps encoding light and is the width the recorded files are checked for.
        Settings settings = engine().settings();
        settings.displayOutputSize = QSize(320, 180);
        settings.outputs.multiCorder.folder = folder.path();
        engine().applySettings(settings);
    }
    ~CorderRig()
    {
        // Recording stops while the folder and the engines still exist, since members are
        // destroyed only after this body. The service is withdrawn next, so that the engine does
        // not keep a pointer to a destroyed manager.
        manager.stopMultiCorder();
        engine().services().withdraw<OutputControl>();
    }
    Engine &engine() { return *live.production.engine; }
};

// Finds the button by its "format" property and not by its label. Returns null when no button
// carries the format, and callers use the result unchecked.
QPushButton *formatButton(QDialog &dialog, const QString &format)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->property("format").toString() == format)
            return button;
    }
    return nullptr;
}

// Looks up a source by the key in column 0's user data, which differs from the visible text: the
// key "Output1" is shown as "Output 1". Returns null if the key is not listed.
QTableWidgetItem *sourceItem(QTableWidget *table, const QString &key)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0)->data(Qt::UserRole).toString() == key)
            return table->item(row, 0);
    }
    return nullptr;
}

} // namespace multicordertest

using namespace multicordertest;

// Each test creates its own rig and dialog, with the rig first, so that the dialog is destroyed
// before the engine and manager it points to.
class MultiCorderDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        // A failure in initTestCase makes Qt Test skip the other tests, so missing media support
        // is reported once with its reason.
        QVERIFY2(mediatest::libavReady(&why), qPrintable(why));
    }

    // Outputs 2 and 1 checked in that order and started from the window: one file each, both
    // readable; while running the rows are locked, and the operator lock refuses the stop.
    void recordsTwoOutputsIntoFiles()
    {
        CorderRig rig;
        ui::MultiCorderDialog dialog(&rig.engine(), &rig.manager, nullptr);
        dialog.show();
        QTest::mouseClick(formatButton(dialog, QStringLiteral("FFMPEG")), Qt::LeftButton);
        auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("multiCorderSources"));
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Output 1"));
        sourceItem(table, QStringLiteral("Output2"))->setCheckState(Qt::Checked);
        sourceItem(table, QStringLiteral("Output1"))->setCheckState(Qt::Checked);
        // The sources keep the order in which they were checked, not the row order, where Output 1
        // stands first. The next lines show that the choice is also stored at once, before any
        // recording starts.
        QCOMPARE(rig.engine().settings().outputs.multiCorder.sources, QStringList({"Output2", "Output1"}));
        QCOMPARE(ui::loadStoredSettings().outputs.multiCorder.sources, QStringList({"Output2", "Output1"}));
        QCOMPARE(ui::loadStoredSettings().outputs.multiCorder.format, QStringLiteral("FFMPEG"));

        auto *start = dialog.findChild<QPushButton *>(QStringLiteral("multiCorderStart"));
        QSignalSpy functions(&rig.engine(), &Engine::functionExecuted);
        QTest::mouseClick(start, Qt::LeftButton);
        // The function has finished by the time the click returns, so its result is read without
        // waiting. Only the running state below arrives later.
        QCOMPARE(functions.count(), 1);
        const FunctionResult started = functions.at(0).at(1).value<FunctionResult>();
        QVERIFY2(started.ok, qPrintable(started.message));
        QTRY_VERIFY_WITH_TIMEOUT(rig.engine().state().multiCorder, 30000);
        QTRY_COMPARE(start->text(), QStringLiteral("정지"));
        QVERIFY(!formatButton(dialog, QStringLiteral("MP4"))->isEnabled());
        QVERIFY(!(sourceItem(table, QStringLiteral("Output1"))->flags() & Qt::ItemIsEnabled));
        // Comparing the times as text works because each part has two digits. Waiting for two
        // seconds makes sure that the files hold enough frames for the check at the end.
        QTRY_VERIFY_WITH_TIMEOUT(table->item(0, 1)->text() >= QStringLiteral("00:00:02"), 20000);
        QCOMPARE(table->item(0, 3)->text(), rig.folder.path());

        ui::operatorLocked = true;
        QString refusal;
        // The handler has to be set before the click, because the message box runs its own event
        // loop and the click returns only once the box is closed. It closes any modal, so that an
        // unexpected one does not hang the test.
        commandstest::whenModalOpens([&refusal](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                refusal = box->text();
            modal->close();
        });
        QTest::mouseClick(start, Qt::LeftButton);
        QCOMPARE(refusal, QStringLiteral("잠금 상태에서는 멀티코더를 멈출 수 없습니다"));
        // The refused stop must leave the recording running, and the same button has to work again
        // once the lock is off.
        QVERIFY(rig.engine().state().multiCorder);
        ui::operatorLocked = false;
        QTest::mouseClick(start, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.engine().state().multiCorder, 30000);
        QTRY_COMPARE(start->text(), QStringLiteral("시작"));

        // The files are looked at only after the state has gone back to stopped. FFMPEG was chosen
        // above, and its recordings end in .ts.
        const QStringList files = QDir(rig.folder.path()).entryList({QStringLiteral("MultiCorder*.ts")}, QDir::Files);
        QCOMPARE(files.size(), 2);
        for (const QString &name : files) {
            const QString path = rig.folder.filePath(name);
            // The probe is repeated until it gives the width set in the rig. More than 10 frames
            // is a low bound for two seconds of video, so a slow machine passes as well.
            QTRY_VERIFY_WITH_TIMEOUT(mediatest::probeField(path, "v", "width") == QStringLiteral("320"), 10000);
            QVERIFY2(mediatest::probeField(path, "v", "nb_read_frames", true).toInt() > 10, qPrintable(name));
        }
    }

    // The page each format shows and the bitrate kept when the window opens.
    void formatsAndStoredBitrates_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("kept");
        QTest::addRow("AVI: the quality page") << "AVI" << 8 << 1 << 8;
        QTest::addRow("high quality AVI") << "HQAVI" << 8 << 1 << 8;
        QTest::addRow("MKV: the MP4 page") << "MKV" << 12 << 0 << 12;
        // The same stored number is judged by the list of the chosen format: 25 is on the FFMPEG
        // page and stays.
        QTest::addRow("FFMPEG keeps 25") << "FFMPEG" << 25 << 2 << 25;
        // A bitrate that the page does not offer is replaced by one that it does: 7 becomes 1 with
        // MP4, but 8 with FFMPEG.
        QTest::addRow("7 is in no list") << "MP4" << 7 << 0 << 1;
        QTest::addRow("7 with FFMPEG") << "FFMPEG" << 7 << 2 << 8;
    }
    void formatsAndStoredBitrates()
    {
        QFETCH(QString, format);
        QFETCH(int, stored);
        QFETCH(int, page);
        QFETCH(int, kept);
        CorderRig rig;
        Settings settings = rig.engine().settings();
        settings.outputs.multiCorder.format = format;
        settings.outputs.multiCorder.videoBitrateMbps = stored;
        // The settings have to be applied before the dialog is built, because its constructor
        // picks the page and the bitrate from them.
        rig.engine().applySettings(settings);
        ui::MultiCorderDialog dialog(&rig.engine(), &rig.manager, nullptr);
        QCOMPARE(dialog.findChild<QStackedWidget *>()->currentIndex(), page);
        QVERIFY(formatButton(dialog, format)->isChecked());
        // The value is read from the engine and not from the widget: opening the window alone
        // already writes the replacement back.
        QCOMPARE(rig.engine().settings().outputs.multiCorder.videoBitrateMbps, kept);
    }

    // On the dark theme the box of an unchecked source stands out from its row, so the operator
    // sees which sources are left out.
    void sourceBoxesStandOutOnTheDarkTheme()
    {
        ui::setTheme(QStringLiteral("graphite"));
        ui::applyApplicationStyle(*qApp);
        // The theme is shared by the whole application. The guard restores it even when a check
        // returns early, and as it is declared before the rig and the dialog, it runs after both
        // are gone.
        const auto restoreTheme = qScopeGuard([] {
            ui::setTheme(QString());
            ui::applyApplicationStyle(*qApp);
        });
        CorderRig rig;
        ui::MultiCorderDialog dialog(&rig.engine(), &rig.manager, nullptr);
        auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("multiCorderSources"));
        QVERIFY(table->rowCount() > 0);
        QCOMPARE(table->item(0, 0)->checkState(), Qt::Unchecked);
        dialog.show();
        // The window has to be on screen before the grab, so that the table has its final layout
        // and the cell rectangle fits the image.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage image = table->viewport()->grab().toImage();
        const QRect cell = table->visualItemRect(table->item(0, 0));
        // The background is taken near the right end of the cell, away from box and text, so the
        // check adapts to the row's own colour.
        const int background = qGray(image.pixel(cell.right() - 2, cell.center().y()));
        int standingOut = 0; // the box sits before the text, which starts past 20 px
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x < cell.left() + 20; ++x)
                standingOut += std::abs(qGray(image.pixel(x, y)) - background) > 60 ? 1 : 0;
        // A pixel counts when its grey value differs from the background by more than 60. With a
        // background of 40, that means 101 or brighter.
        QVERIFY2(standingOut >= 20, qPrintable(QString::number(standingOut)));
    }

    // Files and images are listed only after the operator says yes to the warning.
    void unsupportedInputsNeedAYes()
    {
        CorderRig rig;
        ui::MultiCorderDialog dialog(&rig.engine(), &rig.manager, nullptr);
        auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("multiCorderSources"));
        QCOMPARE(table->rowCount(), 4); // the production holds a colour input only
        auto *show = dialog.findChild<QCheckBox *>(QStringLiteral("multiCorderShowUnsupported"));
        // The order matters: No must leave the box unchecked, so that the second click asks again.
        // After Yes the colour input is listed as a fifth row.
        for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            // Set again in each pass and before the click, since the question blocks the click
            // until it is answered.
            commandstest::whenModalOpens([answer](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                box->button(answer)->click();
            });
            show->click();
            QCOMPARE(show->isChecked(), answer == QMessageBox::Yes);
            QCOMPARE(table->rowCount(), answer == QMessageBox::Yes ? 5 : 4);
        }
    }
};

VASK_TEST_CLASS(MultiCorderDialogTest)
#include "tst_multicorderdialog.moc"
