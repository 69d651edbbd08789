// Going live from the window as an operator would: the footer's "송출" with nothing set up opens
// the streaming settings, a typed RTMP address and key reach a real nginx-rtmp through the
// output manager, the stop asks first, and the key never lands in the settings file.
#include "app/startup.h"
#include "common/settingssandbox.h"
#include "common/testmain.h"
#include "core/mediafn/mediafunctionsmodule.h"
#include "media/mediafixture.h"
#include "media/outputs/outputmanager.h"
#include "media/streamfixture.h"
#include "outputcontrolsrig.h"
#include "ui/main/footerbar.h"
#include "ui/output/outputui.h"
#include "ui/output/streamingsettingsdialog.h"
#include "ui/output/streamingstatusdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace kelm;

class OutputStreamingLiveTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void footerStreamReachesNginx()
    {
        QString why;
        if (!mediatest::libavReady(&why))
            QSKIP(qPrintable(why));
        if (!streamtest::NginxPeer::available(&why))
            QSKIP(qPrintable(why));
        const QString key = QStringLiteral("Footer-Key-5521");
        SettingsSandbox sandbox;
        startup::installSettingsStorage();
        streamtest::NginxPeer nginx;
        QVERIFY2(nginx.start(&why), qPrintable(why));
        streamtest::LiveProduction live(QSize(320, 180), 25);
        Engine &engine = *live.production.engine;
        live.production.addModule<MediaFunctionsModule>();
        media::OutputManager manager(engine, live.renderEngine, live.audioEngine, live.outputFrames);
        engine.services().provide<OutputControl>(&manager);
        Settings settings = engine.settings();
        settings.displayOutputSize = QSize(320, 180);
        streamtest::useSmallQuality(settings.outputs.streaming.streamSlots[0]);
        engine.applySettings(settings);

        QWidget window;
        window.resize(1200, 60);
        auto *footer = new ui::FooterBar(&window);
        footer->setGeometry(0, 30, 1200, 30);
        auto *controller = new ui::OutputUi(&engine, &manager, footer, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint streamFace(20, footer->streamButton->height() / 2);

        // Nothing set up: the button opens the settings on stream 1.
        QTest::mouseClick(footer->streamButton, Qt::LeftButton, {}, streamFace);
        ui::StreamingSettingsDialog *dialog = controller->streamingSettingsDialog();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(engine.state().streams[0].state, 0);
        auto *url = dialog->findChild<QLineEdit *>(QStringLiteral("streamUrl"));
        auto *keyField = dialog->findChild<QLineEdit *>(QStringLiteral("streamKey"));
        QTest::mouseClick(url, Qt::LeftButton);
        QTest::keyClicks(url, QStringLiteral("rtmp://127.0.0.1:%1/live").arg(nginx.rtmpPort()));
        QTest::mouseClick(keyField, Qt::LeftButton);
        QTest::keyClicks(keyField, key);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("streamSaveButton")), Qt::LeftButton);
        QTRY_VERIFY(!controller->streamingSettingsDialog());

        QTest::mouseClick(footer->streamButton, Qt::LeftButton, {}, streamFace);
        QTRY_COMPARE_WITH_TIMEOUT(engine.state().streams[0].state, 2, 30000);
        QCOMPARE(footer->streamButton->statusText(), QStringLiteral("LIVE 1곳"));
        QTRY_VERIFY_WITH_TIMEOUT(manager.streamInfo(0).videoPackets >= 60, 20000);

        // The stream log window: stream 1's line with the key masked, and its log.
        auto *log = ui::StreamingStatusDialog::open(&manager, 0, &window);
        const QString line = log->findChild<QLabel *>(QStringLiteral("streamStatusLines"))->text();
        QVERIFY2(line.startsWith(QStringLiteral("스트림 1: Live  rtmp://127.0.0.1:")), qPrintable(line));
        QVERIFY2(!line.contains(key) && !line.contains('\n'), qPrintable(line));
        QVERIFY(!log->findChild<QPlainTextEdit *>(QStringLiteral("streamLogView"))->toPlainText().isEmpty());
        QVERIFY(!log->findChild<QPlainTextEdit *>(QStringLiteral("streamLogView"))->toPlainText().contains(key));
        log->close();

        // The stop asks; "아니요" leaves the stream on air, "예" stops it.
        outputcontrolstest::answerNextQuestion(QStringLiteral("아니요"));
        QTest::mouseClick(footer->streamButton, Qt::LeftButton, {}, streamFace);
        QCOMPARE(engine.state().streams[0].state, 2);
        outputcontrolstest::answerNextQuestion(QStringLiteral("예"));
        QTest::mouseClick(footer->streamButton, Qt::LeftButton, {}, streamFace);
        QTRY_COMPARE_WITH_TIMEOUT(engine.state().streams[0].state, 0, 10000);
        QVERIFY(!footer->streamButton->backgroundColour().isValid());
        engine.services().withdraw<OutputControl>();

        QTRY_VERIFY_WITH_TIMEOUT(nginx.recordings().size() == 1, 10000);
        const QString recording = nginx.recordings().first();
        QVERIFY2(QFileInfo(recording).fileName().startsWith(key), qPrintable(recording));
        QTRY_VERIFY_WITH_TIMEOUT(mediatest::probeField(recording, "v", "nb_read_frames", true).toInt() >= 30, 5000);
        QCOMPARE(mediatest::probeField(recording, "v", "width"), QStringLiteral("320"));
        QCOMPARE(mediatest::probeField(recording, "a", "codec_name"), QStringLiteral("aac"));
        QVERIFY(mediatest::probeField(recording, "a", "nb_read_frames", true).toInt() > 0);

        // The key lives in the secret store alone.
        QSettings().sync();
        QVERIFY(SettingsSandbox::readText(sandbox.nativeStorePath()).contains("127.0.0.1"));
        QVERIFY(sandbox.filesContaining(key.toUtf8()).isEmpty());
        QCOMPARE(Settings::load().outputs.streaming.streamSlots[0].key, key);
    }

    // With every stream off only the window's own stream has a line.
    void streamLogWindowOfAnIdleStream()
    {
        SettingsSandbox sandbox;
        streamtest::LiveProduction live(QSize(320, 180), 25);
        media::OutputManager manager(*live.production.engine, live.renderEngine, live.audioEngine,
                                     live.outputFrames);
        ui::StreamingStatusDialog dialog(&manager, 2);
        const QString line = dialog.findChild<QLabel *>(QStringLiteral("streamStatusLines"))->text();
        QVERIFY2(line.startsWith(QStringLiteral("스트림 3: Off  ")), qPrintable(line));
        QVERIFY2(line.contains(QStringLiteral("  00:00:00  0 kbps  프레임 0  드롭 0  재연결 0")), qPrintable(line));
        QVERIFY(!line.contains('\n'));
    }

    // The log view is rewritten only when the log changed: between two log lines a selection
    // the operator made survives the refreshes, and new lines replace the text.
    void streamLogKeepsTheSelectionUntilTheLogChanges()
    {
        QString why;
        if (!mediatest::libavReady(&why))
            QSKIP(qPrintable(why));
        SettingsSandbox sandbox;
        streamtest::LiveProduction live(QSize(320, 180), 25);
        Engine &engine = *live.production.engine;
        media::OutputManager manager(engine, live.renderEngine, live.audioEngine, live.outputFrames);
        Settings settings = engine.settings();
        settings.displayOutputSize = QSize(320, 180);
        OutputsConfig::StreamSlot &slot = settings.outputs.streaming.streamSlots[0];
        slot.destination = QStringLiteral("Custom RTMP Server");
        slot.url = QStringLiteral("rtmp://127.0.0.1:%1/live").arg(streamtest::freeLoopbackPort()); // nobody listens
        slot.key = QStringLiteral("log-test");
        streamtest::useSmallQuality(slot);
        engine.applySettings(settings);
        QString error;
        QVERIFY2(manager.startStreaming(0, &error), qPrintable(error));
        // Refused at once, the next attempt 5 s away: the log stands still until then.
        QTRY_COMPARE_WITH_TIMEOUT(manager.streamInfo(0).state, 3, 20000);

        ui::StreamingStatusDialog dialog(&manager, 0);
        auto *view = dialog.findChild<QPlainTextEdit *>(QStringLiteral("streamLogView"));
        QCOMPARE(view->toPlainText(), manager.streamLogLines(0).join(QLatin1Char('\n')));
        view->selectAll();
        const QString selected = view->textCursor().selectedText();
        QVERIFY(!selected.isEmpty());
        dialog.refresh();
        QCOMPARE(view->textCursor().selectedText(), selected);

        const QString before = view->toPlainText();
        // The next attempt writes its lines; the window's own timer shows them.
        QTRY_VERIFY_WITH_TIMEOUT(view->toPlainText() != before, 15000);
        QVERIFY(view->toPlainText().startsWith(before));
        manager.stopStreaming(0);
        QVERIFY(!view->textCursor().hasSelection());
    }
};

VASK_TEST_CLASS(OutputStreamingLiveTest)
#include "tst_outputstreaming.moc"
